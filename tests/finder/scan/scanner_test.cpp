// The pose library scanner on small content folders written with the plug-in's own preset
// writer: what is indexed and what is dropped, the files and messages of a completed or cancelled
// scan, and what happens to the figure and the undo stack.

#include "finder/scan/posescanner.h"

#include "common/scenestate.h"
#include "finder/geometry/posesignature.h"
#include "finder/scan/librarywalk.h"
#include "finder/scan/poseidentify.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "finder/store/tarnwicksettings.h"
#include "presets/presetapplier.h"
#include "scannerfixture.h"

#include <QRegularExpression>

#include <functional>

#include <sys/stat.h>

using namespace tarnwick;

namespace {

const QString kSuccess = QStringLiteral("warning|Info|Success! Indexed pose files: %1");
const QString kAborted = QStringLiteral("warning|Info|Scanning aborted");

const PoseIndexEntry &entryAt(int i) { return finderState().entries[std::size_t(i)]; }

// Scans with a cancel after 1, 2, ... progress updates, beforeEach() run before each scan, until a
// scan completes or most is reached; every cancelled scan is checked by cancelled(n), and the phase
// it was cancelled in is added to phases.
void cancelAtEveryUpdate(int most, const std::function<void()> &beforeEach, const std::function<void(int)> &cancelled,
                         QStringList &phases)
{
    for (int n = 1; n < most; ++n) {
        beforeEach();
        DzDialogAnswers::clearLog();
        DzProgress::clearLog();
        DzProgress::cancelAfter(n);
        const ScanOutcome outcome = scanPoseLibrary();
        if (outcome == ScanOutcome::Completed)
            return;
        ASSERT_EQ(outcome, ScanOutcome::Cancelled) << n;
        cancelled(n);
        phases << DzProgress::log().value(0).info.section(QStringLiteral("..."), 0, 0);
    }
}

TEST_F(ScannerTest, WithoutContentDirectoriesNothingHappens)
{
    finderState().indexCount = 1;
    EXPECT_EQ(scanPoseLibrary(), ScanOutcome::NotRun);
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
    EXPECT_TRUE(DzProgress::log().isEmpty());
    EXPECT_EQ(finderState().indexCount, 1);
}

TEST_F(ScannerTest, WithoutAFigureTheIndexIsUntouched)
{
    writePose(contentDir(QStringLiteral("lib")) + QStringLiteral("/Sit.duf"), kSit);
    finderState().indexCount = 1;
    dzScene->setPrimarySelection(nullptr);
    EXPECT_EQ(scanPoseLibrary(), ScanOutcome::NotRun);
    EXPECT_EQ(lastDialogLine(), QStringLiteral("warning|Error|Please select a Genesis 8 figure first."));
    EXPECT_TRUE(DzProgress::log().isEmpty());
    EXPECT_EQ(finderState().indexCount, 1);
}

// Of the twenty presets one of the two copies of "Stand 01 Relaxed" and one of the mirror images
// "Point Left" and "Point Right" are kept; so are the rest, a few alike standing poses aside. The male figure has no breast controls, so its poses
// read as male poses.
TEST_F(ScannerTest, BundledSamplesKeepOneOfEachGroup)
{
    m_app->getContentMgr()->addContentDirectory(QStringLiteral(TARNWICK_SOURCE_DIR "/samples/content"));
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    const int n = finderState().indexCount;
    EXPECT_GE(n, 14);
    EXPECT_LE(n, 18);
    EXPECT_EQ(lastDialogLine(), kSuccess.arg(n));
    const QStringList paths = indexedPaths();
    EXPECT_LE(paths.filter(QStringLiteral("/Stand 01 Relaxed.duf")).size(), 1);
    EXPECT_EQ(paths.filter(QStringLiteral("/Point ")).size(), 1);
    EXPECT_EQ(paths.filter(QStringLiteral("/Lie ")).size(), 8);
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(entryAt(i).signatureValid) << qPrintable(entryAt(i).path);
        EXPECT_NE(entryAt(i).key, 0);
        const bool male = entryAt(i).path.contains(QStringLiteral("/Genesis 8 Male/"));
        EXPECT_EQ(entryAt(i).kind, male ? kMalePoseKind : kFemalePoseKind) << qPrintable(entryAt(i).path);
    }
}

