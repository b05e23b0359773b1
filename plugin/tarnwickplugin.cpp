#include "plugin/tarnwickplugin.h"

#include "pane/dztarnwickpane.h"
#include "plugin/dztarnwickpaneaction.h"
#include "plugin/tarnwickaboutaction.h"

#include <dzapp.h>
#include <dzclassfactory.h>
#include <dzguid.h>

// The definition and the three factories are statics of this one file, so they are built in the
// order written (definition, pane, pane action, About action) and destroyed in reverse.

namespace {

// The host identifies the classes by these: they never change between releases.
const char *const paneGuid = "{31BE471B-2F53-4624-9B33-33C37533E3BA}";
const char *const paneActionGuid = "{A19F2EE8-FDD4-4ACC-BEF0-8C5DBF9FEEA4}";
const char *const aboutActionGuid = "{9098BA4C-7272-46E0-A090-4352EB8DB574}";

class TarnwickPlugin : public DzPlugin {
public:
    TarnwickPlugin() : DzPlugin(QStringLiteral("Tarnwick"), QString(), QString())
    {
        setAuthor(QStringLiteral("Brindlecomb"));
        setVersion(0, 93, 0, 0);
        const QString docs = dzApp ? dzApp->getDocumentationPath() : QString();
        setDescription(QStringLiteral("<a href=\"%1/Tarnwick/index.htm\">Documentation</a><br><br>"
                                      "This is the Tarnwick plugin.")
                           .arg(docs));
    }
};

class DzTarnwickPaneFactory : public DzTClassFactory<DzTarnwickPane> {
public:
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

TarnwickPlugin plugin;
DzTarnwickPaneFactory paneFactory(plugin);
DzTarnwickPaneActionFactory paneActionFactory(plugin);
TarnwickAboutActionFactory aboutActionFactory(plugin);

} // namespace

DzVersion getSDKVersion()
{
    return DzVersion(4, 5, 0, 100);
}

DzPlugin *getPluginDefinition()
{
    return &plugin;
}
