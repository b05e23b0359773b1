// The scan over libraries laid out as users' disks are: content folders that are missing or
// unreadable at a scan, folders linked in from elsewhere (and link loops), and file names whose
// bytes are not valid in the system's encoding.

#include "finder/browse/poselabel.h"
#include "finder/scan/librarywalk.h"
#include "finder/scan/unreachedposes.h"
#include "finder/scan/walkedfolders.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "presets/filenames.h"
#include "presets/presetapplier.h"
#include "scannerfixture.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace tarnwick;

namespace {

QString kSuccessLine(int n) { return QStringLiteral("warning|Info|Success! Indexed pose files: %1").arg(n); }

qint32 keyAt(int i) { return finderState().entries[std::size_t(i)].key; }

// Every .duf file walkPresetFiles offers under root, by path.
QStringList walkedPaths(const QString &root)
{
    QStringList paths;
    walkPresetFiles(root, [&](const WalkedFile &f) {
        paths << f.path;
        return true;
    });
    return paths;
}

class LibraryWalkTest : public ScannerTest {
protected:
    static int indexOfPath(const QString &path) { return indexedPaths().indexOf(path); }
};

// A drive that is not mounted at a re-scan: its poses are not offered, but their ranks wait for
// the drive to come back, and the result says which folder could not be read.
TEST_F(LibraryWalkTest, AMissingFolderKeepsTheRanksOfItsPoses)
{
    const QString home = contentDir(QStringLiteral("home"));
    const QString drive = contentDir(QStringLiteral("drive"));
    writePose(home + QStringLiteral("/Sit.duf"), kSit);
    writePose(drive + QStringLiteral("/Poses/Arms Up.duf"), kArmsUp);
    writePose(drive + QStringLiteral("/Poses/Point.duf"), kPointLeft);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    const qint32 armsUp = keyAt(indexOfPath(drive + QStringLiteral("/Poses/Arms Up.duf")));
    const qint32 point = keyAt(indexOfPath(drive + QStringLiteral("/Poses/Point.duf")));
    const qint32 sit = keyAt(indexOfPath(home + QStringLiteral("/Sit.duf")));
    setRankOfKey(armsUp, kRankFavorite);
    setRankOfKey(point, kRankHidden);
    setRankOfKey(sit, kRankFavorite);
    ASSERT_TRUE(writeRanks());

    const QString away = m_temp.path() + QStringLiteral("/unmounted");
    ASSERT_TRUE(QDir().rename(drive, away));
    QFile::remove(home + QStringLiteral("/Sit.duf"));  // gone for good: its rank goes
    writePose(home + QStringLiteral("/Arms Up Too.duf"), kArmsUp);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(indexedPaths(), QStringList{home + QStringLiteral("/Arms Up Too.duf")});
    EXPECT_EQ(lastDialogLine(), QStringLiteral("warning|Info|Success! Indexed pose files: 1\n\nThese folders could "
                                               "not be read; the ranks of their poses are kept:\n")
                                    + drive);
    const std::vector<RankRow> kept(finderState().ranks.begin(), finderState().ranks.begin() + finderState().rankCount);
    EXPECT_EQ(kept, (std::vector<RankRow>{{armsUp, kRankFavorite}, {point, kRankHidden}}));

    // Scanning again while the drive is away, also from an index emptied by a cancel, keeps them.
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(finderState().rankCount, 2);
    finderState().indexCount = 0;
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(finderState().rankCount, 2);

    ASSERT_TRUE(QDir().rename(away, drive));
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(lastDialogLine(), kSuccessLine(2));  // the copy at home is the same pose as Arms Up
    const int back = indexOfPath(drive + QStringLiteral("/Poses/Point.duf"));
    ASSERT_GE(back, 0);
    EXPECT_EQ(rankOf(back), kRankHidden);
    EXPECT_EQ(rankOf(indexOfPath(home + QStringLiteral("/Arms Up Too.duf"))), kRankFavorite);
}

// A folder below a content folder that cannot be listed, and a link to a product folder whose
// drive is not there, keep the ranks of what they held.
TEST_F(LibraryWalkTest, AnUnreadableFolderOrABrokenFolderLinkKeepsItsRanks)
{
    const QString lib = contentDir(QStringLiteral("lib"));
    const QString product = m_temp.path() + QStringLiteral("/other disk/Product");
    writePose(lib + QStringLiteral("/Locked/Sit.duf"), kSit);
    writePose(product + QStringLiteral("/Arms Up.duf"), kArmsUp);
    ASSERT_TRUE(QFile::link(product, lib + QStringLiteral("/Linked Product")));
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    ASSERT_EQ(finderState().indexCount, 2);
    setRankOfKey(keyAt(indexOfPath(lib + QStringLiteral("/Locked/Sit.duf"))), kRankFavorite);
    setRankOfKey(keyAt(indexOfPath(lib + QStringLiteral("/Linked Product/Arms Up.duf"))), kRankFavorite);

    ASSERT_TRUE(QDir().rename(m_temp.path() + QStringLiteral("/other disk"), m_temp.path() + QStringLiteral("/away")));
    const bool canLock = ::geteuid() != 0;  // nothing is unreadable for the superuser
    if (canLock)
        ::chmod(QFile::encodeName(lib + QStringLiteral("/Locked")).constData(), 0);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    if (canLock)
        ::chmod(QFile::encodeName(lib + QStringLiteral("/Locked")).constData(), 0755);
    EXPECT_TRUE(lastDialogLine().endsWith(lib + QStringLiteral("/Linked Product"))) << qPrintable(lastDialogLine());
    EXPECT_EQ(finderState().rankCount, 2);
    if (canLock) {
        EXPECT_TRUE(lastDialogLine().contains(lib + QStringLiteral("/Locked\n"))) << qPrintable(lastDialogLine());
    }
}

// A product kept on another disk and linked into a content folder is offered; a folder linked
// twice, or a link back up, is walked once, at its first place in name order.
TEST_F(LibraryWalkTest, LinkedFoldersAreWalkedOnceInNameOrder)
{
    const QString lib = contentDir(QStringLiteral("lib"));
    const QString product = m_temp.path() + QStringLiteral("/other disk/Product");
    writePose(product + QStringLiteral("/Arms Up.duf"), kArmsUp);
    writePose(lib + QStringLiteral("/B/Sit.duf"), kSit);
    ASSERT_TRUE(QFile::link(product, lib + QStringLiteral("/A Product")));
    ASSERT_TRUE(QFile::link(product, lib + QStringLiteral("/C Same Product")));
    ASSERT_TRUE(QFile::link(lib, lib + QStringLiteral("/B/Loop")));
    ASSERT_TRUE(QFile::link(lib + QStringLiteral("/B"), lib + QStringLiteral("/0 Before B")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), lib + QStringLiteral("/Null.duf")));
    EXPECT_EQ(walkedPaths(lib), (QStringList{lib + QStringLiteral("/0 Before B/Sit.duf"),
                                             lib + QStringLiteral("/A Product/Arms Up.duf")}));
    EXPECT_TRUE(takeUnreadableFolders().isEmpty());
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(indexedPaths(), (QStringList{lib + QStringLiteral("/0 Before B/Sit.duf"),
                                           lib + QStringLiteral("/A Product/Arms Up.duf")}));
    EXPECT_TRUE(applyPosePreset(lib + QStringLiteral("/A Product/Arms Up.duf"), false));
}

