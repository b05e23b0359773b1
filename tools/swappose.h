#pragma once

#include <dztypes.h>

class DzNode;
class DzSkeleton;

// Swap and Symmetrize: mirroring a figure's pose from left to right, for the whole figure or for
// the selected parts, on top of the preset mirror (presets/mirroring.h). Bones the mirror does not
// place keep their pose exactly, even when a mirrored pose control also moves them. The mirror
// reads and writes the pose at the scene's current time, so t is that time.

namespace tarnwick {

// Exchanges the poses of the left and right parts of what is selected in figure at t: the whole
// figure, face included, when the figure node itself is selected; otherwise the selected bones,
// their opposites and the controls that move them, with everything below them unless button is 3
// (middle). The hip's translation is first handed to the figure node. figure must be the figure
// of the scene's primary selection (for any other the mirror places nothing and the pose stays);
// nullptr or a figure without a "hip" bone: nothing. False only when the mirror was tried and its
// temporary presets could not be written or applied (the pose then stays as it was).
bool swapPose(DzSkeleton *figure, int button, DzTime t);

// Gives the selected sided bones of figure at t (and, unless button is 3, what lies below them)
// the mirrored pose of their opposite bones, leaving the face alone; a bone whose opposite is
// selected too keeps its pose. With the figure node itself selected, nullptr, or no "hip" bone:
// nothing at all. Otherwise as swapPose (the hip's translation is handed to the figure node),
// with the same result.
bool symmetrizePose(DzSkeleton *figure, int button, DzTime t);

// Reflects a root node through the world plane x = 0 at t: world rotation (x, y, z, w) becomes
// (x, -y, -z, w) and world position (x, y, z) becomes (-x, y, z); scale is kept. A node with a
// parent, or nullptr: nothing.
void mirrorRootNode(DzNode *node, DzTime t);

} // namespace tarnwick
