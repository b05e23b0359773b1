#pragma once

#include <QString>

// The reference pose's file: one pose the user memorizes from the figure, kept as a gzip-compressed
// pose preset (kind 0 for every figure) in the plug-in data folder. Browsing applies it in place of
// a preset that cannot be applied and under the locks; the commands on it are in
// finder/browse/referencepose.h.

namespace tarnwick {

// The reference pose file: the plug-in data folder + "reference.duf" (no instance tag); empty
// while the data folder is not known.
QString referencePosePath();

// Writes the current pose of the selected figure as the reference pose file, creating the data
// folder, replacing an older file only once the new one is whole. False, the old file untouched,
// while the data folder is not known or cannot be made, or the file cannot be written.
bool writeReferencePose();

// When no reference pose file exists, writes the current pose of the selected figure as the
// reference pose, without asking or telling. True when a file exists afterwards.
bool ensureReferencePose();

} // namespace tarnwick
