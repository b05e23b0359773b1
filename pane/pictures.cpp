#include "pane/pictures.h"

#include "pane/panestate.h"

#include <QFile>

// The resources are compiled into this static library; naming their initialiser here makes the
// linker keep it in whatever module links the pane.
static void initPaneResources() { Q_INIT_RESOURCE(pane); }

namespace tarnwick {

namespace {

QByteArray carried(const char *name)
{
    initPaneResources();
    QFile file(QStringLiteral(":/tarnwick/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decoded(const char *name) { return QImage::fromData(carried(name), "PNG"); }

} // namespace

bool loadPanePictures()
{
    PaneState &s = paneState();
    s.backgroundA = decoded("background_a.png");
    s.backgroundB = decoded("background_b.png");
    s.atlas = decoded("atlas.png");
    return !s.backgroundA.isNull() && !s.backgroundB.isNull() && !s.atlas.isNull();
}

QImage paneAtlas()
{
    if (!paneState().atlas.isNull())
        return paneState().atlas;
    static const QImage carriedAtlas = decoded("atlas.png");
    return carriedAtlas;
}

QByteArray pluginIconPng() { return carried("icon.png"); }

QImage pluginIcon() { return QImage::fromData(pluginIconPng(), "PNG"); }

} // namespace tarnwick
