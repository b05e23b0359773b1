#pragma once

#include <QString>

#include <functional>

// The directory walk of the pose library scanner. Every folder's entries are taken in name order
// (case-sensitive, by character code), files and subfolders interleaved by name, and a subfolder
// is descended where it comes, so a library walks the same on every filesystem.

namespace tarnwick {

// One preset file found by the walk, with what a re-scan needs to tell it unchanged.
struct WalkedFile {
    QString path;          // root + "/" + the names below it, undecodable bytes escaped
    qint64 size = 0;       // bytes on disk
    qint64 modified = 0;   // modification time, ms since the epoch
    qint64 changed = 0;    // status change time, ms since the epoch
    bool symLink = false;  // a symbolic link to a regular file
};

// Walks root recursively and calls visit for every regular file (or symbolic link to one) whose
// name matches "*.duf" case-insensitively, in walk order, until visit returns false. Hidden
// entries (names starting with ".") are skipped; symbolic links to folders are followed, each
// folder walked once by device and inode at its first place in walk order (a link loop costs
// nothing); anything that is not a regular file (FIFO, socket, device, broken link) is never
// offered. Names keep every byte (presets/filenames.h). A missing or unreadable root or folder
// offers nothing and is noted (finder/scan/walkedfolders.h). Returns false when visit stopped the
// walk.
bool walkPresetFiles(const QString &root, const std::function<bool(const WalkedFile &)> &visit);

} // namespace tarnwick
