// The plug-in library as the host sees it: loaded from its file and reached through its two
// entry points only.
#include "common/testapp.h"

#include <dzaction.h>
#include <dzactionmgr.h>
#include <dzapp.h>
#include <dzclassfactory.h>
#include <dzdialoganswers.h>
#include <dzfigurefactory.h>
#include <dzmainwindow.h>
#include <dzpane.h>
#include <dzpaneaction.h>
#include <dzpanegroup.h>
#include <dzpanemgr.h>
#include <dzplugin.h>
#include <dzpluginmgr.h>

#include <QFile>
#include <QLibrary>
#include <QMenu>
#include <QMessageBox>
#include <QScriptEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The space in this path is deliberate test data: it goes unescaped into the link that the
// description tests spell out in full, so those literals have to change with it.
const char *const docsPath = "/opt/host docs";

// Either pointer stays null when the copy, the load or the lookup of its symbol fails, so a user
// has to check it before calling through it. The pointers outlive the QLibrary that gave them
// because the library itself stays loaded.
struct EntryPoints {
    QString file;
    DzGetSDKVersionFunc getSDKVersion = nullptr;
    DzGetPluginDefinitionFunc getPluginDefinition = nullptr;
};

// Loads a private copy of the built plug-in, so its static objects are built afresh by this load
// (with whatever documentation path dzApp has now). The copy stays loaded until the test ends:
// the handle goes, and a QLibrary's destructor never unloads.
EntryPoints loadCopy(const QString &dir, const QString &copyName)
{
    EntryPoints e;
    e.file = dir + QLatin1Char('/') + copyName + QStringLiteral(".so");
    // QFile::copy refuses to overwrite, so each test needs its own copyName within the shared
    // folder. A name used twice would come back with both pointers null.
    if (!QFile::copy(QStringLiteral(TARNWICK_PLUGIN_FILE), e.file))
        return e;
    QLibrary library(e.file);
    if (!library.load())
        return e;
    // The lookup is by plain symbol name, and resolve() gives null for a symbol the library does
    // not export.
    e.getSDKVersion = reinterpret_cast<DzGetSDKVersionFunc>(library.resolve("getSDKVersion"));
    e.getPluginDefinition = reinterpret_cast<DzGetPluginDefinitionFunc>(library.resolve("getPluginDefinition"));
    return e;
}

// The pane's class lives in the plug-in and not in this program, so it is recognised by its name.
// allWidgets() also lists hidden and parentless widgets, so a pane that was made but never shown
// is counted.
int livePanes()
{
    int n = 0;
    for (QWidget *w : QApplication::allWidgets())
        n += w->inherits("DzTarnwickPane") ? 1 : 0;
    return n;
}

// One DzApp, one temporary folder and one loaded copy of the plug-in serve the whole suite. A test
// that changes any of these has to put it back, or the tests after it see the change.
class PluginEntryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testApp();
        dzInitCore();
        folders = new QTemporaryDir;
        app = new DzApp;
        app->setDataFolderPath(folders->path() + QStringLiteral("/data"));
        app->setTempPath(folders->path() + QStringLiteral("/temp"));
        // This has to come before loadCopy(), because the library reads the path once, while it
        // loads. Set later, it would not reach the description of the shared copy.
        app->setDocumentationPath(QString::fromUtf8(docsPath));
        plugin = loadCopy(folders->path(), QStringLiteral("tarnwick-a"));
        DzDialogAnswers::setEnabled(true);
    }
    static void TearDownTestSuite()
    {
        DzDialogAnswers::setEnabled(false);
        // The application goes before the folder that holds its data and temp paths; deleting the
        // QTemporaryDir removes that folder from the disk.
        delete app;
        delete folders;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp() makes gtest skip the test body, which is why the tests use
        // plugin and definition without checking them again.
        ASSERT_NE(plugin.getSDKVersion, nullptr);
        ASSERT_NE(plugin.getPluginDefinition, nullptr);
        definition = plugin.getPluginDefinition();
        ASSERT_NE(definition, nullptr);
        // The log is shared by the suite; emptying it here lets a test count just the dialogs it
        // opened itself.
        DzDialogAnswers::clearLog();
    }

    // The index is the plug-in's registration order: 0 pane, 1 pane action, 2 About action, 3
    // sheet pane, 4 sheet action. The tests below rely on these positions.
    DzClassFactory *factory(int i) const { return definition->getClassFactory(i); }

    static QTemporaryDir *folders;
    static DzApp *app;
    static EntryPoints plugin;
    // Borrowed from the library, which hands out the same object on each call; the fixture does
    // not delete it.
    DzPlugin *definition = nullptr;
};

