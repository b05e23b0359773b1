// The pose snapshot: bones without a changed flag get their pose back, even when a shared control
// moved them; flagged bones keep what the command gave them.
#include "tools/posesnapshot.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "figure/nametests.h"

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <gtest/gtest.h>

namespace {

class PoseSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dzInitCore();
        dzScene->clear();
        tarnwick::buildFigureTables();
        m_figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        ASSERT_NE(m_figure, nullptr);
        dzScene->addNode(m_figure);
    }
    void TearDown() override { dzScene->clear(); }

    DzBone *bone(const char *name) { return m_figure->findBone(QString::fromLatin1(name)); }

    DzSkeleton *m_figure = nullptr;
};

TEST_F(PoseSnapshotTest, RestoresUnflaggedBonesThroughSharedControls)
{
    bone("lShin")->getXRotControl()->setValue(0, 30.0f);
    bone("pelvis")->getZRotControl()->setValue(0, -5.0f);
    bone("lShin")->getYPosControl()->setValue(0, 1.5f);
    tarnwick::takePoseSnapshot(m_figure, 0);
    const DzQuat pelvis = bone("pelvis")->getLocalRot(0);
    const DzQuat thigh = bone("lThighBend")->getLocalRot(0);
    const DzVec3 shinPos = bone("lShin")->getLocalPos(0);

    // The command moves a control shared by many bones and poses lShin itself. (Within the bone
    // limits: a clamped channel could not take its old pose back.)
    auto *hipBend = qobject_cast<DzFloatProperty *>(m_figure->findProperty(QStringLiteral("pCTRLHipBend")));
    ASSERT_NE(hipBend, nullptr);
    hipBend->setValue(0, 0.3f);
    bone("lShin")->getXRotControl()->setValue(0, 75.0f);
    ASSERT_FALSE(bone("pelvis")->getLocalRot(0).isClose(pelvis, 1e-6));  // the control moves the pelvis
    tarnwick::poseSnapshot().boneChanged[size_t(tarnwick::boneSlot(QStringLiteral("lShin")))] = true;

    tarnwick::restoreUnchangedBones(m_figure, 0);
    EXPECT_TRUE(bone("pelvis")->getLocalRot(0).isClose(pelvis, 1e-5));
    EXPECT_TRUE(bone("lThighBend")->getLocalRot(0).isClose(thigh, 1e-5));
    EXPECT_FLOAT_EQ(bone("lShin")->getXRotControl()->getValue(0), 75.0f);
    EXPECT_TRUE(bone("lShin")->getLocalPos(0).isClose(shinPos, 1e-6));
}

TEST_F(PoseSnapshotTest, TakingASnapshotClearsEveryFlag)
{
    tarnwick::poseSnapshot().boneChanged.fill(true);
    tarnwick::takePoseSnapshot(nullptr, 0);
    for (bool flag : tarnwick::poseSnapshot().boneChanged)
        EXPECT_FALSE(flag);
    tarnwick::restoreUnchangedBones(nullptr, 0);
}

TEST_F(PoseSnapshotTest, SkipsBonesTheFigureLacks)
{
    auto *small = new DzSkeleton(QStringLiteral("Genesis8Female"));
    auto *hip = new DzBone(QStringLiteral("hip"));
    small->addNodeChild(hip);
    small->registerBone(hip);
    dzScene->addNode(small);
    hip->getYRotControl()->setValue(0, 10.0f);
    tarnwick::takePoseSnapshot(small, 0);
    hip->getYRotControl()->setValue(0, 40.0f);
    tarnwick::restoreUnchangedBones(small, 0);
    EXPECT_NEAR(hip->getYRotControl()->getValue(0), 10.0f, 1e-4);
}

} // namespace
