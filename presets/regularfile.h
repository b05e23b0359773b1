#pragma once

// Reading only regular files. A FIFO, socket or device behind a file name (directly or through a
// link) would make an ordinary open or read wait for ever or read without end, so the readers of
// presets and data files open a path through here: the check is made on the opened file itself,
// leaving no moment between check and read in which the path could be swapped. Paths are taken
// with their escaped bytes (presets/filenames.h), so every file the walk found can be opened.

#include <QString>

class QFile;

namespace tarnwick {

// True when path names a regular file, following symbolic links; false for a missing path, a
// folder, a FIFO, a socket or a device. Never opens the file, so it never waits.
bool isRegularFile(const QString &path);

// Opens file read-only on path when, followed through links, it is a regular file; the open never
// waits (a FIFO is opened without blocking, seen for what it is and closed again). False, with
// file left closed, for a missing or unreadable path or anything but a regular file.
bool openRegularFile(QFile &file, const QString &path);

} // namespace tarnwick
