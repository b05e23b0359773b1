#pragma once

#include "dzvec3.h"

// An axis-aligned box; an empty box has min > max.
class DzBox3 {
public:
    DzVec3 minPoint{1, 1, 1}, maxPoint{-1, -1, -1};

    DzBox3() = default;
    DzBox3(const DzVec3 &mn, const DzVec3 &mx) : minPoint(mn), maxPoint(mx) {}
    bool isEmpty() const { return minPoint.m_x > maxPoint.m_x; }
    DzVec3 getMin() const { return minPoint; }
    DzVec3 getMax() const { return maxPoint; }
    DzVec3 getCenter() const { return (minPoint + maxPoint) * 0.5f; }
    // Grows the box to contain p.
    void include(const DzVec3 &p);
};
