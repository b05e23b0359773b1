#include "studiooptions.h"

#include <QCommandLineParser>

#include <cstring>

bool studioRunsOffscreen(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--offscreen") == 0 || std::strcmp(argv[i], "-offscreen") == 0)
            return true;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return qgetenv("QT_QPA_PLATFORM").startsWith("offscreen") || qgetenv("QT_QPA_PLATFORM").startsWith("minimal");
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool parseStudioOptions(const QStringList &args, StudioOptions *options, QString *message, int *exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tarnwick Studio: a small figure-posing studio that loads plug-ins."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("The host data folder."), QStringLiteral("DIR"));
    const QCommandLineOption temp(QStringLiteral("temp"), QStringLiteral("The host temporary folder."), QStringLiteral("DIR"));
    const QCommandLineOption docs(QStringLiteral("docs"), QStringLiteral("The documentation folder."), QStringLiteral("DIR"));
    const QCommandLineOption content(QStringLiteral("content"),
                                     QStringLiteral("A content directory (repeatable; default: the bundled samples)."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption figure(QStringLiteral("figure"),
                                    QStringLiteral("The figure to start with (default Genesis8Female; \"none\" for none)."),
                                    QStringLiteral("NAME"));
    const QCommandLineOption plugins(QStringLiteral("plugins"), QStringLiteral("The folder to load plug-ins from."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("A script to run once the panes are shown."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption shot(QStringLiteral("screenshot"), QStringLiteral("Write a screenshot of the window."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption offscreen(QStringLiteral("offscreen"), QStringLiteral("Run without a display."));
    for (const QCommandLineOption *o : {&data, &temp, &docs, &content, &figure, &plugins, &script, &shot, &offscreen})
        parser.addOption(*o);
    if (!parser.parse(args)) {
        *message = parser.errorText() + QStringLiteral("\n\n") + parser.helpText();
        *exitCode = 2;
        return false;
    }
    if (parser.isSet(help)) {
        *message = parser.helpText();
        *exitCode = 0;
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *message = QStringLiteral("Unexpected argument: %1\n\n%2").arg(parser.positionalArguments().first(), parser.helpText());
        *exitCode = 2;
        return false;
    }
    options->dataDir = parser.value(data);
    options->tempDir = parser.value(temp);
    options->docsDir = parser.value(docs);
    options->contentDirs = parser.values(content);
    if (parser.isSet(figure))
        options->figure = parser.value(figure);
    options->pluginsDir = parser.value(plugins);
    options->script = parser.value(script);
    options->screenshot = parser.value(shot);
    options->offscreen = parser.isSet(offscreen);
    return true;
}
