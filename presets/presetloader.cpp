/*
 * Fills the preset buffer or a caller's array through a PresetByteReader, and keeps one preset's
 * text in the shared state. Loading does not touch that text: a caller passes the count from
 * loadPresetBytes to setPresetTextFromBuffer before the buffer is loaded again.
 */
#include "presets/presetloader.h"

#include "presets/presetstate.h"

#include <algorithm>
#include <cstring>

namespace tarnwick {

int loadPresetBytesInto(PresetByteReader &reader, const QString &path, char *data, int firstLimit, int limit,
                        const std::function<bool(const char *, int)> &more)
{
    limit = std::clamp(limit, 0, kPresetBufferSize);
    firstLimit = std::clamp(firstLimit, 0, limit);
    const int count = reader.read(path, data, firstLimit, limit, more);
    if (count <= 0)
        return count;
    // The count still includes this byte, so a one-byte file gives a count of 1 but an empty text.
    data[count - 1] = '\0';
    return count;
}

int loadPresetBytesInto(const QString &path, char *data, int firstLimit, int limit,
                        const std::function<bool(const char *, int)> &more)
{
    PresetByteReader reader;
    return loadPresetBytesInto(reader, path, data, firstLimit, limit, more);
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
    // A count larger than the buffer must not let memchr read past its end.
    count = std::min(count, int(buffer.size()));
    const char *nul = static_cast<const char *>(std::memchr(buffer.constData(), '\0', size_t(count)));
    // This constructor copies the bytes, so a later load into the buffer leaves the text
    // unchanged.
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
