/*
 * Turns one preset entry, a url line and its keys line, into its mirror image by editing text,
 * without parsing numbers or touching the scene. mirrorEntryLines is the entry point: it picks one
 * rule by looking for channel and control names in the url line, then swaps the side in that line,
 * flips the sign in the keys line, or does both. Bone sides are checked against the bone table,
 * control names against the fixed lists below. No state is kept between calls, so left and right
 * trade poses only when the caller passes the entries of both sides.
 */
#include "presets/mirrorrules.h"

#include "figure/nametests.h"

#include <dznode.h>

#include <QStringList>

namespace tarnwick {

namespace {

// The closing "/" marks a bone address; control addresses have "#" in its place and so never
// match.
const QByteArray kBoneAddress = QByteArrayLiteral("name://@selection/");
// Must match the writer's spacing exactly: with any other spacing negateFirstKey leaves the value
// as it is.
const QByteArray kKeysPrefix = QByteArrayLiteral("\"keys\" : [ [ 0, ");

// Controls named in left/right pairs; the mirror gives each the name of its partner.
const char *const kBodyPairs[] = {
    "pCTRLLegsSpreadRight", "pCTRLLegsSpreadLeft", "pCTRLKneesUpRight", "pCTRLKneesUpLeft",
    "pCTRLArmsUpRight", "pCTRLArmsUpLeft", "pCTRLArmsUpDwnRight", "pCTRLArmsUpDwnLeft",
    "pCTRLArmsFrntBckRight", "pCTRLArmsFrntBckLeft", "pCTRLArmsDownRight", "pCTRLArmsDownLeft",
    "pCTRLFlexBiceps_twist_R", "pCTRLFlexBiceps_twist_L",
};
// Used only to test membership: the partner's name comes from the text swap in swapPairedControl,
// not from the neighbouring element. A pair added here must therefore differ only by a final
// "R"/"L" or by "Right"/"Left".
const char *const kG81FacePairs[] = {
    "eCTRLEyesClosedR", "eCTRLEyesClosedL", "facs_jnt_TongueRight", "facs_jnt_TongueLeft",
    "facs_jnt_JawRight", "facs_jnt_JawLeft", "facs_jnt_EyeWideRight", "facs_jnt_EyeWideLeft",
    "facs_jnt_EyeLookUpRight", "facs_jnt_EyeLookUpLeft", "facs_jnt_EyeLookDownRight",
    "facs_jnt_EyeLookDownLeft", "facs_jnt_EyeBlinkRight", "facs_jnt_EyeBlinkLeft",
    "facs_ctrl_EyeLookUpRight", "facs_ctrl_EyeLookUpLeft", "facs_ctrl_EyeLookUp-DownRight",
    "facs_ctrl_EyeLookUp-DownLeft", "facs_ctrl_EyeLookSide-SideRight", "facs_ctrl_EyeLookSide-SideLeft",
    "facs_ctrl_EyeLookOutRight", "facs_ctrl_EyeLookOutLeft", "facs_ctrl_EyeLookInRight",
    "facs_ctrl_EyeLookInLeft", "facs_ctrl_EyeLookDownRight", "facs_ctrl_EyeLookDownLeft",
    "facs_cbs_JawRight_div2", "facs_cbs_JawLeft_div2", "facs_cbs_EyeWideRight_div2",
    "facs_cbs_EyeWideLeft_div2", "facs_cbs_EyeLookUpRight_div2", "facs_cbs_EyeLookUpLeft_div2",
    "facs_cbs_EyeLookDownRight_div2", "facs_cbs_EyeLookDownLeft_div2", "facs_cbs_EyeBlinkRight_div2",
    "facs_cbs_EyeBlinkLeft_div2", "facs_bs_NoseSneerRight_div2", "facs_bs_NoseSneerLeft_div2",
    "facs_bs_MouthUpperUpRight_div2", "facs_bs_MouthUpperUpLeft_div2", "facs_bs_MouthStretchRight_div2",
    "facs_bs_MouthStretchLeft_div2", "facs_bs_MouthSmileRight_div2", "facs_bs_MouthSmileLeft_div2",
    "facs_bs_MouthRight_div2", "facs_bs_MouthLeft_div2", "facs_bs_MouthPressRight_div2",
    "facs_bs_MouthPressLeft_div2", "facs_bs_MouthLowerDownRight_div2", "facs_bs_MouthLowerDownLeft_div2",
    "facs_bs_MouthFrownRight_div2", "facs_bs_MouthFrownLeft_div2", "facs_bs_MouthDimpleRight_div2",
    "facs_bs_MouthDimpleLeft_div2", "facs_bs_EyeSquintRight_div2", "facs_bs_EyeSquintLeft_div2",
    "facs_bs_EyeLookOutRight_div2", "facs_bs_EyeLookOutLeft_div2", "facs_bs_EyeLookInRight_div2",
    "facs_bs_EyeLookInLeft_div2", "facs_bs_CheekSquintRight_div2", "facs_bs_CheekSquintLeft_div2",
    "facs_bs_CheekPuffRight_div2", "facs_bs_CheekPuffLeft_div2", "facs_bs_BrowOuterUpRight_div2",
    "facs_bs_BrowOuterUpLeft_div2", "facs_bs_BrowInnerUpRight_div2", "facs_bs_BrowInnerUpLeft_div2",
    "facs_bs_BrowDownRight_div2", "facs_bs_BrowDownLeft_div2",
};
const char *const kG8FacePairs[] = {
    "eCTRLMouthWideR", "eCTRLMouthWideL", "eCTRLMouthWide-NarrowR", "eCTRLMouthWide-NarrowL",
    "eCTRLMouthSmileSimpleR", "eCTRLMouthSmileSimpleL", "eCTRLMouthSide-SideR", "eCTRLMouthSide-SideL",
    "eCTRLMouthNarrowR", "eCTRLMouthNarrowL", "eCTRLMouthCornerUp-DownR", "eCTRLMouthCornerUp-DownL",
    "eCTRLMouthCornerForward-BackR", "eCTRLMouthCornerForward-BackL", "eCTRLLipTopUp-DownR",
    "eCTRLLipTopUp-DownL", "eCTRLLipTopOut-InR", "eCTRLLipTopOut-InL", "eCTRLLipBottomUp-DownR",
    "eCTRLLipBottomUp-DownL", "eCTRLLipBottomOut-InR", "eCTRLLipBottomOut-InL", "eCTRLEyesWidenR",
    "eCTRLEyesWidenL", "eCTRLEyesSquintR", "eCTRLEyesSquintL", "eCTRLEyesSquint-WidenR",
    "eCTRLEyesSquint-WidenL", "eCTRLEyesRelaxR", "eCTRLEyesRelaxL", "eCTRLEyesClosedR", "eCTRLEyesClosedL",
    "eCTRLEyelidsUpperUpR", "eCTRLEyelidsUpperUpL", "eCTRLEyelidsUpperUp-DownR", "eCTRLEyelidsUpperUp-DownL",
    "eCTRLEyelidsUpperDownR", "eCTRLEyelidsUpperDownL", "eCTRLEyelidsLowerUpDownR",
    "eCTRLEyelidsLowerUpDownL", "eCTRLCheeksSuckInR", "eCTRLCheeksSuckInL", "eCTRLCheekSlackR",
    "eCTRLCheekSlackL", "eCTRLCheeksBalloonR", "eCTRLCheeksBalloonL", "eCTRLCheeksBalloon-SuckInR",
    "eCTRLCheeksBalloon-SuckInL", "eCTRLCheekFlexR", "eCTRLCheekFlexL", "eCTRLCheekFlex-SlackR",
    "eCTRLCheekFlex-SlackL", "eCTRLCheekEyeFlexR", "eCTRLCheekEyeFlexL", "eCTRLBrowUp-DownR",
    "eCTRLBrowUp-DownL", "eCTRLBrowSqueezeR", "eCTRLBrowSqueezeL", "eCTRLBrowOuterUp-DownR",
    "eCTRLBrowOuterUp-DownL", "eCTRLBrowInnerUp-DownR", "eCTRLBrowInnerUp-DownL",
};

// Controls without a side whose value turns over in a mirror.
const char *const kBodySideToSide[] = {
    "pCTRLWaistSide", "pCTRLNeckHeadTwist", "pCTRLNeckHeadSide-Side", "pCTRLBreastsSide-Side",
    "pCTRLWaistTwist",
};
const char *const kG81FaceSideToSide[] = {"facs_ctrl_EyeLookSide-Side"};
// "eCTRLMouthSide-Side" is also the beginning of the paired "eCTRLMouthSide-SideR" and
// "eCTRLMouthSide-SideL", which is why mirrorEntryLines asks for pairs first.
const char *const kG8FaceSideToSide[] = {
    "eCTRLTongueSide-Side", "eCTRLMouthSide-Side", "eCTRLJawSide-Side", "eCTRLEyesSideSide",
};

// N is deduced from the array, so names can be added to a list without keeping a count. A listed
// name also matches inside a longer one.
template <size_t N>
bool containsAny(const QByteArray &line, const char *const (&names)[N])
{
    for (const char *name : names) {
        if (line.contains(name))
            return true;
    }
    return false;
}

// The bone name of a url line: the text after "name://@selection/" up to the next ":".
QString boneNameOfLine(const QByteArray &urlLine)
{
    const int at = urlLine.indexOf(kBoneAddress);
    if (at < 0)
        return QString();
    const int start = at + kBoneAddress.size();
    const int colon = urlLine.indexOf(':', start);
    return colon < 0 ? QString() : QString::fromLatin1(urlLine.constData() + start, colon - start);
}

// line is taken by value, so the caller's array keeps its text.
QByteArray replaced(QByteArray line, const char *from, const char *to)
{
    return line.replace(from, to);
}

} // namespace

QString oppositeBoneName(const QString &name)
{
    if (name.isEmpty() || (name.at(0) != QLatin1Char('l') && name.at(0) != QLatin1Char('r')))
        return QString();
    QString opposite = name;
    opposite[0] = name.at(0) == QLatin1Char('l') ? QLatin1Char('r') : QLatin1Char('l');
    // Both names must be in the table, which makes the relation symmetric: whenever a name has an
    // opposite, the opposite of that is the name again.
    return boneSlot(opposite) >= 0 && boneSlot(name) >= 0 ? opposite : QString();
}

bool isSidedNode(const DzNode *node)
{
    return node && !oppositeBoneName(node->getName()).isEmpty();
}

QByteArray swapBoneSide(const QByteArray &urlLine)
{
    if (oppositeBoneName(boneNameOfLine(urlLine)).isEmpty())
        return urlLine;
    if (urlLine.contains("name://@selection/l"))
        return replaced(urlLine, "name://@selection/l", "name://@selection/r");
    // Reached only for a bone beginning with "r", since a name with an opposite starts with one of
    // the two letters.
    return replaced(urlLine, "name://@selection/r", "name://@selection/l");
}

QByteArray negateFirstKey(const QByteArray &keysLine)
{
    const int at = keysLine.indexOf(kKeysPrefix);
    // The zero test includes the closing brackets, so 0.25 is not taken for zero and does get its
    // sign; a plain 0 never becomes "-0".
    if (at < 0 || keysLine.contains("[ [ 0, 0 ] ]"))
        return keysLine;
    // Index of the first character of the value, either a "-" or the start of the number.
    const int value = at + kKeysPrefix.size();
    if (value >= keysLine.size())
        return keysLine;
    QByteArray line = keysLine;
    // "[ [ 0, 12.5 ] ]" becomes "[ [ 0, -12.5 ] ]", and a second call restores it. Later keys on
    // the same line keep their signs.
    if (line.at(value) == '-')
        line.remove(value, 1);
    else
        line.insert(value, '-');
    return line;
}

bool isPairedControl(const QByteArray &urlLine, bool includeFace, FigureKind kind)
{
    if (containsAny(urlLine, kBodyPairs))
        return true;
    if (!includeFace)
        return false;
    // Every kind other than Genesis81 is tested against the kG8 list.
    return kind == FigureKind::Genesis81 ? containsAny(urlLine, kG81FacePairs) : containsAny(urlLine, kG8FacePairs);
}

// Expects a line that isPairedControl accepted. "pCTRLFlexBiceps_twist_R:?value/value" is caught
// by its ending, while "facs_jnt_JawRight:?value/value" ends in "t" before the colon and falls
// through to the word swap. A line with neither form comes back unchanged.
QByteArray swapPairedControl(const QByteArray &urlLine)
{
    if (urlLine.contains("L:?value/value"))
        return replaced(urlLine, "L:?value/value", "R:?value/value");
    if (urlLine.contains("R:?value/value"))
        return replaced(urlLine, "R:?value/value", "L:?value/value");
    if (urlLine.contains("Left"))
        return replaced(urlLine, "Left", "Right");
    return replaced(urlLine, "Right", "Left");
}

bool isSideToSideControl(const QByteArray &urlLine, bool includeFace, FigureKind kind)
{
    if (containsAny(urlLine, kBodySideToSide))
        return true;
    if (!includeFace)
        return false;
    return kind == FigureKind::Genesis81 ? containsAny(urlLine, kG81FaceSideToSide)
                                         : containsAny(urlLine, kG8FaceSideToSide);
}

void mirrorEntryLines(QByteArray &urlLine, QByteArray &keysLine, bool includeFace, FigureKind kind)
{
    // Left and right exchange their channels; the mirror plane is x = 0, so a translation along
    // x and rotations about y and z change sign.
    if (urlLine.contains("translation/x/")) {
        // The two steps are independent: a centre bone keeps its url line but still has its value
        // negated, which mirrors it in place.
        urlLine = swapBoneSide(urlLine);
        keysLine = negateFirstKey(keysLine);
    } else if (urlLine.contains("translation/y/") || urlLine.contains("translation/z/")
               || urlLine.contains("rotation/x/")) {
        // These channels keep their sign, so for a centre bone the entry stays exactly as it was.
        urlLine = swapBoneSide(urlLine);
    } else if (urlLine.contains("rotation/y/") || urlLine.contains("rotation/z/")) {
        // For a sided bone, a left y rotation of 12.5 becomes a right y rotation of -12.5.
        urlLine = swapBoneSide(urlLine);
        keysLine = negateFirstKey(keysLine);
    } else if (urlLine.contains("name://@selection#pCTRLl")) {
        // The match is case-sensitive: "pCTRLLegsSpreadLeft" has a capital "L" after "pCTRL" and
        // goes on to the pair rule.
        urlLine = replaced(urlLine, "name://@selection#pCTRLl", "name://@selection#pCTRLr");
    } else if (urlLine.contains("name://@selection#pCTRLr")) {
        urlLine = replaced(urlLine, "name://@selection#pCTRLr", "name://@selection#pCTRLl");
    } else if (isPairedControl(urlLine, includeFace, kind)) {
        // Pairs must be tested before side-to-side controls. "facs_ctrl_EyeLookSide-SideRight"
        // contains the side-to-side name "facs_ctrl_EyeLookSide-Side", so in the other order it
        // would change sign instead of name.
        urlLine = swapPairedControl(urlLine);
    } else if (isSideToSideControl(urlLine, includeFace, kind)) {
        keysLine = negateFirstKey(keysLine);
    }
}

} // namespace tarnwick
