#pragma once

// Tells a live instance of the plug-in from a crashed one. Every instance that uses one set of
// data files holds a lock on a file beside the crash marker for as long as it lives; the system
// drops the lock with the process, however it ends. An instance that starts while another holds
// it knows that a crash marker it finds belongs to a running instance, not to a crash.
//
// The start is exclusive: the first instance takes the lock alone, looks at the marker, sets its
// own, and only then shares the lock (in one step, so no other start slips in between). An
// instance that finds the lock taken waits for it to be shared, so it never writes the marker while
// another instance is still reading it.

#include <QString>

namespace tarnwick {

// One instance's hold on the lock file.
struct InstanceLock {
    int fd = -1;        // the open lock file; -1 when none
    bool alone = false; // no other live instance held the lock when it was taken
};

// Opens lockPath (creating it when missing) and takes the lock: exclusive when no other instance
// holds it (alone is true), else shared once the other instance's start is over (alone is false).
// A lock file that cannot be made or locked (a read-only folder, an empty path) gives fd -1 and
// alone true: without a way to tell, the instance counts as the only one.
InstanceLock takeInstanceLock(const QString &lockPath);
// Turns an exclusive lock into a shared one in one step; nothing for a lock not held.
void shareInstanceLock(InstanceLock &lock);
// Gives the lock up and closes the file; nothing for a lock not held.
void releaseInstanceLock(InstanceLock &lock);

// The lock of this instance of the plug-in, held from the pane's start to its end.
InstanceLock &instanceLock();

} // namespace tarnwick
