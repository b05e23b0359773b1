// Node transforms: channel composition, the world formulas, and setters that restore what the
// getters read, under rotated and scaled parents and active ERC links.
#include "hostfixture.h"

#include <dzbone.h>
#include <dzcontroller.h>
#include <dznode.h>
#include <dzskeleton.h>

namespace {

// Writes the channels' own values at time 0. On a channel with an ERC link, the link's share comes
// on top of what is written here.
void setChannels(DzNode *n, DzVec3 rot, DzVec3 pos)
{
    n->getXRotControl()->setValue(0, rot.m_x);
    n->getYRotControl()->setValue(0, rot.m_y);
    n->getZRotControl()->setValue(0, rot.m_z);
    n->getXPosControl()->setValue(0, pos.m_x);
    n->getYPosControl()->setValue(0, pos.m_y);
    n->getZPosControl()->setValue(0, pos.m_z);
}

// Reads getValue, not getEffectiveValue, so the ERC share is left out. The list position is the
// channel number in failure messages: 0 to 2 rotation, 3 to 5 translation, 6 to 8 axis scales, 9
// general scale.
QList<float> ownValues(const DzNode *n)
{
    QList<float> v;
    for (DzFloatProperty *p : {n->getXRotControl(), n->getYRotControl(), n->getZRotControl(), n->getXPosControl(),
                               n->getYPosControl(), n->getZPosControl(), n->getXScaleControl(),
                               n->getYScaleControl(), n->getZScaleControl(), n->getScaleControl()})
        v.append(p->getValue(0));
    return v;
}

// figure (turned, moved, scaled)
//  └─ hip (origin (0, 100, 0), rotation order YZX, scaled along z)
//      └─ thigh (origin (10, 90, 0), order ZXY; XRotate and YTranslate driven by the figure's "bend")
//          └─ shin (origin (10, 50, 0))
class NodeTransformTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        figure = new DzSkeleton("figure");
        hip = new DzBone("hip");
        thigh = new DzBone("thigh");
        shin = new DzBone("shin");
        figure->addNodeChild(hip);
        hip->addNodeChild(thigh);
        thigh->addNodeChild(shin);
        for (DzBone *b : {hip, thigh, shin})
            figure->registerBone(b);
        dzScene->addNode(figure);

        // Set from the top down with absolute positions, so each origin ends as given even if
        // setting a parent's origin carries its children along.
        hip->setOrigin(DzVec3(0, 100, 0));
        thigh->setOrigin(DzVec3(10, 90, 0));
        shin->setOrigin(DzVec3(10, 50, 0));
        hip->setRotationOrder(DzRotationOrder::YZX);
        thigh->setRotationOrder(DzRotationOrder::ZXY);

        bend = new DzFloatProperty("bend", 0.0f);
        figure->addProperty(bend);
        // At bend 0.6 the links add 30 x 0.6 = 18 degrees to XRotate and -2 x 0.6 = -1.2 to
        // YTranslate.
        thigh->getXRotControl()->insertController(new DzERCLink(bend, 30.0));
        thigh->getYPosControl()->insertController(new DzERCLink(bend, -2.0));

        setChannels(figure, DzVec3(5, 30, -10), DzVec3(3, 1, -4));
        figure->getScaleControl()->setValue(0, 1.5f);
        figure->getXScaleControl()->setValue(0, 0.8f);
        setChannels(hip, DzVec3(-20, 15, 40), DzVec3(0.5f, -1, 2));
        hip->getZScaleControl()->setValue(0, 1.25f);
        setChannels(thigh, DzVec3(-35, 12, 8), DzVec3(0.2f, 0.1f, -0.3f));
        setChannels(shin, DzVec3(70, -5, 3), DzVec3(0, 0, 0));
        // The thigh's own values stay -35 and 0.1, while the effective ones become -17 and -1.1.
        // Setters and getters therefore work with different numbers on these two channels.
        bend->setValue(0, 0.6f);
    }
    DzSkeleton *figure = nullptr;
    DzBone *hip = nullptr, *thigh = nullptr, *shin = nullptr;
    DzFloatProperty *bend = nullptr;
};

TEST_F(NodeTransformTest, LocalRotationComposesChannelsInTheRotationOrder)
{
    // The effective value, -17, is what the rotation has to be built from; the own value of -35
    // would give a different quaternion.
    const float x = thigh->getXRotControl()->getEffectiveValue(0);
    EXPECT_FLOAT_EQ(x, -35.0f + 30.0f * 0.6f);
    // ZXY: Z first, then X, then Y.
    const DzQuat expected =
        DzQuat(DzVec3(0, 0, 1), rad(8)) * DzQuat(DzVec3(1, 0, 0), rad(x)) * DzQuat(DzVec3(0, 1, 0), rad(12));
    EXPECT_TRUE(quatNear(thigh->getLocalRot(0), expected, 1e-7));
}

