// tarnwick-studio: the stand-in host application. Run it with --help for its flags.
#include "studio.h"
#include "studiooptions.h"

#include <dzdialoganswers.h>
#include <dzfigurefactory.h>

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    const bool offscreen = studioRunsOffscreen(argc, argv);
    if (offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnwick-studio"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));

    StudioOptions options;
    QString message;
    int status = 0;
    if (!parseStudioOptions(QApplication::arguments(), &options, &message, &status)) {
        std::fprintf(status == 0 ? stdout : stderr, "%s\n", message.toLocal8Bit().constData());
        return status;
    }
    options.offscreen = offscreen;

    dzInitCore();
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
            shot = QDir::tempPath() + QStringLiteral("/tarnwick-studio.png");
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
