#pragma once

#include "figure/figurekind.h"

class DzBone;
class DzNode;
class DzSkeleton;

// Resolving the selection to a recognised Genesis 8 / 8.1 figure, and reaching its bones by slot.

namespace tarnwick {

// The kind of the last recognised figure; Genesis8 until a figure is recognised.
FigureKind currentFigureKind();

// The figure that node is (a figure node) or belongs to (one of its bones); nullptr for none, a
// prop, a light, a camera or any other node, and for a bone that belongs to no figure.
DzSkeleton *figureOf(const DzNode *node);
// True when the figure's name is exactly "Genesis8Female", "Genesis8Male" (kind Genesis8),
// "Genesis8_1Female" or "Genesis8_1Male" (Genesis81); then sets the current figure kind. Any other
// name, or nullptr, gives false and leaves the current kind as it was.
bool detectFigureKind(const DzNode *figure);
// The figure of the scene's primary selection when it is a recognised root figure; nullptr when
// nothing is selected, the selection belongs to no figure, the figure is parented to another
// node, or its kind is not recognised (no scene also gives nullptr).
DzSkeleton *selectedFigure();
// The figure's bone named like the slot's entry of boneNames(); nullptr when the figure is
// nullptr, the slot is outside 0 to 169, or the figure lacks that bone.
DzBone *boneAt(const DzSkeleton *figure, int slot);

} // namespace tarnwick
