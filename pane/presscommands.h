#pragma once

// The commands of the press dispatch's table (pane/dispatch.cpp), one function per row. Each runs
// for one press whose row has already matched its page, region and button and whose precondition
// holds; it opens and accepts the undo hold, runs the dialogs and shows the result message its row
// calls for, and says how the press ends.

#include <dztypes.h>

class DzNode;
class DzSkeleton;

namespace tarnwick {

// The pane's mouse button codes.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 3;

// How a press ends: the hover update for the press position (repainting when it changes the
// text), the same with a repaint in any case, or emptying the tool-tip text (after the error box,
// and for Save Current Pose, the scan and the settings dialog).
enum class PressEnd { Hover, Repaint, ClearText };

// One press as its command sees it.
struct Press {
    int button = 0;                // kLeftButton, kRightButton or kMiddleButton
    DzNode *node = nullptr;        // N: the scene's primary selection, or none
    DzSkeleton *figure = nullptr;  // F: N's recognised root figure, or none
    DzTime time = 0;               // the scene's current time
    bool wasShown = false;         // the reference pose was shown until this press
    int offset = 0;                // the region's place within its row's regions (lock k, category k...)

    // N is F itself (not one of its bones, not another node).
    bool figureItself() const;
};

// The failure outcomes of the preconditions: the critical "Invalid selection" box (the press then
// clears the tool-tip text), the "Please select a Genesis 8 figure first." warning, and the
// scanner's warning that it needs a figure as a reference.
PressEnd invalidSelection();
PressEnd figureWarning();
PressEnd scannerWarning();

// A command that only runs its subsystem's command (pane/commands.h) and ends with the hover
// update: Run(), or Run(the region's offset) for a row of several regions (category k, lock k...).
template <bool (*Run)()> PressEnd thenHover(const Press &)
{
    Run();
    return PressEnd::Hover;
}
template <bool (*Run)(int)> PressEnd atOffsetThenHover(const Press &press)
{
    Run(press.offset);
    return PressEnd::Hover;
}

// Main page.
PressEnd pressNothing(const Press &press);
PressEnd pressOpenPicker(const Press &press);
PressEnd pressResetFigurePose(const Press &press);
// With F: optimize editing about F's hip (when it has one); without: the prop origin dialog flow.
// The hold is accepted in every case.
PressEnd pressOptimizeEditing(const Press &press);
// With F: swap its pose; else a root node is mirrored; any other node changes nothing. Reports
// success in all these cases.
PressEnd pressSwapPose(const Press &press);
// Does nothing while F itself is selected.
PressEnd pressSymmetrizePose(const Press &press);
PressEnd pressClampBodyLimits(const Press &press);
PressEnd pressClampFaceLimits(const Press &press);
PressEnd pressUnclampAllLimits(const Press &press);
PressEnd pressLimitBoneTranslations(const Press &press);
PressEnd pressBakePose(const Press &press);
PressEnd pressPatchProducts(const Press &press);
PressEnd pressSaveCustomPose(const Press &press);
PressEnd pressScanPoseLibrary(const Press &press);
PressEnd pressPluginSettings(const Press &press);

// Pose Finder picker: back to the main page.
PressEnd pressBackToMainPage(const Press &press);

// Browse page. The two step buttons: left one pose, right one product, middle to the first or
// last.
PressEnd pressApplyPreviousPose(const Press &press);
PressEnd pressApplyNextPose(const Press &press);
// Deletes the current custom pose (rank 3), otherwise browses to the current pose's product folder.
PressEnd pressProductFolder(const Press &press);
PressEnd pressToggleReferencePoseShown(const Press &press);
// Rank offset's inclusion bit (1 << rank).
PressEnd pressToggleRankInclusion(const Press &press);

} // namespace tarnwick
