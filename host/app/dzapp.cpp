/*
 * Builds and tears down the application object and gives scripts their way into the host. The
 * constructor puts itself in dzApp before it makes the two managers, so their construction already
 * finds the global set. The script engine waits for the first getScriptEngine call, which picks up
 * whatever main window is set by then. From that point setInterface keeps the script global
 * MainWindow in step with m_interface.
 */
#include "dzapp.h"

#include "dzaction.h"
#include "dzactionmgr.h"
#include "dzcontentmgr.h"
#include "dzmainwindow.h"
#include "dzpane.h"
#include "dzpanegroup.h"
#include "dzpanemgr.h"
#include "dzpluginmgr.h"
#include "dzscript.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScriptEngine>
#include <QUrl>

DzApp *dzApp = nullptr;

namespace {
// Host objects reach scripts as their QObject wrappers (the same wrapper each time).
template <class T>
void registerHostType(QScriptEngine *engine)
{
    qScriptRegisterMetaType<T *>(
        engine,
        [](QScriptEngine *e, T *const &object) {
            return e->newQObject(object, QScriptEngine::QtOwnership,
                                 QScriptEngine::PreferExistingWrapperObject | QScriptEngine::ExcludeDeleteLater);
        },
        [](const QScriptValue &value, T *&object) { object = qobject_cast<T *>(value.toQObject()); });
}

QScriptValue scriptArguments(QScriptContext *, QScriptEngine *engine)
{
    return engine->toScriptValue(DzScript::currentArguments());
}
} // namespace

DzApp::DzApp(QObject *parent) : DzBase(parent)
{
    setName(QStringLiteral("App"));
    if (dzApp)
        qWarning("DzApp: a second application object replaces the first");
    dzApp = this;
    m_contentMgr = new DzContentMgr(this);
    m_pluginMgr = new DzPluginMgr(this);
}

DzApp::~DzApp()
{
    // QObject deletes children in the order they were added, so the managers would go before the
    // engine. Deleting it here ends the scripting side while the objects it wraps still exist.
    delete m_scriptEngine;
    m_scriptEngine = nullptr;
    // Only the current holder clears the global: if a second DzApp has replaced this one, dzApp
    // keeps pointing at the second.
    if (dzApp == this)
        dzApp = nullptr;
}

void DzApp::setInterface(DzMainWindow *mainWindow)
{
    if (m_interface == mainWindow)
        return;
    m_interface = mainWindow;
    // Setting an existing property without flags keeps the ones it has, so MainWindow stays
    // undeletable.
    if (m_scriptEngine)
        m_scriptEngine->globalObject().setProperty(QStringLiteral("MainWindow"),
                                                   m_scriptEngine->toScriptValue(m_interface));
    emit interfaceChanged(mainWindow);
}

QWidget *DzApp::getDialogParent() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_interface;
}

QScriptEngine *DzApp::getScriptEngine()
{
    if (m_scriptEngine)
        return m_scriptEngine;
    m_scriptEngine = new QScriptEngine(this);
    // QtScript's own global object drops property flags, so "undeletable" globals could be
    // deleted: scripts get an ordinary object in front of it, the built-ins found behind.
    QScriptValue front = m_scriptEngine->newObject();
    front.setPrototype(m_scriptEngine->globalObject());
    m_scriptEngine->setGlobalObject(front);
    // These registrations must come before the toScriptValue call below, which relies on them to
    // turn a DzMainWindow pointer into its wrapper.
    registerHostType<DzMainWindow>(m_scriptEngine);
    registerHostType<DzPaneMgr>(m_scriptEngine);
    registerHostType<DzActionMgr>(m_scriptEngine);
    registerHostType<DzPane>(m_scriptEngine);
    registerHostType<DzPaneGroup>(m_scriptEngine);
    registerHostType<DzAction>(m_scriptEngine);
    registerHostType<DzContentMgr>(m_scriptEngine);
    QScriptValue global = m_scriptEngine->globalObject();
    global.setProperty(QStringLiteral("MainWindow"), m_scriptEngine->toScriptValue(m_interface),
                       QScriptValue::Undeletable);
    global.setProperty(QStringLiteral("getArguments"), m_scriptEngine->newFunction(&scriptArguments),
                       QScriptValue::Undeletable);
    return m_scriptEngine;
}

void DzApp::showURL(const QString &url)
{
    if (url.isEmpty())
        return;
    // The url is recorded before the attempt to open it, and the signal follows whatever the
    // outcome, so both happen even when opening is off or fails.
    m_urlsShown.append(url);
    if (m_opensUrls && !QDesktopServices::openUrl(QUrl(url)))
        qWarning("DzApp::showURL: the desktop cannot open %s", qPrintable(url));
    emit urlShown(url);
}
