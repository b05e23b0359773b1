#pragma once

#include "finder/scan/librarywalk.h"
#include "finder/scan/presetfacts.h"
#include "finder/store/finderstate.h"

#include <dzquat.h>

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

class QIODevice;

// The scan cache, kept beside the pose index: what the last completed scan read from every file
// it walked, keyed by the file's path, size, modification and status-change times and whether it
// was reached through a link. A re-scan reads only the files that are new or changed. The file:
// version 2 (int32), the figure print (int32 length + bytes), the record count (int32), the
// records (path as int32 length + UTF-8, size, modified, changed as int64, link, pose preset and
// measured flags as bytes, kind and key as int32, the 48 rotations as float32, the 10 signature
// rotations as 4 x float64), then the CRC-32 (uint32) of everything before it. Little-endian.

namespace tarnwick {

struct ScanCacheRecord {
    WalkedFile file;
    PresetFacts facts;
    // True when signature holds what the figure of the cache's print measured from the facts
    // after some other pose (so that no earlier pose of the scan reaches into it).
    bool measured = false;
    std::array<DzQuat, kSignatureSlots> signature{};
};

struct ScanCache {
    // What the scan figure measured from fixed probe poses: a different figure, or the same one
    // changed, measures differently and so makes every stored signature unusable.
    QByteArray figurePrint;
    std::vector<ScanCacheRecord> records;  // in walk order
    QHash<QString, int> byPath;             // the record of each path, filled by reading
};

// The record for a walked file when the file is still as it was read (same size, times and
// kind); nullptr otherwise.
const ScanCacheRecord *unchangedRecord(const ScanCache &cache, const WalkedFile &file);

// Reads a cache; anything missing, of another version, cut short or damaged (the checksum does
// not match) gives an empty cache, so that the scan reads every file.
ScanCache readScanCache(QIODevice &device);
ScanCache loadScanCache(const QString &path);
// Writes the cache whole or not at all (through the data files' safe write); false on failure.
bool writeScanCacheTo(QIODevice &device, const ScanCache &cache);
bool saveScanCache(const QString &folder, const QString &path, const ScanCache &cache);

} // namespace tarnwick
