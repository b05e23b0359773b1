/*
 * Locks or unlocks the parts of a figure that the user's pose locks cover, choosing them by name.
 * setPoseLocks reads the lock switches from the settings and makes two passes: one over the named
 * controls that figureControls gathers, one over the bones of the bone table. coveredControl and
 * coveredBone decide for one lock and one name, using the lists below and the shared name tests.
 * Nothing records what was locked, so an unlocking call reaches only what the switches name at
 * that moment; they must not change between locking and the matching unlock.
 */
#include "finder/browse/poselocks.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "figure/nametests.h"
#include "finder/store/tarnwicksettings.h"
#include "tools/bonetranslations.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzmodifier.h>
#include <dzobject.h>
#include <dzskeleton.h>

#include <QStringList>

#include <vector>

namespace tarnwick {

namespace {

// The values index TarnwickSettings::locks and are what the loops in setPoseLocks count through,
// so their order has to match the stored switches. A new lock needs a case in both coveredControl
// and coveredBone, since their default covers nothing.
enum Lock { kUpperBody = 0, kLowerBody, kFeet, kExpression, kLeftHand, kRightHand };

// Compared as parts of a name, not as whole names: "pCTRLArmsUpDwn" also covers
// "pCTRLArmsUpDwnRight". A short entry added here can therefore catch more controls than intended.
// The list is built on the first call and shared afterwards.
const QStringList &upperBodyControls()
{
    static const QStringList names{
        QStringLiteral("pCTRLWaistSide"), QStringLiteral("pCTRLTorsoSlump"),
        QStringLiteral("pCTRLShldrsFrntBck"), QStringLiteral("pCTRLrBreastUp-Down"),
        QStringLiteral("pCTRLrBreastSide-Side"), QStringLiteral("pCTRLNeckHeadTwist"),
        QStringLiteral("pCTRLNeckHeadSide-Side"), QStringLiteral("pCTRLNeckHeadBend"),
        QStringLiteral("pCTRLlBreastUp-Down"), QStringLiteral("pCTRLlBreastSide-Side"),
        QStringLiteral("pCTRLBreastsUp-Down"), QStringLiteral("pCTRLBreastsIn-Out"),
        QStringLiteral("pCTRLBreastsFlatten"), QStringLiteral("pCTRLArmsUpRight"),
        QStringLiteral("pCTRLArmsUpLeft"), QStringLiteral("pCTRLArmsUpDwnRight"),
        QStringLiteral("pCTRLArmsUpDwnLeft"), QStringLiteral("pCTRLArmsUpDwn"),
        QStringLiteral("pCTRLArmsFrntBckRight"), QStringLiteral("pCTRLArmsFrntBckLeft"),
        QStringLiteral("pCTRLArmsDownRight"), QStringLiteral("pCTRLArmsDownLeft"),
        QStringLiteral("pCTRLFlexBiceps_twist_R"), QStringLiteral("pCTRLFlexBiceps_twist_L"),
        QStringLiteral("pCTRLBreastsSide-Side"), QStringLiteral("pCTRLBreastsHangForward"),
        QStringLiteral("pCTRLWaistTwist"), QStringLiteral("pCTRLWaistBend"),
        QStringLiteral("pCTRLShouldersShrug"), QStringLiteral("pCTRLArmsFrntBck")};
    return names;
}

// Also matched as parts of a name, so "pCTRLKneesUp" covers the left and right variants too.
const QStringList &lowerBodyControls()
{
    static const QStringList names{
        QStringLiteral("pCTRLLegsSpreadRight"), QStringLiteral("pCTRLLegsSpreadLeft"),
        QStringLiteral("pCTRLLegsSpread"), QStringLiteral("pCTRLKneesUpLeft"),
        QStringLiteral("pCTRLKneesUp"), QStringLiteral("pCTRLKneesUpRight")};
    return names;
}

// Covered when the name contains one of these.
const QStringList &feetControls()
{
    static const QStringList names{
        QStringLiteral("pCTRLrToesSpread"), QStringLiteral("pCTRLrToesSmallCurl"),
        QStringLiteral("pCTRLrToesFanDown"), QStringLiteral("pCTRLrFootTwist"),
        QStringLiteral("pCTRLrFootRoll"), QStringLiteral("pCTRLrFootHeeledShoe"),
        QStringLiteral("pCTRLrBigToeBend"), QStringLiteral("pCTRLlToesSpread"),
        QStringLiteral("pCTRLlToesSmallCurl"), QStringLiteral("pCTRLlToesFanDown"),
        QStringLiteral("pCTRLlFootTwist"), QStringLiteral("pCTRLlFootRoll"),
        QStringLiteral("pCTRLlFootHeeledShoe"), QStringLiteral("pCTRLlBigToeBend"),
        QStringLiteral("pCTRLrFootTipToes"), QStringLiteral("pCTRLlFootTipToes")};
    return names;
}

// Covered when the name is one of these.
const QStringList &feetExactControls()
{
    static const QStringList names{
        QStringLiteral("pCTRLlRingToeBend"), QStringLiteral("pCTRLlPinkyToeBend"),
        QStringLiteral("pCTRLlMidToeBend"), QStringLiteral("pCTRLlIndexToeBend"),
        QStringLiteral("pCTRLrRingToeBend"), QStringLiteral("pCTRLrPinkyToeBend"),
        QStringLiteral("pCTRLrMidToeBend"), QStringLiteral("pCTRLrIndexToeBend")};
    return names;
}

// Bones are matched by their whole name, case included. "hip" stands here and in the lower body
// list, so either lock holds it.
const QStringList &upperBodyBones()
{
    static const QStringList names{
        QStringLiteral("hip"), QStringLiteral("abdomenLower"), QStringLiteral("abdomenUpper"),
        QStringLiteral("chestLower"), QStringLiteral("chestUpper"), QStringLiteral("lCollar"),
        QStringLiteral("rCollar"), QStringLiteral("lShldrBend"), QStringLiteral("lShldrTwist"),
        QStringLiteral("rShldrBend"), QStringLiteral("rShldrTwist"), QStringLiteral("lForearmBend"),
        QStringLiteral("lForearmTwist"), QStringLiteral("rForearmBend"), QStringLiteral("rForearmTwist"),
        QStringLiteral("neckLower"), QStringLiteral("neckUpper"), QStringLiteral("head"),
        QStringLiteral("lPectoral"), QStringLiteral("rPectoral")};
    return names;
}

const QStringList &lowerBodyBones()
{
    static const QStringList names{
        QStringLiteral("hip"), QStringLiteral("pelvis"), QStringLiteral("lThighBend"),
        QStringLiteral("lThighTwist"), QStringLiteral("rThighBend"), QStringLiteral("rThighTwist"),
        QStringLiteral("lShin"), QStringLiteral("rShin")};
    return names;
}

// The left-hand bones; the right hand's are the same with "r" for the leading "l".
const QStringList &leftHandBones()
{
    static const QStringList names{
        QStringLiteral("lHand"), QStringLiteral("lThumb1"), QStringLiteral("lThumb2"),
        QStringLiteral("lThumb3"), QStringLiteral("lCarpal1"), QStringLiteral("lIndex1"),
        QStringLiteral("lIndex2"), QStringLiteral("lIndex3"), QStringLiteral("lCarpal2"),
        QStringLiteral("lMid1"), QStringLiteral("lMid2"), QStringLiteral("lMid3"),
        QStringLiteral("lCarpal3"), QStringLiteral("lRing1"), QStringLiteral("lRing2"),
        QStringLiteral("lRing3"), QStringLiteral("lCarpal4"), QStringLiteral("lPinky1"),
        QStringLiteral("lPinky2"), QStringLiteral("lPinky3")};
    return names;
}

// A named value channel of the figure that a lock may cover.
struct Control {
    // The name is what the locks are matched against. The channel is borrowed from the figure and
    // must not be deleted here; setPoseLocks gathers a new list on each call, so no pointer is
    // kept from one call to the next.
    QString name;
    DzFloatProperty *channel;
};

// The figure's own float properties in property order, then the value channels of its object's
// morphs (some pose and expression controls are carried as morphs).
std::vector<Control> figureControls(const DzSkeleton *figure)
{
    std::vector<Control> controls;
    for (int i = 0; i < figure->getNumProperties(); ++i) {
        // The cast gives nullptr for properties of another type, which keeps them out of the list.
        if (auto *p = qobject_cast<DzFloatProperty *>(figure->getProperty(i)))
            controls.push_back({p->getName(), p});
    }
    if (const DzObject *object = figure->getObject()) {
        for (int i = 0; i < object->getNumModifiers(); ++i) {
            const DzModifier *m = object->getModifier(i);
            // The class test has to come before the static_cast, which does no check of its own;
            // modifiers that are not morphs are passed over.
            if (m && m->inherits("DzMorph")) {
                // A morph is listed under its own name and not its value channel's, because the
                // locks are compared with the morph's name.
                if (DzFloatProperty *v = static_cast<const DzMorph *>(m)->getValueChannel())
                    controls.push_back({m->getName(), v});
            }
        }
    }
    return controls;
}

// Answers for one lock at a time, and a name may belong to several: a hip bend control is covered
// by both the upper and the lower body lock. Only the expression test depends on the figure kind.
bool coveredControl(int lock, const QString &name, FigureKind kind)
{
    switch (lock) {
    case kUpperBody: return isHipBendControlName(name) || containsAnyOf(name, upperBodyControls());
    case kLowerBody: return isHipBendControlName(name) || containsAnyOf(name, lowerBodyControls());
    case kFeet: return containsAnyOf(name, feetControls()) || feetExactControls().contains(name);
    case kExpression: return isExpressionControlName(name, kind);
    case kLeftHand: return isLeftHandPoseControl(name);
    case kRightHand: return isRightHandPoseControl(name);
    default: return false;
    }
}

bool coveredBone(int lock, const QString &name)
{
    switch (lock) {
    case kUpperBody: return upperBodyBones().contains(name);
    case kLowerBody: return lowerBodyBones().contains(name);
    case kFeet: return isFootBoneName(name);
    case kExpression: return isFaceBoneName(name);
    case kLeftHand: return leftHandBones().contains(name);
    case kRightHand:
        // The right hand borrows the left list: "rThumb2" is looked up as "lThumb2". The test for
        // a leading "r" is needed because "lThumb2" would otherwise turn into itself and count as
        // a right-hand bone.
        return name.startsWith(QLatin1Char('r')) && leftHandBones().contains(QLatin1Char('l') + name.mid(1));
    default: return false;
    }
}

} // namespace

bool anyPoseLockOn()
{
    for (bool on : tarnwickSettings().locks) {
        if (on)
            return true;
    }
    return false;
}

void setPoseLocks(DzSkeleton *figure, bool on)
{
    if (!figure)
        return;
    const auto &locks = tarnwickSettings().locks;
    // The kind is asked for without naming the figure, so callers should pass the figure that it
    // describes.
    const FigureKind kind = currentFigureKind();
    const std::vector<Control> controls = figureControls(figure);
    for (int lock = 0; lock < kLocks; ++lock) {
        // A lock that is off is skipped, not released: its controls are left as they are whether
        // on is true or false.
        if (!locks[size_t(lock)])
            continue;
        for (const Control &c : controls) {
            // A control covered by two active locks is set twice to the same state, which changes
            // nothing further.
            if (coveredControl(lock, c.name, kind))
                c.channel->lock(on);
        }
    }
    for (int slot = 0; slot < kBoneSlots; ++slot) {
        DzBone *bone = boneAt(figure, slot);
        if (!bone || figureOf(bone) != figure)
            continue;
        const QString name = bone->getName();
        bool covered = false;
        // Stops at the first active lock that covers the bone, so a bone shared by two locks, such
        // as the hip, has its channels set once.
        for (int lock = 0; lock < kLocks && !covered; ++lock)
            covered = locks[size_t(lock)] && coveredBone(lock, name);
        if (!covered)
            continue;
        // The hip's translations stay free, so the figure can still be moved while its hip
        // rotations are held.
        const bool hip = name == QLatin1String("hip");
        setBoneChannelLocks(bone, on, hip ? kRotationChannels : kRotationChannels | kTranslationChannels, false);
    }
}

} // namespace tarnwick
