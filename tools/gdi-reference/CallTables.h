/* The tables of calls both Win32 implementations answer for the differential test: real Win32
 * in gdi-reference.exe under Wine, and ours in test_gdidiff. A folder's area a file
 * (calls/<Area>Calls.c), each listed once in CallTables.c. */
#ifndef CALL_TABLES_H
#define CALL_TABLES_H

#include "CallLog.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CallCase {
    const char* name;
    void (*run)(CallLog* log);
    /* NULL when both must print the same lines; otherwise why they differ (device against
     * desktop Windows, or a fault of Wine, with the evidence), and the test then requires
     * that they still differ, so a stale note is noticed. */
    const char* difference;
} CallCase;

typedef struct CallTable {
    const char* area;
    const CallCase* cases;
    const int* count;
} CallTable;

extern const CallTable kCallTables[];
extern const int kCallTableCount;

#ifdef __cplusplus
}
#endif

#endif
