/*
 * Turns a rotation order into axis indices and a name by using the enumerator as the row of two
 * parallel tables.
 */
#include "dzrotationorder.h"

namespace {
// Axis indices (0 x, 1 y, 2 z) of each order, first letter first.
constexpr int kAxes[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
// Rows must follow the enum: ZXY is 4, so row 4 holds {2, 0, 1}.
constexpr const char *kNames[6] = {"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"};
} // namespace

int DzRotationOrder::firstAxis() const { return kAxes[m_order][0]; }
int DzRotationOrder::secondAxis() const { return kAxes[m_order][1]; }
int DzRotationOrder::thirdAxis() const { return kAxes[m_order][2]; }

int DzRotationOrder::axis(int i) const
{
    return (i >= 0 && i <= 2) ? kAxes[m_order][i] : kAxes[m_order][0];
}

const char *DzRotationOrder::toString() const { return kNames[m_order]; }
