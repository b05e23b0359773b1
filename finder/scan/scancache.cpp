#include "finder/scan/scancache.h"

#include "finder/store/datafileio.h"
#include "presets/regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace tarnwick {

namespace {

// 3: files keyed by identity and full-resolution times, the reading rules' version, only pose
// presets with what was read from them, and the index the scan made.
constexpr qint32 kCacheVersion = 3;
constexpr int kChecksumBytes = 4;

enum RecordFlag : quint8 { kLink = 1, kSettled = 2, kPosePreset = 4, kMeasured = 8 };

bool isIndexedKind(qint32 kind) { return kind == kFemalePoseKind || kind == kMalePoseKind; }

qint64 &raceWindow()
{
    static qint64 window = kRaceWindowNs;
    return window;
}

// The bits of a float as the unsigned integer of its width, or back.
template <typename To, typename From> To sameBits(From value)
{
    static_assert(sizeof(To) == sizeof(From), "same width");
    To bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Little-endian bytes appended to a chunk: the writer's counterpart of BodyReader. A cache has a
// record for every preset of the library, and the stream operators' per-value device call cost
// more than the values.
class BodyWriter {
public:
    explicit BodyWriter(QByteArray &chunk) : m_chunk(chunk) {}
    template <typename T> BodyWriter &operator<<(T value)
    {
        static_assert(std::is_integral<T>::value, "integers; floats go through their bits");
        char bytes[sizeof(T)];
        qToLittleEndian<T>(value, bytes);
        m_chunk.append(bytes, int(sizeof(T)));
        return *this;
    }
    BodyWriter &float32(float value) { return *this << sameBits<quint32>(value); }
    BodyWriter &float64(double value) { return *this << sameBits<quint64>(value); }
    void raw(const QByteArray &bytes) { m_chunk.append(bytes); }

private:
    QByteArray &m_chunk;
};

void writeRecord(BodyWriter &out, const ScanCacheRecord &r, const ScanCache &cache)
{
    const PoseRecord *pose = r.pose >= 0 ? &cache.poses[std::size_t(r.pose)] : nullptr;
    out << r.pathHash << r.status.size << r.status.modified << r.status.changed << r.status.device << r.status.inode;
    const PoseSignature *signature = nullptr;
    if (pose && pose->measured)
        signature = pose->signature ? pose->signature.get() : cache.lentSignature ? cache.lentSignature(r.pose) : nullptr;
    // A signature lent out where the writer cannot find it: the pose counts as not measured.
    const bool measured = signature != nullptr;
    out << quint8((r.status.symLink ? kLink : 0) | (r.settled ? kSettled : 0) | (pose ? kPosePreset : 0)
                  | (measured ? kMeasured : 0));
    if (!pose)
        return;
    out << pose->facts.kind << pose->facts.key;
    if (isIndexedKind(pose->facts.kind)) {
        for (float v : pose->facts.rotations)
            out.float32(v);
    }
    if (measured) {
        for (const DzQuat &q : *signature)
            out.float64(q.m_x).float64(q.m_y).float64(q.m_z).float64(q.m_w);
    }
}

quint32 checksumOf(const char *bytes, qint64 count, quint32 sum = quint32(crc32_z(0L, Z_NULL, 0)))
{
    return quint32(crc32_z(sum, reinterpret_cast<const Bytef *>(bytes), z_size_t(count)));
}

// The bytes of a cache body, read front to back from its device a chunk at a time (a large cache's
// file is never held whole beside the records made from it), the checksum taken as they come;
// every read checks that its bytes are there and, once one fails, so do all after it.
class BodyReader {
public:
    BodyReader(QIODevice &device, qint64 bodySize) : m_device(device), m_unread(bodySize) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_unread == 0 && m_at == m_bytes.size(); }
    std::size_t left() const { return std::size_t(m_unread + (m_bytes.size() - m_at)); }
    quint32 checksum() const { return m_sum; }
    template <typename T> T number()
    {
        T value{};
        if (take(sizeof(T)))
            value = qFromLittleEndian<T>(m_bytes.constData() + m_at - int(sizeof(T)));
        return value;
    }
    // The next n bytes (at most a chunk) in place, valid until the next read; nullptr (and failed)
    // when fewer are left. A record's fields are taken a block at a time, not a check each.
    const char *block(std::size_t n) { return take(n) ? m_bytes.constData() + m_at - int(n) : nullptr; }
    // The next n bytes; none (and failed) when n is negative or more than are left.
    QByteArray bytes(qint32 n)
    {
        if (n < 0 || std::size_t(n) > left()) {
            m_ok = false;
            return {};
        }
        QByteArray out;
        out.reserve(n);
        while (m_ok && out.size() < n) {
            const int piece = std::min(n - out.size(), kChunk);
            if (take(std::size_t(piece)))
                out.append(m_bytes.constData() + m_at - piece, piece);
        }
        return m_ok ? out : QByteArray();
    }

private:
    static constexpr int kChunk = 1 << 20;

    // Makes n bytes (at most a chunk) ready past m_at and steps over them.
    bool take(std::size_t n)
    {
        m_ok = m_ok && n <= left();
        if (m_ok && std::size_t(m_bytes.size() - m_at) < n) {
            m_bytes.remove(0, m_at);
            m_at = 0;
            const qint64 wanted = std::min<qint64>(m_unread, std::max<qint64>(kChunk, qint64(n)));
            const int had = m_bytes.size();
            m_bytes.resize(had + int(wanted));
            const qint64 got = m_device.read(m_bytes.data() + had, wanted);
            m_ok = got == wanted;
            if (m_ok) {
                m_sum = checksumOf(m_bytes.constData() + had, got, m_sum);
                m_unread -= got;
            }
        }
        if (m_ok)
            m_at += int(n);
        return m_ok;
    }

    QIODevice &m_device;
    qint64 m_unread;  // body bytes not yet read from the device
    QByteArray m_bytes;
    int m_at = 0;
    quint32 m_sum = quint32(crc32_z(0L, Z_NULL, 0));
    bool m_ok = true;
};

template <typename T> T fieldAt(const char *bytes, int offset)
{
    return qFromLittleEndian<T>(bytes + offset);
}

bool readRecord(BodyReader &in, ScanCacheRecord &r, ScanCache &cache)
{
    const char *head = in.block(6 * 8 + 1);
    if (!head)
        return false;
    r.pathHash = fieldAt<quint64>(head, 0);
    r.status.size = fieldAt<qint64>(head, 8);
    r.status.modified = fieldAt<qint64>(head, 16);
    r.status.changed = fieldAt<qint64>(head, 24);
    r.status.device = fieldAt<quint64>(head, 32);
    r.status.inode = fieldAt<quint64>(head, 40);
    const quint8 flags = fieldAt<quint8>(head, 48);
    r.status.symLink = (flags & kLink) != 0;
    r.settled = (flags & kSettled) != 0;
    if (!(flags & kPosePreset))
        return !(flags & kMeasured);
    // Read in place: a pose record is large, and a cache holds one for every pose of the library.
    PoseRecord &pose = cache.poses.emplace_back();
    const auto fail = [&cache] {
        cache.poses.pop_back();
        return false;
    };
    pose.facts.posePreset = true;
    pose.measured = (flags & kMeasured) != 0;
    const char *ids = in.block(8);
    if (!ids)
        return fail();
    pose.facts.kind = fieldAt<qint32>(ids, 0);
    pose.facts.key = fieldAt<qint32>(ids, 4);
    if (isIndexedKind(pose.facts.kind)) {
        const char *values = in.block(4 * pose.facts.rotations.size());
        if (!values)
            return fail();
        for (std::size_t k = 0; k < pose.facts.rotations.size(); ++k)
            pose.facts.rotations[k] = sameBits<float>(fieldAt<quint32>(values, int(4 * k)));
    }
    if (pose.measured) {
        const char *values = in.block(4 * 8 * kSignatureSlots);
        if (!values)
            return fail();
        pose.signature = std::make_unique<PoseSignature>();
        int at = 0;
        for (DzQuat &q : *pose.signature) {
            for (double *v : {&q.m_x, &q.m_y, &q.m_z, &q.m_w}) {
                *v = sameBits<double>(fieldAt<quint64>(values, at));
                at += 8;
            }
        }
    }
    r.pose = int(cache.poses.size()) - 1;
    return true;
}

// The fewest bytes a record takes on disk.
constexpr std::size_t kLeastRecordBytes = 6 * 8 + 1;

} // namespace

