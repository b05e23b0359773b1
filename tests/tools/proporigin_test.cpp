// The prop origin: a new rotation order, origin and nudge step while the prop stays where it is
// on screen at every keyed frame.
#include "tools/proporigin.h"

#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dznode.h>
#include <dzobject.h>
#include <dzscene.h>
#include <dzundostack.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Length of one frame in ticks, so frame n starts at n * kStep. The tests below work out every key
// time and frame boundary from it.
constexpr DzTime kStep = DZ_DEFAULT_TIME_STEP;

// Each test starts from a cleared scene of 30 frames holding one Box prop. The usual pattern is to
// pose the prop, record its corners() and world rotation, call optimizePropOrigin, then compare.
// Origin, position and channel values may all change in between, so the world-space corners are
// what tells whether the prop has visibly moved.
class PropOriginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dzInitCore();
        dzScene->clear();
        dzScene->setTimeStep(kStep);
        // The end of the range is the first tick of frame 29 and belongs to the range, so frames 0
        // to 29 count as 30.
        dzScene->setAnimRange(DzTimeRange(0, 29 * kStep));  // 30 frames
        dzScene->setTime(0);
        m_prop = DzFigureFactory::create(QStringLiteral("Box"));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null m_prop.
        ASSERT_NE(m_prop, nullptr);
        dzScene->addNode(m_prop);
    }
    void TearDown() override { dzScene->clear(); }

    // Where a point of the prop's own space is in the world at t.
    DzVec3 worldPoint(const DzVec3 &v, DzTime t) const
    {
        // The origin is the pivot: it is subtracted first, then scale, rotation and position apply
        // in that order. A point equal to the origin therefore lands exactly on getWSPos(t).
        // Without rotation or scale, origin (0, 0, 0) at position (3, 0, 0) and origin (-3, 0, 0)
        // at position (0, 0, 0) put every point in the same place, which is the kind of trade
        // these tests check.
        return m_prop->getWSPos(t) + m_prop->getWSRot(t).multVec(m_prop->getWSScale(t) * (v - m_prop->getOrigin()));
    }
    // The world positions of the corners of the prop's geometry at t.
    std::vector<DzVec3> corners(DzTime t) const
    {
        // The box is in the prop's own space and does not depend on t; only worldPoint() brings in
        // the time.
        const DzBox3 geo = m_prop->getObject()->getGeometryBox();
        std::vector<DzVec3> out;
        for (int c = 0; c < 8; ++c) {
            // Each bit of c picks the maximum or minimum of one axis: c = 5 (binary 101) gives
            // maximum x, minimum y, maximum z. The fixed order lets two calls be compared corner
            // by corner.
            const DzVec3 v((c & 1) ? geo.getMax().m_x : geo.getMin().m_x, (c & 2) ? geo.getMax().m_y : geo.getMin().m_y,
                           (c & 4) ? geo.getMax().m_z : geo.getMin().m_z);
            out.push_back(worldPoint(v, t));
        }
        return out;
    }
    // Compares by index, so b must hold at least as many points as a. Both come from corners(),
    // which returns eight.
    static void expectSame(const std::vector<DzVec3> &a, const std::vector<DzVec3> &b, const char *what)
    {
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_TRUE(a[i].isClose(b[i], 2e-3)) << what << " corner " << i;
    }
    void key(DzFloatProperty *p, int frame, float v) { p->setKey(frame * kStep, v); }
    // A prop keyed at frames 0 and 10: turned, moved and scaled differently at each.
    void animate()
    {
        key(m_prop->getXRotControl(), 0, 10.0f);
        key(m_prop->getYRotControl(), 0, 35.0f);
        key(m_prop->getZRotControl(), 0, -20.0f);
        key(m_prop->getXRotControl(), 10, -60.0f);
        key(m_prop->getYRotControl(), 10, 120.0f);
        key(m_prop->getZRotControl(), 10, 45.0f);
        key(m_prop->getXPosControl(), 0, 3.0f);
        key(m_prop->getXPosControl(), 10, -50.0f);
        key(m_prop->getScaleControl(), 10, 1.5f);
        // Halving one axis makes the scale uneven, so an origin shift has to be scaled per axis
        // before it is rotated.
        m_prop->getYScaleControl()->setValue(0, 0.5f);
        m_prop->getZPosControl()->setValue(0, 7.0f);  // static
    }

    DzNode *m_prop = nullptr;
};

