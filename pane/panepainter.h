#pragma once

// Painting the pane: the background of the page, the header, the buttons of the page from the
// atlas in their current states, the counters and labels, and the tool-tip text.

#include <QString>

class QPainter;
class QWidget;

namespace tarnwick {

// The browse page's counter line, counted from the filters and the browse position as they are
// now; empty on the other pages.
QString statusLineText();
// True when the browse position names an entry of the loaded pose index.
bool hasCurrentPose();
// The label of the pose at the browse position (finder/browse/poselabel.h); empty without one.
QString currentPoseLabel();

// Paints the current page on p, a painter over a W x H pane, and records the status line and
// whether the info banner was drawn in paneState().
void paintPane(QPainter &p, int W, int H);

// Gives pane the texts a screen reader (or a script) reads: the tool-tip text as its accessible
// description, the status line as its accessible name; a text that did not change is not set again.
void publishAccessibleTexts(QWidget &pane);

} // namespace tarnwick
