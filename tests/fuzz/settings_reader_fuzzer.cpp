// Fuzzes the reader of the settings file: any bytes read without harm, and a record read whole
// is written back as bytes the reader takes again.
#include "pane/settingsfile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    tarnwick::TarnwickSettings settings;
    if (!tarnwick::readSettingsFromBytes(bytes, settings))
        return 0;
    tarnwick::TarnwickSettings again;
    const QByteArray written = tarnwick::settingsBytes(settings);
    if (written.size() != tarnwick::kSettingsFileSize || !tarnwick::readSettingsFromBytes(written, again))
        std::abort();
    return 0;
}
