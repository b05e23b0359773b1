#include "finder/browse/applypose.h"

#include "figure/figuredetect.h"
#include "figure/nametests.h"
#include "finder/browse/poselocks.h"
#include "finder/browse/referenceposefile.h"
#include "finder/geometry/facing.h"
#include "finder/geometry/placement.h"
#include "finder/scan/posescanner.h"
#include "finder/store/browsestate.h"
#include "finder/store/crashmarker.h"
#include "finder/store/finderstate.h"
#include "finder/store/finderstep.h"
#include "finder/store/geometrystate.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "finder/store/savewarning.h"
#include "finder/store/tarnwicksettings.h"
#include "presets/presetapplier.h"
#include "tools/bonetranslations.h"

#include <dzbone.h>
#include <dzskeleton.h>
#include <dzundostack.h>

namespace tarnwick {

namespace {

// The translatable bones of the figure are freed, or locked and clamped, per "Allow bone
// translations".
void applyTranslationSetting(DzSkeleton *figure)
{
    const bool allow = tarnwickSettings().allowBoneTranslations;
    for (DzNode *node : figure->getNodeChildren(true)) {
        if (figureOf(node) == figure && isTranslatableBoneName(node->getName()))
            setBoneChannelLocks(node, !allow, kTranslationChannels, false);
    }
}

// Applies the entry's preset; a preset that gives nothing is dropped from the index and the
// reference pose takes its place.
void applyEntryOrFallback(int &position)
{
    if (browseState().referencePoseShown) {
        applyPosePreset(referencePosePath(), true);
        return;
    }
    const FinderState &f = finderState();
    if (position >= 0 && position < f.indexCount && applyPosePreset(f.entries[size_t(position)].path, true))
        return;
    removeIndexEntry(position);
    if (!writePoseIndex())
        warnNotSaved(finderPaths().poseIndexFile);
    applyPosePreset(referencePosePath(), true);
    if (position >= finderState().indexCount)
        position = finderState().indexCount > 0 ? 0 : -1;
}

} // namespace

void restorePlacement(DzSkeleton *figure, DzBone *hip, DzTime t)
{
    if (!figure || !hip)
        return;
    const BrowseState &b = browseState();
    const PoseGeometryState &g = poseGeometry();
    figure->setWSScale(t, b.figureScale);
    figure->setWSPos(t, g.figurePlacement);
    hip->setWSScale(t, b.hipScale);
    alignHipFacing(figure);
    hip->setWSPos(t, g.hipPlacement);
}

void applyIndexedPose(int position, DzSkeleton *figure, DzBone *hip, DzTime t)
{
    if (!figure || !hip)
        return;
    BrowseState &b = browseState();
    TarnwickSettings &s = tarnwickSettings();
    PoseGeometryState &g = poseGeometry();
    const DzQuat snapshotOrientation = g.snapshotOrientation;
    const DzVec3 snapshotPosition = g.snapshotPosition;
    {
        DzUndoStackHold hold;
        applyTranslationSetting(figure);
        if (anyPoseLockOn())
            applyPosePreset(referencePosePath(), true);
        setPoseLocks(figure, true);
        applyEntryOrFallback(position);
        normalizeFigureRoot(figure, hip, t);
        setPoseLocks(figure, false);
        restorePlacement(figure, hip, t);
        orientationSnapshot(figure, kSnapshotTake, t);
        s.browsePosition = position;
        s.currentPoseRank = rankOf(position);
        // Without keep-undo the application is reverted at once: cancelling the hold does that
        // exactly, also when an outer hold is open (an undo would then take a step of its own).
        // The figure is then as before, so the snapshot and applied flag of before still hold.
        if (b.keepUndo) {
            hold.accept(QLatin1String(kUndoStepName));
            b.poseApplied = true;
            ++b.appliedPoses;
        } else {
            hold.cancel();
            g.snapshotOrientation = snapshotOrientation;
            g.snapshotPosition = snapshotPosition;
        }
    }
    clearCrashMarker();
}

bool figureMovedTest(DzSkeleton *figure, DzTime t)
{
    if (!browseState().poseApplied || !orientationSnapshot(figure, kSnapshotCompare, t))
        return false;
    takeFigurePlacement(figure, t);
    return true;
}

} // namespace tarnwick
