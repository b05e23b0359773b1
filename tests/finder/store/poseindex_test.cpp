// The pose index file: exact bytes, round trips through non-ASCII paths, malformed files, and
// the entry operations.

#include "finder/store/poseindex.h"

#include "finder/store/datafileio.h"
#include "finderfixture.h"

#include <QFile>

#include <sys/stat.h>

using namespace tarnwick;

namespace {

// Identity rotation (0, 0, 0, 1) as four little-endian float32.
#define IDENTITY "00000000" "00000000" "00000000" "0000803f"

// Two entries: "/P/é.duf", key 0x12345678, kind 264, slot 0 rotation (0.5, -0.25, 2, 1), the
// other slots the identity, flag 1; then an empty path, key -1, kind 8, identity rotations,
// flag 0.
const QByteArray kTwoEntries = QByteArray::fromHex(
    "01000000" "02000000"
    "09000000" "2f502fc3a92e647566" "78563412" "08010000"
    "0000003f" "000080be" "00000040" "0000803f"
    IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY
    "01"
    "00000000" "ffffffff" "08000000"
    IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY IDENTITY
    "00");

// Builds in the store what kTwoEntries spells out in bytes. The slots and fields not set here rely
// on the defaults: identity rotations, an empty path and a false flag. The values 0.5, -0.25, 2
// and 1 are exact in float32, so the tests can compare them for equality.
void setTwoEntries()
{
    FinderState &s = finderState();
    s.indexCount = 2;
    PoseIndexEntry first;
    first.path = QString::fromUtf8("/P/é.duf");
    first.key = 0x12345678;
    first.kind = kMalePoseKind;
    first.signature[0].setValue(0.5, -0.25, 2.0, 1.0);
    first.signatureValid = true;
    PoseIndexEntry second;
    second.key = -1;
    second.kind = kFemalePoseKind;
    s.entries[0] = first;
    s.entries[1] = second;
}

// An entry no file holds, to tell read fields from fields left alone.
PoseIndexEntry sentinel()
{
    PoseIndexEntry e;
    e.path = QStringLiteral("old");
    e.key = 77;
    e.kind = 99;
    for (DzQuat &q : e.signature)
        q.setValue(9, 9, 9, 9);
    e.signatureValid = true;
    return e;
}

// Changes entries only and leaves indexCount alone; a test that checks the count sets a stale one
// itself.
void fillWithSentinels(int n)
{
    for (int i = 0; i < n; ++i)
        finderState().entries[size_t(i)] = sentinel();
}

// The eight bytes in front of the records. The count is given freely, so a test can announce more
// records than follow.
QByteArray header(qint32 version, qint32 count)
{
    return streamBytes([&](QDataStream &out) { out << version << count; });
}

// Compares every field, all the signature slots included, and without tolerance: a rotation has to
// come back exactly.
bool sameEntry(const PoseIndexEntry &a, const PoseIndexEntry &b)
{
    return a.path == b.path && a.key == b.key && a.kind == b.kind && a.signature == b.signature
           && a.signatureValid == b.signatureValid;
}

using PoseIndexTest = FinderFilesTest;

} // namespace

TEST_F(PoseIndexTest, WritesTheExpectedBytes)
{
    setTwoEntries();
    // Compared as hex so that a failure prints readable bytes.
    EXPECT_EQ(poseIndexBytes().toHex(), kTwoEntries.toHex());
    ASSERT_TRUE(writePoseIndex());
    EXPECT_EQ(fileBytes(finderPaths().poseIndexFile).toHex(), kTwoEntries.toHex());
}

TEST_F(PoseIndexTest, ReadsTheExpectedBytes)
{
    // The length field counts UTF-8 bytes, not characters: "/P/é.duf" has 8 characters but is
    // stored with length 9, as é takes two bytes.
    ASSERT_TRUE(loadPoseIndexFromBytes(kTwoEntries));
    const FinderState &s = finderState();
    ASSERT_EQ(s.indexCount, 2);
    EXPECT_EQ(s.entries[0].path, QString::fromUtf8("/P/é.duf"));
    EXPECT_EQ(s.entries[0].key, 0x12345678);
    EXPECT_EQ(s.entries[0].kind, 264);
    EXPECT_EQ(s.entries[0].signature[0], DzQuat::fromComponents(0.5, -0.25, 2.0, 1.0));
    EXPECT_EQ(s.entries[0].signature[9], DzQuat());
    EXPECT_TRUE(s.entries[0].signatureValid);
    EXPECT_EQ(s.entries[1].path, QString());
    EXPECT_EQ(s.entries[1].key, -1);
    EXPECT_EQ(s.entries[1].kind, 8);
    EXPECT_FALSE(s.entries[1].signatureValid);
}