TEST_F(ScannerTest, DuplicateInALaterDirectoryIsDropped)
{
    const QString first = contentDir(QStringLiteral("a")) + QStringLiteral("/Sit.duf");
    const QString copy = contentDir(QStringLiteral("b")) + QStringLiteral("/Copies/Sit.duf");
    writePose(first, kSit, true);
    writeFile(copy, fileBytes(first));
    writePose(m_temp.path() + QStringLiteral("/b/Arms Up.duf"), kArmsUp);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(indexedPaths().size(), 2);
    EXPECT_TRUE(indexedPaths().contains(first));
    EXPECT_FALSE(indexedPaths().contains(copy));
}

// The content key is a 32-bit hash: among some 100,000 different poses two share one by chance.
// Here a second pose is given the first one's key by seven letters after its text.
TEST_F(ScannerTest, TwoPosesOfOneKeyThatPoseOtherwiseBothStay)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    const QString sit = dir + QStringLiteral("/Sit.duf"), arms = dir + QStringLiteral("/Arms Up.duf");
    writePose(sit, kSit);
    writePose(arms, kArmsUp);
    // A file's key covers its bytes with the last one taken as NUL.
    const auto keyOf = [](QByteArray bytes) {
        bytes[bytes.size() - 1] = '\0';
        return quint32(presetKeyOf(bytes.constData(), bytes.size()));
    };
    const quint32 wanted = keyOf(fileBytes(sit));
    // key(text + s0..s6 + NUL) = (key(text) * 33^7 + sum of s_j * 33^(6 - j)) * 33: the letters are
    // 'A' plus the base-33 digits of what the sum must be.
    const QByteArray text = fileBytes(arms) + ' ';
    quint32 textKey = quint32(presetKeyOf(text.constData(), text.size()));
    quint32 power = 1, ones = 0;
    for (int j = 0; j < 7; ++j, power *= 33u)
        ones += power;
    const quint32 inverse33 = [] {  // 33 is odd, so it has an inverse modulo 2^32
        quint32 x = 1;
        for (int k = 0; k < 5; ++k)
            x *= 2u - 33u * x;
        return x;
    }();
    quint64 rest = quint32(wanted * inverse33 - textKey * power - quint32('A') * ones);
    QByteArray letters(7, 'A');
    for (int j = 6; j >= 0; --j, rest /= 33)
        letters[j] = char('A' + rest % 33);
    ASSERT_EQ(rest, 0u);
    writeFile(arms, text + letters + '\n');
    ASSERT_EQ(keyOf(fileBytes(arms)), wanted);

    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(indexedPaths().size(), 2) << qPrintable(indexedPaths().join(QLatin1Char(',')));
}

TEST_F(ScannerTest, MirrorImageIsDroppedWhateverItsSex)
{
    const QString left = contentDir(QStringLiteral("a")) + QStringLiteral("/Point Left.duf");
    writePose(left, kPointLeft);
    // The twin comes from the male figure and a male folder.
    dzScene->removeNode(m_figure);
    addFigure("Genesis8Male");
    const QString right = contentDir(QStringLiteral("b")) + QStringLiteral("/G8M/Point Right.duf");
    writePose(right, mirrored(kPointLeft));
    // Without the breast controls (which the stand-in's male figure has) the twin reads as male.
    writeFile(right, fileBytes(right).replace("Breast", "Chest"));
    ASSERT_EQ(poseCodeOf(fileBytes(right), right), kMalePoseKind);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(indexedPaths(), QStringList{left});
}

