// The application services: content directories, settings, progress, GUIDs and versions.
#include "common/testapp.h"

#include <dzapp.h>
#include <dzappsettings.h>
#include <dzcontentmgr.h>
#include <dzguid.h>
#include <dzmainwindow.h>
#include <dzprogress.h>
#include <dzversion.h>

#include <QDir>
#include <QProgressDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a new DzApp, so directories and recorded URLs do not carry over. The progress log
// and the cancel request are static, so SetUp resets them by hand; otherwise a request left by one
// test could cancel a run in the next.
class HostServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        app = std::make_unique<DzApp>();
        DzProgress::clearLog();
        DzProgress::cancelAfter(-1);
    }
    std::unique_ptr<DzApp> app;
};

// Paths are compared and stored in cleaned form: "/content/b/" is kept as "/content/b", and
// "/content/./b" is then refused as a duplicate. A backslash is an ordinary character of the name
// and must come back unchanged.
TEST_F(HostServicesTest, ContentDirectoriesKeepTheirOrderAndAreListedOnce)
{
    DzContentMgr *mgr = app->getContentMgr();
    EXPECT_TRUE(mgr->addContentDirectory(QStringLiteral("/content/b/")));
    EXPECT_TRUE(mgr->addContentDirectory(QStringLiteral("/content/a")));
    EXPECT_FALSE(mgr->addContentDirectory(QStringLiteral("/content/./b")));  // the same folder
    EXPECT_FALSE(mgr->addContentDirectory(QStringLiteral("  ")));
    EXPECT_TRUE(mgr->addContentDirectory(QStringLiteral("/content/with \\ backslash")));
    ASSERT_EQ(mgr->getNumContentDirectories(), 3);
    EXPECT_EQ(mgr->getContentDirectoryPath(0), QStringLiteral("/content/b"));
    EXPECT_EQ(mgr->getContentDirectoryPath(1), QStringLiteral("/content/a"));
    EXPECT_EQ(mgr->getContentDirectoryPath(2), QStringLiteral("/content/with \\ backslash"));
    // An index outside 0 to 2 gives a null string, on either side of the range.
    EXPECT_EQ(mgr->getContentDirectoryPath(3), QString());
    EXPECT_EQ(mgr->getContentDirectoryPath(-1), QString());
    EXPECT_TRUE(mgr->removeContentDirectory(QStringLiteral("/content/b")));
    EXPECT_FALSE(mgr->removeContentDirectory(QStringLiteral("/content/b")));
    mgr->clearContentDirectories();
    EXPECT_EQ(mgr->getNumContentDirectories(), 0);
}

TEST_F(HostServicesTest, SettingsPersistInTheSettingsFileByGroup)
{
    QTemporaryDir dir;
    // Set before the first DzAppSettings is made, so that the reads and writes below go to this
    // temporary file.
    app->setSettingsFilePath(dir.filePath(QStringLiteral("settings.ini")));
    DzAppSettings a(QStringLiteral("TARNWICK_settings"));
    EXPECT_FALSE(a.getBoolValue(QStringLiteral("docked")));
    EXPECT_TRUE(a.getBoolValue(QStringLiteral("docked"), true));
    a.setBoolValue(QStringLiteral("docked"), true);
    a.setIntValue(QStringLiteral("count"), 5);
    // A fresh object does the reading, which shows that the value is held by group name and not
    // inside a.
    EXPECT_TRUE(DzAppSettings(QStringLiteral("TARNWICK_settings")).getBoolValue(QStringLiteral("docked")));
    EXPECT_EQ(DzAppSettings(QStringLiteral("TARNWICK_settings")).getIntValue(QStringLiteral("count")), 5);
    EXPECT_FALSE(DzAppSettings(QStringLiteral("other")).contains(QStringLiteral("docked")));
    // A value that is not a number reads as the default.
    a.setStringValue(QStringLiteral("count"), QStringLiteral("many"));
    EXPECT_EQ(a.getIntValue(QStringLiteral("count"), 9), 9);
    a.remove(QStringLiteral("docked"));
    EXPECT_FALSE(a.contains(QStringLiteral("docked")));
}

