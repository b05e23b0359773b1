// The one writer every file of the plug-in goes through: what it replaces and what it refuses,
// what the new file keeps of the old one, and how leftovers of a killed write are told apart.

#include "presets/regularfile.h"
#include "presets/safewrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace tarnwick;

namespace {

// Runs the file writer and the regular-file reader on real files in a temporary folder of each
// test's own. New bytes go to a temporary beside the target, which takes the target's place only
// if the writing succeeds and the chosen rule still allows it; the tests therefore look at the
// content, the kind of file and the names left in the folder. The helpers create, read and list
// files, and the plain-file cases reuse them through inheritance. The last tests cover leftover
// temporaries and opening files for reading.
class SafeWriteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_temp.isValid()); }
    QString path(const char *name) const { return m_temp.path() + QLatin1Char('/') + QLatin1String(name); }
    // ASSERT leaves only the function it stands in, which must return void; a failure here is
    // recorded, but the calling test goes on. The file is flushed and closed when it goes out of
    // scope.
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A FIFO among the cases must not make the test itself wait.
    static QByteArray bytes(const QString &path)
    {
        // Anything that cannot be opened as a regular file reads as empty, so a missing file and a
        // FIFO look the same to the callers.
        QFile file;
        return openRegularFile(file, path) ? file.readAll() : QByteArray();
    }
    // System adds FIFOs and broken links, and Hidden adds names that begin with a dot, so a stray
    // temporary of either sort would be listed. Folders are not.
    QStringList names() const { return QDir(m_temp.path()).entryList(QDir::Files | QDir::System | QDir::Hidden); }

    QTemporaryDir m_temp;
};

TEST_F(SafeWriteTest, ReplacesWholeAndKeepsTheModeOfTheOldFile)
{
    put(path("a.dat"), "old");
    // The mode is set explicitly so that the check does not depend on the umask of whoever runs
    // the tests.
    ASSERT_EQ(::chmod(QFile::encodeName(path("a.dat")).constData(), 0640), 0);
    EXPECT_TRUE(writeFileSafely(path("a.dat"), QByteArray("new bytes")));
    EXPECT_EQ(bytes(path("a.dat")), QByteArray("new bytes"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("a.dat")).constData(), &st), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(names(), QStringList{"a.dat"});
}

TEST_F(SafeWriteTest, AWriterThatGivesUpLeavesTheOldFileAndNoTemporary)
{
    put(path("a.dat"), "old");
    // The callback does write something before it returns false. Those bytes must end up in
    // neither the old file nor a leftover, which holds only if they never go to the target
    // directly.
    EXPECT_FALSE(writeFileSafely(path("a.dat"), [](QIODevice &device) {
        device.write("half of it");
        return false;
    }));
    EXPECT_EQ(bytes(path("a.dat")), QByteArray("old"));
    EXPECT_EQ(names(), QStringList{"a.dat"});
}

TEST_F(SafeWriteTest, RefusesAnEmptyPathAndAFolder)
{
    EXPECT_FALSE(writeFileSafely(QString(), QByteArray("x")));
    QDir().mkpath(path("folder"));
    EXPECT_FALSE(writeFileSafely(path("folder"), QByteArray("x")));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}

// A link at the path is replaced by the new file; what it pointed to is never written.
TEST_F(SafeWriteTest, AnyFileRuleReplacesALinkNotItsTarget)
{
    put(path("target"), "elsewhere");
    ASSERT_TRUE(QFile::link(path("target"), path("a.dat")));
    EXPECT_TRUE(writeFileSafely(path("a.dat"), QByteArray("new")));
    EXPECT_EQ(bytes(path("target")), QByteArray("elsewhere"));
    // Checked apart from the content, because reading through a link would give the same bytes.
    EXPECT_FALSE(QFileInfo(path("a.dat")).isSymLink());
    EXPECT_EQ(bytes(path("a.dat")), QByteArray("new"));
}

// What the patcher must never write: each case leaves every file as it was.
struct PlainCase {
    const char *name;
    void (*make)(const QString &file, const QString &other);
};