TEST_F(ScannerTest, NearlyIdenticalPoseOfTheSameSexIsDropped)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    Pose almost = kSit;
    almost[0].x += 2;
    writePose(dir + QStringLiteral("/Sit.duf"), kSit);
    writePose(contentDir(QStringLiteral("more")) + QStringLiteral("/Sit Again.duf"), almost);
    writePose(m_temp.path() + QStringLiteral("/more/Arms Up.duf"), kArmsUp);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(indexedPaths().size(), 2);
    EXPECT_TRUE(indexedPaths().contains(dir + QStringLiteral("/Sit.duf")));
}

// One file placed in a folder; whether the scan keeps it.
struct PlacementCase {
    const char *name;
    const char *file;
    bool kept;
};

class ScannerPlacement : public ScannerTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ScannerPlacement, MakerFolderDropsMirrorAndNoExpressionFiles)
{
    const QString root = contentDir(QStringLiteral("lib"));
    const QString path = root + QLatin1Char('/') + QString::fromLatin1(GetParam().file);
    writePose(path, kSit);
    writePose(root + QStringLiteral("/Other/Arms Up.duf"), kArmsUp);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(indexedPaths().contains(path), GetParam().kept);
    EXPECT_EQ(finderState().indexCount, GetParam().kept ? 2 : 1);
}

const PlacementCase kPlacements[] = {
    {"NoExpressionInMakerFolder", "data/KWEN/poses/001/Sit NoExpression.duf", false},
    {"MirrorInMakerFolder", "data/KWEN/poses/001/mirror/Sit.duf", false},
    {"NoExpressionElsewhere", "Poses/Sit NoExpression.duf", true},
    {"MirrorElsewhere", "Poses/Mirror/Sit.duf", true},
    {"PlainInMakerFolder", "data/KWEN/poses/001/Sit.duf", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScannerPlacement, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<PlacementCase> &info) { return std::string(info.param.name); });

// A preset text changed by hand; whether the scan indexes it and as what.
struct TextCase {
    const char *name;
    const char *from, *to;  // every occurrence replaced, case-insensitively
    const char *file;
    int kind;               // 0: not indexed
};

class ScannerText : public ScannerTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ScannerText, IdentifiesOrSkips)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(GetParam().file);
    writePose(dir + QStringLiteral("/Plain.duf"), kSit);
    QString text = QString::fromUtf8(fileBytes(dir + QStringLiteral("/Plain.duf")));
    QFile::remove(dir + QStringLiteral("/Plain.duf"));
    if (*GetParam().from)
        text.replace(QLatin1String(GetParam().from), QLatin1String(GetParam().to), Qt::CaseInsensitive);
    writeFile(path, text.toUtf8());
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    if (GetParam().kind == 0) {
        EXPECT_EQ(finderState().indexCount, 0);
        return;
    }
    ASSERT_EQ(finderState().indexCount, 1);
    EXPECT_EQ(entryAt(0).kind, GetParam().kind);
}

