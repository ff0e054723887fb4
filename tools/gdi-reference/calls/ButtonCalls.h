#ifndef BUTTON_CALLS_H
#define BUTTON_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kButtonCalls[];
extern const int kButtonCallCount;

#ifdef __cplusplus
}
#endif

#endif
