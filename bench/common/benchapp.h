#pragma once

// The one application of a benchmark binary: widgets need a QApplication, the painter alone a
// QGuiApplication; one QApplication serves both. No display is used.

#include <QApplication>

namespace tarnwick {

inline void benchApplication()
{
    static int argc = 1;
    static char name[] = "tarnwick_bench";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
}

} // namespace tarnwick