const TextCase kTexts[] = {
    {"Unchanged", "", "", "Sit.duf", kFemalePoseKind},
    {"NoSexHintIsFemale", "breast", "chest", "Sit.duf", kFemalePoseKind},
    {"MaleFolder", "breast", "chest", "Male/Sit.duf", kMalePoseKind},
    {"FemaleBeatsMale", "breast", "chest", "Female Poses/Sit.duf", kFemalePoseKind},
    {"RheelIsNotGenesis8", "lShin", "rHeel", "Sit.duf", 0},
    {"Abdomen2IsNotGenesis8", "abdomenLower", "abdomen2", "Sit.duf", 0},
    {"NoBigToeIsNotFullBody", "bigtoe", "toe", "Sit.duf", 0},
    {"NotAPosePreset", "preset_pose", "preset_shape", "Sit.duf", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScannerText, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

TEST_F(ScannerTest, UnreadableAndEmptyFilesAreSkipped)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    contentDir(QStringLiteral("missing"));
    QDir(m_temp.path() + QStringLiteral("/missing")).removeRecursively();
    writeFile(dir + QStringLiteral("/Empty.duf"), QByteArray());
    writeFile(dir + QStringLiteral("/Garbage.duf"), QByteArray("\x1f\x8b\x08garbage", 10));
    writePose(dir + QStringLiteral("/Sit.duf"), kSit);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(indexedPaths(), QStringList{dir + QStringLiteral("/Sit.duf")});
}

// Nothing but regular files is read: a FIFO would block the read for ever and a device would read
// without end, directly or through a link.
TEST_F(ScannerTest, FifosAndDevicesInTheLibraryAreSkippedAndTheScanEnds)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    writePose(dir + QStringLiteral("/Sit.duf"), kSit);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/Fifo.duf")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(dir + QStringLiteral("/Fifo.duf"), dir + QStringLiteral("/Linked Fifo.duf")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir + QStringLiteral("/Zero.duf")));
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(indexedPaths(), QStringList{dir + QStringLiteral("/Sit.duf")});
    // Applying one of them by path gives nothing and does not wait either.
    EXPECT_FALSE(applyPosePreset(dir + QStringLiteral("/Linked Fifo.duf"), false));
    EXPECT_FALSE(applyPosePreset(dir + QStringLiteral("/Zero.duf"), false));
}

TEST_F(ScannerTest, CompletedScanWritesTheIndexAndPrunesRanks)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    writePose(dir + QStringLiteral("/Sit.duf"), kSit);
    writePose(dir + QStringLiteral("/Arms Up.duf"), kArmsUp);
    writeFile(m_dataFolder + QStringLiteral("reference.duf"), "old reference");
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), poseIndexBytes());
    EXPECT_FALSE(QFile::exists(m_dataFolder + QStringLiteral("reference.duf")));
    const int sit = indexedPaths().indexOf(dir + QStringLiteral("/Sit.duf"));
    ASSERT_GE(sit, 0);
    const qint32 kept = entryAt(sit).key;

    // A rank on a pose that has gone since is dropped and the file written again.
    QFile::remove(dir + QStringLiteral("/Arms Up.duf"));
    setRankOfKey(kept, kRankFavorite);
    setRankOfKey(kept ^ 0x5a5a, kRankHidden);
    writeFile(finderPaths().ranksFile, "stale");
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    ASSERT_EQ(finderState().rankCount, 1);
    EXPECT_EQ(finderState().ranks[0], (RankRow{kept, kRankFavorite}));
    EXPECT_EQ(fileBytes(finderPaths().ranksFile), ranksBytes());

    // Nothing dropped: the ranks file is left alone.
    writeFile(finderPaths().ranksFile, "untouched");
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(fileBytes(finderPaths().ranksFile), QByteArray("untouched"));
}

// The posing for the measurements leaves nothing to undo; the scan as a whole is one step, whose
// undo gives the user's pose back exactly.
TEST_F(ScannerTest, FigureEndsResetInOneUndoStep)
{
    writePose(contentDir(QStringLiteral("lib")) + QStringLiteral("/Sit.duf"), kSit);
    pose(kArmsUp);
    m_figure->setWSPos(0, DzVec3(30, 0, 12));
    m_figure->getYRotControl()->setValue(0, 70);
    const float arm = channel("lShldrBend", 2);
    ASSERT_NE(arm, 0.0f);
    const QStringList before = sceneStateOf(m_figure);
    tarnwickSettings().browsePosition = 5;
    const int steps = dzUndoStack->getNumSteps();
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(channel("lShldrBend", 2), 0.0f);
    EXPECT_EQ(channel("lThighBend", 0), 0.0f);
    ASSERT_EQ(dzUndoStack->getNumSteps(), steps + 1);
    EXPECT_EQ(dzUndoStack->getStepName(steps), QStringLiteral("tarnwick_stack"));
    EXPECT_FALSE(dzUndoStack->isLocked());
    EXPECT_FALSE(dzUndoStack->isRecording());
    const QStringList after = sceneStateOf(m_figure);
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_EQ(channel("lShldrBend", 2), arm);
    EXPECT_TRUE(sameState(before, sceneStateOf(m_figure)));
    ASSERT_TRUE(dzUndoStack->redo());
    EXPECT_TRUE(sameState(after, sceneStateOf(m_figure)));
    EXPECT_EQ(channel("lShldrBend", 2), 0.0f);
    EXPECT_EQ(tarnwickSettings().browsePosition, 0);
    const QList<DzProgress::Record> runs = DzProgress::log();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].finished);
    EXPECT_TRUE(runs[0].cancellable);
}

