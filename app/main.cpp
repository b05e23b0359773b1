// tarnwick-studio: the stand-in host application. Run it with --help for its flags.
#include "studio.h"
#include "studiooptions.h"

#include <dzdialoganswers.h>
#include <dzfigurefactory.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include <unistd.h>

namespace {

QtMessageHandler g_qtHandler = nullptr;

// The offscreen platform says on every window it shows that it cannot pass size hints on, which
// is true and harmless; that one message is dropped, every other goes to Qt's own handler.
void filterQtMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    g_qtHandler(type, context, text);
}

// Qt warns when XDG_RUNTIME_DIR is unset (containers, CI, su): give it the private folder it asks
// for, made in the system's temporary folder.
void provideRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString dir = QDir::tempPath() + QStringLiteral("/tarnwick-studio-runtime-%1").arg(getuid());
    if (!QDir().mkpath(dir))
        return;
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
}

} // namespace

int main(int argc, char **argv)
{
    g_qtHandler = qInstallMessageHandler(filterQtMessages);
    provideRuntimeDir();
    const bool offscreen = studioRunsOffscreen(argc, argv);
    if (offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnwick-studio"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));

    dzInitCore();
    StudioOptions options;
    QString message;
    int status = 0;
    const StudioDefaults defaults = studioDefaults();
    if (!parseStudioOptions(QApplication::arguments(), defaults, &options, &message, &status)) {
        std::fprintf(status == 0 ? stdout : stderr, "%s\n", message.toLocal8Bit().constData());
        return status;
    }
    options.offscreen = offscreen;

    Studio studio(options);
    // Nobody can answer a box offscreen, nor while a script runs.
    DzDialogAnswers::setEnabled(offscreen || !options.script.isEmpty());
    QString error;
    if (!studio.start(&error)) {
        std::fprintf(stderr, "tarnwick-studio: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    if (!options.script.isEmpty()) {
        const int end = studio.runScript(options.script);
        if (end >= 0) {
            if (!options.screenshot.isEmpty())
                studio.screenshot(options.screenshot);
            return end;
        }
        DzDialogAnswers::setEnabled(offscreen);
    }
    if (offscreen) {
        QString shot = options.screenshot;
        if (shot.isEmpty() && options.script.isEmpty())
            shot = defaults.screenshot;
        if (!shot.isEmpty()) {
            if (!studio.screenshot(shot)) {
                std::fprintf(stderr, "tarnwick-studio: cannot write the screenshot %s\n", shot.toLocal8Bit().constData());
                return 1;
            }
            std::fprintf(stdout, "Ran offscreen; screenshot written to %s\n",
                         QDir::toNativeSeparators(QFileInfo(shot).absoluteFilePath()).toLocal8Bit().constData());
        }
        return 0;
    }
    if (!options.screenshot.isEmpty() && !studio.screenshot(options.screenshot))
        std::fprintf(stderr, "tarnwick-studio: cannot write the screenshot %s\n", options.screenshot.toLocal8Bit().constData());
    return app.exec();
}
