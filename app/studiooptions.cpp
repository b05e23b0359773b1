/*
 * Turns the command line into StudioOptions, and separately decides from raw arguments and the
 * environment whether a display is used. Parsing prints nothing and never ends the process: a
 * refusal or a help request goes back as a text and an exit code for the caller to act on. The
 * options are written only after the last check has passed, so a false result leaves them as they
 * were. The defaults passed in serve the help text and the figure check; they are not copied into
 * the options.
 */
#include "studiooptions.h"

#include <QCommandLineParser>

#include <cstring>

bool studioRunsOffscreen(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--offscreen") == 0 || std::strcmp(argv[i], "-offscreen") == 0)
            return true;
    // A chosen platform settles the matter before the display variables are looked at: "xcb" gives
    // false even with no DISPLAY. Only the start is compared, because the value may carry
    // parameters after a colon.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return qgetenv("QT_QPA_PLATFORM").startsWith("offscreen") || qgetenv("QT_QPA_PLATFORM").startsWith("minimal");
    // Either variable is enough for a display, and one that is set but empty counts as missing.
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

namespace {

// Keeps the help text from ending in a blank where there is no bundled content.
QString orNone(const QString &path) { return path.isEmpty() ? QStringLiteral("none") : path; }

// Always returns false, so a caller can report and leave in one return statement. Both pointers
// must be valid.
bool refuse(const QString &why, QString *message, int *exitCode)
{
    *message = QStringLiteral("tarnwick-studio: %1\nRun tarnwick-studio --help for the options.").arg(why);
    *exitCode = 2;
    return false;
}

} // namespace

bool parseStudioOptions(const QStringList &args, const StudioDefaults &defaults, StudioOptions *options,
                        QString *message, int *exitCode)
{
    const QString figures = defaults.figures.join(QStringLiteral(", "));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tarnwick Studio: a small figure-posing studio that loads plug-ins.\n"
                       "Built-in figures and props (for --figure): %1.")
            .arg(figures));
    const QCommandLineOption help = parser.addHelpOption();
    // The value name, DIR here, is what makes an option take a value; those built without one,
    // such as --fresh, are plain switches.
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("The host data folder, where the plug-in keeps its files "
                                                 "(default: %1).").arg(defaults.dataDir),
                                  QStringLiteral("DIR"));
    const QCommandLineOption temp(QStringLiteral("temp"),
                                  QStringLiteral("The host temporary folder (default: %1).").arg(defaults.tempDir),
                                  QStringLiteral("DIR"));
    const QCommandLineOption fresh(QStringLiteral("fresh"),
                                   QStringLiteral("Run with new, empty data and temporary folders of its own, "
                                                  "removed at exit; not with --data or --temp (default: off)."));
    const QCommandLineOption docs(QStringLiteral("docs"),
                                  QStringLiteral("The documentation folder (default: %1).").arg(defaults.docsDir),
                                  QStringLiteral("DIR"));
    const QCommandLineOption content(QStringLiteral("content"),
                                     QStringLiteral("A content directory, repeatable (default: the bundled sample "
                                                    "content, %1).").arg(orNone(defaults.contentDir)),
                                     QStringLiteral("DIR"));
    // The default shown is whatever the caller's options hold on entry, so the initializer in
    // StudioOptions stays the one place that sets it.
    const QCommandLineOption figure(QStringLiteral("figure"),
                                    QStringLiteral("The figure to start with, one of the built-in figures and props "
                                                   "above or \"none\" for an empty scene (default: %1).")
                                        .arg(options->figure),
                                    QStringLiteral("NAME"));
    const QCommandLineOption plugins(QStringLiteral("plugins"),
                                     QStringLiteral("The folder to load plug-ins from (default: %1).").arg(defaults.pluginsDir),
                                     QStringLiteral("DIR"));
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("A QtScript file to run once the panes are shown; the studio ends "
                                                   "when it ends, unless it leaves the window open (default: none)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("Write a PNG screenshot of the window (default: none; offscreen "
                                                 "without a script: %1).").arg(defaults.screenshot),
                                  QStringLiteral("FILE"));
    const QCommandLineOption offscreen(QStringLiteral("offscreen"),
                                       QStringLiteral("Run without a display (default: only when there is no display)."));
    // An option missing from this list would be rejected as unknown. The help option is absent
    // because addHelpOption() has already registered it.
    for (const QCommandLineOption *o : {&data, &temp, &fresh, &docs, &content, &figure, &plugins, &script, &shot, &offscreen})
        parser.addOption(*o);
    // parse() is used rather than process(), which would print and exit by itself.
    if (!parser.parse(args))
        return refuse(parser.errorText(), message, exitCode);
    // Help is handled after the parse but before the other checks: beside an unknown option the
    // error wins, beside a stray argument or a wrong figure name the help does.
    if (parser.isSet(help)) {
        *message = parser.helpText();
        *exitCode = 0;
        return false;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()), message, exitCode);
    if (parser.isSet(fresh) && (parser.isSet(data) || parser.isSet(temp)))
        return refuse(QStringLiteral("--fresh makes its own data and temporary folders; it cannot be combined with "
                                     "--data or --temp"),
                      message, exitCode);
    if (parser.isSet(figure)) {
        const QString name = parser.value(figure);
        // "none" matches in any case, figure names only exactly: "genesis8female" is refused where
        // "Genesis8Female" is known. When --figure is not given, the preset name is kept
        // unchecked.
        if (name.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0 && !defaults.figures.contains(name))
            return refuse(QStringLiteral("there is no built-in figure named \"%1\" (known: %2, or none)").arg(name, figures),
                          message, exitCode);
        options->figure = name;
    }
    // value() gives "" for an option that was not used, which StudioOptions reads as "take the
    // default"; when one is repeated, the last value counts.
    options->dataDir = parser.value(data);
    options->tempDir = parser.value(temp);
    options->fresh = parser.isSet(fresh);
    options->docsDir = parser.value(docs);
    // values() keeps every occurrence in order: --content a --content b gives [a, b].
    options->contentDirs = parser.values(content);
    options->pluginsDir = parser.value(plugins);
    options->script = parser.value(script);
    options->screenshot = parser.value(shot);
    // Holds the switch alone; the environment test in studioRunsOffscreen() plays no part here.
    options->offscreen = parser.isSet(offscreen);
    return true;
}
