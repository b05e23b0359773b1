// Optimize Editing on a figure: the placement moves between the figure node and the hip, both
// ways, and no part of the figure moves in the world.
#include "tools/optimizeediting.h"

#include "common/mathchecks.h"

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Poses a Genesis 8 Female figure, hands it to tarnwick::optimizeEditing with a button number and
// a time, and compares the world placement afterwards with the one recorded before the call.
// Button 1 moves the hip's translation to the figure node, button 2 moves the figure node's whole
// placement to the hip, and button 3 is refused with false. World values have to be read before
// the call, because the call rewrites the channels they come from. The fixture gives each test a
// new figure in an emptied scene.
constexpr DzTime kT = 0;

class OptimizeEditingTest : public ::testing::Test {
protected:
    // The fatal assertions make gtest skip the test body when the figure or its hip is absent, so
    // the tests use m_figure and m_hip without checking them.
    void SetUp() override
    {
        dzInitCore();
        dzScene->clear();
        m_figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        ASSERT_NE(m_figure, nullptr);
        dzScene->addNode(m_figure);
        m_hip = m_figure->findBone(QStringLiteral("hip"));
        ASSERT_NE(m_hip, nullptr);
    }
    void TearDown() override { dzScene->clear(); }

    // Has no null check of its own, so callers must pass names of bones that this figure has.
    DzBone *bone(const char *name) const { return m_figure->findBone(QString::fromLatin1(name)); }

    // World positions of bones spread over the whole body, to see that nothing moved.
    std::vector<DzVec3> landmarks() const
    {
        std::vector<DzVec3> out;
        // The order is fixed because a failure reports only the index: "landmark 3" is rHand.
        // Hands, feet and head lie far from the hip, where a small rotation error shows as a large
        // shift.
        for (const char *name : {"hip", "head", "lHand", "rHand", "lFoot", "rToe", "chestUpper"})
            out.push_back(bone(name)->getWSPos(kT));
        return out;
    }
    void expectLandmarks(const std::vector<DzVec3> &before) const
    {
        const std::vector<DzVec3> after = landmarks();
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(after[i].isClose(before[i], 1e-3)) << "landmark " << i;
    }
    // Some pose on the hip and a few bones, and a placement of the figure node.
    void poseAndPlace()
    {
        m_hip->getXPosControl()->setValue(kT, 3.0f);
        m_hip->getYPosControl()->setValue(kT, -7.5f);
        m_hip->getZPosControl()->setValue(kT, 12.0f);
        m_hip->getXRotControl()->setValue(kT, 20.0f);
        m_hip->getYRotControl()->setValue(kT, -35.0f);
        bone("lThighBend")->getXRotControl()->setValue(kT, -40.0f);
        bone("abdomenLower")->getZRotControl()->setValue(kT, 10.0f);
        m_figure->setWSPos(kT, DzVec3(-25.0f, 4.0f, 60.0f));
        // Angles are in radians. With the node turned about two axes, the hip's offset of (3,
        // -7.5, 12) has to be rotated before it can be added to the node's position.
        m_figure->setWSRot(kT, DzQuat(DzVec3(0, 1, 0), 0.7) * DzQuat(DzVec3(1, 0, 0), 0.2));
    }

    DzSkeleton *m_figure = nullptr;
    DzBone *m_hip = nullptr;
};

TEST_F(OptimizeEditingTest, LeftHandsTheHipTranslationToTheFigureNode)
{
    m_hip->getYPosControl()->setValue(kT, 5.0f);
    m_figure->setWSPos(kT, DzVec3(10, 0, 0));
    const DzVec3 hipWorld = m_hip->getWSPos(kT);

    EXPECT_TRUE(tarnwick::optimizeEditing(m_figure, 1, kT));
    EXPECT_TRUE(m_hip->getLocalPos(kT).isClose(DzVec3(), 1e-6));
    // Nothing is rotated here, so the translations simply add up: (10, 0, 0) plus the hip's (0, 5,
    // 0) gives (10, 5, 0).
    EXPECT_TRUE(m_figure->getWSPos(kT).isClose(DzVec3(10, 5, 0), 1e-4));
    EXPECT_TRUE(m_hip->getWSPos(kT).isClose(hipWorld, 1e-4));
}

