#include "dial/DialGeometry.h"

namespace horlan {

DialGeometry::DialGeometry(const DialTables& tables, int32_t left, int32_t top, int32_t width, int32_t height)
    : tables_(tables), hw_(width / 2), hh_(height / 2), cx_(left + width / 2), cy_(top + height / 2) {}

POINT DialGeometry::onRadius(int position, int32_t radiusX, int32_t radiusY) const {
    return {cx_ + (tables_.SinTable[position] * radiusX) / 100, cy_ + (tables_.NegCosTable[position] * radiusY) / 100};
}

POINT DialGeometry::scaledByTenths(int position, int32_t tenths) const {
    return {cx_ + (tables_.SinTable[position] * hw_ * tenths) / 1000,
            cy_ + (tables_.NegCosTable[position] * hh_ * tenths) / 1000};
}

POINT DialGeometry::dot(int position) const { return onRadius(position, (hw_ * 9) / 10, (hh_ * 9) / 10); }

POINT DialGeometry::tickEnd(int position) const { return scaledByTenths(position, 8); }

POINT DialGeometry::numberCentre(int position) const { return scaledByTenths(position, 7); }

POINT DialGeometry::minuteHandEnd(int minute) const { return dot(minute); }

POINT DialGeometry::hourHandEnd(int hour, int minute) const {
    return onRadius(hourHandPosition(hour, minute), (hw_ * 6) / 10, (hh_ * 6) / 10);
}

}  // namespace horlan
