/* What a table of calls prints: each case writes one line per observation, and the differential
 * test compares the lines real Win32 (under Wine) wrote with ours. C, for mingw-w64 as for us. */
#ifndef CALL_LOG_H
#define CALL_LOG_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CallLog {
    char text[32768];
    int length;
} CallLog;

void callLogStart(CallLog* log);

/* Appends one line, printf-style; use only %d, %u, %x, %s with int-sized arguments. */
void callLog(CallLog* log, const char* format, ...);

/* Appends `label: "text"`, the text with each unit outside printable ASCII written as \uXXXX.
 * A count of -1 means up to the terminator. */
void callLogText(CallLog* log, const char* label, const WCHAR* text, int count);

#ifdef __cplusplus
}
#endif

#endif