TEST_F(ScannerTest, SignatureIsTakenFromThePosedFigure)
{
    writePose(contentDir(QStringLiteral("lib")) + QStringLiteral("/Point.duf"), kPointLeft);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    ASSERT_EQ(finderState().indexCount, 1);
    pose(kPointLeft);
    const auto expected = poseSignature(m_figure, 0);
    for (int s = 0; s < kSignatureSlots; ++s)
        EXPECT_GT(poseSimilarity(entryAt(0).signature[std::size_t(s)], expected[std::size_t(s)], 0.01f), 0.9f) << s;
}

// Cancels the scan after every possible number of progress updates in turn: each one ends as
// "Scanning aborted" with an empty index, the files as they were and the figure reset.
TEST_F(ScannerTest, CancellingAtAnyPointLeavesTheFilesAndEmptiesTheIndex)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    Pose almost = kSit;
    almost[0].x += 2;
    writePose(dir + QStringLiteral("/Sit.duf"), kSit);
    writePose(dir + QStringLiteral("/Sit Again.duf"), almost);
    writePose(dir + QStringLiteral("/Arms Up.duf"), kArmsUp);
    writeFile(finderPaths().poseIndexFile, "previous index");
    writeFile(finderPaths().ranksFile, "previous ranks");
    setRankOfKey(12345, kRankFavorite);

    QStringList phasesCancelled;
    ASSERT_NO_FATAL_FAILURE(cancelAtEveryUpdate(200, [&] { pose(kArmsUp); }, [&](int n) {
        EXPECT_EQ(lastDialogLine(), kAborted) << n;
        EXPECT_EQ(finderState().indexCount, 0) << n;
        EXPECT_EQ(finderState().rankCount, 1) << n;
        EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), QByteArray("previous index")) << n;
        EXPECT_EQ(fileBytes(finderPaths().ranksFile), QByteArray("previous ranks")) << n;
        EXPECT_EQ(channel("lShldrBend", 2), 0.0f) << n;
        EXPECT_FALSE(dzUndoStack->isLocked()) << n;
    }, phasesCancelled));
    EXPECT_EQ(lastDialogLine(), kSuccess.arg(2));
    phasesCancelled.removeDuplicates();
    for (const char *phase : {"Scanning pose files", "Identifying pose files", "Optimizing pose index (1)",
                              "Optimizing pose index (2)", "Ignoring duplicate poses", "Indexing poses",
                              "Skipping mirrored poses", "Skipping similar poses", "Cleaning up"})
        EXPECT_TRUE(phasesCancelled.contains(QLatin1String(phase))) << phase << " in " << qPrintable(phasesCancelled.join(", "));
}

// The dialog is brought up to date by the clock, not by the file: with a clock that does not move
// the whole scan updates it no more after the start's own step, and the result is the same.
TEST_F(ScannerTest, ProgressFollowsTheClockNotTheFiles)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    for (int p = 0; p < 12; ++p) {
        Pose pose = kSit;
        pose[0].x += float(p * 10);
        writePose(dir + QStringLiteral("/Sit %1.duf").arg(p), pose);
    }
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    const int everyReport = DzProgress::log().value(0).updates;
    const QByteArray index = poseIndexBytes();

    setScanProgressPace([] { return qint64(7); }, 250);
    DzProgress::clearLog();
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_EQ(DzProgress::log().value(0).updates, 1);
    EXPECT_GT(everyReport, 12 * 4);
    EXPECT_EQ(poseIndexBytes(), index);
}

