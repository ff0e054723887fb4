#ifndef TAB_CALLS_H
#define TAB_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kTabCalls[];
extern const int kTabCallCount;

#ifdef __cplusplus
}
#endif

#endif
