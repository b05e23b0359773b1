#include "dzquat.h"

#include <QtMath>

#include <cmath>

namespace {

// Below this cos(middle angle) the first and third axes coincide and only their sum is defined.
constexpr double kGimbalCos = 1e-12;

// Rotation about a coordinate axis, without the float round trip of DzVec3.
DzQuat axisQuat(int axis, double angle)
{
    double c[3] = {0.0, 0.0, 0.0};
    c[axis] = -std::sin(angle * 0.5);
    return DzQuat::fromComponents(c[0], c[1], c[2], std::cos(angle * 0.5));
}

// Wraps an angle into (-pi, pi].
double wrapAngle(double a)
{
    a = std::remainder(a, 2.0 * M_PI);
    return a <= -M_PI ? a + 2.0 * M_PI : a;
}

double component(const DzQuat &q, int axis)
{
    return axis == 0 ? q.m_x : (axis == 1 ? q.m_y : q.m_z);
}

} // namespace

DzQuat::DzQuat(double x, double y, double z, double w)
    : m_x(x), m_y(y), m_z(z), m_w(w)
{
    normalize();
}

DzQuat::DzQuat(const DzVec3 &axis, double angle)
{
    const double ax = axis.m_x, ay = axis.m_y, az = axis.m_z;
    const double len = std::sqrt(ax * ax + ay * ay + az * az);
    if (!(len > 0.0) || !std::isfinite(len) || !std::isfinite(angle))
        return;
    const double s = -std::sin(angle * 0.5) / len;
    setValue(ax * s, ay * s, az * s, std::cos(angle * 0.5));
}

DzQuat::DzQuat(const DzRotationOrder &order, double xAngle, double yAngle, double zAngle)
{
    const double angles[3] = {xAngle, yAngle, zAngle};
    const int a = order.firstAxis(), b = order.secondAxis(), c = order.thirdAxis();
    *this = axisQuat(a, angles[a]) * axisQuat(b, angles[b]) * axisQuat(c, angles[c]);
}

DzQuat DzQuat::fromComponents(double x, double y, double z, double w)
{
    DzQuat q;
    q.setValue(x, y, z, w);
    return q;
}

void DzQuat::getValue(float v[4]) const
{
    v[0] = float(m_x);
    v[1] = float(m_y);
    v[2] = float(m_z);
    v[3] = float(m_w);
}

DzQuat DzQuat::operator*(const DzQuat &b) const
{
    return fromComponents(m_w * b.m_x + m_x * b.m_w + m_y * b.m_z - m_z * b.m_y,
                          m_w * b.m_y - m_x * b.m_z + m_y * b.m_w + m_z * b.m_x,
                          m_w * b.m_z + m_x * b.m_y - m_y * b.m_x + m_z * b.m_w,
                          m_w * b.m_w - m_x * b.m_x - m_y * b.m_y - m_z * b.m_z);
}

DzQuat DzQuat::inverse() const
{
    const double n = dot(*this);
    if (!(n > 0.0))
        return DzQuat();
    return fromComponents(-m_x / n, -m_y / n, -m_z / n, m_w / n);
}

DzVec3 DzQuat::multVec(const DzVec3 &v) const
{
    // q^-1 v q equals p v p* for the unit quaternion p = conj(q) / |q|; with u = p's vector part:
    // v' = v + w t + u x t, where t = 2 (u x v).
    const double n = length();
    if (!(n > 0.0))
        return v;
    const double ux = -m_x / n, uy = -m_y / n, uz = -m_z / n, w = m_w / n;
    const double vx = v.m_x, vy = v.m_y, vz = v.m_z;
    const double tx = 2.0 * (uy * vz - uz * vy);
    const double ty = 2.0 * (uz * vx - ux * vz);
    const double tz = 2.0 * (ux * vy - uy * vx);
    return {float(vx + w * tx + (uy * tz - uz * ty)),
            float(vy + w * ty + (uz * tx - ux * tz)),
            float(vz + w * tz + (ux * ty - uy * tx))};
}

double DzQuat::length() const { return std::sqrt(dot(*this)); }

DzQuat DzQuat::normalized() const
{
    const double n = length();
    if (!(n > 0.0) || !std::isfinite(n))
        return DzQuat();
    return fromComponents(m_x / n, m_y / n, m_z / n, m_w / n);
}

DzQuat DzQuat::canonical() const
{
    return m_w < 0.0 ? fromComponents(-m_x, -m_y, -m_z, -m_w) : *this;
}

void DzQuat::getEulerAngles(const DzRotationOrder &order, double &xAngle, double &yAngle, double &zAngle) const
{
    const DzQuat q = normalized();
    const int i = order.firstAxis(), j = order.secondAxis(), k = order.thirdAxis();
    // XYZ, YZX and ZXY are even permutations of the axes, the other three odd ones.
    const double s = ((j - i + 3) % 3 == 1) ? 1.0 : -1.0;

    // M with M v == q.multVec(v) is the ordinary rotation matrix of p = conj(q), and the
    // composition local = q(i) * q(j) * q(k) makes M = R_k(c) R_j(b) R_i(a).
    const double px = -q.m_x, py = -q.m_y, pz = -q.m_z, pw = q.m_w;
    const double m[3][3] = {
        {1 - 2 * (py * py + pz * pz), 2 * (px * py - pz * pw), 2 * (px * pz + py * pw)},
        {2 * (px * py + pz * pw), 1 - 2 * (px * px + pz * pz), 2 * (py * pz - px * pw)},
        {2 * (px * pz - py * pw), 2 * (py * pz + px * pw), 1 - 2 * (px * px + py * py)}};

    const double cosB = std::sqrt(m[i][i] * m[i][i] + m[j][i] * m[j][i]);
    const double b = std::atan2(-s * m[k][i], cosB);
    double a;
    if (cosB < kGimbalCos)
        a = std::atan2(-s * m[j][k], m[j][j]);  // the third angle is taken as 0
    else
        a = std::atan2(s * m[k][j], m[k][k]);

    // The third angle comes from what is left after the first two: this keeps the rebuilt rotation
    // exact even where the first and third angles are ill-conditioned (close to gimbal lock).
    double c = 0.0;
    if (cosB >= kGimbalCos) {
        const DzQuat rest = (axisQuat(i, a) * axisQuat(j, b)).inverse() * q;
        c = wrapAngle(2.0 * std::atan2(-component(rest, k), rest.m_w));
    }

    double angles[3];
    angles[i] = a;
    angles[j] = b;
    angles[k] = c;
    xAngle = angles[0];
    yAngle = angles[1];
    zAngle = angles[2];
}

bool DzQuat::isClose(const DzQuat &o, double tol) const
{
    const auto within = [&](double sign) {
        return std::fabs(m_x - sign * o.m_x) <= tol && std::fabs(m_y - sign * o.m_y) <= tol &&
               std::fabs(m_z - sign * o.m_z) <= tol && std::fabs(m_w - sign * o.m_w) <= tol;
    };
    return within(1.0) || within(-1.0);
}