TEST_F(HostServicesTest, SettingsWithoutAFileLastForTheRun)
{
    app->setSettingsFilePath(QString());
    // The temporary is gone after this statement, so the value has to be held elsewhere for the
    // next line to find it. Group h must not see it.
    DzAppSettings(QStringLiteral("g")).setBoolValue(QStringLiteral("k"), true);
    EXPECT_TRUE(DzAppSettings(QStringLiteral("g")).getBoolValue(QStringLiteral("k")));
    EXPECT_FALSE(DzAppSettings(QStringLiteral("h")).getBoolValue(QStringLiteral("k")));
}

TEST_F(HostServicesTest, SettingsInAFolderThatCannotBeWrittenKeepTheDefaults)
{
    // On Linux /proc is a virtual file system in which no folder can be created, not even by root.
    // The write is lost without an error, and the read gives the default, false.
    app->setSettingsFilePath(QStringLiteral("/proc/no/such/folder/settings.ini"));
    DzAppSettings s(QStringLiteral("g"));
    s.setBoolValue(QStringLiteral("k"), true);
    EXPECT_FALSE(DzAppSettings(QStringLiteral("g")).getBoolValue(QStringLiteral("k")));
}

TEST_F(HostServicesTest, ProgressCancelledAfterTheRequestedUpdates)
{
    // Counts calls, not steps: step(50) is the first, step() the second, and update(70) the third,
    // which cancels. Step advances from the current position, while update sets it, so the log
    // ends at 70 with 3 updates.
    DzProgress::cancelAfter(3);
    DzProgress p(QStringLiteral("Scanning..."), 100, true, true);
    p.step(50);
    EXPECT_FALSE(p.isCancelled());
    p.step();
    EXPECT_FALSE(p.isCancelled());
    p.update(70);
    EXPECT_TRUE(p.isCancelled());
    p.finish();
    // The request was for that run only.
    DzProgress next(QStringLiteral("Next"), 10, true);
    next.step(10);
    EXPECT_FALSE(next.isCancelled());
    next.finish();

    const QList<DzProgress::Record> log = DzProgress::log();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].info, QStringLiteral("Scanning..."));
    EXPECT_EQ(log[0].lastStep, 70);
    EXPECT_EQ(log[0].updates, 3);
    EXPECT_TRUE(log[0].cancelled);
    EXPECT_TRUE(log[0].finished);
    EXPECT_FALSE(log[1].cancelled);
}

TEST_F(HostServicesTest, ProgressStaysWithinItsStepsAndOnlyCancellableRunsCancel)
{
    // Asks for a cancel straight away, but the run is created with false as its third argument and
    // so cannot be cancelled.
    DzProgress::cancelAfter(0);
    DzProgress p(QStringLiteral("Updating..."), 10, false);
    EXPECT_FALSE(p.isCancelled());
    // Positions are clamped to the range of the run: 25 of 10 stops at 10, and -4 goes to 0. A
    // total of 0 is raised to 1 further down.
    p.step(25);
    EXPECT_EQ(p.getCurrentStep(), 10);
    p.update(-4);
    EXPECT_EQ(p.getCurrentStep(), 0);
    p.finish();
    p.step(3);  // ignored once finished
    EXPECT_EQ(p.getCurrentStep(), 0);
    DzProgress zero(QStringLiteral("none"), 0, true);
    EXPECT_EQ(zero.getTotalSteps(), 1);
}

TEST_F(HostServicesTest, ProgressIsADialogWhenThereIsAMainWindow)
{
    DzMainWindow window;
    {
        DzProgress p(QStringLiteral("Scanning..."), 100, true);
        QProgressDialog *dialog = window.findChild<QProgressDialog *>();
        ASSERT_NE(dialog, nullptr);
        p.step(40);
        EXPECT_EQ(dialog->value(), 40);
        dialog->cancel();  // the user's cancel button
        EXPECT_TRUE(p.isCancelled());
    }
    // A deferred delete waits for an event loop, and none runs here, so these events are delivered
    // by hand before the dialog can be expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.findChild<QProgressDialog *>(), nullptr);
    // value(0) gives a default record when the log is empty, so a missing entry fails the check
    // without a crash.
    EXPECT_TRUE(DzProgress::log().value(0).finished);
}

