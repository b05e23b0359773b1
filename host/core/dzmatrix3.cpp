/*
 * Works 3 x 3 float matrices by value: the operators build a new result and leave both operands
 * alone. The determinant and the general inverse are worked in double and rounded to float once at
 * the end. inverse() first tries the diagonal shortcut, then divides by determinant(), and falls
 * back to the identity where no inverse exists, so a caller has to test for singularity itself.
 */
#include "dzmatrix3.h"

#include <cmath>

DzMatrix3 DzMatrix3::diagonal(float x, float y, float z)
{
    // The default matrix is the identity, so the off-diagonal elements are already zero.
    DzMatrix3 d;
    d.m[0][0] = x;
    d.m[1][1] = y;
    d.m[2][2] = z;
    return d;
}

DzMatrix3 DzMatrix3::operator*(const DzMatrix3 &o) const
{
    DzMatrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
}

DzVec3 DzMatrix3::operator*(const DzVec3 &v) const
{
    return {m[0][0] * v.m_x + m[0][1] * v.m_y + m[0][2] * v.m_z,
            m[1][0] * v.m_x + m[1][1] * v.m_y + m[1][2] * v.m_z,
            m[2][0] * v.m_x + m[2][1] * v.m_y + m[2][2] * v.m_z};
}

DzMatrix3 DzMatrix3::operator*(float s) const
{
    DzMatrix3 r = *this;
    for (auto &row : r.m)
        for (float &e : row)
            e *= s;
    return r;
}

double DzMatrix3::determinant() const
{
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

DzMatrix3 DzMatrix3::inverse() const
{
    // Diagonal matrices (every scale the scene makes) invert exactly, element by element.
    if (m[0][1] == 0 && m[0][2] == 0 && m[1][0] == 0 && m[1][2] == 0 && m[2][0] == 0 && m[2][1] == 0) {
        // One zero on the diagonal makes the whole matrix singular: diag(2, 4, 0) gives the
        // identity, while diag(2, 4, 1) gives diag(0.5, 0.25, 1).
        if (m[0][0] == 0 || m[1][1] == 0 || m[2][2] == 0)
            return DzMatrix3();
        return diagonal(1.0f / m[0][0], 1.0f / m[1][1], 1.0f / m[2][2]);
    }
    const double det = determinant();
    if (det == 0.0 || !std::isfinite(det))
        return DzMatrix3();
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    // The cofactors are laid out already transposed, so dividing by det in place gives the
    // inverse.
    const double cof[3][3] = {{e * i - f * h, c * h - b * i, b * f - c * e},
                              {f * g - d * i, a * i - c * g, c * d - a * f},
                              {d * h - e * g, b * g - a * h, a * e - b * d}};
    DzMatrix3 r;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            r.m[row][col] = float(cof[row][col] / det);
    return r;
}

bool DzMatrix3::operator==(const DzMatrix3 &o) const
{
    // A NaN element compares unequal, even to itself.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (m[i][j] != o.m[i][j])
                return false;
    return true;
}

// The tolerance is absolute, per element and inclusive: 1.0 and 1.5 are close at tol 0.5.
bool DzMatrix3::isClose(const DzMatrix3 &o, double tol) const
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(double(m[i][j]) - o.m[i][j]) > tol)
                return false;
    return true;
}
