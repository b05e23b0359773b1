#pragma once

#include <cmath>

namespace tarnwick {

// A value counts as zero when its magnitude is at most 2^-23, the single-precision epsilon.
constexpr double kZeroTolerance = 1.1920928955078125e-07;

// True when |v| <= kZeroTolerance; false for NaN.
inline bool isNearZero(double v) { return std::fabs(v) <= kZeroTolerance; }

} // namespace tarnwick
