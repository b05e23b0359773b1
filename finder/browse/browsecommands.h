#pragma once

// The browse page's buttons other than the walk: the filter toggles, the rank button, the locks,
// the mirrored pose and the product folder.

namespace tarnwick {

// A press on Previous or Next: clears the mirrored flag, walks (step and skipProduct as for
// browse()), then refreshes the current pose when the figure had been moved, or recounts. All in
// one undo step, none when no pose was applied.
void browseStep(int step, bool skipProduct);
// Browsing straight to index position as browseStep steps (browseTo for the walk): one undo step,
// none when no pose was applied; nothing while no category is open.
void browseStepTo(int position);
// With no category open: opens All Poses as the picker does (enterCategory, with its warning
// without a figure) and then browses to index position as browseStepTo, the two as one undo step
// that gives back the figure as it stood before (none when nothing changed). Returns
// enterCategory's answer: true when the index is empty and the user asked for a scan, which the
// caller then runs. Nothing (false) while a category is open.
bool enterAllPosesAt(int position);

// Flip the female or male filter, recount, and re-apply the first match at or after the current
// position (on an empty index only the current match number becomes unknown).
void toggleIncludeFemale();
void toggleIncludeMale();
// Flips bit 1, 2, 4 or 8 of the rank inclusion mask, recounts and refreshes without a backward
// undo step. Any other bit changes nothing.
void toggleRankInclusion(int bit);
// Flips similarity part 0 to 9, copies the active parts into the reference parts, recounts and
// refreshes as the sex filters do. Any other part changes nothing.
void toggleSimilarityPart(int part);

// The rank button: Unranked -> Favorite -> Hidden -> Unranked for the current pose, stored in the
// ranks table (which keeps only ranked rows). Nothing without a current pose or for a custom
// library pose. False (nothing changed) while a lock is on: the caller shows why.
bool cyclePoseRank();

// Ranks the pose at index position Unranked, Favorite or Hidden (0 to 2) by its content key, like
// the rank button but for any pose and whatever the locks; the current pose rank follows when the
// current pose has the same key. False, changing nothing, for a custom library pose, another rank
// or a position outside the index.
bool rankPose(int position, int rank);

// Flips lock 0 to 5 (upper body, lower body, feet, expression, left hand, right hand), clears the
// mirrored flag, for the body locks copies the active parts into the reference parts, and applies
// the current pose again. Any other lock changes nothing.
void toggleLock(int lock);

// With a selected figure and a current pose: puts the unmirrored pose back, flips the mirrored
// flag, and when it is now on gives the figure the mirror image of the pose under the locks; one
// undo step in all. The next walk places the figure as it stood before the mirror.
void toggleMirroredPose();

// Shows the current pose's product folder in the host's content library pane (for a maker pose
// its native product folder); nothing without a current pose.
void browseToProductFolder();

} // namespace tarnwick