QTemporaryDir *PluginEntryTest::folders = nullptr;
DzApp *PluginEntryTest::app = nullptr;
EntryPoints PluginEntryTest::plugin;

TEST_F(PluginEntryTest, ReportsTheSdkVersionItIsBuiltAgainst)
{
    EXPECT_EQ(plugin.getSDKVersion(), DzVersion(4, 5, 0, 100));
}

TEST_F(PluginEntryTest, DefinitionNamesThePluginItsAuthorAndVersion)
{
    EXPECT_EQ(definition->getName(), QStringLiteral("Tarnwick"));
    EXPECT_EQ(definition->getAuthor(), QStringLiteral("Brindlecomb"));
    // The About box test expects the same version written as "v0.93", so a new version number has
    // to be changed in both places.
    EXPECT_EQ(definition->getVersion(), DzVersion(0, 93, 0, 0));
    // The same object on every call: the host keeps the pointer.
    EXPECT_EQ(plugin.getPluginDefinition(), definition);
}

TEST_F(PluginEntryTest, DescriptionLinksTheDocumentationUnderTheHostsPath)
{
    EXPECT_EQ(definition->getDescription(),
              QStringLiteral("<a href=\"/opt/host docs/Tarnwick/index.htm\">Documentation</a><br><br>"
                             "This is the Tarnwick plugin."));
}

TEST_F(PluginEntryTest, AnEmptyDocumentationPathLinksFromTheRoot)
{
    // The path is read when the library loads: a fresh copy loaded with no documentation path.
    app->setDocumentationPath(QString());
    const EntryPoints copy = loadCopy(folders->path(), QStringLiteral("tarnwick-nodocs"));
    // The path is restored before the first assertion, since a failed ASSERT returns at once and
    // would leave later tests with an empty path.
    app->setDocumentationPath(QString::fromUtf8(docsPath));
    ASSERT_NE(copy.getPluginDefinition, nullptr);
    // With nothing in front, the fixed part "/Tarnwick/index.htm" is all that remains of the link.
    EXPECT_EQ(copy.getPluginDefinition()->getDescription(),
              QStringLiteral("<a href=\"/Tarnwick/index.htm\">Documentation</a><br><br>This is the Tarnwick plugin."));
    // Each copy keeps the description it was loaded with.
    EXPECT_TRUE(definition->getDescription().contains(QStringLiteral("/opt/host docs/Tarnwick/index.htm")));
}

TEST_F(PluginEntryTest, FactoriesInOrderWithTheirFixedGuids)
{
    // The host knows the classes by these GUIDs: they must never change. The pose sheet and its
    // action come after the three the plug-in always had.
    const struct { const char *className; const char *guid; } expected[] = {
        {"DzTarnwickPane", "{31BE471B-2F53-4624-9B33-33C37533E3BA}"},
        {"DzTarnwickPaneAction", "{A19F2EE8-FDD4-4ACC-BEF0-8C5DBF9FEEA4}"},
        {"TarnwickAboutAction", "{9098BA4C-7272-46E0-A090-4352EB8DB574}"},
        {"DzTarnwickSheetPane", "{5D0C2E7A-94B1-4F3E-8A6D-2B7E1C9F4A05}"},
        {"DzTarnwickSheetPaneAction", "{C3A85F12-6E04-4B9D-B1F7-0D92E4A6B83C}"},
    };
    const int n = int(sizeof(expected) / sizeof(expected[0]));
    // Fatal, because the loop below calls through every factory up to n and a shorter list would
    // give it a null pointer.
    ASSERT_EQ(definition->getNumClassFactories(), n);
    // With five factories the valid indexes are 0 to 4, and the first one past the end has to
    // answer null.
    EXPECT_EQ(definition->getClassFactory(n), nullptr);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(expected[i].className);
        EXPECT_EQ(factory(i)->getClassName(), QLatin1String(expected[i].className));
        EXPECT_EQ(factory(i)->getClassID(), DzGuid::fromString(QLatin1String(expected[i].guid)));
        // Guards the comparison above: if a GUID text failed to parse, two null GUIDs could match
        // each other and the test would pass for nothing.
        EXPECT_FALSE(factory(i)->getClassID().isNull());
        // Comparing with the earlier factories alone covers each pair once, which makes 0+1+2+3+4
        // = 10 comparisons for five factories.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(factory(j)->getClassID(), factory(i)->getClassID()) << expected[j].className;
    }
}

