// The five name tables: sizes, block boundaries, spot checks of positions, and the rules that
// tie the per-bone lists together.

#include "figure/bonetables.h"
#include "figure/nametests.h"
#include "figure/tabledata.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tarnwick;

namespace {

// The tables are built once and shared; the tests below only read them, so their order does not
// matter.
class TablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { buildFigureTables(); }
};

// Gives the names of a dotted list without their order, so that rows can be compared by content.
// The empty parts around the outer dots are skipped, which makes "." an empty set.
QSet<QString> members(const QString &dotted)
{
    const QStringList parts = dotted.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return QSet<QString>(parts.cbegin(), parts.cend());
}

// Drops order and repeats. Comparing the set's size with the list's therefore shows whether a name
// occurs twice.
QSet<QString> listSet(const QStringList &names)
{
    return QSet<QString>(names.cbegin(), names.cend());
}

// The controls that move one bone. The slot must be within the table, as at() does not accept one
// outside it.
QSet<QString> rowOf(int slot, FigureKind kind)
{
    return members(boneControls(kind).at(slot));
}

struct NamedPosition {
    int position;
    const char *name;
};

} // namespace

// The bone name table and both control list tables have 170 entries because they are read with the
// same slot number; a different size would leave a bone without its row.
TEST_F(TablesTest, SizesAreFixed)
{
    EXPECT_EQ(boneNames().size(), 170);
    EXPECT_EQ(controlNames(FigureKind::Genesis8).size(), 250);
    EXPECT_EQ(controlNames(FigureKind::Genesis81).size(), 248);
    EXPECT_EQ(boneControls(FigureKind::Genesis8).size(), 170);
    EXPECT_EQ(boneControls(FigureKind::Genesis81).size(), 170);
}

// A repeated bone name would make the way back from a name to its slot ambiguous.
TEST_F(TablesTest, NamesAreUniqueWithinEachTable)
{
    for (const QStringList *table : {&boneNames(), &controlNames(FigureKind::Genesis8),
                                     &controlNames(FigureKind::Genesis81)})
        EXPECT_EQ(listSet(*table).size(), table->size());
}

// Checks both directions, from slot to name and from name to slot. The picks lie mostly at the
// edges of the body parts, such as 17 and 18 between the left and right leg, where an inserted or
// dropped name would shift what follows.
TEST_F(TablesTest, BoneSlotsSpotChecked)
{
    const NamedPosition cases[] = {
        {0, "hip"}, {1, "pelvis"}, {2, "lThighBend"}, {9, "lSmallToe4_2"}, {17, "lBigToe_2"},
        {18, "rThighBend"}, {33, "rBigToe_2"}, {34, "abdomenLower"}, {37, "chestUpper"},
        {38, "lCollar"}, {43, "lHand"}, {47, "lCarpal1"}, {62, "lPinky3"}, {63, "rCollar"},
        {68, "rHand"}, {87, "rPinky3"}, {88, "neckLower"}, {90, "head"}, {91, "upperTeeth"},
        {92, "lowerJaw"}, {94, "tongue01"}, {98, "lowerFaceRig"}, {106, "LipLowerMiddle"},
        {114, "BelowJaw"}, {117, "upperFaceRig"}, {121, "lBrowInner"}, {148, "Nose"},
        {164, "lEye"}, {165, "rEye"}, {167, "rEar"}, {168, "lPectoral"}, {169, "rPectoral"},
    };
    for (const NamedPosition &c : cases) {
        EXPECT_EQ(boneNames().at(c.position), QLatin1String(c.name)) << c.position;
        EXPECT_EQ(boneSlot(QLatin1String(c.name)), c.position) << c.name;
    }
}

