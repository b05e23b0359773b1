// Panes, pane groups, the pane manager and pane actions of the main window.
#include "common/testapp.h"

#include <dzaction.h>
#include <dzactionmgr.h>
#include <dzapp.h>
#include <dzclassfactory.h>
#include <dzmainwindow.h>
#include <dzpane.h>
#include <dzpaneaction.h>
#include <dzpanegroup.h>
#include <dzpanemgr.h>

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// Counts its constructions, so that a test can tell when a factory really makes a pane. It stands
// outside the unnamed namespace so that its meta-object carries the plain class name "TestPane",
// by which the pane manager looks it up.
class TestPane : public DzPane {
    Q_OBJECT
public:
    TestPane() : DzPane(QStringLiteral("Test")) { ++made; }
    static int made;
};
int TestPane::made = 0;

class TestOptionAction : public DzAction {
    Q_OBJECT
public:
    TestOptionAction() : DzAction(QStringLiteral("Option"), QString()) {}
    // Names a pane class instead of a menu of the window, which sends the action to the options
    // menu of the group that holds that pane.
    QString getDefaultMenuPath() const override { return QStringLiteral("TestPane::"); }
};

namespace {

class PanesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        app = std::make_unique<DzApp>();
        window = std::make_unique<DzMainWindow>();
        panes = window->getPaneMgr();
        // Right is created first and so is group 0, where a pane made by a factory lands. Swapping
        // these two lines changes what the tests see.
        right = panes->createPaneGroup(QStringLiteral("Right"), Qt::RightDockWidgetArea);
        left = panes->createPaneGroup(QStringLiteral("Left"), Qt::LeftDockWidgetArea);
        window->show();
        TestPane::made = 0;
    }
    void TearDown() override
    {
        // The window goes before the application it is registered with. Doing this here also ends
        // it while factory still exists; as the last member, factory would otherwise be destroyed
        // before the window.
        window.reset();
        app.reset();
    }
    std::unique_ptr<DzApp> app;
    std::unique_ptr<DzMainWindow> window;
    // These pointers are borrowed from the window and are not deleted by the fixture.
    DzPaneMgr *panes = nullptr;
    DzPaneGroup *right = nullptr, *left = nullptr;
    DzTClassFactory<TestPane> factory{&TestPane::staticMetaObject, DzGuid::fromString(QStringLiteral("{8C1B2D0E-1111-4A2B-9C3D-0123456789AB}"))};
};

