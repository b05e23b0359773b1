#pragma once

// Browsing the pose index on the browse page: entering and leaving a category and the walk that
// finds and applies the next pose passing the filters (figure sex, rank, pose-pair products and
// the category's similarity test). The state lives in browseState() (finder/store/browsestate.h) and,
// where it persists, in tarnwickSettings() (finder/store/tarnwicksettings.h).

#include "finder/browse/browsematches.h"

namespace tarnwick {

// Steps of browse().
constexpr int kBrowseFirst = -2;
constexpr int kBrowsePrevious = -1;
constexpr int kBrowseCurrent = 0;
constexpr int kBrowseNext = 1;
constexpr int kBrowseLast = 2;

// Opens the browse page for category 0 to 8 on the selected figure: warns without a Genesis 8
// figure, does nothing without a hip bone or while a category is open; otherwise prepares the
// figure and the category and applies the first matching pose at or after the stored position,
// all in one undo step.
// On an empty index it only asks whether to scan the pose library, and returns true when the
// answer is Yes: the caller then runs the scan (the picker stays shown either way).
bool enterCategory(int category);
// Back to the picker; writes the ranks file (the pane writes its settings file).
void leaveBrowsePage();

// The walk with step -2 first, -1 previous, 0 current, 1 next, 2 last; skipProduct moves to the
// next product (forward) or the first pose of the product before (backward); countOnly only
// recounts the matches. Nothing (false) while no category is open or the index is empty; warns
// without a selected figure. True when the figure had been moved since the last applied pose and
// its placement was taken again.
bool browse(int step, bool skipProduct, bool countOnly);
// Browsing straight to index position (as the walk applies the pose it finds): nothing (false)
// while no category is open or when the entry does not pass the filters; warns without a selected
// figure. Otherwise applies it, and returns true when the figure had been moved since the last
// applied pose and its placement was taken again.
bool browseTo(int position);
// browse(0, false, true).
void countMatches();
// Re-applies the first matching pose at or after the current position (after a filter change) as
// one undo step (none when no pose was applied); with keepUndo clear the backward step in between
// is undone at once. Nothing on an empty index.
void refreshCurrentPose(bool keepUndo);

} // namespace tarnwick
