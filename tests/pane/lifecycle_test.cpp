// Making and destroying the pane: data files, crash marker, instance tag, placement, saving.

#include "finder/store/crashmarker.h"
#include "finder/store/instancelock.h"
#include "pane/datafolder.h"
#include "pane/hover.h"
#include "pane/settingsfile.h"

#include "finder/store/poseindex.h"
#include "presets/presetstate.h"

#include "widgetfixture.h"

#include <dzaction.h>
#include <dzactionmgr.h>
#include <dzmainwindow.h>
#include <dzpanegroup.h>
#include <dzpanemgr.h>

#include <QDataStream>
#include <QImage>
#include <QShowEvent>

#include <sys/stat.h>

using namespace tarnwick;

namespace {

// Writes data files by hand, makes the pane, and checks what its start and its end did to them;
// the last fixture checks where the pane is docked. Numbers are stored as little-endian 32-bit
// integers, so 77 becomes 4d 00 00 00. Files and the host's temporary path must be set before
// makePane, since the pane reads them then and the tag in the file names depends on that path.
// Settings and ranks are saved by destroyPane, so checks on saved files come after it.
QByteArray crashBytes(qint32 value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << value;
    return bytes;
}

class LifecycleTest : public PaneWidgetTest {};

TEST_F(LifecycleTest, FirstStartWithoutDataFolder)
{
    // If the folder were already there, finding it after the start would prove nothing.
    ASSERT_FALSE(QDir(dataFolder()).exists());
    makePane();
    EXPECT_TRUE(QDir(dataFolder()).exists());  // made when the crash marker was set
    EXPECT_FALSE(QFile::exists(tagged("crashed")));
    EXPECT_EQ(finderState().indexCount, 0);
    EXPECT_EQ(tarnwickSettings().browsePosition, -1);
    EXPECT_TRUE(dialogTitles().isEmpty());
    destroyPane();
    EXPECT_EQ(QFileInfo(tagged("settings")).size(), kSettingsFileSize);
    EXPECT_TRUE(QFile::exists(tagged("ranks")));
    EXPECT_TRUE(DzAppSettings(QStringLiteral("TARNWICK_settings")).contains(QStringLiteral("docked")));
}

TEST_F(LifecycleTest, UntaggedSettingsAreRenamedAndRead)
{
    TarnwickSettings stored;
    stored.includeMale = false;
    writeFile(dataFolder() + QStringLiteral("settings.dat"), settingsBytes(stored));
    makePane();
    EXPECT_FALSE(tarnwickSettings().includeMale);
    EXPECT_FALSE(QFile::exists(dataFolder() + QStringLiteral("settings.dat")));
    EXPECT_TRUE(QFile::exists(tagged("settings")));
}

TEST_F(LifecycleTest, CrashMarkerWarnsAndMovesTheDataFilesAside)
{
    TarnwickSettings stored;
    // Not the default, so the true found after the start shows that this file was not used.
    stored.includeFemale = false;
    writeFile(tagged("settings"), settingsBytes(stored));
    writeFile(tagged("ranks"), "ranks");
    writeFile(tagged("poseIndex"), "index");
    writeFile(tagged("ranks") + QStringLiteral(".crashed"), "an older crash");
    writeFile(tagged("crashed"), crashBytes(kCrashMarkerValue));
    makePane();
    ASSERT_EQ(DzDialogAnswers::log().size(), 1);
    EXPECT_EQ(DzDialogAnswers::log()[0].kind, QStringLiteral("warning"));
    EXPECT_EQ(DzDialogAnswers::log()[0].title, QStringLiteral("Tarnwick plugin - Warning"));
    EXPECT_EQ(DzDialogAnswers::log()[0].text,
              QStringLiteral("Something went wrong the last time the Tarnwick plugin was loaded\nand Daz Studio "
                             "crashed. If the problem persists,\nremove the Tarnwick.dll file from the 'plugins' "
                             "folder\nin the main Daz Studio folder installation directory"));
    EXPECT_TRUE(tarnwickSettings().includeFemale);  // defaults
    EXPECT_FALSE(QFile::exists(tagged("settings")));
    EXPECT_FALSE(QFile::exists(tagged("ranks")));
    EXPECT_FALSE(QFile::exists(tagged("poseIndex")));
    EXPECT_FALSE(QFile::exists(tagged("crashed")));  // set again, then cleared at the end
    // The user's files wait under ".crashed", the older copy replaced.
    EXPECT_EQ(fileBytes(tagged("settings") + QStringLiteral(".crashed")), settingsBytes(stored));
    EXPECT_EQ(fileBytes(tagged("ranks") + QStringLiteral(".crashed")), QByteArray("ranks"));
    EXPECT_EQ(fileBytes(tagged("poseIndex") + QStringLiteral(".crashed")), QByteArray("index"));
}

// Closing a pane that changed nothing writes nothing (a read-only folder then says nothing either);
// a file of an older layout is still written again in the current one.
TEST_F(LifecycleTest, UnchangedFilesAreNotWrittenAgain)
{
    makePane();
    destroyPane();
    // Comparing contents would miss a rewrite with equal bytes, so the file's identity is
    // compared: a save puts a new file in place of the old one and the inode changes. A missing
    // file gives 0, and the ASSERT_NE below keeps a missing settings file from passing as
    // unchanged.
    const auto inode = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t settings = inode(tagged("settings")), ranks = inode(tagged("ranks"));
    ASSERT_NE(settings, ino_t(0));
    makePane();
    destroyPane();
    EXPECT_EQ(inode(tagged("settings")), settings);
    EXPECT_EQ(inode(tagged("ranks")), ranks);
    makePane();
    // One changed setting makes the settings file new and leaves the ranks file as it was; the two
    // are judged apart.
    tarnwickSettings().includeMale = false;
    destroyPane();
    EXPECT_NE(inode(tagged("settings")), settings);
    EXPECT_EQ(inode(tagged("ranks")), ranks);

    const QByteArray current = fileBytes(tagged("settings"));
    QByteArray older = current;
    // Cuts bytes 20 to 25 out of the current layout. The next line then sets the version, whose
    // low byte comes first in the file. After a start and an end the cut bytes are back and the
    // rest, includeMale among it, is unchanged.
    older.remove(20, 6);  // version 2: no locks
    older[0] = 2;
    writeFile(tagged("settings"), older);
    makePane();
    destroyPane();
    EXPECT_EQ(fileBytes(tagged("settings")), current);
}

// A second studio on the same files finds the first one's marker: that is no crash while the
// first one runs, and none of its files, nor its temporaries, may be touched.
TEST_F(LifecycleTest, AMarkerOfALiveInstanceIsNoCrash)
{
    makePane();
    destroyPane();
    const QString lockPath = dataFolder() + QStringLiteral("crashed_") + instanceTag(m_app->getTempPath())
                             + QStringLiteral(".lock");
    // The test plays the other studio: it takes the lock for the same temporary path, first alone
    // and then shared, and holds it while the pane starts.
    InstanceLock other = takeInstanceLock(lockPath);
    ASSERT_TRUE(other.alone);
    shareInstanceLock(other);
    const QByteArray settings = fileBytes(tagged("settings"));
    const QString othersTemporary = tagged("ranks") + QStringLiteral(".tarnwick-Ab12Cd");
    writeFile(othersTemporary, "half written");
    writeFile(tagged("crashed"), crashBytes(kCrashMarkerValue));
    makePane();
    EXPECT_TRUE(dialogTitles().isEmpty());
    EXPECT_EQ(fileBytes(tagged("settings")), settings);
    EXPECT_FALSE(QFile::exists(tagged("settings") + QStringLiteral(".crashed")));
    EXPECT_TRUE(QFile::exists(othersTemporary));
    destroyPane();
    // Once the other instance is gone, a marker is a crash again.
    releaseInstanceLock(other);
    // The same marker as before, but now the other lock is gone, so the start warns and also
    // clears away the temporary it had left alone.
    writeFile(tagged("crashed"), crashBytes(kCrashMarkerValue));
    makePane();
    ASSERT_EQ(dialogTitles().size(), 1);
    EXPECT_TRUE(dialogTitles()[0].startsWith(QStringLiteral("Tarnwick plugin - Warning: Something went wrong")));
    EXPECT_FALSE(QFile::exists(othersTemporary));
}

// A settings or ranks file that cannot be read whole is kept as ".unread"; the fresh one the
// pane writes when it goes never replaces it.
struct UnreadCase {
    const char *name;
    const char *stem;
    QByteArray bytes;
};

class UnreadFileTest : public LifecycleTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(UnreadFileTest, KeptAsUnreadBeforeAFreshOneIsWritten)
{
    const UnreadCase &c = GetParam();
    writeFile(tagged(c.stem), c.bytes);
    makePane();
    destroyPane();
    EXPECT_EQ(fileBytes(tagged(c.stem) + QStringLiteral(".unread")), c.bytes);
    EXPECT_TRUE(QFile::exists(tagged(c.stem)));  // the fresh one
    EXPECT_NE(fileBytes(tagged(c.stem)), c.bytes);
}

// Builds a small file from whole numbers: {2, 0} becomes eight bytes, 02 00 00 00 00 00 00 00.
QByteArray int32s(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values)
        bytes += crashBytes(v);
    return bytes;
}