TEST_F(PoseIndexTest, NonAsciiPathsRoundTripThroughANonAsciiFolder)
{
    // Characters of two, three and four UTF-8 bytes; the emoji is also a surrogate pair in a
    // QString, so a length counted in QChars would cut these paths short.
    const QString paths[] = {
        QString::fromUtf8("/home/zoë/Posen/Über ½/日本語 ポーズ.duf"),
        QString::fromUtf8("C:/Users/Åsa/Documents/DAZ 3D/Studio/My Library/People/Genesis 8 Female/Poses/Señora €.duf"),
        QString::fromUtf8("/emoji/🙂 pose.duf"),
    };
    FinderState &s = finderState();
    s.indexCount = 3;
    for (int i = 0; i < 3; ++i) {
        s.entries[size_t(i)].path = paths[i];
        s.entries[size_t(i)].key = -1000 * (i + 1);
        s.entries[size_t(i)].kind = i == 1 ? kMalePoseKind : kFemalePoseKind;
        // Each entry changes another slot (3, 4 and 5), so slots written or read out of order
        // would show. The components are float values, which the file's float32 holds without
        // loss; a double 0.3 would come back different.
        s.entries[size_t(i)].signature[size_t(i + 3)].setValue(0.125f * i, -0.75f, 0.3f, 0.1f);
        s.entries[size_t(i)].signatureValid = i != 2;
    }
    // Copied before the tables are released, since the load below fills the same store that the
    // comparison needs as it was.
    std::vector<PoseIndexEntry> written(s.entries.begin(), s.entries.begin() + 3);
    ASSERT_TRUE(writePoseIndex());
    ASSERT_TRUE(QFile::exists(m_folder + QStringLiteral("poseIndex_0badf00d.dat")));

    releaseFinderTables();
    ASSERT_TRUE(loadPoseIndex());
    ASSERT_EQ(s.indexCount, 3);
    for (int i = 0; i < 3; ++i) {
        const PoseIndexEntry &read = s.entries[size_t(i)];
        EXPECT_EQ(read.path, paths[i]) << i;
        EXPECT_TRUE(sameEntry(read, written[size_t(i)])) << i;
    }
}

TEST_F(PoseIndexTest, EmptyIndexIsEightBytesAndLoadsEmpty)
{
    ASSERT_TRUE(writePoseIndex());
    EXPECT_EQ(fileBytes(finderPaths().poseIndexFile).toHex(), QByteArray("0100000000000000"));
    // A stale count, so that the 0 below has to come from the load. An index without entries is
    // still a good file, hence the true result.
    finderState().indexCount = 5;
    EXPECT_TRUE(loadPoseIndex());
    EXPECT_EQ(finderState().indexCount, 0);
}

TEST_F(PoseIndexTest, MissingFileOrNoPathsLeaveAnEmptyIndex)
{
    // The load fails here, yet it must still clear the count: entries of an earlier index may not
    // pass for the current one.
    finderState().indexCount = 5;
    EXPECT_FALSE(loadPoseIndex());
    EXPECT_EQ(finderState().indexCount, 0);
    setFinderFiles(QString(), QString());
    finderState().indexCount = 5;
    EXPECT_FALSE(loadPoseIndex());
    EXPECT_EQ(finderState().indexCount, 0);
}

