/*
 * Wraps a device, or a file it opens itself, so that plain bytes read from or written to it pass
 * through gzip. For reading, open() checks the first two bytes and readData() then inflates
 * straight into the caller's buffer, with ensureInput() refilling the compressed side. For
 * writing, writeData() deflates into a buffer that flushOutput() passes on when full, and close()
 * has to run to write the rest and the trailer. An error goes through fail(), whose flag stops
 * further work until the next open().
 */
#include "dzgzio.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr unsigned char kGzipMagic0 = 0x1f;
constexpr unsigned char kGzipMagic1 = 0x8b;
// windowBits for zlib: 15-bit window, +16 selects the gzip wrapper (header and CRC trailer).
constexpr int kGzipWindowBits = 15 + 16;
// The minimum leaves ample room for the two bytes ensureInput() is asked for, and the maximum
// keeps buffer sizes within zlib's uInt counters.
constexpr int kMinBuffer = 1024;
constexpr int kMaxBuffer = 16 * 1024 * 1024;

} // namespace

// The zlib state and its two buffers; only one direction is in use at a time.
struct DzGzIO::Stream {
    // Zeroed, so zlib uses its own allocation functions.
    z_stream z{};
    // These flags say which end call is due. They are set only after zlib has started, so a failed
    // start is not ended.
    bool inflating = false;
    bool deflating = false;
    std::vector<unsigned char> in;  // reading: bytes from the device not yet inflated
    std::vector<unsigned char> out; // writing: deflated bytes not yet written to the device

    ~Stream() { end(); }
    void end()
    {
        if (inflating)
            inflateEnd(&z);
        if (deflating)
            deflateEnd(&z);
        inflating = deflating = false;
    }
};

// A level outside 0 to 9 becomes -1, zlib's default. The device stays the caller's and is not
// deleted here.
DzGzIO::DzGzIO(QIODevice *device, int level, int bufferSize, QObject *parent)
    : QIODevice(parent), m_device(device), m_level(level >= 0 && level <= 9 ? level : -1),
      m_bufferSize(std::clamp(bufferSize, kMinBuffer, kMaxBuffer))
{
}

// The file cannot exist before the members do, so the other constructor gets no device and it is
// filled in afterwards.
DzGzIO::DzGzIO(const QString &path, int level, int bufferSize, QObject *parent)
    : DzGzIO(static_cast<QIODevice *>(nullptr), level, bufferSize, parent)
{
    m_ownFile = std::make_unique<QFile>(path);
    m_device = m_ownFile.get();
}

DzGzIO::~DzGzIO()
{
    // Finishes a stream still being written, so a device passed in by the caller must outlive this
    // object if it is still open.
    close();
}

bool DzGzIO::open(OpenMode mode)
{
    if (isOpen()) {
        setErrorString(QStringLiteral("DzGzIO::open: already open"));
        return false;
    }
    // Keeps only the read and write bits, which are what the device is opened with or checked
    // against.
    const OpenMode direction = mode & ReadWrite;
    if (!m_device || (mode & (Append | Text)) || direction == ReadWrite || direction == NotOpen) {
        setErrorString(QStringLiteral("DzGzIO::open: needs a device and ReadOnly or WriteOnly"));
        return false;
    }
    // Cleared here so that the object can be opened again after a close or an error.
    m_failed = m_inputDone = m_streamEnded = false;
    m_openedDevice = false;
    if (!m_device->isOpen()) {
        if (!m_device->open(direction)) {
            setErrorString(m_device->errorString());
            return false;
        }
        // Remembers that the device was opened here, so that releaseDevice() closes it and leaves
        // one that was already open alone.
        m_openedDevice = true;
    } else if (!(m_device->openMode() & direction)) {
        setErrorString(QStringLiteral("DzGzIO::open: the device is open in another mode"));
        return false;
    }
    // Made before the direction is prepared, since both helpers work on it.
    m_stream = std::make_unique<Stream>();
    const bool ok = direction == ReadOnly ? openForReading() : openForWriting();
    if (!ok) {
        m_stream.reset();
        releaseDevice();
        return false;
    }
    // Unbuffered: zlib keeps its own buffers, and QIODevice's would only copy them again.
    return QIODevice::open(direction | Unbuffered);
}