// In the ranks files the first number is the version and the second the count. One claims 3
// entries but ends after 1, 100, 2; another claims 2147483647 with two numbers behind it. A
// settings file of version 4 is treated like a damaged one: it is kept, not overwritten.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadFileTest,
    ::testing::Values(UnreadCase{"SettingsCutShort", "settings", settingsBytes(TarnwickSettings()).left(30)},
                      UnreadCase{"SettingsOfALaterVersion", "settings", int32s({4, 0, 0, 0})},
                      UnreadCase{"RanksCutShort", "ranks", int32s({1, 3, 1, 100, 2})},
                      UnreadCase{"RanksOfAnotherVersion", "ranks", int32s({2, 0})},
                      UnreadCase{"RanksWithAnAbsurdCount", "ranks", int32s({1, 0x7fffffff, 1, 100})}),
    [](const ::testing::TestParamInfo<UnreadCase> &info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, ReadableFilesAreNotMovedAside)
{
    // Two rounds are needed: the first finds no files and writes them, the second is the one that
    // reads them.
    makePane();
    destroyPane();
    makePane();
    destroyPane();
    EXPECT_FALSE(QFile::exists(tagged("settings") + QStringLiteral(".unread")));
    EXPECT_FALSE(QFile::exists(tagged("ranks") + QStringLiteral(".unread")));
}

