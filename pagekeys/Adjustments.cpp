#include "Leafturn.h"

#include "AdjustmentValues.h"

namespace {
constexpr WCHAR kLeafturnKey[] = TEXT("Software\\Veltrand\\Leafturn");
}

void LoadAdjustments() { adjustment_values::Load(kLeafturnKey, gLeafturn.adjustX, gLeafturn.adjustY); }

void SaveAdjustments() { adjustment_values::Save(kLeafturnKey, gLeafturn.adjustX, gLeafturn.adjustY); }
