#pragma once

// A fresh scene with one built-in figure, the figure tables and a temporary folder for the
// mirror's presets, for the tests of the pose tools.

#include "common/scenesetup.h"
#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "presets/posecontrol.h"
#include "presets/presetstate.h"

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshScene();
        tarnwick::buildFigureTables();
        ASSERT_TRUE(m_dir.isValid());
        tarnwick::setTempFolder(m_dir.path());
    }
    void TearDown() override
    {
        tarnwick::setTempFolder(QString());
        dzScene->clear();
    }

    // Adds the built-in figure of that name and selects it (or its bone named bone), so that
    // the figure model recognises it.
    DzSkeleton *addFigure(const char *name = "Genesis8Female", const char *bone = nullptr)
    {
        m_figure = addSelectedFigure(name);
        if (!m_figure)
            return nullptr;
        select(bone);
        EXPECT_EQ(tarnwick::selectedFigure(), m_figure);
        return m_figure;
    }
    // Makes the bone of that name, or the figure node for nullptr, the only selection.
    void select(const char *bone)
    {
        dzScene->setPrimarySelection(bone ? static_cast<DzNode *>(this->bone(bone)) : m_figure);
    }
    DzBone *bone(const char *name) const { return boneOf(m_figure, name); }
    // The figure's pose control of that name (figure property or morph); the test fails without it.
    DzFloatProperty *control(const char *name) const
    {
        DzFloatProperty *c = tarnwick::findPoseControl(QLatin1String(name), m_figure);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Sets the own value at time 0 of a bone's rotation channel (axis 0, 1, 2 for x, y, z).
    void rotate(const char *name, int axis, float degrees) const
    {
        rotationChannel(bone(name), axis)->setValue(0, degrees);
    }

    QTemporaryDir m_dir;
    DzSkeleton *m_figure = nullptr;
};

// Every table bone's local transform at time 0, by slot (missing bones keep identities).
struct LocalPose {
    std::array<DzQuat, tarnwick::kBoneSlots> rotation{};
    std::array<DzVec3, tarnwick::kBoneSlots> translation{};
    std::array<DzMatrix3, tarnwick::kBoneSlots> scale{};
};

inline LocalPose localPose(const DzSkeleton *figure)
{
    LocalPose pose;
    for (int slot = 0; slot < tarnwick::kBoneSlots; ++slot) {
        if (const DzBone *b = tarnwick::boneAt(figure, slot)) {
            pose.rotation[size_t(slot)] = b->getLocalRot(0);
            pose.translation[size_t(slot)] = b->getLocalPos(0);
            pose.scale[size_t(slot)] = b->getLocalScale(0);
        }
    }
    return pose;
}

// Every table bone's world rotation and position at time 0, by slot.
struct WorldPose {
    std::array<DzQuat, tarnwick::kBoneSlots> rotation{};
    std::array<DzVec3, tarnwick::kBoneSlots> position{};
};

inline WorldPose worldPose(const DzSkeleton *figure)
{
    WorldPose pose;
    for (int slot = 0; slot < tarnwick::kBoneSlots; ++slot) {
        if (const DzBone *b = tarnwick::boneAt(figure, slot)) {
            pose.rotation[size_t(slot)] = b->getWSRot(0);
            pose.position[size_t(slot)] = b->getWSPos(0);
        }
    }
    return pose;
}

// The own values at time 0 of the current kind's control table (0 for controls the figure lacks).
inline std::array<float, tarnwick::kMaxControls> controlValues(const DzSkeleton *figure)
{
    std::array<float, tarnwick::kMaxControls> values{};
    const QStringList &names = tarnwick::controlNames(tarnwick::currentFigureKind());
    for (int i = 0; i < names.size() && i < tarnwick::kMaxControls; ++i) {
        if (const DzFloatProperty *c = tarnwick::findPoseControl(names[i], figure))
            values[size_t(i)] = c->getValue(0);
    }
    return values;
}

// The mirror image through the plane x = 0 of a rotation.
inline DzQuat mirrored(const DzQuat &q) { return DzQuat::fromComponents(q.m_x, -q.m_y, -q.m_z, q.m_w); }
