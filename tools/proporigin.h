#pragma once

#include <dzrotationorder.h>
#include <dztypes.h>

class DzNode;

// Re-centring a prop: a new rotation order, origin (pivot) and translation nudge step, without
// moving the prop in the world at any keyed frame of the animation range.

namespace tarnwick {

// Prop origin choices, as the prop-origin dialog offers them.
enum PropOriginChoice {
    kOriginNoChange = 0,       // "No change"
    kOriginImportedModel = 1,  // "Imported model origin": the point (0, 0, 0) of the prop's own space
    kOriginObjectCenter = 2,   // "Object center": the centre of the prop's geometry box
    kOriginWorldCenter = 3,    // "Current world center": the prop's point at the world origin
};

// Number of frames of the scene's animation range: end / step - start / step + 1 (integer
// division); 0 without a scene.
int frameCount();
// True when a numeric, animatable property of node that holds keys has a key in frame i (the
// times step * i to step * (i + 1) - 1); false for nullptr or without a scene.
bool hasKeyInFrame(const DzNode *node, int frame);

// Sets node's rotation order to order, its origin by choice (another value than 1 to 3 keeps it)
// and the nudge step of its X, Y and Z translation controls to nudge, while its world orientation
// and its geometry stay where they were at every keyed frame of the animation range, or at the
// scene's current time when no frame of the range is keyed. When the origin moves and there are
// several keyed frames, translation channels without keys get keys there, since each frame may
// need its own position; so do the unkeyed rotation channels of a partly keyed rotation under a
// new order.
// "Current world center" takes the point at the world origin at the last keyed frame; an axis of
// zero world scale keeps its origin coordinate. "Object center" of a node without geometry keeps
// the origin. nullptr, or no scene: nothing.
void optimizePropOrigin(DzNode *node, int choice, DzRotationOrder order, float nudge);

} // namespace tarnwick
