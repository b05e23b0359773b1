#pragma once

#include "dzvec3.h"

// A 3 x 3 float matrix, row-major (m[row][col]). Used for scales; a node's local scale is
// diag(XScale, YScale, ZScale) times its general Scale.
class DzMatrix3 {
public:
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    DzMatrix3() = default;
    // The diagonal matrix diag(x, y, z).
    static DzMatrix3 diagonal(float x, float y, float z);
    static DzMatrix3 identity() { return DzMatrix3(); }

    float operator()(int r, int c) const { return m[r][c]; }
    float &operator()(int r, int c) { return m[r][c]; }

    DzMatrix3 operator*(const DzMatrix3 &o) const;
    // Matrix times column vector.
    DzVec3 operator*(const DzVec3 &v) const;
    DzMatrix3 operator*(float s) const;

    // The inverse; a singular matrix yields the identity.
    DzMatrix3 inverse() const;
    double determinant() const;
    DzVec3 diagonalValues() const { return {m[0][0], m[1][1], m[2][2]}; }

    // Exact element equality; use isClose() for tolerance compares.
    bool operator==(const DzMatrix3 &o) const;
    bool operator!=(const DzMatrix3 &o) const { return !(*this == o); }
    bool isClose(const DzMatrix3 &o, double tol) const;
};