// The table has three blocks that other code can address by position: 97 pose controls at 0 to 96,
// 145 expressions at 97 to 241 and 8 others at 242 to 249, together 250.
TEST_F(TablesTest, Genesis8ControlsSpotCheckedAndBlocks)
{
    const QStringList &g8 = controlNames(FigureKind::Genesis8);
    const NamedPosition cases[] = {
        {0, "pCTRLWaistSide"}, {30, "pCTRLrBreastUp-Down"}, {73, "pCTRLHipBend"},
        {96, "pCTRLArmsFrntBck"}, {97, "eCTRLSurprised_HD"}, {105, "eCTRLvW"},
        {175, "eCTRLJawSide-Side"}, {235, "eCTRLMouthOpen"}, {238, "CTRLCheeksDimpleCreaseHD"},
        {241, "PHMNoseCompression_HD_div2"}, {242, "pJCMFlexGluteClench_L"},
        {249, "pPBMrBreastsHangForward"},
    };
    for (const NamedPosition &c : cases)
        EXPECT_EQ(g8.at(c.position), QLatin1String(c.name)) << c.position;
    for (int i = 0; i < 97; ++i)
        EXPECT_TRUE(g8[i].startsWith(QLatin1String("pCTRL"))) << i;
    // The expression block mixes the beginnings eCTRL, CTRL and PHM, so only a small p is ruled
    // out. The compare is case-sensitive, so the capital P of PHM passes.
    for (int i = 97; i < 242; ++i)
        EXPECT_FALSE(g8[i].startsWith(QLatin1Char('p'))) << i;
    for (int i = 242; i < 250; ++i)
        EXPECT_TRUE(g8[i].startsWith(QLatin1String("pJCM")) || g8[i].startsWith(QLatin1String("pPBM"))) << i;
}

// Here the blocks are 97 pose controls, the two eye closing controls at 97 and 98, and 149 facs_
// names at 99 to 247, together 248.
TEST_F(TablesTest, Genesis81ControlsSpotCheckedAndBlocks)
{
    const QStringList &g81 = controlNames(FigureKind::Genesis81);
    const NamedPosition cases[] = {
        {0, "pCTRLrFingersOut"}, {36, "pCTRLrFootTipToes"}, {85, "pCTRLHipBend"},
        {96, "pCTRLArmsFrntBck"}, {97, "eCTRLEyesClosedR"}, {98, "eCTRLEyesClosedL"},
        {99, "facs_ctrl_Surprised"}, {150, "facs_jnt_JawOpen"}, {153, "facs_ctrl_EyeLookSide-SideLeft"},
        {201, "facs_bs_TongueTipWide"}, {247, "facs_bs_BrowDownLeft_div2"},
    };
    for (const NamedPosition &c : cases)
        EXPECT_EQ(g81.at(c.position), QLatin1String(c.name)) << c.position;
    // The same 97 body pose controls as Genesis 8, in another order.
    EXPECT_EQ(listSet(g81.mid(0, 97)), listSet(controlNames(FigureKind::Genesis8).mid(0, 97)));
    // The lists themselves compare in order, so this fails if one kind's order is copied to the
    // other. A position found in one table must not be used in the other.
    EXPECT_NE(g81.mid(0, 97), controlNames(FigureKind::Genesis8).mid(0, 97));
    for (int i = 99; i < 248; ++i)
        EXPECT_TRUE(g81[i].startsWith(QLatin1String("facs_"))) << i;
}

// Finding a control by its name between two dots relies on this form: a dot at each end, single
// dots between names and no repeats, as in ".a.b.". A bone without controls has ".", where one dot
// is both start and end.
TEST_F(TablesTest, DottedListsAreWellFormedAndNameTheirOwnKindsControls)
{
    for (FigureKind kind : {FigureKind::Genesis8, FigureKind::Genesis81}) {
        for (int slot = 0; slot < kBoneSlots; ++slot) {
            const QString &dotted = boneControls(kind).at(slot);
            ASSERT_TRUE(dotted.startsWith(QLatin1Char('.')) && dotted.endsWith(QLatin1Char('.'))) << slot;
            EXPECT_FALSE(dotted.contains(QLatin1String(".."))) << slot;
            const QStringList names = dotted.split(QLatin1Char('.'), Qt::SkipEmptyParts);
            EXPECT_EQ(listSet(names).size(), names.size()) << "repeated name in slot " << slot;
            // Each kind has its own vocabulary, so a Genesis 8 name that slipped into a Genesis
            // 8.1 list is caught here.
            for (const QString &name : names)
                EXPECT_TRUE(isKnownControl(name, kind)) << slot << " " << name.toStdString();
        }
    }
}

