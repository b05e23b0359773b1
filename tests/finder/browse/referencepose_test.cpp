// Memorizing, showing and re-creating the reference pose on the built-in figures.
#include "finder/browse/posepresetfile.h"
#include "finder/browse/referencepose.h"
#include "libraryfixture.h"

#include <dzvec3.h>

namespace {

using tarnwick::ensureReferencePose;
using tarnwick::memorizeReferencePose;
using tarnwick::referencePosePath;
using tarnwick::showReferencePose;

// Compared word for word with the dialog's text in the replace test, so a rewording of the
// question in the command must be made here too.
const char kReplaceQuestion[] =
    "There is already a memorized reference pose. Do you want to replace it with the currently selected figure pose?";

class ReferencePoseTest : public PoseLibraryTest {};

TEST_F(ReferencePoseTest, PathIsTheDataFolderFileWithoutTagAndEmptyWithoutFolder)
{
    EXPECT_EQ(referencePosePath(), m_folder + QStringLiteral("reference.duf"));
    tarnwick::setFinderFiles(QString(), QString());
    EXPECT_TRUE(referencePosePath().isEmpty());
    addFigure();
    // A figure has been added by now, so the refusal comes from the empty path and not from a
    // missing figure.
    EXPECT_FALSE(ensureReferencePose());
}

class ReferencePoseByFigureTest : public ReferencePoseTest, public ::testing::WithParamInterface<const char *> {};

// The file is written with kind 0 whatever the figure, and showing it poses that same figure.
TEST_P(ReferencePoseByFigureTest, MemorizedWithoutQuestionAndShownBack)
{
    addFigure(GetParam());
    pose(-15.f, 25.f);
    ASSERT_TRUE(memorizeReferencePose());
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
    const QByteArray text = gunzipped(referencePosePath());
    EXPECT_TRUE(text.startsWith("{\n   \"file_version\" : \"0.6.0.0\""));
    EXPECT_TRUE(text.contains("\"id\" : \"G8F\""));

    // A different pose goes on first; without it the checks below would pass even if showing did
    // nothing.
    pose(10.f, -5.f);
    ASSERT_TRUE(showReferencePose());
    EXPECT_FLOAT_EQ(forearm(), -15.f);
    EXPECT_FLOAT_EQ(head(), 25.f);
}

INSTANTIATE_TEST_SUITE_P(Figures, ReferencePoseByFigureTest,
                         ::testing::Values("Genesis8Female", "Genesis8Male", "Genesis8_1Female", "Genesis8_1Male"));

// The name becomes the test's suffix, the answer is queued for the dialog, and replaced is
// expected both as the return value and as a change in the file's bytes.
struct ReplaceCase {
    const char *name;
    const char *answer;
    bool replaced;
};

class ReferencePoseReplaceTest : public ReferencePoseTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReferencePoseReplaceTest, AnExistingFileIsReplacedOnlyOnYes)
{
    const ReplaceCase &c = GetParam();
    addFigure();
    pose(-15.f, 25.f);
    ASSERT_TRUE(memorizeReferencePose());
    const QByteArray before = fileBytes(referencePosePath());

    pose(12.f, 0.f);
    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    DzDialogAnswers::queue(QLatin1String(c.answer));
    EXPECT_EQ(memorizeReferencePose(), c.replaced);
    // The first memorizing found no file and asked nothing, so the one entry belongs to the second
    // call, and no further dialog follows either answer.
    ASSERT_EQ(DzDialogAnswers::log().size(), 1);
    const DzDialogAnswers::Entry asked = lastDialog();
    EXPECT_EQ(asked.kind, QStringLiteral("question"));
    EXPECT_EQ(asked.title, QStringLiteral("Tarnwick"));
    EXPECT_EQ(asked.text, QLatin1String(kReplaceQuestion));
    // Both sides are booleans: after Yes the bytes must differ (false == false), after No they
    // must be the same (true == true). This needs the second pose to differ from the first, 12
    // against -15.
    EXPECT_EQ(fileBytes(referencePosePath()) == before, !c.replaced);

