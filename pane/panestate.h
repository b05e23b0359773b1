#pragma once

// The pane's module state, all in one place: its data files, the pictures it paints from, the
// tool-tip text and hover values, the info banner cycle and the page flags. It lives from the
// pane's construction to its destruction; commands reach the one pane and its two timers through
// `pane`, `toolTipTimer` and `infoBannerTimer`, without knowing the pane's class.

#include "pane/datafolder.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>

class QTimer;
class QWidget;

namespace tarnwick {

struct PaneState {
    // The one pane, for repaints, and its timers (owned by the pane): nullptr while there is none.
    QWidget *pane = nullptr;
    QTimer *toolTipTimer = nullptr;     // protects a result message (pane/hover.h)
    QTimer *infoBannerTimer = nullptr;  // shows and hides the info banner (pane/hover.h)

    DataFilePaths files;      // the plug-in data folder and its data files
    QString instanceTag;      // 8 lower-case hex digits, or empty
    bool docked = false;      // the first-show placement was done (host setting "docked")
    QByteArray settingsAsSaved;  // the settings bytes last read from or written to the file

    // Decoded once from the PNG data carried in the library (pane/pictures.h).
    QImage backgroundA;  // main page and picker, 512 x 1024
    QImage backgroundB;  // browse page, 512 x 1024
    QImage atlas;        // button atlas, 1024 x 1024

    QString toolTipText;          // drawn in the information strip
    bool messageShown = false;    // a result message is protected from the hover update
    QPointF pointer{-1, -1};      // remembered pointer position in pane pixels
    bool infoBannerPhase = false; // while true the header tries to show the info banner
    bool bannerLoaded = false;    // the last paint drew the info banner
    bool pickerShown = false;     // the picker replaces the main page while no category is open
    QString statusLine;           // the counter line above the buttons (browse page only)
};

// The one pane state of the plug-in.
PaneState &paneState();

// The plug-in's version text, "0.93".
QString versionText();

} // namespace tarnwick