// A misspelt bone or group in a control's row would silently drop the control from that bone.
TEST_F(TablesTest, ControlRowsNameOnlyBonesAndGroups)
{
    // Gathers the group names first, because the control rows below may use a group in place of
    // single bones.
    QSet<QString> groups;
    for (const BoneGroup &g : kFaceBoneGroups) {
        groups.insert(QLatin1String(g.name));
        // The split keeps empty parts, so a doubled space gives an empty name, whose slot is -1,
        // and the check fails.
        for (const QString &bone : QString::fromLatin1(g.bones).split(QLatin1Char(' ')))
            EXPECT_GE(boneSlot(bone), 0) << g.name << " " << bone.toStdString();
    }
    const struct { const char *label; const ControlBonesRow *rows; int count; } tables[] = {
        {"body", kBodyControlRows, kBodyControlRowCount},
        {"Genesis 8 face", kG8FaceControlRows, kG8FaceControlRowCount},
        {"Genesis 8.1 face", kG81FaceControlRows, kG81FaceControlRowCount},
    };
    for (const auto &t : tables) {
        QSet<QString> controls;
        for (int i = 0; i < t.count; ++i) {
            const ControlBonesRow &row = t.rows[i];
            // Looked up before it is inserted, since the set would silently swallow a second row
            // for the same control. The set is new for each table, so a control may appear in more
            // than one of them.
            EXPECT_FALSE(controls.contains(QLatin1String(row.control))) << t.label << " repeats " << row.control;
            controls.insert(QLatin1String(row.control));
            // An item is either a group or a bone from the table. The split again keeps empty
            // parts, so stray spaces in a row are caught.
            for (const QString &item : QString::fromLatin1(row.bones).split(QLatin1Char(' ')))
                EXPECT_TRUE(groups.contains(item) || boneSlot(item) >= 0)
                    << t.label << " " << row.control << " " << item.toStdString();
        }
    }
}

// Outside the face both kinds use the same pose controls, so their rows must match as sets even
// though the control tables are ordered differently.
TEST_F(TablesTest, BodyRowsAgreeBetweenKindsExceptTheJaw)
{
    for (int slot = 0; slot < kBoneSlots; ++slot) {
        // Leaves out the 74 face slots and the lower jaw at 92, whose controls are expressions
        // that differ by kind. The other 95 slots are compared.
        if ((slot >= 94 && slot <= 167) || slot == 92)
            continue;
        EXPECT_EQ(rowOf(slot, FigureKind::Genesis8), rowOf(slot, FigureKind::Genesis81)) << slot;
    }
}

// The right leg (18-33) and the right collar, arm and hand (63-87) repeat the left rows with the
// side letter of the pose controls and "Left" swapped.
TEST_F(TablesTest, RightRowsMirrorLeftRows)
{
    // The name comes in by value, so the table's own string stays as it is. "pCTRLlHandFist"
    // becomes "pCTRLrHandFist" and "pCTRLArmsUpDwnLeft" becomes "pCTRLArmsUpDwnRight". A name for
    // both sides, such as "pCTRLLegsSpread", is unchanged because its capital L does not match.
    const auto toRight = [](QString name) {
        return name.replace(QLatin1String("pCTRLl"), QLatin1String("pCTRLr")).replace(QLatin1String("Left"), QLatin1String("Right"));
    };
    // The offset leads from a left slot to its right twin: 2 to 17 plus 16 gives 18 to 33, and 38
    // to 62 plus 25 gives 63 to 87.
    const struct { int firstLeft, lastLeft, offset; } blocks[] = {{2, 17, 16}, {38, 62, 25}};
    for (const auto &block : blocks) {
        for (int slot = block.firstLeft; slot <= block.lastLeft; ++slot) {
            QSet<QString> expected;
            for (const QString &name : rowOf(slot, FigureKind::Genesis8))
                expected.insert(toRight(name));
            EXPECT_EQ(rowOf(slot + block.offset, FigureKind::Genesis8), expected) << slot + block.offset;
        }
    }
    // Two rows written out in full, since the mirror check alone would also pass if both sides
    // were empty or wrong in the same way.
    EXPECT_EQ(rowOf(18, FigureKind::Genesis8),
              (QSet<QString>{"pCTRLHipBend", "pCTRLHipBendFwd", "pCTRLHipBendBck", "pCTRLKneesUp",
                             "pCTRLKneesUpRight", "pCTRLLegsSpread", "pCTRLLegsSpreadRight"}));
    EXPECT_EQ(rowOf(65, FigureKind::Genesis81),
              (QSet<QString>{"pCTRLArmsUpDwn", "pCTRLArmsUpDwnRight", "pCTRLArmsUpRight", "pCTRLArmsDownRight"}));
}

