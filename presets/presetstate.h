#pragma once

#include <QByteArray>
#include <QString>

class DzSkeleton;

// The pose-preset subsystem's module state, all in one place.

namespace tarnwick {

// The most bytes of a preset that are ever read, and the size of the one preset buffer.
constexpr int kPresetBufferSize = 524288;
// The most animation segments one application looks at.
constexpr int kMaxPresetSegments = 100000;

// Switches the Pose Finder locks of the figure on or off around a mirrored application.
using PoseLockSwitch = void (*)(DzSkeleton *figure, bool on);

struct PresetState {
    // The preset buffer: kPresetBufferSize bytes once allocated, reused by every load.
    QByteArray buffer;
    // The preset text: the preset last taken apart, up to its first NUL, one Latin-1 character
    // per byte.
    QByteArray text;
    // The folder of the two temporary mirror presets; empty means QDir::tempPath().
    QString tempFolder;
    // Set by the Pose Finder once its locks exist; nullptr means mirroring cannot lock parts.
    PoseLockSwitch poseLocks = nullptr;
};

// The one preset state of the plug-in.
PresetState &presetState();

// The preset buffer, allocated (kPresetBufferSize bytes) on first use.
QByteArray &presetBuffer();
// Allocates the preset buffer now, if it is not yet (the pane does this when it is made).
void allocatePresetBuffer();
// Frees the preset buffer and the preset text (the pane does this when it is destroyed).
void releasePresetBuffers();

// The folder where mirroring writes its temporary presets; an empty folder restores the default,
// QDir::tempPath(). The pane passes the host's temporary folder (DzApp::getTempPath()).
void setTempFolder(const QString &folder);
// The folder set by setTempFolder(), else QDir::tempPath(); never ends with a separator unless
// it is the root.
QString tempFolder();

// Installs the switch for the Pose Finder locks that mirroring uses when asked to lock parts;
// nullptr removes it.
void setPoseLockSwitch(PoseLockSwitch poseLocks);

} // namespace tarnwick
