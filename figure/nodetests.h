#pragma once

#include "figure/figurekind.h"

class DzNode;
class DzProperty;

// The name tests applied to host objects (their internal names, DzBase::getName).

namespace tarnwick {

// isFaceBoneName of the node's name; false for nullptr.
bool isFaceBone(const DzNode *node);
// isExpressionControlName of the property's name for that kind; false for nullptr.
bool isExpressionControl(const DzProperty *property, FigureKind kind);
// Whether the bone belongs to the region: All takes every bone, FaceHandsFeet the bones passing
// the face, hand or foot test (so lHand, rHand, lFoot, rFoot), Body the others; any other region
// value, or a nullptr bone, gives false.
bool boneInRegion(const DzNode *bone, BoneRegion region);

} // namespace tarnwick
