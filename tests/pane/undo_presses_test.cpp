// Every tool of the main page pressed on the pane: one undo step named "tarnwick_stack" holding all
// it changes; undo gives back the whole figure exactly as before the press, redo exactly as after.

#include "pane/dispatch.h"
#include "pane/layout.h"
#include "pane/regions.h"

#include "common/scenestate.h"
#include "widgetfixture.h"

#include "presets/posecontrol.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

using namespace tarnwick;

namespace {

// Drives the pane's tools by simulated mouse presses and compares text snapshots of the figure's
// state. Each row of kTools names a region, a button and a selection. The fixture builds the pane,
// addPosedFigure then fills the scene and selects the node, and press aims at the middle of the
// region. The snapshots taken before and after the press are what undo and redo must reproduce, so
// the figure has to be complete before the first one.
constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

struct ToolCase {
    const char *name;
    int region, button;
    const char *bone;  // the selection: nullptr for the figure node
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToolCase; failures then print the row's name instead of its raw bytes.
void PrintTo(const ToolCase &c, std::ostream *os) { *os << c.name; }

class UndoToolPressTest : public PaneWidgetTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    void SetUp() override
    {
        // The base comes first: it empties the scene and the undo stack and creates the
        // application before the pane is made.
        PaneWidgetTest::SetUp();
        makePane();
    }
    // A Genesis 8 Female placed off the origin and turned, its hip translated, posed unevenly
    // through bones and controls, one elbow past its limit, one bone translated.
    DzSkeleton *addPosedFigure(const char *bone)
    {
        DzSkeleton *figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        EXPECT_NE(figure, nullptr);
        dzScene->addNode(figure);
        // A press that changes nothing fails the test, so this pose has to leave every row of
        // kTools something to change.
        figure->setWSPos(0, DzVec3(20, 0, -5));
        figure->getYRotControl()->setValue(0, 40);
        DzBone *hip = figure->findBone(QStringLiteral("hip"));
        hip->getXPosControl()->setValue(0, 4);
        hip->getYRotControl()->setValue(0, 15);
        // The shoulders get 30 and -10, neither equal nor opposite, so that exchanging or
        // mirroring the sides shows in the snapshot.
        figure->findBone(QStringLiteral("lShldrBend"))->getZRotControl()->setValue(0, 30.0f);
        figure->findBone(QStringLiteral("rShldrBend"))->getZRotControl()->setValue(0, -10.0f);
        figure->findBone(QStringLiteral("rShin"))->getZPosControl()->setValue(0, 0.4f);
        DzFloatProperty *elbow = figure->findBone(QStringLiteral("lForearmBend"))->getXRotControl();
        // Clamping goes off before the value is set, or the limit would hold it back; a maximum of
        // 20, say, gives 35 here.
        elbow->setIsClamped(false);
        elbow->setValue(0, elbow->getMax() + 15);
        findPoseControl(QStringLiteral("pCTRLHipBend"), figure)->setValue(0, 0.3f);
        findPoseControl(QStringLiteral("pCTRLArmsUpDwnRight"), figure)->setValue(0, 0.2f);
        findPoseControl(QStringLiteral("eCTRLMouthSmileSimpleL"), figure)->setValue(0, 0.5f);
        dzScene->setPrimarySelection(bone ? static_cast<DzNode *>(figure->findBone(QLatin1String(bone))) : figure);
        return figure;
    }
    static void press(int region, int button)
    {
        // The size given to regionRect and to pressPane must be the same, and it matches
        // makePane's default of 512 by 1024.
        pressPane(QRectF(regionRect(region, 512, 1024)).center(), button, 512, 1024);
    }
};

TEST_P(UndoToolPressTest, OneStepUndoneAndRedoneExactly)
{
    const ToolCase &c = GetParam();
    DzSkeleton *figure = addPosedFigure(c.bone);
    const QStringList before = sceneStateOf(figure);

    press(c.region, c.button);

    const QStringList after = sceneStateOf(figure);
    // Without this check, a press that had no effect would match its snapshots trivially.
    EXPECT_FALSE(firstDifference(before, after).isEmpty()) << "the press changed nothing";
    // The count covers the setup too: the edits in addPosedFigure must leave no step of their own.
    // A wrong count ends the test here, since undo would then revert something else.
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_TRUE(sameState(before, sceneStateOf(figure))) << "after undo";
    ASSERT_TRUE(dzUndoStack->redo());
    EXPECT_TRUE(sameState(after, sceneStateOf(figure))) << "after redo";
}

const ToolCase kTools[] = {
    {"ResetBody", Region::ResetFigurePose, kLeft, nullptr},
    {"ResetFaceHandsFeet", Region::ResetFigurePose, kRight, nullptr},
    {"ResetAll", Region::ResetFigurePose, kMiddle, nullptr},
    {"ResetArm", Region::ResetFigurePose, kLeft, "lShldrBend"},
    {"OptimizeHipToFigure", Region::OptimizeEditing, kLeft, nullptr},
    {"OptimizeFigureToHip", Region::OptimizeEditing, kRight, nullptr},
    {"SwapFigure", Region::SwapPose, kLeft, nullptr},
    {"SwapArm", Region::SwapPose, kLeft, "lShldrBend"},
    {"SwapArmMiddle", Region::SwapPose, kMiddle, "rShldrBend"},
    {"SymmetrizeArm", Region::SymmetrizePose, kLeft, "lShldrBend"},
    {"SymmetrizeLegMiddle", Region::SymmetrizePose, kMiddle, "rThighBend"},
    {"ClampBody", Region::PoseLimits, kLeft, nullptr},
    {"ClampFace", Region::PoseLimits, kRight, nullptr},
    {"Unclamp", Region::PoseLimits, kMiddle, nullptr},
    {"LimitTranslations", Region::BoneTranslations, kLeft, nullptr},
    {"ZeroTranslations", Region::BoneTranslations, kRight, nullptr},
    {"BakeBody", Region::BakeCurrentPose, kLeft, nullptr},
    {"BakeFace", Region::BakeCurrentPose, kRight, nullptr},
    {"ShowReferencePose", Region::ReferencePose, kRight, nullptr},
};

// The row's name becomes part of the test's name, so it must be unique in kTools and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tools, UndoToolPressTest, ::testing::ValuesIn(kTools),
                         [](const ::testing::TestParamInfo<ToolCase> &info) { return std::string(info.param.name); });

} // namespace