TEST_F(NodeTransformTest, WorldValuesFollowTheParentChain)
{
    // In a product the left rotation is applied first, so the chain runs from the shin's own
    // rotation outwards to the figure's.
    EXPECT_TRUE(quatNear(shin->getWSRot(0),
                         shin->getLocalRot(0) * thigh->getLocalRot(0) * hip->getLocalRot(0) * figure->getLocalRot(0),
                         1e-12));
    // The parent's scale multiplies the node's own: x is 0.8 x 1.5 = 1.2, y is 1.5, and z is 1.5 x
    // 1.25 = 1.875.
    EXPECT_TRUE(hip->getWSScale(0).isClose(DzMatrix3::diagonal(1.2f, 1.5f, 1.875f), 1e-6));
    // A child's offset is the difference of the origins, here (0, -40, 0), plus its local
    // translation. The parent's world scale is applied to it first, then the parent's world
    // rotation, and then the parent's position is added.
    const DzVec3 expected =
        thigh->getWSPos(0) + thigh->getWSRot(0).multVec(thigh->getWSScale(0) *
                                                      (DzVec3(10, 50, 0) - DzVec3(10, 90, 0) + shin->getLocalPos(0)));
    EXPECT_TRUE(vecNear(shin->getWSPos(0), expected, 1e-4));
    // A root with its origin at zero sits exactly at its translation; its own rotation and scale
    // do not move it.
    EXPECT_TRUE(vecNear(figure->getWSPos(0), DzVec3(3, 1, -4), 0));
}

TEST_F(NodeTransformTest, ChildOfATurnedParentMovesRightHanded)
{
    DzNode root("root"), child("child");
    root.addNodeChild(&child);
    child.setOrigin(DzVec3(0, 10, 0));
    root.getZRotControl()->setValue(0, 90.0f);
    // A turn of +90 degrees about Z carries the offset (0, 10, 0) to (-10, 0, 0); a left-handed
    // turn would give +10.
    EXPECT_TRUE(vecNear(child.getWSPos(0), DzVec3(-10, 0, 0), 1e-5));
    // Both nodes are locals, so the link between them is undone before their destructors run.
    root.removeNodeChild(&child);
}

// For each node, in local and then world space: read the transform, disturb the channels, set the
// transform back, and compare the own values. Equal transforms would not be enough, since
// different channel values can give the same one.
TEST_F(NodeTransformTest, SettersRestoreWhatTheGettersRead)
{
    struct Case { const char *name; bool world; };
    for (const Case &c : {Case{"local", false}, Case{"world", true}}) {
        for (DzNode *n : {static_cast<DzNode *>(figure), static_cast<DzNode *>(hip), static_cast<DzNode *>(thigh),
                          static_cast<DzNode *>(shin)}) {
            SCOPED_TRACE(::testing::Message() << c.name << " " << n->getName().toStdString());
            const QList<float> before = ownValues(n);
            const DzQuat rot = c.world ? n->getWSRot(0) : n->getLocalRot(0);
            const DzVec3 pos = c.world ? n->getWSPos(0) : n->getLocalPos(0);
            const DzMatrix3 scale = c.world ? n->getWSScale(0) : n->getLocalScale(0);
            // Taken before the disturbance, because restoring a node must also bring its
            // descendants back to where they were.
            const DzVec3 shinWorld = shin->getWSPos(0);

            setChannels(n, DzVec3(11, -22, 33), DzVec3(7, 8, 9));
            // Only the axis scale is disturbed, so the scale setter has to allow for the general
            // scale. On the figure, y reads 1.5 with a general scale of 1.5, so YScale must return
            // to 1, not 1.5.
            n->getYScaleControl()->setValue(0, 0.5f);
            if (c.world) {
                n->setWSScale(0, scale);
                n->setWSRot(0, rot);
                n->setWSPos(0, pos);
            } else {
                n->setLocalScale(0, scale);
                n->setLocalRot(0, rot);
                n->setLocalPos(0, pos);
            }
            const QList<float> after = ownValues(n);
            for (int i = 0; i < before.size(); ++i)
                EXPECT_NEAR(after[i], before[i], 2e-4) << "channel " << i;
            EXPECT_TRUE(vecNear(shin->getWSPos(0), shinWorld, 1e-3));
        }
    }
}

TEST_F(NodeTransformTest, SettingAWorldValueMovesTheDescendants)
{
    // Moving a parent without turning or scaling it shifts a child by the same amount, so the
    // offset between the two must not change.
    const DzVec3 offset = shin->getWSPos(0) - thigh->getWSPos(0);
    thigh->setWSPos(0, thigh->getWSPos(0) + DzVec3(1, 2, 3));
    EXPECT_TRUE(vecNear(shin->getWSPos(0) - thigh->getWSPos(0), offset, 1e-3));

    // To reach identity in the world, the thigh's local rotation must cancel those of hip and
    // figure. The shin's world rotation is then just its local one.
    thigh->setWSRot(0, DzQuat());
    EXPECT_TRUE(quatNear(thigh->getWSRot(0), DzQuat(), 1e-6));
    EXPECT_TRUE(quatNear(shin->getWSRot(0), shin->getLocalRot(0), 1e-6));
}

