/*
 * Declares the string runtime case table and its length, with C linkage.
 */
#ifndef RUNTIME_CALLS_H
#define RUNTIME_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kRuntimeCalls[];
extern const int kRuntimeCallCount;

#ifdef __cplusplus
}
#endif

#endif
