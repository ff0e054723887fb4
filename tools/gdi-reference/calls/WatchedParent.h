/* A top-level window for the tables of controls: what its children send it goes to the running
 * case's observer, which writes what it sees and may answer. */
#ifndef WATCHED_PARENT_H
#define WATCHED_PARENT_H

#include "../CallLog.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Returns non-zero when it answered the message with *answer. */
typedef int (*ParentObserver)(CallLog* log, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer);

/* Registers a window class of the tables; a name registered already keeps its class. */
void registerCallClass(const WCHAR* name, WNDPROC procedure);

/* Hidden: nothing is painted, so no drawing notices reach the observer. */
HWND watchedParentOpen(CallLog* log, ParentObserver observer);
void watchedParentClose(HWND parent);
/* A child control of the parent, hidden as well. */
HWND watchedChild(HWND parent, const WCHAR* windowClass, DWORD style, int id, int height);

#ifdef __cplusplus
}
#endif

#endif