TEST_F(PropOriginTest, FrameCountCoversTheAnimationRange)
{
    EXPECT_EQ(tarnwick::frameCount(), 30);
    dzScene->setAnimRange(DzTimeRange(5 * kStep, 5 * kStep + 80));  // starts and ends within frame 5
    EXPECT_EQ(tarnwick::frameCount(), 1);
    // A partly covered frame counts in full: the range starts one tick into frame 12 and ends on
    // the first tick of frame 20, giving frames 12 to 20, which is 9.
    dzScene->setAnimRange(DzTimeRange(12 * kStep + 1, 20 * kStep));
    EXPECT_EQ(tarnwick::frameCount(), 9);
}

TEST_F(PropOriginTest, KeyedFramesAreTheFramesHoldingAKey)
{
    EXPECT_FALSE(tarnwick::hasKeyInFrame(m_prop, 0));
    // A frame owns its ticks from i * kStep up to, but not including, (i + 1) * kStep, so this key
    // must be reported for frame 10 and not for frame 11.
    m_prop->getYRotControl()->setKey(10 * kStep + kStep - 1, 5.0f);  // the last tick of frame 10
    m_prop->getXPosControl()->setKey(0, 1.0f);
    std::vector<int> keyed;
    for (int i = 0; i < tarnwick::frameCount(); ++i) {
        if (tarnwick::hasKeyInFrame(m_prop, i))
            keyed.push_back(i);
    }
    EXPECT_EQ(keyed, (std::vector<int>{0, 10}));
    EXPECT_FALSE(tarnwick::hasKeyInFrame(nullptr, 0));
}

TEST_F(PropOriginTest, CurrentWorldCenterPutsTheWorldOriginUnderTheProp)
{
    m_prop->setWSPos(0, DzVec3(3, 0, 0));
    const std::vector<DzVec3> before = corners(0);
    tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginWorldCenter, m_prop->getRotationOrder(), 0.5f);
    // The world origin lies 3 units to the negative x side of the prop, so in the prop's own space
    // it is (-3, 0, 0). With the origin there, the position has to become zero.
    EXPECT_TRUE(m_prop->getOrigin().isClose(DzVec3(-3, 0, 0), 1e-5));
    EXPECT_TRUE(m_prop->getWSPos(0).isClose(DzVec3(), 1e-5));
    expectSame(corners(0), before, "world center");
}

TEST_F(PropOriginTest, ObjectCenterIsTheMiddleOfTheGeometryBox)
{
    m_prop->getObject()->setGeometryBox(DzBox3(DzVec3(0, 0, 0), DzVec3(2, 4, 2)));
    // An off-centre origin together with the 30 degree turn makes the correction depend on
    // rotation: the origin moves by (0.5, 3, -2) to reach (1, 2, 1), and that offset must be
    // turned before it is added to the position.
    m_prop->setOrigin(DzVec3(0.5f, -1, 3));
    m_prop->setWSPos(0, DzVec3(-4, 9, 1));
    m_prop->getYRotControl()->setValue(0, 30.0f);
    const std::vector<DzVec3> before = corners(0);
    tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginObjectCenter, m_prop->getRotationOrder(), 0.5f);
    EXPECT_TRUE(m_prop->getOrigin().isClose(DzVec3(1, 2, 1), 1e-6));
    expectSame(corners(0), before, "object center");
}

