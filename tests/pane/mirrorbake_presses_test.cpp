// Swap Pose, Symmetrize Pose and Bake Current Pose pressed on the pane: the pose changes in one
// undo step named "tarnwick_stack" that undo takes back, and the result message is shown.

#include "pane/dispatch.h"
#include "pane/layout.h"
#include "pane/regions.h"

#include "widgetfixture.h"

#include "presets/posecontrol.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

#include <vector>

using namespace tarnwick;

namespace {

// Button codes passed straight to pressPane. The case table stores them too, next to the region
// code.
constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

// Each test poses a figure or prop, sends one or more presses through pressPane, and then reads
// the scene, the undo stack and the pane state. Comparing ownValues from before the press, after
// it and after the undo shows both that the pose changed and that it came back.
class MirrorBakePressTest : public PaneWidgetTest {
protected:
    void SetUp() override
    {
        PaneWidgetTest::SetUp();
        makePane();
    }
    static void press(int region, int button)
    {
        // The same 512 by 1024 size goes to regionRect and to pressPane. If the two differed, the
        // point could fall outside the region. QRectF keeps a half-pixel centre that QRect would
        // round.
        pressPane(QRectF(regionRect(region, 512, 1024)).center(), button, 512, 1024);
    }
    // A Genesis 8 Female posed unevenly, with the figure node or the named bone selected.
    DzSkeleton *addPosedFigure(const char *bone)
    {
        DzSkeleton *figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        // EXPECT_NE, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_NE(figure, nullptr);
        dzScene->addNode(figure);
        // 30 on the left and -10 on the right are not mirror images, whether or not mirroring
        // flips the sign. A symmetrical pose would come out of a swap unchanged, and the check
        // that the pose changed would fail.
        figure->findBone(QStringLiteral("lShldrBend"))->getZRotControl()->setValue(0, 30.0f);
        figure->findBone(QStringLiteral("rShldrBend"))->getZRotControl()->setValue(0, -10.0f);
        // One body control and one face control, so that the two bake buttons can be told apart:
        // the left press zeroes this one and the right press the smile.
        findPoseControl(QStringLiteral("pCTRLHipBend"), figure)->setValue(0, 0.3f);
        findPoseControl(QStringLiteral("eCTRLMouthSmileSimpleL"), figure)->setValue(0, 0.5f);
        // The cast gives both branches of the conditional the common type DzNode pointer.
        dzScene->setPrimarySelection(bone ? static_cast<DzNode *>(figure->findBone(QLatin1String(bone))) : figure);
        return figure;
    }
    // Every own value of the figure's bone channels and properties.
    static std::vector<float> ownValues(const DzSkeleton *figure)
    {
        std::vector<float> values;
        QList<DzNode *> nodes = figure->getNodeChildren(true);
        // The children do not include the figure itself, so it is put in front. The list holds
        // non-const pointers, hence the const_cast, though the nodes are only read.
        nodes.prepend(const_cast<DzSkeleton *>(figure));
        for (const DzNode *node : nodes) {
            for (int i = 0; i < node->getNumProperties(); ++i) {
                // Properties of other types are skipped. The walk visits nodes and properties in
                // the same order each time, so two results can be compared element by element.
                if (const auto *p = qobject_cast<const DzFloatProperty *>(node->getProperty(i)))
                    values.push_back(p->getValue(0));
            }
        }
        return values;
    }
};

struct PressCase {
    const char *name;
    int region, button;
    const char *bone;  // nullptr: the figure node
    const char *message;
};
// gtest finds this overload by argument type and prints the case name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const PressCase &c, std::ostream *os) { *os << c.name; }

// The messages are compared whole, so the blank lines around the text are part of what is
// expected.
const PressCase kPresses[] = {
    {"swap_figure", Region::SwapPose, kLeft, nullptr, "\r\n\r\nSwapping succeeded\r\n\r\n"},
    {"swap_arm_middle", Region::SwapPose, kMiddle, "lShldrBend", "\r\n\r\nSwapping succeeded\r\n\r\n"},
    {"symmetrize_arm", Region::SymmetrizePose, kLeft, "lShldrBend", "\r\n\r\nSymmetrization succeeded\r\n\r\n"},
    {"bake_body", Region::BakeCurrentPose, kLeft, nullptr, "\r\n\r\nFigure pose baking succeeded\r\n\r\n"},
    {"bake_face", Region::BakeCurrentPose, kRight, nullptr, "\r\n\r\nFigure pose baking succeeded\r\n\r\n"},
};

// The parameter interface is added here and not in the base, so that the plain TEST_F tests can
// use the base fixture without a parameter.
class MirrorBakePressCaseTest : public MirrorBakePressTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MirrorBakePressCaseTest, ChangesThePoseInOneUndoStep)
{
    const PressCase &c = GetParam();
    DzSkeleton *figure = addPosedFigure(c.bone);
    // Taken after the figure is posed, so undo has to bring back the uneven pose and not the
    // figure's default one.
    const std::vector<float> before = ownValues(figure);

    press(c.region, c.button);

    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
    EXPECT_EQ(paneState().toolTipText, QLatin1String(c.message));
    EXPECT_NE(ownValues(figure), before);
    // Exactly one step also means that posing the figure in the setup must leave none of its own.
    // It is an ASSERT because the next lines use that step.
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
    ASSERT_TRUE(dzUndoStack->undo());
    // Compared exactly, with no tolerance: undo must restore the stored values, not compute the
    // inverse of the change.
    EXPECT_EQ(ownValues(figure), before);
}

INSTANTIATE_TEST_SUITE_P(Tools, MirrorBakePressCaseTest, ::testing::ValuesIn(kPresses),
                         [](const ::testing::TestParamInfo<PressCase> &info) { return std::string(info.param.name); });

// The left press comes first while both controls are set: the hip goes from 0.3 to 0 and the smile
// stays at 0.5. Only then does the right press take the smile to 0.
TEST_F(MirrorBakePressTest, BakeZeroesTheRegionsControls)
{
    DzSkeleton *figure = addPosedFigure(nullptr);
    press(Region::BakeCurrentPose, kLeft);
    EXPECT_EQ(findPoseControl(QStringLiteral("pCTRLHipBend"), figure)->getValue(0), 0.0f);
    EXPECT_EQ(findPoseControl(QStringLiteral("eCTRLMouthSmileSimpleL"), figure)->getValue(0), 0.5f);
    press(Region::BakeCurrentPose, kRight);
    EXPECT_EQ(findPoseControl(QStringLiteral("eCTRLMouthSmileSimpleL"), figure)->getValue(0), 0.0f);
}

TEST_F(MirrorBakePressTest, SwapReflectsASelectedRootProp)
{
    DzNode *prop = DzFigureFactory::create(QStringLiteral("Box"));
    ASSERT_NE(prop, nullptr);
    dzScene->addNode(prop);
    dzScene->setPrimarySelection(prop);
    // The reflection negates X and keeps the other two: (10, 0, 5) becomes (-10, 0, 5). The
    // swapped position is checked with a tolerance, the undone one exactly.
    prop->setWSPos(0, DzVec3(10, 0, 5));
    press(Region::SwapPose, kLeft);
    EXPECT_TRUE(prop->getWSPos(0).isClose(DzVec3(-10, 0, 5), 1e-5));
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\n\r\nSwapping succeeded\r\n\r\n"));
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_EQ(prop->getWSPos(0), DzVec3(10, 0, 5));
}

} // namespace
