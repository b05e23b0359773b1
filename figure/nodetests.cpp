/*
 * Applies the name tests to host objects: null gives false, otherwise the object's getName() is
 * handed to the matching test.
 */
#include "figure/nodetests.h"

#include "figure/nametests.h"

#include <dznode.h>
#include <dzproperty.h>

namespace tarnwick {

bool isFaceBone(const DzNode *node)
{
    return node && isFaceBoneName(node->getName());
}

bool isExpressionControl(const DzProperty *property, FigureKind kind)
{
    return property && isExpressionControlName(property->getName(), kind);
}

bool boneInRegion(const DzNode *bone, BoneRegion region)
{
    if (!bone)
        return false;
    const QString name = bone->getName();
    // As a lambda it costs nothing for All. Body negates the same result, so a bone is in exactly
    // one of Body and FaceHandsFeet; while the tables are empty, that is Body.
    const auto faceHandOrFoot = [&name] {
        return isFaceBoneName(name) || isHandBoneName(name) || isFootBoneName(name);
    };
    switch (region) {
    case BoneRegion::All:
        return true;
    case BoneRegion::FaceHandsFeet:
        return faceHandOrFoot();
    case BoneRegion::Body:
        return !faceHandOrFoot();
    }
    return false;
}

} // namespace tarnwick
