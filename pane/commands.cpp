#include "pane/commands.h"

#include "figure/figuredetect.h"
#include "finder/browse/blendapply.h"
#include "finder/browse/browsecommands.h"
#include "finder/browse/browsing.h"
#include "finder/browse/customposes.h"
#include "finder/browse/referencepose.h"
#include "finder/scan/posescanner.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/poseranks.h"
#include "finder/store/savewarning.h"
#include "finder/store/tarnwicksettings.h"
#include "maintenance/productpatch.h"
#include "maintenance/updatecheck.h"
#include "pane/dialogs/tarnwickrotorderdlg.h"
#include "pane/dialogs/tarnwicksettingsdlg.h"
#include "pane/hover.h"
#include "pane/infobanner.h"
#include "pane/panelifecycle.h"
#include "pane/panestate.h"
#include "pane/settingsfile.h"
#include "presets/mirroring.h"
#include "tools/bakepose.h"
#include "tools/bonetranslations.h"
#include "tools/figurereset.h"
#include "tools/optimizeediting.h"
#include "tools/poselimits.h"
#include "tools/proporigin.h"
#include "tools/swappose.h"

#include <dzscene.h>
#include <dzskeleton.h>

#include <QMessageBox>
#include <QTimer>

namespace tarnwick {

bool runMemorizeReferencePose()
{
    if (memorizeReferencePose())
        showMessage(QStringLiteral("\r\n\r\nReference Pose memorized\r\n\r\n"));
    return true;
}
bool runShowReferencePose()
{
    // Shown also when the file was missing or unreadable: the figure then holds the reset pose.
    if (showReferencePose())
        showMessage(QStringLiteral("\r\nReference Pose shown\r\nUse 'undo' revert\r\nto current pose\r\n"));
    return true;
}
bool runToggleReferencePoseShown(bool wasShown)
{
    // pressPane clears referencePoseShown before it runs a command, so the value from before the
    // press has to come in as an argument; reading the flag here would give false.
    toggleReferencePoseShown(wasShown);
    return true;
}

bool runResetFigurePose(DzSkeleton *figure, int button, DzTime t)
{
    resetFigurePose(figure, button, t);
    return true;
}
bool runOptimizeEditing(DzSkeleton *figure, int button, DzTime t)
{
    optimizeEditing(figure, button, t);
    return true;
}
bool runOptimizePropOrigin(DzNode *node, int originChoice, DzRotationOrder order, float nudge)
{
    optimizePropOrigin(node, originChoice, order, nudge);
    return true;
}
// A mirror whose temporary presets could not be written says so and shows no success.
bool mirrorReported(bool mirrored)
{
    if (!mirrored)
        warnNotSaved(mirrorSourcePath());
    return mirrored;
}

bool runSwapPose(DzSkeleton *figure, int button, DzTime t)
{
    return mirrorReported(swapPose(figure, button, t));
}
bool runMirrorRootNode(DzNode *node)
{
    // No time is passed in, so the scene's current time is taken, or 0 when there is no scene.
    mirrorRootNode(node, dzScene ? dzScene->getTime() : 0);
    return true;
}
bool runSymmetrizePose(DzSkeleton *figure, int button, DzTime t)
{
    return mirrorReported(symmetrizePose(figure, button, t));
}
bool runClampBodyLimits(bool on, bool save)
{
    // The figure is looked up at the moment of the call, unlike in the pose tools that receive
    // theirs as a parameter.
    clampBodyLimits(selectedFigure(), on, save);
    return true;
}
bool runClampFaceLimits(bool on, bool save)
{
    clampFaceLimits(selectedFigure(), on, save);
    return true;
}
bool runLimitBoneTranslations(DzSkeleton *figure, int button)
{
    limitBoneTranslations(figure, button);
    return true;
}
bool runBakePose(DzSkeleton *figure, int button, DzTime t)
{
    bakePose(figure, button, t);
    return true;
}

bool runPatchProducts(bool &patched, int &unwritten)
{
    // The outcome travels through the two output parameters; the returned true says only that the
    // patching ran.
    patched = patchProducts(&unwritten);
    return true;
}

bool runScanPoseLibrary()
{
    scanPoseLibrary();
    return true;
}
bool runSaveCustomPose()
{
    saveCustomPose();
    return true;
}
bool runDeleteCustomPose()
{
    deleteCustomPose();
    return true;
}
bool runEnterCategory(int category)
{
    // True from enterCategory is a request to scan the library, not a sign of success; false needs
    // no further step.
    if (enterCategory(category))
        runScanPoseLibrary();
    return true;
}

void saveSettingsOrWarn()
{
    if (!saveSettingsIfChanged())
        warnNotSaved(paneState().files.settings);
}

bool runLeaveBrowsePage()
{
    // Leaving the browse page needs nothing beyond the pane's own files and the ranks writer.
    leaveBrowsePage();
    // Saved after the page has been left, so that whatever leaving it changes in the settings
    // reaches the file.
    saveSettingsOrWarn();
    return true;
}

bool runBrowseStep(int step, bool skipProduct)
{
    browseStep(step, skipProduct);
    return true;
}
bool runBrowseTo(int position)
{
    BrowseState &b = browseState();
    // A press on the pane ends the reference pose's showing before anything else.
    b.referencePoseShown = false;
    if (b.currentCategory >= 0)
        browseStepTo(position);
    else if (enterAllPosesAt(position))
        runScanPoseLibrary();
    return true;
}
bool runBlendedBrowseTo(int position, int percent)
{
    if (percent <= 0)
        return false;
    if (percent >= 100 || finderState().indexCount == 0)
        return runBrowseTo(position);
    return applyBlended(selectedFigure(), float(percent) / 100.0f, [position] { runBrowseTo(position); });
}
bool runRankPose(int position, int rank) { return rankPose(position, rank); }

bool runCyclePoseRank()
{
    if (!cyclePoseRank())
        showMessage(QStringLiteral("ERROR\r\nRank cannot be changed if\r\npart of the pose is locked"));
    return true;
}
bool runBrowseToProductFolder()
{
    browseToProductFolder();
    return true;
}
bool runToggleIncludeFemale()
{
    toggleIncludeFemale();
    return true;
}
bool runToggleIncludeMale()
{
    toggleIncludeMale();
    return true;
}
bool runToggleRankInclusion(int bit)
{
    toggleRankInclusion(bit);
    return true;
}
bool runToggleSimilarityPart(int part)
{
    toggleSimilarityPart(part);
    return true;
}
bool runToggleMirroredPose()
{
    toggleMirroredPose();
    return true;
}
bool runToggleLock(int lock)
{
    toggleLock(lock);
    return true;
}

bool runSettingsDialog(std::array<bool, 5> &optionFlags) { return execSettingsDialog(optionFlags); }
bool runPropOriginDialog(int &originChoice, float &nudge, DzRotationOrder &order)
{
    // Nudge comes before order here, while runOptimizePropOrigin takes order before nudge.
    return execRotOrderDialog(originChoice, nudge, order);
}

void prepareCategoryOrientations() { initPoseGeometry(); }
void runUpdateCheck()
{
    if (tarnwickSettings().doNotNotifyUpdates)
        return;
    // Without a host to ask (tests and scripted runs) there is no check and no banner cycle.
    const QString host = updateCheckHost(makerWebSite());
    if (host.isEmpty())
        return;
    fetchUpdatePicture(updatePictureUrl(host, versionCode()), infoBannerFile());
    if (QTimer *timer = paneState().infoBannerTimer)
        timer->start(kBannerFirstShowMs);
}

} // namespace tarnwick
