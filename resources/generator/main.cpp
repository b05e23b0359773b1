// tarnwick-artwork: writes the pane's pictures (two backgrounds, the button atlas, the icon) as
// PNG files into the folder given as its argument (default: the current folder). The pictures
// are committed; run this after changing the artwork and commit its output.

#include "atlas.h"
#include "backgrounds.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    // Drawing text needs a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "tarnwick-artwork: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    const struct { const char *name; QImage image; } pictures[] = {
        {"background_a.png", artwork::makeBackgroundA()},
        {"background_b.png", artwork::makeBackgroundB()},
        {"atlas.png", artwork::makeAtlas()},
        {"icon.png", artwork::makeIcon()},
    };
    for (const auto &pic : pictures) {
        const QString path = out.filePath(QString::fromLatin1(pic.name));
        if (!pic.image.save(path, "PNG")) {
            std::fprintf(stderr, "tarnwick-artwork: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
