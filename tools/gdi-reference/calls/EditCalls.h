/*
 * Declares the edit control call cases and their count, with C linkage for C++ callers.
 */
#ifndef EDIT_CALLS_H
#define EDIT_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kEditCalls[];
extern const int kEditCallCount;

#ifdef __cplusplus
}
#endif

#endif