quint64 pathHashOf(const QString &path)
{
    quint64 h = 14695981039346656037ull;
    for (const QChar c : path) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return h;
}

bool settledBefore(const FileStatus &status, qint64 scanStartNs)
{
    const qint64 bound = scanStartNs - raceWindow();
    return status.modified < bound && status.changed < bound;
}

void setScanRaceWindow(qint64 ns)
{
    raceWindow() = ns < 0 ? kRaceWindowNs : ns;
}

const ScanCacheRecord *unchangedRecord(const ScanCache &cache, quint64 pathHash, const FileStatus &status)
{
    const int at = cache.byPath.value(pathHash, -1);
    if (at < 0)
        return nullptr;
    const ScanCacheRecord &r = cache.records[std::size_t(at)];
    return r.settled && r.status == status ? &r : nullptr;
}

namespace {

ScanCache readScanCacheBody(QIODevice &device, qint64 bodySize)
{
    BodyReader in(device, bodySize);
    ScanCache cache;
    if (in.number<qint32>() != kCacheVersion || in.number<qint32>() != kReadingRulesVersion)
        return {};
    cache.figurePrint = in.bytes(in.number<qint32>());
    const qint32 count = in.number<qint32>();
    if (!in.ok() || count < 0 || std::size_t(count) > in.left() / kLeastRecordBytes)
        return {};
    cache.records.reserve(std::size_t(count));
    cache.byPath.reserve(count);
    for (qint32 k = 0; k < count; ++k) {
        ScanCacheRecord r;
        if (!readRecord(in, r, cache))
            return {};
        // Two files of one hash are both read again: neither record can be told apart.
        auto known = cache.byPath.find(r.pathHash);
        if (known == cache.byPath.end())
            cache.byPath.insert(r.pathHash, int(cache.records.size()));
        else
            cache.records[std::size_t(known.value())].settled = r.settled = false;
        cache.records.push_back(r);
    }
    const qint32 indexed = in.number<qint32>();
    if (!in.ok() || indexed < -1 || (indexed > 0 && std::size_t(indexed) > in.left() / 4))
        return {};
    cache.hasIndex = indexed >= 0;
    cache.indexRecords.reserve(std::size_t(std::max(indexed, 0)));
    for (qint32 k = 0; k < indexed; ++k) {
        const qint32 record = in.number<qint32>();
        if (record < 0 || record >= count || cache.records[std::size_t(record)].pose < 0)
            return {};
        cache.indexRecords.push_back(record);
    }
    if (!in.ok() || !in.atEnd())
        return {};
    char stored[kChecksumBytes];
    if (device.read(stored, kChecksumBytes) != kChecksumBytes || in.checksum() != qFromLittleEndian<quint32>(stored))
        return {};
    return cache;
}

} // namespace

