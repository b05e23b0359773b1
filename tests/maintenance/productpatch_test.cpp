// The patching of installed product scripts over temporary content folders: which files are
// overwritten with which payload, which are left alone, the stop rules, cancelling and progress.

#include "maintenance/productpatch.h"

#include "maintenance/patchtargets.h"
#include "maintenance/payloads.h"

#include <dzapp.h>
#include <dzcontentmgr.h>
#include <dzprogress.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace tarnwick;

namespace {

// Runs patchFile and patchProducts on real files below two temporary content folders, then
// compares the bytes on disk with a carried payload or with kOriginal. PatchTest builds those
// folders and registers them with a DzApp's content manager, which is how the patching learns
// where to search. Progress and cancelling go through static DzProgress calls, so they are reset
// before each fixture test. The plain Payloads and Targets tests check the tables the patching
// draws on and need no folders.
QCoreApplication &application()
{
    // QCoreApplication keeps references to argc and argv, so both must live as long as it does.
    // The application is created on the first call, shared by later ones and never deleted.
    static int argc = 1;
    static char name[] = "maintenance_patch_test";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    return *app;
}

// Marks a file as untouched. It is 18 bytes long and the smallest carried payload has 2032, so the
// two cannot be confused.
const QByteArray kOriginal("installed original");

class PatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application();
        ASSERT_TRUE(m_temp.isValid());
        m_app = std::make_unique<DzApp>();
        for (const char *dir : {"/ContentA", "/ContentB"}) {
            QDir().mkpath(m_temp.path() + QLatin1String(dir));
            m_app->getContentMgr()->addContentDirectory(m_temp.path() + QLatin1String(dir));
        }
        DzProgress::clearLog();
        // The setting belongs to the class, not to one progress object: the 1 set by the
        // cancelling test would otherwise carry over into later tests of the same process.
        DzProgress::cancelAfter(-1);
    }
    // The application goes while its content folders still exist; m_temp removes them only when
    // the fixture itself is destroyed.
    void TearDown() override { m_app.reset(); }

    QString content(int i) const { return m_app->getContentMgr()->getContentDirectoryPath(i); }
    // Installs a file at content directory i + suffix holding kOriginal; returns its path.
    QString install(const QString &suffix, int i = 0) const
    {
        // The suffix is placed two folders below the content directory, so a match has to be found
        // by searching downwards, not by joining directory and suffix.
        const QString path = content(i) + QStringLiteral("/Runtime/Scripts") + suffix;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // ASSERT_TRUE returns without a value and would not compile in a function returning
        // QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOriginal);
        return path;
    }
    // An unreadable or missing file gives an empty array, which equals neither kOriginal nor a
    // payload.
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_temp;
    std::unique_ptr<DzApp> m_app;
};

TEST(Payloads, CarriedWithTheirStoredSizes)
{
    // If kPayloadCount grows without a new size here, the missing entry is zero and the size check
    // fails for that index; if it shrinks, the list no longer compiles.
    const int sizes[kPayloadCount] = {2688, 6112, 6368, 6352, 6112, 6112, 6112, 6432, 6112, 6112, 6112, 6112, 2032, 69648};
    QList<QByteArray> seen;
    for (int i = 0; i < kPayloadCount; ++i) {
        const QByteArray p = carriedPayload(i);
        EXPECT_EQ(p.size(), sizes[i]) << i;
        // Many payloads share the size 6112, so only comparing contents shows that two indexes do
        // not hand out the same bytes.
        EXPECT_FALSE(seen.contains(p)) << i;
        seen << p;
    }
    EXPECT_TRUE(carriedPayload(-1).isEmpty());
    EXPECT_TRUE(carriedPayload(kPayloadCount).isEmpty());
}

TEST(Targets, SuffixesOfTheThreeGroups)
{
    EXPECT_EQ(rowTarget(0, 0), QStringLiteral("/KWEN/Harbour Days/HD 000.dse"));
    EXPECT_EQ(rowTarget(10, 24), QStringLiteral("/KWEN/Beach Morning/BM 024.dse"));
    EXPECT_EQ(rowFileCount(3), 73);
    // Rows count from 0, so kPatchedProductRows is the first index past the end: it has no files
    // and an empty path.
    EXPECT_EQ(rowFileCount(kPatchedProductRows), 0);
    EXPECT_TRUE(rowTarget(kPatchedProductRows, 0).isEmpty());
    EXPECT_EQ(itemTarget(0, 7), QStringLiteral("/KWEN/Motion Stories/Walking/MS 007.dse"));
    EXPECT_TRUE(itemTarget(kPatchedItemFolders, 1).isEmpty());
    EXPECT_EQ(singleTarget(), QStringLiteral("/KWEN/Pose Blender/Pose Blender.dse"));
}