// A file cut at any byte: the count announced is kept, every field read whole is stored, and
// every field after the cut keeps its previous value.
TEST_F(PoseIndexTest, TruncatedAtEveryOffset)
{
    setTwoEntries();
    // Copies, because the store is overwritten with sentinels and read into again at each cut.
    const PoseIndexEntry full[2] = {finderState().entries[0], finderState().entries[1]};
    // Where each field of each record ends in kTwoEntries.
    struct Ends { int length, path, key, kind, rotation[kSignatureSlots], flag; };
    // Gives the offset just past each field for a record that begins at `start`. For the first
    // record, start 8 and path length 9 give length 12, path 21, key 25 and kind 29.
    const auto endsFrom = [](int start, int pathLength) {
        Ends e{};
        e.length = start + 4;
        e.path = e.length + pathLength;
        e.key = e.path + 4;
        e.kind = e.key + 4;
        for (int r = 0; r < kSignatureSlots; ++r)
            e.rotation[r] = e.kind + 16 * (r + 1);
        // Ten rotations of 16 bytes and one flag byte make 161. The first record thus ends at 29 +
        // 161 = 190, where the second begins, and the second ends at 202 + 161 = 363.
        e.flag = e.kind + 161;
        return e;
    };
    const Ends ends[2] = {endsFrom(8, 9), endsFrom(190, 0)};
    // Ties the offsets to the data: if the record layout or kTwoEntries changes, this stops the
    // test before the loop compares against wrong ends.
    ASSERT_EQ(ends[1].flag, kTwoEntries.size());

    for (int cut = 0; cut < kTwoEntries.size(); ++cut) {
        // One sentinel more than the file has records; the third shows that nothing is written
        // past the announced count.
        fillWithSentinels(3);
        finderState().indexCount = 7;
        EXPECT_FALSE(loadPoseIndexFromBytes(kTwoEntries.left(cut))) << cut;
        const FinderState &s = finderState();
        // Without a whole header there is no count to keep, so the index is empty and there are no
        // fields to compare.
        if (cut < 8) {
            EXPECT_EQ(s.indexCount, 0) << cut;
            continue;
        }
        ASSERT_EQ(s.indexCount, 2) << cut;
        const PoseIndexEntry old = sentinel();
        for (int i = 0; i < 2; ++i) {
            const PoseIndexEntry &e = s.entries[size_t(i)];
            const Ends &end = ends[i];
            // A field counts as read once its end lies at or before the cut. With cut 23 the first
            // path (end 21) is the new one, while the key (end 25) is still the sentinel's 77. The
            // second path has no bytes, so it is replaced as soon as its length is whole, at 194.
            EXPECT_EQ(e.path, end.path <= cut ? full[i].path : old.path) << cut;
            EXPECT_EQ(e.key, end.key <= cut ? full[i].key : old.key) << cut;
            EXPECT_EQ(e.kind, end.kind <= cut ? full[i].kind : old.kind) << cut;
            for (int r = 0; r < kSignatureSlots; ++r)
                EXPECT_EQ(e.signature[size_t(r)], end.rotation[r] <= cut ? full[i].signature[size_t(r)] : old.signature[size_t(r)]) << cut;
            EXPECT_EQ(e.signatureValid, end.flag <= cut ? full[i].signatureValid : old.signatureValid) << cut;
        }
        EXPECT_TRUE(sameEntry(s.entries[2], old)) << cut;
    }
}

TEST_F(PoseIndexTest, HeadersThatAreNotAnIndexGiveAnEmptyIndex)
{
    // The records behind each header are good, so only the header can be the reason for the
    // refusal. Read as little-endian, the big-endian version 1 becomes 16777216.
    const QByteArray records = kTwoEntries.mid(8);
    const struct { const char *label; QByteArray bytes; } cases[] = {
        {"version 0", header(0, 2) + records},
        {"version 2", header(2, 2) + records},
        {"version -1", header(-1, 2) + records},
        {"big-endian version", QByteArray::fromHex("0000000100000002") + records},
        {"negative count", header(1, -1) + records},
        {"most negative count", header(1, INT32_MIN) + records},
        {"empty file", QByteArray()},
    };
    for (const auto &c : cases) {
        // Matches the count in the first two headers, so a load that returned early without
        // clearing it would be caught.
        finderState().indexCount = 2;
        EXPECT_FALSE(loadPoseIndexFromBytes(c.bytes)) << c.label;
        EXPECT_EQ(finderState().indexCount, 0) << c.label;
    }
}

