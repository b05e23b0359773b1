#include "tools/bakepose.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "figure/nametests.h"
#include "figure/nodetests.h"
#include "presets/posecontrol.h"
#include "tools/poselimits.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

#include <array>

namespace tarnwick {

namespace {

constexpr int kBodyButton = 1, kFaceButton = 2;

// The world values of one bake, per bone slot (valid for the bones the figure has).
struct BakeRecord {
    std::array<DzMatrix3, kBoneSlots> scale{};
    std::array<DzQuat, kBoneSlots> rotation{};
    std::array<DzVec3, kBoneSlots> position{};
};

bool inRegion(const DzBone *bone, bool face) { return isFaceBone(bone) == face; }

// Releases the clamping that the bake touches, saving it (restore clear), or puts it back as saved
// (restore set): the region's bone rotations, and for the body also the pose controls.
void switchLimits(DzSkeleton *figure, bool face, bool restore)
{
    if (face) {
        clampFaceLimits(figure, restore, true);
        return;
    }
    clampBodyLimits(figure, restore, true);
    clampPoseControlLimits(figure, restore);
}

// Sets to 0 at t every control of the current kind's table listed for a bone of the region.
void zeroRegionControls(DzSkeleton *figure, bool face, DzTime t)
{
    const FigureKind kind = currentFigureKind();
    const QStringList &controls = controlNames(kind);
    for (int slot = 0; slot < kBoneSlots; ++slot) {
        const DzBone *bone = boneAt(figure, slot);
        if (!bone || !inRegion(bone, face))
            continue;
        for (const QString &name : controls) {
            if (!controlAffectsBone(name, slot, kind))
                continue;
            if (DzFloatProperty *control = findPoseControl(name, figure))
                control->setValue(t, 0.0f);
        }
    }
}

} // namespace

void bakePose(DzSkeleton *figure, int button, DzTime t)
{
    if (button != kBodyButton && button != kFaceButton)
        return;
    DzSkeleton *skeleton = figure ? figure->getSkeleton() : nullptr;
    if (!skeleton || !skeleton->findBone(QStringLiteral("head")))
        return;
    const bool face = button == kFaceButton;

    // The baked rotations may lie outside the limits until the clamping is put back.
    switchLimits(skeleton, face, false);

    BakeRecord record;
    for (int slot = 0; slot < kBoneSlots; ++slot) {
        const DzBone *bone = boneAt(skeleton, slot);
        if (!bone)
            continue;
        record.scale[size_t(slot)] = bone->getWSScale(t);
        if (inRegion(bone, face)) {
            record.rotation[size_t(slot)] = bone->getWSRot(t);
            record.position[size_t(slot)] = bone->getWSPos(t);
        }
    }

    zeroRegionControls(skeleton, face, t);

    // Slot order puts every parent before its children, so each bone is placed after its parent.
    for (int slot = 0; slot < kBoneSlots; ++slot) {
        DzBone *bone = boneAt(skeleton, slot);
        if (!bone)
            continue;
        bone->setWSScale(t, record.scale[size_t(slot)]);
        if (inRegion(bone, face)) {
            bone->setWSRot(t, record.rotation[size_t(slot)]);
            bone->setWSPos(t, record.position[size_t(slot)]);
        }
    }

    switchLimits(skeleton, face, true);
}

} // namespace tarnwick