// Whole rows are compared, so an extra control fails just as a missing one does. Slots 43 and 68,
// the hands themselves, are empty while the finger bones after them carry the hand controls. Slot
// 169, rPectoral, follows the right arm as well as the breast controls.
TEST_F(TablesTest, BodyRowsSpotChecked)
{
    const struct { int slot; QSet<QString> controls; } cases[] = {
        {0, {"pCTRLHipBend", "pCTRLHipBendFwd", "pCTRLHipBendBck"}},
        {1, {"pCTRLHipBend", "pCTRLHipBendBck"}},
        {12, {"pCTRLlToesSmallCurl", "pCTRLlToesFanDown", "pCTRLlMidToeBend"}},
        {15, {"pCTRLlToesSmallCurl"}},
        {41, {}},
        {43, {}},
        {51, {"pCTRLlHandSpread", "pCTRLlFingersInOut", "pCTRLlFingersOut", "pCTRLlFingersIn",
              "pCTRLlHandFist", "pCTRLlFingersFist"}},
        {56, {"pCTRLlHandGrasp", "pCTRLlFingersGrasp", "pCTRLlHandFist", "pCTRLlFingersFist",
              "pCTRLlHandSpread", "pCTRLlFingersInOut", "pCTRLlFingersOut", "pCTRLlFingersIn",
              "pCTRLlHandChop", "pCTRLlRingBend"}},
        {62, {"pCTRLlPinkyBend", "pCTRLlHandGrasp", "pCTRLlFingersGrasp", "pCTRLlHandFist", "pCTRLlFingersFist"}},
        {68, {}},
        {89, {"pCTRLTorsoSlump", "pCTRLNeckHeadBend", "pCTRLNeckHeadTwist", "pCTRLNeckHeadSide-Side"}},
        {91, {}},
        {93, {}},
        {169, {"pCTRLArmsUpDwn", "pCTRLArmsUpDwnRight", "pCTRLArmsUpRight", "pCTRLBreastsUp-Down",
               "pCTRLrBreastUp-Down", "pCTRLBreastsIn-Out", "pCTRLBreastsSide-Side", "pCTRLrBreastSide-Side"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rowOf(c.slot, FigureKind::Genesis8), c.controls) << c.slot;
}

// The jaw lies outside the face slots but is moved by expressions, so its row is checked apart for
// each kind. Some visemes open the jaw and some do not: eCTRLvK must be in the Genesis 8 row,
// eCTRLvW and eCTRLvM must not.
TEST_F(TablesTest, JawRowsDifferByKind)
{
    const QSet<QString> g8 = rowOf(92, FigureKind::Genesis8);
    EXPECT_EQ(g8.size(), 22);
    EXPECT_TRUE(g8.contains("eCTRLvK") && g8.contains("eCTRLJawOut-In") && g8.contains("eCTRLFlirting_HD"));
    EXPECT_FALSE(g8.contains("eCTRLvW") || g8.contains("eCTRLvM"));
    EXPECT_EQ(rowOf(92, FigureKind::Genesis81),
              (QSet<QString>{"facs_ctrl_SmileOpenFullFace", "facs_ctrl_Shock", "facs_ctrl_Afraid",
                             "facs_jnt_JawRecess", "facs_ctrl_Angry", "facs_jnt_JawForward",
                             "facs_ctrl_Surprised", "facs_ctrl_Flirting", "facs_jnt_JawOpen",
                             "facs_jnt_JawRight", "facs_jnt_JawLeft"}));
}

TEST_F(TablesTest, FaceRowsHoldOnlyExpressionsOfTheirKind)
{
    const QStringList &g8 = controlNames(FigureKind::Genesis8);
    // Positions 97 to 241, the expression block of the Genesis 8 table.
    const QSet<QString> g8Expressions = listSet(g8.mid(97, 145));
    for (int slot = 94; slot <= 167; ++slot) {
        const QSet<QString> row8 = rowOf(slot, FigureKind::Genesis8);
        const QSet<QString> row81 = rowOf(slot, FigureKind::Genesis81);
        // Given a set, contains() asks whether the whole of it is included, so an empty row passes
        // too.
        EXPECT_TRUE(g8Expressions.contains(row8)) << slot;
        // Upper limits on the row sizes, 64 for Genesis 8 and 16 for Genesis 8.1; a row may be
        // shorter or empty.
        EXPECT_LE(row8.size(), 64) << slot;
        EXPECT_LE(row81.size(), 16) << slot;
        for (const QString &name : row81)
            EXPECT_TRUE(name.startsWith(QLatin1String("facs_")) || name == QLatin1String("eCTRLEyesClosedR")
                        || name == QLatin1String("eCTRLEyesClosedL")) << slot << " " << name.toStdString();
    }
    // These bones have no controls in either kind. The raw string is compared, not the set, so
    // that the lone dot itself is checked. Slots 91 and 93 lie before the face range but are empty
    // as well.
    for (int slot : {91, 93, 98, 114, 117, 166, 167}) {
        EXPECT_EQ(boneControls(FigureKind::Genesis8).at(slot), QLatin1String(".")) << slot;
        EXPECT_EQ(boneControls(FigureKind::Genesis81).at(slot), QLatin1String(".")) << slot;
    }
}

// Rows in which the kinds differ clearly, given in full for both. The Genesis 8.1 eye rows are not
// mirror images: the right eye at 165 has two side-to-side controls besides the up-down ones, the
// left eye at 164 has none. The mirror rule of the legs and arms therefore must not be applied to
// the face.
TEST_F(TablesTest, TellingFaceRows)
{
    const struct { int slot; QSet<QString> g8, g81; } cases[] = {
        {94, {"eCTRLTongueRaise-Lower"}, {"facs_jnt_TongueUp", "facs_jnt_TongueRight", "facs_jnt_TongueLeft"}},
        {121,
         {"eCTRLEyesSquint-Widen", "eCTRLEyesSquint-WidenL", "eCTRLEyesSquintL", "eCTRLSurprised_HD",
          "eCTRLFrown_HD", "eCTRLAngry_HD", "eCTRLAfraid_HD", "eCTRLNoseWrinkle", "eCTRLBrowSqueeze",
          "eCTRLBrowSqueezeL", "eCTRLSmileOpenFullFace_HD", "eCTRLSmileFullFace_HD", "eCTRLShock_HD",
          "eCTRLFlirting_HD", "eCTRLEyesWidenL", "eCTRLBrowUp-Down", "eCTRLBrowUp-DownL",
          "eCTRLBrowInnerUp-Down", "eCTRLBrowInnerUp-DownL"},
         {"facs_ctrl_Shock", "facs_ctrl_Angry", "facs_ctrl_Frown"}},
        {164, {"eCTRLEyesUpDown", "eCTRLEyesSideSide", "eCTRLEyesCrossed"},
         {"facs_ctrl_EyeLookUp-Down", "facs_ctrl_EyeLookUp-DownLeft"}},
        {165, {"eCTRLEyesUpDown", "eCTRLEyesSideSide", "eCTRLEyesCrossed"},
         {"facs_ctrl_EyeLookUp-Down", "facs_ctrl_EyeLookUp-DownRight", "facs_ctrl_EyeLookSide-Side",
          "facs_ctrl_EyeLookSide-SideRight"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(rowOf(c.slot, FigureKind::Genesis8), c.g8) << c.slot;
        EXPECT_EQ(rowOf(c.slot, FigureKind::Genesis81), c.g81) << c.slot;
    }
    // The nose row is long, so its size and seven of its 18 names stand for the whole. In Genesis
    // 8.1 the same bone has no controls at all.
    const QSet<QString> nose = rowOf(148, FigureKind::Genesis8);
    EXPECT_EQ(nose.size(), 18);
    for (const char *name : {"eCTRLSurprised_HD", "eCTRLAfraid_HD", "eCTRLNoseScrunch", "eCTRLNoseWrinkle",
                             "eCTRLMouthSide-Side", "eCTRLMouthOpen", "eCTRLShock_HD"})
        EXPECT_TRUE(nose.contains(QLatin1String(name))) << name;
    EXPECT_EQ(boneControls(FigureKind::Genesis81).at(148), QLatin1String("."));
}
