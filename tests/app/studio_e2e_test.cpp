// The studio as a program: run offscreen with a script, end to end.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the studio as a child process and judges it from outside, by exit status, printed text and
// the files it leaves. studio() puts together the arguments and environment, waits for the end and
// returns the outcome as a StudioRun; script() gives the path of a test script and expectDrawn()
// examines a screenshot. Home, data, temporary and content folders are placed in the fixture's own
// temporary directory, so the tests share no files through them.
struct StudioRun {
    // Stays -1 when the program did not finish and becomes -2 when it crashed; otherwise it is the
    // program's exit code.
    int status = -1;
    QString out, err;
};

class StudioTest : public ::testing::Test {
protected:
    // A failed assertion here makes gtest skip the test body, so no run starts without a usable
    // directory.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Just forms the path. Nothing is created, so a file found there later was made by the studio
    // or by an explicit step of the test.
    QString path(const QString &name) const { return dir.filePath(name); }

    // The studio with its folders in the test's own directory (unless withFolders is false);
    // extra arguments after them. The variables named in unset are left out of its environment.
    StudioRun studio(const QStringList &extra, const QStringList &unset = {}, bool withFolders = true)
    {
        QStringList args;
        if (withFolders)
            args = QStringList{QStringLiteral("--offscreen"),      QStringLiteral("--data"),
                               path(QStringLiteral("data")),       QStringLiteral("--temp"),
                               path(QStringLiteral("Temp/studio")), QStringLiteral("--content"),
                               path(QStringLiteral("content"))};
        args += extra;
        QProcess p;
        // Starts from the caller's environment, so that search paths for programs and libraries
        // stay in force; the inserts below replace single variables.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        env.insert(QStringLiteral("HOME"), dir.path());
        // Done after the inserts, so a name in unset wins even over a variable set just above, as
        // the test without XDG_RUNTIME_DIR needs.
        for (const QString &name : unset)
            env.remove(name);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TARNWICK_STUDIO), args);
        StudioRun r;
        // False after two minutes, but also when the program could not be started. The second wait
        // lets the killed process end before the QProcess is destroyed.
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            r.err = QStringLiteral("the studio did not finish");
            return r;
        }
        // After a crash the exit code has no meaning, so -2 stands in and matches no status a test
        // expects.
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    static QString script(const char *name)
    {
        return QStringLiteral(TARNWICK_SOURCE_DIR "/tests/app/scripts/") + QLatin1String(name);
    }

    QTemporaryDir dir;
};

// A screenshot shows something: many colours, and bones drawn in the highlight colour of the
// selected figure somewhere in the middle of the picture (the viewport).
void expectDrawn(const QString &file)
{
    QImage shot(file);
    ASSERT_FALSE(shot.isNull()) << qPrintable(file);
    EXPECT_GE(shot.width(), 800);
    EXPECT_GE(shot.height(), 600);
    QSet<QRgb> colours;
    int highlighted = 0;
    // Takes every second pixel in both directions, a quarter of the picture: 800 by 600 gives 400
    // * 300 = 120000 samples. The limits below count samples, not pixels.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            colours.insert(c.rgb());
            // The selected figure's amber, in the middle third.
            if (x > shot.width() / 3 && x < 2 * shot.width() / 3 && c.red() > 200 && c.green() > 120 &&
                c.green() < 200 && c.blue() < 110)
                ++highlighted;
        }
    // A blank window or a few flat areas would stay well below this many distinct colours.
    EXPECT_GT(colours.size(), 200);
    EXPECT_GT(highlighted, 50);
}

TEST_F(StudioTest, ScriptDrivesFigureSelectionValuesUndoAndDialogs)
{
    // The test does not make the shots folder, so the studio has to create it to save the picture.
    const QString shot = path(QStringLiteral("shots/e2e.png"));
    const StudioRun r = studio({QStringLiteral("--script"), script("e2e.js"), QStringLiteral("--screenshot"), shot});
    ASSERT_EQ(r.status, 0) << qPrintable(r.out) << qPrintable(r.err);
    // Status 0 alone would also fit a script that was never run, so its closing message is
    // required too.
    EXPECT_TRUE(r.out.contains(QStringLiteral("e2e: all checks passed"))) << qPrintable(r.out);
    expectDrawn(shot);
}

TEST_F(StudioTest, ScriptReachesFilesContentDirectoriesAndDialogs)
{
    const StudioRun r = studio({QStringLiteral("--script"), script("api.js")});
    ASSERT_EQ(r.status, 0) << qPrintable(r.out) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("api: all checks passed"))) << qPrintable(r.out);
}

TEST_F(StudioTest, WithoutAScriptItSaysWhereItsScreenshotWent)
{
    const QString shot = path(QStringLiteral("plain.png"));
    const StudioRun r = studio({QStringLiteral("--screenshot"), shot});
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(shot)) << qPrintable(r.out);
    expectDrawn(shot);
    // The plug-in found the host's folders.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Temp/studio/icon.png"))));
}

TEST_F(StudioTest, AnUncaughtErrorPrintsItsLineAndEndsWithStatusOne)
{
    const StudioRun r = studio({QStringLiteral("--script"), script("fails.js")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("before the error")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("not reached")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("fails.js:3:"))) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("noSuchFunction"))) << qPrintable(r.err);
}

