// The plug-in data folder, the instance tag and the one-time rename of older file names.

#include "pane/datafolder.h"

#include "panefixture.h"

#include "common/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tarnwick;

namespace {

TEST(PluginDataFolder, CutAfterTheLastFolderNamedData)
{
    const struct { const char *host, *folder; } cases[] = {
        {"/home/u/Studio/data", "/home/u/Studio/data/KWEN/Tarnwick/"},
        {"/home/u/data/Studio/data/cache", "/home/u/data/Studio/data/KWEN/Tarnwick/"},
        {"C:/Users/u/AppData/Roaming/DAZ 3D/Studio4", "C:/Users/u/AppData/Roaming/DAZ 3D/Studio4/KWEN/Tarnwick/"},
        {"/srv/Data", "/srv/Data/KWEN/Tarnwick/"},  // case-sensitive: no "/data" here
        // A folder's name that only begins or ends with "data" is no cut: the files stay inside.
        {"/srv/database", "/srv/database/KWEN/Tarnwick/"},
        {"/home/u/datastore/Mes Donn\xc3\xa9" "es", "/home/u/datastore/Mes Donn\xc3\xa9" "es/KWEN/Tarnwick/"},
        {"/home/u/data/datastore/x", "/home/u/data/KWEN/Tarnwick/"},
        {"/home/u/data/my data/x", "/home/u/data/KWEN/Tarnwick/"},
        {"/home/u/data/", "/home/u/data/KWEN/Tarnwick/"},
        {"/home/u/Studio/", "/home/u/Studio/KWEN/Tarnwick/"},
        {"/data", "/data/KWEN/Tarnwick/"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pluginDataFolder(QString::fromUtf8(c.host)), QString::fromUtf8(c.folder)) << c.host;
}

TEST(InstanceTag, HashOfTheTempFoldersParent)
{
    const struct { const char *temp, *tag; } cases[] = {
        {"C:/Users/u/AppData/Roaming/DAZ 3D/Studio4/temp", "0ff58ef1"},  // "Studio4"
        {"/home/u/Stüdio/temp", "03044fc7"},                             // UTF-8 bytes, signed
        {"/x/a/", "0002b606"},                                           // "a" before a trailing "/"
        {"a", "0002b606"},                                               // no "/": the whole path
        {"/a", "005970b5"},                                              // one "/": the whole path
        {"//temp", ""},                                                  // empty name
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(instanceTag(QString::fromUtf8(c.temp)), QString::fromUtf8(c.tag)) << c.temp;
    EXPECT_NE(instanceTag(QStringLiteral("/h/StudioA/temp")), instanceTag(QStringLiteral("/h/StudioB/temp")));
}

TEST(DataFilePaths, TaggedNamesInTheFolder)
{
    const DataFilePaths p = dataFilePaths(QStringLiteral("/d/KWEN/Tarnwick/"), QStringLiteral("0badf00d"));
    EXPECT_EQ(p.settings, QStringLiteral("/d/KWEN/Tarnwick/settings_0badf00d.dat"));
    EXPECT_EQ(p.crashMarker, QStringLiteral("/d/KWEN/Tarnwick/crashed_0badf00d.dat"));
    EXPECT_EQ(p.instanceLock, QStringLiteral("/d/KWEN/Tarnwick/crashed_0badf00d.lock"));
    EXPECT_EQ(p.ranks, QStringLiteral("/d/KWEN/Tarnwick/ranks_0badf00d.dat"));
    EXPECT_EQ(p.poseIndex, QStringLiteral("/d/KWEN/Tarnwick/poseIndex_0badf00d.dat"));
    EXPECT_EQ(p.reference, QStringLiteral("/d/KWEN/Tarnwick/reference.duf"));
    EXPECT_EQ(p.customFolder, QStringLiteral("/d/KWEN/Tarnwick/custom/"));
    EXPECT_TRUE(dataFilePaths(QString(), QStringLiteral("0badf00d")).settings.isEmpty());
}

class RenameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        m_paths = dataFilePaths(m_temp.path() + QStringLiteral("/"), QStringLiteral("1234abcd"));
    }
    QString old(const char *name) const { return m_paths.folder + QLatin1String(name); }

    QTemporaryDir m_temp;
    DataFilePaths m_paths;
};

TEST_F(RenameTest, OldNamesTakeTheTaggedNames)
{
    writeFile(old("settings.dat"), "s");
    writeFile(old("crashed.dat"), "c");
    writeFile(old("ranks.dat"), "r");
    writeFile(old("poseIndex.dat"), "p");
    renameOldDataFiles(m_paths);
    EXPECT_EQ(fileBytes(m_paths.settings), "s");
    EXPECT_EQ(fileBytes(m_paths.crashMarker), "c");
    EXPECT_EQ(fileBytes(m_paths.ranks), "r");
    EXPECT_EQ(fileBytes(m_paths.poseIndex), "p");
    EXPECT_FALSE(QFile::exists(old("settings.dat")));
}

TEST_F(RenameTest, TaggedFileAlreadyThereIsKept)
{
    writeFile(old("settings.dat"), "old");
    writeFile(m_paths.settings, "tagged");
    renameOldDataFiles(m_paths);
    EXPECT_EQ(fileBytes(m_paths.settings), "tagged");
    EXPECT_EQ(fileBytes(old("settings.dat")), "old");
    EXPECT_FALSE(QFile::exists(m_paths.ranks));
    renameOldDataFiles(dataFilePaths(QString(), QString()));  // no folder: nothing to do
}

} // namespace
