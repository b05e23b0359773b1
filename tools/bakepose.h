#pragma once

#include <dztypes.h>

class DzSkeleton;

// Baking the current pose: the figure-level controls that move a group of bones are set to zero
// and those bones are given back the world orientation and position they had, so the pose is
// kept while it now lives in the bones alone.

namespace tarnwick {

// Bakes figure's pose at t into its bones. button 1 (left): the body, i.e. every bone that fails
// the face-bone test (hands and feet included) and the controls listed for those bones; button 2
// (right): the face bones and their controls. Rotation limits are released while the bones take
// their world pose back and the clamping is then put back as it was (bones and, for the body, the
// pose controls). Every bone keeps its world scale; bones outside the region keep their local
// channels. Locked controls keep their value. nullptr, any other button, or a figure without a
// "head" bone: nothing.
void bakePose(DzSkeleton *figure, int button, DzTime t);

} // namespace tarnwick
