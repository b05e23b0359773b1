// Every writer of the plug-in under the two faults of a disk that takes no more: a file-size limit
// (RLIMIT_FSIZE with SIGXFSZ ignored, as a full disk shows to a writer) and a folder that takes
// no new file. Each runs in a child process so the fault stays there. A case holds when the file
// that was there keeps its bytes exactly, no temporary is left beside it, and the failure reached
// the user: a warning box for what the user asked for, the log for writes nobody waits on.

#include "finder/browse/libraryfixture.h"

#include "figure/figuredetect.h"
#include "finder/browse/applypose.h"
#include "finder/browse/browsing.h"
#include "finder/browse/customposes.h"
#include "finder/browse/referencepose.h"
#include "finder/store/browsestate.h"
#include "finder/store/crashmarker.h"
#include "finder/store/finderstate.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "finder/store/tarnwicksettings.h"
#include "maintenance/patchtargets.h"
#include "maintenance/productpatch.h"
#include "pane/commands.h"
#include "pane/panelifecycle.h"
#include "pane/panestate.h"
#include "presets/mirroring.h"
#include "presets/presetstate.h"
#include "presets/safewrite.h"

#include <dzapp.h>
#include <dzbone.h>
#include <dzcontentmgr.h>
#include <dzdialoganswers.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <ostream>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarnwick;

namespace {

enum class Fault { FileSizeLimit, ReadOnlyFolders };

const QByteArray kOldBytes = QByteArrayLiteral("the bytes that were there before, which must survive");

// What a writer's failure must leave behind it.
enum class Report { WarningBox, Log, Count };

// One writer: the file it replaces (empty when it makes only temporaries of its own), how its
// failure shows, and the user's action that makes it write.
struct WriterCase {
    const char *name;
    std::function<QString()> target;
    Report report;
    std::function<int()> run;  // the number of failures counted (Report::Count); else ignored
};

// Failures name the case, not its bytes.
void PrintTo(const WriterCase &c, std::ostream *os) { *os << c.name; }

QStringList g_log;

void keepLog(QtMsgType, const QMessageLogContext &, const QString &text) { g_log << text; }

class WriteFaultTest : public PoseLibraryTest, public ::testing::WithParamInterface<std::tuple<WriterCase, Fault>> {
protected:
    void SetUp() override
    {
        PoseLibraryTest::SetUp();
        root = m_temp.path();
        m_app = std::make_unique<DzApp>();
        m_app->setDataFolderPath(root + QStringLiteral("/Studio/data"));
        m_app->setTempPath(root + QStringLiteral("/temp/studio"));
        m_app->getContentMgr()->addContentDirectory(root + QStringLiteral("/content"));
        resetModuleState();
        setUpDataFiles(m_app->getDataFolderPath(), m_app->getTempPath());
        setTempFolder(m_app->getTempPath());
        QDir().mkpath(m_app->getTempPath());
        for (const QString &file : {paneState().files.settings, paneState().files.ranks, paneState().files.poseIndex,
                                    paneState().files.crashMarker, paneState().files.reference, customPose(),
                                    installedScript()})
            ASSERT_TRUE(writeFile(file, kOldBytes));

        ASSERT_NE(addFigure(), nullptr);
        pose(40.0f, 10.0f);

        // A pose index and ranks that differ from the old bytes, a custom pose among them.
        FinderState &f = finderState();
        f.entries[0].path = customPose();
        f.entries[0].key = 77;
        f.entries[0].kind = kFemalePoseKind;
        f.entries[0].signatureValid = true;
        f.indexCount = 1;
        setRankOfKey(77, kRankFavorite);
        tarnwickSettings().browsePosition = 0;
    }
    void TearDown() override
    {
        setTempFolder(QString());
        resetModuleState();
        crashMarker() = CrashMarker();
        m_app.reset();
        PoseLibraryTest::TearDown();
    }

    static QString customPose() { return paneState().files.customFolder + QStringLiteral("My Pose.duf"); }
    QString installedScript() const { return root + QStringLiteral("/content/Runtime/Scripts") + rowTarget(0, 0); }

