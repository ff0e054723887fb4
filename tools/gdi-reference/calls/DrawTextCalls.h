/*
 * Declares the DrawTextW call cases and their count, with C linkage for C++ callers.
 */
#ifndef DRAW_TEXT_CALLS_H
#define DRAW_TEXT_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kDrawTextCalls[];
extern const int kDrawTextCallCount;

#ifdef __cplusplus
}
#endif

#endif
