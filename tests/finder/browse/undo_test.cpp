// Every Pose Finder command that changes the scene is one undo step named "tarnwick_stack": undo
// gives back the whole figure exactly as it was before the press, redo exactly as it was after.

#include "browsefixture.h"

#include "common/scenestate.h"
#include "figure/figuredetect.h"
#include "finder/browse/browsecommands.h"
#include "finder/browse/browsing.h"
#include "finder/browse/referencepose.h"

#include <functional>

namespace {

using namespace tarnwick;

class UndoBrowseTest : public BrowseTest {
protected:
    // Poses in two folders, female and male, each turning the hip and bending an arm as well as
    // the marked shin, so that a mirror and a placement have something to change.
    void addPoses()
    {
        const QString hipY = QStringLiteral("hip");
        for (int i = 0; i < 6; ++i) {
            bone(hipY)->getYRotControl()->setValue(0, float(10 + 5 * i));
            bone(QStringLiteral("lShldrBend"))->getZRotControl()->setValue(0, float(30 + i));
            bone(QStringLiteral("rThighBend"))->getXRotControl()->setValue(0, float(-20 - i));
            addPose(QStringLiteral("content/") + QChar('A' + i / 3), QStringLiteral("pose%1.duf").arg(i), float(i + 1),
                    i == 4 ? kMalePoseKind : kFemalePoseKind);
        }
        bone(hipY)->getYRotControl()->setValue(0, 0);
        bone(QStringLiteral("lShldrBend"))->getZRotControl()->setValue(0, 0);
        bone(QStringLiteral("rThighBend"))->getXRotControl()->setValue(0, 0);
    }
    // The user's own pose and placement: the figure moved and turned, the hip translated, an
    // elbow bent beyond its limit, a hand bent, all outside any undo step.
    void userPose()
    {
        m_figure->setWSPos(0, DzVec3(12, 0, -7));
        m_figure->getYRotControl()->setValue(0, 35);
        bone(QStringLiteral("hip"))->getXPosControl()->setValue(0, 3);
        DzFloatProperty *elbow = bone(QStringLiteral("lForearmBend"))->getXRotControl();
        elbow->setIsClamped(false);
        elbow->setValue(0, elbow->getMax() + 20);
        bone(QStringLiteral("lHand"))->getZRotControl()->setValue(0, 25);
    }
    QStringList state() const { return sceneStateOf(m_figure); }
};

struct UndoCase {
    const char *name;
    int category;                       // entered before the command; -1 none
    std::function<void()> prepare;      // after entering, before the state is taken
    std::function<void()> command;
};
void PrintTo(const UndoCase &c, std::ostream *os) { *os << c.name; }

class UndoCommandTest : public UndoBrowseTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoCommandTest, OneStepUndoneAndRedoneExactly)
{
    const UndoCase &c = GetParam();
    addPoses();
    userPose();
    QDir().mkpath(m_data);
    writePosePreset(referencePosePath(), 0, true);
    tarnwickSettings().browsePosition = 1;
    if (c.category >= 0)
        enterCategory(c.category);
    if (c.prepare)
        c.prepare();
    dzUndoStack->clear();
    const QStringList before = state();

    c.command();

    const QStringList after = state();
    // A command that puts the same pose on again may leave the figure as it was; one that
    // changed it must have made exactly one step.
    ASSERT_LE(dzUndoStack->getNumSteps(), 1);
    if (dzUndoStack->getNumSteps() == 0) {
        EXPECT_TRUE(sameState(before, after)) << "changed outside any undo step";
        return;
    }
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_TRUE(sameState(before, state())) << "after undo";
    ASSERT_TRUE(dzUndoStack->redo());
    EXPECT_TRUE(sameState(after, state())) << "after redo";
}

