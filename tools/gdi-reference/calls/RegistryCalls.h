/*
 * Declares the registry case table and its length, with C linkage for C++ callers.
 */
#ifndef REGISTRY_CALLS_H
#define REGISTRY_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kRegistryCalls[];
extern const int kRegistryCallCount;

#ifdef __cplusplus
}
#endif

#endif