TEST_F(PluginEntryTest, LoadingCreatesNoPaneUntilItsFactoryIsAsked)
{
    // The test compares against a starting count and not against zero, so a pane left alive
    // elsewhere does not upset it.
    const int before = livePanes();
    const EntryPoints copy = loadCopy(folders->path(), QStringLiteral("tarnwick-nopane"));
    ASSERT_NE(copy.getPluginDefinition, nullptr);
    EXPECT_EQ(livePanes(), before);
    // The pane comes from the fresh copy's own factory. It has no parent to delete it, so the
    // unique_ptr does.
    std::unique_ptr<QObject> pane(copy.getPluginDefinition()->getClassFactory(0)->createInstance());
    EXPECT_EQ(livePanes(), before + 1);
}

TEST_F(PluginEntryTest, PaneFactoryMakesAnUnparentedPaneLabelledTarnwick)
{
    std::unique_ptr<QObject> object(factory(0)->createInstance());
    auto *pane = qobject_cast<DzPane *>(object.get());
    ASSERT_NE(pane, nullptr);
    EXPECT_STREQ(pane->metaObject()->className(), "DzTarnwickPane");
    EXPECT_EQ(pane->parent(), nullptr);
    EXPECT_EQ(pane->getLabel(), QStringLiteral("Tarnwick"));
    // The slots the host may connect to, in the declared order.
    const QMetaObject *mo = pane->metaObject();
    // indexOfSlot() counts inherited methods too, and methodOffset() is the first index that
    // belongs to the class itself. An index at or above it therefore proves that the pane declares
    // the slot; a missing slot gives -1 and fails as well.
    const int first = mo->indexOfSlot("visibilityDidChange(bool)");
    ASSERT_GE(first, mo->methodOffset());
    EXPECT_EQ(mo->indexOfSlot("toolTipsTextTimerUpdate()"), first + 1);
    EXPECT_EQ(mo->indexOfSlot("infoBannerShowTimerUpdate()"), first + 2);
}

TEST_F(PluginEntryTest, PaneActionFactoryMakesAPaneActionForThePane)
{
    std::unique_ptr<QObject> object(factory(1)->createInstance());
    auto *action = qobject_cast<DzPaneAction *>(object.get());
    ASSERT_NE(action, nullptr);
    EXPECT_STREQ(action->metaObject()->className(), "DzTarnwickPaneAction");
    // The action knows its pane by class name alone, so this text has to match the name that
    // factory 0 reports.
    EXPECT_EQ(action->getPaneClass(), QStringLiteral("DzTarnwickPane"));
    EXPECT_EQ(action->getDefaultMenuPath(), QStringLiteral("&Window/Panes"));
}

TEST_F(PluginEntryTest, SheetFactoriesMakeAnUnparentedSheetAndItsWindowMenuAction)
{
    std::unique_ptr<QObject> object(factory(3)->createInstance());
    auto *sheet = qobject_cast<DzPane *>(object.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_STREQ(sheet->metaObject()->className(), "DzTarnwickSheetPane");
    EXPECT_EQ(sheet->parent(), nullptr);
    EXPECT_EQ(sheet->getLabel(), QStringLiteral("Pose Sheet"));

    std::unique_ptr<QObject> actionObject(factory(4)->createInstance());
    auto *action = qobject_cast<DzPaneAction *>(actionObject.get());
    ASSERT_NE(action, nullptr);
    EXPECT_STREQ(action->metaObject()->className(), "DzTarnwickSheetPaneAction");
    // The same tie by name as for the main pane: the sheet action has to name the class made by
    // factory 3.
    EXPECT_EQ(action->getPaneClass(), QStringLiteral("DzTarnwickSheetPane"));
    EXPECT_EQ(action->getDefaultMenuPath(), QStringLiteral("&Window/Panes"));
}

TEST_F(PluginEntryTest, AboutActionOpensTheAboutBoxFromThePaneOptionMenu)
{
    std::unique_ptr<QObject> object(factory(2)->createInstance());
    auto *action = qobject_cast<DzAction *>(object.get());
    ASSERT_NE(action, nullptr);
    EXPECT_STREQ(action->metaObject()->className(), "TarnwickAboutAction");
    EXPECT_EQ(action->text(), QStringLiteral("About"));
    EXPECT_EQ(action->getDescription(), QString());
    // The pane's class name followed by "::" puts the action in that pane's option menu instead of
    // the main menu; the last test sees it arrive there.
    EXPECT_EQ(action->getDefaultMenuPath(), QStringLiteral("DzTarnwickPane::"));

    // The box carries the plug-in's icon, decoded from the library's own resources.
    QSize iconSize;
    // The handler holds a reference to the local iconSize, so it has to run before this test
    // returns; trigger() below opens the box and uses it. A dialog that is no QMessageBox leaves
    // the size invalid, which fails the check after it.
    DzDialogAnswers::queueHandler([&iconSize](QDialog *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d))
            iconSize = box->iconPixmap().size();
        return QStringLiteral("OK");
    });
    action->trigger();
    EXPECT_EQ(iconSize, QSize(64, 64));
    const QList<DzDialogAnswers::Entry> log = DzDialogAnswers::log();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].title, QStringLiteral("About Tarnwick plugin"));
    EXPECT_TRUE(log[0].text.startsWith(QStringLiteral("Tarnwick v0.93\n\n"))) << qPrintable(log[0].text);
    // Some text has to follow the heading, whatever its wording.
    EXPECT_GT(log[0].text.size(), QStringLiteral("Tarnwick v0.93\n\n").size());
}

