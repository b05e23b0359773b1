#pragma once

// The one application of the pane benchmarks: widgets need a QApplication, the painter alone a
// QGuiApplication; one QApplication serves both. No display is used.

#include <QApplication>

inline void paneBenchApplication()
{
    static int argc = 1;
    static char name[] = "pane_paint_bench";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
}
