// File names whatever bytes they hold: the escape of undecodable bytes and the plug-in's own file
// access that undoes it.

#include "presets/filenames.h"
#include "presets/presetloader.h"
#include "presets/regularfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tarnwick;

namespace {

QString escaped(unsigned char byte) { return QString(QChar(char16_t(kEscapedByteFirst + byte))); }

struct NameCase {
    const char *name;
    QByteArray bytes;
    QString decoded;
    QString readable;
};

const NameCase kNames[] = {
    {"Ascii", "Sit 01.duf", QStringLiteral("Sit 01.duf"), QStringLiteral("Sit 01.duf")},
    {"Utf8", "Donn\xc3\xa9""es \xe2\x82\xac \xf0\x9f\x98\x80", QString::fromUtf8("Donn\xc3\xa9""es \xe2\x82\xac \xf0\x9f\x98\x80"),
     QString::fromUtf8("Donn\xc3\xa9""es \xe2\x82\xac \xf0\x9f\x98\x80")},
    {"Latin1", "Assis \xe9t\xe9.duf", QStringLiteral("Assis ") + escaped(0xe9) + QStringLiteral("t") + escaped(0xe9) + QStringLiteral(".duf"),
     QString::fromUtf8("Assis \xef\xbf\xbdt\xef\xbf\xbd.duf")},
    {"LoneLeadByteAtTheEnd", "Pose \xc3", QStringLiteral("Pose ") + escaped(0xc3), QString::fromUtf8("Pose \xef\xbf\xbd")},
    {"LeadByteBeforeAnAsciiByte", "\xc3(", escaped(0xc3) + QStringLiteral("("), QString::fromUtf8("\xef\xbf\xbd(")},
    {"CutFourByteCharacter", "a\xf0\x9f\x98", QStringLiteral("a") + escaped(0xf0) + escaped(0x9f) + escaped(0x98),
     QString::fromUtf8("a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd")},
    {"OverlongSlash", "\xc0\xaf", escaped(0xc0) + escaped(0xaf), QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd")},
    {"SurrogateHalf", "\xed\xa0\x80", escaped(0xed) + escaped(0xa0) + escaped(0x80),
     QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd")},
    {"BeyondTheLastCodePoint", "\xf4\x90\x80\x80", escaped(0xf4) + escaped(0x90) + escaped(0x80) + escaped(0x80),
     QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd")},
    // A name that really holds a character of the escape range is escaped byte by byte, so no
    // two byte runs decode alike.
    {"CharacterOfTheEscapeRange", "\xef\x9c\x80", escaped(0xef) + escaped(0x9c) + escaped(0x80),
     QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd")},
    {"Empty", "", QString(), QString()},
};

class FileNameCase : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameCase, DecodesReadablyAndEncodesBack)
{
    const NameCase &c = GetParam();
    const QString decoded = decodeFileName(c.bytes);
    EXPECT_EQ(decoded, c.decoded);
    EXPECT_EQ(encodeFileName(decoded), c.bytes);
    EXPECT_EQ(readableFileName(decoded), c.readable);
    EXPECT_EQ(hasEscapedBytes(decoded), decoded != c.readable);
    // Through UTF-8 text, as the pose index file stores it.
    EXPECT_EQ(encodeFileName(QString::fromUtf8(decoded.toUtf8())), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameCase, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

TEST(FileNames, EveryByteRoundTrips)
{
    for (int a = 1; a < 256; ++a) {
        for (int b = 0; b < 256; b += 15) {
            const QByteArray bytes = QByteArray(1, char(a)) + QByteArray(1, char(b)) + QByteArray("\x80\xbf", 2);
            EXPECT_EQ(encodeFileName(decodeFileName(bytes)), bytes) << a << " " << b;
        }
    }
}

// Files whose names the system's encoding cannot show are read, tested and removed by name.
TEST(FileNames, TheFileAccessUndoesTheEscape)
{
    QTemporaryDir temp;
    const QByteArray folder = QFile::encodeName(temp.path()) + "/Mes \xe9t\xe9s";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray file = folder + "/Assis \xc3.duf";
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "preset_pose\n", 12), 12);
    ::close(fd);
    const QString path = decodeFileName(file);
    EXPECT_TRUE(isRegularFile(path));
    QFile opened;
    ASSERT_TRUE(openRegularFile(opened, path));
    EXPECT_EQ(opened.readAll(), QByteArray("preset_pose\n"));
    opened.close();
    EXPECT_EQ(loadPresetBytes(path, 1024), 12);
    // The host's own decoding would name another file, which is not there.
    EXPECT_FALSE(isRegularFile(QFile::decodeName(file)));
    EXPECT_TRUE(removeFileByName(path));
    EXPECT_FALSE(removeFileByName(path));
    EXPECT_FALSE(isRegularFile(path));
}

} // namespace
