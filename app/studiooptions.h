#pragma once

#include <QString>
#include <QStringList>

// What the studio was asked to do, from its command line.
struct StudioOptions {
    QString dataDir;          // --data: the host data folder ("" for the default)
    QString tempDir;          // --temp: the host temporary folder ("" for the default)
    QString docsDir;          // --docs: the documentation folder ("" for the default)
    QStringList contentDirs;  // --content, repeatable; empty: the bundled sample content
    QString figure = QStringLiteral("Genesis8Female");  // --figure; "none" for an empty scene
    QString pluginsDir;       // --plugins ("" for the built plug-in's folder)
    QString script;           // --script: run after the plug-ins' panes are shown
    QString screenshot;       // --screenshot: written before the studio ends or goes on
    bool offscreen = false;   // --offscreen, or no display to show on
};

// True when the studio must run without a window system: --offscreen is given, or there is no
// display (no DISPLAY nor WAYLAND_DISPLAY and no QT_QPA_PLATFORM chosen). Reads the raw
// arguments because it is decided before the application object exists.
bool studioRunsOffscreen(int argc, char **argv);

// Parses the arguments (args[0] is the program). On a bad command line returns false with
// *message set to what to print; --help and --version return false with the text to print and
// *exitCode set to 0 (2 for a bad command line).
bool parseStudioOptions(const QStringList &args, StudioOptions *options, QString *message, int *exitCode);
