#include "finder/store/poseindex.h"

#include "finder/store/datafileio.h"
#include "finder/store/finderstate.h"
#include "presets/regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QStringMatcher>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace tarnwick {

namespace {

constexpr qint32 kIndexVersion = 1;

// Reads one record into entry, field by field; a field is stored only once read whole.
// False where the data ends or the record cannot be a record (negative length).
bool readEntry(QDataStream &in, PoseIndexEntry &entry)
{
    qint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok || length < 0)
        return false;
    QByteArray pathBytes;
    if (!readExactBytes(in, length, pathBytes))
        return false;
    entry.path = QString::fromUtf8(pathBytes);

    qint32 key = 0;
    in >> key;
    if (in.status() != QDataStream::Ok)
        return false;
    entry.key = key;
    qint32 kind = 0;
    in >> kind;
    if (in.status() != QDataStream::Ok)
        return false;
    entry.kind = kind;

    for (DzQuat &rotation : entry.signature) {
        float x = 0, y = 0, z = 0, w = 0;
        in >> x >> y >> z >> w;
        if (in.status() != QDataStream::Ok)
            return false;
        rotation.setValue(x, y, z, w);
    }
    quint8 flag = 0;
    in >> flag;
    if (in.status() != QDataStream::Ok)
        return false;
    entry.signatureValid = flag != 0;
    return true;
}

template <typename T> void appendLittleEndian(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian<T>(value, raw);
    bytes.append(raw, int(sizeof(T)));
}

// One entry's bytes appended: a stream call per value cost more than the values, and the index
// is written after every scan.
void appendEntry(QByteArray &bytes, const PoseIndexEntry &entry)
{
    const QByteArray pathBytes = entry.path.toUtf8();
    appendLittleEndian<qint32>(bytes, pathBytes.size());
    bytes.append(pathBytes);
    appendLittleEndian<qint32>(bytes, entry.key);
    appendLittleEndian<qint32>(bytes, entry.kind);
    for (const DzQuat &rotation : entry.signature) {
        double x, y, z, w;
        rotation.getValue(x, y, z, w);
        for (double v : {x, y, z, w}) {
            const float f = float(v);
            quint32 bits;
            std::memcpy(&bits, &f, sizeof bits);
            appendLittleEndian<quint32>(bytes, bits);
        }
    }
    appendLittleEndian<quint8>(bytes, entry.signatureValid ? 1 : 0);
}

bool inStore(int slot)
{
    return slot >= 0 && slot < int(finderState().entries.size());
}

} // namespace

bool loadPoseIndex()
{
    allocateFinderTables();
    finderState().indexCount = 0;
    const QString path = finderPaths().poseIndexFile;
    if (path.isEmpty())
        return false;
    QFile file;
    if (!openRegularFile(file, path))
        return false;
    return loadPoseIndexFrom(file);
}

bool loadPoseIndexFrom(QIODevice &device)
{
    allocateFinderTables();
    noteIndexChanged();
    FinderState &s = finderState();
    s.indexCount = 0;
    QDataStream in(&device);
    setUpDataStream(in);
    qint32 version = 0, count = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || version != kIndexVersion)
        return false;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0)
        return false;
    // The store grows only for records the file holds, so a count it cannot back costs no
    // memory: where the data ends, the count covers the slots the store has (they keep their
    // previous values), not the records that never came.
    const int records = std::min(count, qint32(indexEntryLimit()));
    for (int i = 0; i < records; ++i) {
        reserveIndexEntries(i + 1);
        if (!readEntry(in, s.entries[size_t(i)])) {
            s.indexCount = std::min(records, int(s.entries.size()));
            return false;
        }
    }
    s.indexCount = records;
    return count <= indexEntryLimit();
}

bool loadPoseIndexFromBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return loadPoseIndexFrom(buffer);
}

bool writePoseIndex()
{
    const FinderPaths &p = finderPaths();
    return writeDataFileSafely(p.dataFolder, p.poseIndexFile, writePoseIndexTo);
}

bool writePoseIndexIfChanged()
{
    const FinderPaths &p = finderPaths();
    return writeDataFileIfChanged(p.dataFolder, p.poseIndexFile, writePoseIndexTo);
}

bool writePoseIndexTo(QIODevice &device)
{
    const FinderState &s = finderState();
    const int count = std::min(s.indexCount, int(s.entries.size()));
    // Written a chunk at a time: a large index is never held twice.
    constexpr int kChunk = 1 << 16;
    QByteArray chunk;
    chunk.reserve(kChunk + 4096);
    bool written = true;
    const auto flush = [&] {
        written = written && device.write(chunk) == chunk.size();
        chunk.resize(0);
    };
    appendLittleEndian<qint32>(chunk, kIndexVersion);
    appendLittleEndian<qint32>(chunk, count);
    for (int i = 0; i < count && written; ++i) {
        appendEntry(chunk, s.entries[size_t(i)]);
        if (chunk.size() >= kChunk)
            flush();
    }
    flush();
    return written;
}

QByteArray poseIndexBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writePoseIndexTo(buffer);
    return bytes;
}

void removeIndexEntry(int i)
{
    FinderState &s = finderState();
    if (i < 0 || i >= s.indexCount)
        return;
    noteIndexChanged();
    for (int dst = i; dst < s.indexCount - 1; ++dst)
        copyIndexEntry(dst, dst + 1);
    --s.indexCount;
}

void moveIndexEntry(int dst, int src)
{
    if (!inStore(dst) || !inStore(src) || dst == src)
        return;
    PoseIndexStore &entries = finderState().entries;
    entries[size_t(dst)] = std::move(entries[size_t(src)]);
    noteIndexChanged();
}

void copyIndexEntry(int dst, int src)
{
    if (!inStore(dst) || !inStore(src))
        return;
    PoseIndexStore &entries = finderState().entries;
    entries[size_t(dst)] = entries[size_t(src)];
    noteIndexChanged();
}

bool isCustomPose(int i)
{
    const FinderState &s = finderState();
    if (i < 0 || i >= s.indexCount || !inStore(i))
        return false;
    // Asked for every entry of a scan's passes: the matcher's tables are set up once.
    static const QStringMatcher customFolder(QStringLiteral("data/KWEN/Tarnwick/custom"));
    return customFolder.indexIn(s.entries[size_t(i)].path) >= 0;
}

} // namespace tarnwick
