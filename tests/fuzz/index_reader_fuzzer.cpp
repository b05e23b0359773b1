// Fuzzes the reader of the pose index file.
#include "finder/store/poseindex.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tarnwick::loadPoseIndexFromBytes(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
