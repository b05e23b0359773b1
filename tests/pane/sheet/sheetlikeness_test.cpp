// The pose sheet's order by likeness, its blended click and the weight kept across restarts, and
// the product's own pictures on its cards, over real presets on a real figure.

#include "finder/browse/browsefixture.h"

#include "common/files.h"

#include "finder/browse/browsecommands.h"
#include "finder/browse/browsing.h"
#include "finder/geometry/categories.h"
#include "finder/store/poseranks.h"
#include "pane/panestate.h"
#include "pane/sheet/dztarnwicksheetpane.h"
#include "pane/sheet/sheetmodel.h"
#include "pane/sheet/sheetoptions.h"
#include "pane/sheet/sheetpictures.h"
#include "pane/sheet/sheetstate.h"
#include "presets/filenames.h"
#include "presets/posereset.h"

#include <dzcontentmgr.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace tarnwick;

class SheetExtrasTest : public BrowseTest {
protected:
    void SetUp() override
    {
        BrowseTest::SetUp();
        paneState().files = dataFilePaths(m_data, QStringLiteral("0badf00d"));
        paneState().instanceTag = QStringLiteral("0badf00d");
        sheetState().options = SheetOptions();
        orderSheetByIndex();
        m_sheet = std::make_unique<DzTarnwickSheetPane>();
        m_sheet->resize(420, 600);
        m_sheet->show();
    }
    void TearDown() override
    {
        m_sheet.reset();
        orderSheetByIndex();
        paneState().files = DataFilePaths();
        paneState().instanceTag.clear();
        sheetState().options = SheetOptions();
        BrowseTest::TearDown();
    }

    // Six poses of one product, each bending the left shin by its marker.
    void addShinPoses(std::initializer_list<float> markers)
    {
        int n = 0;
        for (float marker : markers)
            addPose(QStringLiteral("content/P"), QStringLiteral("Pose %1.duf").arg(n++), marker);
    }
    std::vector<int> rows() const
    {
        m_sheet->followBrowseChanges();
        return m_sheet->findChild<PoseSheetModel *>()->rows();
    }
    QVariantMap info() const { return m_sheet->scriptInfo(); }

    std::unique_ptr<DzTarnwickSheetPane> m_sheet;
};

// The figure's pose now, most alike first; the set stays, and so does the order while the user
// browses, filters and ranks, until index order is chosen.
TEST_F(SheetExtrasTest, MostLikeTheFigureOrdersByLikenessUntilIndexOrder)
{
    addShinPoses({90, 10, 60, 35, 0, 120});
    enterCategory(kCategoryAllPoses);
    const std::vector<int> byIndex = rows();
    setRotX(QStringLiteral("lShin"), 33);
    EXPECT_TRUE(m_sheet->orderByLikeness());
    const std::vector<int> byLikeness{3, 1, 2, 4, 0, 5};  // 35, 10, 60, 0, 90, 120 degrees
    EXPECT_EQ(rows(), byLikeness);
    EXPECT_EQ(info().value(QStringLiteral("order")).toString(), QStringLiteral("likeness"));
    EXPECT_EQ(info().value(QStringLiteral("firstVisible")).toInt(), 0);

    ASSERT_TRUE(m_sheet->clickItem(4, 1));  // browses to position 0
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(info().value(QStringLiteral("current")).toInt(), 4);
    EXPECT_EQ(rows(), byLikeness);
    rankPose(2, kRankFavorite);
    EXPECT_EQ(rows(), byLikeness);
    m_sheet->setFilter(QStringLiteral("Pose"));
    EXPECT_EQ(rows(), byLikeness);
    m_sheet->setFilter(QStringLiteral("Pose 5"));
    EXPECT_EQ(rows(), std::vector<int>{5});
    m_sheet->setFilter(QString());
    EXPECT_EQ(rows(), byLikeness);

    m_sheet->orderByIndex();
    EXPECT_EQ(rows(), byIndex);
    EXPECT_EQ(info().value(QStringLiteral("order")).toString(), QStringLiteral("index"));
}

