#pragma once

#include <dztypes.h>

class DzNode;
class DzSkeleton;

// Moving a figure's placement between its figure node and its hip bone, so that either the figure
// node or the hip carries where the figure stands. Neither moves the hip in the world.

namespace tarnwick {

// The hip's local translation at t becomes zero and the figure node's world position takes it
// over, so the hip stays where it was in the world. Either argument nullptr: nothing.
void moveHipTranslationToFigure(DzNode *figure, DzNode *hip, DzTime t);
// The figure node goes to the world origin with the identity rotation at t, and the hip takes
// back the world rotation and position it had. Either argument nullptr: nothing.
void moveFigureTransformToHip(DzNode *figure, DzNode *hip, DzTime t);
// The Optimize Editing button on a figure: button 1 (left) moves the hip translation to the figure
// node, 2 (right) the figure node's placement to the hip; any other button, a nullptr figure or
// one without a "hip" bone does nothing. True when it moved the placement.
bool optimizeEditing(DzSkeleton *figure, int button, DzTime t);

} // namespace tarnwick
