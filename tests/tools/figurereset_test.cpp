// The Reset button's work on the built-in figures: which bones each button and selection resets,
// the controls that go with them, and that every other bone keeps its pose.
#include "tools/figurereset.h"

#include "toolsfixture.h"

#include "figure/nametests.h"

#include <dzcontroller.h>
#include <dzmodifier.h>
#include <dzobject.h>

#include <QSet>

#include <vector>

namespace {

using tarnwick::boneSlot;
using tarnwick::kBoneSlots;

// Used for rotations, positions and translations alike. It absorbs rounding and is far below the 4
// degrees and the offsets of 0.3 and more that pose() sets.
constexpr double kTol = 1e-4;

// Bones that the pose below turns (4 degrees about X, inside every one's limits): body, hand,
// foot and face bones on the left side, parents and children.
const char *const kPosedBones[] = {
    "pelvis", "lThighBend", "lShin",  "lFoot",   "lToe",    "abdomenLower", "lShldrBend",
    "lShldrTwist", "lForearmBend", "lHand", "lIndex1", "lIndex2", "lIndex3", "lMid1",
    "head",   "lowerJaw",   "lEyelidUpper", "tongue02", "lPectoral",
};

// Adds a fixed starting pose and a way to select several bones. A test builds its figure first,
// then calls pose() and selects, since both look up bones of the current figure.
class ResetTest : public ToolsTest {
protected:
    // The pose of kPosedBones, the hip turned and lifted, and two bones moved.
    void pose()
    {
        // Axis 0 is X. The bones include parents with their children, so that a reset which runs
        // too far down a chain, or stops too early, leaves a visible difference.
        for (const char *name : kPosedBones)
            rotate(name, 0, 4.0f);
        rotate("hip", 1, 30.0f);
        // The lift shows whether a press that turns the hip back also leaves it in place; the
        // offsets on the hand and the head show whether translations are reset along with
        // rotations.
        bone("hip")->getYPosControl()->setValue(0, 5.0f);
        bone("lHand")->getXPosControl()->setValue(0, 0.5f);
        bone("head")->getYPosControl()->setValue(0, 0.3f);
    }
    // Selects the named bones, the last one primary; an empty list selects the figure node.
    void selectAll(const std::vector<const char *> &names)
    {
        if (names.empty()) {
            select(nullptr);
            return;
        }
        // Starts from an empty selection, because building the figure may have left something
        // selected that would widen the reset.
        dzScene->setPrimarySelection(nullptr);
        for (const char *name : names)
            dzScene->setSelected(bone(name), true);
    }
};

// -- Which bones a press resets ----------------------------------------------------------------

struct RegionCase {
    // Used as the test name by the instantiation below, hence a single word without spaces.
    const char *name;
    // The value for resetFigurePose(): 1 for left, 2 for right, 3 for middle.
    int mode;
    std::vector<const char *> selected;  // empty: the figure node
    std::vector<const char *> reset;     // posed bones that end at the zero pose
    // Kept apart from the reset list because the hip is held to another rule: its world rotation
    // goes to the identity, but its position stays.
    bool hipTurnedBack;                  // the hip's world rotation ends at the identity
};

// With the figure or the hip selected, 1 takes the body and 2 the face, hands and feet. With
// another bone selected, both walk down from it and 1 stops at the hand: from lShldrBend it
// reaches lForearmBend but not lHand. 3 resets just the selected bones without their children, or
// everything when the figure is selected. Posed bones missing from a list must keep their 4
// degrees.
const RegionCase kRegionCases[] = {
    {"LeftWithFigureResetsTheBody", 1, {},
     {"pelvis", "lThighBend", "lShin", "abdomenLower", "lShldrBend", "lShldrTwist", "lForearmBend", "head",
      "lPectoral"},
     true},
    {"RightWithFigureResetsFaceHandsAndFeetBelowTheHip", 2, {},
     {"lFoot", "lToe", "lHand", "lIndex1", "lIndex2", "lIndex3", "lMid1", "lowerJaw", "lEyelidUpper", "tongue02"},
     false},
    {"MiddleWithFigureResetsEverything", 3, {},
     {"pelvis", "lThighBend", "lShin", "lFoot", "lToe", "abdomenLower", "lShldrBend", "lShldrTwist",
      "lForearmBend", "lHand", "lIndex1", "lIndex2", "lIndex3", "lMid1", "head", "lowerJaw", "lEyelidUpper",
      "tongue02", "lPectoral"},
     true},
    {"MiddleWithTwoFingerBonesResetsJustThose", 3, {"lIndex2", "lMid1"}, {"lIndex2", "lMid1"}, false},
    {"MiddleWithTheHeadLeavesTheJaw", 3, {"head"}, {"head"}, false},
    {"LeftWithAHandResetsNothing", 1, {"lHand"}, {}, false},
    {"LeftWithAShoulderRecursesOverTheArmToTheHand", 1, {"lShldrBend"},
     {"lShldrBend", "lShldrTwist", "lForearmBend"}, false},
    {"RightWithAHandRecursesOverTheFingers", 2, {"lHand"}, {"lHand", "lIndex1", "lIndex2", "lIndex3", "lMid1"},
     false},
    {"LeftWithTheHipTurnsItBackAndResetsTheBody", 1, {"hip"},
     {"pelvis", "lThighBend", "lShin", "abdomenLower", "lShldrBend", "lShldrTwist", "lForearmBend", "head",
      "lPectoral"},
     true},
    {"RightWithTheHipLeavesItAlone", 2, {"hip"},
     {"lFoot", "lToe", "lHand", "lIndex1", "lIndex2", "lIndex3", "lMid1", "lowerJaw", "lEyelidUpper", "tongue02"},
     false},
};

class ResetRegionTest : public ResetTest, public ::testing::WithParamInterface<RegionCase> {};

// Checks the listed bones against the zero pose and then the remaining slots against the snapshot,
// so both a missed bone and one reset by mistake fail.
TEST_P(ResetRegionTest, ResetsTheRegionAndKeepsTheRest)
{
    const RegionCase &c = GetParam();
    addFigure();
    pose();
    selectAll(c.selected);
    const LocalPose before = localPose(m_figure);
    const DzVec3 hipPosition = bone("hip")->getLocalPos(0);

    tarnwick::resetFigurePose(m_figure, c.mode, 0);

    const LocalPose after = localPose(m_figure);
    QSet<int> reset;
    for (const char *name : c.reset) {
        // The slot is used as an index without a check, so the names in the table must be names
        // from the bone table.
        const auto s = size_t(boneSlot(QLatin1String(name)));
        reset.insert(int(s));
        EXPECT_TRUE(after.rotation[s].isClose(DzQuat::identity(), kTol)) << name;
        EXPECT_TRUE(after.translation[s].isClose(DzVec3(), kTol)) << name;
    }
    const int hip = boneSlot(QStringLiteral("hip"));
    // The hip joins the set so that the loop below does not expect its old rotation. In the other
    // cases it stays out and must still have its 30 degrees and its lift.
    if (c.hipTurnedBack) {
        EXPECT_TRUE(bone("hip")->getWSRot(0).isClose(DzQuat::identity(), kTol));
        EXPECT_TRUE(bone("hip")->getLocalPos(0).isClose(hipPosition, kTol)) << "the hip stays where it was";
        reset.insert(hip);
    }
    for (int s = 0; s < kBoneSlots; ++s) {
        if (reset.contains(s))
            continue;
        const QString name = tarnwick::boneNames()[s];
        EXPECT_TRUE(after.rotation[size_t(s)].isClose(before.rotation[size_t(s)], kTol)) << qPrintable(name);
        EXPECT_TRUE(after.translation[size_t(s)].isClose(before.translation[size_t(s)], kTol)) << qPrintable(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, ResetRegionTest, ::testing::ValuesIn(kRegionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// -- Controls ------------------------------------------------------------------------------------

// The thigh's correctives and the hip-bend control that drives it go to 0 with it, and the pelvis,
// which that control moves as well, keeps its pose.
TEST_F(ResetTest, ThighTakesItsControlsAndThePelvisKeepsItsPose)
{
    // The second argument is the bone that is selected, which is what mode 3 works on.
    addFigure("Genesis8Female", "lThighBend");
    control("pCTRLHipBend")->setValue(0, 0.5f);
    control("pJCMFlexGluteClench_L")->setValue(0, 0.3f);
    control("pJCMFlexQuad_L")->setValue(0, 0.3f);
    control("pJCMFlexQuad_R")->setValue(0, 0.3f);
    rotate("lThighBend", 2, 10.0f);
    const LocalPose before = localPose(m_figure);
    // Makes sure the control really moves the pelvis; with a pelvis at rest the comparison below
    // would prove nothing.
    ASSERT_FALSE(before.rotation[size_t(boneSlot(QStringLiteral("pelvis")))].isClose(DzQuat::identity(), kTol));

    tarnwick::resetFigurePose(m_figure, 3, 0);

    EXPECT_EQ(control("pCTRLHipBend")->getValue(0), 0.0f);
    EXPECT_EQ(control("pJCMFlexGluteClench_L")->getValue(0), 0.0f);
    EXPECT_EQ(control("pJCMFlexQuad_L")->getValue(0), 0.0f);
    // pJCMFlexQuad_L and pJCMFlexQuad_R started at the same 0.3, so a reset that ignored the side
    // would show here.
    EXPECT_EQ(control("pJCMFlexQuad_R")->getValue(0), 0.3f) << "the other thigh's corrective";
    const LocalPose after = localPose(m_figure);
    const int thigh = boneSlot(QStringLiteral("lThighBend"));
    EXPECT_TRUE(after.rotation[size_t(thigh)].isClose(DzQuat::identity(), kTol));
    // The control is at 0 by now, so the pelvis and the other bones it bent can only match the
    // snapshot if the reset gave them its share as rotation of their own.
    for (int s = 0; s < kBoneSlots; ++s) {
        if (s != thigh) {
            EXPECT_TRUE(after.rotation[size_t(s)].isClose(before.rotation[size_t(s)], kTol)) << s;
        }
    }
}

// What a bone's reset writes: its channels, their known drivers, and the face's named controls
// each get keys of 0 on both sides of time 160, so a write at 160 adds a key and a write left out
// adds none.
struct WriteCase {
    const char *bone;
    // Whether values that are already 0 are written again: expected for the body bones in the
    // cases below, but not for the face bones.
    bool writes;
};

class ResetWriteTest : public ResetTest, public ::testing::WithParamInterface<WriteCase> {};

// Counts keys to see writes that do not change a value, which comparing values could not reveal.
TEST_P(ResetWriteTest, FaceBonesWriteOnlyWhatIsNotZero)
{
    addFigure();
    DzBone *b = bone(GetParam().bone);
    QList<DzFloatProperty *> channels{b->getXRotControl(), b->getYRotControl(), b->getZRotControl(),
                                      b->getXPosControl(), b->getYPosControl(), b->getZPosControl()};
    // The controls linked to the six channels. One control can drive several channels, so
    // duplicates are dropped; otherwise the expected number of writes would be too high. The cast
    // relies on each controller here being a DzERCLink.
    QList<DzFloatProperty *> drivers;
    for (DzFloatProperty *channel : channels) {
        for (int i = 0; i < channel->getNumControllers(); ++i) {
            DzFloatProperty *driver = static_cast<DzERCLink *>(channel->getController(i))->getProperty();
            if (tarnwick::isKnownControl(driver->getName(), tarnwick::currentFigureKind()) && !drivers.contains(driver))
                drivers << driver;
        }
    }
    const QList<DzFloatProperty *> named{control("eCTRLCheekCrease"), control("eCTRLTongueIn-Out"),
                                         control("PHMNoseCompression_HD_div2")};
    // Two equal keys keep the value at 0 in between, so at time 160 there is nothing to reset and
    // an additional key can only come from a write.
    for (DzFloatProperty *p : channels + drivers + named) {
        p->setKey(0, 0.0f);
        p->setKey(320, 0.0f);
    }
    // resetBone() is given no time, so the scene's current time has to be the one between the
    // keys.
    dzScene->setTime(160);

    tarnwick::resetBone(b);

    // Each property starts with two keys, so a third one counts as one write: 3 - 2 = 1. Six
    // written channels make 6.
    const auto writes = [](const QList<DzFloatProperty *> &props) {
        int n = 0;
        for (DzFloatProperty *p : props)
            n += p->getNumKeys() - 2;
        return n;
    };
    // A body bone has to add one key for each channel and each known driver, even though they are
    // all 0 already.
    if (GetParam().writes) {
        EXPECT_EQ(writes(channels), channels.size());
        EXPECT_EQ(writes(drivers), drivers.size());
        EXPECT_EQ(writes(named), 0) << "the face's named controls belong to face bones";
    } else {
        EXPECT_EQ(writes(channels + drivers + named), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Bones, ResetWriteTest,
                         ::testing::Values(WriteCase{"lEyelidUpper", false}, WriteCase{"tongue02", false},
                                           WriteCase{"lowerJaw", false}, WriteCase{"lShin", true},
                                           WriteCase{"lThighBend", true}),
                         [](const auto &info) { return std::string(info.param.bone); });

// The other side of the write test: leaving out zeros must not leave out controls that are set.
// The first control moves the selected jaw, the second is reset with it by name.
TEST_F(ResetTest, FaceBoneStillZeroesWhatIsSet)
{
    addFigure("Genesis8Female", "lowerJaw");
    control("eCTRLMouthOpen")->setValue(0, 0.4f);
    control("eCTRLTongueIn-Out")->setValue(0, 0.4f);
    tarnwick::resetFigurePose(m_figure, 3, 0);
    EXPECT_EQ(control("eCTRLMouthOpen")->getValue(0), 0.0f) << "drives the jaw";
    EXPECT_EQ(control("eCTRLTongueIn-Out")->getValue(0), 0.0f) << "named for every face bone";
}

// A one-sided control that a reset control drives is zeroed with it.
TEST_F(ResetTest, OneSidedControlDrivenByAResetControlGoesToZero)
{
    addFigure("Genesis8Female", "lShin");
    DzFloatProperty *kneesUp = control("pCTRLKneesUp");
    DzFloatProperty *fingersIn = control("pCTRLlFingersIn");
    // The link makes pCTRLKneesUp a driver of the finger control at half strength. The fingers
    // have nothing to do with the selected shin otherwise, so their own 0.6 is only cleared if the
    // reset follows this link.
    fingersIn->insertController(new DzERCLink(kneesUp, 0.5));
    kneesUp->setValue(0, 0.2f);
    fingersIn->setValue(0, 0.6f);
    tarnwick::resetFigurePose(m_figure, 3, 0);
    EXPECT_EQ(kneesUp->getValue(0), 0.0f);
    EXPECT_EQ(fingersIn->getValue(0), 0.0f);
}

// Controls that drive each other in a loop end the walk instead of recursing without end.
TEST_F(ResetTest, LoopOfDrivingControlsEnds)
{
    addFigure("Genesis8Female", "lShin");
    DzFloatProperty *kneesUp = control("pCTRLKneesUp");
    DzFloatProperty *kneesUpLeft = control("pCTRLKneesUpLeft");
    // Each control becomes a controller of the other, so a walk that did not remember where it had
    // been would go round forever.
    kneesUp->insertController(new DzERCLink(kneesUpLeft, 0.1));
    kneesUpLeft->insertController(new DzERCLink(kneesUp, 0.1));
    kneesUp->setValue(0, 0.2f);
    kneesUpLeft->setValue(0, 0.3f);
    rotate("lShin", 0, 20.0f);
    tarnwick::resetFigurePose(m_figure, 3, 0);
    EXPECT_EQ(kneesUp->getValue(0), 0.0f);
    EXPECT_EQ(kneesUpLeft->getValue(0), 0.0f);
    // The bone itself must be finished as well; ending the loop by giving up on the reset would
    // not be enough.
    EXPECT_TRUE(bone("lShin")->getLocalRot(0).isClose(DzQuat::identity(), kTol));
}

// -- Genesis 8.1 face controls ---------------------------------------------------------------------

struct FacsCase {
    const char *name;
    // Handed to addFigure() as the selection.
    const char *selected;  // nullptr: the figure node
    int mode;
    bool facsZeroed;
};

class ResetFacsTest : public ResetTest, public ::testing::WithParamInterface<FacsCase> {};

TEST_P(ResetFacsTest, FaceResetZeroesEveryFacsMorph)
{
    const FacsCase &c = GetParam();
    addFigure("Genesis8_1Female", c.selected);
    QList<DzFloatProperty *> facs;
    DzObject *object = m_figure->getObject();
    // Collects the morphs from the object itself, not from the control table, so facs_ morphs that
    // the table does not name are included too. The type is tested before the cast because an
    // object can have other modifiers.
    for (int i = 0; i < object->getNumModifiers(); ++i) {
        DzModifier *m = object->getModifier(i);
        if (m->inherits("DzMorph") && m->getName().startsWith(QLatin1String("facs_")))
            facs << static_cast<DzMorph *>(m)->getValueChannel();
    }
    // With an empty list, the count at the end would be 0 in both outcomes and the test would pass
    // without testing anything.
    ASSERT_GT(facs.size(), 100);
    for (DzFloatProperty *p : facs)
        p->setValue(0, 0.25f);

    tarnwick::resetFigurePose(m_figure, c.mode, 0);

    int zeroed = 0;
    for (DzFloatProperty *p : facs)
        zeroed += p->getValue(0) == 0.0f;
    // All or none: a reset that clears just some of the morphs fails in both kinds of case.
    EXPECT_EQ(zeroed, c.facsZeroed ? facs.size() : 0);
}

// One face bone is enough to clear the whole set, and so is the right button with the figure
// selected. A body bone or the left button leaves the morphs at 0.25.
INSTANTIATE_TEST_SUITE_P(Presses, ResetFacsTest,
                         ::testing::Values(FacsCase{"FaceBone", "lEyelidUpper", 3, true},
                                           FacsCase{"BodyBone", "lShin", 3, false},
                                           FacsCase{"FigureRight", nullptr, 2, true},
                                           FacsCase{"FigureLeft", nullptr, 1, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// -- Whole figure and bad input --------------------------------------------------------------------

TEST_F(ResetTest, FullModeResetsTheWholePoseWithoutSelection)
{
    // A hand is selected at first and the selection is cleared before the reset, so the result
    // cannot depend on it.
    addFigure("Genesis8Female", "lHand");
    pose();
    control("pCTRLHipBend")->setValue(0, 0.5f);
    dzScene->setPrimarySelection(nullptr);
    tarnwick::resetFigurePose(m_figure, tarnwick::kResetFull, 0);
    const LocalPose after = localPose(m_figure);
    // The hip is included, with its position: unlike mode 3 with the figure selected, which keeps
    // the hip where it is, this mode also takes back the lift of 5.
    for (int s = 0; s < kBoneSlots; ++s) {
        EXPECT_TRUE(after.rotation[size_t(s)].isClose(DzQuat::identity(), kTol)) << s;
        EXPECT_TRUE(after.translation[size_t(s)].isClose(DzVec3(), kTol)) << s;
    }
    EXPECT_EQ(control("pCTRLHipBend")->getValue(0), 0.0f);
}

// Runs on a posed figure, since a reset done by mistake would not show on one at rest.
TEST_F(ResetTest, UnknownModesAndMissingObjectsChangeNothing)
{
    addFigure();
    pose();
    const LocalPose before = localPose(m_figure);
    // Values outside the button modes 1 to 3.
    for (int mode : {0, 4, -2})
        tarnwick::resetFigurePose(m_figure, mode, 0);
    tarnwick::resetFigurePose(nullptr, 1, 0);
    // The helpers are called directly with a null bone, control or figure and with a name the
    // figure does not have; each call has to return without touching the pose.
    tarnwick::resetBone(nullptr);
    tarnwick::resetControl(nullptr, 0, true);
    tarnwick::resetNamedControl(QStringLiteral("pCTRLHipBend"), nullptr, 0, true);
    tarnwick::resetNamedControl(QStringLiteral("noSuchControl"), m_figure, 0, true);
    const LocalPose after = localPose(m_figure);
    // Compared exactly, without kTol, because nothing may have been written.
    for (int s = 0; s < kBoneSlots; ++s)
        EXPECT_EQ(after.rotation[size_t(s)], before.rotation[size_t(s)]) << s;
}

} // namespace
