// The gzip device: round trips, the refusal of plain files that lets the preset loader fall back
// to plain text, and bad input that must end the stream cleanly.
#include <dzgzio.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <zlib.h>

namespace {

// The checks are EXPECT and not ASSERT because gtest's fatal assertions return without a value and
// do not compile in a function that returns one.
QByteArray gzipped(const QByteArray &plain, int level = 6)
{
    QByteArray out;
    QBuffer buffer(&out);
    DzGzIO gz(&buffer, level, 65536);
    EXPECT_TRUE(gz.open(QIODevice::WriteOnly));
    EXPECT_EQ(gz.write(plain), plain.size());
    // The stream is complete only once it is closed: the last compressed data and the gzip trailer
    // come at the end, so out must not be used earlier.
    gz.close();
    return out;
}

// Everything the device gives, and whether it ended in an error.
QByteArray gunzipped(const QByteArray &compressed, bool *failed = nullptr, int chunk = 4096)
{
    QByteArray in = compressed;
    QBuffer buffer(&in);
    DzGzIO gz(&buffer, 6, 1024);
    // A refused open and a read error raise the same flag, so a test that needs to tell them apart
    // has to open the device itself.
    if (!gz.open(QIODevice::ReadOnly)) {
        if (failed)
            *failed = true;
        return QByteArray();
    }
    QByteArray out;
    QByteArray part(chunk, '\0');
    qint64 got;
    // read() gives 0 at a proper end and -1 on an error. Data read before the error is kept, which
    // lets the truncation test compare the prefix.
    while ((got = gz.read(part.data(), chunk)) > 0)
        out.append(part.constData(), int(got));
    if (failed)
        *failed = got < 0;
    return out;
}

QByteArray sampleText(int lines)
{
    QByteArray text;
    // The running number makes each line differ, so the text is not one repeated block. Zero lines
    // give an empty array.
    for (int i = 0; i < lines; ++i)
        text += "            \"url\" : \"name://@selection/lShin:?rotation/x/value\", " + QByteArray::number(i) + "\n";
    return text;
}

// What zlib's own gzip writer makes of the text, to prove the format is the standard one.
QByteArray zlibGzip(const QByteArray &plain)
{
    z_stream z{};
    // Window bits of 15 plus 16 ask zlib for a gzip header and trailer in place of its own
    // wrapper.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound() covers the worst case, so a single deflate() call with Z_FINISH can complete
    // the stream and return Z_STREAM_END.
    QByteArray out(int(deflateBound(&z, uLong(plain.size()))) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    z.avail_in = uInt(plain.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

TEST(DzGzIO, RoundTripsTextOfEverySize)
{
    // Zero lines still have to give a valid gzip stream, while 3000 lines make about 209,000
    // bytes, which takes many 4096-byte reads.
    for (int lines : {0, 1, 10, 3000}) {
        const QByteArray plain = sampleText(lines);
        const QByteArray packed = gzipped(plain);
        ASSERT_GE(packed.size(), 2);
        // 0x1f 0x8b are the two bytes that open every gzip stream.
        EXPECT_EQ(quint8(packed[0]), 0x1f);
        EXPECT_EQ(quint8(packed[1]), 0x8b);
        bool failed = false;
        EXPECT_EQ(gunzipped(packed, &failed), plain) << lines << " lines";
        EXPECT_FALSE(failed);
    }
}

TEST(DzGzIO, ReadsStreamsOfOtherWritersAndInTinyReads)
{
    const QByteArray plain = sampleText(200);
    EXPECT_EQ(gunzipped(zlibGzip(plain), nullptr, 1), plain);
    // Level 0 stores the data uncompressed, and reads of 7 bytes end in the middle of lines and
    // blocks.
    EXPECT_EQ(gunzipped(gzipped(plain, 0), nullptr, 7), plain);
}

TEST(DzGzIO, RefusesToOpenWhatIsNotGzip)
{
    // Besides plain text, the list holds the near misses: nothing at all, only the first magic
    // byte, and a right first byte with a wrong second one.
    for (const QByteArray &plain : {QByteArray(), QByteArray("{"), QByteArray("{\n \"url\" : 1\n}\n"),
                                    QByteArray("\x1f", 1), QByteArray("\x1f\x8a rest")}) {
        bool failed = false;
        gunzipped(plain, &failed);
        EXPECT_TRUE(failed) << plain.toHex().constData();
    }
}

TEST(DzGzIO, LeavesAnOpenDeviceWhereItWasWhenRefusing)
{
    QByteArray plain("plain text, not gzip");
    QBuffer buffer(&plain);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Starting at 6, past "plain ", shows that the device goes back to where it stood and not to
    // the beginning.
    buffer.seek(6);
    DzGzIO gz(&buffer);
    EXPECT_FALSE(gz.open(QIODevice::ReadOnly));
    EXPECT_TRUE(buffer.isOpen());
    EXPECT_EQ(buffer.pos(), 6);
    EXPECT_EQ(buffer.readAll(), QByteArray("text, not gzip"));
}

TEST(DzGzIO, ClosesOnlyTheDeviceItOpened)
{
    QByteArray bytes = gzipped("abc");
    QBuffer buffer(&bytes);
    {
        DzGzIO gz(&buffer);
        ASSERT_TRUE(gz.open(QIODevice::ReadOnly));
        EXPECT_EQ(gz.readAll(), QByteArray("abc"));
    }
    // The first DzGzIO opened the buffer and so closed it when it went out of scope. The second
    // finds it already open and has to leave it open.
    EXPECT_FALSE(buffer.isOpen());
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    {
        DzGzIO gz(&buffer);
        ASSERT_TRUE(gz.open(QIODevice::ReadOnly));
        EXPECT_EQ(gz.readAll(), QByteArray("abc"));
    }
    EXPECT_TRUE(buffer.isOpen());
}

TEST(DzGzIO, RefusesModesItCannotServe)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    for (QIODevice::OpenMode mode : {QIODevice::OpenMode(QIODevice::ReadWrite), QIODevice::WriteOnly | QIODevice::Append,
                                     QIODevice::ReadOnly | QIODevice::Text, QIODevice::OpenMode(QIODevice::NotOpen)}) {
        DzGzIO gz(&buffer);
        EXPECT_FALSE(gz.open(mode)) << int(mode);
    }
    // The cast chooses the constructor that takes a device; a bare nullptr could also mean the one
    // that takes a path.
    DzGzIO noDevice(static_cast<QIODevice *>(nullptr));
    EXPECT_FALSE(noDevice.open(QIODevice::ReadOnly));
    EXPECT_EQ(noDevice.read(4), QByteArray());
}

TEST(DzGzIO, ReadsConcatenatedMembersAndIgnoresTrailingBytes)
{
    const QByteArray both = gzipped("first ") + gzipped("second");
    EXPECT_EQ(gunzipped(both), QByteArray("first second"));
    bool failed = true;
    // The length is given because the junk starts with zero bytes, which would end a plain C
    // string at once. It is 2 zeros and 14 characters.
    EXPECT_EQ(gunzipped(gzipped("only") + QByteArray("\0\0 trailing junk", 16), &failed), QByteArray("only"));
    EXPECT_FALSE(failed);
}

TEST(DzGzIO, TruncatedStreamGivesItsPrefixThenAnError)
{
    const QByteArray plain = sampleText(2000);
    const QByteArray packed = gzipped(plain);
    // A plain gzip header has 10 bytes and the trailer 8. The cuts fall inside the header, right
    // after it, one byte into the data, halfway, one byte before the trailer and inside the
    // trailer. The last may give all the text and still has to report an error.
    for (int cut : {3, 10, 11, int(packed.size()) / 2, int(packed.size()) - 9, int(packed.size()) - 1}) {
        bool failed = false;
        const QByteArray got = gunzipped(packed.left(cut), &failed);
        EXPECT_TRUE(failed) << "cut at " << cut;
        EXPECT_TRUE(plain.startsWith(got)) << "cut at " << cut;
    }
}

TEST(DzGzIO, CorruptStreamsEndWithoutCrashing)
{
    const QByteArray plain = sampleText(500);
    const QByteArray packed = gzipped(plain);
    // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    QRandomGenerator random(1234);
    for (int round = 0; round < 300; ++round) {
        QByteArray bad = packed;
        const int flips = 1 + int(random.bounded(8));
        for (int f = 0; f < flips; ++f) {
            // Offsets start at 2 to keep the magic bytes whole; otherwise the open would be
            // refused and the decoder never reached.
            const int at = 2 + int(random.bounded(bad.size() - 2));
            bad[at] = char(random.bounded(256));
        }
        bool failed = false;
        const QByteArray got = gunzipped(bad, &failed);
        // A flipped byte is caught by zlib or the CRC, unless the data happens to survive it.
        EXPECT_TRUE(failed || got == plain) << "round " << round;
    }
}

TEST(DzGzIO, WorksThroughATextStreamOverAFilePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pose.duf"));
    {
        DzGzIO gz(path);
        ASSERT_TRUE(gz.open(QIODevice::WriteOnly));
        // Declared after gz, the text stream is destroyed first and flushes its text into a device
        // that is still open.
        QTextStream out(&gz);
        out << "line one\nline two\n";
    }
    DzGzIO gz(path);
    ASSERT_TRUE(gz.open(QIODevice::ReadOnly));
    QTextStream in(&gz);
    EXPECT_EQ(in.readLine(), QStringLiteral("line one"));
    EXPECT_EQ(in.readLine(), QStringLiteral("line two"));
    // A null string means the end of the text, where an empty line would give an empty but
    // non-null string.
    EXPECT_TRUE(in.readLine().isNull());
    EXPECT_TRUE(gz.atEnd());
}

TEST(DzGzIO, WriteToAFullDeviceFailsAndSaysSo)
{
    // A device that takes 100 bytes and then refuses, like a full disk.
    class FullDevice : public QIODevice {
    public:
        QByteArray taken;
    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *data, qint64 n) override
        {
            const qint64 room = qMax<qint64>(0, 100 - taken.size());
            if (room == 0)
                return -1;
            taken.append(data, int(qMin(room, n)));
            // The write that crosses the limit is accepted in part: with 60 bytes taken and 70
            // offered, it takes 40 and says so. Only the next one gets -1.
            return qMin(room, n);
        }
    } full;
    // Level 0 keeps the text from shrinking, so the 100 bytes are used up quickly.
    DzGzIO gz(&full, 0, 1024);
    ASSERT_TRUE(gz.open(QIODevice::WriteOnly));
    bool refused = false;
    // Buffering may delay the error to a later write, so the loop goes on until one is refused,
    // with a limit in case none is.
    for (int i = 0; i < 100 && !refused; ++i)
        refused = gz.write(sampleText(20)) < 0;
    gz.close();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(gz.hasError());
}

TEST(DzGzIO, OpensAMissingFileForNeither)
{
    DzGzIO gz(QStringLiteral("/nonexistent-folder-for-dzgzio/pose.duf"));
    EXPECT_FALSE(gz.open(QIODevice::ReadOnly));
    EXPECT_FALSE(gz.open(QIODevice::WriteOnly));
}

} // namespace
