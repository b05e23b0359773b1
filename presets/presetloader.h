#pragma once

#include "presets/presetbytes.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tarnwick {

// Reads up to limit bytes of the preset at path into the preset buffer: through gzip when the
// file is a gzip stream that yields at least one byte, else as plain bytes. limit is taken within
// 0 .. kPresetBufferSize. Returns the count read, or 0 or less when nothing could be read
// (missing, unreadable or empty file). The last byte read is replaced by a NUL: files end with a
// line break, which is thus all that is lost. Only a regular file is read (presets/regularfile.h):
// a FIFO, socket or device behind the path, directly or through a link, gives 0 at once.
int loadPresetBytes(const QString &path, int limit);

// loadPresetBytes into data (which holds at least limit bytes) in two steps: up to firstLimit
// bytes first and, when more(data, count) accepts them, on up to limit from where the first step
// stopped, so the file is opened and inflated once. The bytes read are those loadPresetBytes(path,
// limit) reads, or loadPresetBytes(path, firstLimit) when more refuses; the last byte read is
// replaced by a NUL in data (more sees the bytes as read). Returns the count, 0 or less for none.
int loadPresetBytesInto(const QString &path, char *data, int firstLimit, int limit,
                        const std::function<bool(const char *, int)> &more);
// loadPresetBytesInto through reader, which keeps its inflater for the next file.
int loadPresetBytesInto(PresetByteReader &reader, const QString &path, char *data, int firstLimit, int limit,
                        const std::function<bool(const char *, int)> &more);

// Sets the preset text from the first count bytes of the preset buffer, up to the first NUL;
// count 0 or less empties it.
void setPresetTextFromBuffer(int count);
// Sets the preset text directly (the scanner and tests); it ends at the first NUL.
void setPresetText(const QByteArray &text);
// The preset last taken apart.
const QByteArray &presetText();

} // namespace tarnwick
