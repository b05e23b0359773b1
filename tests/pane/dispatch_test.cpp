// The press dispatch: pages, selection checks, dialogs and messages, the common end.

#include "pane/dispatch.h"
#include "pane/helptexts.h"
#include "pane/hover.h"
#include "pane/infobanner.h"
#include "pane/layout.h"
#include "pane/panepainter.h"
#include "pane/regions.h"
#include "pane/settingsfile.h"

#include "widgetfixture.h"

#include <dznode.h>
#include <dzbone.h>
#include <dzskeleton.h>

using namespace tarnwick;

namespace {

// Presses the pane at chosen points and checks what each press leaves behind: the dialog log, the
// tool-tip text, the message flag, the page, the undo stack and the addresses opened. A test first
// sets the selection and the page, then aims at a region's centre for that page, then reads the
// shared state the press changed. Dialog answers are queued before the press, because the press
// asks and acts within the one call. A table of cases covers which presses leave an undo step.
constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

class DispatchTest : public PaneWidgetTest {
protected:
    void SetUp() override
    {
        PaneWidgetTest::SetUp();
        makePane();
    }
    // regionRect answers for the page shown at that moment, so the page must be set before this is
    // called. QRectF keeps the centre exact: a rectangle at 150 with width 94 gives 197, where
    // QRect::center would round down to 196.
    static QPointF centre(int region) { return QRectF(regionRect(region, 512, 1024)).center(); }
    static void press(int region, int button = kLeft) { pressPane(centre(region), button, 512, 1024); }

