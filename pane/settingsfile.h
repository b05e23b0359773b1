#pragma once

// The settings file: the little-endian record of TarnwickSettings (finder/store/tarnwicksettings.h).
// Version 3, as written, is 58 bytes: version (int32); 10 active similarity parts (uint8);
// include female, include male (uint8); current pose rank (int32); 6 locks (uint8); 10 reference
// similarity parts (uint8); rank inclusion mask, prop origin choice (int32); translation nudge
// (float32); allow pose limits violation, allow face limits violation, allow bone translations,
// ignore pose-pair products, do not notify (uint8); a reserved byte written as 1; browse position
// (int32). Version 1 lacks the include flags and the locks, version 2 the locks.

#include "finder/store/tarnwicksettings.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace tarnwick {

constexpr int kSettingsVersion = 3;
constexpr int kSettingsFileSize = 58;

// Reads a settings record of version 1 to 3 from device into settings. The record is taken only
// when it is whole: a version above 3 or below 1, or data that ends early, leaves settings as it
// was and gives false. Flags are true when their byte is not 0; a nudge that is not a finite
// number keeps the previous nudge. Extra bytes after the record are ignored.
bool readSettingsFrom(QIODevice &device, TarnwickSettings &settings);
// readSettingsFrom over bytes in memory.
bool readSettingsFromBytes(const QByteArray &bytes, TarnwickSettings &settings);
// Reads the file at path into tarnwickSettings(); false (defaults or earlier values kept) when it
// is missing, unreadable or not a whole record of a known version.
bool readSettingsFile(const QString &path);

// The 58 bytes of version 3 for settings.
QByteArray settingsBytes(const TarnwickSettings &settings);
// Writes tarnwickSettings() to path, creating folder (with its parents) first, through a
// temporary file renamed over the old one, so a failed write leaves the previous file whole.
// False, writing nothing, when folder or path is empty or the folder or file cannot be made.
bool writeSettingsFile(const QString &folder, const QString &path);

// Checks the stored browse position against the loaded pose index (finder/store/finderstate.h): outside
// 0 to count - 1 it becomes -1 (no current pose) and the current pose rank 0; a valid position
// takes the pose's rank from the ranks table (rankOf), whatever rank was stored.
void validateBrowsePosition();

} // namespace tarnwick