TEST_F(ScannerTest, IndexPoseFileMeasuresTheFigureAsItStands)
{
    const QString path = m_temp.path() + QStringLiteral("/custom/Mine.duf");
    writePose(path, kSit);
    pose(kArmsUp);  // the signature follows the figure, not the file
    finderState().indexCount = 3;
    indexPoseFile(2, path, m_figure);
    EXPECT_EQ(finderState().indexCount, 3);
    const PoseIndexEntry &e = entryAt(2);
    EXPECT_EQ(e.path, path);
    EXPECT_EQ(e.kind, kFemalePoseKind);
    EXPECT_NE(e.key, 0);
    EXPECT_TRUE(e.signatureValid);
    EXPECT_EQ(e.signature, poseSignature(m_figure, 0));
    indexPoseFile(-1, path, m_figure);  // ignored
    indexPoseFile(kMaxIndexEntries, path, m_figure);
}

TEST_F(ScannerTest, NormalizeFigureRootKeepsTheHipInTheWorld)
{
    DzBone *hip = m_figure->findBone(QStringLiteral("hip"));
    m_figure->setWSRot(0, DzQuat(DzVec3(0, 1, 0), 0.7));
    hip->getXRotControl()->setValue(0, 30);
    const DzQuat hipBefore = hip->getWSRot(0);
    normalizeFigureRoot(m_figure, hip, 0);
    EXPECT_GT(std::fabs(m_figure->getWSRot(0).dot(DzQuat())), 1 - 1e-9);
    const DzQuat hipAfter = hip->getWSRot(0);
    EXPECT_GT(std::fabs(hipAfter.dot(hipBefore)), 1 - 1e-9);
    normalizeFigureRoot(nullptr, hip, 0);
    normalizeFigureRoot(m_figure, nullptr, 0);
}

// Past the index's limit (a small one here) the walk goes on counting: the result says how many
// pose files were left out and why, and the index holds the first ones walked.
TEST_F(ScannerTest, PoseFilesPastTheLimitAreCountedInTheResult)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    Pose bent = kArmsUp;
    bent[0].z = 40;
    Pose low = kSit;
    low[0].x = -30;
    writePose(dir + QStringLiteral("/1 Sit.duf"), kSit);
    writePose(dir + QStringLiteral("/2 Arms Up.duf"), kArmsUp);
    writePose(dir + QStringLiteral("/3 Point.duf"), kPointLeft);
    writePose(dir + QStringLiteral("/4 Bent.duf"), bent);
    writePose(dir + QStringLiteral("/5 Low.duf"), low);
    setFinderLimits(3, 3);
    EXPECT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    setFinderLimits(0, 0);
    EXPECT_EQ(lastDialogLine(), kSuccess.arg(3) + QStringLiteral("\nPose files left out: 2 (the index holds at most 3 pose files)"));
    EXPECT_EQ(indexedPaths(), (QStringList{dir + QStringLiteral("/1 Sit.duf"), dir + QStringLiteral("/2 Arms Up.duf"),
                                           dir + QStringLiteral("/3 Point.duf")}));
    EXPECT_EQ(lastScanStats().leftOut, 2);
    EXPECT_EQ(lastScanStats().walked, 5);
}

