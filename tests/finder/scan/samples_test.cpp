// The bundled sample library (samples/content), scanned and classified by the Pose Finder itself:
// every category from sitting to upside down offers at least two poses, each sample matches the
// category its name gives, and the male samples read as male poses.

#include "finder/geometry/categories.h"
#include "finder/scan/poseidentify.h"
#include "finder/scan/posescanner.h"
#include "finder/store/browsestate.h"
#include "finder/store/geometrystate.h"
#include "scannerfixture.h"

#include <QDirIterator>
#include <QMap>

using namespace tarnwick;

namespace {

const QString kSamples = QStringLiteral(TARNWICK_SOURCE_DIR "/samples/content");
const QString kFemale = QStringLiteral("/People/Genesis 8 Female/Poses/Tarnwick Samples/");
const QString kMale = QStringLiteral("/People/Genesis 8 Male/Poses/Tarnwick Samples/");

struct SampleCase {
    QString file;  // below kSamples
    int category;  // the category its name gives
};

// Every sample with the category its name gives (the standing group holds copies, a mirror pair
// and near-identical poses, of which the scan keeps some).
const QVector<SampleCase> &namedSamples()
{
    static const QVector<SampleCase> cases = {
        {kFemale + "Sit 01 Chair.duf", kCategorySitting},
        {kFemale + "Sit 02 Floor Cross Legged.duf", kCategorySitting},
        {kMale + "Sit Stool.duf", kCategorySitting},
        {kFemale + "Stand 01 Relaxed.duf", kCategoryStanding},
        {kFemale + "Extras/Stand 01 Relaxed.duf", kCategoryStanding},
        {kFemale + "Stand 02 Contrapposto.duf", kCategoryStanding},
        {kFemale + "Stand 03 Arms Up.duf", kCategoryStanding},
        {kFemale + "Point Left.duf", kCategoryStanding},
        {kFemale + "Point Right.duf", kCategoryStanding},
        {kMale + "Stand Guard.duf", kCategoryStanding},
        {kFemale + "Lie 01 Back.duf", kCategoryBellyUp},
        {kMale + "Lie Back Resting.duf", kCategoryBellyUp},
        {kFemale + "Lie 02 Belly.duf", kCategoryBellyDown},
        {kMale + "Lie Belly Reading.duf", kCategoryBellyDown},
        {kFemale + "Lie 03 Left Side.duf", kCategoryLeftSide},
        {kMale + "Lie Left Side Curled.duf", kCategoryLeftSide},
        {kFemale + "Lie 04 Right Side.duf", kCategoryRightSide},
        {kMale + "Lie Right Side Propped.duf", kCategoryRightSide},
        {kFemale + "Handstand.duf", kCategoryUpsideDown},
        {kMale + "Headstand.duf", kCategoryUpsideDown},
    };
    return cases;
}

class SamplesTest : public ScannerTest {
protected:
    void SetUp() override
    {
        ScannerTest::SetUp();
        initPoseGeometry();  // the category base orientations, as the pane's constructor fills them
        m_app->getContentMgr()->addContentDirectory(kSamples);
        ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    }
    // Classifies against category as entering it does.
    void enter(int category) const
    {
        browseState().lastRequestedCategory = category;
        setCategory(category, m_figure, 0);
        buildOrientationTable(category, m_figure, 0);
    }
    // Index positions by path.
    static QMap<QString, int> positions()
    {
        QMap<QString, int> out;
        const FinderState &s = finderState();
        for (int i = 0; i < s.indexCount; ++i)
            out.insert(s.entries[std::size_t(i)].path, i);
        return out;
    }
};

TEST_F(SamplesTest, EverySampleMatchesTheCategoryItsNameGives)
{
    const QMap<QString, int> indexed = positions();
    int classified = 0;
    for (const SampleCase &c : namedSamples()) {
        const QString path = kSamples + c.file;
        ASSERT_TRUE(QFileInfo::exists(path)) << qPrintable(c.file);
        if (!indexed.contains(path))
            continue;  // a copy, mirror image or near-identical pose of one that is indexed
        ++classified;
        enter(c.category);
        EXPECT_GT(poseMatchScore(indexed.value(path)), 0.0f) << qPrintable(c.file) << " in category " << c.category;
    }
    EXPECT_EQ(classified, finderState().indexCount) << "every indexed sample has a named category";
}

TEST_F(SamplesTest, EveryCategoryFromSittingToUpsideDownOffersTwoPoses)
{
    for (int category = kCategorySitting; category <= kCategoryUpsideDown; ++category) {
        enter(category);
        int matches = 0;
        for (int i = 0; i < finderState().indexCount; ++i)
            matches += poseMatchScore(i) > 0.0f ? 1 : 0;
        EXPECT_GE(matches, 2) << "category " << category;
    }
}

TEST_F(SamplesTest, MaleSamplesCarryNoFemaleOnlyControlsAndReadAsMale)
{
    const QMap<QString, int> indexed = positions();
    QDirIterator it(kSamples + kMale, {QStringLiteral("*.duf")}, QDir::Files, QDirIterator::Subdirectories);
    int males = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++males;
        const QByteArray text = fileBytes(path);
        EXPECT_FALSE(text.toLower().contains("breast")) << qPrintable(path);
        EXPECT_EQ(poseCodeOf(text, path), kMalePoseKind) << qPrintable(path);
        if (indexed.contains(path)) {
            EXPECT_EQ(finderState().entries[std::size_t(indexed.value(path))].kind, kMalePoseKind) << qPrintable(path);
        }
    }
    EXPECT_GE(males, 2);
}

} // namespace
