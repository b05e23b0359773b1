// The mirror on a built-in figure, checked in the world: after a whole-figure mirror every bone
// stands where its opposite stood, reflected through the plane x = 0, controls included.
#include "presets/mirroring.h"

#include "scenetest.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "presets/mirrorrules.h"
#include "presets/posecontrol.h"
#include "presets/presetstate.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

#include <QHash>

namespace {

// Runs once for each built-in figure named at the end of the file, each time with a new scene, its
// own temporary folder and the figure as primary selection.
class MirrorGeometryTest : public SceneTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        tarnwick::buildFigureTables();
        tarnwick::setTempFolder(m_dir.path());
        m_figure = DzFigureFactory::createFigure(QString::fromLatin1(GetParam()));
        ASSERT_NE(m_figure, nullptr);
        dzScene->addNode(m_figure);
        // The mirror works on the figure of the primary selection, so without this the pose would
        // stay as it was and the comparison would fail.
        dzScene->setPrimarySelection(m_figure);
        ASSERT_TRUE(tarnwick::detectFigureKind(m_figure));
    }
    void TearDown() override
    {
        tarnwick::setTempFolder(QString());
        SceneTest::TearDown();
    }
    QHash<QString, DzVec3> worldPositions() const
    {
        QHash<QString, DzVec3> out;
        for (int slot = 0; slot < tarnwick::kBoneSlots; ++slot) {
            // An empty slot is left out here and shows up later, when the number of checked bones
            // falls short of kBoneSlots.
            if (DzBone *b = tarnwick::boneAt(m_figure, slot))
                out.insert(b->getName(), b->getWSPos(0));
        }
        return out;
    }

    DzSkeleton *m_figure = nullptr;
};

TEST_P(MirrorGeometryTest, EveryBoneTakesItsOppositesMirroredPlace)
{
    // A lopsided pose of small angles (inside every limit), and some one-sided controls.
    for (int slot = 1; slot < tarnwick::kBoneSlots; ++slot) {
        DzBone *b = tarnwick::boneAt(m_figure, slot);
        ASSERT_NE(b, nullptr);
        // The three remainders give X -2 to 2, Y -1 to 1 and Z -1.5 to 1.5 degrees. Slot 8, for
        // example, gets 1, 1 and -1. The different periods keep opposite bones from sharing one
        // pose by a regular pattern.
        b->getXRotControl()->setValue(0, float(slot % 5) - 2.0f);
        b->getYRotControl()->setValue(0, float(slot % 3) - 1.0f);
        b->getZRotControl()->setValue(0, float(slot % 7) * 0.5f - 1.5f);
    }
    for (const char *name : {"pCTRLArmsUpLeft", "pCTRLlHandFist", "pCTRLWaistTwist", "pCTRLKneesUpRight"}) {
        // A control that one of the figures does not have is passed over.
        if (DzFloatProperty *p = tarnwick::findPoseControl(QString::fromLatin1(name), m_figure))
            p->setValue(0, 0.25f);
    }
    const QHash<QString, DzVec3> before = worldPositions();
    tarnwick::MirrorOptions options;
    options.includeChildren = options.includeFace = options.wholeFigure = true;
    tarnwick::applyMirroredPose(m_figure, options);
    const QHash<QString, DzVec3> after = worldPositions();
    int checked = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QString opposite = tarnwick::oppositeBoneName(it.key());
        // A bone without an opposite lies on the centre line and is compared with its own earlier
        // place, so {2, 5, 1} has to become {-2, 5, 1}.
        const DzVec3 was = before.value(opposite.isEmpty() ? it.key() : opposite);
        const DzVec3 expected(-was.m_x, was.m_y, was.m_z);
        EXPECT_TRUE(it.value().isClose(expected, 1e-3))
            << it.key().toStdString() << ": (" << it.value().m_x << ", " << it.value().m_y << ", " << it.value().m_z
            << ") instead of (" << expected.m_x << ", " << expected.m_y << ", " << expected.m_z << ")";
        ++checked;
    }
    EXPECT_EQ(checked, tarnwick::kBoneSlots);
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, MirrorGeometryTest, ::testing::Values("Genesis8Female", "Genesis8_1Male"));

} // namespace
