#include "pane/dispatch.h"

#include "figure/figuredetect.h"
#include "finder/store/browsestate.h"
#include "finder/store/savewarning.h"
#include "pane/commands.h"
#include "pane/hover.h"
#include "pane/infobanner.h"
#include "pane/layout.h"
#include "pane/panepainter.h"
#include "pane/panestate.h"
#include "pane/presscommands.h"
#include "pane/regions.h"

#include <dzapp.h>
#include <dzscene.h>

namespace tarnwick {

namespace {

// Which mouse buttons a row takes, one bit per button code.
using Buttons = unsigned;
constexpr Buttons kLeft = 1u << kLeftButton;
constexpr Buttons kRight = 1u << kRightButton;
constexpr Buttons kMiddle = 1u << kMiddleButton;
constexpr Buttons kAny = kLeft | kRight | kMiddle;

// What a row needs before its command runs, and what a press that lacks it gets.
enum class Needs {
    Nothing,
    Node,             // N, else the error box
    Figure,           // F, else the error box
    NodeAndFigure,    // N and F, else the error box
    FigureItself,     // N is F itself, else the error box
    FigureOrWarning,  // F, else the figure warning
    FigureForScan,    // F, else the scanner's warning
    FigureQuietly,    // F, else nothing
    CurrentPose,      // a current pose, else nothing
};

// A run of regions: one region, or first to last where the command takes the place within it.
struct Regions {
    constexpr Regions(Region::Id one) : first(one), last(one) {}
    constexpr Regions(Region::Id from, Region::Id to) : first(from), last(to) {}
    int first, last;
};

// One row of the dispatch: on page, a press on one of regions with one of buttons runs command
// once needs holds.
struct PressRow {
    PanePage page;
    Regions regions;
    Buttons buttons;
    Needs needs;
    PressEnd (*command)(const Press &);
};

using P = PanePage;
using R = Region::Id;

// The first row that matches a press wins; a press that matches none does nothing. Regions are
// hit-tested in the layout's press order before the table is read.
const PressRow kPressTable[] = {
    // Main page
    {P::Main, R::ReferencePose, kLeft, Needs::FigureOrWarning, thenHover<runMemorizeReferencePose>},
    {P::Main, R::ReferencePose, kRight, Needs::FigureOrWarning, thenHover<runShowReferencePose>},
    {P::Main, R::ReferencePose, kMiddle, Needs::FigureOrWarning, pressNothing},
    {P::Main, R::PoseFinder, kAny, Needs::Nothing, pressOpenPicker},
    {P::Main, R::ResetFigurePose, kAny, Needs::Figure, pressResetFigurePose},
    {P::Main, R::OptimizeEditing, kAny, Needs::Node, pressOptimizeEditing},
    {P::Main, R::SwapPose, kRight, Needs::Nothing, pressNothing},
    {P::Main, R::SwapPose, kLeft | kMiddle, Needs::Node, pressSwapPose},
    {P::Main, R::SymmetrizePose, kRight, Needs::Nothing, pressNothing},
    {P::Main, R::SymmetrizePose, kLeft | kMiddle, Needs::NodeAndFigure, pressSymmetrizePose},
    {P::Main, R::PoseLimits, kLeft, Needs::FigureItself, pressClampBodyLimits},
    {P::Main, R::PoseLimits, kRight, Needs::FigureItself, pressClampFaceLimits},
    {P::Main, R::PoseLimits, kMiddle, Needs::FigureItself, pressUnclampAllLimits},
    {P::Main, R::BoneTranslations, kAny, Needs::FigureItself, pressLimitBoneTranslations},
    {P::Main, R::BakeCurrentPose, kMiddle, Needs::Nothing, pressNothing},
    {P::Main, R::BakeCurrentPose, kLeft | kRight, Needs::FigureItself, pressBakePose},
    {P::Main, {R::BlankMain9, R::BlankMain11}, kAny, Needs::Nothing, pressNothing},
    {P::Main, R::ProductsUpdates, kAny, Needs::Nothing, pressPatchProducts},
    {P::Main, R::SaveCurrentPose, kAny, Needs::Nothing, pressSaveCustomPose},
    {P::Main, R::ReinitializePoseFinder, kAny, Needs::FigureForScan, pressScanPoseLibrary},
    {P::Main, R::PluginSettings, kAny, Needs::Nothing, pressPluginSettings},

    // Pose Finder picker
    {P::Picker, {R::CategoryAllPoses, R::CategorySimilar}, kAny, Needs::Nothing, atOffsetThenHover<runEnterCategory>},
    {P::Picker, R::Back, kAny, Needs::Nothing, pressBackToMainPage},

    // Browse page
    {P::Browse, R::ApplyPreviousPose, kAny, Needs::Nothing, pressApplyPreviousPose},
    {P::Browse, R::ApplyNextPose, kAny, Needs::Nothing, pressApplyNextPose},
    {P::Browse, R::Back, kAny, Needs::Nothing, thenHover<runLeaveBrowsePage>},
    {P::Browse, R::BlankBrowse203, kAny, Needs::Nothing, pressNothing},
    {P::Browse, {R::HotSpotTorso, R::HotSpotHip}, kAny, Needs::Nothing, atOffsetThenHover<runToggleSimilarityPart>},
    {P::Browse, R::IncludeFemale, kAny, Needs::Nothing, thenHover<runToggleIncludeFemale>},
    {P::Browse, R::IncludeMale, kAny, Needs::Nothing, thenHover<runToggleIncludeMale>},
    {P::Browse, R::MirroredPose, kAny, Needs::FigureQuietly, thenHover<runToggleMirroredPose>},
    {P::Browse, R::CurrentPoseRank, kAny, Needs::Nothing, thenHover<runCyclePoseRank>},
    {P::Browse, {R::LockUpperBody, R::LockRightHand}, kAny, Needs::Nothing, atOffsetThenHover<runToggleLock>},
    {P::Browse, R::ProductFolder, kAny, Needs::CurrentPose, pressProductFolder},
    {P::Browse, {R::BlankBrowse221, R::BlankBrowse222}, kAny, Needs::Nothing, pressNothing},
    {P::Browse, R::ReferencePoseShown, kAny, Needs::Nothing, pressToggleReferencePoseShown},
    {P::Browse, {R::IncludeUnranked, R::IncludeCustom}, kAny, Needs::Nothing, pressToggleRankInclusion},
};

const PressRow *rowFor(PanePage page, int region, int button)
{
    for (const PressRow &row : kPressTable) {
        if (row.page == page && region >= row.regions.first && region <= row.regions.last
            && (row.buttons & (1u << button)))
            return &row;
    }
    return nullptr;
}

// Whether the press has what needs asks for.
bool meets(Needs needs, const Press &p)
{
    switch (needs) {
    case Needs::Nothing: return true;
    case Needs::Node: return p.node;
    case Needs::Figure:
    case Needs::FigureOrWarning:
    case Needs::FigureForScan:
    case Needs::FigureQuietly: return p.figure;
    case Needs::NodeAndFigure: return p.node && p.figure;
    case Needs::FigureItself: return p.figureItself();
    case Needs::CurrentPose: return hasCurrentPose();
    }
    return false;
}

// What a press that lacks what needs asks for gets.
PressEnd refuse(Needs needs)
{
    switch (needs) {
    case Needs::Node:
    case Needs::Figure:
    case Needs::NodeAndFigure:
    case Needs::FigureItself: return invalidSelection();
    case Needs::FigureOrWarning: return figureWarning();
    case Needs::FigureForScan: return scannerWarning();
    default: return PressEnd::Hover;
    }
}

void finishPress(const QPointF &p, int W, int H, bool repaint)
{
    const bool changed = hoverUpdate(p, W, H);
    if (dzApp && regionContains(Region::Header, p, W, H) && paneState().bannerLoaded)
        dzApp->showURL(updatePageUrl());
    if (dzApp && regionContains(Region::InfoStrip, p, W, H))
        dzApp->showURL(productPageUrl());
    if (repaint || changed)
        repaintPane();
}

} // namespace

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

void pressPane(const QPointF &p, int button, int W, int H)
{
    if (button < kLeftButton || button > kMiddleButton)
        return;
    // One press is one action: the files it fails to save are named in one message at its end.
    struct SaveWarningScope {
        SaveWarningScope() { beginSaveWarnings(); }
        ~SaveWarningScope() { endSaveWarnings(); }
    } saveWarnings;
    Press press;
    press.button = button;
    press.node = dzScene ? dzScene->getPrimarySelection() : nullptr;
    press.figure = selectedFigure();
    press.time = dzScene ? dzScene->getTime() : 0;
    BrowseState &b = browseState();
    press.wasShown = b.referencePoseShown;
    b.referencePoseShown = false;

    const PanePage page = currentPage();
    const int region = regionAt(p, W, H);
    PressEnd end = PressEnd::Hover;
    if (const PressRow *row = rowFor(page, region, button)) {
        press.offset = region - row->regions.first;
        end = meets(row->needs, press) ? row->command(press) : refuse(row->needs);
    }
    if (end == PressEnd::ClearText) {
        clearToolTipText();
        return;
    }
    // A press that hits a region of the picker or the browse page ends with a repaint.
    const bool hitPickerOrBrowse = page != PanePage::Main && region != Region::None;
    finishPress(p, W, H, end == PressEnd::Repaint || hitPickerOrBrowse);
}

} // namespace tarnwick
