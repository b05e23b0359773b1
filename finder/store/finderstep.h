#pragma once

#include <dzundostack.h>

// One undo step around a Pose Finder command that may apply poses more than once (a refresh's
// backward and forward walks, a walk followed by a refresh, a category entry that moves and clamps
// the figure first): everything it changes becomes one step named "tarnwick_stack", so one undo
// gives back what the user had before the press. The applications' own holds join it.

namespace tarnwick {

// The name of every undo step the plug-in records, whatever the command.
constexpr char kUndoStepName[] = "tarnwick_stack";

class FinderStep {
public:
    FinderStep();
    // Keeps the step when a pose was applied inside it or keep() was called; otherwise the hold
    // ends with nothing recorded and leaves no step.
    ~FinderStep();
    FinderStep(const FinderStep &) = delete;
    FinderStep &operator=(const FinderStep &) = delete;

    // The command changed the scene by itself (not only through applied poses).
    void keep() { m_keep = true; }

private:
    DzUndoStackHold m_hold;
    int m_appliedBefore;
    bool m_keep = false;
};

} // namespace tarnwick
