#pragma once

#include <dzvec3.h>

class DzNode;

// What the viewport fits into view when it frames: the figure of the primary selection with all
// it carries (every joint, and the box of each prop), or the whole scene when nothing is
// selected. Joints are centres: the body reaches kJointReach centimetres around them, so a head
// or a hand at the edge stays inside.
constexpr float kJointReach = 12.0f;

// The box [lo, hi] of node and everything under it, joints grown by kJointReach; false (lo and
// hi untouched) for a null node.
bool nodeExtent(const DzNode *node, DzVec3 &lo, DzVec3 &hi);
// The box of the selected figure (the root above the primary selection), else of every root of
// the scene; false for an empty scene.
bool framingExtent(DzVec3 &lo, DzVec3 &hi);
