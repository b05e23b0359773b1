#include "pane/commands.h"

#include "figure/figuredetect.h"
#include "finder/finderstate.h"
#include "finder/geometrystate.h"
#include "finder/poseranks.h"
#include "pane/browsestate.h"
#include "pane/panestate.h"
#include "pane/settingsfile.h"
#include "pane/tarnwickrotorderdlg.h"
#include "pane/tarnwicksettings.h"
#include "pane/tarnwicksettingsdlg.h"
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

// Commands whose subsystem is not part of the plug-in yet return false here; each connects by
// calling its operation and returning true.

namespace tarnwick {

bool runMemorizeReferencePose() { return false; }
bool runShowReferencePose() { return false; }
bool runToggleReferencePoseShown(bool) { return false; }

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
bool runSwapPose(DzSkeleton *figure, int button, DzTime t)
{
    swapPose(figure, button, t);
    return true;
}
bool runMirrorRootNode(DzNode *node)
{
    mirrorRootNode(node, dzScene ? dzScene->getTime() : 0);
    return true;
}
bool runSymmetrizePose(DzSkeleton *figure, int button, DzTime t)
{
    symmetrizePose(figure, button, t);
    return true;
}
bool runClampBodyLimits(bool on, bool save)
{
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

bool runPatchProducts(bool &patched)
{
    patched = false;
    return false;
}

bool runScanPoseLibrary() { return false; }
bool runSaveCustomPose() { return false; }
bool runDeleteCustomPose() { return false; }
bool runEnterCategory(int category)
{
    // Until the Pose Finder's browsing is part of the plug-in, entering a category opens the
    // browse page on the stored position, with the first-time and selection checks, but neither
    // poses the figure nor counts matches (the page then says no pose matched).
    BrowseState &b = browseState();
    b.lastRequestedCategory = category;
    if (finderState().indexCount == 0) {
        if (QMessageBox::question(nullptr, QStringLiteral("Tarnwick - Pose Finder Tool"),
                                  QStringLiteral("Because this is the first time you are using this tool,\n"
                                                 "inizialization is needed. It may take some time, but\n"
                                                 "it can be stopped and done later. Proceed?"),
                                  QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            runScanPoseLibrary();
        return true;
    }
    if (b.currentCategory >= 0)
        return true;
    DzSkeleton *figure = selectedFigure();
    if (!figure) {
        QMessageBox::warning(nullptr, QStringLiteral("Error"), QStringLiteral("Please select a Genesis 8 figure first."),
                             QMessageBox::Ok);
        return true;
    }
    if (!figure->findBone(QStringLiteral("hip")))
        return true;
    b.poseApplied = false;
    if (tarnwickSettings().browsePosition < 0)
        tarnwickSettings().browsePosition = 0;
    b.currentCategory = category;
    return true;
}

bool runLeaveBrowsePage()
{
    // Leaving the browse page needs nothing beyond the pane's own files and the ranks writer.
    BrowseState &b = browseState();
    b.currentCategory = -1;
    b.poseApplied = false;
    const DataFilePaths &f = paneState().files;
    writeSettingsFile(f.folder, f.settings);
    writeRanks();
    return true;
}

bool runBrowse(int, bool, bool, bool &figureMoved)
{
    figureMoved = false;
    return false;
}

bool runCountMatches() { return false; }
bool runRefreshCurrentPose(bool) { return false; }
bool runCyclePoseRank() { return false; }
bool runBrowseToProductFolder() { return false; }
bool runToggleIncludeFemale() { return false; }
bool runToggleIncludeMale() { return false; }
bool runToggleRankInclusion(int) { return false; }
bool runToggleSimilarityPart(int) { return false; }
bool runToggleMirroredPose() { return false; }
bool runToggleLock(int) { return false; }

bool runSettingsDialog(std::array<bool, 5> &optionFlags) { return execSettingsDialog(optionFlags); }
bool runPropOriginDialog(int &originChoice, float &nudge, DzRotationOrder &order)
{
    return execRotOrderDialog(originChoice, nudge, order);
}

void prepareCategoryOrientations() { initPoseGeometry(); }
void runUpdateCheck() {}

} // namespace tarnwick
