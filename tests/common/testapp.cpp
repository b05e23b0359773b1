#include "common/testapp.h"

QApplication &testApp()
{
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "tarnwick-test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        // The platform must be set before the constructor reads it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}