    // Every file below the test's root that carries the temporaries' mark.
    QStringList temporaries() const
    {
        QStringList found;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String(kTemporaryMark)))
                found << path;
        }
        return found;
    }
    QStringList folders() const
    {
        QStringList found{root};
        QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    // Runs the case in a child under the fault; the child's status says whether the failure was
    // reported.
    int runInChild(const WriterCase &c, Fault fault)
    {
        const bool asRoot = ::geteuid() == 0;
        if (fault == Fault::ReadOnlyFolders) {
            // A child without root's override of permissions, for which the folders take nothing.
            for (const QString &dir : folders())
                QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (fault == Fault::FileSizeLimit) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{2, 2};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            } else if (asRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                ::_exit(3);
            }
            g_log.clear();
            qInstallMessageHandler(keepLog);
            const int counted = c.run();
            bool reported = false;
            if (c.report == Report::Count)
                reported = counted > 0;
            else if (c.report == Report::Log)
                reported = !g_log.filter(QStringLiteral("could not write")).isEmpty();
            else
                for (const DzDialogAnswers::Entry &e : DzDialogAnswers::log())
                    reported = reported || (e.kind == QLatin1String("warning") && e.title == QLatin1String("Error"));
            ::_exit(reported ? 0 : 1);
        }
        int status = -1;
        ::waitpid(pid, &status, 0);
        if (fault == Fault::ReadOnlyFolders) {
            for (const QString &dir : folders())
                QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadOther | QFileDevice::ExeOther);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }

    QString root;
    std::unique_ptr<DzApp> m_app;
};

const WriterCase kWriters[] = {
    {"PoseIndexOnDroppingAPoseThatIsGone", [] { return paneState().files.poseIndex; }, Report::WarningBox,
     [] {
         FinderState &f = finderState();
         f.entries[1] = f.entries[0];
         f.entries[1].path = paneState().files.folder + QStringLiteral("gone.duf");
         f.indexCount = 2;
         DzSkeleton *figure = selectedFigure();
         applyIndexedPose(1, figure, figure->findBone(QStringLiteral("hip")), 0);
         return 0;
     }},
    {"RanksOnLeavingTheBrowsePage", [] { return paneState().files.ranks; }, Report::WarningBox,
     [] {
         leaveBrowsePage();
         return 0;
     }},
    {"SettingsOnLeavingTheBrowsePage", [] { return paneState().files.settings; }, Report::WarningBox,
     [] {
         tarnwickSettings().rankMask = 3;
         runLeaveBrowsePage();
         return 0;
     }},
    {"SettingsAndRanksWhenThePaneGoes", [] { return paneState().files.settings; }, Report::Log,
     [] {
         writeDataFiles();
         return 0;
     }},
    {"CustomPoseSavedOverAnOldOne", [] { return paneState().files.customFolder + QStringLiteral("My Pose.duf"); },
     Report::WarningBox,
     [] {
         DzDialogAnswers::queue(paneState().files.customFolder + QStringLiteral("My Pose.duf"));
         saveCustomPose();
         return 0;
     }},
    {"ReferencePoseMemorizedAgain", [] { return paneState().files.reference; }, Report::WarningBox,
     [] {
         DzDialogAnswers::queue(QStringLiteral("Yes"));
         memorizeReferencePose();
         return 0;
     }},
    {"MirrorPresetsOfASwap", [] { return QString(); }, Report::WarningBox,
     [] {
         DzSkeleton *figure = selectedFigure();
         const DzFloatProperty *forearm = figure->findBone(QStringLiteral("lForearmBend"))->getZRotControl();
         const float before = forearm->getValue(0);
         runSwapPose(figure, 1, 0);
         // Nothing of the mirror is applied when it could not be written.
         if (forearm->getValue(0) != before)
             ::_exit(4);
         return 0;
     }},
    {"CrashMarker", [] { return paneState().files.crashMarker; }, Report::Log,
     [] {
         setCrashMarker();
         return 0;
     }},
    {"PatchedProductFile", [] { return QString(); }, Report::Count,
     [] {
         int unwritten = 0;
         patchProducts(&unwritten);
         return unwritten;
     }},
};

TEST_P(WriteFaultTest, OldFileKeptNoTemporaryLeftFailureReported)
{
    const WriterCase &c = std::get<0>(GetParam());
    const QString target = c.target();
    const QString script = installedScript();
    EXPECT_EQ(runInChild(c, std::get<1>(GetParam())), 0) << "the failure was not reported";
    if (!target.isEmpty()) {
        EXPECT_EQ(fileBytes(target), kOldBytes) << qPrintable(target);
    }
    EXPECT_EQ(fileBytes(script), kOldBytes);
    EXPECT_EQ(temporaries(), QStringList());
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<WriterCase, Fault>> &info)
{
    return std::string(std::get<0>(info.param).name)
           + (std::get<1>(info.param) == Fault::FileSizeLimit ? "_FileSizeLimit" : "_ReadOnlyFolders");
}

INSTANTIATE_TEST_SUITE_P(Writers, WriteFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::Values(Fault::FileSizeLimit, Fault::ReadOnlyFolders)),
                         caseName);

} // namespace