// Temporaries of writes that were killed go at the next start; only the plug-in's own names, and
// only in its own folders.
TEST_F(LifecycleTest, LeftoverTemporariesAreRemovedAtStart)
{
    const QString custom = dataFolder() + QStringLiteral("custom/");
    // One in the data folder, one in its custom subfolder, one in the host's temporary folder.
    const QStringList leftovers{tagged("ranks") + QStringLiteral(".tarnwick-Ab12Cd"),
                                custom + QStringLiteral("My Pose.duf.tarnwick-x1Y2z3"),
                                m_app->getTempPath() + QStringLiteral("/newversion_093.png.tarnwick-QwErTy")};
    // A pose and its backup do not carry the temporary suffix. The third does, but lies outside
    // the plug-in's folders, so the name alone must not be enough to delete it.
    const QStringList kept{custom + QStringLiteral("My Pose.duf"), custom + QStringLiteral("My Pose.duf.backup"),
                           m_temp.path() + QStringLiteral("/Studio/elsewhere.dat.tarnwick-Ab12Cd")};
    for (const QString &path : leftovers + kept)
        writeFile(path, "x");
    makePane();
    for (const QString &path : leftovers)
        EXPECT_FALSE(QFile::exists(path)) << qPrintable(path);
    for (const QString &path : kept)
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
}

