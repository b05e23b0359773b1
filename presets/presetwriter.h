#pragma once

#include <dztypes.h>

#include <QByteArray>
#include <QString>

class DzNode;

// The pose preset writer: the figure's pose as a DAZ Studio pose preset (".duf", asset type
// "preset_pose"), one animation entry per bone rotation and translation channel and per pose
// control of the current figure kind. Mirroring rewrites these files line by line, so the layout
// is fixed to the byte: UTF-8 without BOM, LF line ends, three spaces per level, one entry as
//          {
//             "url" : "name://@selection/lShldrBend:?rotation/z/value",
//             "keys" : [ [ 0, -47.25 ] ]
//          },
// (controls as "name://@selection#pCTRLWaistSide:?value/value").

namespace tarnwick {

// How a host property name maps to a preset channel path.
struct ChannelPath {
    QString path;          // "rotation/x", "translation/z", "scale/general", ... or the name itself
    bool notTransform;     // true when the name is none of the ten transform channels
};

// The channel path of a host property name ("XRotate" -> "rotation/x", "Scale" ->
// "scale/general", ...); any other name maps to itself with notTransform set. Exact compares.
ChannelPath channelPathOf(const QString &propertyName);

// The complete preset text for the figure of selection (a figure node or one of its bones) at
// time t: "id" "G8F" for kind 0, "G8M" for any other kind. Bone entries in bone-slot order (within
// a bone in the host's property order), then every control of the current figure kind's table
// that the figure has. Without a figure the "animations" array is empty.
QByteArray posePresetText(const DzNode *selection, int kind, DzTime t);

// Writes text to path, plain or gzip-compressed as the writer compresses presets, whole or not at
// all (writeFileSafely, presets/safewrite.h); false, with any previous file unchanged, on failure.
bool writePresetText(const QString &path, const QByteArray &text, bool compressed);

// Writes the pose of the figure of the scene's primary selection, at the scene's current time,
// to path, plain or gzip-compressed, whole or not at all (writeFileSafely, presets/safewrite.h).
// False, with any previous file at path unchanged, when the file cannot be written.
bool writePosePreset(const QString &path, int kind, bool compressed);

} // namespace tarnwick