// An unchanged library keeps the index the last scan made without a searching pass; one file
// changed, added or gone makes every pass run again, and the index is the same as a full scan's.
TEST_F(ScannerTest, AnUnchangedLibraryKeepsItsIndexWithoutSearching)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    writePose(dir + QStringLiteral("/Sit.duf"), kSit);
    writePose(dir + QStringLiteral("/Sit Mirrored.duf"), mirrored(kSit));
    writePose(dir + QStringLiteral("/Arms Up.duf"), kArmsUp);
    writePose(dir + QStringLiteral("/Point.duf"), kPointLeft, true);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_FALSE(lastScanStats().previousIndexStood);
    const QByteArray first = poseIndexBytes();

    // Kept as it stands, the index still costs the user's pose nothing an undo does not give back.
    pose(kPointLeft);
    const QStringList posed = sceneStateOf(m_figure);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    EXPECT_TRUE(lastScanStats().previousIndexStood);
    EXPECT_EQ(lastScanStats().read, 0);
    EXPECT_EQ(poseIndexBytes(), first);
    EXPECT_FALSE(dzUndoStack->isLocked());
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_TRUE(sameState(posed, sceneStateOf(m_figure)));

    const std::function<void()> changes[] = {
        [&] { writePose(dir + QStringLiteral("/Point.duf"), kSit, true); },
        [&] { writePose(dir + QStringLiteral("/New.duf"), kPointLeft); },
        [&] { ASSERT_TRUE(QFile::remove(dir + QStringLiteral("/Sit.duf"))); },
    };
    for (const auto &change : changes) {
        change();
        ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
        EXPECT_FALSE(lastScanStats().previousIndexStood);
        const QByteArray rescanned = poseIndexBytes();
        ASSERT_TRUE(QFile::remove(finderPaths().scanCacheFile));
        ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
        EXPECT_EQ(rescanned, poseIndexBytes());
    }
}

// A re-scan that keeps its index stops at a cancel too, also while it takes the poses over: the
// files stay as the last scan left them, and the next scan keeps the index still.
TEST_F(ScannerTest, CancellingARescanThatKeepsItsIndexLeavesItsFiles)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    writePose(dir + QStringLiteral("/Sit.duf"), kSit);
    writePose(dir + QStringLiteral("/Arms Up.duf"), kArmsUp);
    writePose(dir + QStringLiteral("/Point.duf"), kPointLeft);
    ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    const QByteArray index = fileBytes(finderPaths().poseIndexFile);
    const QByteArray cache = fileBytes(finderPaths().scanCacheFile);

    QStringList phasesCancelled;
    ASSERT_NO_FATAL_FAILURE(cancelAtEveryUpdate(100, [&] { pose(kArmsUp); }, [&](int n) {
        EXPECT_EQ(finderState().indexCount, 0) << n;
        EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), index) << n;
        EXPECT_EQ(fileBytes(finderPaths().scanCacheFile), cache) << n;
        EXPECT_EQ(channel("lShldrBend", 2), 0.0f) << n;
        EXPECT_FALSE(dzUndoStack->isLocked()) << n;
    }, phasesCancelled));
    EXPECT_TRUE(lastScanStats().previousIndexStood);
    EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), index);
    EXPECT_TRUE(phasesCancelled.contains(QStringLiteral("Indexing poses"))) << qPrintable(phasesCancelled.join(", "));
}

// The walk looks at its stop for every folder and entry, also where there is no preset.
TEST_F(ScannerTest, TheWalkEndsAtItsStop)
{
    const QString dir = contentDir(QStringLiteral("lib"));
    writePose(dir + QStringLiteral("/A/One.duf"), kSit);
    for (int f = 0; f < 50; ++f)
        QDir().mkpath(dir + QStringLiteral("/B/%1").arg(f));
    writePose(dir + QStringLiteral("/C/Two.duf"), kArmsUp);
    std::atomic<bool> stop{false};
    QStringList visited;
    EXPECT_FALSE(walkPresetFiles(dir, [&](const WalkedFile &f) {
        visited << f.path;
        stop = true;
        return true;
    }, &stop));
    EXPECT_EQ(visited, QStringList{dir + QStringLiteral("/A/One.duf")});
    visited.clear();
    EXPECT_FALSE(walkPresetFiles(dir, [&](const WalkedFile &f) { return !(visited << f.path).isEmpty(); }, &stop));
    EXPECT_TRUE(visited.isEmpty());
    stop = false;
    EXPECT_TRUE(walkPresetFiles(dir, [&](const WalkedFile &f) { return !(visited << f.path).isEmpty(); }, &stop));
    EXPECT_EQ(visited.size(), 2);
}

} // namespace
