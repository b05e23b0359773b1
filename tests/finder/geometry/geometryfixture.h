#pragma once

// Shared pieces of the pose geometry tests: a scene holding one built-in figure, fresh finder
// tables and settings, and the geometry state at its start.

#include "finder/geometry/posesignature.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/tarnwicksettings.h"

#include "common/mathchecks.h"
#include "common/scenesetup.h"

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <gtest/gtest.h>

#include <cmath>

class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshScene();
        tarnwick::tarnwickSettings() = tarnwick::TarnwickSettings();
        tarnwick::browseState() = tarnwick::BrowseState();
        tarnwick::releaseFinderTables();
        tarnwick::allocateFinderTables();
        tarnwick::initPoseGeometry();
        m_figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        ASSERT_NE(m_figure, nullptr);
        dzScene->addNode(m_figure);
    }
    void TearDown() override
    {
        dzScene->clear();
        tarnwick::releaseFinderTables();
    }

    DzBone *bone(const char *name) const { return m_figure->findBone(QString::fromLatin1(name)); }
    void rotate(const char *name, float x, float y, float z) const
    {
        DzBone *b = bone(name);
        rotationChannel(b, 0)->setValue(0, x);
        rotationChannel(b, 1)->setValue(0, y);
        rotationChannel(b, 2)->setValue(0, z);
    }
    // Appends the figure's pose as it stands to the index; returns its position.
    int indexFigure() const
    {
        tarnwick::FinderState &s = tarnwick::finderState();
        tarnwick::reserveIndexEntries(s.indexCount + 1);
        const int i = s.indexCount++;
        tarnwick::computeSignature(i, m_figure, 0);
        return i;
    }

    DzSkeleton *m_figure = nullptr;
};
