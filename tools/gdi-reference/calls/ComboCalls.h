#ifndef COMBO_CALLS_H
#define COMBO_CALLS_H

#include "../CallTables.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const CallCase kComboCalls[];
extern const int kComboCallCount;

#ifdef __cplusplus
}
#endif

#endif
