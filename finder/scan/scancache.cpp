#include "finder/scan/scancache.h"

#include "finder/store/datafileio.h"
#include "presets/regularfile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace tarnwick {

namespace {

// 2: the checksum became a CRC-32 (it guards against damage, not tampering, and the SHA-1 of
// version 1 took longer than the rest of reading a large cache).
constexpr qint32 kCacheVersion = 2;
constexpr int kChecksumBytes = 4;

void writeRecord(QDataStream &out, const ScanCacheRecord &r)
{
    const QByteArray path = r.file.path.toUtf8();
    out << qint32(path.size());
    out.writeRawData(path.constData(), path.size());
    out << r.file.size << r.file.modified << r.file.changed;
    out << quint8(r.file.symLink) << quint8(r.facts.posePreset) << quint8(r.measured);
    out << r.facts.kind << r.facts.key;
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (float v : r.facts.rotations)
        out << v;
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    for (const DzQuat &q : r.signature)
        out << q.m_x << q.m_y << q.m_z << q.m_w;
}

// The bytes of a cache body, read front to back; every read checks that its bytes are there
// and, once one fails, so do all after it.
class BodyReader {
public:
    BodyReader(const char *bytes, int count) : m_at(bytes), m_end(bytes + count) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_end; }
    template <typename T> T number()
    {
        T value{};
        if (take(sizeof(T)))
            value = qFromLittleEndian<T>(m_at - sizeof(T));
        return value;
    }
    float float32() { return bitsAs<float>(number<quint32>()); }
    double float64() { return bitsAs<double>(number<quint64>()); }
    // The next n bytes; none (and failed) when n is negative or more than are left.
    QByteArray bytes(qint32 n)
    {
        if (n < 0 || !take(std::size_t(n)))
            return {};
        return QByteArray(m_at - n, n);
    }

private:
    template <typename To, typename From> static To bitsAs(From bits)
    {
        static_assert(sizeof(To) == sizeof(From), "same width");
        To value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    bool take(std::size_t n)
    {
        m_ok = m_ok && std::size_t(m_end - m_at) >= n;
        if (m_ok)
            m_at += n;
        return m_ok;
    }

    const char *m_at;
    const char *m_end;
    bool m_ok = true;
};

bool readRecord(BodyReader &in, ScanCacheRecord &r)
{
    const QByteArray path = in.bytes(in.number<qint32>());
    r.file.path = QString::fromUtf8(path);
    r.file.size = in.number<qint64>();
    r.file.modified = in.number<qint64>();
    r.file.changed = in.number<qint64>();
    r.file.symLink = in.number<quint8>() != 0;
    r.facts.posePreset = in.number<quint8>() != 0;
    r.measured = in.number<quint8>() != 0;
    r.facts.kind = in.number<qint32>();
    r.facts.key = in.number<qint32>();
    for (float &v : r.facts.rotations)
        v = in.float32();
    for (DzQuat &q : r.signature) {
        q.m_x = in.float64();
        q.m_y = in.float64();
        q.m_z = in.float64();
        q.m_w = in.float64();
    }
    return in.ok();
}

quint32 checksumOf(const char *bytes, qint64 count)
{
    return quint32(crc32_z(crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes), z_size_t(count)));
}

} // namespace

const ScanCacheRecord *unchangedRecord(const ScanCache &cache, const WalkedFile &file)
{
    const int at = cache.byPath.value(file.path, -1);
    if (at < 0)
        return nullptr;
    const ScanCacheRecord &r = cache.records[std::size_t(at)];
    const bool same = r.file.size == file.size && r.file.modified == file.modified && r.file.changed == file.changed
                      && r.file.symLink == file.symLink;
    return same ? &r : nullptr;
}

ScanCache readScanCache(QIODevice &device)
{
    const QByteArray bytes = device.readAll();
    if (bytes.size() < kChecksumBytes)
        return {};
    const int bodySize = bytes.size() - kChecksumBytes;
    if (checksumOf(bytes.constData(), bodySize) != qFromLittleEndian<quint32>(bytes.constData() + bodySize))
        return {};
    BodyReader in(bytes.constData(), bodySize);
    ScanCache cache;
    if (in.number<qint32>() != kCacheVersion)
        return {};
    cache.figurePrint = in.bytes(in.number<qint32>());
    const qint32 count = in.number<qint32>();
    if (!in.ok() || count < 0 || count > kMaxIndexEntries * 16)
        return {};
    // Each record takes more than 400 bytes, so a count the body cannot hold reserves nothing.
    cache.records.reserve(std::min<std::size_t>(std::size_t(count), std::size_t(bodySize) / 400));
    cache.byPath.reserve(int(cache.records.capacity()));
    for (qint32 k = 0; k < count; ++k) {
        ScanCacheRecord r;
        if (!readRecord(in, r))
            return {};
        cache.byPath.insert(r.file.path, int(cache.records.size()));
        cache.records.push_back(std::move(r));
    }
    if (!in.atEnd())
        return {};
    return cache;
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
    QByteArray body;
    {
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        setUpDataStream(out);
        out << kCacheVersion << qint32(cache.figurePrint.size());
        out.writeRawData(cache.figurePrint.constData(), cache.figurePrint.size());
        out << qint32(cache.records.size());
        for (const ScanCacheRecord &r : cache.records)
            writeRecord(out, r);
        if (out.status() != QDataStream::Ok)
            return false;
    }
    char sum[kChecksumBytes];
    qToLittleEndian<quint32>(checksumOf(body.constData(), body.size()), sum);
    return device.write(body) == body.size() && device.write(sum, kChecksumBytes) == kChecksumBytes;
}

bool saveScanCache(const QString &folder, const QString &path, const ScanCache &cache)
{
    return writeDataFileSafely(folder, path, [&](QIODevice &device) { return writeScanCacheTo(device, cache); });
}

} // namespace tarnwick