TEST_F(PropOriginTest, ObjectCenterWithoutGeometryKeepsTheOrigin)
{
    // A default-constructed box holds no geometry and so has no centre to move to. Origin and
    // position must then both stay as they are.
    m_prop->getObject()->setGeometryBox(DzBox3());
    m_prop->setOrigin(DzVec3(1, 2, 3));
    m_prop->setWSPos(0, DzVec3(5, 5, 5));
    tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginObjectCenter, m_prop->getRotationOrder(), 0.5f);
    EXPECT_TRUE(m_prop->getOrigin().isClose(DzVec3(1, 2, 3), 1e-6));
    EXPECT_TRUE(m_prop->getWSPos(0).isClose(DzVec3(5, 5, 5), 1e-5));
}

// Every choice, with a new rotation order, on a prop animated at two frames of thirty.
struct ChoiceCase {
    const char *name;
    // A plain int, so that a value outside the named choices can be passed as well.
    int choice;
};

class PropOriginChoiceTest : public PropOriginTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PropOriginChoiceTest, KeyedFramesKeepOrientationAndGeometry)
{
    m_prop->setOrigin(DzVec3(4, 10, -2));
    animate();
    // Recorded before the call, because corners() and getWSRot() read the live prop.
    const std::vector<DzVec3> at0 = corners(0), at10 = corners(10 * kStep);
    const DzQuat rot0 = m_prop->getWSRot(0), rot10 = m_prop->getWSRot(10 * kStep);

    tarnwick::optimizePropOrigin(m_prop, GetParam().choice, DzRotationOrder::ZYX, 0.25f);

    EXPECT_EQ(m_prop->getRotationOrder(), DzRotationOrder(DzRotationOrder::ZYX));
    // Orientation is compared as a quaternion, since the three channel angles may differ under the
    // new rotation order while the prop faces the same way.
    EXPECT_TRUE(m_prop->getWSRot(0).isClose(rot0, 1e-5));
    EXPECT_TRUE(m_prop->getWSRot(10 * kStep).isClose(rot10, 1e-5));
    expectSame(corners(0), at0, "frame 0");
    expectSame(corners(10 * kStep), at10, "frame 10");
    for (DzFloatProperty *p : {m_prop->getXPosControl(), m_prop->getYPosControl(), m_prop->getZPosControl()})
        EXPECT_FLOAT_EQ(p->getNudgeStep(), 0.25f) << p->getName().toStdString();
    // Only the two keyed frames were worked on.
    for (int i = 0; i < tarnwick::frameCount(); ++i)
        EXPECT_EQ(tarnwick::hasKeyInFrame(m_prop, i), i == 0 || i == 10) << "frame " << i;
}

// The value 7 matches none of the other choices listed here. It has to meet the same conditions:
// new order and nudge step set, geometry kept, no extra keyed frames.
INSTANTIATE_TEST_SUITE_P(Choices, PropOriginChoiceTest,
                         ::testing::Values(ChoiceCase{"NoChange", tarnwick::kOriginNoChange},
                                           ChoiceCase{"ImportedModelOrigin", tarnwick::kOriginImportedModel},
                                           ChoiceCase{"ObjectCenter", tarnwick::kOriginObjectCenter},
                                           ChoiceCase{"CurrentWorldCenter", tarnwick::kOriginWorldCenter},
                                           ChoiceCase{"OutOfRange", 7}),
                         [](const ::testing::TestParamInfo<ChoiceCase> &info) { return std::string(info.param.name); });

TEST_F(PropOriginTest, OriginsOfEachChoiceOnAnAnimatedProp)
{
    m_prop->setOrigin(DzVec3(4, 10, -2));
    animate();
    struct Row {
        int choice;
        DzVec3 origin;
    };
    // The rows run one after another on the same prop, each starting from the origin the previous
    // one left. NoChange must come first, while the origin is still (4, 10, -2).
    const Row rows[] = {{tarnwick::kOriginNoChange, DzVec3(4, 10, -2)},
                        {tarnwick::kOriginImportedModel, DzVec3()},
                        {tarnwick::kOriginObjectCenter, DzVec3(0, 20, 0)}};
    for (const Row &row : rows) {
        tarnwick::optimizePropOrigin(m_prop, row.choice, m_prop->getRotationOrder(), 0.5f);
        EXPECT_TRUE(m_prop->getOrigin().isClose(row.origin, 1e-5)) << "choice " << row.choice;
    }
    // The world center of the last keyed frame lies at the world origin at that frame.
    tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginWorldCenter, m_prop->getRotationOrder(), 0.5f);
    // The origin has one value for all frames, so it can meet the world origin at only one chosen
    // frame of a moving prop. For the origin itself worldPoint() reduces to the world position at
    // frame 10.
    EXPECT_TRUE(worldPoint(m_prop->getOrigin(), 10 * kStep).isClose(DzVec3(), 1e-3));
}