TEST_F(PatchTest, PatchFileOverwritesEveryExactMatch)
{
    const QString suffix = rowTarget(0, 3);
    const QString inA = install(suffix, 0), inB = install(suffix, 1);
    // Differs from the suffix only in case, so this needs a case-sensitive file system; elsewhere
    // it would be the same file as inA.
    const QString otherCase = install(QStringLiteral("/KWEN/harbour days/HD 003.dse"));
    const QString longerName = install(QStringLiteral("/KWEN/Harbour Days/HD 0030.dse"));
    const QByteArray payload = carriedPayload(kRowPayload);
    EXPECT_TRUE(patchFile(suffix, payload));
    EXPECT_EQ(bytes(inA), payload);
    EXPECT_EQ(bytes(inB), payload);
    EXPECT_EQ(bytes(otherCase), kOriginal);
    EXPECT_EQ(bytes(longerName), kOriginal);
    // Nothing to write: nothing touched, nothing reported.
    EXPECT_FALSE(patchFile(suffix, QByteArray()));
    // Every path ends with an empty suffix, so it has to be refused instead of matching
    // everything.
    EXPECT_FALSE(patchFile(QString(), payload));
    EXPECT_FALSE(patchFile(rowTarget(0, 4), payload));
}

TEST_F(PatchTest, LinksAreNeitherFollowedNorWritten)
{
    const QString outside = m_temp.path() + QStringLiteral("/elsewhere");
    QDir().mkpath(outside + QStringLiteral("/KWEN/Harbour Days"));
    QFile victim(outside + QStringLiteral("/KWEN/Harbour Days/HD 000.dse"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write(kOriginal);
    victim.close();
    // A linked file, and a linked folder leading out of the content directory.
    QDir().mkpath(content(0) + QStringLiteral("/KWEN/Harbour Days"));
    ASSERT_TRUE(QFile::link(victim.fileName(), content(0) + QStringLiteral("/KWEN/Harbour Days/HD 000.dse")));
    // Following this link would reach linked/KWEN/Harbour Days/HD 000.dse, a path that ends with
    // the very suffix searched for.
    ASSERT_TRUE(QFile::link(outside, content(1) + QStringLiteral("/linked")));
    EXPECT_FALSE(patchFile(rowTarget(0, 0), carriedPayload(kSharedPayload)));
    EXPECT_EQ(bytes(victim.fileName()), kOriginal);
}

// A file that shares its content with another name (a second hard link) is found but never
// written: writing it would change the other name too. It counts as a file left unpatched.
TEST_F(PatchTest, AFileWithASecondHardLinkIsLeftAlone)
{
    const QString outside = m_temp.path() + QStringLiteral("/elsewhere.txt");
    QFile victim(outside);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write(kOriginal);
    victim.close();
    const QString installed = content(0) + QStringLiteral("/Runtime/Scripts") + rowTarget(0, 0);
    QDir().mkpath(QFileInfo(installed).path());
    ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(installed).constData()), 0);
    int unwritten = 0;
    // True means found, not written; the failure shows only in the count. A symbolic link, by
    // contrast, is not even found.
    EXPECT_TRUE(patchFile(rowTarget(0, 0), carriedPayload(kSharedPayload), &unwritten));
    EXPECT_EQ(unwritten, 1);
    EXPECT_EQ(bytes(outside), kOriginal);
    EXPECT_EQ(bytes(installed), kOriginal);
}

// The replacement keeps the installed file's permissions (and, for a run that may set it, its
// owner), and the temporary of a run that was killed is removed by the next run.
TEST_F(PatchTest, PatchedFileKeepsItsModeAndOwnerAndLeftoversGo)
{
    const QString path = install(rowTarget(0, 0));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0754), 0);
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    const QString leftover = path + QStringLiteral(".tarnwick-Ab12Cd");
    QFile killed(leftover);
    ASSERT_TRUE(killed.open(QIODevice::WriteOnly));
    killed.close();
    int unwritten = -1;
    EXPECT_TRUE(patchProducts(&unwritten));
    EXPECT_EQ(unwritten, 0);
    EXPECT_EQ(bytes(path), carriedPayload(kSharedPayload));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0754u);
    if (asRoot) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_FALSE(QFile::exists(leftover));
}

TEST_F(PatchTest, NothingInstalled)
{
    EXPECT_FALSE(patchProducts());
    m_app->getContentMgr()->clearContentDirectories();
    // Three different empty cases give false: folders without products, a registered folder that
    // does not exist, and no folder at all.
    m_app->getContentMgr()->addContentDirectory(m_temp.path() + QStringLiteral("/missing"));
    EXPECT_FALSE(patchProducts());
    m_app->getContentMgr()->clearContentDirectories();
    EXPECT_FALSE(patchProducts());
}

