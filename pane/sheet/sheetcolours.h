#pragma once

// The pose sheet's text colours, each with the background it is drawn on, in one place: the sheet
// is dark whatever the system's palette, so every text is light on a known dark ground and keeps
// a contrast of at least 4.5:1.

#include <QColor>

#include <vector>

namespace tarnwick {

const QColor kSheetGround(28, 29, 33);         // the list, the status line and the guide
const QColor kSheetText(226, 226, 226);        // the status line and the guide's text
const QColor kSheetLabel(208, 208, 208);       // a card's label
const QColor kSheetHiddenLabel(160, 160, 160); // the label of a hidden pose, dimmed like its card
const QColor kSheetCurrent(255, 160, 48);      // the current pose's frame and label
const QColor kSheetHover(150, 150, 150);       // the frame of the card under the pointer
const QColor kSheetFocus(120, 196, 255);       // the ring round the keyboard's card

struct SheetTextColour {
    const char *what;
    QColor text;
    QColor ground;
};

// Every text colour of the sheet with the colour behind it.
std::vector<SheetTextColour> sheetTextColours();

} // namespace tarnwick