TEST_F(LifecycleTest, OnlyAMarkerHolding77Warns)
{
    // 76 is one off; 7700 only looks like 77 when read as digits; the two bytes have the right low
    // byte but are too few; the last is empty. The length 2 is given because the zero byte would
    // otherwise end the string.
    for (const QByteArray &marker : {crashBytes(76), crashBytes(7700), QByteArray("\x4d\x00", 2), QByteArray()}) {
        TarnwickSettings stored;
        stored.includeFemale = false;
        writeFile(tagged("settings"), settingsBytes(stored));
        writeFile(tagged("crashed"), marker);
        makePane();
        EXPECT_TRUE(dialogTitles().isEmpty()) << marker.toHex().constData();
        // The stored false survives, so the file was read in place and not moved aside as after a
        // crash.
        EXPECT_FALSE(tarnwickSettings().includeFemale) << marker.toHex().constData();
        destroyPane();
    }
}

TEST_F(LifecycleTest, CrashMarkerSetAndClearedAroundRiskyWork)
{
    makePane();
    ASSERT_FALSE(QFile::exists(tagged("crashed")));
    setCrashMarker();
    EXPECT_EQ(crashMarkerValue(), kCrashMarkerValue);
    clearCrashMarker();
    EXPECT_FALSE(QFile::exists(tagged("crashed")));
    EXPECT_EQ(crashMarkerValue(), 0);
    // Risky work that never finished leaves the marker for the next pane to find.
    destroyPane();
    // Set after the pane is gone, so nothing clears it before the next start.
    setCrashMarker();
    makePane();
    EXPECT_EQ(dialogTitles().size(), 1);
}

TEST_F(LifecycleTest, EachTemporaryFolderKeepsItsOwnFiles)
{
    const QString tempA = m_temp.path() + QStringLiteral("/StudioA/temp");
    const QString tempB = m_temp.path() + QStringLiteral("/StudioB/temp");
    m_app->setTempPath(tempA);
    makePane();
    tarnwickSettings().includeMale = false;
    destroyPane();
    m_app->setTempPath(tempB);
    makePane();
    EXPECT_TRUE(tarnwickSettings().includeMale);
    destroyPane();
    m_app->setTempPath(tempA);
    makePane();
    EXPECT_FALSE(tarnwickSettings().includeMale);
    // Both settings files lie side by side in one data folder and differ only in the tag.
    EXPECT_EQ(QDir(dataFolder()).entryList({QStringLiteral("settings_*.dat")}, QDir::Files).size(), 2);
}

TEST_F(LifecycleTest, MirroringWritesIntoTheHostTemporaryFolder)
{
    const QString temp = m_temp.path() + QStringLiteral("/Studio/temp");
    QDir().mkpath(temp);
    m_app->setTempPath(temp);
    makePane();
    EXPECT_EQ(tempFolder(), QDir(temp).absolutePath());
}

TEST_F(LifecycleTest, StoredPositionOutsideTheIndexIsNoCurrentPose)
{
    TarnwickSettings stored;
    // No poses are indexed, so position 7 points at nothing. The rank belonged to that pose and
    // must go with it: 2 becomes 0.
    stored.browsePosition = 7;
    stored.currentPoseRank = 2;
    writeFile(tagged("settings"), settingsBytes(stored));
    makePane();
    EXPECT_EQ(tarnwickSettings().browsePosition, -1);
    EXPECT_EQ(tarnwickSettings().currentPoseRank, 0);
}

