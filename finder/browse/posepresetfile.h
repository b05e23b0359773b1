#pragma once

#include <QString>

// Writing the figure's pose to a preset file the user keeps (the reference pose, custom poses):
// the bytes reach the disk whole or not at all, so a failed write never costs the pose that was
// there before.

namespace tarnwick {

// Writes the pose of the figure of the scene's primary selection, at the scene's current time,
// gzip-compressed to path with the preset writer's layout and the given kind. The file is
// replaced only once the new bytes are complete; false (the old file untouched) when there is no
// such figure, no scene, or the file cannot be written.
bool savePosePresetFile(const QString &path, int kind);

} // namespace tarnwick
