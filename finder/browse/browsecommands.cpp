#include "finder/browse/browsecommands.h"

#include "figure/figuredetect.h"
#include "finder/browse/browsing.h"
#include "finder/browse/poselabel.h"
#include "finder/browse/poselocks.h"
#include "finder/geometry/facing.h"
#include "finder/geometry/placement.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/finderstep.h"
#include "finder/store/geometrystate.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "finder/store/savewarning.h"
#include "finder/store/tarnwicksettings.h"
#include "presets/filenames.h"
#include "presets/mirroring.h"
#include "presets/presetstate.h"
#include "tools/optimizeediting.h"

#include <dzapp.h>
#include <dzbone.h>
#include <dzmainwindow.h>
#include <dzpane.h>
#include <dzpanemgr.h>
#include <dzscene.h>
#include <dzscript.h>
#include <dzskeleton.h>

#include <algorithm>

namespace tarnwick {

namespace {

bool hasCurrentPose()
{
    const int position = tarnwickSettings().browsePosition;
    return position >= 0 && position < finderState().indexCount;
}

// Recount, then bring the first match at or after the position back (or forget the current match
// number when there is nothing to browse).
void recountAndRefresh()
{
    countMatches();
    if (finderState().indexCount > 0)
        refreshCurrentPose(true);
    else
        browseState().currentMatch = -1;
}

void copyActivePartsToReference()
{
    TarnwickSettings &s = tarnwickSettings();
    s.referenceParts = s.activeParts;
}

// One step of the walk as one undo step: the mirrored flag cleared, the walk, then the current
// pose applied again when the figure had been moved (walk's result), or a recount.
template <typename Walk>
void stepBy(Walk walk)
{
    FinderStep undoStep;
    browseState().mirrored = false;
    if (walk())
        refreshCurrentPose(true);
    else
        countMatches();
}

} // namespace

void browseStep(int step, bool skipProduct)
{
    stepBy([&] { return browse(step, skipProduct, false); });
}

void browseStepTo(int position)
{
    if (browseState().currentCategory < 0)
        return;
    stepBy([&] { return browseTo(position); });
}

bool enterAllPosesAt(int position)
{
    if (browseState().currentCategory >= 0)
        return false;
    // Entering prepares the figure and applies a first pose, the browse then applies the one
    // asked for: one step, so one undo gives back the figure as it was before either.
    FinderStep undoStep;
    if (enterCategory(kCategoryAllPoses))
        return true;
    browseStepTo(position);  // nothing when the category did not open
    return false;
}

void toggleIncludeFemale()
{
    tarnwickSettings().includeFemale = !tarnwickSettings().includeFemale;
    recountAndRefresh();
}

void toggleIncludeMale()
{
    tarnwickSettings().includeMale = !tarnwickSettings().includeMale;
    recountAndRefresh();
}

void toggleRankInclusion(int bit)
{
    if (bit != kIncludeUnranked && bit != kIncludeFavorite && bit != kIncludeHidden && bit != kIncludeCustom)
        return;
    tarnwickSettings().rankMask ^= bit;
    countMatches();
    refreshCurrentPose(false);
}

void toggleSimilarityPart(int part)
{
    if (part < 0 || part >= kSimilarityParts)
        return;
    TarnwickSettings &s = tarnwickSettings();
    s.activeParts[size_t(part)] = !s.activeParts[size_t(part)];
    copyActivePartsToReference();
    recountAndRefresh();
}

bool cyclePoseRank()
{
    if (anyPoseLockOn())
        return false;
    TarnwickSettings &s = tarnwickSettings();
    if (!hasCurrentPose() || isCustomPose(s.browsePosition))
        return true;
    // A stored rank of 3 (custom) never reaches here, so the cycle stays within 0 to 2.
    const int rank = (s.currentPoseRank + 1) % 3;
    s.currentPoseRank = rank;
    setRankOfKey(finderState().entries[size_t(s.browsePosition)].key, rank);
    return true;
}

bool rankPose(int position, int rank)
{
    const FinderState &f = finderState();
    if (position < 0 || position >= f.indexCount || isCustomPose(position) || rank < kRankUnranked
        || rank > kRankHidden)
        return false;
    setRankOfKey(f.entries[size_t(position)].key, rank);
    // Ranks belong to the content: the current pose shows the new rank when it has the same key.
    TarnwickSettings &s = tarnwickSettings();
    if (hasCurrentPose())
        s.currentPoseRank = rankOf(s.browsePosition);
    return true;
}

void toggleLock(int lock)
{
    if (lock < 0 || lock >= kLocks)
        return;
    TarnwickSettings &s = tarnwickSettings();
    s.locks[size_t(lock)] = !s.locks[size_t(lock)];
    browseState().mirrored = false;
    if (lock <= 2)
        copyActivePartsToReference();
    browse(kBrowseCurrent, false, false);
}

void toggleMirroredPose()
{
    DzSkeleton *figure = selectedFigure();
    if (!figure || !hasCurrentPose())
        return;
    // The unmirrored pose and its mirror image are one step: undo gives back the pose before
    // the press, redo the mirror image.
    FinderStep step;
    refreshCurrentPose(false);
    BrowseState &b = browseState();
    b.mirrored = !b.mirrored;
    DzBone *hip = figure->findBone(QStringLiteral("hip"));
    if (!b.mirrored || !hip)
        return;
    step.keep();
    const DzTime t = dzScene ? dzScene->getTime() : 0;
    moveHipTranslationToFigure(figure, hip, t);
    setPoseLockSwitch(setPoseLocks);
    MirrorOptions options;
    options.includeChildren = true;
    options.lockParts = true;
    options.includeFace = true;
    options.wholeFigure = true;
    if (!applyMirroredPose(figure, options)) {
        b.mirrored = false;  // the pose shown is the unmirrored one
        warnNotSaved(mirrorSourcePath());
    }
    alignHipFacing(figure);
    // The mirror turns the hip, which the next walk would take for the user turning the figure
    // and so place the next pose after the mirrored hip. The mirror is the Pose Finder's own
    // move: the placement taken before it stays.
    orientationSnapshot(figure, kSnapshotTake, t);
}

void browseToProductFolder()
{
    if (!hasCurrentPose())
        return;
    const QString p = nativeProductPath(finderState().entries[size_t(tarnwickSettings().browsePosition)].path);
    // The host names folders in its own encoding, which cannot name one with bytes it cannot
    // decode: the nearest folder above that it can name is shown instead.
    QString folder = p.left(std::max(0, int(p.lastIndexOf(QLatin1Char('/')))));
    while (hasEscapedBytes(folder))
        folder.truncate(std::max(0, int(folder.lastIndexOf(QLatin1Char('/')))));
    if (!folder.isEmpty()) {
        // The folder reaches the script as an argument: a path is data, never code.
        DzScript script;
        script.clear();
        script.addLine(QStringLiteral("var oPaneMgr = MainWindow.getPaneMgr();"));
        script.addLine(QStringLiteral("if (oPaneMgr)"));
        script.addLine(QStringLiteral("{"));
        script.addLine(QStringLiteral("   var oPane = oPaneMgr.findPane(\"DzContentLibraryPane\");"));
        script.addLine(QStringLiteral("   if (oPane)"));
        script.addLine(QStringLiteral("   {"));
        script.addLine(QStringLiteral("      oPane.browseToNativeFolder(getArguments()[0]);"));
        script.addLine(QStringLiteral("   }"));
        script.addLine(QStringLiteral("}"));
        script.execute(QVariantList() << folder);
    }
    DzMainWindow *mainWindow = dzApp ? dzApp->getInterface() : nullptr;
    DzPaneMgr *paneMgr = mainWindow ? mainWindow->getPaneMgr() : nullptr;
    if (DzPane *pane = paneMgr ? paneMgr->findPane(QStringLiteral("DzContentLibraryPane")) : nullptr)
        pane->showPane();
}

} // namespace tarnwick
