/*
 * Declares the dialog call cases and their count, with C linkage for C++ callers.
 */
#ifndef DIALOG_CALLS_H
#define DIALOG_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kDialogCalls[];
extern const int kDialogCallCount;

#ifdef __cplusplus
}
#endif

#endif
