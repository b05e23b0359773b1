#pragma once

// Shared pieces of the pane tests: a widget application, module state back at its defaults for
// every test, and a small pose index to browse.

#include "common/testapp.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/panelifecycle.h"
#include "pane/panestate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

class PaneStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        tarnwick::resetModuleState();
        tarnwick::releaseFinderTables();
        tarnwick::allocateFinderTables();
    }
    void TearDown() override
    {
        tarnwick::resetModuleState();
        tarnwick::releaseFinderTables();
    }

    // Appends an index entry with a valid signature.
    static int addPose(const QString &path, int kind = tarnwick::kFemalePoseKind)
    {
        tarnwick::FinderState &f = tarnwick::finderState();
        tarnwick::reserveIndexEntries(f.indexCount + 1);
        tarnwick::PoseIndexEntry &e = f.entries[std::size_t(f.indexCount)];
        e.path = path;
        e.kind = kind;
        e.key = 1000 + f.indexCount;
        e.signatureValid = true;
        return f.indexCount++;
    }

    // Opens the browse page on category with the pose at position current.
    static void browseAt(int category, int position, int matchCount = 1, int currentMatch = 1)
    {
        tarnwick::browseState().currentCategory = category;
        tarnwick::browseState().matchCount = matchCount;
        tarnwick::browseState().currentMatch = currentMatch;
        tarnwick::tarnwickSettings().browsePosition = position;
    }
};
