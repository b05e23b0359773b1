// The scan cache's key: a record is taken for a file only when the file is the one read (device
// and inode), unchanged at full resolution (size, modification and status-change times, link) and
// was settled when it was read (its times safely before that scan's start). Status values are
// injected, so no test waits on the clock or on a filesystem's time granularity.

#include "finder/scan/scancache.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

using namespace tarnwick;

namespace {

constexpr qint64 kSecond = 1000000000;
constexpr qint64 kScanStart = 1767225600 * kSecond;  // when the scan that read the file began

FileStatus readStatus()
{
    FileStatus s;
    s.size = 4096;
    s.modified = kScanStart - 3600 * kSecond + 123456789;
    s.changed = s.modified + 1;
    s.device = 2049;
    s.inode = 777;
    return s;
}

const QString kPath = QStringLiteral("/content/People/Pose ü.duf");

// A cache that knows one file, as a scan that began at scanStart recorded it.
ScanCache cacheOf(const FileStatus &status, qint64 scanStart = kScanStart)
{
    ScanCache cache;
    ScanCacheRecord r;
    r.pathHash = pathHashOf(kPath);
    r.status = status;
    r.settled = settledBefore(status, scanStart);
    r.pose = 0;
    PoseRecord pose;
    pose.facts.posePreset = true;
    pose.facts.kind = kFemalePoseKind;
    pose.facts.key = 42;
    pose.facts.rotations[5] = 12.5f;
    pose.measured = true;
    pose.signature = std::make_unique<PoseSignature>();
    (*pose.signature)[3] = DzQuat(0.1, 0.2, 0.3, 0.9);
    cache.poses.push_back(std::move(pose));
    cache.records.push_back(r);
    cache.byPath.insert(r.pathHash, 0);
    cache.figurePrint = "print";
    cache.hasIndex = true;
    cache.indexRecords = {0};
    return cache;
}

struct StatusChange {
    const char *name;
    std::function<void(FileStatus &)> change;
};

// Every field of the key, changed by the least it can change.
const StatusChange kChanges[] = {
    {"size", [](FileStatus &s) { s.size += 1; }},
    {"modified by a nanosecond", [](FileStatus &s) { s.modified += 1; }},
    {"status changed by a nanosecond", [](FileStatus &s) { s.changed += 1; }},
    {"another device", [](FileStatus &s) { s.device += 1; }},
    {"another inode (replaced by a rename)", [](FileStatus &s) { s.inode += 1; }},
    {"now reached through a link", [](FileStatus &s) { s.symLink = true; }},
};

class ScanCacheKey : public ::testing::TestWithParam<StatusChange> {};

TEST_P(ScanCacheKey, AnyChangeMeansTheFileIsReadAgain)
{
    const ScanCache cache = cacheOf(readStatus());
    FileStatus now = readStatus();
    GetParam().change(now);
    EXPECT_EQ(unchangedRecord(cache, pathHashOf(kPath), now), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fields, ScanCacheKey, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<StatusChange> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(ScanCache, AnUnchangedSettledFileKeepsItsRecord)
{
    const ScanCache cache = cacheOf(readStatus());
    EXPECT_EQ(unchangedRecord(cache, pathHashOf(kPath), readStatus()), &cache.records[0]);
    EXPECT_EQ(unchangedRecord(cache, pathHashOf(kPath + QLatin1Char('x')), readStatus()), nullptr);
}

// A file written within the filesystem's time granularity of the scan's start may be written again
// with the same size and times after the scan read it: its record is never trusted.
TEST(ScanCache, AFileTooNewWhenReadIsReadAgain)
{
    struct Case {
        const char *name;
        qint64 modifiedBeforeStart, changedBeforeStart;
        bool settled;
    };
    const Case cases[] = {
        {"both an hour old", 3600 * kSecond, 3600 * kSecond, true},
        {"both just past the window", 2 * kSecond + 1, 2 * kSecond + 1, true},
        {"modified at the window's edge", 2 * kSecond, 3600 * kSecond, false},
        {"status changed within it", 3600 * kSecond, kSecond, false},
        {"modified after the start", -kSecond, 3600 * kSecond, false},
    };
    for (const Case &c : cases) {
        FileStatus s = readStatus();
        s.modified = kScanStart - c.modifiedBeforeStart;
        s.changed = kScanStart - c.changedBeforeStart;
        EXPECT_EQ(settledBefore(s, kScanStart), c.settled) << c.name;
        const ScanCache cache = cacheOf(s);
        EXPECT_EQ(unchangedRecord(cache, pathHashOf(kPath), s) != nullptr, c.settled) << c.name;
    }
}

ScanCache roundTrip(const ScanCache &cache, QByteArray *bytesOut = nullptr)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writeScanCacheTo(out, cache));
    if (bytesOut)
        *bytesOut = bytes;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    return readScanCache(in);
}

TEST(ScanCache, WrittenAndReadItKeepsEveryField)
{
    const ScanCache cache = cacheOf(readStatus());
    const ScanCache back = roundTrip(cache);
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0].status, readStatus());
    EXPECT_TRUE(back.records[0].settled);
    ASSERT_EQ(back.poses.size(), 1u);
    EXPECT_EQ(back.poses[0].facts.key, 42);
    EXPECT_EQ(back.poses[0].facts.rotations[5], 12.5f);
    ASSERT_TRUE(back.poses[0].signature);
    EXPECT_EQ((*back.poses[0].signature)[3], DzQuat(0.1, 0.2, 0.3, 0.9));
    EXPECT_EQ(back.figurePrint, QByteArray("print"));
    EXPECT_TRUE(back.hasIndex);
    EXPECT_EQ(back.indexRecords, std::vector<int>{0});
    EXPECT_NE(unchangedRecord(back, pathHashOf(kPath), readStatus()), nullptr);
}

