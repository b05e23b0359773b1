#pragma once

#include <dztypes.h>

class DzSkeleton;

// Where and how the figure stands while browsing: its placement, taken when a category is
// entered or the user moved the figure, and a snapshot of its hip after each applied pose to
// notice such moves. The values live in poseGeometry() (finder/store/geometrystate.h).

namespace tarnwick {

// What orientationSnapshot does.
enum SnapshotMode { kSnapshotClear = 0, kSnapshotTake = 1, kSnapshotCompare = 2 };

// Takes the figure's placement at t: the reference orientation category and facing from its hip
// orientation, the orientation table for the category last requested, and the hip's world
// position as both placement positions. Nothing without a "hip" bone or for a nullptr figure.
void takeFigurePlacement(const DzSkeleton *figure, DzTime t);
// Mode 0 clears the snapshot and rebuilds the orientation table for the category last requested;
// mode 1 stores the hip orientation and the hip's world position at t; both return false. Mode 2
// returns true when any component of the current hip orientation or hip position differs from
// the snapshot by 0.1 or more (single precision). Without a "hip" bone, for a nullptr figure or
// another mode: false, and nothing changes.
bool orientationSnapshot(const DzSkeleton *figure, int mode, DzTime t);

} // namespace tarnwick