ScanCache readScanCache(QIODevice &device)
{
    if (device.isSequential()) {
        QByteArray bytes = device.readAll();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return readScanCache(buffer);
    }
    const qint64 bodySize = device.size() - device.pos() - kChecksumBytes;
    if (bodySize < 0)
        return {};
    return readScanCacheBody(device, bodySize);
}

ScanCache loadScanCache(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return {};
    return readScanCache(file);
}

bool writeScanCacheTo(QIODevice &device, const ScanCache &cache)
{
    // Written a chunk at a time, the checksum taken as it goes: a large cache is never held twice.
    constexpr int kChunk = 1 << 20;
    QByteArray chunk;
    chunk.reserve(kChunk + 4096);
    quint32 sum = quint32(crc32_z(0L, Z_NULL, 0));
    bool written = true;
    const auto flush = [&] {
        sum = quint32(crc32_z(sum, reinterpret_cast<const Bytef *>(chunk.constData()), z_size_t(chunk.size())));
        written = written && device.write(chunk) == chunk.size();
        chunk.resize(0);
    };
    BodyWriter out(chunk);
    out << kCacheVersion << kReadingRulesVersion << qint32(cache.figurePrint.size());
    out.raw(cache.figurePrint);
    out << qint32(cache.records.size());
    for (const ScanCacheRecord &r : cache.records) {
        writeRecord(out, r, cache);
        if (chunk.size() >= kChunk)
            flush();
    }
    out << qint32(cache.hasIndex ? int(cache.indexRecords.size()) : -1);
    if (cache.hasIndex) {
        for (int record : cache.indexRecords)
            out << qint32(record);
    }
    flush();
    char bytes[kChecksumBytes];
    qToLittleEndian<quint32>(sum, bytes);
    return written && device.write(bytes, kChecksumBytes) == kChecksumBytes;
}

bool saveScanCache(const QString &folder, const QString &path, const ScanCache &cache)
{
    // Not synced to the disk: the checksum tells a cache a crash left torn, and a cache read as
    // none costs a full scan, not a wrong one. A sync of a cache this size costs a scan tens of
    // milliseconds on a spinning disk.
    return writeDataFileSafely(folder, path, [&](QIODevice &device) { return writeScanCacheTo(device, cache); },
                               SafeWriteSync::None);
}

} // namespace tarnwick
