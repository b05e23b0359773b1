#include "tools/figurereset.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "figure/nametests.h"
#include "figure/nodetests.h"
#include "figure/zerotest.h"
#include "presets/posecontrol.h"
#include "presets/posereset.h"
#include "tools/posesnapshot.h"

#include <dzbone.h>
#include <dzcontroller.h>
#include <dzfloatproperty.h>
#include <dzquat.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QStringList>

#include <initializer_list>

namespace tarnwick {

namespace {

// The longest chain of driving controls followed (the host cuts link loops at the same length).
constexpr int kMaxDriverDepth = 32;

// Controls that act on one side, or one way, only.
const QStringList &oneSidedControls()
{
    static const QStringList names{
        QStringLiteral("pCTRLrFingersOut"),        QStringLiteral("pCTRLrFingersIn"),
        QStringLiteral("pCTRLlFingersOut"),        QStringLiteral("pCTRLlFingersIn"),
        QStringLiteral("pCTRLArmsUpRight"),        QStringLiteral("pCTRLArmsUpLeft"),
        QStringLiteral("pCTRLArmsDownRight"),      QStringLiteral("pCTRLArmsDownLeft"),
        QStringLiteral("pCTRLFlexBiceps_twist_R"), QStringLiteral("pCTRLFlexBiceps_twist_L"),
        QStringLiteral("eCTRLMouthWideR"),         QStringLiteral("eCTRLMouthWideL"),
        QStringLiteral("eCTRLMouthSide-SideR"),    QStringLiteral("eCTRLMouthSide-SideL"),
        QStringLiteral("eCTRLMouthOpenLipsClose"), QStringLiteral("eCTRLMouthNarrowR"),
        QStringLiteral("eCTRLMouthNarrowL"),       QStringLiteral("eCTRLMouthBareTeeth"),
        QStringLiteral("eCTRLLipsPucker"),         QStringLiteral("eCTRLLipsPressed"),
        QStringLiteral("eCTRLEyesWidenR"),         QStringLiteral("eCTRLEyesWidenL"),
        QStringLiteral("eCTRLEyesSquintR"),        QStringLiteral("eCTRLEyesSquintL"),
        QStringLiteral("eCTRLEyelidsUpperUpR"),    QStringLiteral("eCTRLEyelidsUpperUpL"),
        QStringLiteral("eCTRLEyelidsUpperDownR"),  QStringLiteral("eCTRLEyelidsUpperDownL"),
        QStringLiteral("eCTRLCheeksSuckInR"),      QStringLiteral("eCTRLCheeksSuckInL"),
        QStringLiteral("eCTRLCheekSlackR"),        QStringLiteral("eCTRLCheekSlackL"),
        QStringLiteral("eCTRLCheeksBalloonR"),     QStringLiteral("eCTRLCheeksBalloonL"),
        QStringLiteral("eCTRLCheekFlexR"),         QStringLiteral("eCTRLCheekFlexL"),
    };
    return names;
}

// Controls of the face that move a face bone without driving its channels.
const char *const kFaceBoneControls[] = {
    "PHMBrowCompression_HD_div2",     "eCTRLCheekCrease",
    "ePHMCheekCreaseL",               "ePHMCheekCreaseR",
    "CTRLCheeksDimpleCreaseHD",       "PHMCheeksDimpleCreaseL_HD_div2",
    "PHMCheeksDimpleCreaseR_HD_div2", "eCTRLTongueIn-Out",
    "eCTRLTongueNarrow-Wide",         "PHMNoseCompression_HD_div2",
};

// Corrective controls that follow a body bone: bones whose name contains the key.
struct Correctives {
    const char *boneKey;
    const char *controls[2];
};
const Correctives kCorrectives[] = {
    {"lThighBend", {"pJCMFlexGluteClench_L", "pJCMFlexQuad_L"}},
    {"rThighBend", {"pJCMFlexGluteClench_R", "pJCMFlexQuad_R"}},
    {"lPectoral", {"pPBMlBreastsFlatten", "pPBMlBreastsHangForward"}},
    {"rPectoral", {"pPBMrBreastsFlatten", "pPBMrBreastsHangForward"}},
    {"Pectoral", {"pCTRLBreastsFlatten", "pCTRLBreastsHangForward"}},
};

// Sets the property to 0 at t: always with force, else only when its value is not already zero.
void zero(DzFloatProperty *property, DzTime t, bool force)
{
    if (force || !isNearZero(property->getValue(t)))
        property->setValue(t, 0.0f);
}

// The float property of the link when it is an ERC link: its driving property (driver true) or
// the property it drives.
DzFloatProperty *linkProperty(DzController *controller, bool driver)
{
    if (!controller || !controller->inherits("DzERCLink"))
        return nullptr;
    DzFloatProperty *p = driver ? static_cast<DzERCLink *>(controller)->getProperty() : controller->getOwner();
    return p && p->inherits("DzFloatProperty") ? p : nullptr;
}

void resetControlAt(DzFloatProperty *property, DzTime t, bool force, int depth)
{
    if (!property || depth > kMaxDriverDepth)
        return;
    const FigureKind kind = currentFigureKind();
    for (int i = 0; i < property->getNumControllers(); ++i) {
        DzFloatProperty *driver = linkProperty(property->getController(i), true);
        if (driver && isKnownControl(driver->getName(), kind))
            resetControlAt(driver, t, force, depth + 1);
    }
    zero(property, t, force);
    // A one-sided control driven by this one would keep part of the pose on its own value.
    for (int i = 0; i < property->getNumSlaveControllers(); ++i) {
        DzFloatProperty *driven = linkProperty(property->getSlaveController(i), false);
        if (driven && oneSidedControls().contains(driven->getName()))
            zero(driven, t, force);
    }
}

// Whether the reset of this bone touched the face, for the Genesis 8.1 facs_ pass.
bool touchesFace(const DzNode *bone) { return currentFigureKind() == FigureKind::Genesis81 && isFaceBone(bone); }

// Zeroes the figure's own "facs_" table properties and its "facs_" morphs.
void resetFacsControls(DzSkeleton *figure, DzTime t)
{
    for (const QString &name : controlNames(FigureKind::Genesis81)) {
        if (!name.startsWith(QLatin1String("facs_")))
            continue;
        if (auto *control = qobject_cast<DzFloatProperty *>(figure->findProperty(name)))
            control->setValue(t, 0.0f);
    }
    resetFacsMorphs(figure, t);
}

} // namespace

void resetControl(DzFloatProperty *property, DzTime t, bool force) { resetControlAt(property, t, force, 0); }

void resetNamedControl(const QString &name, const DzSkeleton *figure, DzTime t, bool force)
{
    if (DzFloatProperty *control = findPoseControl(name, figure))
        resetControl(control, t, force);
}

void resetBone(DzBone *bone)
{
    if (!bone)
        return;
    const DzTime t = dzScene->getTime();
    const DzSkeleton *figure = figureOf(bone);
    const bool face = isFaceBone(bone);
    const bool force = !face;
    if (face) {
        for (const char *name : kFaceBoneControls)
            resetNamedControl(QLatin1String(name), figure, t, force);
    }
    const QString name = bone->getName();
    for (const Correctives &c : kCorrectives) {
        if (!name.contains(QLatin1String(c.boneKey)))
            continue;
        for (const char *control : c.controls)
            resetNamedControl(QLatin1String(control), figure, t, force);
    }
    for (DzFloatProperty *channel : {bone->getXRotControl(), bone->getYRotControl(), bone->getZRotControl(),
                                     bone->getXPosControl(), bone->getYPosControl(), bone->getZPosControl()})
        resetControl(channel, t, force);
}

void resetFigurePose(DzSkeleton *figure, int mode, DzTime t)
{
    if (!figure)
        return;
    if (mode == kResetFull) {
        resetWholePose(figure, t);
        return;
    }
    if (mode < int(BoneRegion::Body) || mode > int(BoneRegion::All))
        return;
    const auto region = BoneRegion(mode);
    const bool figureSelected = figure->isSelected();
    const bool wholeFigure = figureSelected && region != BoneRegion::FaceHandsFeet;
    const bool hipCountsSelected = figureSelected && region == BoneRegion::FaceHandsFeet;
    const bool recursive = region != BoneRegion::All && !wholeFigure;

    takePoseSnapshot(figure, t);
    BoneFlags &changed = poseSnapshot().boneChanged;
    bool faceTouched = false;
    // Resets one bone of the region and notes it, so that the restore below leaves it alone.
    auto resetInRegion = [&](DzBone *bone, int slot) {
        if (!boneInRegion(bone, region))
            return;
        resetBone(bone);
        changed[size_t(slot)] = true;
        faceTouched = faceTouched || touchesFace(bone);
    };

    for (int slot = kBoneSlots - 1; slot >= 0; --slot) {
        DzBone *bone = boneAt(figure, slot);
        if (!bone)
            continue;
        const bool isHip = bone->getName() == QLatin1String("hip");
        if (!wholeFigure) {
            if (!bone->isSelected() && !(isHip && hipCountsSelected))
                continue;
            if (recursive) {
                for (DzNode *node : bone->getNodeChildren(true)) {
                    auto *d = qobject_cast<DzBone *>(node);
                    const int s = d ? boneSlot(d->getName()) : -1;
                    if (s >= 0 && figureOf(d) == figure)
                        resetInRegion(d, s);
                }
            }
        }
        if (isHip && region != BoneRegion::FaceHandsFeet) {
            // The hip's own channels carry the figure's placement; only its turn is undone.
            bone->setWSRot(t, DzQuat::identity());
            changed[size_t(slot)] = true;
        } else {
            resetInRegion(bone, slot);
        }
    }
    restoreUnchangedBones(figure, t);
    if (faceTouched)
        resetFacsControls(figure, t);
}

} // namespace tarnwick
