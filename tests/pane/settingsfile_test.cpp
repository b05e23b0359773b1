// The settings file: each version read, the version written, and files that are not one.

#include "pane/settingsfile.h"

#include "finder/store/datafileio.h"
#include "finder/store/poseranks.h"

#include "panefixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace tarnwick;

namespace {

// A settings record of the given version, written field by field with distinctive values:
// activeParts 0 1 0 1 ..., include female 0 and male 1, rank 2, locks 1 0 1 0 1 0, referenceParts
// all 1, mask 5, origin 3, nudge 1.25, flags 0 1 0 1 1, reserved, position 7.
QByteArray recordOfVersion(qint32 version, float nudge = 1.25f)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Has to come before the first write. QDataStream is big-endian by default and in newer stream
    // versions writes floats as doubles, whereas the records here are little-endian with a 4-byte
    // float.
    setUpDataStream(out);
    out << version;
    for (int i = 0; i < 10; ++i)
        out << quint8(i % 2);
    // The two include flags sit between the active parts and the rank, so from version 2 on every
    // later field moves by two bytes.
    if (version >= 2)
        out << quint8(0) << quint8(1);
    out << qint32(2);
    // The six locks go between the rank and the reference parts. Version 3 is thus 50 + 2 + 6 = 58
    // bytes long.
    if (version >= 3)
        for (int i = 0; i < 6; ++i)
            out << quint8((i + 1) % 2);
    for (int i = 0; i < 10; ++i)
        out << quint8(1);
    out << qint32(5) << qint32(3) << nudge;
    for (quint8 f : {0, 1, 0, 1, 1})
        out << f;
    // The reserved byte keeps its place in every version. The position is the last field, so it
    // reads as 7 only if everything before it was taken at the right width.
    out << quint8(1) << qint32(7);
    return bytes;
}

// Checks the fields that all three versions carry. The include flags and the locks depend on the
// version and are left to the caller.
void expectFieldsShared(const TarnwickSettings &s)
{
    for (int i = 0; i < 10; ++i) {
        // The record alternates starting with 0, so the odd parts are on. An order that is off by
        // one would turn every one of them around.
        EXPECT_EQ(s.activeParts[std::size_t(i)], i % 2 == 1) << i;
        EXPECT_TRUE(s.referenceParts[std::size_t(i)]) << i;
    }
    EXPECT_EQ(s.currentPoseRank, 2);
    EXPECT_EQ(s.rankMask, 5);
    EXPECT_EQ(s.propOriginChoice, 3);
    EXPECT_FLOAT_EQ(s.translationNudge, 1.25f);
    EXPECT_FALSE(s.allowPoseLimitsViolation);
    EXPECT_TRUE(s.allowFaceLimitsViolation);
    EXPECT_FALSE(s.allowBoneTranslations);
    EXPECT_TRUE(s.ignorePosePairProducts);
    EXPECT_TRUE(s.doNotNotifyUpdates);
    EXPECT_EQ(s.browsePosition, 7);
}

class SettingsFileTest : public PaneStateTest {};

TEST_F(SettingsFileTest, VersionsOneToThree)
{
    // 4 for the version, 10 + 10 for the parts, 4 for the rank, 4 + 4 + 4 for mask, origin and
    // nudge, 5 flags, 1 reserved and 4 for the position make 50.
    EXPECT_EQ(recordOfVersion(1).size(), 50);
    EXPECT_EQ(recordOfVersion(2).size(), 52);
    EXPECT_EQ(recordOfVersion(3).size(), kSettingsFileSize);
    {
        // Each version is read into a fresh object, so a field the record lacks shows its default
        // and not a value from the version before.
        TarnwickSettings s;
        ASSERT_TRUE(readSettingsFromBytes(recordOfVersion(1), s));
        expectFieldsShared(s);
        EXPECT_TRUE(s.includeFemale);  // not in version 1: defaults
        EXPECT_TRUE(s.includeMale);
        // The outer parentheses keep the comma in the template arguments from splitting the
        // macro's argument list.
        EXPECT_EQ(s.locks, (std::array<bool, 6>{}));
    }
    {
        TarnwickSettings s;
        ASSERT_TRUE(readSettingsFromBytes(recordOfVersion(2), s));
        expectFieldsShared(s);
        // This is the flag that proves the pair was read: its default is true and the record says
        // 0. The male flag is true in both.
        EXPECT_FALSE(s.includeFemale);
        EXPECT_TRUE(s.includeMale);
        EXPECT_EQ(s.locks, (std::array<bool, 6>{}));
    }
    {
        TarnwickSettings s;
        ASSERT_TRUE(readSettingsFromBytes(recordOfVersion(3), s));
        expectFieldsShared(s);
        EXPECT_FALSE(s.includeFemale);
        EXPECT_EQ(s.locks, (std::array<bool, 6>{true, false, true, false, true, false}));
    }
}

