#pragma once

#include <dztypes.h>

#include <functional>
#include <vector>

class DzFloatProperty;
class DzSkeleton;

// Applying a pose only partly: the whole application runs as it always does, then every channel
// it moved is put back part of the way, so the figure ends between the pose it had and the pose
// applied, and the two together are one undo step.

namespace tarnwick {

// Every float channel a pose can move on figure: the figure's own properties, those of every node
// below it, and the value channels of its object's morphs. Empty for nullptr.
std::vector<DzFloatProperty *> poseChannels(const DzSkeleton *figure);

// Runs apply, a command that applies a pose to figure in undo steps of its own, at weight 0 to 1:
// - weight 1 (or more): apply alone, exactly as without a weight;
// - weight 0 (or less, or not a number): nothing at all, no undo step;
// - in between: every channel apply changed ends at (1 - weight) x its value before + weight x its
//   value after (at the scene's time), except the channels the active locks hold, which keep what
//   apply gave them; when apply put a pose on, the figure's placement and facing are then restored
//   as after every applied pose. All of it is one "tarnwick_stack" step, which an undo reverts
//   exactly; no step when nothing changed.
// A nullptr figure runs apply alone (it reports what is missing). True when apply ran.
bool applyBlended(DzSkeleton *figure, float weight, const std::function<void()> &apply);

} // namespace tarnwick
