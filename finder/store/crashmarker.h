#pragma once

// The crash marker: a file holding the 32-bit integer 77 while risky work runs (the pane's
// construction, the Pose Finder applying an indexed pose). A marker found at the next start means
// that work never finished. It lives with the Pose Finder, which sets it around every applied
// pose; the pane, above it, sets it around its construction.

#include "presets/regularfile.h"
#include "presets/safewrite.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QString>

namespace tarnwick {

constexpr qint32 kCrashMarkerValue = 77;

struct CrashMarker {
    QString folder;  // the plug-in data folder
    QString path;    // the marker file in it
};

// The one crash marker of the plug-in; empty paths (before the pane sets them) make every
// operation below do nothing.
inline CrashMarker &crashMarker()
{
    static CrashMarker marker;
    return marker;
}

// Creates the data folder (with its parents) and writes the marker whole (through a rename),
// without waiting for the disk: it is a marker, not data, and it is set at every browse step. A
// failure only costs the warning at the next start, and is noted in the log.
inline void setCrashMarker()
{
    const CrashMarker &m = crashMarker();
    if (m.folder.isEmpty() || m.path.isEmpty() || !QDir().mkpath(m.folder))
        return;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << kCrashMarkerValue;
    writeFileSafely(m.path, bytes, SafeWriteRule::AnyFile, SafeWriteSync::None);
}

// Deletes the marker file.
inline void clearCrashMarker()
{
    if (!crashMarker().path.isEmpty())
        QFile::remove(crashMarker().path);
}

// The integer the marker file holds: 0 when it is missing, unreadable or shorter than 4 bytes.
inline qint32 crashMarkerValue()
{
    QFile file;
    if (!openRegularFile(file, crashMarker().path))
        return 0;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 value = 0;
    in >> value;
    return in.status() == QDataStream::Ok ? value : 0;
}

} // namespace tarnwick
