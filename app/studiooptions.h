#pragma once

#include <QString>
#include <QStringList>

// What the studio was asked to do, from its command line.
struct StudioOptions {
    QString dataDir;          // --data: the host data folder ("" for the default)
    QString tempDir;          // --temp: the host temporary folder ("" for the default)
    bool fresh = false;       // --fresh: new, empty data and temporary folders, removed at exit
    QString docsDir;          // --docs: the documentation folder ("" for the default)
    QStringList contentDirs;  // --content, repeatable; empty: the bundled sample content
    QString figure = QStringLiteral("Genesis8Female");  // --figure; "none" for an empty scene
    QString pluginsDir;       // --plugins ("" for the built plug-in's folder)
    QString script;           // --script: run after the plug-ins' panes are shown
    QString screenshot;       // --screenshot: written before the studio ends or goes on
    bool offscreen = false;   // --offscreen, or no display to show on
};

// What the studio uses for the options that are not given; --help shows them.
struct StudioDefaults {
    QString dataDir;
    QString tempDir;
    QString docsDir;
    QString contentDir;   // "" when there is no bundled sample content
    QString pluginsDir;
    QString screenshot;   // written offscreen when neither --screenshot nor --script is given
    QStringList figures;  // the built-in figures and props that --figure accepts
};

// True when the studio must run without a window system: --offscreen is given, or there is no
// display (no DISPLAY nor WAYLAND_DISPLAY and no QT_QPA_PLATFORM chosen). Reads the raw
// arguments because it is decided before the application object exists.
bool studioRunsOffscreen(int argc, char **argv);

// Parses the arguments (args[0] is the program). On a bad command line (an unknown option, a
// stray argument, a --figure that is neither "none" nor one of defaults.figures, --fresh with
// --data or --temp) returns false with *message saying what is wrong and *exitCode 2; --help
// returns false with the help text, which lists every option with its default, and *exitCode 0.
bool parseStudioOptions(const QStringList &args, const StudioDefaults &defaults, StudioOptions *options,
                        QString *message, int *exitCode);
