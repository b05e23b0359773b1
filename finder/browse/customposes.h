#pragma once

#include <QString>

// The custom pose library: poses the user saves from the figure into the plug-in's "custom/"
// folder, indexed at once so that the Pose Finder offers them without a new scan. They are known
// by their folder (isCustomPose) and carry the derived rank 3.

namespace tarnwick {

// The custom pose folder: the plug-in data folder + "custom/"; empty while the data folder is not
// known.
QString customPoseFolder();

// "Save Current Pose": asks for a file in the custom folder (".duf" is added to a name without
// it) and writes the pose of the selected Genesis 8 / 8.1 figure there, kind 0 for a figure whose
// name contains "female", else 1; then indexes it (its own entry again when the path is indexed
// already, else a new last entry while the index has room) and writes the index. A missing figure,
// a folder that cannot be made or a file that cannot be written ends in an "Error" warning and
// changes nothing. True when a pose was saved.
bool saveCustomPose();

// Deletes the current pose (the browse position) when it is a custom library pose, after the
// user said Yes: the file goes, and only when it went, its index entry too, and the index is
// written; then the matches are recounted and the pose now at the position is applied. True when
// the user confirmed; false, changing nothing, without a current custom pose or on No.
bool deleteCustomPose();

} // namespace tarnwick
