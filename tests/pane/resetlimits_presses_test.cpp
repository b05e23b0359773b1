// Reset Figure Pose, Pose Limits and Bone Translations pressed on the pane: what each button
// changes, in one undo step named "tarnwick_stack" that undo takes back, and the message shown.

#include "pane/dispatch.h"
#include "pane/layout.h"
#include "pane/regions.h"

#include "widgetfixture.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

#include <functional>

using namespace tarnwick;

namespace {

// Button codes in the form pressPane takes them; the case table pairs them with regions.
constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

// A Genesis 8 Female with the figure node (bone nullptr) or the named bone selected, its left
// arm turned past its limit while free, its jaw unclamped, and its left shin moved away.
struct PosedFigure {
    // The three properties are borrowed pointers into the figure, so they show its live values
    // after the press and after the undo, and are good only as long as the figure is.
    DzSkeleton *figure = nullptr;
    DzFloatProperty *arm = nullptr;   // lShldrBend Z rotation
    DzFloatProperty *jaw = nullptr;   // lowerJaw X rotation
    DzFloatProperty *shin = nullptr;  // lShin X translation
};

// Tests add a posed figure, press a region, and read the result through the pointers kept in
// PosedFigure. The pane is made afresh for each test, after the base fixture has set up.
class ResetLimitsPressTest : public PaneWidgetTest {
protected:
    void SetUp() override
    {
        PaneWidgetTest::SetUp();
        makePane();
    }
    static void press(int region, int button)
    {
        // Aims at the middle of the region. Layout and press must use the same pane size, or the
        // point would belong to another place on the page.
        pressPane(QRectF(regionRect(region, 512, 1024)).center(), button, 512, 1024);
    }
    static PosedFigure addPosedFigure(const char *bone)
    {
        PosedFigure p;
        p.figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        EXPECT_NE(p.figure, nullptr);
        dzScene->addNode(p.figure);
        p.arm = p.figure->findBone(QStringLiteral("lShldrBend"))->getZRotControl();
        // Released before the value is set, so that the maximum plus 30 can stand. It gives the
        // limit press something to pull back.
        p.arm->setIsClamped(false);
        p.arm->setValue(0, p.arm->getMax() + 30.0f);
        p.jaw = p.figure->findBone(QStringLiteral("lowerJaw"))->getXRotControl();
        // Only the clamp flag is changed here, not the value, so for the jaw the flag alone tells
        // whether a limits press reached the face.
        p.jaw->setIsClamped(false);
        p.shin = p.figure->findBone(QStringLiteral("lShin"))->getXPosControl();
        // 0.4 lies above the 0.15 that the left Bone Translations press leaves, and it is not
        // zero, so limited, zeroed and untouched can be told apart.
        p.shin->setValue(0, 0.4f);
        dzScene->setPrimarySelection(bone ? static_cast<DzNode *>(p.figure->findBone(QLatin1String(bone))) : p.figure);
        return p;
    }
};

struct PressCase {
    const char *name;
    int region, button;
    const char *bone;  // nullptr: the figure node
    const char *message;
    // The check that belongs to this case. It runs after the press and before the undo, on the
    // figure the press changed.
    std::function<void(const PosedFigure &)> expectAfter;
};
// Lets gtest name the case in its output; the struct holds a std::function, whose bytes would tell
// nothing.
void PrintTo(const PressCase &c, std::ostream *os) { *os << c.name; }

const PressCase kPresses[] = {
    {"reset_body", Region::ResetFigurePose, kLeft, nullptr, "\r\n\r\nReset succeeded\r\n\r\n",
     [](const PosedFigure &p) {
         EXPECT_EQ(p.arm->getValue(0), 0.0f);
         EXPECT_EQ(p.shin->getValue(0), 0.0f);
     }},
    {"reset_arm_only", Region::ResetFigurePose, kMiddle, "lShldrBend", "\r\n\r\nReset succeeded\r\n\r\n",
     [](const PosedFigure &p) {
         EXPECT_EQ(p.arm->getValue(0), 0.0f);
         // The shin keeps its 0.4, which shows that with a bone selected the middle button resets
         // that bone and not the whole figure.
         EXPECT_EQ(p.shin->getValue(0), 0.4f);
     }},
    {"limits_body", Region::PoseLimits, kLeft, nullptr, "\r\n\r\nBone rotation limits clamped\r\n\r\n",
     [](const PosedFigure &p) {
         EXPECT_TRUE(p.arm->isClamped());
         // Clamping also moves the value: the arm stood 30 above its maximum and must now be at
         // the maximum, give or take 0.001.
         EXPECT_NEAR(p.arm->getValue(0), p.arm->getMax(), 1e-3) << "back inside its limit";
         EXPECT_FALSE(p.jaw->isClamped()) << "the face is the right button's";
     }},
    {"limits_face", Region::PoseLimits, kRight, nullptr, "\r\n\r\nExpression limits clamped\r\n\r\n",
     [](const PosedFigure &p) {
         EXPECT_TRUE(p.jaw->isClamped());
         EXPECT_FALSE(p.arm->isClamped()) << "the body is the left button's";
     }},
    {"limits_released", Region::PoseLimits, kMiddle, nullptr, "\r\n\r\nAll pose limits un-clamped\r\n\r\n",
     [](const PosedFigure &p) {
         // The arm and the jaw are free from the start and could not show a release, so this looks
         // at one body bone and one head bone that the setup does not unclamp.
         EXPECT_FALSE(p.figure->findBone(QStringLiteral("lShin"))->getXRotControl()->isClamped());
         EXPECT_FALSE(p.figure->findBone(QStringLiteral("head"))->getYRotControl()->isClamped());
     }},
    {"translations_limited", Region::BoneTranslations, kLeft, nullptr,
     "\r\n\r\nBone translations reset succeeded\r\n\r\n",
     [](const PosedFigure &p) { EXPECT_EQ(p.shin->getValue(0), 0.15f); }},
    {"translations_zeroed", Region::BoneTranslations, kRight, nullptr,
     "\r\n\r\nBone translations reset succeeded\r\n\r\n",
     [](const PosedFigure &p) { EXPECT_EQ(p.shin->getValue(0), 0.0f); }},
};

// Combines the fixture with the parameter, leaving the base usable by the prop test below.
class ResetLimitsPressCaseTest : public ResetLimitsPressTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ResetLimitsPressCaseTest, ChangesTheFigureInOneUndoStep)
{
    const PressCase &c = GetParam();
    const PosedFigure p = addPosedFigure(c.bone);
    // Copies taken before the press. Whole states are kept and not just values, because a limits
    // press can change the clamp flag while the value stays as it was.
    const DzFloatProperty::State arm = p.arm->state(), jaw = p.jaw->state(), shin = p.shin->state();

