#pragma once

#include "studiooptions.h"

#include <QObject>
#include <QString>

#include <memory>

class DzApp;
class DzPane;
class QTemporaryDir;
class StudioWindow;

// The folders and figures the studio uses when its options do not say (the host core must be
// made first, for the figure names).
StudioDefaults studioDefaults();

// The studio's run: sets the application's folders and content directories from the options,
// builds the main window, loads the plug-ins through their entry points, starts with the chosen
// figure selected, shows the plug-ins' panes, runs the script and writes screenshots.
class Studio : public QObject {
    Q_OBJECT
public:
    explicit Studio(const StudioOptions &options);
    ~Studio() override;

    // Everything up to the plug-ins' panes shown; says on stdout which data folder is used. False
    // (with *error) when the folders cannot be made; a plug-in folder or content directory that is
    // missing is warned about on stderr and left out.
    bool start(QString *error);
    // Runs a script file (its getArguments() is [the file's absolute path]); returns the status to end with if it must end now: 1 after an uncaught
    // error (message and line printed), the code given to App.exit(); -1 to go on.
    int runScript(const QString &path);

    // Script services.
    bool screenshot(const QString &path);
    DzPane *pane(const QString &className);
    QString contentLibraryFolder() const;
    void requestExit(int code);
    bool exitRequested() const { return m_exitRequested; }
    int exitCode() const { return m_exitCode; }

    StudioWindow *window() const { return m_window.get(); }

private:
    bool makeFolders(QString *error);
    void loadPlugins();
    void addStartFigure();
    void settle();

    StudioOptions m_options;
    std::unique_ptr<QTemporaryDir> m_fresh;  // --fresh: goes last, after the panes wrote their files
    std::unique_ptr<DzApp> m_app;
    std::unique_ptr<StudioWindow> m_window;
    bool m_exitRequested = false;
    int m_exitCode = 0;
};