// The parameter comes from WithParamInterface because SafeWriteTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class PlainFileRuleTest : public SafeWriteTest, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainFileRuleTest, RefusesAndTouchesNothing)
{
    put(path("other"), "not to be written");
    GetParam().make(path("a.dse"), path("other"));
    // Taken after make() has run, so it describes the case as set up: for the hard link the other
    // file's text, for the missing file and the FIFO nothing.
    const QByteArray before = bytes(path("a.dse"));
    EXPECT_FALSE(writeFileSafely(path("a.dse"), QByteArray("payload"), SafeWriteRule::PlainFile));
    EXPECT_EQ(bytes(path("other")), QByteArray("not to be written"));
    EXPECT_EQ(bytes(path("a.dse")), before);
    // A refusal must not leave its temporary behind either.
    for (const QString &name : names())
        EXPECT_FALSE(name.contains(QLatin1String(kTemporaryMark))) << qPrintable(name);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in PlainCase.
// They return void, as the ASSERT macros require.
const PlainCase kPlainCases[] = {
    {"SymbolicLink", [](const QString &file, const QString &other) { ASSERT_TRUE(QFile::link(other, file)); }},
    {"SecondHardLink",
     [](const QString &file, const QString &other) {
         // Both names now refer to the same file, so its link count is 2; there is no link to see
         // in the name itself.
         ASSERT_EQ(::link(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
     }},
    {"Missing", [](const QString &, const QString &) {}},
    {"Fifo",
     [](const QString &file, const QString &) { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0); }},
};

INSTANTIATE_TEST_SUITE_P(Refused, PlainFileRuleTest, ::testing::ValuesIn(kPlainCases),
                         [](const ::testing::TestParamInfo<PlainCase> &info) { return std::string(info.param.name); });

// The file checked is swapped for a link while the new bytes are written: the link is left alone.
TEST_F(SafeWriteTest, PlainFileRuleLeavesAFileSwappedDuringTheWrite)
{
    put(path("a.dse"), "installed");
    put(path("other"), "not to be written");
    EXPECT_FALSE(writeFileSafely(
        path("a.dse"),
        [this](QIODevice &device) {
            // The path was a single regular file when the call began, so a check made only at the
            // start would have passed. The refusal has to come from looking again after the bytes
            // are written.
            QFile::remove(path("a.dse"));
            EXPECT_TRUE(QFile::link(path("other"), path("a.dse")));
            // The callback reports success, all 7 bytes written, so the false result cannot come
            // from it.
            return device.write("payload") == 7;
        },
        SafeWriteRule::PlainFile));
    EXPECT_EQ(bytes(path("other")), QByteArray("not to be written"));
    EXPECT_TRUE(QFileInfo(path("a.dse")).isSymLink());
}

TEST_F(SafeWriteTest, PlainFileRuleReplacesASingleRegularFile)
{
    put(path("a.dse"), "installed");
    // The counterpart to the refusals: one regular file with one name passes the same rule.
    EXPECT_TRUE(writeFileSafely(path("a.dse"), QByteArray("payload"), SafeWriteRule::PlainFile));
    EXPECT_EQ(bytes(path("a.dse")), QByteArray("payload"));
}

TEST(LeftoverTemporaries, TellsTheirNamesApart)
{
    // The name must end in the mark and exactly six characters, with something before the mark.
    // "Ab12C" is one short, "pose.duf" after the mark is too long, and a name that begins with the
    // mark has no original in front of it.
    EXPECT_TRUE(isLeftoverTemporary(QStringLiteral("settings_1234abcd.dat.tarnwick-Ab12Cd")));
    EXPECT_TRUE(isLeftoverTemporary(QStringLiteral("My Pose.duf.tarnwick-zzzzzz")));
    EXPECT_FALSE(isLeftoverTemporary(QStringLiteral("settings_1234abcd.dat")));
    EXPECT_FALSE(isLeftoverTemporary(QStringLiteral("pose.tarnwick-pose.duf")));
    EXPECT_FALSE(isLeftoverTemporary(QStringLiteral(".tarnwick-Ab12Cd")));
    EXPECT_FALSE(isLeftoverTemporary(QStringLiteral("a.duf.tarnwick-Ab12C")));
}

TEST_F(SafeWriteTest, RemovesOnlyLeftoversDirectlyInTheFolder)
{
    put(path("ranks.dat"), "kept");
    put(path("ranks.dat.tarnwick-Ab12Cd"), "killed");
    put(path("user.duf.backup"), "kept");
    QDir().mkpath(path("custom"));
    put(path("custom/p.duf.tarnwick-Ab12Cd"), "not this folder");
    // The result is the number of files removed; the one in the subfolder is not counted because
    // the search does not descend.
    EXPECT_EQ(removeLeftoverTemporaries(m_temp.path()), 1);
    EXPECT_EQ(names(), (QStringList{"ranks.dat", "user.duf.backup"}));
    EXPECT_TRUE(QFile::exists(path("custom/p.duf.tarnwick-Ab12Cd")));
    // QDir takes an empty path as the working folder, so an empty path must remove nothing there.
    EXPECT_EQ(removeLeftoverTemporaries(QString()), 0);
}

// Reading: only a regular file is opened, and a FIFO never makes the open wait.
TEST_F(SafeWriteTest, OnlyRegularFilesAreOpenedForReading)
{
    put(path("a.duf"), "text");
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so a plain
    // open would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.duf")).constData(), 0644), 0);
    // What counts is the file a link leads to, so this link is refused like the FIFO itself.
    ASSERT_TRUE(QFile::link(path("fifo.duf"), path("link.duf")));
    QFile file;
    EXPECT_TRUE(openRegularFile(file, path("a.duf")));
    EXPECT_EQ(file.readAll(), QByteArray("text"));
    file.close();
    for (const char *name : {"fifo.duf", "link.duf", "missing.duf", ""}) {
        QFile other;
        // The empty entry stands for a null path, since path("") would name the temporary folder
        // instead.
        EXPECT_FALSE(openRegularFile(other, *name ? path(name) : QString())) << name;
        EXPECT_FALSE(isRegularFile(*name ? path(name) : QString())) << name;
    }
    EXPECT_TRUE(isRegularFile(path("a.duf")));
    EXPECT_FALSE(isRegularFile(m_temp.path()));
}

} // namespace