TEST_F(SheetExtrasTest, WithoutAFigureTheOrderStays)
{
    addShinPoses({90, 10, 60});
    dzScene->setPrimarySelection(nullptr);
    EXPECT_FALSE(m_sheet->orderByLikeness());
    ASSERT_EQ(DzDialogAnswers::log().size(), 1);
    EXPECT_EQ(DzDialogAnswers::log()[0].text, QStringLiteral("Please select a Genesis 8 figure first."));
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(info().value(QStringLiteral("order")).toString(), QStringLiteral("index"));
}

// The card's menu takes that card's stored pose; nothing goes on the figure.
TEST_F(SheetExtrasTest, MostLikeThisPoseTakesTheCardsPose)
{
    addShinPoses({90, 10, 60, 35});
    enterCategory(kCategoryAllPoses);
    const int steps = dzUndoStack->getNumSteps();
    const float shin = rotX(QStringLiteral("lShin"));
    ASSERT_TRUE(m_sheet->clickItem(2, 2));
    EXPECT_TRUE(m_sheet->chooseMenuItem(QStringLiteral("Most like this pose")));
    EXPECT_EQ(rows(), (std::vector<int>{2, 3, 0, 1}));  // 60, 35, 90, 10 degrees
    EXPECT_EQ(rotX(QStringLiteral("lShin")), shin);
    EXPECT_EQ(dzUndoStack->getNumSteps(), steps);
    // A pose without a signature offers nothing to compare with.
    finderState().entries[1].signatureValid = false;
    ASSERT_TRUE(m_sheet->clickItem(3, 2));
    EXPECT_FALSE(m_sheet->chooseMenuItem(QStringLiteral("Most like this pose")));
}

// A click at 50 % puts the shin half-way, as one step; the weight outlives the sheet in its own
// file, and the pane's settings file is not written.
TEST_F(SheetExtrasTest, TheBlendWeightAppliesHalfWayAndIsKeptInItsOwnFile)
{
    addShinPoses({20, 80});
    enterCategory(kCategoryAllPoses);
    ASSERT_FLOAT_EQ(rotX(QStringLiteral("lShin")), 20);
    m_sheet->setBlend(50);
    EXPECT_EQ(info().value(QStringLiteral("blend")).toInt(), 50);
    const int steps = dzUndoStack->getNumSteps();
    ASSERT_TRUE(m_sheet->clickItem(1, 1));
    EXPECT_NEAR(rotX(QStringLiteral("lShin")), 50.0f, 1e-3);
    EXPECT_EQ(dzUndoStack->getNumSteps(), steps + 1);
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_FLOAT_EQ(rotX(QStringLiteral("lShin")), 20);

    QFile file(sheetOptionsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray::fromHex("010000003200000000"));
    EXPECT_FALSE(QFile::exists(paneState().files.settings));

    m_sheet.reset();
    sheetState().options = SheetOptions();  // as after a restart
    m_sheet = std::make_unique<DzTarnwickSheetPane>();
    EXPECT_EQ(info().value(QStringLiteral("blend")).toInt(), 50);
    m_sheet->setBlend(250);
    EXPECT_EQ(info().value(QStringLiteral("blend")).toInt(), 100);
}

// A data folder that takes no file: the weight still holds for this run, and the failed save is
// reported once, not at every step of the weight.
TEST_F(SheetExtrasTest, AnOptionsFileThatCannotBeSavedIsReportedOnce)
{
    const QString blocked = m_data + QStringLiteral("not a folder");
    ASSERT_TRUE(writeFile(blocked, QByteArray("a file where the data folder should be")));
    paneState().files = dataFilePaths(blocked + QLatin1Char('/'), QStringLiteral("0badf00d"));
    startAnsweringDialogs();
    for (int percent : {90, 80, 70})
        m_sheet->setBlend(percent);
    EXPECT_EQ(info().value(QStringLiteral("blend")).toInt(), 70);
    EXPECT_EQ(dialogKinds(), QStringList{QStringLiteral("warning")});
    EXPECT_TRUE(lastDialog().text.contains(QStringLiteral("sheet_0badf00d.dat"))) << qPrintable(lastDialog().text);
}

