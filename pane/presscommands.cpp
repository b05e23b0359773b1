#include "pane/presscommands.h"

#include "finder/store/finderstep.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/commands.h"
#include "pane/hover.h"
#include "pane/panelifecycle.h"
#include "pane/panepainter.h"
#include "pane/panestate.h"

#include <dzapp.h>
#include <dznode.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <QMessageBox>
#include <memory>

namespace tarnwick {

namespace {

// The undo hold of one command, accepted as "tarnwick_stack" (none while the host has no undo
// stack).
class CommandHold {
public:
    // The hold starts here, so a command must create this object before its first change for that
    // change to belong to the step.
    CommandHold()
    {
        if (dzUndoStack)
            m_hold = std::make_unique<DzUndoStackHold>();
    }
    void accept()
    {
        if (m_hold)
            m_hold->accept(QLatin1String(kUndoStepName));
    }

private:
    std::unique_ptr<DzUndoStackHold> m_hold;
};

QWidget *dialogParent() { return dzApp ? dzApp->getDialogParent() : nullptr; }

// Only Yes counts as consent; closing the box has the same effect as No.
bool askYesNo(const QString &text)
{
    return QMessageBox::question(nullptr, QStringLiteral("Tarnwick"), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// The text is read as Latin-1, so messages passed here should stay within that character set.
QString framed(const char *text) { return QStringLiteral("\r\n\r\n%1\r\n\r\n").arg(QLatin1String(text)); }

// A tool under its own hold: runs it, accepts, and shows message when it ran.
template <typename Run>
PressEnd holdAndReport(Run run, const QString &message)
{
    // The order matters: the hold is opened before the tool runs and accepted after it, even when
    // the tool returns false. Only the message depends on the result.
    CommandHold hold;
    const bool ran = run();
    hold.accept();
    if (ran)
        showMessage(message);
    return PressEnd::Hover;
}

// node must not be null, as its rotation order is read first. The dialog works on copies of the
// choice and nudge, which reach the settings only after it is confirmed, so cancelling changes
// neither. The rotation order is used for this run alone and is not stored.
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

// Previous or next: left one step, right one product, middle to the first or last; one undo step.
PressEnd applyStep(int direction, int button)
{
    // Middle is passed on as a doubled direction: Next gives runBrowseStep(2, false), Previous
    // gives runBrowseStep(-2, false). A right click on Next gives runBrowseStep(1, true).
    if (button == kMiddleButton)
        runBrowseStep(2 * direction, false);
    else
        runBrowseStep(direction, button == kRightButton);
    return PressEnd::Hover;
}

} // namespace

// False without a figure, even if node is null as well.
bool Press::figureItself() const { return figure && node == figure; }

PressEnd invalidSelection()
{
    QMessageBox::critical(nullptr, QStringLiteral("Error"), QStringLiteral("Invalid selection"), QMessageBox::Ok);
    return PressEnd::ClearText;
}

PressEnd figureWarning()
{
    QMessageBox::warning(dialogParent(), QStringLiteral("Error"),
                         QStringLiteral("Please select a Genesis 8 figure first."), QMessageBox::Ok);
    return PressEnd::Hover;
}

PressEnd scannerWarning()
{
    QMessageBox::warning(dialogParent(), QStringLiteral("Error"),
                         QStringLiteral("The scanner needs a Genesis 8 figure as a reference.\n"
                                        "Please load and select a Genesis 8 figure and retry."),
                         QMessageBox::Ok);
    return PressEnd::Hover;
}

// [SECTION] Main page

PressEnd pressNothing(const Press &) { return PressEnd::Hover; }

// Only the flag changes here; currentPage() turns it into the picker page as long as no category
// is open.
PressEnd pressOpenPicker(const Press &)
{
    paneState().pickerShown = true;
    return PressEnd::Repaint;
}

PressEnd pressResetFigurePose(const Press &p)
{
    // The lambda captures by reference, which works because holdAndReport() calls it before
    // returning.
    return holdAndReport([&] { return runResetFigurePose(p.figure, p.button, p.time); }, framed("Reset succeeded"));
}

PressEnd pressOptimizeEditing(const Press &p)
{
    // The hold is accepted whatever happens inside, also when nothing changed.
    CommandHold hold;
    if (p.figure) {
        // The hip bone is checked first, so a figure without one is never passed to the tool. The
        // tool runs for other buttons too, but the message appears only after a left or right
        // click.
        if (p.figure->findBone(QStringLiteral("hip")) && runOptimizeEditing(p.figure, p.button, p.time)
            && (p.button == kLeftButton || p.button == kRightButton))
            showMessage(framed("Optimization succeeded"));
    } else {
        // Without a figure the selected node is treated as a prop; its dialog runs while the undo
        // hold is open.
        propOriginFlow(p.node);
    }
    hold.accept();
    return PressEnd::Hover;
}

PressEnd pressSwapPose(const Press &p)
{
    CommandHold hold;
    bool ran = true;  // a selection that is neither a figure nor a root node reports success too
    // A figure takes precedence over the node. Without a figure p.node must be set, and only a
    // root node is mirrored.
    if (p.figure)
        ran = runSwapPose(p.figure, p.button, p.time);
    else if (p.node->isRootNode())
        ran = runMirrorRootNode(p.node);
    hold.accept();
    if (ran)
        showMessage(framed("Swapping succeeded"));
    return PressEnd::Hover;
}

PressEnd pressSymmetrizePose(const Press &p)
{
    // Returns before any hold is made, so pressing with the figure itself selected leaves no undo
    // step and no message. p.figure must not be null.
    if (p.figure->isSelected())
        return PressEnd::Hover;
    return holdAndReport([&] { return runSymmetrizePose(p.figure, p.button, p.time); },
                         framed("Symmetrization succeeded"));
}

PressEnd pressClampBodyLimits(const Press &)
{
    return holdAndReport([] { return runClampBodyLimits(true, false); }, framed("Bone rotation limits clamped"));
}

PressEnd pressClampFaceLimits(const Press &)
{
    return holdAndReport([] { return runClampFaceLimits(true, false); }, framed("Expression limits clamped"));
}

PressEnd pressUnclampAllLimits(const Press &)
{
    return holdAndReport(
        [] {
            // The body result is kept in a variable so that the face limits are un-clamped even
            // when the body call returns false. Joining the two calls directly with && would skip
            // the second one. Success is reported only if both return true.
            const bool body = runClampBodyLimits(false, false);
            return runClampFaceLimits(false, false) && body;
        },
        framed("All pose limits un-clamped"));
}

PressEnd pressLimitBoneTranslations(const Press &p)
{
    return holdAndReport([&] { return runLimitBoneTranslations(p.figure, p.button); },
                         framed("Bone translations reset succeeded"));
}

PressEnd pressBakePose(const Press &p)
{
    return holdAndReport([&] { return runBakePose(p.figure, p.button, p.time); }, framed("Figure pose baking succeeded"));
}

PressEnd pressPatchProducts(const Press &)
{
    if (!askYesNo(QStringLiteral("Products by Brindlecomb will now be patched to the latest version.\n"
                                 "This will overwrite the original files with new files.\n"
                                 "If you need to revert back to the original version of a product after\n"
                                 "it is patched, you will need to install it again. Proceed?")))
        return PressEnd::Hover;
    // Both values are filled in by runPatchProducts(). If it returns false, the press ends without
    // any message.
    bool patched = false;
    int unwritten = 0;
    if (!runPatchProducts(patched, unwritten))
        return PressEnd::Hover;
    // Reported separately from the outcome below: with unwritten = 2 and patched true, the user
    // sees the warning first and then the success box.
    if (unwritten > 0)
        QMessageBox::warning(dialogParent(), QStringLiteral("Error"),
                             QStringLiteral("%1 installed product file(s) could not be patched.\n"
                                            "The disk may be full or the files may not be writable;\n"
                                            "those files keep what they held before.")
                                 .arg(unwritten),
                             QMessageBox::Ok);
    if (patched) {
        // The strip message is set before the box opens, so it is already in place while the box
        // waits for an answer.
        showMessage(framed("Products patching succeessful!"));
        QMessageBox::information(dialogParent(), QStringLiteral("Success"),
                                 QStringLiteral("Products patching succeessful!"), QMessageBox::Ok);
    } else {
        showMessage(QStringLiteral("\r\nNo products requiring\r\na patch were found\r\n\r\n"));
        QMessageBox::information(dialogParent(), QStringLiteral("Complete"),
                                 QStringLiteral("No products requiring a patch were found"), QMessageBox::Ok);
    }
    return PressEnd::Hover;
}

PressEnd pressSaveCustomPose(const Press &)
{
    // The text is cleared whatever the outcome, since no result is looked at here.
    runSaveCustomPose();
    return PressEnd::ClearText;
}

PressEnd pressScanPoseLibrary(const Press &)
{
    if (!askYesNo(QStringLiteral("This procedure is only necessary once, before using the\n"
                                 "'Pose Finder' tool for the first time, or after you have installed\n"
                                 "new pose products and you want them to be included when\n"
                                 "you use the 'Pose Finder' tool. Proceed?")))
        return PressEnd::Hover;
    runScanPoseLibrary();
    return PressEnd::ClearText;
}

PressEnd pressPluginSettings(const Press &)
{
    if (!dzApp || !dzApp->getInterface())
        return PressEnd::ClearText;
    TarnwickSettings &s = tarnwickSettings();
    // The position in this array is the only link between a flag and its setting, so the order
    // here must match flags[0] to flags[4] below and the order the dialog uses.
    std::array<bool, 5> flags{s.allowPoseLimitsViolation, s.allowFaceLimitsViolation, s.allowBoneTranslations,
                              s.ignorePosePairProducts, s.doNotNotifyUpdates};
    // The dialog edits the copy, so cancelling leaves all five settings as they were.
    if (!runSettingsDialog(flags))
        return PressEnd::ClearText;
    s.allowPoseLimitsViolation = flags[0];
    s.allowFaceLimitsViolation = flags[1];
    s.allowBoneTranslations = flags[2];
    s.ignorePosePairProducts = flags[3];
    s.doNotNotifyUpdates = flags[4];
    // Saved at once instead of waiting for the pane's destructor. The repaint that follows matters
    // because doNotNotifyUpdates decides whether the header may show the banner.
    saveSettingsOrWarn();
    enableAboutAction();
    repaintPane();
    return PressEnd::ClearText;
}

// [SECTION] Pose Finder picker

PressEnd pressBackToMainPage(const Press &)
{
    // Leaves the browse category alone; with none open, clearing the flag brings the main page
    // back.
    paneState().pickerShown = false;
    return PressEnd::Hover;
}

// [SECTION] Browse page

PressEnd pressApplyPreviousPose(const Press &p) { return applyStep(-1, p.button); }

PressEnd pressApplyNextPose(const Press &p) { return applyStep(1, p.button); }

PressEnd pressProductFolder(const Press &)
{
    // One button with two jobs: at current pose rank 3 it deletes the custom pose, at any other
    // rank it opens the product folder.
    if (tarnwickSettings().currentPoseRank == 3)
        runDeleteCustomPose();
    else
        runBrowseToProductFolder();
    return PressEnd::Hover;
}

PressEnd pressToggleReferencePoseShown(const Press &p)
{
    // Passes the shown state recorded in the Press, not one read again at this point.
    runToggleReferencePoseShown(p.wasShown);
    return PressEnd::Hover;
}

PressEnd pressToggleRankInclusion(const Press &p)
{
    // Turns the button's offset into a single-bit mask: offset 0 gives 1, offset 2 gives 4. The
    // offset must not be negative.
    runToggleRankInclusion(1 << p.offset);
    return PressEnd::Hover;
}

} // namespace tarnwick