TEST_F(PropOriginTest, StaticTranslationGetsKeysOnlyWhenTheOriginMoves)
{
    key(m_prop->getYRotControl(), 0, 0.0f);
    key(m_prop->getYRotControl(), 10, 90.0f);
    m_prop->getXPosControl()->setValue(0, 6.0f);

    // Neither the origin nor the rotation order changes here, so the unkeyed X position must keep
    // its value of 6 without gaining keys.
    tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginNoChange, m_prop->getRotationOrder(), 0.5f);
    EXPECT_FALSE(m_prop->getXPosControl()->hasKeys());
    EXPECT_FLOAT_EQ(m_prop->getXPosControl()->getValue(0), 6.0f);

    const std::vector<DzVec3> at0 = corners(0), at10 = corners(10 * kStep);
    tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginObjectCenter, m_prop->getRotationOrder(), 0.5f);
    // One key for each of the two keyed frames: once the origin moves, the correcting position
    // depends on the rotation at that frame, so a single static value does not do in general.
    EXPECT_EQ(m_prop->getXPosControl()->getNumKeys(), 2);
    expectSame(corners(0), at0, "frame 0");
    expectSame(corners(10 * kStep), at10, "frame 10");
}

// Only one rotation channel keyed: under a new order the static channels need their own value at
// each keyed frame, or the last frame's solve would turn the prop at the others.
TEST_F(PropOriginTest, PartlyKeyedRotationKeepsItsOrientationAtEveryFrame)
{
    key(m_prop->getXRotControl(), 0, 10.0f);
    key(m_prop->getXRotControl(), 10, -60.0f);
    m_prop->getYRotControl()->setValue(0, 35.0f);
    m_prop->getZRotControl()->setValue(0, -20.0f);
    const DzQuat rot0 = m_prop->getWSRot(0), rot10 = m_prop->getWSRot(10 * kStep);
    const std::vector<DzVec3> at0 = corners(0), at10 = corners(10 * kStep);

    // Keeping the origin limits the change to the rotation channels, so a mismatch below comes
    // from solving the angles for the new order.
    tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginNoChange, DzRotationOrder::ZYX, 0.5f);

    EXPECT_TRUE(m_prop->getWSRot(0).isClose(rot0, 1e-5));
    EXPECT_TRUE(m_prop->getWSRot(10 * kStep).isClose(rot10, 1e-5));
    expectSame(corners(0), at0, "frame 0");
    expectSame(corners(10 * kStep), at10, "frame 10");
}

TEST_F(PropOriginTest, UnkeyedPropIsWorkedOnAtTheCurrentTime)
{
    m_prop->getXRotControl()->setValue(0, 25.0f);
    m_prop->getYRotControl()->setValue(0, -70.0f);
    m_prop->getZRotControl()->setValue(0, 40.0f);
    m_prop->setWSPos(0, DzVec3(3, 0, 0));
    // The current time is frame 4 while the checks read time 0. Without keys the channels have the
    // same value at both, and the call must not add keys to hold the result.
    dzScene->setTime(4 * kStep);
    const DzQuat rot = m_prop->getWSRot(0);
    const std::vector<DzVec3> before = corners(0);

    tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginWorldCenter, DzRotationOrder::YZX, 0.5f);
    EXPECT_EQ(m_prop->getRotationOrder(), DzRotationOrder(DzRotationOrder::YZX));
    EXPECT_TRUE(m_prop->getWSRot(0).isClose(rot, 1e-5));
    EXPECT_TRUE(m_prop->getWSPos(0).isClose(DzVec3(), 1e-4));
    expectSame(corners(0), before, "static prop");
    EXPECT_FALSE(m_prop->getXRotControl()->hasKeys());
}