    // A recognised figure in the scene; selects it (or its bone named bone).
    DzSkeleton *addFigure(const char *bone = nullptr)
    {
        DzSkeleton *figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        EXPECT_NE(figure, nullptr);
        dzScene->addNode(figure);
        // The cast gives both branches the type DzNode, since a bone pointer and a skeleton
        // pointer do not convert to each other. With a bone named, the figure is in the scene but
        // is not the selection.
        dzScene->setPrimarySelection(bone ? static_cast<DzNode *>(figure->findBone(QLatin1String(bone))) : figure);
        return figure;
    }
    // A prop parented to another prop; selects the child.
    DzNode *addChildProp()
    {
        DzNode *root = DzFigureFactory::create(QStringLiteral("Box"));
        DzNode *child = DzFigureFactory::create(QStringLiteral("Box"));
        root->addNodeChild(child);
        dzScene->addNode(root);
        dzScene->setPrimarySelection(child);
        return child;
    }
    // Joins the newest entry as kind|title|text, so one comparison covers all three. An empty log
    // gives an empty string. Earlier entries are not seen, which is why some tests also check the
    // size of the log.
    static QString lastDialog()
    {
        const QList<DzDialogAnswers::Entry> log = DzDialogAnswers::log();
        return log.isEmpty() ? QString() : log.last().kind + QLatin1Char('|') + log.last().title + QLatin1Char('|')
                                               + log.last().text;
    }
};

TEST_F(DispatchTest, PoseFinderOpensThePickerAndBackReturns)
{
    press(Region::PoseFinder);
    EXPECT_TRUE(paneState().pickerShown);
    EXPECT_EQ(currentPage(), PanePage::Picker);
    // The back button has no rectangle on the main page, so this press depends on the first one
    // having opened the picker.
    press(Region::Back);
    EXPECT_FALSE(paneState().pickerShown);
    EXPECT_EQ(currentPage(), PanePage::Main);
}

TEST_F(DispatchTest, SelectionChecksShowTheErrorBoxAndClearTheText)
{
    const struct { int region, button; } needsSelection[] = {
        {Region::ResetFigurePose, kLeft}, {Region::OptimizeEditing, kRight}, {Region::SwapPose, kLeft},
        {Region::SymmetrizePose, kMiddle}, {Region::PoseLimits, kLeft},      {Region::BoneTranslations, kRight},
        {Region::BakeCurrentPose, kLeft}};
    for (const auto &c : needsSelection) {
        // Without this, a press that shows no box would still find the box of the case before and
        // pass.
        DzDialogAnswers::clearLog();
        paneState().toolTipText = QStringLiteral("stale");
        press(c.region, c.button);
        EXPECT_EQ(lastDialog(), QStringLiteral("critical|Error|Invalid selection")) << c.region;
        EXPECT_EQ(paneState().toolTipText, QString()) << c.region;
    }
}

TEST_F(DispatchTest, BoneOfTheFigureIsNotTheFigureItself)
{
    // These three commands want the figure node itself. A selected bone is refused with the same
    // box as no selection, whereas the hold table below has reset and swap working from a bone.
    addFigure("lForearmBend");
    for (int region : {Region::PoseLimits, Region::BoneTranslations, Region::BakeCurrentPose}) {
        DzDialogAnswers::clearLog();
        press(region);
        EXPECT_EQ(lastDialog(), QStringLiteral("critical|Error|Invalid selection")) << region;
    }
}

TEST_F(DispatchTest, ButtonsThatDoNothing)
{
    // Nothing is selected, yet no error box comes: the button is looked at before the selection.
    // Swap Pose shows it, since the left button with no selection does raise the box.
    const struct { int region, button; } idle[] = {{Region::SwapPose, kRight},        {Region::SymmetrizePose, kRight},
                                                   {Region::BakeCurrentPose, kMiddle}, {Region::BlankMain9, kLeft},
                                                   {Region::BlankMain11, kRight}};
    for (const auto &c : idle) {
        DzDialogAnswers::clearLog();
        press(c.region, c.button);
        EXPECT_TRUE(DzDialogAnswers::log().isEmpty()) << c.region;
        EXPECT_FALSE(paneState().messageShown) << c.region;
    }
    // Zero is what buttonCode returns for the back button. A left press on this region would raise
    // the selection box, so the empty log shows that this press was ignored.
    pressPane(centre(Region::ResetFigurePose), 0, 512, 1024);  // not one of the three buttons
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
}

TEST_F(DispatchTest, SymmetrizeWithTheFigureItselfSelectedDoesNothing)
{
    addFigure();
    // A selected figure is neither an error nor a success here: no box and no message. The hold
    // table has the same region pressed with a bone selected, which does leave an undo step.
    press(Region::SymmetrizePose);
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
    EXPECT_FALSE(paneState().messageShown);
}

TEST_F(DispatchTest, SwapWithAChildPropStillReportsSuccess)
{
    addChildProp();
    press(Region::SwapPose, kMiddle);
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\n\r\nSwapping succeeded\r\n\r\n"));
    EXPECT_TRUE(paneState().messageShown);
    // The swap's undo hold is accepted even though nothing changed.
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
}

TEST_F(DispatchTest, OptimizeEditingMovesTheHipTranslationToTheFigureNode)
{
    DzSkeleton *figure = addFigure();
    DzBone *hip = figure->findBone(QStringLiteral("hip"));
    hip->setLocalPos(0, DzVec3(0, 5, 0));
    figure->setWSPos(0, DzVec3(10, 0, 0));
    // Taken before any press: the hip's place in the world must stay the same while the
    // translation moves from the hip to the figure.
    const DzVec3 hipWorld = hip->getWSPos(0);
    // The middle button shows no message and leaves the hip's translation where it is, though by
    // the hold table it still accepts an undo step.
    press(Region::OptimizeEditing, kMiddle);
    EXPECT_FALSE(paneState().messageShown);
    EXPECT_EQ(hip->getLocalPos(0), DzVec3(0, 5, 0));

    // The left button takes (0, 5, 0) off the hip and adds it to the figure's (10, 0, 0), giving a
    // figure at (10, 5, 0) and a hip at zero.
    press(Region::OptimizeEditing, kLeft);
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\n\r\nOptimization succeeded\r\n\r\n"));
    EXPECT_TRUE(hip->getLocalPos(0).isClose(DzVec3(), 1e-6));
    EXPECT_TRUE(figure->getWSPos(0).isClose(DzVec3(10, 5, 0), 1e-4));
    EXPECT_TRUE(hip->getWSPos(0).isClose(hipWorld, 1e-4));
    // One undo step takes it all back.
    ASSERT_TRUE(dzUndoStack->undo());
    // The undo reverses the left press alone; the step of the middle press lies beneath it.
    EXPECT_TRUE(hip->getLocalPos(0).isClose(DzVec3(0, 5, 0), 1e-6));
    EXPECT_TRUE(figure->getWSPos(0).isClose(DzVec3(10, 0, 0), 1e-6));
}

// Which main-page presses open an undo hold and accept it as "tarnwick_stack", by selection. The
// hold is accepted even when the command changes nothing.
enum class Pick { Nothing, Figure, Bone, ChildProp, RootProp };
// One press and its expected undo result. The name ends up in the test's name, so it must be
// unique and use only letters, digits and underscores.
struct HoldCase {
    const char *name;
    int region, button;
    Pick pick;
    bool hold;
};
// Rows are best read against each other. Bake holds with the right button and not with the middle
// one on the same figure, so there the button decides. Limits hold on the figure, while on a bone
// they stop at the selection check. Memorizing the reference pose leaves no step; showing it does.
const HoldCase kHolds[] = {
    {"reset", Region::ResetFigurePose, kLeft, Pick::Bone, true},
    {"optimize_figure", Region::OptimizeEditing, kMiddle, Pick::Figure, true},
    {"optimize_prop_without_dialog", Region::OptimizeEditing, kLeft, Pick::RootProp, true},
    {"optimize_child_prop", Region::OptimizeEditing, kRight, Pick::ChildProp, true},
    {"swap_bone", Region::SwapPose, kLeft, Pick::Bone, true},
    {"swap_right_click", Region::SwapPose, kRight, Pick::Figure, false},
    {"symmetrize_bone", Region::SymmetrizePose, kMiddle, Pick::Bone, true},
    {"symmetrize_figure_itself", Region::SymmetrizePose, kLeft, Pick::Figure, false},
    {"limits_left", Region::PoseLimits, kLeft, Pick::Figure, true},
    {"limits_middle", Region::PoseLimits, kMiddle, Pick::Figure, true},
    {"limits_on_a_bone", Region::PoseLimits, kRight, Pick::Bone, false},
    {"translations", Region::BoneTranslations, kRight, Pick::Figure, true},
    {"bake", Region::BakeCurrentPose, kRight, Pick::Figure, true},
    {"bake_middle_click", Region::BakeCurrentPose, kMiddle, Pick::Figure, false},
    {"reset_without_selection", Region::ResetFigurePose, kLeft, Pick::Nothing, false},
    {"reference_pose", Region::ReferencePose, kLeft, Pick::Figure, false},
    {"reference_pose_shown", Region::ReferencePose, kRight, Pick::Figure, true},
    {"picker", Region::PoseFinder, kLeft, Pick::Figure, false},
    {"blank", Region::BlankMain10, kLeft, Pick::Figure, false},
};

class DispatchHoldTest : public DispatchTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(DispatchHoldTest, OneAcceptedStepOrNone)
{
    const HoldCase &c = GetParam();
    switch (c.pick) {
    case Pick::Nothing: break;
    case Pick::Figure: addFigure(); break;
    case Pick::Bone: addFigure("lForearmBend"); break;
    case Pick::ChildProp: addChildProp(); break;
    case Pick::RootProp: {
        DzNode *prop = DzFigureFactory::create(QStringLiteral("Box"));
        dzScene->addNode(prop);
        dzScene->setPrimarySelection(prop);
        break;
    }
    }
    press(c.region, c.button);
    if (!c.hold) {
        EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
        return;
    }
    // Exactly one step: a command that left a second one of its own would fail here. The assertion
    // is fatal because the next line reads step 0.
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
}

INSTANTIATE_TEST_SUITE_P(MainPage, DispatchHoldTest, ::testing::ValuesIn(kHolds),
                         [](const ::testing::TestParamInfo<HoldCase> &info) { return std::string(info.param.name); });

TEST_F(DispatchTest, ReferencePoseAndScannerNeedAFigure)
{
    press(Region::ReferencePose, kMiddle);
    EXPECT_EQ(lastDialog(), QStringLiteral("warning|Error|Please select a Genesis 8 figure first."));
    press(Region::ReinitializePoseFinder);
    EXPECT_EQ(lastDialog(), QStringLiteral("warning|Error|The scanner needs a Genesis 8 figure as a reference.\n"
                                           "Please load and select a Genesis 8 figure and retry."));
    addFigure();
    DzDialogAnswers::clearLog();
    // The answer must be waiting before the press. The single logged dialog at the end shows that
    // no further question followed the No.
    DzDialogAnswers::queue(QStringLiteral("No"));
    press(Region::ReinitializePoseFinder);
    EXPECT_EQ(lastDialog(), QStringLiteral("question|Tarnwick|This procedure is only necessary once, before using the\n"
                                           "'Pose Finder' tool for the first time, or after you have installed\n"
                                           "new pose products and you want them to be included when\n"
                                           "you use the 'Pose Finder' tool. Proceed?"));
    EXPECT_EQ(DzDialogAnswers::log().size(), 1);
}

TEST_F(DispatchTest, ProductsUpdateAsksFirst)
{
    DzDialogAnswers::queue(QStringLiteral("No"));
    press(Region::ProductsUpdates);
    EXPECT_EQ(lastDialog(), QStringLiteral("question|Tarnwick|Products by Brindlecomb will now be patched to the latest "
                                           "version.\nThis will overwrite the original files with new files.\nIf you "
                                           "need to revert back to the original version of a product after\nit is "
                                           "patched, you will need to install it again. Proceed?"));
    EXPECT_EQ(DzDialogAnswers::log().size(), 1);
}

TEST_F(DispatchTest, SaveAndSettingsEndWithAnEmptyText)
{
    for (int region : {Region::SaveCurrentPose, Region::PluginSettings}) {
        paneState().toolTipText = QStringLiteral("stale");
        press(region);
        EXPECT_EQ(paneState().toolTipText, QString()) << region;
    }
    // Saving without a figure warns; with no main window there is no settings dialog.
    EXPECT_EQ(DzDialogAnswers::log().size(), 1);
    EXPECT_EQ(lastDialog(), QStringLiteral("warning|Error|Please select a Genesis 8 figure first."));
}

TEST_F(DispatchTest, ReferencePoseButtonMemorizesAndShows)
{
    addFigure();
    press(Region::ReferencePose, kLeft);
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\n\r\nReference Pose memorized\r\n\r\n"));
    EXPECT_TRUE(QFile::exists(dataFolder() + QStringLiteral("reference.duf")));
    press(Region::ReferencePose, kRight);
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\nReference Pose shown\r\nUse 'undo' revert\r\nto current pose\r\n"));
    // A reference pose exists by now, so the second left press asks first, and No must not lead to
    // the success message.
    DzDialogAnswers::queue(QStringLiteral("No"));
    paneState().toolTipText.clear();
    press(Region::ReferencePose, kLeft);
    EXPECT_EQ(lastDialog().section(QLatin1Char('|'), 0, 1), QStringLiteral("question|Tarnwick"));
    EXPECT_NE(paneState().toolTipText, QStringLiteral("\r\n\r\nReference Pose memorized\r\n\r\n"));
}

TEST_F(DispatchTest, OtherPressesEndWithTheHoverUpdate)
{
    press(Region::BlankMain10);
    EXPECT_EQ(paneState().toolTipText, QString());
    press(Region::PoseFinder);  // now on the picker, the pointer over the back button's spot or nothing
    // The centre is worked out after the press has switched pages; picker cells have no rectangle
    // on the main page.
    hoverUpdate(centre(Region::CategoryLeftSide), 512, 1024);
    EXPECT_EQ(paneState().toolTipText, helpText(Region::CategoryLeftSide));
}

TEST_F(DispatchTest, StripOpensTheProductPageAndTheHeaderOnlyWithABanner)
{
    press(Region::InfoStrip);
    EXPECT_EQ(m_app->getURLsShown(), QStringList{productPageUrl()});
    m_app->clearURLsShown();
    // Without a loaded banner the header opens nothing. The list was cleared first so that the
    // strip's address does not spoil this check.
    press(Region::Header);
    EXPECT_TRUE(m_app->getURLsShown().isEmpty());
    paneState().bannerLoaded = true;
    press(Region::Header);
    EXPECT_EQ(m_app->getURLsShown(), QStringList{updatePageUrl()});
    EXPECT_TRUE(updatePageUrl().startsWith(QLatin1String("https://")));
    EXPECT_TRUE(updatePageUrl().endsWith(QLatin1String("/tarnwick/newversion/newversion_093.htm")));
}

TEST_F(DispatchTest, EveryPressClearsTheReferencePoseShownFlag)
{
    // A blank region has no command, so the clearing must come from the dispatch itself.
    browseState().referencePoseShown = true;
    press(Region::BlankMain9);
    EXPECT_FALSE(browseState().referencePoseShown);
}

TEST_F(DispatchTest, BackFromTheBrowsePageSavesTheSettings)
{
    // Back clears the category, and the page is then chosen by this flag: with false it would be
    // the main page.
    paneState().pickerShown = true;
    browseAt(2, -1, 0, -1);
    tarnwickSettings().includeFemale = false;
    press(Region::Back);
    EXPECT_EQ(browseState().currentCategory, -1);
    EXPECT_EQ(currentPage(), PanePage::Picker);
    ASSERT_TRUE(QFile::exists(tagged("settings")));
    // Memory goes back to the defaults first; the false found at the end can then only have come
    // from the file.
    tarnwickSettings() = TarnwickSettings();
    ASSERT_TRUE(readSettingsFile(tagged("settings")));
    EXPECT_FALSE(tarnwickSettings().includeFemale);
}

TEST_F(DispatchTest, ProductButtonWithoutACurrentPoseDoesNothing)
{
    browseAt(0, -1, 0, -1);
    press(Region::ProductFolder);
    press(Region::MirroredPose);  // mirrored pose without a figure
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
    EXPECT_EQ(browseState().currentCategory, 0);
}

TEST_F(DispatchTest, CategoryWithAnEmptyIndexOffersTheScan)
{
    paneState().pickerShown = true;
    // No poses were added, so the index is empty and the scan is offered although no figure is
    // selected either. This question comes before the figure check.
    DzDialogAnswers::queue(QStringLiteral("No"));
    press(Region::CategorySitting);
    EXPECT_EQ(lastDialog(), QStringLiteral("question|Tarnwick - Pose Finder Tool|Because this is the first time you "
                                           "are using this tool,\ninizialization is needed. It may take some time, "
                                           "but\nit can be stopped and done later. Proceed?"));
    EXPECT_EQ(currentPage(), PanePage::Picker);
}

TEST_F(DispatchTest, CategoryOpensTheBrowsePageForAFigure)
{
    paneState().pickerShown = true;
    // One pose is enough to get past the scan question, so the figure check answers next.
    addPose(QStringLiteral("/lib/Sit.duf"));
    press(Region::CategoryBellyUp);
    EXPECT_EQ(lastDialog(), QStringLiteral("warning|Error|Please select a Genesis 8 figure first."));
    EXPECT_EQ(currentPage(), PanePage::Picker);
    addFigure();
    press(Region::CategoryBellyUp);
    EXPECT_EQ(browseState().currentCategory, 3);
    // The one pose stands upright, so lying belly up matches nothing: no current pose.
    EXPECT_EQ(tarnwickSettings().browsePosition, -1);
    EXPECT_EQ(statusLineText(), QStringLiteral("NO MATCHING POSES FOUND"));
}

TEST(ButtonCode, LeftRightMiddle)
{
    // The first three match kLeft, kRight and kMiddle, which the tests above pass straight to
    // pressPane.
    EXPECT_EQ(buttonCode(Qt::LeftButton), 1);
    EXPECT_EQ(buttonCode(Qt::RightButton), 2);
    EXPECT_EQ(buttonCode(Qt::MiddleButton), 3);
    EXPECT_EQ(buttonCode(Qt::BackButton), 0);
}

} // namespace
