#pragma once

#include <dzbase.h>

#include <QString>
#include <QStringList>

class DzContentMgr;
class DzMainWindow;
class DzPluginMgr;
class QScriptEngine;
class QWidget;

// The application: its folders (settings of the application, set by the studio's flags or by
// tests), its main window when it has one, the content manager, the plug-in manager and the one
// script engine. Constructing it sets the global dzApp; destroying it clears it.
class DzApp : public DzBase {
    Q_OBJECT
public:
    explicit DzApp(QObject *parent = nullptr);
    ~DzApp() override;

    // The host's data folder ("" when not set).
    Q_INVOKABLE QString getDataFolderPath() const { return m_dataFolder; }
    void setDataFolderPath(const QString &path) { m_dataFolder = path; }
    // The host's temporary folder ("" when not set).
    Q_INVOKABLE QString getTempPath() const { return m_tempPath; }
    void setTempPath(const QString &path) { m_tempPath = path; }
    // The folder holding the plug-ins' documentation ("" when not set).
    Q_INVOKABLE QString getDocumentationPath() const { return m_docPath; }
    void setDocumentationPath(const QString &path) { m_docPath = path; }
    // The file DzAppSettings keeps its groups in; "" keeps them in memory for this run only.
    QString getSettingsFilePath() const { return m_settingsFile; }
    void setSettingsFilePath(const QString &path) { m_settingsFile = path; }

    // The main window, or nullptr when running without one. A DzMainWindow registers itself.
    DzMainWindow *getInterface() const { return m_interface; }
    void setInterface(DzMainWindow *mainWindow);
    // The parent for dialogs: the active modal window, else the main window, else nullptr.
    QWidget *getDialogParent() const;

    DzContentMgr *getContentMgr() const { return m_contentMgr; }
    DzPluginMgr *getPluginMgr() const { return m_pluginMgr; }
    // The application's script engine, created on first use with the host's globals
    // ("MainWindow", "getArguments") and the host types registered.
    QScriptEngine *getScriptEngine();

    // Asks the desktop to open url (only when opening is allowed, see setOpensURLs) and records it.
    // An empty url is ignored.
    void showURL(const QString &url);
    // Every url given to showURL, in order.
    QStringList getURLsShown() const { return m_urlsShown; }
    void clearURLsShown() { m_urlsShown.clear(); }
    // Whether showURL really opens a browser (off by default: tests and scripted runs only record).
    void setOpensURLs(bool on) { m_opensUrls = on; }

signals:
    void interfaceChanged(DzMainWindow *mainWindow);
    void urlShown(const QString &url);

private:
    QString m_dataFolder, m_tempPath, m_docPath, m_settingsFile;
    DzMainWindow *m_interface = nullptr;
    DzContentMgr *m_contentMgr = nullptr;
    DzPluginMgr *m_pluginMgr = nullptr;
    QScriptEngine *m_scriptEngine = nullptr;
    QStringList m_urlsShown;
    bool m_opensUrls = false;
};

// The one application object, or nullptr before it is made and after it is gone.
extern DzApp *dzApp;