TEST_F(LifecycleTest, NoHostFoldersMeansNoFiles)
{
    // An empty folder path must switch the files off. Joined with a file name it would turn into a
    // relative path and write into the working directory.
    m_app->setDataFolderPath(QString());
    m_app->setTempPath(QString());
    makePane();
    EXPECT_TRUE(paneState().files.folder.isEmpty());
    EXPECT_TRUE(finderPaths().poseIndexFile.isEmpty());
    destroyPane();
    EXPECT_TRUE(QDir(m_temp.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(LifecycleTest, TextsPublishedForScreenReaders)
{
    DzTarnwickPane &pane = makePane();
    showMessage(QStringLiteral("\r\n\r\nReset succeeded\r\n\r\n"));
    EXPECT_EQ(pane.accessibleDescription(), QStringLiteral("\r\n\r\nReset succeeded\r\n\r\n"));
    browseAt(3, -1, 0, -1);
    // The name carries the status line and is checked after a repaint, unlike the description,
    // which follows the message at once.
    repaintPane();
    EXPECT_EQ(pane.accessibleName(), QStringLiteral("NO MATCHING POSES FOUND"));
}

class PlacementTest : public PaneWidgetTest {
protected:
    void SetUp() override
    {
        PaneWidgetTest::SetUp();
        m_window = std::make_unique<DzMainWindow>();
        DzPaneMgr *mgr = m_window->getPaneMgr();
        m_main = mgr->createPaneGroup(QStringLiteral("Main"), Qt::RightDockWidgetArea);
        m_other = mgr->createPaneGroup(QStringLiteral("Other"), Qt::LeftDockWidgetArea);
    }
    void TearDown() override
    {
        // The pane goes before the window that holds its groups. In tests that called release,
        // m_pane is null here and the pane goes with its group.
        m_pane.reset();
        m_window.reset();
        PaneWidgetTest::TearDown();
    }
    // The pane, made and put into the other group, sized w x h.
    DzTarnwickPane &paneInOther(int w, int h)
    {
        DzTarnwickPane &pane = makePane();
        m_other->addPane(&pane);
        m_other->resize(w, h);
        return pane;
    }
    void showOnce(DzTarnwickPane &pane)
    {
        // The event is sent by hand, so the pane's first-show code runs without a window on
        // screen.
        QShowEvent show;
        QCoreApplication::sendEvent(&pane, &show);
    }

    std::unique_ptr<DzMainWindow> m_window;
    DzPaneGroup *m_main = nullptr;
    DzPaneGroup *m_other = nullptr;
};

TEST_F(PlacementTest, FirstShowInASmallGroupDocksIntoTheMainGroup)
{
    DzTarnwickPane &pane = paneInOther(350, 900);
    // Minimized so the test can see that docking also opens the group up again.
    m_main->setMinimized(true);
    showOnce(pane);
    EXPECT_EQ(pane.getPaneGroup(), m_main);
    EXPECT_FALSE(m_main->isMinimized());
    EXPECT_TRUE(paneState().docked);
    m_pane.release();  // owned by its group now
}

TEST_F(PlacementTest, FirstShowInALargeGroupOnlyNotesIt)
{
    DzTarnwickPane &pane = paneInOther(500, 900);
    showOnce(pane);
    EXPECT_EQ(pane.getPaneGroup(), m_other);
    EXPECT_TRUE(paneState().docked);
    m_pane.release();
}

TEST_F(PlacementTest, LaterShowsResizeASmallGroup)
{
    // Stored before the pane is made, so that this show counts as a later one. Both sides are too
    // small and grow, 350 to 400 and 600 to 800; the pane keeps its group.
    DzAppSettings(QStringLiteral("TARNWICK_settings")).setBoolValue(QStringLiteral("docked"), true);
    DzTarnwickPane &pane = paneInOther(350, 600);
    showOnce(pane);
    EXPECT_EQ(pane.getPaneGroup(), m_other);
    EXPECT_EQ(m_other->size(), QSize(400, 800));
    m_pane.release();
}

TEST_F(PlacementTest, PaneActionGetsTheIconAndTheAboutActionIsEnabled)
{
    auto *paneAction = new DzAction(QStringLiteral("Tarnwick"), QString());
    // The pane picks out the two actions by object name, so both must be registered with these
    // names before it is made.
    paneAction->setObjectName(QStringLiteral("DzTarnwickPaneAction"));
    auto *about = new DzAction(QStringLiteral("About"), QString());
    about->setObjectName(QStringLiteral("TarnwickAboutAction"));
    about->setEnabled(false);
    m_window->getActionMgr()->addAction(paneAction);
    m_window->getActionMgr()->addAction(about);
    makePane();
    const QString icon = m_app->getTempPath() + QStringLiteral("/icon.png");
    EXPECT_EQ(QImage(icon).size(), QSize(64, 64));
    EXPECT_FALSE(paneAction->icon().isNull());
    EXPECT_TRUE(about->isEnabled());
}

} // namespace