// Closing the dialog at the end is not the user's cancel button: a finished run stays uncancelled.
TEST_F(HostServicesTest, AProgressDialogRunThatFinishesIsNotCancelled)
{
    DzMainWindow window;
    DzProgress p(QStringLiteral("Scanning..."), 10, true);
    // Reaches the last step, where a QProgressDialog by default resets and closes itself. That
    // must not count as a cancel, nor must the finish that follows.
    p.step(10);
    p.finish();
    EXPECT_FALSE(p.isCancelled());
    ASSERT_EQ(DzProgress::log().size(), 1);
    EXPECT_TRUE(DzProgress::log()[0].finished);
    EXPECT_FALSE(DzProgress::log()[0].cancelled);
}

TEST_F(HostServicesTest, ClearingTheLogDuringARunIsHarmless)
{
    DzProgress p(QStringLiteral("a"), 10, true);
    // Drops the record of p while p is still running. The record of q then takes the first place,
    // and p.step(5) must not write into it: the last step has to read 2, not 5.
    DzProgress::clearLog();
    DzProgress q(QStringLiteral("b"), 10, true);
    p.step(5);
    q.step(2);
    ASSERT_EQ(DzProgress::log().size(), 1);
    EXPECT_EQ(DzProgress::log()[0].info, QStringLiteral("b"));
    EXPECT_EQ(DzProgress::log()[0].lastStep, 2);
}

TEST_F(HostServicesTest, UrlsAreRecordedWithoutOpeningABrowser)
{
    app->showURL(QStringLiteral("https://example.invalid/a"));
    // A null address adds nothing to the list, which therefore keeps one entry.
    app->showURL(QString());
    EXPECT_EQ(app->getURLsShown(), QStringList{QStringLiteral("https://example.invalid/a")});
}

TEST_F(HostServicesTest, DialogParentIsTheMainWindowWhenThereIsOne)
{
    // Without a main window there is no parent, so callers must accept nullptr. The window
    // registers itself with the application when it is constructed.
    EXPECT_EQ(app->getDialogParent(), nullptr);
    DzMainWindow window;
    EXPECT_EQ(app->getInterface(), &window);
    EXPECT_EQ(app->getDialogParent(), &window);
}

// Letter case and braces do not matter when reading, while toString writes capitals in braces.
// Text that cannot be parsed gives the null GUID and no other sign of failure.
TEST(GuidTest, ParsesWithOrWithoutBracesAndRefusesGarbage)
{
    const DzGuid a = DzGuid::fromString(QStringLiteral("{31be471b-2f53-4624-9b33-33c37533e3ba}"));
    EXPECT_FALSE(a.isNull());
    EXPECT_EQ(a, DzGuid::fromString(QStringLiteral("31BE471B-2F53-4624-9B33-33C37533E3BA")));
    EXPECT_EQ(a.toString(), QStringLiteral("{31BE471B-2F53-4624-9B33-33C37533E3BA}"));
    EXPECT_TRUE(DzGuid::fromString(QStringLiteral("not a guid")).isNull());
    EXPECT_TRUE(DzGuid::fromString(QString()).isNull());
}

TEST(VersionTest, OrdersPartByPart)
{
    EXPECT_LT(DzVersion(4, 5, 0, 100), DzVersion(4, 6, 0, 0));
    EXPECT_LT(DzVersion(4, 5, 0, 99), DzVersion(4, 5, 0, 100));
    EXPECT_FALSE(DzVersion(4, 5, 0, 100) < DzVersion(4, 5, 0, 100));
    EXPECT_EQ(DzVersion(0, 93, 0, 0).toString(), QStringLiteral("0.93.0.0"));
    EXPECT_EQ(DzVersion(), DzVersion(0, 0, 0, 0));
}

} // namespace