// A file that is not a pose costs its key alone.
TEST(ScanCache, AFileThatIsNotAPoseTakesOnlyItsKey)
{
    ScanCache cache = cacheOf(readStatus());
    QByteArray one, two;
    roundTrip(cache, &one);
    ScanCacheRecord other = cache.records[0];
    other.pathHash += 1;
    other.pose = -1;
    cache.records.push_back(other);
    const ScanCache back = roundTrip(cache, &two);
    EXPECT_EQ(two.size() - one.size(), 6 * 8 + 1);
    ASSERT_EQ(back.records.size(), 2u);
    EXPECT_EQ(back.records[1].pose, -1);
    EXPECT_EQ(back.poses.size(), 1u);
}

// A cache made by other reading rules, or damaged, is not used at all.
TEST(ScanCache, OtherRulesOrDamageMeanAFullScan)
{
    QByteArray bytes;
    roundTrip(cacheOf(readStatus()), &bytes);
    QByteArray otherRules = bytes;
    otherRules[4] = char(kReadingRulesVersion + 1);
    QByteArray flipped = bytes;
    flipped[20] = char(flipped[20] ^ 1);
    for (const QByteArray &b : {otherRules, flipped, bytes.left(bytes.size() - 1)}) {
        QByteArray copy = b;
        QBuffer in(&copy);
        in.open(QIODevice::ReadOnly);
        const ScanCache back = readScanCache(in);
        EXPECT_TRUE(back.records.empty());
        EXPECT_FALSE(back.hasIndex);
    }
}

// Two paths of one hash: neither record can be told apart, so both files are read again.
TEST(ScanCache, RecordsOfOneHashAreNotTrusted)
{
    ScanCache cache = cacheOf(readStatus());
    cache.records.push_back(cache.records[0]);
    const ScanCache back = roundTrip(cache);
    EXPECT_EQ(unchangedRecord(back, pathHashOf(kPath), readStatus()), nullptr);
}

} // namespace

// A cache of a few MiB is read a chunk at a time: every record comes back, a byte flipped in any
// chunk or the checksum is caught, and a cache cut anywhere gives nothing.
TEST(ScanCache, ALargeCacheIsReadWholeAndItsDamageFoundInAnyChunk)
{
    ScanCache cache = cacheOf(readStatus());
    constexpr int kRecords = 6000;  // some 3.4 MB: a few chunks
    for (int k = 1; k < kRecords; ++k) {
        ScanCacheRecord r = cache.records[0];
        r.pathHash += quint64(k);
        r.pose = int(cache.poses.size());
        PoseRecord pose;
        pose.facts = cache.poses[0].facts;
        pose.facts.key = k;
        pose.measured = true;
        pose.signature = std::make_unique<PoseSignature>();
        (*pose.signature)[9] = DzQuat(0.5, 0.5, 0.5, double(k));
        cache.poses.push_back(std::move(pose));
        cache.records.push_back(r);
    }
    cache.indexRecords = {0, kRecords - 1};
    QByteArray bytes;
    const ScanCache back = roundTrip(cache, &bytes);
    ASSERT_GT(bytes.size(), 3 << 20);
    ASSERT_EQ(back.records.size(), std::size_t(kRecords));
    ASSERT_EQ(back.poses.size(), std::size_t(kRecords));
    EXPECT_EQ(back.poses[std::size_t(kRecords - 1)].facts.key, kRecords - 1);
    ASSERT_TRUE(back.poses[std::size_t(kRecords - 1)].signature);
    EXPECT_EQ((*back.poses[std::size_t(kRecords - 1)].signature)[9], DzQuat(0.5, 0.5, 0.5, kRecords - 1));
    EXPECT_EQ(back.indexRecords, (std::vector<int>{0, kRecords - 1}));
    for (const int at : {100, (1 << 20) + 7, (2 << 20) + 3, bytes.size() - 5, bytes.size() - 1}) {
        QByteArray flipped = bytes;
        flipped[at] = char(flipped[at] ^ 0x10);
        QBuffer in(&flipped);
        in.open(QIODevice::ReadOnly);
        EXPECT_TRUE(readScanCache(in).records.empty()) << at;
    }
    for (const int size : {(1 << 20) - 1, 1 << 20, (1 << 20) + 1, bytes.size() - 4}) {
        QByteArray cut = bytes.left(size);
        QBuffer in(&cut);
        in.open(QIODevice::ReadOnly);
        EXPECT_TRUE(readScanCache(in).records.empty()) << size;
    }
}

// A signature a scan lent to an index entry is written from where the entry holds it, the same
// bytes as when the record holds it; one the writer cannot find leaves the pose unmeasured.
TEST(ScanCache, ALentSignatureIsWrittenFromWhereItIs)
{
    const ScanCache held = cacheOf(readStatus());
    QByteArray heldBytes;
    roundTrip(held, &heldBytes);

    ScanCache lent = cacheOf(readStatus());
    const PoseSignature signature = *lent.poses[0].signature;
    lent.poses[0].signature.reset();
    lent.lentSignature = [&signature](int pose) { return pose == 0 ? &signature : nullptr; };
    QByteArray lentBytes;
    roundTrip(lent, &lentBytes);
    EXPECT_EQ(lentBytes, heldBytes);

    lent.lentSignature = nullptr;
    const ScanCache lost = roundTrip(lent);
    ASSERT_EQ(lost.poses.size(), 1u);
    EXPECT_FALSE(lost.poses[0].measured);
    EXPECT_FALSE(lost.poses[0].signature);
}