TEST_F(PropOriginTest, ZeroScaleAxisKeepsItsOriginCoordinate)
{
    // With a Y scale of zero, no origin change along Y can shift the prop, and solving for one
    // would divide by zero. That coordinate therefore has to stay at 2.
    m_prop->getYScaleControl()->setValue(0, 0.0f);
    m_prop->setOrigin(DzVec3(1, 2, 3));
    m_prop->setWSPos(0, DzVec3(5, 6, 7));
    tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginWorldCenter, m_prop->getRotationOrder(), 0.5f);
    const DzVec3 o = m_prop->getOrigin();
    EXPECT_TRUE(std::isfinite(o.m_x) && std::isfinite(o.m_y) && std::isfinite(o.m_z));
    EXPECT_FLOAT_EQ(o.m_y, 2.0f);
    // On X and Z the position follows the origin one to one: 5 + (o.m_x - 1) is o.m_x + 4, and 7 +
    // (o.m_z - 3) is o.m_z + 4. Y stays at 6 because the zero scale cancels any offset there.
    EXPECT_TRUE(m_prop->getWSPos(0).isClose(DzVec3(o.m_x + 4, 6, o.m_z + 4), 1e-4));
}

TEST_F(PropOriginTest, OneUndoStepPutsEverythingBack)
{
    m_prop->setOrigin(DzVec3(4, 10, -2));
    animate();
    const std::vector<DzVec3> at10 = corners(10 * kStep);
    const float xAt10 = m_prop->getXRotControl()->getValue(10 * kStep);
    {
        // The hold gathers all the changes of the call into one undo step when accepted. The inner
        // block closes it before undo() runs.
        DzUndoStackHold hold;
        tarnwick::optimizePropOrigin(m_prop, tarnwick::kOriginWorldCenter, DzRotationOrder::ZXY, 2.0f);
        hold.accept(QStringLiteral("tarnwick_stack"));
    }
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_EQ(m_prop->getRotationOrder(), DzRotationOrder(DzRotationOrder::XYZ));
    EXPECT_EQ(m_prop->getOrigin(), DzVec3(4, 10, -2));
    // Compared exactly, because undo should bring back the stored value and not one solved again
    // from the orientation.
    EXPECT_EQ(m_prop->getXRotControl()->getValue(10 * kStep), xAt10);
    EXPECT_FLOAT_EQ(m_prop->getXPosControl()->getNudgeStep(), 1.0f);
    expectSame(corners(10 * kStep), at10, "undone");
}

// Without a node nothing in the scene moves or changes, and nothing is recorded for undo.
TEST_F(PropOriginTest, NullNodeIsIgnored)
{
    animate();
    const std::vector<DzVec3> at0 = corners(0), at10 = corners(10 * kStep);
    const DzRotationOrder order = m_prop->getRotationOrder();
    const DzVec3 origin = m_prop->getOrigin();
    const float nudge = m_prop->getXPosControl()->getNudgeStep();
    const int keys = m_prop->getYPosControl()->getNumKeys();
    // Counted after animate(), so steps its own edits may have recorded do not affect the
    // comparison.
    const int steps = dzUndoStack->getNumSteps();

    tarnwick::optimizePropOrigin(nullptr, tarnwick::kOriginWorldCenter, DzRotationOrder::ZYX, 0.5f);

    EXPECT_EQ(m_prop->getRotationOrder(), order);
    EXPECT_EQ(m_prop->getOrigin(), origin);
    EXPECT_EQ(m_prop->getXPosControl()->getNudgeStep(), nudge);
    // animate() sets no key on the Y position, so keys written by mistake would show up in this
    // count.
    EXPECT_EQ(m_prop->getYPosControl()->getNumKeys(), keys);
    EXPECT_EQ(dzUndoStack->getNumSteps(), steps);
    expectSame(corners(0), at0, "frame 0");
    expectSame(corners(10 * kStep), at10, "frame 10");
}

} // namespace
