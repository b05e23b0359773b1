/*
 * Wraps the host's isClose compares as gtest results, so that a failed expectation shows both
 * operands and not just false.
 */
#include "common/mathchecks.h"

::testing::AssertionResult quatNear(const DzQuat &a, const DzQuat &b, double tol)
{
    if (a.isClose(b, tol))
        return ::testing::AssertionSuccess();
    // The components print in the order x, y, z, w, so the scalar part comes last.
    return ::testing::AssertionFailure() << "(" << a.m_x << ", " << a.m_y << ", " << a.m_z << ", " << a.m_w
                                         << ") vs (" << b.m_x << ", " << b.m_y << ", " << b.m_z << ", " << b.m_w
                                         << ")";
}

::testing::AssertionResult vecNear(const DzVec3 &a, const DzVec3 &b, double tol)
{
    // The tolerance goes to isClose unchanged, so its meaning is the host's own.
    if (a.isClose(b, tol))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.m_x << ", " << a.m_y << ", " << a.m_z << ") vs (" << b.m_x
                                         << ", " << b.m_y << ", " << b.m_z << ")";
}
