#pragma once

// Hover help and result messages in the information strip, and the pane's two timers: the
// tool-tip text timer that protects a result message for 3 seconds, and the info banner timer
// that shows and hides the banner in the header.

#include <QPointF>
#include <QString>

namespace tarnwick {

constexpr int kMessageMs = 3000;              // a result message is protected this long
constexpr int kBannerShownMs = 30000;         // the banner stays this long after a mouse move
constexpr int kBannerHiddenMs = 1200000;      // then hides for 20 minutes

// Sets the tool-tip text to the help of the region under p (last match in the hover order of the
// page, the information strip last), remembering p when the text changed. While a result message
// is protected the text stays, p is remembered and a change is reported. True on a change.
bool hoverUpdate(const QPointF &p, int W, int H);

// Shows a result message: sets the text, protects it from the hover update and, unless the
// tool-tip text timer already runs, starts it for kMessageMs; repaints. A second message within
// that time replaces the text without restarting the timer.
void showMessage(const QString &text);
// Empties the tool-tip text and repaints.
void clearToolTipText();

// The tool-tip text timer fired: the message is no longer protected (it stays drawn until the
// next hover update replaces it).
void toolTipsTextTimeout();
// After a mouse move: with notifications allowed, the banner phase on and the banner timer idle,
// starts the banner timer for kBannerShownMs.
void noteMouseMoveForBanner();
// The info banner timer fired: flips the banner phase; when it was on, starts the timer for
// kBannerHiddenMs; repaints.
void infoBannerTimeout();

// Publishes the texts for screen readers and schedules a repaint of the one pane; nothing while
// there is no pane.
void repaintPane();

} // namespace tarnwick
