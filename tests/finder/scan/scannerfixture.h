#pragma once

// Shared pieces of the scanner tests: an application with content directories in a temporary
// folder, the finder's data files there too, one selected built-in figure that writes presets,
// and message boxes answered without a user.

#include "common/files.h"
#include "common/scenesetup.h"
#include "common/testapp.h"
#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "finder/scan/posescanner.h"
#include "finder/scan/scancache.h"
#include "finder/store/finderstate.h"
#include "presets/posereset.h"
#include "presets/presetwriter.h"

#include <dzapp.h>
#include <dzbone.h>
#include <dzcontentmgr.h>
#include <dzdialoganswers.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzprogress.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

// A bone's rotation channels in degrees.
struct BoneAngles {
    QByteArray bone;
    float x, y, z;
};
using Pose = QVector<BoneAngles>;

// The same pose seen in a mirror through x = 0: sides exchanged, y and z angles negated.
inline Pose mirrored(const Pose &pose)
{
    Pose out;
    for (BoneAngles a : pose) {
        if (a.bone.startsWith('l'))
            a.bone[0] = 'r';
        else if (a.bone.startsWith('r'))
            a.bone[0] = 'l';
        out.append({a.bone, a.x, -a.y, -a.z});
    }
    return out;
}

class ScannerTest : public ::testing::Test {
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
        m_app = std::make_unique<DzApp>();
        m_dataFolder = m_temp.path() + QStringLiteral("/Studio/data/KWEN/Tarnwick/");
        tarnwick::setFinderFiles(m_dataFolder, QStringLiteral("t"));
        startAnsweringDialogs();
        DzProgress::clearLog();
        addFigure("Genesis8Female");
        // Every progress report reaches the dialog: the clock moves on a second per look.
        tarnwick::setScanProgressPace(&ScannerTest::advancingClock, 250);
        // The files of a test are written just before its scans: a re-scan trusts them as soon as
        // their times lie before its start.
        tarnwick::setScanRaceWindow(0);
    }
    static qint64 advancingClock()
    {
        static qint64 now = 0;
        return now += 1000;
    }
    void TearDown() override
    {
        tarnwick::setScanProgressPace(nullptr, 250);
        tarnwick::setScanRaceWindow(-1);
        DzProgress::cancelAfter(-1);
        stopAnsweringDialogs();
        dzScene->clear();
        m_app.reset();
        tarnwick::setFinderFiles(QString(), QString());
        tarnwick::releaseFinderTables();
    }

    // Adds and selects a built-in figure; later presets are written from it.
    DzSkeleton *addFigure(const char *name)
    {
        m_figure = addSelectedFigure(name);
        EXPECT_EQ(tarnwick::selectedFigure(), m_figure);
        return m_figure;
    }
    // A content directory under the temporary folder, listed with the host.
    QString contentDir(const QString &name)
    {
        const QString path = m_temp.path() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        m_app->getContentMgr()->addContentDirectory(path);
        return path;
    }
    void pose(const Pose &angles) const
    {
        tarnwick::resetWholePose(m_figure, 0);
        for (const BoneAngles &a : angles) {
            DzBone *b = m_figure->findBone(QString::fromLatin1(a.bone));
            ASSERT_NE(b, nullptr) << a.bone.constData();
            b->getXRotControl()->setValue(0, a.x);
            b->getYRotControl()->setValue(0, a.y);
            b->getZRotControl()->setValue(0, a.z);
        }
    }
    // Poses the figure and writes its preset to path (folders made as needed).
    void writePose(const QString &path, const Pose &angles, bool compressed = false) const
    {
        pose(angles);
        QDir().mkpath(QFileInfo(path).path());
        tarnwick::writePosePreset(path, 0, compressed);
        tarnwick::resetWholePose(m_figure, 0);
    }
    // The last dialog answered as "kind|title|text"; empty when none was.
    static QString lastDialogLine()
    {
        if (DzDialogAnswers::log().isEmpty())
            return QString();
        const DzDialogAnswers::Entry e = lastDialog();
        return e.kind + QLatin1Char('|') + e.title + QLatin1Char('|') + e.text;
    }
    static QStringList indexedPaths()
    {
        QStringList paths;
        const tarnwick::FinderState &s = tarnwick::finderState();
        for (int i = 0; i < s.indexCount; ++i)
            paths << s.entries[std::size_t(i)].path;
        return paths;
    }
    float channel(const char *bone, int axis) const { return rotationChannel(boneOf(m_figure, bone), axis)->getValue(0); }

    QTemporaryDir m_temp;
    std::unique_ptr<DzApp> m_app;
    QString m_dataFolder;
    DzSkeleton *m_figure = nullptr;
};

// Three distinct full-body poses.
inline const Pose kSit = {{"lThighBend", -90, 0, 0}, {"rThighBend", -90, 0, 0}, {"lShin", 90, 0, 0}, {"rShin", 90, 0, 0}};
inline const Pose kArmsUp = {{"lShldrBend", 0, 0, 110}, {"rShldrBend", 0, 0, -110}};
inline const Pose kPointLeft = {{"lShldrBend", 0, -20, 85}, {"lForearmBend", 0, -5, 0}, {"chestUpper", 0, 10, 0},
                                {"lThighBend", -10, 0, 0}};
