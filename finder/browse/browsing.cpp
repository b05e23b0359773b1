#include "finder/browse/browsing.h"

#include "figure/figuredetect.h"
#include "finder/browse/applypose.h"
#include "finder/browse/poselabel.h"
#include "finder/browse/poselocks.h"
#include "finder/browse/referenceposefile.h"
#include "finder/geometry/categories.h"
#include "finder/geometry/placement.h"
#include "finder/store/browsestate.h"
#include "finder/store/crashmarker.h"
#include "finder/store/finderstate.h"
#include "finder/store/finderstep.h"
#include "finder/store/geometrystate.h"
#include "finder/store/poseranks.h"
#include "finder/store/savewarning.h"
#include "finder/store/tarnwicksettings.h"
#include "presets/presetapplier.h"
#include "presets/presetstate.h"
#include "tools/optimizeediting.h"
#include "tools/poselimits.h"

#include <dzbone.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QMessageBox>

#include <cstdlib>

namespace tarnwick {

namespace {

// The selected figure's hip, with the figure in figure; warns when no Genesis 8 figure is
// selected. nullptr without a figure or a hip.
DzBone *figureToBrowse(DzSkeleton *&figure)
{
    figure = selectedFigure();
    if (!figure) {
        QMessageBox::warning(nullptr, QStringLiteral("Error"), QStringLiteral("Please select a Genesis 8 figure first."),
                             QMessageBox::Ok);
        return nullptr;
    }
    return figure->findBone(QStringLiteral("hip"));
}

bool offerFirstScan()
{
    return QMessageBox::question(nullptr, QStringLiteral("Tarnwick - Pose Finder Tool"),
                                 QStringLiteral("Because this is the first time you are using this tool,\n"
                                                "inizialization is needed. It may take some time, but\n"
                                                "it can be stopped and done later. Proceed?"),
                                 QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

DzTime sceneTime() { return dzScene ? dzScene->getTime() : 0; }

// Where the walk stands while it looks for a pose to apply.
struct Walk {
    int step = 0;
    bool skipProduct = false;
    QString startFolder;
    int phase = 0;          // backward product skip: 0 start folder, 1 folder F1, 2 folder F2
    QString phaseFolder;    // F1 or F2
    int accepted = -1;
    int lastCandidate = -1;
};

// A match examined by a non-counting walk; true when the walk accepts it.
bool examineMatch(Walk &w, int i)
{
    w.lastCandidate = i;
    if (!w.skipProduct)
        return true;
    const QString folder = folderOf(finderState().entries[size_t(i)].path);
    if (w.step > 0 && w.phase == 0)
        return folder != w.startFolder;
    // Backward: pass the current product, then the one before it, then turn round at the first
    // pose of the product before that and accept the first pose after it in another folder.
    switch (w.phase) {
    case 0:
        if (folder != w.startFolder) {
            w.phase = 1;
            w.phaseFolder = folder;
        }
        return false;
    case 1:
        if (folder != w.phaseFolder) {
            w.phase = 2;
            w.phaseFolder = folder;
            w.step = 1;
        }
        return false;
    default:
        return folder != w.phaseFolder;
    }
}

// The walk's figure at the scene time t: warns without a Genesis 8 figure (nullptr then, as
// without a hip bone). A walk that applies a pose first runs the figure-moved test (moved), and
// every walk that can run sets the crash marker.
DzBone *beginWalk(bool applies, DzSkeleton *&figure, DzTime &t, bool &moved)
{
    moved = false;
    DzBone *hip = figureToBrowse(figure);
    if (!hip)
        return nullptr;
    t = sceneTime();
    moved = applies && figureMovedTest(figure, t);
    setCrashMarker();
    return hip;
}

int wrapped(int position, int count)
{
    const int r = position % count;
    return r < 0 ? r + count : r;
}

} // namespace

bool browse(int step, bool skipProduct, bool countOnly)
{
    BrowseState &b = browseState();
    const FinderState &f = finderState();
    TarnwickSettings &s = tarnwickSettings();
    if (b.currentCategory < 0 || f.indexCount == 0)
        return false;
    if (countOnly) {
        b.matchCount = 0;
        b.currentMatch = -1;
    }
    DzSkeleton *figure = nullptr;
    DzTime t = 0;
    bool moved = false;
    DzBone *hip = beginWalk(!countOnly, figure, t, moved);
    if (!hip)
        return false;
    if (countOnly) {
        const BrowseCounter counter = browseCounter();
        b.matchCount = counter.matchCount;
        b.currentMatch = counter.currentMatch;
        clearCrashMarker();
        return false;
    }

    const int count = f.indexCount;
    int position = s.browsePosition;
    Walk w;
    w.step = step;
    w.skipProduct = skipProduct;
    if (skipProduct && position >= 0 && position < count)
        w.startFolder = folderOf(f.entries[size_t(position)].path);
    // Taken once: nothing in the walk changes what the filters let through.
    const std::vector<char> &passes = browseMatchFlags();
    for (int n = 0; n < count; ++n) {
        if (std::abs(w.step) <= 1) {
            position = wrapped(position + w.step, count);
        } else {
            position = w.step == kBrowseFirst ? 0 : count - 1;
            w.step = w.step == kBrowseFirst ? kBrowseNext : kBrowsePrevious;
        }
        const int i = position;
        if (!passes[size_t(i)])
            continue;
        if (examineMatch(w, i)) {
            w.accepted = i;
            break;
        }
    }
    const int chosen = w.accepted >= 0 ? w.accepted : w.lastCandidate;
    if (chosen >= 0) {
        applyIndexedPose(chosen, figure, hip, t);
    } else {
        b.matchCount = 0;
        s.browsePosition = -1;
        clearCrashMarker();
    }
    return moved;
}

bool browseTo(int position)
{
    if (browseState().currentCategory < 0 || !passesBrowseFilters(position))
        return false;
    DzSkeleton *figure = nullptr;
    DzTime t = 0;
    bool moved = false;
    DzBone *hip = beginWalk(true, figure, t, moved);
    if (!hip)
        return false;
    applyIndexedPose(position, figure, hip, t);
    return moved;
}

void countMatches() { browse(kBrowseCurrent, false, true); }

void refreshCurrentPose(bool keepUndo)
{
    if (finderState().indexCount == 0)
        return;
    // The backward walk is undone at once without keepUndo; kept, it would be a step the user
    // never saw, so both walks make one step.
    FinderStep step;
    BrowseState &b = browseState();
    b.keepUndo = keepUndo;
    browse(kBrowsePrevious, false, false);
    b.keepUndo = true;
    if (b.matchCount > 0)
        browse(kBrowseNext, false, false);
}

bool enterCategory(int category)
{
    BrowseState &b = browseState();
    b.lastRequestedCategory = category;
    if (finderState().indexCount == 0)
        return offerFirstScan();
    if (b.currentCategory >= 0)
        return false;
    DzSkeleton *figure = nullptr;
    DzBone *hip = figureToBrowse(figure);
    if (!hip)
        return false;
    const DzTime t = sceneTime();
    const TarnwickSettings &s = tarnwickSettings();
    // The hip transfer, the limits and the first pose are one step: one undo gives back the
    // figure as it stood on the picker.
    FinderStep step;
    step.keep();
    if (category == kCategorySimilar) {
        moveHipTranslationToFigure(figure, hip, t);
        applyPosePreset(referencePosePath(), true);
    }
    clampBodyLimits(figure, !s.allowPoseLimitsViolation, false);
    clampFaceLimits(figure, !s.allowFaceLimitsViolation, false);
    moveFigureTransformToHip(figure, hip, t);
    takeFigurePlacement(figure, t);
    ensureReferencePose();
    b.figureScale = figure->getWSScale(t);
    b.hipScale = hip->getWSScale(t);
    poseGeometry().figurePlacement = hip->getWSPos(t);
    setCategory(category, figure, t);
    orientationSnapshot(figure, kSnapshotClear, t);
    setPoseLockSwitch(setPoseLocks);

    b.poseApplied = false;
    if (tarnwickSettings().browsePosition < 0)
        tarnwickSettings().browsePosition = 0;
    b.currentCategory = category;
    countMatches();
    refreshCurrentPose(false);
    return false;
}

void leaveBrowsePage()
{
    BrowseState &b = browseState();
    b.currentCategory = -1;
    b.poseApplied = false;
    // Only a change is saved: leaving the page after only looking costs no write, nor a message.
    if (ranksChangedSinceSaved() && !writeRanks())
        warnNotSaved(finderPaths().ranksFile);
}

} // namespace tarnwick
