#pragma once

#include "finder/browse/referenceposefile.h"

// The reference pose's commands: memorizing it, showing it on the figure, showing it in place of
// the browsed pose. Category 8 compares with it, the locks keep parts of it, and it stands in for
// a browsed preset that cannot be applied; its file is finder/browse/referenceposefile.h.

namespace tarnwick {

// "REFERENCE POSE", left click: asks before replacing an existing file, then writes the
// selected figure's pose. True when the pose was memorized (the caller reports it); false when
// the user kept the old one, or (after a warning box) when the file could not be written, the old
// file then staying whole.
bool memorizeReferencePose();

// "REFERENCE POSE", right click: inside one undo step "tarnwick_stack", resets the selected
// figure's pose, applies the reference pose file (a missing or unreadable file leaves the reset
// pose) and puts the hip back where it was in the world. False, doing nothing, when no recognised
// figure with a "hip" bone is selected.
bool showReferencePose();

// "Toggle REFERENCE POSE" on the browse page. wasShown is the reference pose shown flag as it was
// before this press (every press clears it). When it was set, the browsed pose comes back;
// otherwise the flag is set and the current pose's slot is applied with the reference pose in
// place of its preset, under the locks and placement rules of browsing, until the next press.
void toggleReferencePoseShown(bool wasShown);

} // namespace tarnwick
