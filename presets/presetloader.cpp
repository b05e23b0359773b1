#include "presets/presetloader.h"

#include "presets/presetstate.h"
#include "presets/regularfile.h"

#include <dzgzio.h>

#include <QFile>

#include <algorithm>
#include <cstring>

namespace tarnwick {

namespace {

constexpr int kGzipLevel = 6;
// Compressed bytes read at a time. Most files are only probed, which takes a few KB of input:
// a larger buffer would only be filled (and cleared) for nothing.
constexpr int kGzipBuffer = 8192;

// Reads until limit bytes are in, the device is exhausted or it fails; the count read, or -1
// when the first read already failed.
qint64 readInto(QIODevice &device, char *data, qint64 limit)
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

} // namespace

int loadPresetBytesInto(const QString &path, char *data, int firstLimit, int limit,
                        const std::function<bool(const char *, int)> &more)
{
    limit = std::clamp(limit, 0, kPresetBufferSize);
    firstLimit = std::clamp(firstLimit, 0, limit);
    if (firstLimit == 0)
        return 0;
    // The rest of the stream, read only when the first bytes were wanted.
    auto rest = [&](QIODevice &device, qint64 count) {
        if (count >= firstLimit && count < limit && more && more(data, int(count)))
            count += std::max<qint64>(0, readInto(device, data + count, limit - count));
        return count;
    };
    // Opened once and checked on the opened file: a FIFO or device behind the name would
    // never end a read.
    QFile file;
    if (!openRegularFile(file, path))
        return 0;
    qint64 count = 0;
    {
        DzGzIO gzip(&file, kGzipLevel, kGzipBuffer);
        if (gzip.open(QIODevice::ReadOnly)) {
            count = readInto(gzip, data, firstLimit);
            if (count > 0)
                count = rest(gzip, count);
            gzip.close();
        }
    }
    if (count <= 0) {
        if (!file.seek(0))
            return 0;
        count = readInto(file, data, firstLimit);
        if (count > 0)
            count = rest(file, count);
        if (count <= 0)
            return int(count);
    }
    data[count - 1] = '\0';
    return int(count);
}

int loadPresetBytes(const QString &path, int limit)
{
    limit = std::clamp(limit, 0, kPresetBufferSize);
    return loadPresetBytesInto(path, presetBuffer().data(), limit, limit, nullptr);
}

void setPresetTextFromBuffer(int count)
{
    const QByteArray &buffer = presetState().buffer;
    if (count <= 0 || buffer.isEmpty()) {
        presetState().text.clear();
        return;
    }
    count = std::min(count, int(buffer.size()));
    const char *nul = static_cast<const char *>(std::memchr(buffer.constData(), '\0', size_t(count)));
    presetState().text = QByteArray(buffer.constData(), nul ? int(nul - buffer.constData()) : count);
}

void setPresetText(const QByteArray &text)
{
    const int nul = text.indexOf('\0');
    presetState().text = nul < 0 ? text : text.left(nul);
}

const QByteArray &presetText()
{
    return presetState().text;
}

} // namespace tarnwick
