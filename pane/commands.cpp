#include "pane/commands.h"

#include "finder/poseranks.h"
#include "pane/browsestate.h"
#include "pane/panestate.h"
#include "pane/settingsfile.h"

// Commands whose subsystem is not part of the plug-in yet return false here; each connects by
// calling its operation and returning true.

namespace tarnwick {

bool runMemorizeReferencePose() { return false; }
bool runShowReferencePose() { return false; }
bool runToggleReferencePoseShown(bool) { return false; }

bool runResetFigurePose(DzSkeleton *, int, DzTime) { return false; }
bool runOptimizeEditing(DzSkeleton *, int, DzTime) { return false; }
bool runOptimizePropOrigin(DzNode *, int, DzRotationOrder, float) { return false; }
bool runSwapPose(DzSkeleton *, int, DzTime) { return false; }
bool runMirrorRootNode(DzNode *) { return false; }
bool runSymmetrizePose(DzSkeleton *, int, DzTime) { return false; }
bool runClampBodyLimits(bool, bool) { return false; }
bool runClampFaceLimits(bool, bool) { return false; }
bool runLimitBoneTranslations(DzSkeleton *, int) { return false; }
bool runBakePose(DzSkeleton *, int, DzTime) { return false; }

bool runPatchProducts(bool &patched)
{
    patched = false;
    return false;
}

bool runScanPoseLibrary() { return false; }
bool runSaveCustomPose() { return false; }
bool runDeleteCustomPose() { return false; }
bool runEnterCategory(int) { return false; }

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

bool runSettingsDialog(std::array<bool, 5> &) { return false; }
bool runPropOriginDialog(int &, float &, DzRotationOrder &) { return false; }

void prepareCategoryOrientations() {}
void runUpdateCheck() {}

} // namespace tarnwick
