#pragma once

#include <dztypes.h>

#include <QByteArray>
#include <QString>

class DzSkeleton;

namespace tarnwick {

// Applies the preset at path to the figure of the scene's primary selection (a bone leads to its
// figure) at the scene's current time, first resetting the whole pose when reset is set.
// Returns false, changing nothing, without such a figure or when it has no "hip" bone; false
// (after the reset) when the file gives no bytes; true otherwise, also when no entry applied.
bool applyPosePreset(const QString &path, bool reset);

// Applies every animation segment of text to figure at t and returns how many channels were set
// (locked channels count, as the host decides whether they change). Reads at most
// kMaxPresetSegments segments. Entries of the selected node itself ("root") set the figure
// node's own rotation and translation; bone entries need a table bone name, control entries a
// control of the current figure kind; the hip's translations are never applied. nullptr figure:
// nothing is done.
int applyPresetText(DzSkeleton *figure, const QByteArray &text, DzTime t);

// Sets the three rotation channels of the figure's bone boneName at t from the preset text, each
// from the first key of its "selection/<bone>:?rotation/<axis>/value" entry (0 when the text has
// none). Nothing happens when the figure lacks the bone.
void applyBoneRotationsFromText(DzSkeleton *figure, const QString &boneName, DzTime t);

} // namespace tarnwick