TEST_F(PatchTest, RowsStartWithTheSharedFileAndEndAtTheFirstGap)
{
    // Row 001: files 000 to 002 and a stray 004 after the gap. Row 002: only file 000.
    // Row 003: no file 000, files 001 and 002.
    QStringList row1;
    for (int i : {0, 1, 2})
        row1 << install(rowTarget(0, i));
    const QString stray = install(rowTarget(0, 4));
    const QString row2first = install(rowTarget(1, 0));
    const QString row2after = install(rowTarget(1, 2));
    // A missing file 000 does not end a row, while a missing 001 does: row 002 stops before its
    // file 002, yet both files here are patched.
    const QString row3a = install(rowTarget(2, 1)), row3b = install(rowTarget(2, 2));

    EXPECT_TRUE(patchProducts());
    EXPECT_EQ(bytes(row1[0]), carriedPayload(kSharedPayload));
    EXPECT_EQ(bytes(row1[1]), carriedPayload(kRowPayload));
    EXPECT_EQ(bytes(row1[2]), carriedPayload(kRowPayload));
    EXPECT_EQ(bytes(stray), kOriginal);
    EXPECT_EQ(bytes(row2first), carriedPayload(kSharedPayload));
    EXPECT_EQ(bytes(row2after), kOriginal);
    // Each row has its own payload, kRowPayload plus the row index, for the files after 000.
    EXPECT_EQ(bytes(row3a), carriedPayload(kRowPayload + 2));
    EXPECT_EQ(bytes(row3b), carriedPayload(kRowPayload + 2));

    const QList<DzProgress::Record> log = DzProgress::log();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].info, rowTarget(2, 2));  // the last matched file
    EXPECT_EQ(log[0].totalSteps, 100);
    // Progress is the file number scaled to the row's last number, so it starts again with each
    // row.
    EXPECT_EQ(log[0].lastStep, 2 * 100 / (rowFileCount(2) - 1));
    // One update for each matched file: three in the first row, one in the second, two in the
    // third.
    EXPECT_EQ(log[0].updates, 6);
    EXPECT_TRUE(log[0].cancellable);
    EXPECT_TRUE(log[0].finished);
    EXPECT_FALSE(log[0].cancelled);
}

TEST_F(PatchTest, ItemFoldersAndTheSingleFile)
{
    int first = 0, last = 0;
    ASSERT_TRUE(itemFileRange(1, first, last));
    const QString a = install(itemTarget(1, first)), b = install(itemTarget(1, first + 1));
    const QString afterGap = install(itemTarget(1, first + 3));
    // Unlike a row, an item has no exempt first file, so this one is never reached.
    const QString withoutFirst = install(itemTarget(2, first + 1));  // an item ends at its first gap
    const QString single = install(singleTarget(), 1);

    EXPECT_TRUE(patchProducts());
    EXPECT_EQ(bytes(a), carriedPayload(kItemsPayload));
    EXPECT_EQ(bytes(b), carriedPayload(kItemsPayload));
    EXPECT_EQ(bytes(afterGap), kOriginal);
    EXPECT_EQ(bytes(withoutFirst), kOriginal);
    EXPECT_EQ(bytes(single), carriedPayload(kSinglePayload));
}

TEST_F(PatchTest, SingleFileAloneIsEnough)
{
    const QString single = install(singleTarget());
    EXPECT_TRUE(patchProducts());
    EXPECT_EQ(bytes(single), carriedPayload(kSinglePayload));
}

TEST_F(PatchTest, CancelInTheFirstRowFinishesItAndTheSingleFile)
{
    QStringList row1;
    for (int i = 0; i < 4; ++i)
        row1 << install(rowTarget(0, i));
    const QString row2 = install(rowTarget(1, 0));
    const QString item = install(itemTarget(0, 1));
    const QString single = install(singleTarget());
    DzProgress::cancelAfter(1);

    // False although five files were written: a cancelled run does not count as a success. The
    // cancel takes effect between rows, so the first row is completed, later rows and items are
    // skipped, and the single file is still patched.
    EXPECT_FALSE(patchProducts());
    for (const QString &path : row1)
        EXPECT_NE(bytes(path), kOriginal) << qPrintable(path);
    EXPECT_EQ(bytes(row2), kOriginal);
    EXPECT_EQ(bytes(item), kOriginal);
    EXPECT_EQ(bytes(single), carriedPayload(kSinglePayload));
    ASSERT_EQ(DzProgress::log().size(), 1);
    EXPECT_TRUE(DzProgress::log()[0].cancelled);
    EXPECT_TRUE(DzProgress::log()[0].finished);
}

TEST_F(PatchTest, PatchedFilesKeepTheirPlaceAndAreNotRewrittenWhenCurrent)
{
    const QString path = install(rowTarget(4, 0));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_TRUE(patchProducts());
    EXPECT_EQ(bytes(path), carriedPayload(kSharedPayload));
    // ReadOther is in the mask to show that replacing the file did not open it to others.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther),
              QFile::ReadOwner | QFile::WriteOwner);
    // Any rewrite would set the current time, so an old date that survives proves the file was not
    // touched.
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6));
    {
        // The block closes the file before the second run.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(patchProducts());  // found again, already current: left as it is
    EXPECT_EQ(QFileInfo(path).lastModified(), longAgo);
    // Only the installed name is listed, so neither run left a temporary file beside it.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

} // namespace
