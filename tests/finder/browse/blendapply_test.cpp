// A pose put on part of the way: every channel the full application moves ends between its value
// before and after, the locks hold theirs, the figure keeps its place and facing, and the whole
// change is one undo step that gives the figure back exactly. 100 % is the full application
// itself; 0 % does nothing.

#include "browsefixture.h"

#include "finder/browse/applypose.h"
#include "finder/browse/blendapply.h"
#include "finder/browse/browsecommands.h"
#include "finder/browse/browsing.h"
#include "finder/browse/referencepose.h"
#include "finder/geometry/bonerotations.h"
#include "finder/geometry/categories.h"
#include "presets/posereset.h"

#include <cmath>

namespace {

using namespace tarnwick;

class BlendTest : public BrowseTest {
protected:
    // Pose 0 stands with the left shin bent 20 degrees; pose 1 lies on its back (the hip turned -90
    // degrees about X) with the shin bent 80 and the right forearm turned 40.
    void SetUp() override
    {
        BrowseTest::SetUp();
        m_standing = addBent(QStringLiteral("Stand.duf"), {{"lShin", 20}});
        m_lying = addBent(QStringLiteral("Lie.duf"), {{"hip", -90}, {"lShin", 80}, {"rForearmBend", 40}});
        enterCategory(kCategoryAllPoses);
        ASSERT_EQ(position(), m_standing);
        dzUndoStack->clear();
    }

    int addBent(const QString &file, std::initializer_list<std::pair<const char *, float>> bends)
    {
        resetWholePose(m_figure, 0);
        for (const auto &b : bends)
            setRotX(QLatin1String(b.first), b.second);
        const int i = addPose(QStringLiteral("content/Poses"), file, 0, kFemalePoseKind, QStringLiteral("lToe"));
        resetWholePose(m_figure, 0);
        return i;
    }

    // Every float channel of the figure, whole: what an undo has to give back.
    std::vector<DzFloatProperty::State> figureState() const
    {
        std::vector<DzFloatProperty::State> states;
        for (const DzFloatProperty *p : poseChannels(m_figure))
            states.push_back(p->state());
        return states;
    }

    bool blendTo(int position, float weight)
    {
        return applyBlended(m_figure, weight, [position] { browseStepTo(position); });
    }

    // How far the hip's up axis leans from the vertical, in degrees.
    double hipLean() const
    {
        const DzVec3 up = hipOrientation(m_figure, 0).multVec(DzVec3(0, 1, 0));
        return std::acos(std::max(-1.0, std::min(1.0, double(up.m_y)))) * 180.0 / M_PI;
    }

    int m_standing = -1, m_lying = -1;
};

TEST_F(BlendTest, HalfWayPutsEveryChannelHalfWayAsOneStepThatUndoesExactly)
{
    const std::vector<DzFloatProperty::State> before = figureState();
    browseStepTo(m_lying);
    const std::vector<DzFloatProperty::State> full = figureState();
    ASSERT_TRUE(dzUndoStack->undo());
    ASSERT_TRUE(figureState() == before);

    ASSERT_TRUE(blendTo(m_lying, 0.5f));
    const std::vector<DzFloatProperty *> channels = poseChannels(m_figure);
    int moved = 0;
    for (size_t i = 0; i < channels.size(); ++i) {
        // The figure node and the hip are placed and faced again, as after every pose.
        const QObject *owner = channels[i]->parent();
        if (owner == m_figure || owner == bone(QStringLiteral("hip")) || full[i].value == before[i].value)
            continue;
        ++moved;
        EXPECT_NEAR(channels[i]->getValue(0), (before[i].value + full[i].value) / 2, 1e-3)
            << owner->objectName().toStdString() << " " << channels[i]->getName().toStdString();
    }
    EXPECT_GE(moved, 2);
    EXPECT_NEAR(rotX(QStringLiteral("lShin")), 50.0f, 1e-3);
    EXPECT_NEAR(hipLean(), 45.0, 0.5);  // half way from standing to lying on the back
    EXPECT_EQ(position(), m_lying);
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);  // the full one was undone
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));

    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_TRUE(figureState() == before);
}

TEST_F(BlendTest, TheFigureKeepsItsPlacement)
{
    DzBone *hip = bone(QStringLiteral("hip"));
    const DzVec3 placed = hip->getWSPos(0);
    blendTo(m_lying, 0.3f);
    const DzVec3 now = hip->getWSPos(0);
    EXPECT_NEAR(now.m_x, placed.m_x, 1e-3);
    EXPECT_NEAR(now.m_y, placed.m_y, 1e-3);
    EXPECT_NEAR(now.m_z, placed.m_z, 1e-3);
    // The next step does not take the part-way pose for a figure the user moved.
    EXPECT_FALSE(figureMovedTest(m_figure, 0));
}

// The full weight is the full application, channel for channel.
TEST_F(BlendTest, FullWeightIsTheFullApplication)
{
    browseStepTo(m_lying);
    const std::vector<DzFloatProperty::State> full = figureState();
    ASSERT_TRUE(dzUndoStack->undo());
    ASSERT_TRUE(blendTo(m_lying, 1.0f));
    EXPECT_TRUE(figureState() == full);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 1);
}

TEST_F(BlendTest, NoWeightDoesNothing)
{
    const std::vector<DzFloatProperty::State> before = figureState();
    for (float weight : {0.0f, -0.5f, std::nanf("")}) {
        EXPECT_FALSE(blendTo(m_lying, weight)) << weight;
        EXPECT_TRUE(figureState() == before) << weight;
        EXPECT_EQ(dzUndoStack->getNumSteps(), 0) << weight;
        EXPECT_EQ(position(), m_standing) << weight;
    }
}

// A press that puts no pose on (here: no figure selected) leaves no step behind.
TEST_F(BlendTest, APressThatAppliesNothingLeavesNoStep)
{
    dzScene->setPrimarySelection(nullptr);
    EXPECT_TRUE(applyBlended(m_figure, 0.5f, [this] { browseStepTo(m_lying); }));
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
    EXPECT_NEAR(rotX(QStringLiteral("lShin")), 20.0f, 1e-3);
}

// The left hand lock holds the reference pose's hand whatever the weight; the rest blends.
TEST_F(BlendTest, LocksHoldTheirChannels)
{
    resetWholePose(m_figure, 0);
    setRotX(QStringLiteral("lHand"), 30);
    QDir().mkpath(m_data);
    writePosePreset(referencePosePath(), 0, true);
    tarnwickSettings().locks[4] = true;  // left hand
    browseStepTo(m_standing);
    ASSERT_FLOAT_EQ(rotX(QStringLiteral("lHand")), 30);
    setRotX(QStringLiteral("lHand"), 10);  // the user bends the hand after the pose went on

    blendTo(m_lying, 0.5f);
    EXPECT_FLOAT_EQ(rotX(QStringLiteral("lHand")), 30);  // as the full application leaves it
    EXPECT_NEAR(rotX(QStringLiteral("lShin")), 50.0f, 1e-3);
    EXPECT_FALSE(bone(QStringLiteral("lHand"))->getXRotControl()->isLocked());
}

} // namespace
