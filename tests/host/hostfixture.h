#pragma once

#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzquat.h>
#include <dzscene.h>
#include <dzundostack.h>

#include <gtest/gtest.h>

#include <cmath>

// A fresh, empty scene and undo stack for every test.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dzInitCore();
        dzScene->clear();
        dzScene->setTime(0);
        dzScene->setPrimarySelection(nullptr);
        while (dzUndoStack->isLocked())
            dzUndoStack->unlock();
        dzUndoStack->clear();
        dzUndoStack->setMaxSteps(200);
    }
    void TearDown() override
    {
        dzScene->clear();
        dzUndoStack->clear();
    }
};

constexpr double kPi = 3.14159265358979323846;
inline double rad(double degrees) { return degrees * kPi / 180.0; }

inline ::testing::AssertionResult quatNear(const DzQuat &a, const DzQuat &b, double tol)
{
    if (a.isClose(b, tol))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.m_x << ", " << a.m_y << ", " << a.m_z << ", " << a.m_w
                                         << ") vs (" << b.m_x << ", " << b.m_y << ", " << b.m_z << ", " << b.m_w
                                         << ")";
}

inline ::testing::AssertionResult vecNear(const DzVec3 &a, const DzVec3 &b, double tol)
{
    if (a.isClose(b, tol))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.m_x << ", " << a.m_y << ", " << a.m_z << ") vs (" << b.m_x
                                         << ", " << b.m_y << ", " << b.m_z << ")";
}
