/*
 * Loads plug-in libraries and hands their factories to the rest of the host. loadPlugin() loads
 * the library, checks its SDK version and only then asks for its definition; a failure at any step
 * is recorded and gives nullptr. Loading itself only emits pluginLoaded. registerClasses() is a
 * separate step that adds panes and actions only when a main window exists, so the window has to
 * be made first.
 */
#include "dzpluginmgr.h"

#include "dzaction.h"
#include "dzactionmgr.h"
#include "dzapp.h"
#include "dzclassfactory.h"
#include "dzmainwindow.h"
#include "dzpane.h"
#include "dzpanemgr.h"
#include "dzplugin.h"
#include "dzversion.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

DzPluginMgr::DzPluginMgr(QObject *parent) : DzBase(parent)
{
    setName(QStringLiteral("PluginMgr"));
}

// Releases the handles without unloading (a QLibrary's destructor never unloads): objects their
// factories made may still be alive.
DzPluginMgr::~DzPluginMgr() = default;

DzPlugin *DzPluginMgr::loadPlugin(const QString &file, QString *error)
{
    // The canonical path resolves links and relative parts, so one library reached by two paths is
    // loaded once. It is empty when the file does not exist.
    const QString path = QFileInfo(file).canonicalFilePath();
    auto fail = [&](const QString &why) -> DzPlugin * {
        const QString message = QStringLiteral("%1: %2").arg(file, why);
        m_errors.append(message);
        if (error)
            *error = message;
        return nullptr;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no such file"));
    const int known = m_files.indexOf(path);
    if (known >= 0)
        return m_plugins[known];

    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        return fail(library->errorString());
    auto getVersion = reinterpret_cast<DzGetSDKVersionFunc>(library->resolve("getSDKVersion"));
    auto getDefinition = reinterpret_cast<DzGetPluginDefinitionFunc>(library->resolve("getPluginDefinition"));
    // From here on the library is loaded, so a refusal also has to unload it.
    const auto refuse = [&](const QString &why) {
        library->unload();
        return fail(why);
    };
    if (!getVersion || !getDefinition)
        return refuse(QStringLiteral("not a plug-in (getSDKVersion or getPluginDefinition is missing)"));
    const DzVersion sdk = getVersion();
    // The major version must match and the plug-in's minor must not be newer: a host at 2.3, say,
    // takes 2.1 but refuses 2.4 and 1.3.
    if (sdk.getMajor() != DZ_SDK_VERSION.getMajor() || sdk.getMinor() > DZ_SDK_VERSION.getMinor())
        return refuse(QStringLiteral("built against SDK %1, this host offers %2")
                          .arg(sdk.toString(), DZ_SDK_VERSION.toString()));
    DzPlugin *plugin = getDefinition();
    if (!plugin)
        return refuse(QStringLiteral("getPluginDefinition returned nothing"));
    // These lists share one index, which the lookup of a known path relies on, so they must grow
    // together.
    m_plugins.append(plugin);
    m_files.append(path);
    m_libraries.push_back(std::move(library));
    emit pluginLoaded(plugin);
    return plugin;
}

int DzPluginMgr::loadPlugins(const QString &dir)
{
    int loaded = 0;
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &fi : files) {
        if (!QLibrary::isLibrary(fi.fileName()))
            continue;
        QString error;
        // One failed library does not stop the rest, and one that was loaded before counts as
        // loaded again.
        if (loadPlugin(fi.filePath(), &error))
            ++loaded;
        else
            qWarning("DzPluginMgr: %s", qPrintable(error));
    }
    return loaded;
}

DzPlugin *DzPluginMgr::getPlugin(int i) const
{
    return m_plugins.value(i, nullptr);
}

QString DzPluginMgr::getPluginFile(int i) const
{
    return m_files.value(i);
}

void DzPluginMgr::registerClasses(DzPlugin *plugin)
{
    if (!plugin)
        return;
    DzMainWindow *window = dzApp ? dzApp->getInterface() : nullptr;
    for (int i = 0; i < plugin->getNumClassFactories(); ++i) {
        DzClassFactory *factory = plugin->getClassFactory(i);
        if (dzApp)
            factory->registerScriptConstructor(dzApp->getScriptEngine());
        if (!window)
            continue;
        // A pane class is only registered, to be created when first shown. For an action class
        // addAction() runs inside the condition, and its result decides whether to warn.
        if (factory->createsA(&DzPane::staticMetaObject))
            window->getPaneMgr()->addPaneFactory(factory);
        else if (factory->createsA(&DzAction::staticMetaObject) && !window->getActionMgr()->addAction(factory))
            qWarning("DzPluginMgr: %s made no action", qPrintable(factory->getClassName()));
    }
}
