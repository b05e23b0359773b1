/*
 * Fixes the number format of a data stream, reads blocks whose stated length may be wrong, and
 * replaces a file as a whole, so that a failed write leaves the earlier file in place.
 */
#include "finder/datafile.h"

#include <QDir>
#include <QIODevice>
#include <QSaveFile>

#include <algorithm>

namespace tarnwick {

void setUpDataStream(QDataStream &stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    // Applies to double as well as float: both take 4 bytes, so writer and reader must both be set
    // up here.
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

bool readExactBytes(QDataStream &stream, qint32 n, QByteArray &out)
{
    if (n < 0 || stream.status() != QDataStream::Ok)
        return false;
    QIODevice *device = stream.device();
    if (device && !device->isSequential() && qint64(n) > device->bytesAvailable())
        return false;
    // Chunks keep a sequential device with a lying length from costing a large allocation.
    constexpr qint32 kChunk = 65536;
    QByteArray bytes;
    qint32 done = 0;
    while (done < n) {
        // For n = 100000 the passes ask for 65536 and then 34464 bytes.
        const qint32 want = std::min(kChunk, n - done);
        bytes.resize(done + want);
        if (stream.readRawData(bytes.data() + done, want) != want)
            return false;
        done += want;
    }
    // Assigned only after the full read, so out keeps its old content on failure.
    out = bytes;
    return true;
}

bool writeDataFileSafely(const QString &folder, const QString &path,
                         const std::function<bool(QIODevice &)> &write)
{
    if (folder.isEmpty() || path.isEmpty() || !QDir().mkpath(folder))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tarnwick
