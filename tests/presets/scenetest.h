#pragma once

#include "common/files.h"
#include "common/scenesetup.h"

#include <dzscene.h>
#include <dzfigurefactory.h>

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

// A fresh scene for every test, and a temporary folder for its files.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshScene();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { dzScene->clear(); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};
