// The sixty dial positions as integers: position 0 at twelve o'clock, clockwise, scaled by 100.
#pragma once

#include <cstdint>

namespace horlan {

constexpr int kDialPositions = 60;

struct DialTables {
    int32_t SinTable[kDialPositions];
    int32_t NegCosTable[kDialPositions];
};

// The only floating point of the clock; drawing afterwards is integer arithmetic on the tables.
void BuildDialTables(DialTables& tables);

}  // namespace horlan
