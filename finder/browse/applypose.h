#pragma once

#include <dztypes.h>

class DzBone;
class DzSkeleton;

// Putting an indexed pose on the figure while browsing: the preset under the active locks and
// the bone-translation setting, the figure kept where and how the user placed it, the whole
// change one undo step.

namespace tarnwick {

// Applies index entry position to figure (with its hip bone) at t as one "tarnwick_stack" undo
// step, which is reverted at once while the browse state's keep-undo flag is clear. A preset that
// cannot be applied is dropped from the index (the index file is rewritten) and the reference
// pose is applied instead; the position then names the entry that followed it (the first one when
// it was the last, -1 when the index is now empty). Sets the current pose rank and the pose
// applied flag and clears the crash marker. Nothing for a nullptr figure or hip.
void applyIndexedPose(int position, DzSkeleton *figure, DzBone *hip, DzTime t);

// Puts figure (with its hip bone) back where and how the user placed it, as every applied pose
// ends: the figure's and the hip's world scale, the figure's world position, the hip turned to the
// reference facing and at its placement position. Nothing for a nullptr figure or hip.
void restorePlacement(DzSkeleton *figure, DzBone *hip, DzTime t);

// After a pose was applied on the browse page: true when the figure's hip was moved or turned
// since then, after taking the figure's placement again. False otherwise and before any pose.
bool figureMovedTest(DzSkeleton *figure, DzTime t);

} // namespace tarnwick
