/*
 * Declares the list view case table and its length, with C linkage for C++ callers.
 */
#ifndef LIST_VIEW_CALLS_H
#define LIST_VIEW_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kListViewCalls[];
extern const int kListViewCallCount;

#ifdef __cplusplus
}
#endif

#endif