const UndoCase kUndoCases[] = {
    {"EnterAllPoses", -1, nullptr, [] { enterCategory(kCategoryAllPoses); }},
    {"EnterSimilar", -1, nullptr, [] { enterCategory(kCategorySimilar); }},
    {"EnterWithLimitsClamped", -1, [] { tarnwickSettings().allowPoseLimitsViolation = false; },
     [] { enterCategory(kCategoryStanding); }},
    {"Next", 0, nullptr, [] { browseStep(kBrowseNext, false); }},
    {"Previous", 0, nullptr, [] { browseStep(kBrowsePrevious, false); }},
    {"NextProduct", 0, nullptr, [] { browseStep(kBrowseNext, true); }},
    {"PreviousProduct", 0, nullptr, [] { browseStep(kBrowsePrevious, true); }},
    {"Last", 0, nullptr, [] { browseStep(kBrowseLast, false); }},
    {"NextAfterTheUserMovedTheFigure", 0,
     [] { selectedFigure()->findBone(QStringLiteral("hip"))->getYRotControl()->setValue(0, 80); },
     [] { browseStep(kBrowseNext, false); }},
    {"IncludeFemale", 0, nullptr, [] { toggleIncludeFemale(); }},
    {"IncludeMale", 0, [] { tarnwickSettings().browsePosition = 4; }, [] { toggleIncludeMale(); }},
    {"ExcludeUnranked", 0, nullptr, [] { toggleRankInclusion(kIncludeUnranked); }},
    {"IncludeUnrankedAgain", 0, [] { toggleRankInclusion(kIncludeUnranked); },
     [] { toggleRankInclusion(kIncludeUnranked); }},
    {"SimilarityPart", 8, nullptr, [] { toggleSimilarityPart(0); }},
    {"LockLeftHand", 0, nullptr, [] { toggleLock(4); }},
    {"LockUpperBody", 0, nullptr, [] { toggleLock(0); }},
    {"MirrorOn", 0, nullptr, [] { toggleMirroredPose(); }},
    {"MirrorOff", 0, [] { toggleMirroredPose(); }, [] { toggleMirroredPose(); }},
    {"ReferencePoseShown", 0, nullptr, [] { toggleReferencePoseShown(false); }},
    {"ReferencePoseHiddenAgain", 0, [] { toggleReferencePoseShown(false); }, [] { toggleReferencePoseShown(true); }},
};

INSTANTIATE_TEST_SUITE_P(Browse, UndoCommandTest, ::testing::ValuesIn(kUndoCases),
                         [](const ::testing::TestParamInfo<UndoCase> &info) { return std::string(info.param.name); });

// Entering a category, then one undo: the user's own pose and placement, exactly.
TEST_F(UndoBrowseTest, OneUndoAfterEnteringGivesTheUsersPoseBack)
{
    addPoses();
    userPose();
    const QStringList before = state();
    enterCategory(kCategoryAllPoses);
    browseStep(kBrowseNext, false);
    browseStep(kBrowseNext, false);
    ASSERT_EQ(dzUndoStack->getNumSteps(), 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_TRUE(sameState(before, state()));
}

// A filter toggled on a pose that still matches: one undo shows the pose that was shown before
// the press, never the one before it that the refresh passed through.
TEST_F(UndoBrowseTest, AFilterToggleThenOneUndoShowsThePoseBeforeThePress)
{
    addPoses();
    enterCategory(kCategoryAllPoses);
    browseStep(kBrowseNext, false);
    const int shown = shownPose();
    const QStringList before = state();
    toggleIncludeMale();
    ASSERT_EQ(dzUndoStack->getNumSteps(), 3);
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_EQ(shownPose(), shown);
    EXPECT_TRUE(sameState(before, state()));
}

// After a mirrored pose the next step places the figure as it stood before the mirror: the
// mirror image turns the hip, which is not the user turning the figure. For the figure standing,
// lying on its back, belly, either side and upside down (the hip turned about x or z).
struct LieCase {
    const char *name;
    int axis;  // 0 x, 2 z
    float degrees;
};
void PrintTo(const LieCase &c, std::ostream *os) { *os << c.name; }

class MirrorPlacementTest : public UndoBrowseTest, public ::testing::WithParamInterface<LieCase> {};

TEST_P(MirrorPlacementTest, BrowsingOnFromAMirroredPoseKeepsThePlacement)
{
    DzFloatProperty *lie = GetParam().axis == 0 ? bone(QStringLiteral("hip"))->getXRotControl()
                                                : bone(QStringLiteral("hip"))->getZRotControl();
    lie->setValue(0, GetParam().degrees);
    addPoses();
    lie->setValue(0, 0);
    userPose();
    enterCategory(kCategoryAllPoses);
    browseStep(kBrowseNext, false);
    const QStringList unmirrored = state();
    browseStep(kBrowsePrevious, false);
    toggleMirroredPose();
    ASSERT_TRUE(browseState().mirrored);
    browseStep(kBrowseNext, false);
    EXPECT_FALSE(browseState().mirrored);
    EXPECT_TRUE(sameState(unmirrored, state()));
}

INSTANTIATE_TEST_SUITE_P(Browse, MirrorPlacementTest,
                         ::testing::Values(LieCase{"Standing", 0, 0}, LieCase{"BellyUp", 0, -90},
                                           LieCase{"BellyDown", 0, 90}, LieCase{"LeftSide", 2, 90},
                                           LieCase{"RightSide", 2, -90}, LieCase{"UpsideDown", 0, 180},
                                           LieCase{"Leaning", 2, 30}),
                         [](const auto &info) { return std::string(info.param.name); });

// A refresh or a walk that applies no pose (the filters leave nothing to match) leaves no step.
TEST_F(UndoBrowseTest, NothingAppliedLeavesNoStep)
{
    addPoses();
    enterCategory(kCategoryAllPoses);
    dzUndoStack->clear();
    tarnwickSettings().includeMale = false;
    toggleIncludeFemale();  // nothing matches now: the figure keeps its pose
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
    browseStep(kBrowseNext, false);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
}

} // namespace