bool DzGzIO::openForReading()
{
    Stream &s = *m_stream;
    s.in.resize(size_t(m_bufferSize));
    s.z.next_in = s.in.data();
    s.z.avail_in = 0;
    const qint64 start = m_device->isSequential() ? -1 : m_device->pos();
    // The two bytes are only looked at, not consumed: next_in still points to them, and inflate()
    // needs them as the start of the header.
    if (!ensureInput(2) || s.z.next_in[0] != kGzipMagic0 || s.z.next_in[1] != kGzipMagic1) {
        // Not gzip: leave a random-access device where it was, for a plain read.
        if (start >= 0 && !m_openedDevice)
            m_device->seek(start);
        setErrorString(QStringLiteral("DzGzIO::open: not a gzip stream"));
        return false;
    }
    if (inflateInit2(&s.z, kGzipWindowBits) != Z_OK) {
        setErrorString(QStringLiteral("DzGzIO::open: zlib refused to start"));
        return false;
    }
    s.inflating = true;
    return true;
}

bool DzGzIO::openForWriting()
{
    Stream &s = *m_stream;
    if (deflateInit2(&s.z, m_level, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        setErrorString(QStringLiteral("DzGzIO::open: zlib refused to start"));
        return false;
    }
    s.deflating = true;
    s.out.resize(size_t(m_bufferSize));
    s.z.next_out = s.out.data();
    s.z.avail_out = uInt(s.out.size());
    return true;
}

// Makes at least n unread bytes available in one piece and returns false when the input ends
// first. n must not exceed the buffer size. With 1 byte left at the end of a 1024-byte buffer and
// n = 2, that byte moves to the front and up to 1023 more are read behind it.
bool DzGzIO::ensureInput(unsigned n)
{
    Stream &s = *m_stream;
    while (s.z.avail_in < n && !m_inputDone) {
        // Move what is left to the front, then fill the rest of the buffer.
        if (s.z.avail_in > 0 && s.z.next_in != s.in.data())
            std::memmove(s.in.data(), s.z.next_in, s.z.avail_in);
        s.z.next_in = s.in.data();
        const qint64 room = qint64(s.in.size()) - s.z.avail_in;
        const qint64 got = m_device->read(reinterpret_cast<char *>(s.in.data()) + s.z.avail_in, room);
        // A read of 0 bytes ends the input just as an error does, so the device must have its data
        // ready when asked.
        if (got <= 0)
            m_inputDone = true;
        else
            s.z.avail_in += uInt(got);
    }
    return s.z.avail_in >= n;
}

qint64 DzGzIO::readData(char *data, qint64 maxSize)
{
    if (!m_stream || !m_stream->inflating)
        return -1;
    Stream &s = *m_stream;
    qint64 produced = 0;
    while (produced < maxSize && !m_streamEnded && !m_failed) {
        if (s.z.avail_in == 0)
            ensureInput(1);
        // zlib counts in uInt, so a larger request is served in several rounds.
        const qint64 room = std::min<qint64>(maxSize - produced, std::numeric_limits<uInt>::max());
        s.z.next_out = reinterpret_cast<Bytef *>(data + produced);
        s.z.avail_out = uInt(room);
        const int ret = inflate(&s.z, Z_NO_FLUSH);
        // What was offered less what is left: 4096 offered with 1000 left means 3096 bytes were
        // produced.
        produced += room - s.z.avail_out;
        if (ret == Z_STREAM_END) {
            // Another member may follow; anything else after a member is ignored.
            if (ensureInput(2) && s.z.next_in[0] == kGzipMagic0 && s.z.next_in[1] == kGzipMagic1)
                inflateReset(&s.z);
            else
                m_streamEnded = true;
        } else if (ret == Z_BUF_ERROR) {
            // No progress: either more input is needed, or the stream stops short.
            if (s.z.avail_in == 0 && m_inputDone)
                fail(QStringLiteral("DzGzIO::read: truncated gzip stream"));
            else if (s.z.avail_in == 0)
                ensureInput(1);
        } else if (ret != Z_OK) {
            fail(QStringLiteral("DzGzIO::read: corrupt gzip stream"));
        }
    }
    // Bytes produced before an error are delivered first. The failed flag stays set, so the next
    // call produces nothing and returns -1.
    if (produced > 0)
        return produced;
    return m_failed ? -1 : 0;
}

bool DzGzIO::flushOutput()
{
    Stream &s = *m_stream;
    // The used part of the buffer: 1024 bytes with 24 still free leaves 1000 to write.
    const qint64 pending = qint64(s.out.size()) - s.z.avail_out;
    if (pending > 0 && !m_failed) {
        if (m_device->write(reinterpret_cast<const char *>(s.out.data()), pending) != pending)
            fail(QStringLiteral("DzGzIO::write: the device took less than was written"));
    }
    // The buffer is emptied even after a failure, so zlib has room again, and the result tells the
    // caller to stop.
    s.z.next_out = s.out.data();
    s.z.avail_out = uInt(s.out.size());
    return !m_failed;
}

qint64 DzGzIO::writeData(const char *data, qint64 maxSize)
{
    if (!m_stream || !m_stream->deflating || m_failed)
        return -1;
    Stream &s = *m_stream;
    qint64 consumed = 0;
    while (consumed < maxSize) {
        const qint64 chunk = std::min<qint64>(maxSize - consumed, std::numeric_limits<uInt>::max());
        // zlib declares its input pointer without const but does not write through it.
        s.z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data + consumed));
        s.z.avail_in = uInt(chunk);
        while (s.z.avail_in > 0) {
            if (deflate(&s.z, Z_NO_FLUSH) == Z_STREAM_ERROR) {
                fail(QStringLiteral("DzGzIO::write: zlib failed"));
                return -1;
            }
            // A full buffer is emptied at once, so the next deflate() has room to go on. Bytes
            // counted as consumed may still sit in zlib or in the buffer until later.
            if (s.z.avail_out == 0 && !flushOutput())
                return -1;
        }
        consumed += chunk;
    }
    return consumed;
}

