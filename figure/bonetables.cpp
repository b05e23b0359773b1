/*
 * Expands the constant name and row tables into the lists, sets and hashes held in the shared
 * FigureState. One build pass first turns the raw names into ordered lists, then joins the control
 * rows to bone slots, and then derives the membership sets and precomputed name tests from those
 * results. The accessors hand out references into that same state and never start the build, so
 * buildFigureTables() has to run before them.
 */
#include "figure/bonetables.h"

#include "figure/figurestate.h"
#include "figure/nametests.h"
#include "figure/tabledata.h"

#include <QHash>
#include <QVector>

#include <iterator>

namespace tarnwick {

namespace {

QStringList listOf(const char *const *names, int count)
{
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(QString::fromLatin1(names[i]));
    return list;
}

// Both ends are inclusive, hence the + 1: slots 5 to 17 give 13 names.
QStringList slotRange(const QStringList &bones, int first, int last)
{
    return bones.mid(first, last - first + 1);
}

QSet<QString> setOf(const QStringList &names)
{
    return QSet<QString>(names.cbegin(), names.cend());
}

// The members of a dotted list ".a.b." as a set; "." gives the empty set.
QSet<QString> dottedSet(const QString &dotted)
{
    // The outer dots would otherwise yield empty parts: ".a.b." splits into "", "a", "b", "", and
    // the empty strings would become members of the set.
    const QStringList parts = dotted.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return setOf(parts);
}

// The dotted per-bone control lists (".a.b." or ".") that the body rows and one kind's face rows
// give, each bone's controls in row order.
QStringList boneControlLists(const QStringList &boneNames, const ControlBonesRow *faceRows, int faceRowCount)
{
    // A row may name a whole group of face bones instead of a single bone; this maps each group
    // name to its members.
    QHash<QString, QStringList> groups;
    for (const BoneGroup &g : kFaceBoneGroups)
        groups.insert(QLatin1String(g.name), QString::fromLatin1(g.bones).split(QLatin1Char(' ')));
    // Every slot starts as "." and each control appends its name plus a dot, so every name ends up
    // with a dot on both sides. A search for ".name." then matches a whole entry and not part of a
    // longer name.
    QVector<QString> dotted(boneNames.size(), QStringLiteral("."));
    const auto add = [&](const ControlBonesRow &row) {
        const QString control = QString::fromLatin1(row.control);
        for (const QString &item : QString::fromLatin1(row.bones).split(QLatin1Char(' '))) {
            // An item that is no group name falls back to a list holding just itself, so groups
            // and single bones share one path.
            for (const QString &bone : groups.value(item, QStringList{item})) {
                const int slot = boneNames.indexOf(bone);
                // Bones missing from the name table give -1 and are skipped; indexing with that
                // would run outside the vector.
                if (slot >= 0)
                    dotted[slot] += control + QLatin1Char('.');
            }
        }
    };
    // Body rows go first, so in each bone's list the body controls precede the face controls.
    for (const ControlBonesRow &row : kBodyControlRows)
        add(row);
    for (int i = 0; i < faceRowCount; ++i)
        add(faceRows[i]);
    return QStringList(dotted.cbegin(), dotted.cend());
}

const char *const kTranslatableBones[] = {
    "abdomenLower", "abdomenUpper", "chestLower", "chestUpper", "lCollar", "rCollar",
    "lShldrBend", "rShldrBend", "lForearmBend", "rForearmBend", "lHand", "rHand",
    "pelvis", "lThighBend", "rThighBend", "lShin", "rShin", "lFoot", "rFoot", "lToe", "rToe",
    "neckLower", "neckUpper", "head", "lPectoral", "rPectoral",
};

const char *const kLeftHandPoseControls[] = {
    "pCTRLlThumbInOut", "pCTRLlThumbGrasp", "pCTRLlThumbFist", "pCTRLlThumbBend",
    "pCTRLlRingBend", "pCTRLlPinkyBend", "pCTRLlMidBend", "pCTRLlIndexBend",
    "pCTRLlHandSpread", "pCTRLlHandGrasp", "pCTRLlHandFist", "pCTRLlHandChop",
    "pCTRLlFingersOut", "pCTRLlFingersInOut", "pCTRLlFingersIn", "pCTRLlFingersGrasp",
    "pCTRLlFingersFist",
};

// Genesis 8 expression controls that are not in the control table but still count as expressions.
const char *const kExtraG8ExpressionParts[] = {"PHMBrowCompression_HD_div2", "eCTRLCheeksDimpleCreaseHD"};

} // namespace

void buildFigureTables()
{
    FigureState &s = figureState();
    if (s.built)
        return;

    // The name lists must be filled before anything below, since the control lists, slot ranges
    // and expression parts are all cut from or matched against them.
    s.boneNames = listOf(kBoneNameData, kBoneCount);
    s.g8ControlNames = listOf(kG8ControlNameData, kG8ControlCount);
    s.g81ControlNames = listOf(kG81ControlNameData, kG81ControlCount);
    s.g8BoneControls = boneControlLists(s.boneNames, kG8FaceControlRows, kG8FaceControlRowCount);
    s.g81BoneControls = boneControlLists(s.boneNames, kG81FaceControlRows, kG81FaceControlRowCount);

    s.slotByBoneName.clear();
    for (int slot = 0; slot < s.boneNames.size(); ++slot) {
        // If a name occurs twice, the first slot wins, which agrees with the indexOf() lookup in
        // boneControlLists().
        if (!s.slotByBoneName.contains(s.boneNames[slot]))
            s.slotByBoneName.insert(s.boneNames[slot], slot);
    }
    s.g8ControlSet = setOf(s.g8ControlNames);
    s.g81ControlSet = setOf(s.g81ControlNames);
    s.g8ControlsOfSlot.clear();
    s.g81ControlsOfSlot.clear();
    for (int slot = 0; slot < kBoneCount; ++slot) {
        s.g8ControlsOfSlot.append(dottedSet(s.g8BoneControls[slot]));
        s.g81ControlsOfSlot.append(dottedSet(s.g81BoneControls[slot]));
    }

    // Face bones: upperTeeth to rEar. Hands: lHand to lPinky3 and rHand to rPinky3. Feet: lFoot
    // to lBigToe_2 and rFoot to rBigToe_2.
    s.faceBoneNames = slotRange(s.boneNames, 91, 167);
    // These slot numbers are tied to the order of kBoneNameData. Inserting or moving a bone there
    // shifts the ranges without any error; here each hand covers 20 slots, 43 to 62 and 68 to 87.
    s.handBoneNames = setOf(slotRange(s.boneNames, 43, 62) + slotRange(s.boneNames, 68, 87));
    s.footBoneNames = setOf(slotRange(s.boneNames, 5, 17) + slotRange(s.boneNames, 21, 33));
    s.translatableBoneNames = setOf(listOf(kTranslatableBones, int(std::size(kTranslatableBones))));

    // The end position is exclusive, so the count is simply end minus begin.
    s.g8ExpressionParts = s.g8ControlNames.mid(kG8ExpressionBegin, kG8ExpressionEnd - kG8ExpressionBegin)
                          + listOf(kExtraG8ExpressionParts, int(std::size(kExtraG8ExpressionParts)));

    // The substring tests are answered ahead of time for every name of the tables, which are
    // nearly all the names the tools ever ask about.
    s.faceTestOfKnownName.clear();
    for (const QString &bone : qAsConst(s.boneNames))
        s.faceTestOfKnownName.insert(bone, containsAnyOf(bone, s.faceBoneNames));
    s.g8ExpressionTestOfKnownName.clear();
    // Names of both kinds are tested, but always against the Genesis 8 expression parts.
    for (const QString &control : s.g8ControlNames + s.g81ControlNames)
        s.g8ExpressionTestOfKnownName.insert(control, containsAnyOf(control, s.g8ExpressionParts));

    const QStringList left = listOf(kLeftHandPoseControls, int(std::size(kLeftHandPoseControls)));
    QStringList right;
    // The right-hand names are derived from the left: "pCTRLlHandFist" becomes "pCTRLrHandFist".
    // The copy is needed because replace() changes the string in place.
    for (const QString &name : left)
        right.append(QString(name).replace(QLatin1String("pCTRLl"), QLatin1String("pCTRLr")));
    s.leftHandPoseControls = setOf(left);
    s.rightHandPoseControls = setOf(right);

    s.built = true;
}

const QStringList &boneNames()
{
    return figureState().boneNames;
}

const QStringList &controlNames(FigureKind kind)
{
    const FigureState &s = figureState();
    return kind == FigureKind::Genesis81 ? s.g81ControlNames : s.g8ControlNames;
}

const QStringList &boneControls(FigureKind kind)
{
    const FigureState &s = figureState();
    return kind == FigureKind::Genesis81 ? s.g81BoneControls : s.g8BoneControls;
}

} // namespace tarnwick
