#include "finder/store/datafileio.h"

#include "presets/safewrite.h"

#include <QDir>
#include <QIODevice>

#include <algorithm>

namespace tarnwick {

void setUpDataStream(QDataStream &stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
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
        const qint32 want = std::min(kChunk, n - done);
        bytes.resize(done + want);
        if (stream.readRawData(bytes.data() + done, want) != want)
            return false;
        done += want;
    }
    out = bytes;
    return true;
}

bool writeDataFileSafely(const QString &folder, const QString &path,
                         const std::function<bool(QIODevice &)> &write, SafeWriteSync sync)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    if (!QDir().mkpath(folder)) {
        qWarning("tarnwick: could not make the folder %s", qPrintable(QDir::toNativeSeparators(folder)));
        return false;
    }
    return writeFileSafely(path, write, SafeWriteRule::AnyFile, sync);
}

} // namespace tarnwick