    ASSERT_TRUE(showReferencePose());
    // The figure stands at 12 before showing. After No the file still holds the first pose, so the
    // forearm goes back to -15; after Yes it holds 12.
    EXPECT_FLOAT_EQ(forearm(), c.replaced ? 12.f : -15.f);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReferencePoseReplaceTest,
                         ::testing::Values(ReplaceCase{"Yes", "Yes", true}, ReplaceCase{"No", "No", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A file that cannot be written is reported, not announced as memorized, and leaves what was
// in its place.
TEST_F(ReferencePoseTest, AFailedWriteWarnsAndKeepsWhatWasThere)
{
    addFigure();
    ASSERT_TRUE(QDir().mkpath(referencePosePath()));  // a folder where the file should be
    // The folder counts as an existing file, so the question comes first, and only a Yes leads on
    // to the write that fails.
    DzDialogAnswers::queue(QStringLiteral("Yes"));
    EXPECT_FALSE(memorizeReferencePose());
    EXPECT_EQ(dialogKinds(), (QStringList{QStringLiteral("question"), QStringLiteral("warning")}));
    EXPECT_EQ(lastDialog().title, QStringLiteral("Error"));
    EXPECT_TRUE(QFileInfo(referencePosePath()).isDir());
}

TEST_F(ReferencePoseTest, WithoutAFigureNothingIsWrittenOverAnOldFile)
{
    ASSERT_TRUE(writeFile(referencePosePath(), "old pose"));
    EXPECT_FALSE(tarnwick::savePosePresetFile(referencePosePath(), 0));
    addFigure();
    // The first refusal had no figure in the scene; here there is one but it is not selected,
    // which must be refused as well.
    dzScene->setPrimarySelection(nullptr);
    EXPECT_FALSE(tarnwick::savePosePresetFile(referencePosePath(), 0));
    EXPECT_EQ(fileBytes(referencePosePath()), QByteArray("old pose"));
}

// One undo step holds the whole change; the hip stays where it was in the world although the
// preset's figure was elsewhere.
TEST_F(ReferencePoseTest, ShowingIsOneUndoStepAndKeepsTheHipInPlace)
{
    addFigure();
    pose(-15.f, 25.f);
    ASSERT_TRUE(memorizeReferencePose());
    pose(18.f, -5.f);
    DzBone *hip = bone("hip");
    // Moved after memorizing, so the hip position in the scene is not the one the figure had when
    // the file was written.
    hip->setWSPos(0, DzVec3(12.f, 90.f, -30.f));
    const DzVec3 hipBefore = hip->getWSPos(0);

    ASSERT_TRUE(showReferencePose());
    EXPECT_FLOAT_EQ(forearm(), -15.f);
    const DzVec3 hipAfter = hip->getWSPos(0);
    EXPECT_NEAR(hipAfter.m_x, hipBefore.m_x, 1e-3);
    EXPECT_NEAR(hipAfter.m_y, hipBefore.m_y, 1e-3);
    EXPECT_NEAR(hipAfter.m_z, hipBefore.m_z, 1e-3);
    // Posing, memorizing and moving the hip have left no steps of their own; the single one comes
    // from showing.
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));

    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_FLOAT_EQ(forearm(), 18.f);
    EXPECT_FLOAT_EQ(head(), -5.f);
}

// After a scan deleted the file, showing still resets the pose (and reports it shown).
TEST_F(ReferencePoseTest, ShowingWithoutAFileResetsThePose)
{
    addFigure();
    pose(18.f, -5.f);
    ASSERT_FALSE(QFile::exists(referencePosePath()));
    EXPECT_TRUE(showReferencePose());
    EXPECT_FLOAT_EQ(forearm(), 0.f);
    EXPECT_FLOAT_EQ(head(), 0.f);
}

TEST_F(ReferencePoseTest, ShowingNeedsARecognisedFigure)
{
    EXPECT_FALSE(showReferencePose());
    DzSkeleton *other = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
    ASSERT_NE(other, nullptr);
    // A figure of a supported type under another name: being selected is not enough for it to be
    // recognised.
    other->setName(QStringLiteral("SomeoneElse"));
    dzScene->addNode(other);
    dzScene->setPrimarySelection(other);
    EXPECT_FALSE(showReferencePose());
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
}

TEST_F(ReferencePoseTest, EnsuringWritesOnlyAMissingFileAndNeverAsks)
{
    addFigure();
    pose(-15.f, 25.f);
    ASSERT_TRUE(ensureReferencePose());
    const QByteArray first = fileBytes(referencePosePath());
    EXPECT_FALSE(first.isEmpty());
    // The pose is changed so that a second write would show up as different bytes.
    pose(12.f, 0.f);
    EXPECT_TRUE(ensureReferencePose());
    EXPECT_EQ(fileBytes(referencePosePath()), first);
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
}

} // namespace
