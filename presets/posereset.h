#pragma once

#include <dztypes.h>

class DzSkeleton;

namespace tarnwick {

// Resets the figure's whole pose at t: every bone rotation and translation channel whose value
// exceeds 2^-23 in magnitude becomes 0 (smaller values are left), every control of the current
// figure kind's table that the figure node has as a property becomes 0, and for Genesis 8.1
// resetFacsMorphs follows. Locked channels keep their values. A nullptr figure is ignored.
void resetWholePose(DzSkeleton *figure, DzTime t);

// Sets the value channel of every morph of the figure's object whose name begins with "facs_"
// to 0 at t, in the host's modifier order. Nothing happens without a figure or an object.
void resetFacsMorphs(DzSkeleton *figure, DzTime t);

} // namespace tarnwick