    press(c.region, c.button);

    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
    EXPECT_EQ(paneState().toolTipText, QLatin1String(c.message));
    // Has to come before the undo, which takes away the changes it looks for.
    c.expectAfter(p);
    // One press may touch many properties, yet they must all be gathered in one step. The ASSERT
    // stops the test before it reads or undoes a step that is not there.
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
    ASSERT_TRUE(dzUndoStack->undo());
    // All three properties are compared in every case, so those the press should have left alone
    // are checked as well.
    EXPECT_TRUE(p.arm->state() == arm);
    EXPECT_TRUE(p.jaw->state() == jaw);
    EXPECT_TRUE(p.shin->state() == shin);
}

// The lambda turns the case name into the test name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tools, ResetLimitsPressCaseTest, ::testing::ValuesIn(kPresses),
                         [](const ::testing::TestParamInfo<PressCase> &info) { return std::string(info.param.name); });

// Reset needs a recognised figure; a bone of one will do, a prop will not.
TEST_F(ResetLimitsPressTest, ResetOfAPropIsAnInvalidSelection)
{
    DzNode *prop = DzFigureFactory::create(QStringLiteral("Box"));
    ASSERT_NE(prop, nullptr);
    dzScene->addNode(prop);
    dzScene->setPrimarySelection(prop);
    press(Region::ResetFigurePose, kLeft);
    // The dialog log must hold exactly one entry before its last one is read.
    ASSERT_EQ(DzDialogAnswers::log().size(), 1);
    EXPECT_EQ(DzDialogAnswers::log().last().text, QStringLiteral("Invalid selection"));
    // A refused press must leave nothing on the undo stack, or the user would have an undo step
    // that does nothing.
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
}

} // namespace
