#include "pane/dispatch.h"

#include "figure/figuredetect.h"
#include "finder/browsestate.h"
#include "pane/commands.h"
#include "pane/hover.h"
#include "pane/infobanner.h"
#include "pane/layout.h"
#include "pane/panelifecycle.h"
#include "pane/panepainter.h"
#include "pane/panestate.h"
#include "pane/settingsfile.h"
#include "finder/tarnwicksettings.h"

#include <dzapp.h>
#include <dznode.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <QMessageBox>
#include <memory>

namespace tarnwick {

namespace {

constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

// How a press ends: with the hover update for the press position, or by emptying the tool-tip
// text (after the error box, and for Save Current Pose, the scan and the settings dialog).
enum class PressEnd { Hover, ClearText };

// The undo hold of one command, accepted as "tarnwick_stack" (none while the host has no undo
// stack).
class CommandHold {
public:
    CommandHold()
    {
        if (dzUndoStack)
            m_hold = std::make_unique<DzUndoStackHold>();
    }
    void accept()
    {
        if (m_hold)
            m_hold->accept(QStringLiteral("tarnwick_stack"));
    }

private:
    std::unique_ptr<DzUndoStackHold> m_hold;
};

QWidget *dialogParent() { return dzApp ? dzApp->getDialogParent() : nullptr; }

PressEnd invalidSelection()
{
    QMessageBox::critical(nullptr, QStringLiteral("Error"), QStringLiteral("Invalid selection"), QMessageBox::Ok);
    return PressEnd::ClearText;
}

void figureWarning()
{
    QMessageBox::warning(dialogParent(), QStringLiteral("Error"),
                         QStringLiteral("Please select a Genesis 8 figure first."), QMessageBox::Ok);
}

bool askYesNo(const QString &text)
{
    return QMessageBox::question(nullptr, QStringLiteral("Tarnwick"), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

QString framed(const char *text) { return QStringLiteral("\r\n\r\n%1\r\n\r\n").arg(QLatin1String(text)); }

DzTime sceneTime() { return dzScene ? dzScene->getTime() : 0; }

// The selection of one press: N the primary selection, F its recognised root figure.
struct Selection {
    DzNode *node = nullptr;
    DzSkeleton *figure = nullptr;
    bool figureItself() const { return figure && node == figure; }
};

// A tool under its own hold: runs it, accepts, and shows message when it ran.
template <typename Run>
void holdAndReport(Run run, const QString &message)
{
    CommandHold hold;
    const bool ran = run();
    hold.accept();
    if (ran)
        showMessage(message);
}

void propOriginFlow(DzNode *node)
{
    DzRotationOrder order = node->getRotationOrder();
    if (!dzApp || !dzApp->getInterface())
        return;
    TarnwickSettings &s = tarnwickSettings();
    int choice = s.propOriginChoice;
    float nudge = s.translationNudge;
    if (!runPropOriginDialog(choice, nudge, order))
        return;
    s.propOriginChoice = choice;
    s.translationNudge = nudge;
    enableAboutAction();
    repaintPane();
    if (runOptimizePropOrigin(node, choice, order, nudge))
        showMessage(framed("Optimization succeeded"));
}

void settingsDialogFlow()
{
    if (!dzApp || !dzApp->getInterface())
        return;
    TarnwickSettings &s = tarnwickSettings();
    std::array<bool, 5> flags{s.allowPoseLimitsViolation, s.allowFaceLimitsViolation, s.allowBoneTranslations,
                              s.ignorePosePairProducts, s.doNotNotifyUpdates};
    if (!runSettingsDialog(flags))
        return;
    s.allowPoseLimitsViolation = flags[0];
    s.allowFaceLimitsViolation = flags[1];
    s.allowBoneTranslations = flags[2];
    s.ignorePosePairProducts = flags[3];
    s.doNotNotifyUpdates = flags[4];
    writeSettingsFile(paneState().files.folder, paneState().files.settings);
    enableAboutAction();
    repaintPane();
}

void patchProductsFlow()
{
    if (!askYesNo(QStringLiteral("Products by Brindlecomb will now be patched to the latest version.\n"
                                 "This will overwrite the original files with new files.\n"
                                 "If you need to revert back to the original version of a product after\n"
                                 "it is patched, you will need to install it again. Proceed?")))
        return;
    bool patched = false;
    if (!runPatchProducts(patched))
        return;
    if (patched) {
        showMessage(framed("Products patching succeessful!"));
        QMessageBox::information(dialogParent(), QStringLiteral("Success"),
                                 QStringLiteral("Products patching succeessful!"), QMessageBox::Ok);
    } else {
        showMessage(QStringLiteral("\r\nNo products requiring\r\na patch were found\r\n\r\n"));
        QMessageBox::information(dialogParent(), QStringLiteral("Complete"),
                                 QStringLiteral("No products requiring a patch were found"), QMessageBox::Ok);
    }
}

PressEnd scanFlow(const Selection &sel)
{
    if (!sel.figure) {
        QMessageBox::warning(dialogParent(), QStringLiteral("Error"),
                             QStringLiteral("The scanner needs a Genesis 8 figure as a reference.\n"
                                            "Please load and select a Genesis 8 figure and retry."),
                             QMessageBox::Ok);
        return PressEnd::Hover;
    }
    if (!askYesNo(QStringLiteral("This procedure is only necessary once, before using the\n"
                                 "'Pose Finder' tool for the first time, or after you have installed\n"
                                 "new pose products and you want them to be included when\n"
                                 "you use the 'Pose Finder' tool. Proceed?")))
        return PressEnd::Hover;
    runScanPoseLibrary();
    return PressEnd::ClearText;
}

PressEnd pressPoseLimits(const Selection &sel, int button)
{
    if (!sel.figureItself())
        return invalidSelection();
    CommandHold hold;
    bool ran = false;
    QString message;
    if (button == kLeft) {
        ran = runClampBodyLimits(true, false);
        message = framed("Bone rotation limits clamped");
    } else if (button == kRight) {
        ran = runClampFaceLimits(true, false);
        message = framed("Expression limits clamped");
    } else {
        ran = runClampBodyLimits(false, false);
        ran = runClampFaceLimits(false, false) && ran;
        message = framed("All pose limits un-clamped");
    }
    hold.accept();
    if (ran)
        showMessage(message);
    return PressEnd::Hover;
}

PressEnd pressMainPage(int region, int button, const Selection &sel, bool &pageChanged)
{
    const DzTime t = sceneTime();
    DzSkeleton *F = sel.figure;
    switch (region) {
    case 0:
        if (!F)
            figureWarning();
        else if (button == kLeft)
            runMemorizeReferencePose();
        else if (button == kRight)
            runShowReferencePose();
        return PressEnd::Hover;
    case 1:
        paneState().pickerShown = true;
        pageChanged = true;
        return PressEnd::Hover;
    case 2:
        if (!F)
            return invalidSelection();
        holdAndReport([&] { return runResetFigurePose(F, button, t); }, framed("Reset succeeded"));
        return PressEnd::Hover;
    case 3: {
        if (!sel.node)
            return invalidSelection();
        // The hold is accepted whatever happens inside, also when nothing changed.
        CommandHold hold;
        if (F) {
            if (F->findBone(QStringLiteral("hip")) && runOptimizeEditing(F, button, t)
                && (button == kLeft || button == kRight))
                showMessage(framed("Optimization succeeded"));
        } else {
            propOriginFlow(sel.node);
        }
        hold.accept();
        return PressEnd::Hover;
    }
    case 4: {
        if (button == kRight)
            return PressEnd::Hover;
        if (!sel.node)
            return invalidSelection();
        CommandHold hold;
        bool ran = true;  // a selection that is neither a figure nor a root node reports success too
        if (F)
            ran = runSwapPose(F, button, t);
        else if (sel.node->isRootNode())
            ran = runMirrorRootNode(sel.node);
        hold.accept();
        if (ran)
            showMessage(framed("Swapping succeeded"));
        return PressEnd::Hover;
    }
    case 5:
        if (button == kRight)
            return PressEnd::Hover;
        if (!sel.node || !F)
            return invalidSelection();
        if (F->isSelected())
            return PressEnd::Hover;
        holdAndReport([&] { return runSymmetrizePose(F, button, t); }, framed("Symmetrization succeeded"));
        return PressEnd::Hover;
    case 6:
        return pressPoseLimits(sel, button);
    case 7:
        if (!sel.figureItself())
            return invalidSelection();
        holdAndReport([&] { return runLimitBoneTranslations(F, button); },
                      framed("Bone translations reset succeeded"));
        return PressEnd::Hover;
    case 8:
        if (button == kMiddle)
            return PressEnd::Hover;
        if (!sel.node || !sel.figureItself())
            return invalidSelection();
        holdAndReport([&] { return runBakePose(F, button, t); }, framed("Figure pose baking succeeded"));
        return PressEnd::Hover;
    case 12:
        patchProductsFlow();
        return PressEnd::Hover;
    case 13:
        runSaveCustomPose();
        return PressEnd::ClearText;
    case 14:
        return scanFlow(sel);
    case 15:
        settingsDialogFlow();
        return PressEnd::ClearText;
    default:  // 9 to 11 are blank; no region at all
        return PressEnd::Hover;
    }
}

bool pressPicker(int region)
{
    if (region >= 100 && region <= 108) {
        runEnterCategory(region - 100);
        return true;
    }
    if (region == 202) {
        paneState().pickerShown = false;
        return true;
    }
    return false;
}

// Previous (200) or next (201): left one step, right one product, middle to the first or last.
void pressStep(int direction, int button)
{
    browseState().mirrored = false;
    bool moved = false;
    if (button == kLeft)
        runBrowse(direction, false, false, moved);
    else if (button == kRight)
        runBrowse(direction, true, false, moved);
    else
        runBrowse(2 * direction, false, false, moved);
    finishBrowseStep(moved);
}

bool pressBrowsePage(int region, int button, const Selection &sel, bool wasShown)
{
    if (region >= kHotSpotBase && region < kHotSpotBase + kHotSpots) {
        runToggleSimilarityPart(region - kHotSpotBase);
        return true;
    }
    switch (region) {
    case 200: pressStep(-1, button); return true;
    case 201: pressStep(1, button); return true;
    case 202: runLeaveBrowsePage(); return true;
    case 210: runToggleIncludeFemale(); return true;
    case 211: runToggleIncludeMale(); return true;
    case 212:
        if (sel.figure)
            runToggleMirroredPose();
        return true;
    case 213: runCyclePoseRank(); return true;
    case 214: case 215: case 216: case 217: case 218: case 219:
        runToggleLock(region - 214);
        return true;
    case 220:
        if (!hasCurrentPose())
            return true;
        if (tarnwickSettings().currentPoseRank == 3)
            runDeleteCustomPose();
        else
            runBrowseToProductFolder();
        return true;
    case 223: runToggleReferencePoseShown(wasShown); return true;
    case 224: runToggleRankInclusion(kIncludeUnranked); return true;
    case 225: runToggleRankInclusion(kIncludeFavorite); return true;
    case 226: runToggleRankInclusion(kIncludeHidden); return true;
    case 227: runToggleRankInclusion(kIncludeCustom); return true;
    default: return region != kNoRegion;  // 203, 221, 222: blank
    }
}

void finishPress(const QPointF &p, int W, int H, bool regionHit)
{
    const bool changed = hoverUpdate(p, W, H);
    if (dzApp && regionContains(kHeaderRegion, p, W, H) && paneState().bannerLoaded)
        dzApp->showURL(updatePageUrl());
    if (dzApp && regionContains(kInfoStripRegion, p, W, H))
        dzApp->showURL(productPageUrl());
    if (regionHit || changed)
        repaintPane();
}

} // namespace

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return kLeft;
    case Qt::RightButton: return kRight;
    case Qt::MiddleButton: return kMiddle;
    default: return 0;
    }
}

void pressPane(const QPointF &p, int button, int W, int H)
{
    if (button < kLeft || button > kMiddle)
        return;
    Selection sel;
    sel.node = dzScene ? dzScene->getPrimarySelection() : nullptr;
    sel.figure = selectedFigure();
    BrowseState &b = browseState();
    const bool wasShown = b.referencePoseShown;
    b.referencePoseShown = false;

    const PanePage page = currentPage();
    const int region = regionAt(p, W, H);
    bool regionHit = false;
    PressEnd end = PressEnd::Hover;
    switch (page) {
    case PanePage::Main: end = pressMainPage(region, button, sel, regionHit); break;
    case PanePage::Picker: regionHit = pressPicker(region); break;
    case PanePage::Browse: regionHit = pressBrowsePage(region, button, sel, wasShown); break;
    }
    if (end == PressEnd::ClearText) {
        clearToolTipText();
        return;
    }
    finishPress(p, W, H, regionHit);
}

} // namespace tarnwick
