/*
 * Answers questions about bone and control names from the look-ups in the shared FigureState,
 * which it only reads. Exact tests are hash look-ups; the table-driven substring tests first seek
 * a stored answer and scan their list of parts only for a name that has none. Until the tables are
 * filled the look-ups miss, which gives false or -1.
 */
#include "figure/nametests.h"

#include "figure/figurestate.h"

namespace tarnwick {

bool containsAnyOf(const QString &name, const QStringList &parts)
{
    for (const QString &part : parts) {
        // An empty part would match every name, because contains() finds an empty string in any
        // string.
        if (name.contains(part))
            return true;
    }
    return false;
}

int boneSlot(const QString &name)
{
    // The explicit default matters: a plain value() would give 0 for an unknown name, and 0 is a
    // real slot.
    return figureState().slotByBoneName.value(name, -1);
}

bool isKnownControl(const QString &name, FigureKind kind)
{
    const FigureState &s = figureState();
    return (kind == FigureKind::Genesis81 ? s.g81ControlSet : s.g8ControlSet).contains(name);
}

bool controlAffectsBone(const QString &name, int slot, FigureKind kind)
{
    const FigureState &s = figureState();
    const bool g81 = kind == FigureKind::Genesis81;
    const QVector<QSet<QString>> &sets = g81 ? s.g81ControlsOfSlot : s.g8ControlsOfSlot;
    // Stops the -1 that boneSlot gives for an unknown name, and every slot while the vector is
    // still empty, before at() needs a valid index.
    if (slot < 0 || slot >= sets.size())
        return false;
    // A name holding a dot could span two list members (".a.b." holds "a.b"): only the dotted
    // search itself answers that. An empty name never matches, as ".." never occurs in a list.
    if (name.contains(QLatin1Char('.'))) {
        const QString &dotted = (g81 ? s.g81BoneControls : s.g8BoneControls).at(slot);
        return dotted.contains(QLatin1Char('.') + name + QLatin1Char('.'));
    }
    return sets.at(slot).contains(name);
}

bool isFaceBoneName(const QString &name)
{
    const FigureState &s = figureState();
    const auto known = s.faceTestOfKnownName.constFind(name);
    if (known != s.faceTestOfKnownName.constEnd())
        return known.value();
    return containsAnyOf(name, s.faceBoneNames);
}

bool isHandBoneName(const QString &name)
{
    return figureState().handBoneNames.contains(name);
}

bool isFootBoneName(const QString &name)
{
    return figureState().footBoneNames.contains(name);
}

bool isTranslatableBoneName(const QString &name)
{
    return figureState().translatableBoneNames.contains(name);
}

bool isExpressionControlName(const QString &name, FigureKind kind)
{
    const FigureState &s = figureState();
    if (kind == FigureKind::Genesis81) {
        // These substrings are literals and would match without any table, so the flag is what
        // keeps the answer false before the tables are built.
        if (!s.built)
            return false;
        return name.contains(QLatin1String("facs_")) || name.contains(QLatin1String("eCTRLEyesClosedR"))
               || name.contains(QLatin1String("eCTRLEyesClosedL"));
    }
    const auto known = s.g8ExpressionTestOfKnownName.constFind(name);
    if (known != s.g8ExpressionTestOfKnownName.constEnd())
        return known.value();
    return containsAnyOf(name, s.g8ExpressionParts);
}

bool isLeftHandPoseControl(const QString &name)
{
    return figureState().leftHandPoseControls.contains(name);
}

bool isRightHandPoseControl(const QString &name)
{
    return figureState().rightHandPoseControls.contains(name);
}

bool isHipBendControlName(const QString &name)
{
    return name.contains(QLatin1String("pCTRLHipBend"));
}

} // namespace tarnwick
