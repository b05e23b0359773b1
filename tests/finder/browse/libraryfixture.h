#pragma once

// Shared pieces of the reference pose and custom library tests: a widget application whose
// boxes and file dialogs are answered from a queue, a fresh scene with one built-in figure, the
// figure tables, and an empty Pose Finder whose data folder lies in a temporary folder.

#include "common/files.h"
#include "common/scenesetup.h"
#include "common/testapp.h"
#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "finder/store/finderstate.h"
#include "presets/presetloader.h"
#include "presets/presetstate.h"

#include <dzbone.h>
#include <dzdialoganswers.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzgzio.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class PoseLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        freshScene();
        dzUndoStack->clear();
        tarnwick::buildFigureTables();
        tarnwick::releaseFinderTables();
        tarnwick::allocateFinderTables();
        ASSERT_TRUE(m_temp.isValid());
        m_folder = m_temp.path() + QStringLiteral("/Studio ü/data/KWEN/Tarnwick/");
        tarnwick::setFinderFiles(m_folder, QStringLiteral("c0ffee00"));
        startAnsweringDialogs();
    }
    void TearDown() override
    {
        stopAnsweringDialogs();
        tarnwick::setFinderFiles(QString(), QString());
        tarnwick::releaseFinderTables();
        dzScene->clear();
        dzUndoStack->clear();
    }

    // Adds the built-in figure of that name and selects it.
    DzSkeleton *addFigure(const char *name = "Genesis8Female")
    {
        m_figure = addSelectedFigure(name);
        return m_figure;
    }
    DzBone *bone(const char *name) const { return boneOf(m_figure, name); }
    // A bone's rotation channel (axis 0, 1, 2 for x, y, z).
    DzFloatProperty *rotation(const char *name, int axis) const { return rotationChannel(bone(name), axis); }
    // A recognisable pose: a bent left forearm and a turned head.
    void pose(float forearm, float head) const
    {
        rotation("lForearmBend", 2)->setValue(0, forearm);
        rotation("head", 1)->setValue(0, head);
    }
    float forearm() const { return rotation("lForearmBend", 2)->getValue(0); }
    float head() const { return rotation("head", 1)->getValue(0); }

    // The text of a gzip-compressed file; empty when it is not one.
    static QByteArray gunzipped(const QString &path)
    {
        DzGzIO gzip(path);
        return gzip.open(QIODevice::ReadOnly) ? gzip.readAll() : QByteArray();
    }

    QTemporaryDir m_temp;
    QString m_folder;
    DzSkeleton *m_figure = nullptr;
};