TEST_F(PluginEntryTest, ScriptRegistrationSetsUndeletableConstructors)
{
    QScriptEngine &engine = *app->getScriptEngine();
    for (int i = 0; i < definition->getNumClassFactories(); ++i)
        factory(i)->registerScriptConstructor(&engine);
    for (const char *name : {"DzTarnwickPane", "DzTarnwickPaneAction", "TarnwickAboutAction", "DzTarnwickSheetPane",
                             "DzTarnwickSheetPaneAction"})
        EXPECT_TRUE(engine.globalObject().property(QLatin1String(name)).isFunction()) << name;
    // Deleting a protected property outside strict mode throws nothing and simply has no effect,
    // so the proof is that the constructor is still there afterwards.
    engine.evaluate(QStringLiteral("delete TarnwickAboutAction;"));
    EXPECT_TRUE(engine.globalObject().property(QStringLiteral("TarnwickAboutAction")).isFunction());
    const QScriptValue made = engine.evaluate(QStringLiteral("new TarnwickAboutAction()"));
    ASSERT_FALSE(engine.hasUncaughtException()) << qPrintable(made.toString());
    std::unique_ptr<QObject> object(made.toQObject());
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->metaObject()->className(), "TarnwickAboutAction");
}

TEST_F(PluginEntryTest, TheHostPlacesItsActionsAndCreatesThePaneOnFirstShow)
{
    DzMainWindow window;
    DzPluginMgr mgr;
    // The fixture has already loaded this same file, so the manager has to arrive at the
    // definition object that is already in use.
    DzPlugin *loaded = mgr.loadPlugin(plugin.file);
    ASSERT_EQ(loaded, definition);
    EXPECT_EQ(mgr.loadPlugin(plugin.file), definition);  // a second load gives the same definition
    mgr.registerClasses(loaded);

    DzActionMgr *actions = window.getActionMgr();
    EXPECT_NE(actions->findAction(QStringLiteral("DzTarnwickPaneAction")), nullptr);
    DzAction *about = actions->findAction(QStringLiteral("TarnwickAboutAction"));
    ASSERT_NE(about, nullptr);
    // Exactly one action is expected here, so any further action the plug-in adds to this menu has
    // to be added to the list.
    EXPECT_EQ(actions->getPaneOptionActions(QStringLiteral("DzTarnwickPane")), QList<DzAction *>{about});

    DzPaneMgr *panes = window.getPaneMgr();
    // Registering the classes must not build the pane; showPane() builds it, and from then on
    // findPane() gives that same object.
    EXPECT_EQ(panes->findPane(QStringLiteral("DzTarnwickPane")), nullptr);
    DzPane *pane = panes->showPane(QStringLiteral("DzTarnwickPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(panes->findPane(QStringLiteral("DzTarnwickPane")), pane);
    EXPECT_EQ(panes->showPane(QStringLiteral("DzTarnwickPane")), pane);  // created once
    ASSERT_NE(pane->getPaneGroup(), nullptr);
    EXPECT_TRUE(pane->getPaneGroup()->optionsMenu()->actions().contains(about));
}

} // namespace