TEST_F(PanesTest, AFactoryPaneIsCreatedOnceOnFirstShowIntoGroupZero)
{
    // Registering makes no pane: the count stays 0 until the first showPane, and the second one
    // returns the same object. An unknown class name gives nullptr.
    ASSERT_TRUE(panes->addPaneFactory(&factory));
    EXPECT_EQ(panes->findPane(QStringLiteral("TestPane")), nullptr);
    EXPECT_EQ(TestPane::made, 0);
    DzPane *pane = panes->showPane(QStringLiteral("TestPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(TestPane::made, 1);
    EXPECT_EQ(pane->getPaneGroup(), panes->getPaneGroup(0));
    EXPECT_EQ(panes->showPane(QStringLiteral("TestPane")), pane);
    EXPECT_EQ(TestPane::made, 1);
    EXPECT_EQ(panes->showPane(QStringLiteral("NoSuchPane")), nullptr);
}

TEST_F(PanesTest, OnlyPaneClassesAreTakenAsPaneFactories)
{
    DzTClassFactory<TestOptionAction> actionFactory(&TestOptionAction::staticMetaObject, DzGuid());
    EXPECT_FALSE(panes->addPaneFactory(&actionFactory));
    EXPECT_FALSE(panes->addPaneFactory(nullptr));
    // Refused factories, the null one included, must leave no class name behind.
    EXPECT_TRUE(panes->getPaneClassNames().isEmpty());
}

TEST_F(PanesTest, FindPaneMatchesTheExactClassName)
{
    auto *pane = new TestPane;
    panes->addPane(pane, left);
    EXPECT_EQ(panes->findPane(QStringLiteral("TestPane")), pane);
    // The pane derives from DzPane, yet the base name does not find it; only its own class name
    // does.
    EXPECT_EQ(panes->findPane(QStringLiteral("DzPane")), nullptr);
    // Deleting a pane directly is allowed. It has to drop out of both the manager and its group,
    // or they would keep a dangling pointer.
    delete pane;
    EXPECT_EQ(panes->findPane(QStringLiteral("TestPane")), nullptr);
    EXPECT_EQ(panes->getNumPanes(), 0);
    EXPECT_EQ(left->getNumPanes(), 0);
}

TEST_F(PanesTest, VisibilityFollowsTabsGroupsAndMinimizing)
{
    auto *a = new TestPane;
    auto *b = new TestPane;
    // Attached before the pane is added, so that the first signal, which reports it as shown, is
    // caught.
    QSignalSpy aSeen(a, &DzPane::visibilityChanged);
    panes->addPane(a, right);
    panes->addPane(b, right);
    EXPECT_TRUE(a->isPaneShown());
    EXPECT_FALSE(b->isPaneShown());
    b->showPane();
    EXPECT_TRUE(b->isPaneShown());
    EXPECT_FALSE(a->isPaneShown());
    right->setMinimized(true);
    EXPECT_FALSE(b->isPaneShown());
    right->restore();
    EXPECT_TRUE(b->isPaneShown());
    // Pane a is shown on being added and hidden when b comes to the front. Only the first and last
    // signals are fixed, so extra ones in between are accepted.
    ASSERT_GE(aSeen.size(), 2);
    EXPECT_TRUE(aSeen.first().at(0).toBool());
    EXPECT_FALSE(aSeen.last().at(0).toBool());
}

TEST_F(PanesTest, MovingToAnotherGroupMakesItThatGroupsCurrentPane)
{
    auto *pane = new TestPane;
    panes->addPane(pane, left);
    pane->moveToGroup(right);
    EXPECT_EQ(pane->getPaneGroup(), right);
    EXPECT_EQ(right->getCurrentPane(), pane);
    EXPECT_EQ(left->getNumPanes(), 0);
    pane->moveToGroup(nullptr);  // nothing happens
    EXPECT_EQ(pane->getPaneGroup(), right);
}

TEST_F(PanesTest, ShowingAMinimizedGroupsPaneRestoresTheGroup)
{
    auto *pane = new TestPane;
    panes->addPane(pane, right);
    right->setMinimized(true);
    // Hidden as well as minimized, so showPane has to undo both. isHidden reads the hide request
    // itself and not whether the group is on screen.
    right->hide();
    pane->showPane();
    EXPECT_FALSE(right->isMinimized());
    EXPECT_FALSE(right->isHidden());
}

TEST_F(PanesTest, PaneActionsGoToWindowPanesAndOptionActionsToTheirPane)
{
    auto *pane = new TestPane;
    panes->addPane(pane, right);
    auto *paneAction = new DzPaneAction(QStringLiteral("TestPane"));
    auto *option = new TestOptionAction;
    window->getActionMgr()->addAction(paneAction);
    window->getActionMgr()->addAction(option);
    EXPECT_EQ(window->getActionMgr()->findAction(QStringLiteral("TestOptionAction")), option);
    EXPECT_EQ(window->getActionMgr()->findAction(QStringLiteral("DzPaneAction")), paneAction);
    EXPECT_EQ(window->getActionMgr()->findAction(QStringLiteral("Nothing")), nullptr);

    // The menu already exists if adding the pane action created it; the call then returns that
    // same menu, so its contents can be checked.
    QMenu *panesMenu = window->findOrCreateMenu(QStringLiteral("Window/Panes"));
    EXPECT_TRUE(panesMenu->actions().contains(paneAction));
    EXPECT_FALSE(panesMenu->actions().contains(option));
    EXPECT_TRUE(right->optionsMenu()->actions().contains(option));
    // The pane's label once the action follows it; checked while it is on screen.
    EXPECT_EQ(paneAction->text(), QStringLiteral("Test"));
    EXPECT_TRUE(paneAction->isChecked());
    paneAction->trigger();  // unchecks: hides
    EXPECT_FALSE(pane->isPaneShown());
    paneAction->trigger();
    EXPECT_TRUE(pane->isPaneShown());
}

// Mnemonic marks are ignored when a path is matched, so both spellings lead to one menu. An empty
// path names no menu and gives nullptr.
TEST_F(PanesTest, MenuPathsFindTheSameMenusWhateverTheirMnemonics)
{
    QMenu *a = window->findOrCreateMenu(QStringLiteral("&Window/Panes"));
    QMenu *b = window->findOrCreateMenu(QStringLiteral("Window/&Panes"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(window->findOrCreateMenu(QString()), nullptr);
}

TEST_F(PanesTest, ThePanesGoBeforeTheWindowStopsBeingTheInterface)
{
    struct WatchingPane : DzPane {
        bool *sawInterface;
        explicit WatchingPane(bool *flag) : DzPane(QStringLiteral("W")), sawInterface(flag) {}
        // Runs while the window is being destroyed and records whether the application still knew
        // the window at that moment. The test for dzApp comes first, as there may be no
        // application.
        ~WatchingPane() override { *sawInterface = dzApp && dzApp->getInterface() != nullptr; }
    };
    bool saw = false;
    panes->addPane(new WatchingPane(&saw), right);
    // Done by hand so that the flag can be read afterwards; saw has to outlive the pane that
    // writes to it. The later reset in TearDown finds an empty pointer and does nothing.
    window.reset();
    EXPECT_TRUE(saw);
    EXPECT_EQ(app->getInterface(), nullptr);
}

} // namespace

#include "panes_test.moc"
