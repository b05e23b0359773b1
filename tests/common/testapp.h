#pragma once

#include <QApplication>

// The one QApplication of a test binary, made on first use (offscreen unless a platform is set).
QApplication &testApp();
