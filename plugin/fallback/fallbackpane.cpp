// Built into the plug-in only while the pane subsystem (tw_pane) is not part of the build: an empty
// pane labelled "Tarnwick", and the version text and icon the About box shows.
#include "pane/dztarnwickpane.h"

#include "pane/panestate.h"
#include "pane/pictures.h"

#include <QLabel>
#include <QVBoxLayout>

DzTarnwickPane::DzTarnwickPane() : DzPane(QStringLiteral("Tarnwick"))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Tarnwick"), this), 0, Qt::AlignCenter);
    connect(this, &DzPane::visibilityChanged, this, &DzTarnwickPane::visibilityDidChange);
}

DzTarnwickPane::~DzTarnwickPane() = default;

void DzTarnwickPane::visibilityDidChange(bool) {}
void DzTarnwickPane::toolTipsTextTimerUpdate() {}
void DzTarnwickPane::infoBannerShowTimerUpdate() {}

QString tarnwick::versionText()
{
    return QStringLiteral("%1.%2").arg(0).arg(93, 2, 10, QLatin1Char('0'));
}

QImage tarnwick::pluginIcon()
{
    return QImage();
}
