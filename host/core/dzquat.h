#pragma once

#include "dzrotationorder.h"
#include "dzvec3.h"

// A rotation quaternion with double components x, y, z, w; identity (0, 0, 0, 1).
//
// Conventions, stated once here:
// - a * b is the plain Hamilton product and means "rotation a followed by rotation b".
// - q.multVec(v) rotates v by q in that same sense: it computes q^-1 v q (conj(q) v q for a unit q),
//   hence (a * b).multVec(v) == b.multVec(a.multVec(v)).
// - DzQuat(axis, angle) turns vectors right-handedly by angle radians about axis: its components
//   are (-axis * sin(angle / 2), cos(angle / 2)). Channel angles follow the same rule.
// - A mirror through the world plane x = 0 maps (x, y, z, w) to (x, -y, -z, w).
class DzQuat {
public:
    double m_x = 0.0, m_y = 0.0, m_z = 0.0, m_w = 1.0;

    DzQuat() = default;
    // The given components, normalised; an all-zero quaternion becomes the identity.
    DzQuat(double x, double y, double z, double w);
    // Rotation by angle radians about axis (normalised; a zero axis gives the identity).
    DzQuat(const DzVec3 &axis, double angle);
    // The rotation composed from Euler angles (radians, per axis x, y, z) in the given order.
    DzQuat(const DzRotationOrder &order, double xAngle, double yAngle, double zAngle);
    // The same for a bare enumerator (DzRotationOrder::ZXY), which would otherwise convert to a
    // double and pick the component constructor.
    DzQuat(DzRotationOrder::Order order, double xAngle, double yAngle, double zAngle)
        : DzQuat(DzRotationOrder(order), xAngle, yAngle, zAngle) {}

    static DzQuat identity() { return DzQuat(); }
    // Exact components, not normalised (for files and exact restores).
    static DzQuat fromComponents(double x, double y, double z, double w);

    // Sets the components as given, without normalising (the order getValue returns).
    void setValue(double x, double y, double z, double w) { m_x = x; m_y = y; m_z = z; m_w = w; }
    void getValue(double &x, double &y, double &z, double &w) const { x = m_x; y = m_y; z = m_z; w = m_w; }
    void getValue(float v[4]) const;
    void setValue(const float v[4]) { setValue(v[0], v[1], v[2], v[3]); }

    DzQuat operator*(const DzQuat &b) const;
    DzQuat &operator*=(const DzQuat &b) { return *this = *this * b; }
    // Conjugate over the squared norm; the zero quaternion yields the identity.
    DzQuat inverse() const;
    // Rotates v by this quaternion (see the conventions above).
    DzVec3 multVec(const DzVec3 &v) const;
    double length() const;
    double dot(const DzQuat &o) const { return m_x * o.m_x + m_y * o.m_y + m_z * o.m_z + m_w * o.m_w; }
    // This quaternion scaled to unit length; the zero quaternion yields the identity.
    DzQuat normalized() const;
    DzQuat &normalize() { return *this = normalized(); }
    // The same rotation with w >= 0.
    DzQuat canonical() const;

    // Euler angles in radians (x, y, z per axis) that rebuild this rotation in the given order with
    // DzQuat(order, x, y, z). The middle angle lies in [-pi/2, pi/2]; at gimbal lock the third
    // angle is 0 and the first carries the remaining turn.
    void getEulerAngles(const DzRotationOrder &order, double &xAngle, double &yAngle, double &zAngle) const;

    // Exact component equality; use isClose() for tolerance compares.
    bool operator==(const DzQuat &o) const { return m_x == o.m_x && m_y == o.m_y && m_z == o.m_z && m_w == o.m_w; }
    bool operator!=(const DzQuat &o) const { return !(*this == o); }
    // True when both describe the same rotation within tol per component (q and -q are the same).
    bool isClose(const DzQuat &o, double tol) const;
};
