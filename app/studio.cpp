/*
 * Starts the studio, runs a script in it and takes pictures of its window. start() must come
 * first: it sets the folders, makes the window, adds the figure and loads the plug-ins, in that
 * order, and until the window exists screenshot() returns false and pane() null. Only unusable
 * folders make start() fail; a missing content folder, plug-in folder, pane or figure gives a
 * warning on stderr and the run goes on. Scripts reach this object through the API that start()
 * installs, and App.exit() ends up in requestExit(), whose status runScript() then returns.
 */
#include "studio.h"

#include "scriptapi.h"
#include "studiowindow.h"
#include "viewport.h"

#include <dzapp.h>
#include <dzcontentlibrarypane.h>
#include <dzcontentmgr.h>
#include <dzfigurefactory.h>
#include <dzpane.h>
#include <dzpanemgr.h>
#include <dzplugin.h>
#include <dzpluginmgr.h>
#include <dzscene.h>
#include <dzscript.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// The first of the folders that exists: where an installed studio keeps it beside its own folder
// (relative), else where the build tree has it; "" when neither is there.
QString firstFolder(const char *besideStudio, const char *inBuildTree)
{
    // The relative path is taken from the executable's folder, not the working directory, and
    // cleanPath() resolves its "..": /opt/t/bin/../share becomes /opt/t/share.
    for (const QString &dir : {QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(besideStudio),
                               QString::fromUtf8(inBuildTree)})
        if (QFileInfo(dir).isDir())
            return QDir::cleanPath(dir);
    return QString();
}

// The sample content bundled with the studio, or "" when it is not there.
QString bundledContent() { return firstFolder(TARNWICK_STUDIO_TO_CONTENT, TARNWICK_SAMPLES_DIR); }

// The folder of the plug-in built or installed with the studio.
QString builtPluginDir()
{
    const QString dir = firstFolder(TARNWICK_STUDIO_TO_PLUGINS, TARNWICK_PLUGIN_DIR);
    // With neither folder there, the build tree's path is returned anyway, so that loadPlugins()
    // can name it in its warning.
    return dir.isEmpty() ? QStringLiteral(TARNWICK_PLUGIN_DIR) : dir;
}

// A warning, on stderr.
void say(const QString &text)
{
    std::fprintf(stderr, "tarnwick-studio: %s\n", text.toLocal8Bit().constData());
}

// What the studio is doing, on stdout.
void tell(const QString &text)
{
    std::fprintf(stdout, "tarnwick-studio: %s\n", text.toLocal8Bit().constData());
    // stdout is buffered when it goes to a pipe or a file; flushing keeps these lines in order
    // with the warnings on stderr.
    std::fflush(stdout);
}
} // namespace

StudioDefaults studioDefaults()
{
    StudioDefaults d;
    // This location depends on the organisation and application names, so both must be set before
    // the call.
    d.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/data");
    d.tempDir = QDir::tempPath() + QStringLiteral("/tarnwick-studio/temp");
    d.docsDir = QCoreApplication::applicationDirPath() + QStringLiteral("/docs");
    d.contentDir = bundledContent();
    d.pluginsDir = builtPluginDir();
    d.screenshot = QDir::tempPath() + QStringLiteral("/tarnwick-studio.png");
    d.figures = DzFigureFactory::availableNames();
    return d;
}

Studio::Studio(const StudioOptions &options) : m_options(options), m_app(std::make_unique<DzApp>()) {}

Studio::~Studio()
{
    // The panes (plug-in code among them) go while the application is still whole.
    m_window.reset();
    // m_fresh is destroyed after this body, so a fresh folder is still there while the window and
    // the application shut down.
    m_app.reset();
}

bool Studio::makeFolders(QString *error)
{
    const StudioDefaults defaults = studioDefaults();
    QString data = m_options.dataDir.isEmpty() ? defaults.dataDir : m_options.dataDir;
    QString temp = m_options.tempDir.isEmpty() ? defaults.tempDir : m_options.tempDir;
    // A fresh run overrides the data and temp folders given in the options too.
    if (m_options.fresh) {
        m_fresh = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarnwick-studio-fresh-XXXXXX"));
        if (!m_fresh->isValid()) {
            *error = QStringLiteral("cannot create a fresh folder in %1").arg(QDir::tempPath());
            return false;
        }
        data = m_fresh->filePath(QStringLiteral("data"));
        temp = m_fresh->filePath(QStringLiteral("temp"));
    }
    for (const QString &dir : {data, temp})
        if (!QDir().mkpath(dir)) {
            *error = QStringLiteral("cannot create the folder %1").arg(dir);
            return false;
        }
    // Made absolute so that a later change of the working directory does not move the folder.
    m_app->setDataFolderPath(QDir::cleanPath(QFileInfo(data).absoluteFilePath()));
    m_app->setTempPath(QDir::cleanPath(QFileInfo(temp).absoluteFilePath()));
    m_app->setDocumentationPath(m_options.docsDir.isEmpty()
                                    ? defaults.docsDir
                                    : QDir::cleanPath(QFileInfo(m_options.docsDir).absoluteFilePath()));
    tell(m_options.fresh ? QStringLiteral("data folder %1 (fresh, removed at exit)").arg(m_app->getDataFolderPath())
                         : QStringLiteral("data folder %1").arg(m_app->getDataFolderPath()));
    // Must follow setDataFolderPath(), whose folder it uses; a fresh run therefore starts without
    // saved settings.
    m_app->setSettingsFilePath(m_app->getDataFolderPath() + QStringLiteral("/studio-settings.ini"));
    m_app->setOpensURLs(!m_options.offscreen && m_options.script.isEmpty());

    // Folders given in the options replace the bundled content. The default can be an empty
    // string, which the loop skips.
    const QStringList content = m_options.contentDirs.isEmpty() ? QStringList(defaults.contentDir) : m_options.contentDirs;
    for (const QString &dir : content) {
        if (dir.isEmpty())
            continue;
        if (!QFileInfo(dir).isDir())
            say(QStringLiteral("the content directory %1 does not exist (kept in the list)").arg(dir));
        m_app->getContentMgr()->addContentDirectory(dir);
    }
    return true;
}

