// Dial points of a clock of a given size: dots, ticks, number centres and hand ends.
#pragma once

#include "dial/DialTables.h"

#include <windows.h>

#include <cstdint>

namespace horlan {

class DialGeometry {
public:
    DialGeometry(const DialTables& tables, int32_t left, int32_t top, int32_t width, int32_t height);

    POINT centre() const { return {cx_, cy_}; }
    // Nine tenths of the half-size, then scaled by the table: two truncations.
    POINT dot(int position) const;
    // Eight and seven tenths, scaled in one product and divided once.
    POINT tickEnd(int position) const;
    POINT numberCentre(int position) const;
    POINT minuteHandEnd(int minute) const;
    POINT hourHandEnd(int hour, int minute) const;

    static int hourHandPosition(int hour, int minute) { return (hour % 12) * 5 + minute / 12; }

private:
    POINT scaledByTenths(int position, int32_t tenths) const;
    POINT onRadius(int position, int32_t radiusX, int32_t radiusY) const;

    const DialTables& tables_;
    int32_t hw_, hh_, cx_, cy_;
};

}  // namespace horlan
