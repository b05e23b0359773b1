// The path helpers behind the browse page's pose label and the product-folder button.

#include "finder/browse/poselabel.h"

#include <gtest/gtest.h>

using namespace tarnwick;

namespace {

// A path and kind with the label they must give. The 256 bit in kind decides the ending: 8 gives
// (G8F), while 264, which is 256 + 8, and 256 alone give (G8M).
struct LabelCase {
    const char *name;
    const char *path;
    int kind;
    const char *label;
};

// A mirror suffix is cut only at the end and as a word of its own, so "Sit 03 mir" becomes "Sit
// 03" but "Admiral" stays whole. For a maker pose the folder number picks the product and the
// first three characters of the file follow: 003 and 027F1a give "Sunday Stroll - 027". Folder 099
// has no row, so the file name is used as it is.
const LabelCase kLabels[] = {
    {"mirrored in brackets", "/lib/Poses/Sit 03 (mirrored).duf", 8, "Sit 03 (G8F)"},
    {"trailing mir", "/lib/Poses/Sit 03 mir.duf", 8, "Sit 03 (G8F)"},
    {"mir inside a word stays", "/lib/Poses/Admiral.duf", 8, "Admiral (G8F)"},
    {"mir not at the end stays", "/lib/Poses/Sit mir 03.duf", 8, "Sit mir 03 (G8F)"},
    {"mirror pose any case", "/lib/Poses/Lean MIRROR POSE.duf", 264, "Lean (G8M)"},
    {"mir pose in brackets", "/lib/Poses/Kneel (Mir Pose).duf", 264, "Kneel (G8M)"},
    {"m pose", "/lib/Poses/Walk 2 m pose.duf", 8, "Walk 2 (G8F)"},
    {"compressed extension kept off", "C:/Content/Run.duf", 264, "Run (G8M)"},
    {"no folder at all", "Jump.duf", 8, "Jump (G8F)"},
    {"male bit on another kind", "/lib/Odd.duf", 256, "Odd (G8M)"},
    {"maker pose with a table row", "/c/data/KWEN/poses/003/027F1a.duf", 8, "Sunday Stroll - 027 (G8F)"},
    {"maker pose, male, pair", "/c/data/kwen/Poses/014/101M20.duf", 264, "Stage Heroes - 101 (G8M)"},
    {"maker pose without a table row", "/c/data/KWEN/poses/099/005F1.duf", 8, "005F1 (G8F)"},
};

class PoseLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PoseLabelTest, Label)
{
    const LabelCase &c = GetParam();
    EXPECT_EQ(poseLabel(QString::fromUtf8(c.path), c.kind), QString::fromUtf8(c.label));
}

