/*
 * Declares the file system call cases and their count, with C linkage for C++ callers.
 */
#ifndef FILE_CALLS_H
#define FILE_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kFileCalls[];
extern const int kFileCallCount;

#ifdef __cplusplus
}
#endif

#endif
