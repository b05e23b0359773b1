/*
 * Each test here builds a small pose library on disk, lets the finder scan it and checks what came
 * out. SetUp resets the process-wide scene, finder tables, dialog answers and progress log, points
 * the finder at a temporary folder and adds a figure. A test then lists folders with contentDir
 * and fills them through writePose, which turns the bones of m_figure and saves them. After the
 * scan, indexedPaths, fileBytes and lastDialog show its results. TearDown undoes the process-wide
 * settings, since they would outlast the test.
 */
#pragma once

// Shared pieces of the scanner tests: an application with content directories in a temporary
// folder, the finder's data files there too, one selected built-in figure that writes presets,
// and message boxes answered without a user.

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "finder/finderstate.h"
#include "finder/posescanner.h"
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
        // The first letter alone decides the side: lShin becomes rShin, while chestUpper keeps its
        // name and only has its angles negated, so y 10 becomes -10.
        if (a.bone.startsWith('l'))
            a.bone[0] = 'r';
        else if (a.bone.startsWith('r'))
            a.bone[0] = 'l';
        out.append({a.bone, a.x, -a.y, -a.z});
    }
    return out;
}

inline QApplication &scannerTestApplication()
{
    // QApplication keeps references to argc and argv for as long as it lives, so these must be
    // static.
    static int argc = 1;
    static char name[] = "finder_scanner_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        // Qt reads the platform while the application is constructed, so this has to come first;
        // it lets the tests run without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scannerTestApplication();
        dzInitCore();
        dzScene->clear();
        dzScene->setTime(0);
        dzUndoStack->clear();
        tarnwick::buildFigureTables();
        tarnwick::releaseFinderTables();
        tarnwick::allocateFinderTables();
        // A failure here skips the test body, but TearDown still runs, with m_app still null.
        ASSERT_TRUE(m_temp.isValid());
        m_app = std::make_unique<DzApp>();
        m_dataFolder = m_temp.path() + QStringLiteral("/Studio/data/KWEN/Tarnwick/");
        tarnwick::setFinderFiles(m_dataFolder, QStringLiteral("t"));
        DzDialogAnswers::setEnabled(true);
        DzDialogAnswers::clearQueue();
        DzDialogAnswers::clearLog();
        DzProgress::clearLog();
        addFigure("Genesis8Female");
        // Every progress report reaches the dialog: the clock moves on a second per look.
        tarnwick::setScanProgressPace(&ScannerTest::advancingClock, 250);
    }
    // The first look gives 1000, the next 2000, so two looks are always further apart than the
    // pace of 250. The count runs on from test to test and never steps back.
    static qint64 advancingClock()
    {
        static qint64 now = 0;
        return now += 1000;
    }
    void TearDown() override
    {
        tarnwick::setScanProgressPace(nullptr, 250);
        DzProgress::cancelAfter(-1);
        DzDialogAnswers::clearQueue();
        DzDialogAnswers::setEnabled(false);
        dzScene->clear();
        m_app.reset();
        tarnwick::setFinderFiles(QString(), QString());
        tarnwick::releaseFinderTables();
    }

    // Adds and selects a built-in figure; later presets are written from it.
    DzSkeleton *addFigure(const char *name)
    {
        m_figure = DzFigureFactory::createFigure(QLatin1String(name));
        EXPECT_NE(m_figure, nullptr) << name;
        dzScene->addNode(m_figure);
        dzScene->setPrimarySelection(m_figure);
        // writePosePreset is given no figure, so the selection has to be the one that pose turns.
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
    // Starts from the reset pose, so bones that are not listed stay there and nothing carries over
    // from an earlier call. The values are set at time 0, where writePose saves and channel reads.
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
    // A missing file and an empty one both give an empty array.
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces earlier contents; a short write fails the test.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QString lastDialog()
    {
        const QList<DzDialogAnswers::Entry> log = DzDialogAnswers::log();
        return log.isEmpty() ? QString() : log.last().kind + QLatin1Char('|') + log.last().title + QLatin1Char('|') + log.last().text;
    }
    static QStringList indexedPaths()
    {
        QStringList paths;
        const tarnwick::FinderState &s = tarnwick::finderState();
        // Entries are counted by indexCount, and the paths keep the order of the index.
        for (int i = 0; i < s.indexCount; ++i)
            paths << s.entries[std::size_t(i)].path;
        return paths;
    }
    // Axis 0 is x, 1 is y and anything else z; the bone must exist in the figure.
    float channel(const char *bone, int axis) const
    {
        DzBone *b = m_figure->findBone(QLatin1String(bone));
        DzFloatProperty *c = axis == 0 ? b->getXRotControl() : axis == 1 ? b->getYRotControl() : b->getZRotControl();
        return c->getValue(0);
    }

    // Declared first and so destroyed last: the folder outlasts the other members.
    QTemporaryDir m_temp;
    std::unique_ptr<DzApp> m_app;
    QString m_dataFolder;
    DzSkeleton *m_figure = nullptr;
};

// Three distinct full-body poses.
inline const Pose kSit = {{"lThighBend", -90, 0, 0}, {"rThighBend", -90, 0, 0}, {"lShin", 90, 0, 0}, {"rShin", 90, 0, 0}};
// Its own mirror image: 110 on the left becomes -110 on the right and the other way round.
inline const Pose kArmsUp = {{"lShldrBend", 0, 0, 110}, {"rShldrBend", 0, 0, -110}};
// Differs from its mirror image, where rShldrBend gets y 20 and z -85.
inline const Pose kPointLeft = {{"lShldrBend", 0, -20, 85}, {"lForearmBend", 0, -5, 0}, {"chestUpper", 0, 10, 0},
                                {"lThighBend", -10, 0, 0}};