void DzGzIO::close()
{
    if (!isOpen())
        return;
    if (m_stream && m_stream->deflating && !m_failed) {
        Stream &s = *m_stream;
        // No input remains; zlib only has to hand out what it holds. That may take more than one
        // buffer, so the loop goes on until Z_STREAM_END.
        s.z.next_in = nullptr;
        s.z.avail_in = 0;
        int ret = Z_OK;
        while (ret != Z_STREAM_END && !m_failed) {
            ret = deflate(&s.z, Z_FINISH);
            if (ret == Z_STREAM_ERROR) {
                fail(QStringLiteral("DzGzIO::close: zlib failed"));
                break;
            }
            // Runs after the last round too, as the final bytes and the trailer seldom fill the
            // buffer.
            flushOutput();
        }
    }
    m_stream.reset();
    releaseDevice();
    QIODevice::close();
}

bool DzGzIO::atEnd() const
{
    if (!isOpen())
        return true;
    if (!m_stream || !m_stream->inflating)
        return true;
    // Turns true once readData() has met the end of the stream. A read that exactly fills the
    // caller's buffer may stop just before it, and then one more read returns 0.
    return m_streamEnded || m_failed;
}

void DzGzIO::fail(const QString &why)
{
    m_failed = true;
    setErrorString(why);
}

void DzGzIO::releaseDevice()
{
    // A device that was already open stays open. After reading, its position may lie beyond the
    // gzip data, because ensureInput() reads ahead.
    if (m_openedDevice && m_device)
        m_device->close();
    m_openedDevice = false;
}
