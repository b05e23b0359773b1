/*
 * Base fixture that gives each test an empty scene and an unlocked, empty undo stack, then empties
 * both afterwards; a derived SetUp must call this one before it builds nodes.
 */
#pragma once

#include "common/mathchecks.h"
#include "common/scenesetup.h"

#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzquat.h>
#include <dzscene.h>
#include <dzundostack.h>

#include <gtest/gtest.h>

#include <cmath>

// A fresh, empty scene and undo stack for every test.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshScene();
        dzScene->setPrimarySelection(nullptr);
        // Locks nest, so one unlock may not be enough.
        while (dzUndoStack->isLocked())
            dzUndoStack->unlock();
        dzUndoStack->clear();
        dzUndoStack->setMaxSteps(200);
    }
    void TearDown() override
    {
        dzScene->clear();
        dzUndoStack->clear();
    }
};

