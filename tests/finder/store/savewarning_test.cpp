// The message for data files that could not be saved: one per action, naming every file.

#include "finder/store/savewarning.h"

#include "common/scenesetup.h"
#include "common/testapp.h"

#include <dzapp.h>
#include <dzdialoganswers.h>

#include <gtest/gtest.h>

#include <memory>

using namespace tarnwick;

namespace {

class SaveWarningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        m_app = std::make_unique<DzApp>();
        startAnsweringDialogs();
    }
    void TearDown() override
    {
        stopAnsweringDialogs();
        m_app.reset();
    }
    static QStringList texts()
    {
        QStringList t;
        for (const DzDialogAnswers::Entry &e : DzDialogAnswers::log())
            t << e.title + QStringLiteral(": ") + e.text;
        return t;
    }
    std::unique_ptr<DzApp> m_app;
};

TEST_F(SaveWarningTest, OutsideAnActionEachFailureSaysSoAtOnce)
{
    warnNotSaved(QStringLiteral("/d/ranks_1.dat"));
    warnNotSaved(QString());  // no data folder: nothing to say
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Error: Could not save '/d/ranks_1.dat'.\nThe disk may be full or "
                                                  "the folder may not be writable;\nthe file keeps what it held before.")});
}

TEST_F(SaveWarningTest, OneActionGivesOneMessageNamingEveryFile)
{
    beginSaveWarnings();
    warnNotSaved(QStringLiteral("/d/ranks_1.dat"));
    beginSaveWarnings();  // a command within the press
    warnNotSaved(QStringLiteral("/d/settings_1.dat"));
    warnNotSaved(QStringLiteral("/d/ranks_1.dat"));
    endSaveWarnings();
    EXPECT_TRUE(texts().isEmpty());
    endSaveWarnings();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Error: Could not save '/d/ranks_1.dat', '/d/settings_1.dat'.\nThe "
                                                  "disk may be full or the folder may not be writable;\nthe files "
                                                  "keep what they held before.")});
    // An action that saved everything says nothing, and an end without a start changes nothing.
    DzDialogAnswers::clearLog();
    beginSaveWarnings();
    endSaveWarnings();
    endSaveWarnings();
    warnNotSaved(QStringLiteral("/d/poseIndex_1.dat"));
    EXPECT_EQ(texts().size(), 1);
}

} // namespace
