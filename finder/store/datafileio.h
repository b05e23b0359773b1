#pragma once

#include "presets/safewrite.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <functional>

class QIODevice;

// Shared pieces of the Pose Finder's little-endian data files: every file is written field by
// field with fixed-width integers and 32-bit floats, beginning with a 32-bit version number.

namespace tarnwick {

// Sets a stream up for the data files: little-endian, floats as 32-bit IEEE values.
void setUpDataStream(QDataStream &stream);

// Reads exactly n bytes into out; false (out untouched) when n is negative or the data ends first.
// Never allocates more than the device still holds, so a hostile length costs nothing.
bool readExactBytes(QDataStream &stream, qint32 n, QByteArray &out);

// Writes a data file whole or not at all: creates folder (with missing parents), then writes
// path with writeFileSafely (presets/safewrite.h). False, with any previous file left as it was,
// when folder or path is empty, or (with a warning in the log) when the folder cannot be made or
// the write fails. sync as writeFileSafely takes it.
bool writeDataFileSafely(const QString &folder, const QString &path,
                         const std::function<bool(QIODevice &)> &write, SafeWriteSync sync = SafeWriteSync::ToDisk);

// As writeDataFileSafely, but leaves path untouched (no write, no sync) when it is a regular file
// that already holds exactly the bytes write gives; those are compared as they come, never held
// whole. True when the file holds them afterwards.
bool writeDataFileIfChanged(const QString &folder, const QString &path,
                            const std::function<bool(QIODevice &)> &write, SafeWriteSync sync = SafeWriteSync::ToDisk);

} // namespace tarnwick
