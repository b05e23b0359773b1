#pragma once

// Where the pane's presses (pane/presscommands.h) and the pose sheet meet the commands of the
// other subsystems: one function per command. A command reports its own outcome (a message, a
// warning) and returns true; only four can return false, and their caller then shows no result
// message: runSwapPose and runSymmetrizePose when the mirror's temporary presets could not be
// written (after warning so), runRankPose when the pose cannot be ranked, and the two dialogs
// when cancelled or not available. The others return true even when the command found nothing
// to do, so a caller's check of them is only the common form of a command call.

#include <dzrotationorder.h>
#include <dztypes.h>

#include <array>

class DzNode;
class DzSkeleton;

namespace tarnwick {

// Reference pose.
bool runMemorizeReferencePose();
bool runShowReferencePose();
bool runToggleReferencePoseShown(bool wasShown);

// Pose tools on figure F with the mouse button code (1 left, 2 right, 3 middle) at time t.
bool runResetFigurePose(DzSkeleton *figure, int button, DzTime t);
bool runOptimizeEditing(DzSkeleton *figure, int button, DzTime t);
bool runOptimizePropOrigin(DzNode *node, int originChoice, DzRotationOrder order, float nudge);
bool runSwapPose(DzSkeleton *figure, int button, DzTime t);
bool runMirrorRootNode(DzNode *node);
bool runSymmetrizePose(DzSkeleton *figure, int button, DzTime t);
bool runClampBodyLimits(bool on, bool save);
bool runClampFaceLimits(bool on, bool save);
bool runLimitBoneTranslations(DzSkeleton *figure, int button);
bool runBakePose(DzSkeleton *figure, int button, DzTime t);

// Installed-product patching: whether it ran, whether anything was patched, and how many of the
// files found could not be written.
bool runPatchProducts(bool &patched, int &unwritten);

// Writes the settings file to the pane's data folder, warning when it cannot be saved.
void saveSettingsOrWarn();

// Pose Finder.
bool runScanPoseLibrary();
bool runSaveCustomPose();
bool runDeleteCustomPose();
bool runEnterCategory(int category);
bool runLeaveBrowsePage();
// A press on Previous or Next, as one undo step (browseStep).
bool runBrowseStep(int step, bool skipProduct);
// A press on a pose of the pose sheet: browses straight to index position as a press on Previous
// or Next would step to it (the reference pose no longer shown, browseStepTo). With no category
// open it first opens All Poses as the picker's press does, in the same undo step
// (enterAllPosesAt); on an empty index that only offers the scan, and runs it when asked.
bool runBrowseTo(int position);
// runBrowseTo with the pose put on only percent of the way (finder/browse/blendapply.h), on the
// selected figure: 100 or more is runBrowseTo itself, 0 or less does nothing (false, no undo
// step). On an empty index, where the press only offers the scan, it is runBrowseTo as well.
bool runBlendedBrowseTo(int position, int percent);
// Ranks the pose at index position 0 Unranked, 1 Favorite or 2 Hidden; false when it cannot be
// ranked (a custom library pose, a position outside the index).
bool runRankPose(int position, int rank);
bool runCyclePoseRank();
bool runBrowseToProductFolder();
bool runToggleIncludeFemale();
bool runToggleIncludeMale();
bool runToggleRankInclusion(int bit);
bool runToggleSimilarityPart(int part);
bool runToggleMirroredPose();
bool runToggleLock(int lock);

// Dialogs, run modally with the main window as parent. The settings dialog starts from the five
// option flags (allow pose limits violation, allow face expression limits violation, allow bone
// translations, ignore pose-pair products, do not notify) and, when accepted, returns its check
// boxes in them. The prop-origin dialog starts from the stored choice and nudge and the node's
// rotation order, and when accepted returns the first checked origin (0 when none), the nudge
// (0.5 when its text is not a number) and the first checked rotation order (the given one when
// none). False when cancelled or not available.
bool runSettingsDialog(std::array<bool, 5> &optionFlags);
bool runPropOriginDialog(int &originChoice, float &nudge, DzRotationOrder &order);

// Construction steps of other subsystems: the eight category base orientations and the update
// check (which may wait up to 5 seconds and then starts the info banner timer).
void prepareCategoryOrientations();
void runUpdateCheck();

} // namespace tarnwick
