#pragma once

// Angles and tolerance compares of the host's math types for test expectations. Pi is Qt's M_PI.

#include <dzquat.h>
#include <dzvec3.h>

#include <gtest/gtest.h>

#include <QtMath>

// Degrees to radians, in double precision.
inline double rad(double degrees) { return degrees * M_PI / 180.0; }

// Success when a and b are within tol of each other (DzQuat::isClose / DzVec3::isClose); the
// failure prints both.
::testing::AssertionResult quatNear(const DzQuat &a, const DzQuat &b, double tol);
::testing::AssertionResult vecNear(const DzVec3 &a, const DzVec3 &b, double tol);
