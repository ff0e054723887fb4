#include "dial/DialTables.h"

#include <cmath>
#include <numbers>

namespace horlan {

void BuildDialTables(DialTables& tables) {
    const double step = (std::numbers::pi * 2.0) / 60.0;
    for (int i = 0; i < kDialPositions; ++i) {
        const double angle = i * step;
        tables.SinTable[i] = int32_t(std::sin(angle) * 100.0);
        tables.NegCosTable[i] = int32_t(0.0 - std::cos(angle) * 100.0);
    }
}

}  // namespace horlan