TEST_F(NodeTransformTest, SettersSolveForTheOwnValueUnderERC)
{
    thigh->setLocalRot(0, DzQuat(DzRotationOrder::ZXY, rad(10), 0, 0));
    // effective 10 = own + 30 x 0.6
    EXPECT_NEAR(thigh->getXRotControl()->getValue(0), -8.0f, 1e-4);
    // The setter corrects the driven channel and leaves the driver alone, since other channels may
    // depend on it.
    EXPECT_EQ(bend->getValue(0), 0.6f);
    thigh->setLocalPos(0, DzVec3(0, 5, 0));
    // Effective 5 = own - 2 x 0.6, so the own value is 6.2.
    EXPECT_NEAR(thigh->getYPosControl()->getValue(0), 6.2f, 1e-5);
}

TEST_F(NodeTransformTest, SettersRespectLocksAndLimits)
{
    shin->getYRotControl()->lock(true);
    shin->getXRotControl()->setMinMax(-10, 10);
    shin->getXRotControl()->setIsClamped(true);
    shin->setLocalRot(0, DzQuat(DzRotationOrder::XYZ, rad(45), rad(20), 0));
    // The locked channel keeps -5 although 20 was asked for, and the clamped one stops at 10
    // instead of 45. Z still gets its requested 0: the missing rotation is not made up on another
    // axis.
    EXPECT_EQ(shin->getYRotControl()->getValue(0), -5.0f);
    EXPECT_EQ(shin->getXRotControl()->getValue(0), 10.0f);
    EXPECT_NEAR(shin->getZRotControl()->getValue(0), 0.0f, 1e-4);
}

TEST_F(NodeTransformTest, ClampingAndSettingTheWorldRotationBackSnapsToTheLimit)
{
    DzFloatProperty *x = shin->getXRotControl();
    // Limits alone do not restrict a value; they take effect only once clamping is on.
    x->setMinMax(-10, 10);
    EXPECT_EQ(x->getValue(0), 70.0f);  // free: beyond the limit
    x->setIsClamped(true);
    // This round trip replaces the own value of 70 with the limit of 10, and Y must stay at -5
    // rather than absorb part of the difference.
    shin->setWSRot(0, shin->getWSRot(0));
    EXPECT_NEAR(x->getValue(0), 10.0f, 1e-3);
    EXPECT_NEAR(shin->getYRotControl()->getValue(0), -5.0f, 1e-3);
}

TEST_F(NodeTransformTest, SetLocalRotKeepsChannelsBeyondTheDecompositionRange)
{
    // Each case has other angles for the same rotation: (10, 120, -20) equals (-170, 60, 160), 200
    // equals -160, and -370 equals -10. At Y = 90, X and Z turn about the same line, so the split
    // between them is open. Setting the current rotation again must keep the angles already in the
    // channels.
    struct Case { const char *name; DzVec3 angles; };
    const Case cases[] = {
        {"middle beyond 90", DzVec3(10, 120, -20)},
        {"first beyond 180", DzVec3(200, 10, 5)},
        {"gimbal lock, third turned", DzVec3(15, 90, 25)},
        {"a full turn", DzVec3(-370, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setChannels(shin, c.angles, DzVec3());
        shin->setLocalRot(0, shin->getLocalRot(0));
        EXPECT_NEAR(shin->getXRotControl()->getValue(0), c.angles.m_x, 1e-3);
        EXPECT_NEAR(shin->getYRotControl()->getValue(0), c.angles.m_y, 1e-3);
        EXPECT_NEAR(shin->getZRotControl()->getValue(0), c.angles.m_z, 1e-3);
    }
}

TEST_F(NodeTransformTest, DefaultValuesIgnoreThePose)
{
    // Passing true leaves out channel values and ERC links all the way up the chain: the thigh
    // sits at its origin, unturned and unscaled, although hip and figure are posed.
    EXPECT_TRUE(quatNear(thigh->getLocalRot(0, true), DzQuat(), 0));
    EXPECT_TRUE(vecNear(thigh->getWSPos(0, true), DzVec3(10, 90, 0), 1e-5));
    EXPECT_TRUE(thigh->getWSScale(0, true).isClose(DzMatrix3(), 0));
}

TEST_F(NodeTransformTest, CurrentTimeOverloadsReadTheScenesTime)
{
    shin->getXRotControl()->setKey(0, 0.0f);
    shin->getXRotControl()->setKey(320, 40.0f);
    // A time between the two keys and different from 0, where the other tests in this fixture
    // work.
    dzScene->setTime(160);
    EXPECT_TRUE(quatNear(shin->getLocalRot(), shin->getLocalRot(160), 0));
    EXPECT_TRUE(quatNear(shin->getWSRot(), shin->getWSRot(160), 0));
    EXPECT_TRUE(vecNear(shin->getWSPos(), shin->getWSPos(160), 0));
    const DzVec3 target = shin->getWSPos(160) + DzVec3(0, 1, 0);
    shin->setWSPos(target);
    EXPECT_TRUE(vecNear(shin->getWSPos(160), target, 1e-3));
    // Setting a value on a channel without keys creates none, even when the scene's time is not 0.
    EXPECT_EQ(shin->getYPosControl()->getNumKeys(), 0);
}

} // namespace
