#include "presets/presetbytes.h"

#include "presets/filenames.h"

#include <libdeflate.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

namespace tarnwick {

namespace {

constexpr unsigned char kGzipMagic0 = 0x1f;
constexpr unsigned char kGzipMagic1 = 0x8b;
// A 15-bit window with the gzip wrapper (header and CRC trailer).
constexpr int kGzipWindowBits = 15 + 16;
// Compressed bytes read at a time. Most files are only probed, which takes a few KB of input:
// a larger buffer would only be filled for nothing.
constexpr int kInputBuffer = 8192;
// Files up to this size are inflated whole once their first bytes were wanted; larger ones, all
// but impossible for a preset, stream through zlib.
constexpr qint64 kWholeFileLimit = 16 * 1024 * 1024;

// A file descriptor closed when it goes.
struct FileHandle {
    int fd = -1;
    ~FileHandle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// read(2) without the interruptions: the count, 0 at the end, -1 on an error.
qint64 readSome(int fd, char *data, qint64 size)
{
    for (;;) {
        const ssize_t got = ::read(fd, data, size_t(std::min<qint64>(size, std::numeric_limits<int>::max())));
        if (got >= 0 || errno != EINTR)
            return qint64(got);
    }
}

// Reads with some(to, n) until limit bytes are in, it gives no more or it fails: the count, or
// -1 when the first read already failed.
template <typename Some> qint64 readUpTo(char *data, qint64 limit, Some some)
{
    qint64 total = 0;
    while (total < limit) {
        const qint64 got = some(data + total, limit - total);
        if (got < 0)
            return total > 0 ? total : -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

qint64 readPlain(int fd, char *data, qint64 limit)
{
    return readUpTo(data, limit, [fd](char *to, qint64 n) { return readSome(fd, to, n); });
}

} // namespace

// The zlib state and its input buffer, set up once and reset for each file.
struct PresetByteReader::Inflater {
    z_stream z{};
    bool started = false;  // inflateInit2 succeeded; inflateReset from then on
    std::vector<unsigned char> in = std::vector<unsigned char>(kInputBuffer);
    int fd = -1;
    bool inputDone = false;
    bool streamEnded = false;
    bool failed = false;

    // The body of a preset wanted on: the whole file, inflated by libdeflate in one go.
    libdeflate_decompressor *whole = libdeflate_alloc_decompressor();
    std::vector<unsigned char> file;
    std::vector<char> head;

    ~Inflater()
    {
        if (started)
            inflateEnd(&z);
        if (whole)
            libdeflate_free_decompressor(whole);
    }

    // The whole gzip file at fd (size bytes) inflated into data, whose first count bytes the
    // stream gave already: the count of all its bytes when it is one whole member (its check
    // sums right) of at most limit bytes followed by no other member, else -1 with data as it
    // was, for the stream to go on from where it is.
    qint64 inflateWhole(qint64 size, char *data, qint64 count, qint64 limit)
    {
        if (!whole || size <= 0 || size > kWholeFileLimit)
            return -1;
        file.resize(std::size_t(size));
        qint64 got = 0;
        while (got < size) {
            const ssize_t n = ::pread(fd, file.data() + got, std::size_t(size - got), off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return -1;  // shorter than it was: the stream reads what there is
            got += n;
        }
        head.assign(data, data + count);
        std::size_t used = 0, produced = 0;
        const libdeflate_result result = libdeflate_gzip_decompress_ex(whole, file.data(), file.size(), data,
                                                                       std::size_t(limit), &used, &produced);
        // A further member is read on by the stream, which takes members one after another.
        const bool memberFollows = used + 2 <= file.size() && file[used] == kGzipMagic0 && file[used + 1] == kGzipMagic1;
        if (result != LIBDEFLATE_SUCCESS || memberFollows || qint64(produced) < count) {
            std::memcpy(data, head.data(), head.size());
            return -1;
        }
        return qint64(produced);
    }

    // At least n bytes of input at z.next_in, unless the file has no more.
    bool ensureInput(unsigned n)
    {
        while (z.avail_in < n && !inputDone) {
            if (z.avail_in > 0 && z.next_in != in.data())
                std::memmove(in.data(), z.next_in, z.avail_in);
            z.next_in = in.data();
            const qint64 got = readSome(fd, reinterpret_cast<char *>(in.data()) + z.avail_in,
                                        qint64(in.size()) - z.avail_in);
            if (got <= 0)
                inputDone = true;
            else
                z.avail_in += uInt(got);
        }
        return z.avail_in >= n;
    }

    // Starts on the file at fd, at its start: false when it does not begin as a gzip stream
    // (or zlib would not start), with nothing read beyond its first bytes.
    bool open(int file)
    {
        fd = file;
        inputDone = streamEnded = failed = false;
        z.next_in = in.data();
        z.avail_in = 0;
        if (!ensureInput(2) || z.next_in[0] != kGzipMagic0 || z.next_in[1] != kGzipMagic1)
            return false;
        if (!started) {
            // zlib takes the buffers from here on only.
            z.zalloc = Z_NULL;
            z.zfree = Z_NULL;
            z.opaque = Z_NULL;
            started = inflateInit2(&z, kGzipWindowBits) == Z_OK;
            return started;
        }
        return inflateReset(&z) == Z_OK;
    }

    // Up to maxSize inflated bytes: the count, 0 at the end of the stream, -1 once it broke off
    // or turned out corrupt with nothing more given.
    qint64 inflateSome(char *data, qint64 maxSize)
    {
        qint64 produced = 0;
        while (produced < maxSize && !streamEnded && !failed) {
            if (z.avail_in == 0)
                ensureInput(1);
            const qint64 room = std::min<qint64>(maxSize - produced, std::numeric_limits<uInt>::max());
            z.next_out = reinterpret_cast<Bytef *>(data + produced);
            z.avail_out = uInt(room);
            const int ret = inflate(&z, Z_NO_FLUSH);
            produced += room - z.avail_out;
            if (ret == Z_STREAM_END) {
                // Another member may follow; anything else after a member is ignored.
                if (ensureInput(2) && z.next_in[0] == kGzipMagic0 && z.next_in[1] == kGzipMagic1)
                    inflateReset(&z);
                else
                    streamEnded = true;
            } else if (ret == Z_BUF_ERROR) {
                // No progress: either more input is needed, or the stream stops short.
                if (z.avail_in == 0 && inputDone)
                    failed = true;
                else if (z.avail_in == 0)
                    ensureInput(1);
            } else if (ret != Z_OK) {
                failed = true;
            }
        }
        if (produced > 0)
            return produced;
        return failed ? -1 : 0;
    }

    // Reads until limit bytes are in or the stream gives no more: the count, or -1 when the
    // first read already failed.
    qint64 readInflated(char *data, qint64 limit)
    {
        return readUpTo(data, limit, [this](char *to, qint64 n) { return inflateSome(to, n); });
    }
};

PresetByteReader::PresetByteReader() : m_inflater(std::make_unique<Inflater>()) {}

PresetByteReader::~PresetByteReader() = default;

int PresetByteReader::read(const QString &path, char *data, int firstLimit, int limit,
                           const std::function<bool(const char *, int)> &more)
{
    firstLimit = std::min(firstLimit, limit);
    if (firstLimit <= 0 || path.isEmpty())
        return 0;
    // Opened once and checked on the opened file: a FIFO or device behind the name would never
    // end a read. O_NONBLOCK has no effect on reading a regular file.
    FileHandle file;
    file.fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    // The rest of the stream, read only when the first bytes were wanted.
    const auto rest = [&](qint64 count, const auto &readOn) {
        if (count >= firstLimit && count < limit && more && more(data, int(count)))
            count += std::max<qint64>(0, readOn(data + count, limit - count));
        return count;
    };
    Inflater &z = *m_inflater;
    qint64 count = 0;
    if (z.open(file.fd)) {
        // The body, once wanted, is inflated whole when it can be; the stream goes on otherwise.
        const auto inflated = [&](char *to, qint64 n) {
            const qint64 whole = z.inflateWhole(qint64(st.st_size), data, to - data, limit);
            return whole >= 0 ? whole - (to - data) : z.readInflated(to, n);
        };
        count = z.readInflated(data, firstLimit);
        if (count > 0)
            count = rest(count, inflated);
    }
    z.fd = -1;
    if (count > 0)
        return int(count);
    // Not gzip, or a gzip stream that gives nothing: the file's own bytes.
    if (::lseek(file.fd, 0, SEEK_SET) != 0)
        return 0;
    const auto plain = [&file](char *to, qint64 n) { return readPlain(file.fd, to, n); };
    count = plain(data, firstLimit);
    if (count > 0)
        count = rest(count, plain);
    return int(count);
}

} // namespace tarnwick
