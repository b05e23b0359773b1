/*
 * Chooses what the information strip says and when the header banner shows. Pointer moves go
 * through hoverUpdate and results through showMessage, and both write the same toolTipText in
 * paneState(); messageShown keeps hover help from replacing a result until toolTipsTextTimeout
 * clears it. hoverUpdate does not repaint, but leaves that to its caller.
 */
#include "pane/hover.h"

#include "finder/store/browsestate.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/helptexts.h"
#include "pane/layout.h"
#include "pane/panepainter.h"
#include "pane/panestate.h"

#include <QTimer>
#include <QWidget>

namespace tarnwick {

bool hoverUpdate(const QPointF &p, int W, int H)
{
    PaneState &s = paneState();
    if (s.messageShown) {
        s.pointer = p;
        return true;
    }
    const QString before = s.toolTipText;
    QString text;
    // With no region hit, text stays empty, so moving off a region with help also counts as a
    // change and blanks the strip.
    for (int region : hoverOrder(currentPage(), browseState().currentCategory)) {
        if (regionContains(region, p, W, H))
            text = helpText(region);
    }
    s.toolTipText = text;
    if (text == before)
        return false;
    s.pointer = p;
    return true;
}

void showMessage(const QString &text)
{
    PaneState &s = paneState();
    s.toolTipText = text;
    s.messageShown = true;
    if (s.toolTipTimer && !s.toolTipTimer->isActive())
        s.toolTipTimer->start(kMessageMs);
    repaintPane();
}

void clearToolTipText()
{
    paneState().toolTipText.clear();
    repaintPane();
}

void toolTipsTextTimeout() { paneState().messageShown = false; }

void noteMouseMoveForBanner()
{
    const PaneState &s = paneState();
    if (s.infoBannerTimer && !tarnwickSettings().doNotNotifyUpdates && s.infoBannerPhase
        && !s.infoBannerTimer->isActive())
        s.infoBannerTimer->start(kBannerShownMs);
}

// Turning the phase on starts no timer here; the next noteMouseMoveForBanner does.
void infoBannerTimeout()
{
    PaneState &s = paneState();
    const bool wasOn = s.infoBannerPhase;
    s.infoBannerPhase = !wasOn;
    if (wasOn && s.infoBannerTimer)
        s.infoBannerTimer->start(kBannerHiddenMs);
    repaintPane();
}

void repaintPane()
{
    if (QWidget *pane = paneState().pane) {
        publishAccessibleTexts(*pane);
        pane->update();
    }
}

} // namespace tarnwick
