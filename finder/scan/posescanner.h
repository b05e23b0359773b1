#pragma once

#include <dztypes.h>

#include <QString>

class DzBone;
class DzSkeleton;

// The pose library scanner: builds the pose index from every pose preset in the host's content
// directories, measuring each one on the selected figure and keeping each distinct pose once.

namespace tarnwick {

// How a scan ended.
enum class ScanOutcome {
    NotRun,     // no content directory, or no Genesis 8 figure selected (after its warning)
    Completed,  // the index was rebuilt and written, the ranks pruned
    Cancelled,  // "Scanning aborted": the index is empty in memory, no file was written
};

// Rebuilds the pose index behind a cancellable progress dialog and ends with a message box.
// Without content directories nothing happens; without a selected Genesis 8 figure an "Error"
// warning is shown and the index is untouched. Otherwise the reference pose file is deleted, the
// figure's body limits are released, the browse position becomes 0, and the figure ends fully
// reset whatever the outcome, where it stood; all of that is one undo step, which gives the
// figure back exactly as it was (the posing for the measurements leaves nothing to undo).
// A content folder (or one below it) that cannot be read is named in the result, and the poses
// the earlier index had inside it keep their rank rows, for when it can be read again. Pose
// files past the index's limit (indexEntryLimit()) are left out, and the result says how many.
ScanOutcome scanPoseLibrary();

// Sets index entry i's path and identifies it (identifyPose), then takes its signature from the
// figure as it stands at the scene's current time, the store growing to hold it. The count is not
// changed. Does nothing for an i below 0 or past the index's limit.
void indexPoseFile(int i, const QString &path, DzSkeleton *figure);

// What the last scan that got past its start did with the files it walked.
struct ScanStats {
    int walked = 0;  // .duf files walked
    int read = 0;    // of them, files read (the others were unchanged since the scan cache was made)
    // Time spent walking and reading, measuring, and in the duplicate, mirror and similarity
    // passes.
    qint64 readingNs = 0, measuringNs = 0, duplicatesNs = 0, mirrorsNs = 0, similarNs = 0;
    // A scan cancelled while reading: from the cancel seen to the last reader thread ended.
    qint64 cancelToStoppedNs = 0;
    // A cancelled scan: from the cancel seen to the scan's end (its message box aside).
    qint64 cancelToEndNs = 0;
    int leftOut = 0;  // pose files walked past the index's limit, not indexed
    // Nothing had changed since the last scan: its index stood, no searching pass ran.
    bool previousIndexStood = false;
};
ScanStats lastScanStats();

// The scan brings its progress dialog up to date at most once every intervalMs milliseconds of
// clock (a monotonic count of milliseconds), whatever the number of files; nullptr restores the
// steady clock, and the default interval is 250 ms. Tests pass a clock of their own.
void setScanProgressPace(qint64 (*clock)(), int intervalMs);

// Turns the figure node to the world identity while the hip keeps its world rotation at t.
// Nothing happens when figure or hip is nullptr.
void normalizeFigureRoot(DzSkeleton *figure, DzBone *hip, DzTime t);

} // namespace tarnwick
