// Fuzzes the text helpers on pose paths that the browse page draws from: the first four bytes
// choose the kind, the rest is the path as UTF-8 (an index file can hold any).
#include "finder/browse/poselabel.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qint32 kind = 0;
    if (size >= sizeof kind) {
        std::memcpy(&kind, data, sizeof kind);
        data += sizeof kind;
        size -= sizeof kind;
    }
    const QString path = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    int variant = 0;
    tarnwick::isMakerPose(path, variant);
    tarnwick::poseFileName(path, false);
    tarnwick::poseFileName(path, true);
    tarnwick::folderOf(path);
    tarnwick::productTableLookup(path.left(3));
    tarnwick::nativeProductPath(path);
    tarnwick::productLabel(path, kind);
    tarnwick::poseLabel(path, kind);
    return 0;
}