TEST_F(SettingsFileTest, WrittenAsVersionThreeAtFixedOffsets)
{
    TarnwickSettings s;
    // Starts from a version 1 record, so this also shows that an old file is written back as
    // version 3, with the include flags filled in from their defaults.
    ASSERT_TRUE(readSettingsFromBytes(recordOfVersion(1), s));
    const QByteArray bytes = settingsBytes(s);
    ASSERT_EQ(bytes.size(), kSettingsFileSize);
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(bytes.left(4), QByteArray("\x03\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(14, 2), QByteArray("\x01\x01", 2));      // include flags
    EXPECT_EQ(bytes.mid(16, 4), QByteArray("\x02\x00\x00\x00", 4));
    // 1.25 is 0x3FA00000 as a 32-bit float, stored with the low byte first as 00 00 A0 3F.
    EXPECT_EQ(bytes.mid(44, 4), QByteArray("\x00\x00\xa0\x3f", 4));  // 1.25f
    EXPECT_EQ(bytes.at(53), '\x01');                               // reserved
    EXPECT_EQ(bytes.mid(54, 4), QByteArray("\x07\x00\x00\x00", 4));
    // The whole default record, byte for byte: active parts 0, 3, 4 and 9, both kinds included, no
    // locks, mask 15, nudge 0.5 and position -1, which is FFFFFFFF.
    EXPECT_EQ(settingsBytes(TarnwickSettings()), QByteArray::fromHex(
        "03000000" "01000001010000000001" "0101" "00000000" "000000000000"
        "01000001010000000001" "0f000000" "00000000" "0000003f" "0100010000" "01" "ffffffff"));
}

TEST_F(SettingsFileTest, RecordsThatAreNotWholeChangeNothing)
{
    const QByteArray v3 = recordOfVersion(3);
    QByteArray v4 = v3;
    // The version is little-endian, so changing the first byte alone turns 3 into 4. The length
    // stays right, and the version is the only reason to refuse the record.
    v4[0] = 4;
    QByteArray v0 = v3;
    v0[0] = 0;
    const struct { const char *name; QByteArray bytes; } bad[] = {
        {"empty", QByteArray()},
        {"version only", v3.left(4)},
        {"one byte short", v3.left(kSettingsFileSize - 1)},
        {"newer version", v4},
        {"version zero", v0},
        {"negative version", QByteArray("\xff\xff\xff\xff", 4) + v3.mid(4)},
    };
    for (const auto &b : bad) {
        TarnwickSettings s;
        // 42 is neither the default of -1 nor the 7 in the records, so it survives only if a
        // failed read leaves the settings untouched.
        s.browsePosition = 42;
        EXPECT_FALSE(readSettingsFromBytes(b.bytes, s)) << b.name;
        EXPECT_EQ(s.browsePosition, 42) << b.name;
        EXPECT_TRUE(s.includeFemale) << b.name;
        // 15 is the default and the records hold 5. A reader that filled in fields before noticing
        // the short length would show up here.
        EXPECT_EQ(s.rankMask, 15) << b.name;
    }
    // Extra bytes after a whole record are ignored.
    TarnwickSettings s;
    EXPECT_TRUE(readSettingsFromBytes(v3 + QByteArray(9, 'x'), s));
    EXPECT_EQ(s.browsePosition, 7);
}

TEST_F(SettingsFileTest, OddValuesInAWholeRecord)
{
    QByteArray bytes = recordOfVersion(3, std::numeric_limits<float>::quiet_NaN());
    // Offset 48 is the first of the five flags, the one for pose limits. The record has 0 there,
    // so the true expected below comes from the 7: any value but zero counts as set.
    bytes[48] = 7;  // a flag byte other than 0 or 1
    TarnwickSettings s;
    // Differs from the default of 0.5, which shows that a nudge that is not finite keeps the
    // previous value and is not reset to the default. The rest of the record is still accepted.
    s.translationNudge = 0.75f;
    ASSERT_TRUE(readSettingsFromBytes(bytes, s));
    EXPECT_FLOAT_EQ(s.translationNudge, 0.75f);
    EXPECT_TRUE(s.allowPoseLimitsViolation);
    ASSERT_TRUE(readSettingsFromBytes(recordOfVersion(3, std::numeric_limits<float>::infinity()), s));
    EXPECT_FLOAT_EQ(s.translationNudge, 0.75f);
}

TEST_F(SettingsFileTest, FileWrittenWholeThroughATemporaryFile)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // These folders do not exist yet, so the write has to create the whole chain.
    const QString folder = temp.path() + QStringLiteral("/data/KWEN/Tarnwick/");
    const QString path = folder + QStringLiteral("settings_x.dat");
    EXPECT_FALSE(readSettingsFile(path));
    tarnwickSettings().browsePosition = 3;
    ASSERT_TRUE(writeSettingsFile(folder, path));
    EXPECT_EQ(QFileInfo(path).size(), kSettingsFileSize);
    // The final file must be the only one: a temporary file left behind would appear in this list.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("settings_x.dat")});
    // Clears the setting in memory, so the 3 checked below can only have come from the file.
    tarnwickSettings() = TarnwickSettings();
    ASSERT_TRUE(readSettingsFile(path));
    EXPECT_EQ(tarnwickSettings().browsePosition, 3);

    EXPECT_FALSE(writeSettingsFile(QString(), path));
    EXPECT_FALSE(writeSettingsFile(folder, QString()));
    // A folder that cannot be made (a file is in the way) writes nothing, and loses nothing.
    const QString blocked = temp.path() + QStringLiteral("/blocked");
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(writeSettingsFile(blocked + QStringLiteral("/sub/"), blocked + QStringLiteral("/sub/s.dat")));
    // The file written earlier still has its full size after the refused writes.
    EXPECT_EQ(QFileInfo(path).size(), kSettingsFileSize);
}

TEST_F(SettingsFileTest, StoredPositionCheckedAgainstTheIndex)
{
    addPose(QStringLiteral("/lib/a.duf"));
    addPose(QStringLiteral("/c/data/KWEN/Tarnwick/custom/b.duf"));
    // Two poses make 0 and 1 the valid positions; -1, -5 and 2 all become -1 with rank 0. For a
    // valid position the stored rank is replaced by that of the pose: 2 becomes 0 for the first
    // pose, and 0 becomes 3 for the one in the custom folder.
    const struct { int stored, rank, position, expectedRank; } cases[] = {
        {-1, 2, -1, 0}, {2, 2, -1, 0}, {-5, 1, -1, 0}, {0, 2, 0, 0}, {1, 0, 1, 3},
    };
    for (const auto &c : cases) {
        tarnwickSettings().browsePosition = c.stored;
        tarnwickSettings().currentPoseRank = c.rank;
        validateBrowsePosition();
        EXPECT_EQ(tarnwickSettings().browsePosition, c.position) << c.stored;
        EXPECT_EQ(tarnwickSettings().currentPoseRank, c.expectedRank) << c.stored;
    }
    // Ranks are looked up by the entry's key, so once the first pose is given one, validating
    // position 0 again must pick it up.
    setRankOfKey(finderState().entries[0].key, kRankFavorite);
    tarnwickSettings().browsePosition = 0;
    validateBrowsePosition();
    EXPECT_EQ(tarnwickSettings().currentPoseRank, kRankFavorite);
}

// Every settings fixture (tests/pane/fixtures/settings/: seeds of the settings fuzzer, and
// anything it found) reads without harm; one read whole is written back as 58 bytes that read the
// same way again.
TEST_F(SettingsFileTest, FixturesReadWithoutHarm)
{
    QDirIterator it(QStringLiteral(TARNWICK_TEST_DATA "/pane/fixtures/settings"), QDir::Files);
    int seen = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ++seen;
        TarnwickSettings s;
        // Refusing a record is a good outcome too; only those that are accepted go through the
        // round trip.
        if (!readSettingsFromBytes(bytes, s))
            continue;
        const QByteArray written = settingsBytes(s);
        TarnwickSettings again;
        EXPECT_EQ(written.size(), kSettingsFileSize) << qPrintable(file.fileName());
        EXPECT_TRUE(readSettingsFromBytes(written, again)) << qPrintable(file.fileName());
        // Two writings are compared, not the writing and the file. An accepted file may be an
        // older, shorter version or hold flag bytes such as 7, so its own bytes need not come
        // back.
        EXPECT_EQ(settingsBytes(again), written) << qPrintable(file.fileName());
    }
    // Without this, a missing or empty fixture folder would let the test pass without having read
    // anything.
    EXPECT_GT(seen, 0);
}

} // namespace
