#pragma once

#include <QByteArray>

class QIODevice;

// The pose index file: version 1 (int32), entry count N (int32), then N records of
// L (int32), the path as L bytes of UTF-8, key (int32), kind (int32), the ten signature
// rotations as 4 x 10 float32 (x, y, z, w each), and the signature flag (one byte, 0 or 1).
// Little-endian, no padding. The entries live in finderState() (finder/store/finderstate.h).

namespace tarnwick {

// Empties the index and reads the index file of finderPaths() into it (see loadPoseIndexFrom);
// a missing or unreadable file leaves the index empty. True when the file was read whole.
bool loadPoseIndex();
// Reads an index from device, allocating the stores if needed. Sets the count to 0 first; a
// version other than 1, a negative count or a header cut short leave it 0. Otherwise the count
// becomes N (at most indexEntryLimit(); further records are not read) and the records are read
// in order, the store growing with them; where the data ends or a record's length is negative,
// the fields and records not read keep their previous values, and the count stops at the slots
// the store holds then. True when the header and all counted records were read whole.
bool loadPoseIndexFrom(QIODevice &device);
// loadPoseIndexFrom over bytes in memory.
bool loadPoseIndexFromBytes(const QByteArray &bytes);

// Writes entries 0 to count-1 to the index file of finderPaths(), creating the data folder,
// through a temporary file so that a failed write leaves the previous file whole. Skipped
// (false) when the folder path is empty or the folder or file cannot be made.
bool writePoseIndex();
// writePoseIndex, unless the index file already holds exactly these entries: then it is left as
// it is (true), so a scan that found the library unchanged writes nothing.
bool writePoseIndexIfChanged();
// Writes the index to device; false when the device refuses a byte.
bool writePoseIndexTo(QIODevice &device);
// The index file's bytes.
QByteArray poseIndexBytes();

// Removes entry i by moving every later entry one slot down; the count drops by one. Does
// nothing for i outside 0 to count-1.
void removeIndexEntry(int i);
// Copies path, key, kind, signature and flag of entry src over entry dst (slots of the store,
// which need not be below the count); does nothing for a slot outside the store.
void copyIndexEntry(int dst, int src);
// As copyIndexEntry, but leaves src with an empty path: for passes that close the gaps of the
// index, whose entries above the new count are of no further use.
void moveIndexEntry(int dst, int src);
// True when 0 <= i < count and entry i's path contains "data/KWEN/Tarnwick/custom"
// (case-sensitive): a pose of the custom library.
bool isCustomPose(int i);

} // namespace tarnwick