// A count the data cannot back makes no slots for records that never come: the count stops at
// the slots the store holds.
TEST_F(PoseIndexTest, HugeCountStopsAtTheStore)
{
    fillWithSentinels(3);
    // Two whole records follow the header, then the data ends. Both are kept although the load
    // returns false, and the third entry stays as it was.
    EXPECT_FALSE(loadPoseIndexFromBytes(header(1, INT32_MAX) + kTwoEntries.mid(8)));
    const FinderState &s = finderState();
    // The count may not exceed the slots that exist, or code that loops up to indexCount would run
    // past the store.
    EXPECT_EQ(s.indexCount, int(s.entries.size()));
    EXPECT_LT(s.entries.size(), size_t(kMaxIndexEntries));
    EXPECT_EQ(s.entries[0].path, QString::fromUtf8("/P/é.duf"));
    EXPECT_EQ(s.entries[1].kind, kFemalePoseKind);
    EXPECT_TRUE(sameEntry(s.entries[2], sentinel()));
}

TEST_F(PoseIndexTest, CountAboveTheCapacityReadsOnlyTheCapacity)
{
    // Has to stay in scope for the whole test. The sizes below are taken from indexEntryLimit() so
    // that they follow the lowered limit.
    const SmallFinderLimits limits(64);
    // Announces one record more than the limit, and the loop below really supplies it (`<=`), so
    // it is the limit that stops the read and not the end of the data.
    QByteArray bytes = header(1, indexEntryLimit() + 1);
    const QByteArray record = kTwoEntries.mid(190);  // the second record, 173 bytes
    for (int i = 0; i <= indexEntryLimit(); ++i)
        bytes += record;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    EXPECT_FALSE(loadPoseIndexFrom(device));
    EXPECT_EQ(finderState().indexCount, indexEntryLimit());
    // The record over the limit is not even consumed. With a limit of 64 the device stands at 8 +
    // 173 * 64 = 11080.
    EXPECT_EQ(device.pos(), 8 + qint64(record.size()) * indexEntryLimit());
}

// Past 65,536 entries: the store grows with the records, and the file written again is the one read.
TEST_F(PoseIndexTest, AnIndexPastTheOldCapacityIsReadAndWrittenWhole)
{
    // Above 65,536, so an index or count kept in 16 bits would wrap around. The file comes to 8 +
    // 173 * 70000 = 12,110,008 bytes.
    constexpr int kCount = 70000;
    QByteArray bytes = header(1, kCount);
    const QByteArray record = kTwoEntries.mid(190);
    for (int i = 0; i < kCount; ++i)
        bytes += record;
    EXPECT_TRUE(loadPoseIndexFromBytes(bytes));
    EXPECT_EQ(finderState().indexCount, kCount);
    EXPECT_EQ(poseIndexBytes(), bytes);
}

TEST_F(PoseIndexTest, PathLengthsThatCannotBeRead)
{
    const struct { const char *label; qint32 length; } cases[] = {
        {"huge", INT32_MAX}, {"past the end", 1000}, {"negative", -5}, {"most negative", INT32_MIN},
    };
    for (const auto &c : cases) {
        // Offset 21 is just past the first path (8 header, 4 length, 9 path bytes), so the bad
        // length is followed directly by that record's key. The 342 bytes left are fewer than the
        // 1000 of "past the end".
        const QByteArray bytes = streamBytes([&](QDataStream &out) { out << qint32(1) << qint32(2) << c.length; })
                                 + kTwoEntries.mid(21);
        // A sequential QIODevice has no size to check a length against, so the bad length must
        // also be caught when the bytes left are unknown.
        for (bool sequential : {false, true}) {
            fillWithSentinels(2);
            if (sequential) {
                SequentialReader device(bytes);
                EXPECT_FALSE(loadPoseIndexFrom(device)) << c.label;
            } else {
                EXPECT_FALSE(loadPoseIndexFromBytes(bytes)) << c.label;
            }
            // The announced count stays, but reading ends at the bad length: where the second
            // record starts can no longer be known, so neither entry is touched.
            EXPECT_EQ(finderState().indexCount, 2) << c.label;
            EXPECT_TRUE(sameEntry(finderState().entries[0], sentinel())) << c.label;
            EXPECT_TRUE(sameEntry(finderState().entries[1], sentinel())) << c.label;
        }
    }
}

