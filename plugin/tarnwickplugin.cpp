/*
 * Builds the plug-in definition and one factory for each pane and action class, and hands the
 * definition to the host. Each factory's constructor registers the factory with the definition it
 * is given, so loading the library fills the class list before getPluginDefinition is called. The
 * GUID constants tie the registered classes to the host's record of them.
 */
#include "plugin/tarnwickplugin.h"

#include "pane/dztarnwickpane.h"
#include "pane/sheet/dztarnwicksheetpane.h"
#include "plugin/dztarnwickpaneaction.h"
#include "plugin/dztarnwicksheetpaneaction.h"
#include "plugin/tarnwickaboutaction.h"

#include <dzapp.h>
#include <dzclassfactory.h>
#include <dzguid.h>

// The definition and the factories are statics of this one file, so they are built in the order
// written (definition, pane, pane action, About action, then the pose sheet and its action) and
// destroyed in reverse.

namespace {

// The host identifies the classes by these: they never change between releases.
const char *const paneGuid = "{31BE471B-2F53-4624-9B33-33C37533E3BA}";
// Each class needs a GUID of its own; with a shared one the host could not tell the two classes
// apart.
const char *const paneActionGuid = "{A19F2EE8-FDD4-4ACC-BEF0-8C5DBF9FEEA4}";
const char *const aboutActionGuid = "{9098BA4C-7272-46E0-A090-4352EB8DB574}";
const char *const sheetPaneGuid = "{5D0C2E7A-94B1-4F3E-8A6D-2B7E1C9F4A05}";
const char *const sheetPaneActionGuid = "{C3A85F12-6E04-4B9D-B1F7-0D92E4A6B83C}";

class TarnwickPlugin : public DzPlugin {
public:
    TarnwickPlugin() : DzPlugin(QStringLiteral("Tarnwick"), QString(), QString())
    {
        setAuthor(QStringLiteral("Brindlecomb"));
        // The fallback pane's versionText spells the same 0.93, so the two have to change
        // together.
        setVersion(0, 93, 0, 0);
        // This runs while the library's statics are built, so dzApp is tested; without it the path
        // is empty and the link begins at "/Tarnwick".
        const QString docs = dzApp ? dzApp->getDocumentationPath() : QString();
        setDescription(QStringLiteral("<a href=\"%1/Tarnwick/index.htm\">Documentation</a><br><br>"
                                      "This is the Tarnwick plugin.")
                           .arg(docs));
    }
};

class DzTarnwickPaneFactory : public DzTClassFactory<DzTarnwickPane> {
public:
    // The GUID texts are pointers to literals, set before any constructor runs, so they can be
    // read during static construction.
    explicit DzTarnwickPaneFactory(DzPlugin &plugin)
        : DzTClassFactory(&DzTarnwickPane::staticMetaObject, DzGuid::fromString(QLatin1String(paneGuid)))
    {
        plugin.addClassFactory(this);
    }
};

class DzTarnwickPaneActionFactory : public DzTClassFactory<DzTarnwickPaneAction> {
public:
    explicit DzTarnwickPaneActionFactory(DzPlugin &plugin)
        : DzTClassFactory(&DzTarnwickPaneAction::staticMetaObject, DzGuid::fromString(QLatin1String(paneActionGuid)))
    {
        plugin.addClassFactory(this);
    }
};

class TarnwickAboutActionFactory : public DzTClassFactory<TarnwickAboutAction> {
public:
    explicit TarnwickAboutActionFactory(DzPlugin &plugin)
        : DzTClassFactory(&TarnwickAboutAction::staticMetaObject, DzGuid::fromString(QLatin1String(aboutActionGuid)))
    {
        plugin.addClassFactory(this);
    }
};

class DzTarnwickSheetPaneFactory : public DzTClassFactory<DzTarnwickSheetPane> {
public:
    explicit DzTarnwickSheetPaneFactory(DzPlugin &plugin)
        : DzTClassFactory(&DzTarnwickSheetPane::staticMetaObject, DzGuid::fromString(QLatin1String(sheetPaneGuid)))
    {
        plugin.addClassFactory(this);
    }
};

class DzTarnwickSheetPaneActionFactory : public DzTClassFactory<DzTarnwickSheetPaneAction> {
public:
    explicit DzTarnwickSheetPaneActionFactory(DzPlugin &plugin)
        : DzTClassFactory(&DzTarnwickSheetPaneAction::staticMetaObject,
                          DzGuid::fromString(QLatin1String(sheetPaneActionGuid)))
    {
        plugin.addClassFactory(this);
    }
};

// Has to stand above the factories, whose constructors call addClassFactory on it.
TarnwickPlugin plugin;
DzTarnwickPaneFactory paneFactory(plugin);
DzTarnwickPaneActionFactory paneActionFactory(plugin);
TarnwickAboutActionFactory aboutActionFactory(plugin);
DzTarnwickSheetPaneFactory sheetPaneFactory(plugin);
// A further pane or action class needs both a factory class above and a static of it here; without
// the static, nothing registers the class.
DzTarnwickSheetPaneActionFactory sheetPaneActionFactory(plugin);

} // namespace

DzVersion getSDKVersion()
{
    return DzVersion(4, 5, 0, 100);
}

DzPlugin *getPluginDefinition()
{
    // The address of a static, so the caller must not delete it.
    return &plugin;
}
