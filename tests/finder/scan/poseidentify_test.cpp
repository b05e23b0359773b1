// Telling full-body Genesis 8 poses and their sex from a preset's text and path, the content key,
// and the mirror test of two signatures.

#include "finder/scan/poseidentify.h"

#include "finder/store/finderstate.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

using namespace tarnwick;

namespace {

// The words every full-body pose mentions.
const QByteArray kBody = "\"asset_info\" : \"preset_pose\" lBigToe rPinky1 head ";

// The expected code is 0 when the text lacks a full-body word. Otherwise it is a generation
// number, with 256 added for a male pose: 264 is 256 + 8 and 258 is 256 + 2.
struct CodeCase {
    const char *name;
    QByteArray text;
    const char *path;
    int code;
};

class PoseCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(PoseCode, FromTextAndPath)
{
    EXPECT_EQ(poseCodeOf(GetParam().text, QString::fromUtf8(GetParam().path)), GetParam().code);
}

// The rows that mix hints fix their precedence: a female hint in text or path beats a male one,
// and abdomen2 beats rHeel. The NUL row passes its length of 6 because a plain literal would end
// at the leading NUL and drop the rHeel that must be ignored.
const CodeCase kCodeCases[] = {
    {"NoHintIsFemale", kBody, "/lib/Poses/Sit.duf", 8},
    {"BreastInTextIsFemale", kBody + "pCTRLBreastsUp", "/lib/g8m/Sit.duf", 8},
    {"FemaleBeatsMaleInPath", kBody, "/lib/People/Genesis 8 Female/Sit.duf", 8},
    {"MalePath", kBody, "/lib/People/Genesis 8 Male/Sit.duf", 264},
    {"G8mPath", kBody, "/lib/G8M Poses/Sit.duf", 264},
    {"G8fPathBeatsMale", kBody, "/lib/Male/G8F/Sit.duf", 8},
    {"NoBigToeIsNotFullBody", "preset_pose rPinky1 head", "/lib/Hand.duf", 0},
    {"NoPinkyIsNotFullBody", "preset_pose lBigToe head", "/lib/Feet.duf", 0},
    {"NoHeadIsNotFullBody", "preset_pose lBigToe rPinky1", "/lib/Body.duf", 0},
    {"WordsTestedWithoutCase", "PRESET_POSE LBIGTOE RPINKY HEAD", "/lib/Sit.duf", 8},
    {"RheelIsGeneration3", kBody + "rHeel", "/lib/Sit.duf", 3},
    {"Abdomen2IsGeneration2", kBody + "abdomen2 rHeel", "/lib/male/Sit.duf", 258},
    {"TextEndsAtNul", kBody + QByteArray("\0rHeel", 6), "/lib/Sit.duf", 8},
    {"MakerHintMale", kBody, "/c/data/KWEN/poses/001/004m.duf", 264},
    {"MakerHintFemale", kBody, "/c/data/KWEN/poses/001/m004f.duf", 8},
    {"MakerHintIgnoresExtension", kBody, "/c/data/KWEN/poses/001/004.dmf", 8},
    {"HintOnlyInMakerFolder", kBody, "/c/data/Other/poses/004m.duf", 8},
    {"MakerFolderWithoutCase", kBody, "/c/DATA/kwen/Poses/001/004m.duf", 264},
    {"ShortMakerName", kBody, "/c/data/KWEN/poses/m", 8},
};

// GoogleTest needs these names unique and made of letters, digits or underscores, so a new row's
// name must be too.
INSTANTIATE_TEST_SUITE_P(Cases, PoseCode, ::testing::ValuesIn(kCodeCases),
                         [](const ::testing::TestParamInfo<CodeCase> &info) { return std::string(info.param.name); });

TEST(PresetKey, Djb2OverSignedBytes)
{
    EXPECT_EQ(presetKeyOf("", 0), 5381);
    EXPECT_EQ(presetKeyOf("a\0", 2), 5863110);  // (5381 * 33 + 97) * 33 + 0
    // The byte 0xff counts as -1, giving 177572; read as unsigned it would add 255 and give
    // 177828.
    EXPECT_EQ(presetKeyOf("\xff", 1), 5381 * 33 - 1);
    // Wraps on 32 bits instead of overflowing.
    const QByteArray long_(64, 'z');
    // The sum is unsigned because signed overflow is undefined in C++, while unsigned wraps modulo
    // 2^32; only the result is turned into qint32.
    quint32 h = 5381;
    for (char c : long_)
        h = h * 33u + quint32(c);
    EXPECT_EQ(presetKeyOf(long_.constData(), long_.size()), qint32(h));
    // Every length around the steps the hash takes, over bytes that differ, high ones too.
    QByteArray mixed;
    // 37 is odd, so 70 steps modulo 256 never repeat a byte; the first above 127 is 159, at k = 4.
    for (int k = 0; k < 70; ++k)
        mixed.append(char(k * 37 + 11));
    for (int count = 0; count <= mixed.size(); ++count) {
        quint32 byByte = 5381;
        // The cast through signed char keeps the expected value the same on platforms where plain
        // char is unsigned.
        for (int k = 0; k < count; ++k)
            byByte = byByte * 33u + quint32(qint32(static_cast<signed char>(mixed[k])));
        EXPECT_EQ(presetKeyOf(mixed.constData(), count), qint32(byByte)) << count << " bytes";
    }
}

// The tests work on entries 0 and 1 of the global finder state, so each one allocates the tables
// anew and releases them afterwards.
class MirrorPair : public ::testing::Test {
protected:
    void SetUp() override
    {
        releaseFinderTables();
        allocateFinderTables();
        finderState().indexCount = 2;
    }
    void TearDown() override { releaseFinderTables(); }
    static std::array<DzQuat, kSignatureSlots> &signature(int i) { return finderState().entries[std::size_t(i)].signature; }
    // A signature whose slots all differ, and its mirror image.
    static void setPair()
    {
        // Slots 0 and 1 mirror onto themselves and later ones swap in pairs, 2 with 3, 4 with 5,
        // which needs an even slot count. Slot 2 holds y 0.15 and z -0.12, so slot 3 of the other
        // signature gets -0.15 and 0.12.
        for (int s = 0; s < kSignatureSlots; ++s) {
            const double y = 0.05 * (s + 1), z = -0.03 * (s + 2);
            signature(0)[std::size_t(s)].setValue(0.2, y, z, 0.9);
            const int m = s < 2 ? s : (s % 2 == 0 ? s + 1 : s - 1);
            signature(1)[std::size_t(m)].setValue(0.7, -y, -z, 0.1);  // x and w are not compared
        }
    }
};

TEST_F(MirrorPair, MirroredSignaturesMatchEitherWay)
{
    setPair();
    EXPECT_TRUE(isMirrorPair(0, 1));
    EXPECT_TRUE(isMirrorPair(1, 0));
    // Entries of different kinds must still pair, since only the signatures decide.
    finderState().entries[0].kind = kFemalePoseKind;
    finderState().entries[1].kind = kMalePoseKind;
    EXPECT_TRUE(isMirrorPair(1, 0));
}

TEST_F(MirrorPair, OneComponentOffByTheToleranceBreaksIt)
{
    // Each round restores the pair, then shifts one component by 0.15, which must fail, and back
    // to a net 0.05, which must pass. This shows that every slot and both components are compared.
    for (int s = 0; s < kSignatureSlots; ++s) {
        for (int component = 0; component < 2; ++component) {  // y, z
            setPair();
            DzQuat &q = signature(0)[std::size_t(s)];
            double x, y, z, w;
            q.getValue(x, y, z, w);
            (component == 0 ? y : z) += 0.15;
            q.setValue(x, y, z, w);
            EXPECT_FALSE(isMirrorPair(0, 1)) << "slot " << s << " component " << component;
            (component == 0 ? y : z) -= 0.1;
            q.setValue(x, y, z, w);
            EXPECT_TRUE(isMirrorPair(0, 1)) << "slot " << s << " component " << component;
        }
    }
}

TEST_F(MirrorPair, SameSideSignatureIsNoMirror)
{
    setPair();
    // A copy is not its own mirror: slot 1 has y 0.10 where the mirror needs -0.10, a gap of 0.20.
    signature(1) = signature(0);
    EXPECT_FALSE(isMirrorPair(0, 1));
}

TEST_F(MirrorPair, SlotsOutsideTheIndexAreNoPair)
{
    // The tables are allocated here, so it is the entry numbers themselves that must be refused,
    // below zero as well as at the upper limit.
    EXPECT_FALSE(isMirrorPair(-1, 0));
    EXPECT_FALSE(isMirrorPair(0, kMaxIndexEntries));
}

} // namespace
