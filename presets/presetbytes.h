#pragma once

#include <QString>

#include <functional>
#include <memory>

// Reading the bytes of preset files, one file after another, with one inflater and one input
// buffer kept from file to file: the scan reads tens of thousands of files, most of them only
// for their first kilobyte, and setting the inflater up afresh for each cost more than reading
// that kilobyte. The bytes are exactly those of the host's gzip device over a file (DzGzIO with
// an 8 KiB buffer): gunzipped when the file is a gzip stream (further members included, up to
// where a stream breaks off or turns corrupt), else as plain bytes.

namespace tarnwick {

class PresetByteReader {
public:
    PresetByteReader();
    ~PresetByteReader();
    PresetByteReader(const PresetByteReader &) = delete;
    PresetByteReader &operator=(const PresetByteReader &) = delete;

    // Reads the preset at path into data (which holds at least limit bytes), up to firstLimit
    // bytes first and, when more(data, count) accepts them, on up to limit; the whole read when
    // more is empty. Bytes come through gzip when the file is a gzip stream yielding at least
    // one byte, else plain. Only a regular file is read, opened without waiting (a FIFO or
    // device behind the path gives 0 at once). Returns the count read (data is not changed
    // beyond it), 0 for an empty, missing or unreadable file, or -1 when its first read failed.
    // Limits at or below 0 read nothing and give 0.
    int read(const QString &path, char *data, int firstLimit, int limit,
             const std::function<bool(const char *, int)> &more);

private:
    struct Inflater;
    std::unique_ptr<Inflater> m_inflater;
};

} // namespace tarnwick
