// The line rules of the mirror: which url lines change side or name, and which values change sign.
#include "presets/mirrorrules.h"

#include "figure/bonetables.h"

#include <gtest/gtest.h>

namespace {

using tarnwick::FigureKind;

QByteArray boneUrl(const char *bone, const char *channel)
{
    return QByteArray("            \"url\" : \"name://@selection/") + bone + ":?" + channel + "/value\",";
}

// A control's url differs from a bone's in the '#' before the name and in its fixed channel,
// value/value. Sign rules for controls therefore cannot depend on an axis; the cases below tell
// them apart by name.
QByteArray controlUrl(const char *control)
{
    return QByteArray("            \"url\" : \"name://@selection#") + control + ":?value/value\",";
}

// One key at time 0, with the value pasted in as text. Expectations are thus compared as text too:
// "-0" would not match "0", and "1.5e-05" has to keep its exponent form.
QByteArray keys(const char *value)
{
    return QByteArray("            \"keys\" : [ [ 0, ") + value + " ] ]";
}

// One url and value pair before and after mirroring. includeFace and kind are inputs of the rule
// as well, because the same face control can be swapped or kept depending on them.
struct EntryCase {
    const char *name;
    QByteArray url;
    const char *value;
    bool includeFace;
    FigureKind kind;
    QByteArray mirroredUrl;
    const char *mirroredValue;
};

// The bone tables are built before each case, so a case also passes when it is run alone through a
// filter. It also means that buildFigureTables must stand being called many times in one process.
class MirrorEntryTest : public ::testing::TestWithParam<EntryCase> {
protected:
    void SetUp() override { tarnwick::buildFigureTables(); }
};

TEST_P(MirrorEntryTest, RewritesTheEntry)
{
    const EntryCase &c = GetParam();
    QByteArray url = c.url;
    QByteArray keyLine = keys(c.value);
    // Both lines are rewritten in place, which is why the url is copied out of the const case
    // first. They go in together because the name and channel in the url decide whether the number
    // in the key line changes sign.
    tarnwick::mirrorEntryLines(url, keyLine, c.includeFace, c.kind);
    EXPECT_EQ(url, c.mirroredUrl);
    EXPECT_EQ(keyLine, keys(c.mirroredValue));
}

const FigureKind G8 = FigureKind::Genesis8;
const FigureKind G81 = FigureKind::Genesis81;

// Among bone channels, translation x, rotation y and rotation z change sign and the other three
// keep it. The name is decided separately: hip rotation y goes from 20 to -20 under its old name.
// A left or right control swaps its name and keeps its value, while a side-to-side control keeps
// its name and turns its value over. Face controls need includeFace and the matching kind:
// eCTRLMouthSide-SideR changes with true and G8, but stays with false or with G81.
const EntryCase kEntries[] = {
    {"translation_x_changes_side_and_sign", boneUrl("lHand", "translation/x"), "2.5", true, G8,
     boneUrl("rHand", "translation/x"), "-2.5"},
    {"translation_y_changes_side_only", boneUrl("rFoot", "translation/y"), "-1", true, G8,
     boneUrl("lFoot", "translation/y"), "-1"},
    {"translation_z_changes_side_only", boneUrl("lFoot", "translation/z"), "4", true, G8,
     boneUrl("rFoot", "translation/z"), "4"},
    {"rotation_x_changes_side_only", boneUrl("lShldrBend", "rotation/x"), "12", true, G8,
     boneUrl("rShldrBend", "rotation/x"), "12"},
    {"rotation_y_changes_side_and_sign", boneUrl("rShldrBend", "rotation/y"), "-12", true, G8,
     boneUrl("lShldrBend", "rotation/y"), "12"},
    {"rotation_z_changes_side_and_sign", boneUrl("lShldrBend", "rotation/z"), "30", true, G8,
     boneUrl("rShldrBend", "rotation/z"), "-30"},
    {"centre_bone_rotation_y_changes_sign", boneUrl("hip", "rotation/y"), "20", true, G8,
     boneUrl("hip", "rotation/y"), "-20"},
    {"centre_bone_rotation_x_is_kept", boneUrl("hip", "rotation/x"), "20", true, G8, boneUrl("hip", "rotation/x"), "20"},
    {"zero_never_becomes_minus_zero", boneUrl("lShin", "rotation/z"), "0", true, G8, boneUrl("rShin", "rotation/z"), "0"},
    {"exponent_value_turns_over", boneUrl("head", "rotation/z"), "-1.5e-05", true, G8, boneUrl("head", "rotation/z"),
     "1.5e-05"},
    // The three bones that only seem left: centre bones mirrored in place.
    {"lower_jaw_keeps_its_name", boneUrl("lowerJaw", "rotation/y"), "6", true, G8, boneUrl("lowerJaw", "rotation/y"),
     "-6"},
    {"lower_teeth_keep_their_name", boneUrl("lowerTeeth", "rotation/x"), "6", true, G8,
     boneUrl("lowerTeeth", "rotation/x"), "6"},
    {"lower_face_rig_translation_x", boneUrl("lowerFaceRig", "translation/x"), "1", true, G8,
     boneUrl("lowerFaceRig", "translation/x"), "-1"},
    {"left_pose_control_changes_side", controlUrl("pCTRLlFootTwist"), "15", true, G8, controlUrl("pCTRLrFootTwist"),
     "15"},
    {"right_pose_control_changes_side", controlUrl("pCTRLrHandFist"), "1", false, G81, controlUrl("pCTRLlHandFist"), "1"},
    {"capital_L_is_no_side", controlUrl("pCTRLLegsSpread"), "0.5", true, G8, controlUrl("pCTRLLegsSpread"), "0.5"},
    {"paired_left_becomes_right", controlUrl("pCTRLArmsUpLeft"), "0.5", false, G8, controlUrl("pCTRLArmsUpRight"), "0.5"},
    {"paired_right_becomes_left", controlUrl("pCTRLKneesUpRight"), "0.5", false, G8, controlUrl("pCTRLKneesUpLeft"), "0.5"},
    {"paired_final_R", controlUrl("pCTRLFlexBiceps_twist_R"), "0.5", false, G8, controlUrl("pCTRLFlexBiceps_twist_L"),
     "0.5"},
    {"face_pair_with_face_G8", controlUrl("eCTRLMouthSide-SideR"), "0.2", true, G8, controlUrl("eCTRLMouthSide-SideL"),
     "0.2"},
    {"face_pair_without_face_is_kept", controlUrl("eCTRLMouthSide-SideR"), "0.2", false, G8,
     controlUrl("eCTRLMouthSide-SideR"), "0.2"},
    {"face_pair_of_the_other_kind_is_kept", controlUrl("eCTRLMouthSide-SideR"), "0.2", true, G81,
     controlUrl("eCTRLMouthSide-SideR"), "0.2"},
    {"facs_pair_right_to_left", controlUrl("facs_bs_MouthRight_div2"), "0.3", true, G81,
     controlUrl("facs_bs_MouthLeft_div2"), "0.3"},
    {"eyes_closed_pair_G81", controlUrl("eCTRLEyesClosedL"), "1", true, G81, controlUrl("eCTRLEyesClosedR"), "1"},
    {"side_to_side_changes_sign", controlUrl("pCTRLWaistTwist"), "10", false, G8, controlUrl("pCTRLWaistTwist"), "-10"},
    {"negative_side_to_side_turns_positive", controlUrl("pCTRLNeckHeadSide-Side"), "-3", false, G81,
     controlUrl("pCTRLNeckHeadSide-Side"), "3"},
    {"face_side_to_side_with_face", controlUrl("eCTRLMouthSide-Side"), "0.4", true, G8, controlUrl("eCTRLMouthSide-Side"),
     "-0.4"},
    {"face_side_to_side_without_face", controlUrl("eCTRLMouthSide-Side"), "0.4", false, G8,
     controlUrl("eCTRLMouthSide-Side"), "0.4"},
    {"facs_side_to_side", controlUrl("facs_ctrl_EyeLookSide-Side"), "0.4", true, G81,
     controlUrl("facs_ctrl_EyeLookSide-Side"), "-0.4"},
    {"other_control_is_kept", controlUrl("pCTRLHipBend"), "8", true, G8, controlUrl("pCTRLHipBend"), "8"},
};

// The case name becomes part of the test name, so each has to be unique and made of letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Table, MirrorEntryTest, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<EntryCase> &info) { return std::string(info.param.name); });

TEST(NegateFirstKey, LeavesLinesItCannotReadAlone)
{
    using tarnwick::negateFirstKey;
    // The same key without its spaces comes back untouched: the value is found by the spaced
    // layout, not by parsing JSON.
    EXPECT_EQ(negateFirstKey("\"keys\":[[0,5]]"), QByteArray("\"keys\":[[0,5]]"));
    // The line stops where the value should begin, so there is no number to turn over.
    EXPECT_EQ(negateFirstKey("            \"keys\" : [ [ 0, "), QByteArray("            \"keys\" : [ [ 0, "));
    EXPECT_EQ(negateFirstKey(""), QByteArray(""));
    // Zero stays "0" and does not turn into "-0", which would be a different text for the same
    // pose.
    EXPECT_EQ(negateFirstKey("\"keys\" : [ [ 0, 0 ] ]"), QByteArray("\"keys\" : [ [ 0, 0 ] ]"));
    EXPECT_EQ(negateFirstKey("\"keys\" : [ [ 0, 0.5 ] ]"), QByteArray("\"keys\" : [ [ 0, -0.5 ] ]"));
}

class SidedNameTest : public ::testing::Test {
protected:
    void SetUp() override { tarnwick::buildFigureTables(); }
};

TEST_F(SidedNameTest, OppositesAreTableBones)
{
    using tarnwick::oppositeBoneName;
    // A name has an opposite only if it starts with a small l or r and the swapped name is a table
    // bone. lowerJaw fails because no "rowerJaw" exists, LipLowerMiddle because its L is a
    // capital, and lFoo because the table does not know it. An empty result means no opposite.
    EXPECT_EQ(oppositeBoneName(QStringLiteral("lShldrBend")), QStringLiteral("rShldrBend"));
    EXPECT_EQ(oppositeBoneName(QStringLiteral("rEyelidLowerInner")), QStringLiteral("lEyelidLowerInner"));
    EXPECT_EQ(oppositeBoneName(QStringLiteral("lowerJaw")), QString());
    EXPECT_EQ(oppositeBoneName(QStringLiteral("lowerTeeth")), QString());
    EXPECT_EQ(oppositeBoneName(QStringLiteral("lowerFaceRig")), QString());
    EXPECT_EQ(oppositeBoneName(QStringLiteral("LipLowerMiddle")), QString());
    EXPECT_EQ(oppositeBoneName(QStringLiteral("hip")), QString());
    EXPECT_EQ(oppositeBoneName(QStringLiteral("lFoo")), QString());
    EXPECT_EQ(oppositeBoneName(QString()), QString());
    // Every table bone with a side has its opposite in the table.
    int sided = 0;
    for (const QString &name : tarnwick::boneNames()) {
        if (!oppositeBoneName(name).isEmpty())
            ++sided;
    }
    // Left and right bones are counted one by one, so a new pair in the table raises this number
    // by two. A sided bone whose partner is missing would lower it, since its lookup comes back
    // empty.
    EXPECT_EQ(sided, 144);
}

} // namespace
