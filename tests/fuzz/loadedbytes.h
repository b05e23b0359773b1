#pragma once

#include "presets/presetstate.h"

#include <dzgzio.h>

#include <QBuffer>
#include <QByteArray>

// The bytes the preset loader would take from a file holding data: gunzipped when they are a gzip
// stream that yields at least one byte, else as plain bytes; at most kPresetBufferSize either way.
inline QByteArray loadedPresetBytes(const QByteArray &data)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    DzGzIO gzip(&buffer, 6, 8192);
    if (!gzip.open(QIODevice::ReadOnly))
        return data.left(tarnwick::kPresetBufferSize);
    QByteArray out(tarnwick::kPresetBufferSize, '\0');
    qint64 total = 0, got = 0;
    while (total < out.size() && (got = gzip.read(out.data() + total, out.size() - total)) > 0)
        total += got;
    out.truncate(int(total));
    return out.isEmpty() ? data.left(tarnwick::kPresetBufferSize) : out;
}
