#pragma once

#include "finder/scan/librarywalk.h"
#include "finder/scan/presetfacts.h"
#include "finder/store/finderstate.h"

#include <dzquat.h>

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

// The scan cache, kept beside the pose index: what the last completed scan found in every file it
// walked, keyed by the file's path (a 64-bit hash of it), identity (device, inode) and status at
// full resolution (size, modification and status-change times, reached through a link). A file
// that is not a pose preset costs its key alone; a pose preset adds what was read from it and,
// once measured, its signature. The cache also holds the index the scan made, so that a re-scan
// of an unchanged library takes it as it stands.
//
// The file: version 3 (int32), the reading rules' version (int32), the figure print (int32 length
// + bytes), the record count (int32), the records (path hash, size, modified, changed as int64,
// device, inode as uint64, flags as a byte: 1 link, 2 settled, 4 pose preset, 8 measured; a pose
// preset then has kind and key as int32, an indexed kind the 48 rotations as float32, a measured
// one the 10 signature rotations as 4 x float64), the index made (int32 count, -1 for none, then
// that many record numbers as int32), then the CRC-32 (uint32) of everything before it.
// Little-endian.

namespace tarnwick {

// The rules by which a preset is read and measured (PresetFactReader, the signature): a cache made
// by other rules is not used. Changes whenever a rule changes what a file gives.
constexpr qint32 kReadingRulesVersion = 1;

// How much older than the scan's start a file's times must be for its record to be trusted at the
// next scan: a file rewritten within the filesystem's time granularity of the scan could keep the
// times the scan saw.
constexpr qint64 kRaceWindowNs = 2000000000;

using PoseSignature = std::array<DzQuat, kSignatureSlots>;

// What was read from a pose preset.
struct PoseRecord {
    PresetFacts facts;  // facts.posePreset is true
    // True when the pose has a signature: what the figure of the cache's print measured from the
    // facts after some other pose (so that no earlier pose of the scan reaches into it).
    bool measured = false;
    // That signature; none while a scan lends it to the index entry of the pose, which then holds
    // it alone (a large library's signatures are not held twice while the scan searches), and
    // none when not measured.
    std::unique_ptr<PoseSignature> signature;
};

// One walked file.
struct ScanCacheRecord {
    quint64 pathHash = 0;  // pathHashOf(path)
    FileStatus status;
    // The times were safely older than the scan's start (settledBefore): only then may a later
    // scan take the record for the file.
    bool settled = false;
    int pose = -1;  // its PoseRecord in ScanCache::poses; -1 for a file that is not a pose preset
};

struct ScanCache {
    // What the scan figure measured from fixed probe poses: a different figure, or the same one
    // changed, measures differently and so makes every stored signature unusable.
    QByteArray figurePrint;
    std::vector<ScanCacheRecord> records;  // in walk order
    // A deque: a large library's records are never copied whole as they grow.
    std::deque<PoseRecord> poses;
    // The index the scan made: the record number of each entry, in index order.
    bool hasIndex = false;
    std::vector<int> indexRecords;
    QHash<quint64, int> byPath;  // the record of each path hash, filled by reading
    // While the cache is written: where the signature of a measured pose still lent out is (by its
    // number in poses; nullptr for none), so that the writer takes it from there without a copy.
    std::function<const PoseSignature *(int pose)> lentSignature;
};

// A 64-bit hash of path (FNV-1a over its UTF-16 code units); the same in every process.
quint64 pathHashOf(const QString &path);

// True when both of status's times lie at least kRaceWindowNs (or the window set by
// setScanRaceWindow) before scanStartNs, nanoseconds since the epoch.
bool settledBefore(const FileStatus &status, qint64 scanStartNs);
// The window settledBefore allows (tests); a negative one restores kRaceWindowNs.
void setScanRaceWindow(qint64 ns);

// The record for a walked file whose status is exactly the settled record's of its path;
// nullptr otherwise (unknown, changed, moved, or too new when it was read).
const ScanCacheRecord *unchangedRecord(const ScanCache &cache, quint64 pathHash, const FileStatus &status);

// Reads a cache; anything missing, of another version or other reading rules, cut short or
// damaged (the checksum does not match) gives an empty cache, so that the scan reads every file.
ScanCache readScanCache(QIODevice &device);
ScanCache loadScanCache(const QString &path);
// Writes the cache whole or not at all (through the data files' safe write); false on failure.
bool writeScanCacheTo(QIODevice &device, const ScanCache &cache);
bool saveScanCache(const QString &folder, const QString &path, const ScanCache &cache);

} // namespace tarnwick