bool Studio::start(QString *error)
{
    if (!makeFolders(error))
        return false;
    m_window = std::make_unique<StudioWindow>();
    installStudioScriptApi(m_app->getScriptEngine(), this);
    m_window->resize(1500, 1000);
    addStartFigure();
    m_window->show();
    settle();
    // The plug-ins' panes need the window's pane manager, and docking them can change the
    // viewport's size, so the figure is framed last.
    loadPlugins();
    m_window->settleDocks();
    settle();
    m_window->viewport()->frameFigure();
    return true;
}

void Studio::loadPlugins()
{
    DzPluginMgr *mgr = m_app->getPluginMgr();
    const QString dir = m_options.pluginsDir.isEmpty() ? builtPluginDir() : m_options.pluginsDir;
    if (!QFileInfo(dir).isDir()) {
        say(QStringLiteral("the plug-in folder %1 does not exist; no plug-ins loaded").arg(dir));
        return;
    }
    mgr->loadPlugins(dir);
    for (int i = 0; i < mgr->getNumPlugins(); ++i) {
        DzPlugin *plugin = mgr->getPlugin(i);
        tell(QStringLiteral("loaded %1 %2 from %3").arg(plugin->getName(), plugin->getVersion().toString(), mgr->getPluginFile(i)));
        mgr->registerClasses(plugin);
    }
    // The plug-ins' panes are created now, docked on the right.
    DzPaneMgr *panes = m_window->getPaneMgr();
    for (const QString &className : panes->getPaneClassNames())
        if (!panes->showPane(className))
            say(QStringLiteral("the pane %1 could not be created").arg(className));
}

void Studio::addStartFigure()
{
    const QString name = m_options.figure;
    if (name.isEmpty() || name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return;
    if (!m_window->addFromMenu(name))
        say(QStringLiteral("there is no built-in figure named %1 (known: %2)")
                .arg(name, DzFigureFactory::availableNames().join(QStringLiteral(", "))));
}

void Studio::settle()
{
    // Layouts and deferred work (tree rebuilds, dock sizes) settle within a few passes.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// -1 means that the script ended normally and the studio goes on; main() ends with any result from
// 0 up. An unreadable script gives 1, App.exit(3) gives 3.
int Studio::runScript(const QString &path)
{
    DzScript script;
    if (!script.loadFromFile(path)) {
        say(QStringLiteral("cannot read the script %1").arg(path));
        return 1;
    }
    const bool ok = script.execute({QFileInfo(path).absoluteFilePath()});
    // App.exit() aborts the evaluation, so this is tested before ok; otherwise a wanted exit would
    // be printed as an error.
    if (m_exitRequested)
        return m_exitCode;
    if (!ok) {
        std::fprintf(stderr, "%s:%d: %s\n", path.toLocal8Bit().constData(), script.errorLine(),
                     script.errorMessage().toLocal8Bit().constData());
        return 1;
    }
    settle();
    return -1;
}

bool Studio::screenshot(const QString &path)
{
    if (path.isEmpty() || !m_window)
        return false;
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        return false;
    // Pending layouts and repaints are delivered first, so the picture shows what the caller has
    // just changed.
    settle();
    return m_window->grab().save(path, "PNG");
}

DzPane *Studio::pane(const QString &className)
{
    if (!m_window)
        return nullptr;
    DzPaneMgr *panes = m_window->getPaneMgr();
    DzPane *p = panes->findPane(className);
    // A pane that already exists is returned as it is, without a call to showPane().
    return p ? p : panes->showPane(className);
}

QString Studio::contentLibraryFolder() const
{
    return m_window ? m_window->contentLibrary()->getCurrentFolder() : QString();
}

void Studio::requestExit(int code)
{
    // Only notes the request; runScript() reads it once the script has stopped.
    m_exitRequested = true;
    m_exitCode = code;
}
