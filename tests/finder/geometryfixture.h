#pragma once

// Shared pieces of the pose geometry tests: a scene holding one built-in figure, fresh finder
// tables and settings, and the geometry state at its start.

#include "finder/finderstate.h"
#include "finder/geometrystate.h"
#include "finder/posesignature.h"
#include "finder/browsestate.h"
#include "finder/tarnwicksettings.h"

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <gtest/gtest.h>

#include <cmath>

constexpr double kPi = 3.14159265358979323846;
inline double degrees(double d) { return d * kPi / 180.0; }

class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dzInitCore();
        dzScene->clear();
        dzScene->setTime(0);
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
        b->getXRotControl()->setValue(0, x);
        b->getYRotControl()->setValue(0, y);
        b->getZRotControl()->setValue(0, z);
    }
    // Appends the figure's pose as it stands to the index; returns its position.
    int indexFigure() const
    {
        tarnwick::FinderState &s = tarnwick::finderState();
        const int i = s.indexCount++;
        tarnwick::computeSignature(i, m_figure, 0);
        return i;
    }

    DzSkeleton *m_figure = nullptr;
};
