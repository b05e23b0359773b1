/*
 * Grows a box point by point; the first point replaces the inverted empty corners.
 */
#include "dzbox3.h"

#include <algorithm>

void DzBox3::include(const DzVec3 &p)
{
    if (isEmpty()) {
        minPoint = maxPoint = p;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        minPoint[i] = std::min(minPoint[i], p[i]);
        maxPoint[i] = std::max(maxPoint[i], p[i]);
    }
}