TEST_F(PoseIndexTest, ZeroLengthPathClearsAnOldPath)
{
    // The sentinels hold the path "old". A stored length of 0 is a value that was read, so it has
    // to replace that path, unlike a length that was cut off.
    fillWithSentinels(2);
    ASSERT_TRUE(loadPoseIndexFromBytes(kTwoEntries));
    EXPECT_TRUE(finderState().entries[1].path.isEmpty());
}

TEST_F(PoseIndexTest, FailedWritesLeaveThePreviousFileWhole)
{
    setTwoEntries();
    ASSERT_TRUE(writePoseIndex());
    const QString path = finderPaths().poseIndexFile;
    // The callback writes some bytes and then reports failure; those bytes must not reach the file
    // already in place.
    EXPECT_FALSE(writeDataFileSafely(m_folder, path, [](QIODevice &device) {
        device.write("partial");
        return false;
    }));
    EXPECT_EQ(fileBytes(path), kTwoEntries);

    // The index needs 363 bytes, so a device that takes 100 fails partway and the writer has to
    // report it.
    FullDevice full(100);
    EXPECT_FALSE(writePoseIndexTo(full));
}

// A file rewritten through a rename gets a new inode: an index left as it was keeps its own.
TEST_F(PoseIndexTest, AnIndexTheFileAlreadyHoldsIsNotWrittenAgain)
{
    const QString path = finderPaths().poseIndexFile;
    // Gives 0 when the file cannot be found, a value the tests do not mistake for a kept file
    // because its bytes are checked first.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    setTwoEntries();
    ASSERT_TRUE(writePoseIndexIfChanged());  // no file yet
    EXPECT_EQ(fileBytes(path), kTwoEntries);
    const ino_t written = inode();
    ASSERT_TRUE(writePoseIndexIfChanged());
    EXPECT_EQ(inode(), written);

    // Longer, shorter, and of equal length with one byte changed: comparing sizes alone or only a
    // common beginning would miss one of these. Offset 12 is the first byte of the first path.
    const struct {
        const char *label;
        QByteArray onDisk;
    } stale[] = {{"one byte more", kTwoEntries + 'x'}, {"one byte less", kTwoEntries.left(kTwoEntries.size() - 1)},
                 {"one byte other", QByteArray(kTwoEntries).replace(12, 1, "\x79")}, {"empty", QByteArray()}};
    for (const auto &c : stale) {
        ASSERT_TRUE(writeFile(path, c.onDisk)) << c.label;
        EXPECT_TRUE(writePoseIndexIfChanged()) << c.label;
        EXPECT_EQ(fileBytes(path), kTwoEntries) << c.label;
    }

    // A folder that cannot be written: an unchanged index needs no write, a changed one fails.
    ASSERT_EQ(::chmod(QFile::encodeName(m_folder).constData(), 0555), 0);
    // A user such as root may write despite mode 0555. The probe finds that out, and the check for
    // a failing write is skipped where the mode has no effect.
    const bool canLock = !QFile(m_folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(writePoseIndexIfChanged());
    // The key was -1, so the index now differs from the file and needs a write.
    finderState().entries[1].key = 5;
    if (canLock) {
        EXPECT_FALSE(writePoseIndexIfChanged());
    }
    ::chmod(QFile::encodeName(m_folder).constData(), 0755);
}

TEST_F(PoseIndexTest, WriteIsSkippedWithoutAUsableFolder)
{
    setTwoEntries();
    setFinderFiles(QString(), QString());
    EXPECT_FALSE(writePoseIndex());

    // A plain file where the folder should be.
    const QString blocker = m_temp.path() + QStringLiteral("/blocker");
    // No folder can be made below a plain file, so the write has to fail, and without harming that
    // file.
    ASSERT_TRUE(writeFile(blocker, "x"));
    setFinderFiles(blocker + QStringLiteral("/KWEN/"), QStringLiteral("t"));
    EXPECT_FALSE(writePoseIndex());
    EXPECT_EQ(fileBytes(blocker), QByteArray("x"));
}

TEST_F(PoseIndexTest, RemoveIndexEntryShiftsLaterEntriesDown)
{
    FinderState &s = finderState();
    s.indexCount = 3;
    for (int i = 0; i < 3; ++i)
        s.entries[size_t(i)].path = QStringLiteral("/p%1.duf").arg(i);
    removeIndexEntry(1);
    ASSERT_EQ(s.indexCount, 2);
    EXPECT_EQ(s.entries[0].path, QStringLiteral("/p0.duf"));
    EXPECT_EQ(s.entries[1].path, QStringLiteral("/p2.duf"));

    // Removing the last entry only lowers the count.
    removeIndexEntry(1);
    // Only the count drops. The slot past it keeps its old path, so callers must go by indexCount
    // and not by what a slot holds.
    EXPECT_EQ(s.indexCount, 1);
    EXPECT_EQ(s.entries[1].path, QStringLiteral("/p2.duf"));

    // Below the range, equal to the count of 1, and well past it: each is ignored.
    for (int outside : {-1, 1, 5})
        removeIndexEntry(outside);
    EXPECT_EQ(s.indexCount, 1);
}

TEST_F(PoseIndexTest, CopyAndMoveIndexEntryGiveEveryField)
{
    fillWithSentinels(1);
    // The destination comes first, the source second, for both copy and move.
    copyIndexEntry(4, 0);
    EXPECT_TRUE(sameEntry(finderState().entries[4], sentinel()));
    // First a destination out of range, then a source out of range; neither may change an entry.
    copyIndexEntry(-1, 0);
    copyIndexEntry(0, kMaxIndexEntries);
    EXPECT_TRUE(sameEntry(finderState().entries[0], sentinel()));

    // A move gives every field too and leaves the source without its path; onto itself nothing.
    moveIndexEntry(6, 4);
    EXPECT_TRUE(sameEntry(finderState().entries[6], sentinel()));
    EXPECT_TRUE(finderState().entries[4].path.isEmpty());
    // Since a move clears the path of its source, a move onto itself would lose the path if it
    // were not treated apart.
    moveIndexEntry(6, 6);
    EXPECT_TRUE(sameEntry(finderState().entries[6], sentinel()));
    moveIndexEntry(-1, 6);
    moveIndexEntry(6, kMaxIndexEntries);
    EXPECT_TRUE(sameEntry(finderState().entries[6], sentinel()));
}

TEST_F(PoseIndexTest, CustomPosesAreKnownByTheirFolder)
{
    // The folder is matched as text with forward slashes and in exact case. "customs" counts too,
    // as the match does not require a slash after "custom"; "Data" and backslashes do not match.
    const struct { const char *path; bool custom; } cases[] = {
        {"C:/Users/a/Documents/DAZ 3D/Studio/My Library/data/KWEN/Tarnwick/custom/pose 1.duf", true},
        {"/x/data/KWEN/Tarnwick/customs/y.duf", true},
        {"/x/Data/KWEN/Tarnwick/custom/y.duf", false},
        {"/x/data/KWEN/Tarnwick/y.duf", false},
        {"C:\\data\\KWEN\\Tarnwick\\custom\\y.duf", false},
    };
    FinderState &s = finderState();
    s.indexCount = 1;
    for (const auto &c : cases) {
        s.entries[0].path = QLatin1String(c.path);
        EXPECT_EQ(isCustomPose(0), c.custom) << c.path;
    }
    // This path would count as custom, so the false result can only come from the index lying past
    // the count of 1.
    s.entries[1].path = QLatin1String(cases[0].path);
    EXPECT_FALSE(isCustomPose(1));  // past the count
    EXPECT_FALSE(isCustomPose(-1));
}

TEST_F(PoseIndexTest, FileNamesCarryTheInstanceTag)
{
    // The folder is put in front of the name as it stands, so it has to end with a slash. An empty
    // tag still gives a name, with the underscore kept.
    setFinderFiles(QStringLiteral("/d/data/KWEN/Tarnwick/"), QStringLiteral("1a2b3c4d"));
    EXPECT_EQ(finderPaths().poseIndexFile, QStringLiteral("/d/data/KWEN/Tarnwick/poseIndex_1a2b3c4d.dat"));
    EXPECT_EQ(finderPaths().ranksFile, QStringLiteral("/d/data/KWEN/Tarnwick/ranks_1a2b3c4d.dat"));
    setFinderFiles(QStringLiteral("/d/"), QString());
    EXPECT_EQ(finderPaths().poseIndexFile, QStringLiteral("/d/poseIndex_.dat"));
}
