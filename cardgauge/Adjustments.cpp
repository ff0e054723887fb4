#include "Adjustments.h"

#include "AdjustmentValues.h"

namespace {
constexpr WCHAR kMemslotKey[] = TEXT("Software\\Veltrand\\Memslot");
}

void LoadAdjustments(Adjustments& adjustments) {
    adjustment_values::Load(kMemslotKey, adjustments.x, adjustments.y);
}

void SaveAdjustments(const Adjustments& adjustments) {
    adjustment_values::Save(kMemslotKey, adjustments.x, adjustments.y);
}