// The controls take one line where the sheet is wide and two where it is narrow, and never make
// the sheet wider.
TEST_F(SheetExtrasTest, TheControlsFitTheSheetsWidth)
{
    const QPushButton *like = nullptr;
    for (const QPushButton *button : m_sheet->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Most like the figure"))
            like = button;
    }
    const auto *blend = m_sheet->findChild<QSpinBox *>();
    ASSERT_TRUE(like && blend);
    for (int width : {900, 260}) {
        m_sheet->resize(width, 600);
        QApplication::processEvents();
        SCOPED_TRACE(width);
        EXPECT_LE(m_sheet->minimumSizeHint().width(), 260);
        const int likeY = like->mapTo(m_sheet.get(), QPoint(0, 0)).y();
        const int blendY = blend->mapTo(m_sheet.get(), QPoint(0, 0)).y();
        EXPECT_EQ(width == 900, std::abs(likeY - blendY) < like->height() / 2) << likeY << " " << blendY;
    }
}

struct OptionsCase {
    const char *name;
    const char *hex;
    bool read;
    int percent;
    bool drawnOnly;
};

class SheetOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

// What a damaged or foreign options file gives: a file that cannot be read keeps the defaults.
TEST_P(SheetOptionsTest, ReadsWhatItCanAndKeepsTheRest)
{
    const OptionsCase &c = GetParam();
    QByteArray bytes = QByteArray::fromHex(c.hex);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SheetOptions options;
    EXPECT_EQ(readSheetOptions(buffer, options), c.read);
    EXPECT_EQ(options.blendPercent, c.percent);
    EXPECT_EQ(options.drawnOnly, c.drawnOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, SheetOptionsTest,
    ::testing::Values(OptionsCase{"Written", "010000002100000001", true, 33, true},
                      OptionsCase{"Empty", "", false, 100, false},
                      OptionsCase{"OtherVersion", "020000002100000001", false, 100, false},
                      OptionsCase{"CutShort", "0100000021000000", false, 100, false},
                      OptionsCase{"PercentAbove", "01000000fa00000000", true, 100, false},
                      OptionsCase{"PercentBelow", "01000000fdffffff00", true, 0, false},
                      OptionsCase{"AnyFlagByte", "010000000000000007", true, 0, true}),
    [](const ::testing::TestParamInfo<OptionsCase> &info) { return info.param.name; });

TEST(SheetOptionsBytes, AreTheVersionThePercentAndTheFlag)
{
    SheetOptions options;
    options.blendPercent = 7;
    options.drawnOnly = true;
    EXPECT_EQ(sheetOptionsBytes(options), QByteArray::fromHex("010000000700000001"));
}

void writeImage(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    ASSERT_TRUE(image.save(path, "PNG"));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SheetPicturesTest : public SheetExtrasTest {
protected:
    // Three poses; the picture beside the first is written by make (nothing written when it is
    // nullptr).
    void addPosesWithPicture(const std::function<void(const QString &)> &make)
    {
        addShinPoses({10, 20, 30});
        if (make)
            make(productPicturePath(finderState().entries[0].path));
        invalidateBrowseMatches();
    }
    int pictures() const { return info().value(QStringLiteral("pictures")).toInt(); }
    QImage card(int position) const
    {
        return sheetCard(position, kRankUnranked, QSize(116, 116), 1.0).toImage();
    }
};

TEST(SheetPicturePath, IsThePresetsWithPng)
{
    EXPECT_EQ(productPicturePath(QStringLiteral("/a/b/Pose 1.duf")), QStringLiteral("/a/b/Pose 1.png"));
    EXPECT_EQ(productPicturePath(QStringLiteral("/a/b/Pose 1.DUF")), QStringLiteral("/a/b/Pose 1.png"));
    EXPECT_EQ(productPicturePath(QStringLiteral("/a/b/Pose 1.dsf")), QString());
    EXPECT_EQ(productPicturePath(QString()), QString());
}

TEST_F(SheetPicturesTest, ACardShowsTheProductsPictureUnlessDrawnOnly)
{
    addPosesWithPicture([](const QString &path) { writeImage(path, QSize(256, 200)); });
    EXPECT_EQ(pictures(), 1);
    EXPECT_NE(card(0), sheetPreview(0, kRankUnranked, QSize(116, 116), 1.0).toImage());
    EXPECT_EQ(card(0).pixelColor(58, 58), QColor(200, 40, 40));
    EXPECT_EQ(card(1), sheetPreview(1, kRankUnranked, QSize(116, 116), 1.0).toImage());

    m_sheet->setDrawnPreviews(true);
    EXPECT_EQ(pictures(), 0);
    EXPECT_TRUE(info().value(QStringLiteral("drawnPreviews")).toBool());
    EXPECT_EQ(card(0), sheetPreview(0, kRankUnranked, QSize(116, 116), 1.0).toImage());
    m_sheet->setDrawnPreviews(false);
    EXPECT_EQ(pictures(), 1);
}

struct OddPictureCase {
    const char *name;
    std::function<void(const QString &)> make;
};

class OddPictureTest : public SheetPicturesTest, public ::testing::WithParamInterface<OddPictureCase> {};

// Whatever lies beside the preset, a card that cannot show it is the drawn preview.
TEST_P(OddPictureTest, FallsBackToTheDrawnPreview)
{
    addPosesWithPicture(GetParam().make);
    EXPECT_EQ(pictures(), 0);
    EXPECT_EQ(card(0), sheetPreview(0, kRankUnranked, QSize(116, 116), 1.0).toImage());
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, OddPictureTest,
    ::testing::Values(
        OddPictureCase{"None", nullptr},
        OddPictureCase{"Garbage", [](const QString &p) { writeBytes(p, "not a picture at all"); }},
        OddPictureCase{"Empty", [](const QString &p) { writeBytes(p, QByteArray()); }},
        OddPictureCase{"CutShort",
                       [](const QString &p) {
                           QImage image(64, 64, QImage::Format_RGB32);
                           image.fill(Qt::blue);
                           QBuffer buffer;
                           buffer.open(QIODevice::WriteOnly);
                           image.save(&buffer, "PNG");
                           writeBytes(p, buffer.data().left(buffer.data().size() / 2));
                       }},
        OddPictureCase{"TooLarge", [](const QString &p) { writeImage(p, QSize(4000, 8)); }},
        OddPictureCase{"AFolder", [](const QString &p) { QDir().mkpath(p); }},
        // A reader of a FIFO would wait for ever for a writer.
        OddPictureCase{"AFifo", [](const QString &p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); }}),
    [](const ::testing::TestParamInfo<OddPictureCase> &info) { return info.param.name; });

// A preset whose name holds a byte the system cannot decode (a Latin-1 "é" from another system's
// archive) shows the picture beside it like any other.
TEST_F(SheetPicturesTest, APictureBesideANameWithUndecodableBytesIsShown)
{
    addShinPoses({10, 20});
    PoseIndexEntry &e = finderState().entries[0];
    e.path = e.path.left(e.path.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("Assis ") + QChar(0xF7E9)
             + QStringLiteral("t.duf");
    noteIndexChanged();
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&png, "PNG"));
    const int fd = ::open(encodeFileName(productPicturePath(e.path)).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, png.data().constData(), size_t(png.data().size())), png.data().size());
    ::close(fd);
    EXPECT_EQ(pictures(), 1);
    EXPECT_EQ(card(0).pixelColor(58, 58), QColor(200, 40, 40));
}

// What is known of each pose's picture follows the index: a picture added is found once the
// index changes.
TEST_F(SheetPicturesTest, APictureAddedIsFoundOnceTheIndexChanges)
{
    addPosesWithPicture(nullptr);
    EXPECT_EQ(pictures(), 0);
    writeImage(productPicturePath(finderState().entries[2].path), QSize(64, 64));
    noteIndexChanged();
    EXPECT_EQ(pictures(), 1);
}

} // namespace
