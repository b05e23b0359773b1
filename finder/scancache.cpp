/*
 * Turns a scan cache into bytes and back, and finds the record of a walked file that has not
 * changed since. The bytes are the version, the figure print with its length, the record count,
 * the records, and last a SHA-1 of all that. Reading checks the sum before it parses anything, and
 * a failure at any point gives an empty cache, never a partial one. writeRecord and readRecord
 * must keep the same field order and the same precision switches.
 */
#include "finder/scancache.h"

#include "finder/datafile.h"
#include "presets/regularfile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>

namespace tarnwick {

namespace {

// Raise this when the record layout changes: readScanCache gives an empty cache for any other
// number.
constexpr qint32 kCacheVersion = 1;
constexpr int kChecksumBytes = 20;  // SHA-1

void writeRecord(QDataStream &out, const ScanCacheRecord &r)
{
    // The length written is that of the UTF-8 bytes, not of the QString: "é" counts 2.
    const QByteArray path = r.file.path.toUtf8();
    out << qint32(path.size());
    out.writeRawData(path.constData(), path.size());
    out << r.file.size << r.file.modified << r.file.changed;
    out << quint8(r.file.symLink) << quint8(r.facts.posePreset) << quint8(r.measured);
    out << r.facts.kind << r.facts.key;
    // The precision stays set on the stream, so each record switches it twice: a rotation takes 4
    // bytes, a signature component 8.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (float v : r.facts.rotations)
        out << v;
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    for (const DzQuat &q : r.signature)
        out << q.m_x << q.m_y << q.m_z << q.m_w;
}

bool readRecord(QDataStream &in, ScanCacheRecord &r)
{
    qint32 length = 0;
    in >> length;
    QByteArray path;
    if (in.status() != QDataStream::Ok || !readExactBytes(in, length, path))
        return false;
    r.file.path = QString::fromUtf8(path);
    quint8 link = 0, pose = 0, measured = 0;
    in >> r.file.size >> r.file.modified >> r.file.changed >> link >> pose >> measured >> r.facts.kind >> r.facts.key;
    r.file.symLink = link != 0;
    r.facts.posePreset = pose != 0;
    r.measured = measured != 0;
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (float &v : r.facts.rotations)
        in >> v;
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    for (DzQuat &q : r.signature)
        in >> q.m_x >> q.m_y >> q.m_z >> q.m_w;
    // One check covers all the reads above, since a QDataStream keeps its first error until it is
    // reset.
    return in.status() == QDataStream::Ok;
}

} // namespace

const ScanCacheRecord *unchangedRecord(const ScanCache &cache, const WalkedFile &file)
{
    // The default of -1 tells an unknown path from the record at index 0.
    const int at = cache.byPath.value(file.path, -1);
    if (at < 0)
        return nullptr;
    // The result points into cache.records, so it holds only while the cache lives and its records
    // are not changed.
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
    const QByteArray body = bytes.left(bytes.size() - kChecksumBytes);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != bytes.right(kChecksumBytes))
        return {};
    QDataStream in(body);
    setUpDataStream(in);
    qint32 version = 0, printLength = 0, count = 0;
    in >> version >> printLength;
    ScanCache cache;
    if (in.status() != QDataStream::Ok || version != kCacheVersion || !readExactBytes(in, printLength, cache.figurePrint))
        return {};
    in >> count;
    // The bound is 1048576 * 16 = 16777216, which still fits in 32 bits.
    if (in.status() != QDataStream::Ok || count < 0 || count > kMaxIndexEntries * 16)
        return {};
    for (qint32 k = 0; k < count; ++k) {
        ScanCacheRecord r;
        if (!readRecord(in, r))
            return {};
        // Taken before the push_back, the size is the index the new record is about to get.
        cache.byPath.insert(r.file.path, int(cache.records.size()));
        cache.records.push_back(r);
    }
    // Bytes left over after the last record also make the cache empty.
    return in.atEnd() ? cache : ScanCache();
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
    // The body is built in memory first, so the sum can cover it and a stream error leaves the
    // device unwritten.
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
    const QByteArray sum = QCryptographicHash::hash(body, QCryptographicHash::Sha1);
    return device.write(body) == body.size() && device.write(sum) == sum.size();
}

bool saveScanCache(const QString &folder, const QString &path, const ScanCache &cache)
{
    return writeDataFileSafely(folder, path, [&](QIODevice &device) { return writeScanCacheTo(device, cache); });
}

} // namespace tarnwick
