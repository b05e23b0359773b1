#pragma once

#include <cmath>

// A 3-vector of floats. Y is up, a figure faces +Z, +X is the figure's left; lengths in centimetres.
class DzVec3 {
public:
    float m_x = 0.0f, m_y = 0.0f, m_z = 0.0f;

    constexpr DzVec3() = default;
    constexpr DzVec3(float x, float y, float z) : m_x(x), m_y(y), m_z(z) {}

    float operator[](int i) const { return i == 0 ? m_x : (i == 1 ? m_y : m_z); }
    float &operator[](int i) { return i == 0 ? m_x : (i == 1 ? m_y : m_z); }

    DzVec3 operator+(const DzVec3 &o) const { return {m_x + o.m_x, m_y + o.m_y, m_z + o.m_z}; }
    DzVec3 operator-(const DzVec3 &o) const { return {m_x - o.m_x, m_y - o.m_y, m_z - o.m_z}; }
    DzVec3 operator-() const { return {-m_x, -m_y, -m_z}; }
    DzVec3 operator*(float s) const { return {m_x * s, m_y * s, m_z * s}; }
    DzVec3 &operator+=(const DzVec3 &o) { m_x += o.m_x; m_y += o.m_y; m_z += o.m_z; return *this; }
    DzVec3 &operator-=(const DzVec3 &o) { m_x -= o.m_x; m_y -= o.m_y; m_z -= o.m_z; return *this; }

    // Exact component equality; use isClose() for tolerance compares.
    bool operator==(const DzVec3 &o) const { return m_x == o.m_x && m_y == o.m_y && m_z == o.m_z; }
    bool operator!=(const DzVec3 &o) const { return !(*this == o); }

    double dot(const DzVec3 &o) const { return double(m_x) * o.m_x + double(m_y) * o.m_y + double(m_z) * o.m_z; }
    DzVec3 cross(const DzVec3 &o) const {
        return {m_y * o.m_z - m_z * o.m_y, m_z * o.m_x - m_x * o.m_z, m_x * o.m_y - m_y * o.m_x};
    }
    double length() const { return std::sqrt(dot(*this)); }
    // The unit vector along this one; the zero vector stays zero.
    DzVec3 normalized() const {
        const double l = length();
        return l > 0.0 ? DzVec3(float(m_x / l), float(m_y / l), float(m_z / l)) : DzVec3();
    }
    // True when every component differs by at most tol.
    bool isClose(const DzVec3 &o, double tol) const {
        return std::fabs(m_x - o.m_x) <= tol && std::fabs(m_y - o.m_y) <= tol && std::fabs(m_z - o.m_z) <= tol;
    }
};
