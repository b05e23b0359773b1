#pragma once

#include <dzbase.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class DzPlugin;
class QLibrary;

// Loads plug-in libraries through their two entry points, getSDKVersion and getPluginDefinition,
// and hands their classes to the application. The manager owns the library handles and releases
// them when it goes; the libraries themselves stay loaded until the process ends, so objects made
// by their factories never outlive their code.
class DzPluginMgr : public DzBase {
    Q_OBJECT
public:
    explicit DzPluginMgr(QObject *parent = nullptr);
    ~DzPluginMgr() override;

    // Loads one library: resolves both entry points, refuses an SDK major version other than this
    // host's or a newer minor one, reads the definition. nullptr with *error set on any failure
    // (the library is then unloaded). Loading the same file twice returns the first definition.
    DzPlugin *loadPlugin(const QString &file, QString *error = nullptr);
    // Loads every shared library in dir in name order; failures are warned and skipped. Returns
    // the number loaded; a missing folder loads none.
    int loadPlugins(const QString &dir);
    Q_INVOKABLE int getNumPlugins() const { return m_plugins.size(); }
    DzPlugin *getPlugin(int i) const;
    QString getPluginFile(int i) const;
    QStringList getErrors() const { return m_errors; }

    // Registers a loaded plug-in's classes with the application: every class with the script
    // engine, pane classes with the main window's pane manager, and actions created into its
    // action manager (in the plug-in's order). Without a main window only the script side.
    void registerClasses(DzPlugin *plugin);

signals:
    void pluginLoaded(DzPlugin *plugin);

private:
    QList<DzPlugin *> m_plugins;
    QStringList m_files;
    std::vector<std::unique_ptr<QLibrary>> m_libraries;
    QStringList m_errors;
};
