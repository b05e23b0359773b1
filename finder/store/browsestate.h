#pragma once

// The browse values that are not stored in the settings file: which page of the Pose Finder is
// up, the match counters of the last counting walk, and the flags of the pose last applied.
// The pane paints and dispatches from them; the Pose Finder's browsing keeps them up to date.

#include <dzmatrix3.h>

namespace tarnwick {

struct BrowseState {
    int currentCategory = -1;        // -1 main page or picker; 0 to 8 on the browse page
    int lastRequestedCategory = 0;   // the category last passed to enterCategory
    int matchCount = 0;              // entries passing every filter in the last counting walk
    int currentMatch = -1;           // 1-based number of the current pose among them; -1 unknown
    bool poseApplied = false;        // a pose was applied on the browse page
    bool keepUndo = true;            // false: the next application is undone at once
    bool mirrored = false;           // the current pose is applied mirrored
    bool referencePoseShown = false; // the reference pose is shown instead of the browsed pose
    int appliedPoses = 0;            // applications kept (not undone at once) since start-up
    DzMatrix3 figureScale;           // world scales of the figure node and of its hip when the
    DzMatrix3 hipScale;              // category was entered; each applied pose gets them back
};

// The one browse state of the plug-in.
inline BrowseState &browseState()
{
    static BrowseState state;
    return state;
}

} // namespace tarnwick
