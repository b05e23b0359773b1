// Fuzzes the reader of the ranks file.
#include "finder/store/poseranks.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tarnwick::loadRanksFromBytes(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
