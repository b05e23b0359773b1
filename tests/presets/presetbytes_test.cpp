// The preset byte reader against the host's gzip device it stands in for: one reader, reused from
// file to file, must give for every file the bytes a fresh DzGzIO over that file gives, also after
// a file that broke its inflater off mid-stream.
#include "presets/presetbytes.h"

#include <dzgzio.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <vector>

namespace {

// The plain bytes as one complete gzip stream in memory. The stream's tail is only written by
// close, so out is returned after that; returned earlier it would be a cut-off stream.
QByteArray gzipped(const QByteArray &plain)
{
    QByteArray out;
    QBuffer buffer(&out);
    DzGzIO gz(&buffer, 6, 65536);
    EXPECT_TRUE(gz.open(QIODevice::WriteOnly));
    EXPECT_EQ(gz.write(plain), plain.size());
    gz.close();
    return out;
}

// Preset-like lines of about 68 bytes each. The number at the end steps through 0, 919, 838 and so
// on, repeating only after 1000 lines, so neighbouring lines differ.
QByteArray text(int lines, const char *word)
{
    QByteArray t;
    for (int i = 0; i < lines; ++i)
        t += "  \"url\" : \"name://@selection/lShin:?rotation/x/value\", \"" + QByteArray(word) + "\" : "
             + QByteArray::number(i * 7919 % 1000) + "\n";
    return t;
}

// Gathers short reads until limit, the end or an error. An error after some bytes still returns
// those bytes; -1 means that the very first read failed.
qint64 readAll(QIODevice &device, char *data, qint64 limit)
{
    qint64 total = 0;
    while (total < limit) {
        const qint64 got = device.read(data + total, limit - total);
        if (got < 0)
            return total > 0 ? total : -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

// The bytes of path as the host's gzip device (8 KiB buffer) over the file gives them, first
// firstLimit then, when wanted, on to limit; plain bytes when gzip gives none.
QByteArray deviceBytes(const QString &path, int firstLimit, int limit, bool wantMore)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray out(limit, '\0');
    const auto read = [&](QIODevice &device) {
        qint64 count = readAll(device, out.data(), firstLimit);
        // The second read happens only if the first filled its limit and room is left: with 1024
        // and 524288 it asks for 523264 more at offset 1024. An error there adds nothing and keeps
        // the first part.
        if (count >= firstLimit && count < limit && wantMore)
            count += std::max<qint64>(0, readAll(device, out.data() + count, limit - count));
        return count;
    };
    qint64 count = 0;
    {
        // The block destroys the gzip device before the file below it is rewound and read
        // directly.
        DzGzIO gzip(&file, 6, 8192);
        if (gzip.open(QIODevice::ReadOnly))
            count = read(gzip);
    }
    // Also reached when the gzip device opens but yields nothing or fails at once. It has moved
    // the file position by then, hence the seek.
    if (count <= 0) {
        file.seek(0);
        count = read(file);
    }
    out.truncate(int(std::max<qint64>(0, count)));
    return out;
}

TEST(PresetByteReader, ReusedFromFileToFileGivesWhatTheGzipDeviceGives)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray big = text(20000, "pose");  // well past the 8 KiB input buffer and the limits
    const QByteArray member = gzipped(text(40, "first"));
    QByteArray badCrc = gzipped(text(300, "crc"));
    // A gzip stream ends with a four-byte CRC and a four-byte length, so the sixth byte from the
    // end lies in the CRC: the data still inflates and only the final check fails.
    badCrc[badCrc.size() - 6] = char(badCrc[badCrc.size() - 6] ^ 0x55);
    QByteArray corrupt = gzipped(big);
    // The start of the stream stays intact, so the damage is met midway rather than at the header.
    for (int k = 400; k < 440; ++k)
        corrupt[k] = char(0xff);
    const struct {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"plain", big},
        {"gzip", gzipped(big)},
        {"pose-sized gzip", gzipped(text(2500, "pose"))},
        {"cut short", gzipped(big).left(9000)},  // breaks off: the inflater is left mid-stream
        {"small gzip", gzipped("{ \"asset_info\" : 1 }\n")},
        {"two members", member + gzipped(text(30, "second"))},
        {"member then junk", member + "trailing junk that is not gzip"},
        {"member then magic byte", member + "\x1f"},
        {"corrupt", corrupt},
        {"wrong check", badCrc},
        {"gzip of nothing", gzipped(QByteArray())},
        {"magic only", QByteArray("\x1f\x8b", 2)},
        {"one byte", "x"},
        {"empty", QByteArray()},
    };
    // The pairs cover stopping after the first part, tiny limits, no room for a second part (4096
    // twice), and a file of about 170000 bytes ending between the two limits.
    const struct {
        int first, limit;
        bool more;
    } limits[] = {{1024, 512 * 1024, true}, {1024, 512 * 1024, false}, {1, 3, true}, {4096, 4096, true}, {100000, 200000, true}};
    std::vector<QString> paths;
    for (const auto &f : files) {
        paths.push_back(dir.filePath(QString::fromLatin1(f.name) + QStringLiteral(".duf")));
        QFile out(paths.back());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
    }
    // Declared outside the loops on purpose: whatever state one file leaves behind is carried into
    // the next.
    tarnwick::PresetByteReader reader;
    for (const auto &l : limits) {
        // Twice round, so each file also follows every other one.
        for (int round = 0; round < 2; ++round) {
            for (std::size_t k = 0; k < paths.size(); ++k) {
                SCOPED_TRACE(std::string(files[k].name) + " first " + std::to_string(l.first) + " limit "
                             + std::to_string(l.limit));
                QByteArray data(l.limit, '\0');
                int asked = 0;
                const int count = reader.read(paths[k], data.data(), l.first, l.limit, [&](const char *, int n) {
                    asked = n;
                    return l.more;
                });
                const QByteArray expected = deviceBytes(paths[k], l.first, l.limit, l.more);
                // Must stop the test here, as a wrong count would make the comparison of contents
                // below meaningless.
                ASSERT_EQ(count, expected.size());
                EXPECT_EQ(data.left(count), expected);
                // Only a filled first part with room after it obliges the reader to ask, and then
                // with exactly the first limit.
                if (count >= l.first && l.first < l.limit) {
                    EXPECT_EQ(asked, l.first);
                }
            }
        }
    }
}

TEST(PresetByteReader, ReadsOnlyRegularFilesAndNothingForNoLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo.duf"));
    // An ordinary blocking open of a FIFO for reading waits for a writer, so a reader that tried
    // it would hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString plain = dir.filePath(QStringLiteral("p.duf"));
    {
        QFile out(plain);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("abc\n");
    }
    tarnwick::PresetByteReader reader;
    char data[16] = {};
    EXPECT_EQ(reader.read(fifo, data, 8, 16, nullptr), 0);  // at once, without a writer
    EXPECT_EQ(reader.read(dir.path(), data, 8, 16, nullptr), 0);
    EXPECT_EQ(reader.read(dir.filePath(QStringLiteral("missing.duf")), data, 8, 16, nullptr), 0);
    EXPECT_EQ(reader.read(QString(), data, 8, 16, nullptr), 0);
    EXPECT_EQ(reader.read(plain, data, 0, 16, nullptr), 0);
    EXPECT_EQ(reader.read(plain, data, 8, -1, nullptr), 0);
    // Four bytes do not fill the first limit of 8, so the null callback has nothing to decide.
    EXPECT_EQ(reader.read(plain, data, 8, 16, nullptr), 4);
    EXPECT_EQ(QByteArray(data, 4), QByteArray("abc\n"));
}

} // namespace