TEST_F(StudioTest, AppExitEndsTheScriptWithItsCode)
{
    const StudioRun r = studio({QStringLiteral("--script"), script("exits.js")});
    // A code that is neither 0 nor the 1 of an uncaught error, so it can have come just from the
    // script's own exit.
    EXPECT_EQ(r.status, 7) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(path(QStringLiteral("data"))));
    EXPECT_FALSE(r.out.contains(QStringLiteral("not reached")));
}

TEST_F(StudioTest, BadFlagsAndMissingFoldersGetClearOutcomes)
{
    StudioRun r = studio({QStringLiteral("--no-such-flag")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no-such-flag"))) << qPrintable(r.err);

    // An unknown figure is a bad value: it is named with the known ones, and nothing starts.
    const QString shot = path(QStringLiteral("bare.png"));
    r = studio({QStringLiteral("--figure"), QStringLiteral("Nobody"), QStringLiteral("--screenshot"), shot});
    EXPECT_EQ(r.status, 2) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("\"Nobody\""))) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Genesis8Female, Genesis8Male"))) << qPrintable(r.err);
    // The last run in this test writes to the same path, so this check has to come before it.
    EXPECT_FALSE(QFileInfo::exists(shot));

    // --fresh makes its own folders: asking for others as well is refused.
    r = studio({QStringLiteral("--fresh")});
    // studio() has already added --data, --temp and --content, so --fresh alone is enough to
    // conflict. --content is not the cause: the test of --fresh further down passes both together.
    EXPECT_EQ(r.status, 2) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--fresh"))) << qPrintable(r.err);

    // No plug-ins: the studio still runs, saying what it left out.
    r = studio({QStringLiteral("--plugins"), path(QStringLiteral("nothing-here")), QStringLiteral("--figure"),
                QStringLiteral("none"), QStringLiteral("--screenshot"), shot});
    EXPECT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("nothing-here"))) << qPrintable(r.err);
    EXPECT_TRUE(QFileInfo::exists(shot));
}

TEST_F(StudioTest, HelpListsEveryOptionWithItsDefaultAndTheBuiltInFigures)
{
    const StudioRun r = studio({QStringLiteral("--help")});
    EXPECT_EQ(r.status, 0);
    for (const char *option : {"--data", "--temp", "--fresh", "--docs", "--content", "--figure", "--plugins", "--script",
                               "--screenshot", "--offscreen"}) {
        // Matches the option at the start of a line indented by two spaces, so a mention inside
        // another option's text does not count. The space or < after it rules out longer options
        // that begin the same way.
        const int at = r.out.indexOf(QRegularExpression(QStringLiteral("\\n  %1[ <]").arg(QLatin1String(option))));
        ASSERT_GE(at, 0) << option << "\n" << qPrintable(r.out);
        // The search starts one past at, because the option's own line fits this pattern too. The
        // text between the two positions is that option's entry.
        const int next = r.out.indexOf(QRegularExpression(QStringLiteral("\\n  -")), at + 1);
        EXPECT_TRUE(r.out.mid(at, next - at).contains(QStringLiteral("default"))) << option;
    }
    EXPECT_TRUE(r.out.contains(QStringLiteral("Genesis8Female, Genesis8Male, Genesis8_1Female, Genesis8_1Male")))
        << qPrintable(r.out);
}

// A normal start says which data folder it uses, and the framework adds nothing on stderr, even
// without XDG_RUNTIME_DIR.
TEST_F(StudioTest, ANormalStartNamesItsDataFolderAndIsQuietOnStderr)
{
    // Made beforehand, so that a missing content folder cannot be the cause of a message on
    // stderr.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("content"))));
    const QString shot = path(QStringLiteral("quiet.png"));
    const StudioRun r = studio({QStringLiteral("--screenshot"), shot}, {QStringLiteral("XDG_RUNTIME_DIR")});
    EXPECT_EQ(r.status, 0);
    // Compared as a whole, so a single warning from Qt fails the test as well.
    EXPECT_EQ(r.err, QString());
    EXPECT_TRUE(r.out.contains(QStringLiteral("data folder ") + path(QStringLiteral("data")))) << qPrintable(r.out);
}

// --fresh runs in new, empty folders of its own and removes them at exit.
TEST_F(StudioTest, FreshRunsInItsOwnFoldersAndRemovesThem)
{
    // Built by hand and run with withFolders false, since the --data and --temp that studio() adds
    // would make it refuse --fresh.
    QStringList args{QStringLiteral("--offscreen"), QStringLiteral("--fresh"), QStringLiteral("--content"),
                     path(QStringLiteral("content")), QStringLiteral("--script"), script("exits.js")};
    const StudioRun r = studio(args, {}, false);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("data folder (\\S+) \\(fresh, removed at exit\\)")).match(r.out);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(r.out);
    // HOME points into the test's directory as well, so this also rules out a folder made under
    // the home directory.
    EXPECT_FALSE(m.captured(1).startsWith(dir.path())) << qPrintable(m.captured(1));
    // studio() returns after the process has ended, so the removal at exit is already due.
    EXPECT_FALSE(QFileInfo::exists(m.captured(1))) << qPrintable(m.captured(1));
    // One mention is the start message matched above; at least one more has to come from the
    // script.
    EXPECT_GE(r.out.count(m.captured(1)), 2) << "the script saw the same data folder";
}

} // namespace