TEST_F(OptimizeEditingTest, RightHandsTheFigureNodePlacementToTheHip)
{
    m_hip->getZPosControl()->setValue(kT, 4.0f);
    // After this quarter turn about Y, the hip's offset of 4 along Z lies along the world X axis,
    // so adding the two translations axis by axis would put the hip in the wrong place.
    m_figure->setWSRot(kT, DzQuat(DzVec3(0, 1, 0), M_PI / 2));
    m_figure->setWSPos(kT, DzVec3(8, 0, -3));
    const DzQuat hipRot = m_hip->getWSRot(kT);
    const DzVec3 hipPos = m_hip->getWSPos(kT);

    EXPECT_TRUE(tarnwick::optimizeEditing(m_figure, 2, kT));
    EXPECT_TRUE(m_figure->getWSRot(kT).isClose(DzQuat(), 1e-6));
    EXPECT_TRUE(m_figure->getWSPos(kT).isClose(DzVec3(), 1e-5));
    EXPECT_TRUE(m_hip->getWSRot(kT).isClose(hipRot, 1e-5));
    EXPECT_TRUE(m_hip->getWSPos(kT).isClose(hipPos, 1e-4));
}

TEST_F(OptimizeEditingTest, NeitherWayMovesTheFigureInTheWorld)
{
    poseAndPlace();
    // Both conversions are compared with this one recording, so errors of the two steps may not
    // add up beyond the tolerance.
    const std::vector<DzVec3> start = landmarks();

    ASSERT_TRUE(tarnwick::optimizeEditing(m_figure, 2, kT));
    expectLandmarks(start);
    EXPECT_TRUE(m_figure->getWSPos(kT).isClose(DzVec3(), 1e-5));

    // Back the other way: the hip keeps only its rotation, the figure node its position.
    ASSERT_TRUE(tarnwick::optimizeEditing(m_figure, 1, kT));
    expectLandmarks(start);
    EXPECT_TRUE(m_hip->getLocalPos(kT).isClose(DzVec3(), 1e-6));
    EXPECT_TRUE(m_figure->getWSRot(kT).isClose(DzQuat(), 1e-6));
}

TEST_F(OptimizeEditingTest, LeftWithARotatedFigureNodeKeepsTheHipInPlace)
{
    poseAndPlace();
    const std::vector<DzVec3> start = landmarks();
    const DzQuat figureRot = m_figure->getWSRot(kT);

    ASSERT_TRUE(tarnwick::optimizeEditing(m_figure, 1, kT));
    expectLandmarks(start);
    EXPECT_TRUE(m_hip->getLocalPos(kT).isClose(DzVec3(), 1e-6));
    // Button 1 hands over translation only: the node keeps its rotation instead of being reset as
    // with button 2.
    EXPECT_TRUE(m_figure->getWSRot(kT).isClose(figureRot, 1e-6));
}

TEST_F(OptimizeEditingTest, MiddleButtonAndMissingHipChangeNothing)
{
    poseAndPlace();
    const DzVec3 figurePos = m_figure->getWSPos(kT);
    const DzVec3 hipLocal = m_hip->getLocalPos(kT);
    // Read after the posing, so only the two refused calls lie between this count and its check.
    const quint64 changes = dzScene->changeCount();
    EXPECT_FALSE(tarnwick::optimizeEditing(m_figure, 3, kT));
    EXPECT_FALSE(tarnwick::optimizeEditing(nullptr, 1, kT));
    EXPECT_EQ(dzScene->changeCount(), changes);
    EXPECT_EQ(m_figure->getWSPos(kT), figurePos);
    EXPECT_EQ(m_hip->getLocalPos(kT), hipLocal);

    // Built directly instead of by the factory, so it carries the figure's name but has no hip
    // bone.
    auto *noHip = new DzSkeleton(QStringLiteral("Genesis8Female"));
    dzScene->addNode(noHip);
    noHip->setWSPos(kT, DzVec3(1, 2, 3));
    EXPECT_FALSE(tarnwick::optimizeEditing(noHip, 1, kT));
    EXPECT_FALSE(tarnwick::optimizeEditing(noHip, 2, kT));
    EXPECT_EQ(noHip->getWSPos(kT), DzVec3(1, 2, 3));
}

TEST_F(OptimizeEditingTest, WorksAtTheGivenTimeOnAnimatedChannels)
{
    // A keyed channel takes a key at the time given and keeps its other keys.
    const DzTime later = 10 * dzScene->getTimeStep();
    m_hip->getYPosControl()->setKey(0, 2.0f);
    m_hip->getYPosControl()->setKey(later, 6.0f);
    const DzVec3 hipAtLater = m_hip->getWSPos(later);

    ASSERT_TRUE(tarnwick::optimizeEditing(m_figure, 1, later));
    EXPECT_TRUE(m_hip->getWSPos(later).isClose(hipAtLater, 1e-4));
    EXPECT_FLOAT_EQ(m_hip->getYPosControl()->getValue(later), 0.0f);
    EXPECT_FLOAT_EQ(m_hip->getYPosControl()->getValue(0), 2.0f);
    // The key at the later time is overwritten with 0 rather than joined by another, so the count
    // stays at two.
    EXPECT_EQ(m_hip->getYPosControl()->getNumKeys(), 2);
}

} // namespace
