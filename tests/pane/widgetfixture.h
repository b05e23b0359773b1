#pragma once

// A real pane inside a stand-in application: its data folder and temporary folder in a fresh
// temporary directory, dialogs answered without a user, an empty scene.

#include "pane/dztarnwickpane.h"

#include "panefixture.h"

#include "common/files.h"
#include "common/scenesetup.h"

#include <dzapp.h>
#include <dzappsettings.h>
#include <dzdialoganswers.h>
#include <dzfigurefactory.h>
#include <dzscene.h>
#include <dzundostack.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class PaneWidgetTest : public PaneStateTest {
protected:
    void SetUp() override
    {
        PaneStateTest::SetUp();
        dzInitCore();
        dzScene->clear();
        dzUndoStack->clear();
        ASSERT_TRUE(m_temp.isValid());
        m_app = std::make_unique<DzApp>();
        m_app->setDataFolderPath(m_temp.path() + QStringLiteral("/Studio/data"));
        m_app->setTempPath(m_temp.path() + QStringLiteral("/Studio/temp"));
        QDir().mkpath(m_app->getTempPath());
        // Host settings live in memory for the test run: every test starts undocked.
        DzAppSettings(QStringLiteral("TARNWICK_settings")).remove(QStringLiteral("docked"));
        startAnsweringDialogs();
    }
    void TearDown() override
    {
        m_pane.reset();
        stopAnsweringDialogs();
        dzScene->clear();
        m_app.reset();
        PaneStateTest::TearDown();
    }

    DzTarnwickPane &makePane(int W = 512, int H = 1024)
    {
        m_pane = std::make_unique<DzTarnwickPane>();
        m_pane->resize(W, H);
        return *m_pane;
    }
    void destroyPane() { m_pane.reset(); }

    QString dataFolder() const { return tarnwick::pluginDataFolder(m_app->getDataFolderPath()); }
    QString tagged(const char *stem) const
    {
        return dataFolder() + QLatin1String(stem) + QLatin1Char('_')
               + tarnwick::instanceTag(m_app->getTempPath()) + QStringLiteral(".dat");
    }
    // Titles of the dialogs answered so far.
    static QStringList dialogTitles()
    {
        QStringList titles;
        for (const DzDialogAnswers::Entry &e : DzDialogAnswers::log())
            titles << e.title + QStringLiteral(": ") + e.text;
        return titles;
    }

    QTemporaryDir m_temp;
    std::unique_ptr<DzApp> m_app;
    std::unique_ptr<DzTarnwickPane> m_pane;
};