// Names from an archive made on another system: a Latin-1 "é" in a file's name and in a folder's,
// and a name cut after a UTF-8 lead byte. Each is indexed, applied, labelled readably and kept
// through the index file.
TEST_F(LibraryWalkTest, NamesWithUndecodableBytesAreIndexedAppliedAndKept)
{
    const QString lib = contentDir(QStringLiteral("lib"));
    const QByteArray native = QFile::encodeName(lib);
    const QByteArray names[] = {"/Assis \xe9t\xe9.duf", "/Mes pos\xe9s/Debout.duf", "/Pose \xc3.duf"};
    const Pose poses[] = {kSit, kArmsUp, kPointLeft};
    QStringList expected;
    for (int k = 0; k < 3; ++k) {
        const QString staged = lib + QStringLiteral("/staged%1.duf").arg(k);
        writePose(staged, poses[k]);
        const QByteArray target = native + names[k];
        ::mkdir((native + "/Mes pos\xe9s").constData(), 0755);
        ASSERT_EQ(::rename(QFile::encodeName(staged).constData(), target.constData()), 0);
        expected << decodeFileName(target);
    }
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(lastDialogLine(), kSuccessLine(3));
    QStringList indexed = indexedPaths();
    indexed.sort();
    expected.sort();
    EXPECT_EQ(indexed, expected);
    const int latin1 = indexOfPath(decodeFileName(native + names[0]));
    ASSERT_GE(latin1, 0);
    EXPECT_EQ(poseLabel(finderState().entries[std::size_t(latin1)].path, kFemalePoseKind),
              QString::fromUtf8("Assis \xef\xbf\xbdt\xef\xbf\xbd (G8F)"));
    for (const QString &path : expected)
        EXPECT_TRUE(applyPosePreset(path, false)) << qPrintable(readableFileName(path));

    // A restart reads the same paths back, and they still open.
    ASSERT_TRUE(writePoseIndex());
    finderState().indexCount = 0;
    ASSERT_TRUE(loadPoseIndex());
    indexed = indexedPaths();
    indexed.sort();
    EXPECT_EQ(indexed, expected);
    for (const QString &path : indexed)
        EXPECT_TRUE(applyPosePreset(path, false)) << qPrintable(readableFileName(path));
    // A re-scan from the cache keeps them too.
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(finderState().indexCount, 3);
}

TEST(UnreadableFoldersText, TheFirstTenReadablyThenHowManyMore)
{
    EXPECT_TRUE(unreadableFoldersText({}).isEmpty());
    QStringList folders{decodeFileName("/drive/Mes pos\xe9s")};
    EXPECT_EQ(unreadableFoldersText(folders),
              QString::fromUtf8("\n\nThese folders could not be read; the ranks of their poses are kept:\n/drive/Mes pos\xef\xbf\xbds"));
    for (int i = 1; i < 13; ++i)
        folders << QStringLiteral("/drive/%1").arg(i);
    const QStringList lines = unreadableFoldersText(folders).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3 + 10 + 1);
    EXPECT_EQ(lines[12], QStringLiteral("/drive/9"));
    EXPECT_EQ(lines.last(), QStringLiteral("and 3 more"));
}

TEST(InsideFolder, ByWholeComponents)
{
    EXPECT_TRUE(isInsideFolder(QStringLiteral("/a/b/c.duf"), QStringLiteral("/a/b")));
    EXPECT_TRUE(isInsideFolder(QStringLiteral("/a/b/c.duf"), QStringLiteral("/a/b/")));
    EXPECT_TRUE(isInsideFolder(QStringLiteral("/a/b/x/c.duf"), QStringLiteral("/a")));
    EXPECT_FALSE(isInsideFolder(QStringLiteral("/a/bc/d.duf"), QStringLiteral("/a/b")));
    EXPECT_FALSE(isInsideFolder(QStringLiteral("/a/b"), QStringLiteral("/a/b")));
    EXPECT_FALSE(isInsideFolder(QStringLiteral("/a/b/c.duf"), QString()));
}

} // namespace
