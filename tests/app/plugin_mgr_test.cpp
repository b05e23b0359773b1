// The host's plug-in loader: what it refuses and why.
#include "common/testapp.h"

#include <dzapp.h>
#include <dzplugin.h>
#include <dzpluginmgr.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks which files the plug-in manager accepts and how it reports those it turns down. gtest
// builds a new fixture for each test, so each one starts with a manager that has no plug-ins or
// errors yet. Refusals that differ just in file and reason share one parameterized test over a
// table; the file that is no library and the folder scan build their input in a temporary
// directory.
class PluginMgrTest : public ::testing::Test {
protected:
    void SetUp() override { testApp(); }
    DzPluginMgr mgr;
    QString error;
};

TEST_F(PluginMgrTest, LoadsAPluginBuiltAgainstAnOlderMinorVersion)
{
    DzPlugin *p = mgr.loadPlugin(QStringLiteral(FAKE_OLDER_PLUGIN), &error);
    ASSERT_NE(p, nullptr) << qPrintable(error);
    EXPECT_EQ(p->getName(), QStringLiteral("Fake"));
    EXPECT_EQ(mgr.getNumPlugins(), 1);
}

struct Refusal {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // characters gtest allows there.
    const char *name;
    const char *file;
    const char *why;
};

class PluginRefusalTest : public PluginMgrTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PluginRefusalTest, IsRefusedWithAReason)
{
    EXPECT_EQ(mgr.loadPlugin(QLatin1String(GetParam().file), &error), nullptr);
    EXPECT_TRUE(error.contains(QLatin1String(GetParam().why))) << qPrintable(error);
    EXPECT_EQ(mgr.getNumPlugins(), 0);
    EXPECT_EQ(mgr.getErrors().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, PluginRefusalTest,
    ::testing::Values(Refusal{"NewerMinor", FAKE_NEWER_PLUGIN, "built against SDK 4.9"},
                      Refusal{"OtherMajor", FAKE_OTHER_MAJOR_PLUGIN, "built against SDK 5.0"},
                      Refusal{"NoEntryPoints", DZCORE_LIBRARY_FILE, "not a plug-in"},
                      Refusal{"Missing", "/no/such/plugin.so", "no such file"}),
    [](const ::testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

TEST_F(PluginMgrTest, AFileThatIsNoLibraryIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.so"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an ELF file");
    // Closed before loading, since buffered bytes may not be on disk until then and the loader
    // could meet an empty file.
    f.close();
    EXPECT_EQ(mgr.loadPlugin(path, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PluginMgrTest, AFolderLoadsItsPluginsAndSkipsTheRest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_OLDER_PLUGIN), dir.filePath(QStringLiteral("a-older.so"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_NEWER_PLUGIN), dir.filePath(QStringLiteral("b-newer.so"))));
    QFile note(dir.filePath(QStringLiteral("readme.txt")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    // Three files, one plug-in loaded: a-older.so counts, b-newer.so is refused and readme.txt is
    // passed over.
    EXPECT_EQ(mgr.loadPlugins(dir.path()), 1);
    EXPECT_EQ(mgr.getNumPlugins(), 1);
    EXPECT_EQ(mgr.loadPlugins(dir.filePath(QStringLiteral("missing"))), 0);
}

} // namespace
