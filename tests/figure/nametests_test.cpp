// The name tests over the tables, and the node wrappers and regions over host bones.

#include "figure/bonetables.h"
#include "figure/nametests.h"
#include "figure/nodetests.h"

#include <gtest/gtest.h>

#include <dzbone.h>
#include <dzfloatproperty.h>

#include <memory>

using namespace tarnwick;

namespace {

constexpr FigureKind G8 = FigureKind::Genesis8;
constexpr FigureKind G81 = FigureKind::Genesis81;

// The name tests read the shared tables, so these must be built before the first test runs.
class NameTestsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { buildFigureTables(); }
};

// Runs a name test over the whole bone table. The counts catch a bone wrongly taken in or left out
// that the hand-picked rows do not mention.
int countOfBonesPassing(bool (*test)(const QString &))
{
    int n = 0;
    for (const QString &name : boneNames())
        n += test(name) ? 1 : 0;
    return n;
}

} // namespace

// A control counts only when it stands as a complete entry in the bone's dotted list.
// "pCTRLHipBendF" begins like the entry pCTRLHipBendFwd but ends before its dot, so it must fail.
// Two neighbouring entries joined by their dot do match, because the list is a single string. Case
// matters, and slots -1 and 170 give false.
TEST_F(NameTestsTest, ControlAffectsBoneNeedsTheWholeNameBetweenDots)
{
    const struct { const char *label, *name; int slot; FigureKind kind; bool expected; } cases[] = {
        {"whole name", "pCTRLHipBend", 0, G8, true},
        {"prefix of a name", "pCTRLHipBendF", 0, G8, false},
        {"suffix of a name", "HipBendFwd", 0, G8, false},
        {"empty name", "", 0, G8, false},
        {"two members with their dot", "pCTRLHipBend.pCTRLHipBendFwd", 0, G8, true},
        {"bone with no controls", "pCTRLlHandFist", 43, G8, false},
        {"right arm", "pCTRLArmsUpDwnRight", 64, G81, true},
        {"left control on a right bone", "pCTRLArmsUpDwnLeft", 64, G81, false},
        {"8.1 jaw control", "facs_jnt_JawOpen", 92, G81, true},
        {"8.1 jaw control on Genesis 8", "facs_jnt_JawOpen", 92, G8, false},
        {"viseme left out of the jaw", "eCTRLvW", 92, G8, false},
        {"slot below the table", "pCTRLHipBend", -1, G8, false},
        {"slot past the table", "pCTRLHipBend", 170, G8, false},
        {"other case", "pctrlhipbend", 0, G8, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(controlAffectsBone(QLatin1String(c.name), c.slot, c.kind), c.expected) << c.label;
}

// An empty list is stored as a lone dot, which must not match any real control. lHand has such a
// list in both kinds, because the hand controls act on other bones.
TEST_F(NameTestsTest, NoControlMovesABoneWithAnEmptyList)
{
    const int lHand = boneSlot("lHand");
    for (FigureKind kind : {G8, G81})
        for (const QString &control : controlNames(kind))
            EXPECT_FALSE(controlAffectsBone(control, lHand, kind)) << control.toStdString();
}

// The lookup is exact, so another case, a trailing space, the empty string and a figure's own name
// all give -1, which callers can tell from slot 0, the hip.
TEST_F(NameTestsTest, BoneSlotOfOtherNamesIsMinusOne)
{
    for (const char *name : {"Genesis8Female", "Box", "", "HIP", "hip ", "lhand"})
        EXPECT_EQ(boneSlot(QLatin1String(name)), -1) << name;
}

// A face bone's name may sit anywhere within the tested name, so "NoseRing_2" and "myNose" pass,
// but the case must match, so "nose" fails.
TEST_F(NameTestsTest, FaceBoneTestIsASubstringTest)
{
    const struct { const char *name; bool expected; } cases[] = {
        {"lEyelidUpper", true}, {"lowerJaw", true}, {"upperTeeth", true}, {"rEar", true},
        {"Nose", true}, {"NoseRing_2", true}, {"myNose", true}, {"rEar_fitted", true},
        {"head", false}, {"neckUpper", false}, {"lPectoral", false}, {"lShin", false},
        {"nose", false}, {"", false}, {"Genesis8Female", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isFaceBoneName(QLatin1String(c.name)), c.expected) << c.name;
    // 77 is the number of slots from 91, upperTeeth, to 167, rEar; the head at slot 90 stays
    // outside.
    EXPECT_EQ(countOfBonesPassing(isFaceBoneName), 77);
}

// Unlike the face test, these three compare the whole name: "lHand_2" and "xlFoot" fail, while
// "rBigToe_2" passes because it is a bone's own name. The groups overlap, as lHand and lFoot are
// also translatable, but the hip and the twist bones listed here are in none.
TEST_F(NameTestsTest, HandFootAndTranslatableTestsAreExact)
{
    const struct { const char *name; bool hand, foot, translatable; } cases[] = {
        {"lHand", true, false, true},      {"rPinky3", true, false, false},
        {"lCarpal4", true, false, false},  {"lForearmTwist", false, false, false},
        {"lFoot", false, true, true},      {"rBigToe_2", false, true, false},
        {"rToe", false, true, true},       {"lShin", false, false, true},
        {"lThighTwist", false, false, false}, {"hip", false, false, false},
        {"pelvis", false, false, true},    {"rPectoral", false, false, true},
        {"lHand_2", false, false, false},  {"xlFoot", false, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isHandBoneName(QLatin1String(c.name)), c.hand) << c.name;
        EXPECT_EQ(isFootBoneName(QLatin1String(c.name)), c.foot) << c.name;
        EXPECT_EQ(isTranslatableBoneName(QLatin1String(c.name)), c.translatable) << c.name;
    }
    // Twenty bones a side: slots 43 to 62 on the left, lHand to lPinky3, and 68 to 87 on the
    // right.
    EXPECT_EQ(countOfBonesPassing(isHandBoneName), 40);
    EXPECT_EQ(countOfBonesPassing(isFootBoneName), 26);
    // The same count as for the feet but another set: lShin and pelvis are translatable without
    // being foot bones.
    EXPECT_EQ(countOfBonesPassing(isTranslatableBoneName), 26);
}

// The same name can be an expression in one kind and not in the other. The facs_ names count only
// for Genesis 8.1, most eCTRL names only for Genesis 8, and the two eye closing controls for both.
// Text around the name is allowed, as in "xxeCTRLMouthSmileOpenxx" or a "_div2" ending, but case
// matters, so "FACS_ctrl_Shock" fails. Pose and corrective names such as pCTRLHipBend and
// pJCMFlexQuad_L fail in both.
TEST_F(NameTestsTest, ExpressionControlTestsByKind)
{
    const struct { const char *name; bool g8, g81; } cases[] = {
        {"facs_bs_TongueIn", false, true},
        {"eCTRLvW", true, false},
        {"eCTRLEyesClosedR", true, true},
        {"eCTRLEyesClosedL_div2", true, true},
        {"eCTRLMouthOpen", true, false},
        {"PHMBrowCompression_HD_div2", true, false},
        {"eCTRLCheeksDimpleCreaseHD", true, false},
        {"CTRLCheeksDimpleCreaseHD", true, false},
        {"xxeCTRLMouthSmileOpenxx", true, false},
        {"pCTRLHipBend", false, false},
        {"pJCMFlexQuad_L", false, false},
        {"FACS_ctrl_Shock", false, false},
        {"", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isExpressionControlName(QLatin1String(c.name), G8), c.g8) << c.name;
        EXPECT_EQ(isExpressionControlName(QLatin1String(c.name), G81), c.g81) << c.name;
    }
}

// Walks the Genesis 8 names and asks the Genesis 8.1 table about each one.
TEST_F(NameTestsTest, Genesis81KnowsOnlyTheTwoEyeClosingECTRLNames)
{
    // The count is needed beside the name check, which alone would also pass if no name were
    // accepted.
    int accepted = 0;
    for (const QString &name : controlNames(G8)) {
        if (name.startsWith(QLatin1String("eCTRL")) && isKnownControl(name, G81)) {
            ++accepted;
            EXPECT_TRUE(name == QLatin1String("eCTRLEyesClosedR") || name == QLatin1String("eCTRLEyesClosedL"))
                << name.toStdString();
        }
    }
    EXPECT_EQ(accepted, 2);
    EXPECT_TRUE(isKnownControl("facs_jnt_JawOpen", G81));
    EXPECT_FALSE(isKnownControl("facs_jnt_JawOpen", G8));
    EXPECT_FALSE(isKnownControl("pctrlhipbend", G8));
}

// The hand pose sets compare whole names and keep the sides apart, while the hip bend test looks
// for a piece of the name.
TEST_F(NameTestsTest, HandPoseAndHipBendSets)
{
    int left = 0, right = 0;
    for (const QString &name : controlNames(G8)) {
        left += isLeftHandPoseControl(name) ? 1 : 0;
        right += isRightHandPoseControl(name) ? 1 : 0;
    }
    // Counted over the whole Genesis 8 table, so a control added to one side only breaks the
    // balance of 17 and 17.
    EXPECT_EQ(left, 17);
    EXPECT_EQ(right, 17);
    EXPECT_TRUE(isRightHandPoseControl("pCTRLrThumbBend"));
    EXPECT_FALSE(isRightHandPoseControl("pCTRLlThumbBend"));
    EXPECT_TRUE(isLeftHandPoseControl("pCTRLlFingersFist"));
    // The toe controls have the same "pCTRLl" start as the left hand ones, so the prefix alone
    // must not be enough.
    EXPECT_FALSE(isLeftHandPoseControl("pCTRLlToesSpread"));
    EXPECT_FALSE(isLeftHandPoseControl("pCTRLlHandFist_x"));
    // All four contain "pCTRLHipBend", the last one with extra letters at both ends. In the next
    // group one name stops a letter short, one has a small h and one is another control.
    for (const char *name : {"pCTRLHipBend", "pCTRLHipBendFwd", "pCTRLHipBendBck", "xpCTRLHipBendx"})
        EXPECT_TRUE(isHipBendControlName(QLatin1String(name))) << name;
    for (const char *name : {"pCTRLHipBen", "pCTRLhipBend", "pCTRLKneesUp"})
        EXPECT_FALSE(isHipBendControlName(QLatin1String(name))) << name;
}

// The wrappers pass the node's or property's name on to the name tests and answer false for null.
// Bones without a figure are enough here, since nothing but the name is looked at.
TEST_F(NameTestsTest, NodeWrappersUseTheHostName)
{
    DzBone eyelid("lEyelidUpper"), shin("lShin");
    EXPECT_TRUE(isFaceBone(&eyelid));
    EXPECT_FALSE(isFaceBone(&shin));
    EXPECT_FALSE(isFaceBone(nullptr));
    DzFloatProperty facs("facs_ctrl_Shock"), bend("pCTRLHipBend");
    EXPECT_TRUE(isExpressionControl(&facs, G81));
    EXPECT_FALSE(isExpressionControl(&facs, G8));
    EXPECT_FALSE(isExpressionControl(&bend, G81));
    EXPECT_FALSE(isExpressionControl(nullptr, G81));
}

// Face, hand and foot bones belong to FaceHandsFeet and whatever remains belongs to Body. That
// remainder includes names outside the bone table, so "Box" is in Body. All takes both groups.
TEST_F(NameTestsTest, BoneRegions)
{
    const BoneRegion body = BoneRegion::Body, fhf = BoneRegion::FaceHandsFeet, all = BoneRegion::All;
    const struct { const char *bone; BoneRegion region; bool expected; } cases[] = {
        {"hip", body, true},     {"hip", fhf, false},     {"hip", all, true},
        {"lHand", body, false},  {"lHand", fhf, true},    {"rFoot", fhf, true},
        {"rFoot", body, false},  {"lEye", fhf, true},     {"head", body, true},
        {"lForearmTwist", body, true}, {"rIndex2", fhf, true}, {"lSmallToe1_2", fhf, true},
        {"lPectoral", body, true}, {"Box", body, true},   {"Box", fhf, false},
        {"hip", BoneRegion(0), false}, {"lHand", BoneRegion(4), false},
    };
    for (const auto &c : cases) {
        // A bone made from a name alone will do, because the region follows from the name and not
        // from the bone's place in a figure.
        DzBone bone(QLatin1String(c.bone));
        EXPECT_EQ(boneInRegion(&bone, c.region), c.expected) << c.bone << " " << int(c.region);
    }
    EXPECT_FALSE(boneInRegion(nullptr, all));
}
