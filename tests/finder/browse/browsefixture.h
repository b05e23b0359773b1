#pragma once

// Shared pieces of the browsing tests: an application with the host's services, a scene with a
// selected Genesis 8 female, fresh Pose Finder state in a temporary data folder, and an index of
// real presets, each marked by how far it bends one bone.

#include "common/scenesetup.h"
#include "common/testapp.h"
#include "figure/bonetables.h"
#include "finder/geometry/posesignature.h"
#include "finder/store/browsestate.h"
#include "finder/store/crashmarker.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/tarnwicksettings.h"
#include "presets/presetstate.h"
#include "presets/presetwriter.h"

#include <dzapp.h>
#include <dzbone.h>
#include <dzdialoganswers.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

// The test binary's application and the host's services, made once.
inline void browseTestApplication()
{
    testApp();
    static DzApp *host = new DzApp;
    (void)host;
}

class BrowseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        browseTestApplication();
        freshScene();
        tarnwick::buildFigureTables();
        tarnwick::tarnwickSettings() = tarnwick::TarnwickSettings();
        tarnwick::browseState() = tarnwick::BrowseState();
        tarnwick::releaseFinderTables();
        tarnwick::allocateFinderTables();
        tarnwick::initPoseGeometry();
        ASSERT_TRUE(m_temp.isValid());
        m_data = m_temp.path() + QStringLiteral("/data/KWEN/Tarnwick/");
        tarnwick::setFinderFiles(m_data, QStringLiteral("0badf00d"));
        tarnwick::crashMarker() = {m_data, m_data + QStringLiteral("crash_0badf00d.dat")};
        tarnwick::setTempFolder(m_temp.path());
        m_figure = addSelectedFigure("Genesis8Female");
        ASSERT_NE(m_figure, nullptr);
        startAnsweringDialogs();
        dzUndoStack->clear();
    }
    void TearDown() override
    {
        stopAnsweringDialogs();
        dzScene->clear();
        tarnwick::setFinderFiles(QString(), QString());
        tarnwick::crashMarker() = {};
        tarnwick::setTempFolder(QString());
        tarnwick::releaseFinderTables();
    }

    DzBone *bone(const QString &name) const { return m_figure->findBone(name); }
    float rotX(const QString &name) const { return bone(name)->getXRotControl()->getValue(0); }
    void setRotX(const QString &name, float v) const { bone(name)->getXRotControl()->setValue(0, v); }

    // Writes a preset of the figure with boneName bent by marker degrees (and nothing else) into
    // folder (relative to the temporary folder) and appends it to the index. Returns its position.
    int addPose(const QString &folder, const QString &file, float marker, int kind = tarnwick::kFemalePoseKind,
                const QString &boneName = QStringLiteral("lShin"))
    {
        const QString dir = m_temp.path() + QLatin1Char('/') + folder;
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + file;
        const float before = rotX(boneName);
        setRotX(boneName, marker);
        tarnwick::writePosePreset(path, 0, false);
        tarnwick::FinderState &f = tarnwick::finderState();
        tarnwick::reserveIndexEntries(f.indexCount + 1);
        const int i = f.indexCount++;
        tarnwick::PoseIndexEntry &e = f.entries[size_t(i)];
        e.path = path;
        e.key = 5000 + i;
        e.kind = kind;
        tarnwick::computeSignature(i, m_figure, 0);
        setRotX(boneName, before);
        return i;
    }
    // Folders A, B, C of five poses each; pose i is marked by i + 1 degrees.
    void addThreeProducts()
    {
        for (int i = 0; i < 15; ++i)
            addPose(QStringLiteral("content/") + QChar('A' + i / 5), QStringLiteral("pose%1.duf").arg(i), float(i + 1));
    }
    // The pose now on the figure: the index position whose marker the lShin bend shows.
    int shownPose() const { return int(std::lround(rotX(QStringLiteral("lShin")))) - 1; }
    int position() const { return tarnwick::tarnwickSettings().browsePosition; }

    QTemporaryDir m_temp;
    QString m_data;
    DzSkeleton *m_figure = nullptr;
};