INSTANTIATE_TEST_SUITE_P(Paths, PoseLabelTest, ::testing::ValuesIn(kLabels),
                         [](const ::testing::TestParamInfo<LabelCase> &info) {
                             std::string n = info.param.name;
                             // Test names may hold just letters, digits and underscores, so spaces
                             // and commas are replaced. The cast matters because isalnum() is
                             // undefined for negative char values.
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// The character before the extension gives the variant: a or b is 2, 0 is 1, and 027F1 gives 0.
// Folder and extension match in any case.
TEST(MakerPose, VariantsByFileEnding)
{
    const struct { const char *path; bool maker; int variant; } cases[] = {
        {"/c/data/KWEN/poses/003/027F1a.duf", true, 2},
        {"/c/data/KWEN/poses/003/027F1b.DUF", true, 2},
        {"/c/DATA/kwen/POSES/003/027M10.duf", true, 1},
        {"/c/data/KWEN/poses/003/027F1.duf", true, 0},
        {"/c/data/KWEN/Tarnwick/custom/p0.duf", false, 0},
        {"/c/People/Genesis 8 Female/Poses/a.duf", false, 0},
    };
    for (const auto &c : cases) {
        // A start value no path can yield, which proves that the variant is also written when the
        // answer is false.
        int variant = -7;
        EXPECT_EQ(isMakerPose(QString::fromUtf8(c.path), variant), c.maker) << c.path;
        EXPECT_EQ(variant, c.variant) << c.path;
    }
}

TEST(PoseFileName, ExtensionAndShortNames)
{
    EXPECT_EQ(poseFileName(QStringLiteral("/a/b/Sit.duf"), false), QStringLiteral("Sit"));
    EXPECT_EQ(poseFileName(QStringLiteral("/a/b/Sit.duf"), true), QStringLiteral("Sit.duf"));
    EXPECT_EQ(poseFileName(QStringLiteral("Sit.duf"), true), QStringLiteral("Sit.duf"));
    // A name too short to hold a four-character extension gives an empty text instead of a cut at
    // a negative length.
    EXPECT_EQ(poseFileName(QStringLiteral("/a/b/x"), false), QString());
    EXPECT_EQ(poseFileName(QStringLiteral("/a/b/"), false), QString());
}

TEST(FolderOf, UpToTheLastSlash)
{
    EXPECT_EQ(folderOf(QStringLiteral("/a/b/Sit.duf")), QStringLiteral("/a/b/"));
    // Without a slash there is nothing to cut at, and the whole text comes back rather than an
    // empty one.
    EXPECT_EQ(folderOf(QStringLiteral("Sit.duf")), QStringLiteral("Sit.duf"));
    EXPECT_EQ(folderOf(QString()), QString());
}

TEST(ProductTable, FourteenRowsAndExactNumbers)
{
    for (int n = 1; n <= 14; ++n) {
        // Pads to three digits, so 3 becomes "003", the form the table is keyed by.
        const QString number = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        const QString text = productTableLookup(number);
        EXPECT_TRUE(text.startsWith(QLatin1String("KWEN/"))) << qPrintable(number);
        // The trailing blank lets a caller append the pose number directly, as nativeProductPath()
        // is expected to below.
        EXPECT_TRUE(text.endsWith(QLatin1Char(' '))) << qPrintable(number);
        EXPECT_EQ(text.count(QLatin1Char('/')), 2) << qPrintable(number);
    }
    // A number without a row comes back unchanged. The match is on the exact text, so "3" does not
    // find "003".
    EXPECT_EQ(productTableLookup(QStringLiteral("015")), QStringLiteral("015"));
    EXPECT_EQ(productTableLookup(QStringLiteral("3")), QStringLiteral("3"));
    EXPECT_EQ(productTableLookup(QString()), QString());
}

TEST(NativeProductPath, MakerPoseGoesToItsProductFolder)
{
    // The part before "data" is kept, F picks the female folder, 003 picks the product and 027 is
    // put behind it.
    EXPECT_EQ(nativeProductPath(QStringLiteral("/c/data/KWEN/poses/003/027F1a.duf")),
              QStringLiteral("/c/People/Genesis 8 Female/Poses/") + productTableLookup(QStringLiteral("003"))
                  + QStringLiteral("027"));
    // Any sex letter but an upper-case F counts as male.
    EXPECT_EQ(nativeProductPath(QStringLiteral("/c/data/KWEN/poses/003/027f1.duf")),
              QStringLiteral("/c/People/Genesis 8 Male/Poses/") + productTableLookup(QStringLiteral("003"))
                  + QStringLiteral("027"));
    // A path outside the maker's folder is returned as it is.
    EXPECT_EQ(nativeProductPath(QStringLiteral("/lib/Poses/Sit.duf")), QStringLiteral("/lib/Poses/Sit.duf"));
    // A path cut short after the maker's folder still gives a path, never a crash.
    EXPECT_EQ(nativeProductPath(QStringLiteral("data/KWEN/poses")),
              QStringLiteral("People/Genesis 8 Male/Poses/p"));
}

// The kind gives the first letter and the variant the second: 1 means the other sex, 2 the same.
// So 027F10 reads F+M for kind 8 but M+F for kind 264, whatever letter the file name holds.
TEST(ProductLabel, ByVariantAndKind)
{
    const QString pairMixed = QStringLiteral("/c/data/KWEN/poses/003/027F10.duf");
    const QString pairSame = QStringLiteral("/c/data/KWEN/poses/003/027F1a.duf");
    const QString single = QStringLiteral("/c/data/KWEN/poses/003/027F1.duf");
    const QString other = QStringLiteral("/lib/a0.duf");  // "0.duf" outside the maker's folder
    EXPECT_EQ(productLabel(pairMixed, 8), QStringLiteral("This is a pose PAIR product (F+M)"));
    EXPECT_EQ(productLabel(pairSame, 8), QStringLiteral("This is a pose PAIR product (F+F)"));
    EXPECT_EQ(productLabel(pairMixed, 264), QStringLiteral("This is a pose PAIR product (M+F)"));
    EXPECT_EQ(productLabel(pairSame, 264), QStringLiteral("This is a pose PAIR product (M+M)"));
    EXPECT_EQ(productLabel(single, 8), QStringLiteral("This is a G8 FEMALE product"));
    // The ending "0.duf" counts as a pair just inside the maker's folder, so this is labelled as a
    // single product.
    EXPECT_EQ(productLabel(other, 264), QStringLiteral("This is a G8 MALE product"));
    // A kind that is neither female nor male gets no label, even for a pair.
    EXPECT_EQ(productLabel(pairSame, 0), QString());
}

} // namespace
