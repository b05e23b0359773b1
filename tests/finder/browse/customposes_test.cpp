// Saving poses into the custom library and deleting them again, with the pose index kept in step.
#include "finder/browse/customposes.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "finder/store/tarnwicksettings.h"
#include "libraryfixture.h"

namespace {

using tarnwick::customPoseFolder;
using tarnwick::deleteCustomPose;
using tarnwick::finderPaths;
using tarnwick::finderState;
using tarnwick::saveCustomPose;

// Saves and deletes through the real dialogs' answer queue and reads the results from the shared
// finderState(). Names given to custom() are UTF-8, so tests can use non-ASCII file names.
class CustomPoseTest : public PoseLibraryTest {
protected:
    // The settings are global and the base fixture does not reset them. Without this, a
    // browsePosition set by one test would carry over into the next.
    void TearDown() override
    {
        tarnwick::tarnwickSettings() = tarnwick::TarnwickSettings();
        PoseLibraryTest::TearDown();
    }
    // Saves the current pose, answering the file dialog with path ("" cancels).
    bool saveAs(const QString &path)
    {
        // The answer has to be queued before the call, because the dialog takes it while
        // saveCustomPose() is still running.
        DzDialogAnswers::queue(path);
        return saveCustomPose();
    }
    QString custom(const char *name) const { return customPoseFolder() + QString::fromUtf8(name); }
    // Returns a reference into the live table, so a value to be compared after a later save must
    // be copied first.
    static const tarnwick::PoseIndexEntry &entry(int i) { return finderState().entries[std::size_t(i)]; }
    // The index as the file on disk holds it.
    static int indexCountOnDisk()
    {
        // Loading writes into the same finderState() the tests look at, so the count in memory is
        // kept aside and put back. Just the count is restored, not the entries.
        const int inMemory = finderState().indexCount;
        const bool read = tarnwick::loadPoseIndex();
        // -1 sets a failed read apart from an index that was read and is empty.
        const int onDisk = read ? finderState().indexCount : -1;
        finderState().indexCount = inMemory;
        return onDisk;
    }
};

TEST_F(CustomPoseTest, FolderIsTheDataFolderCustomSubfolder)
{
    EXPECT_EQ(customPoseFolder(), m_folder + QStringLiteral("custom/"));
    EXPECT_TRUE(customPoseFolder().contains(QLatin1String("data/KWEN/Tarnwick/custom")));
    // Without a data folder the result is empty, not a bare "custom/" that would point into the
    // working directory.
    tarnwick::setFinderFiles(QString(), QString());
    EXPECT_TRUE(customPoseFolder().isEmpty());
}

TEST_F(CustomPoseTest, ANewPoseIsWrittenAndAppendedToTheIndexAtOnce)
{
    addFigure();
    pose(-15.f, 25.f);
    ASSERT_TRUE(saveAs(custom("Sitting ü.duf")));

    const DzDialogAnswers::Entry asked = lastDialog();
    EXPECT_EQ(asked.kind, QStringLiteral("save"));
    // Compared as QDir, so a trailing slash or another spelling of the same folder makes no
    // difference.
    EXPECT_EQ(QDir(asked.text), QDir(customPoseFolder()));
    EXPECT_EQ(asked.filter, QStringLiteral("Custom Pose Library Files (*.duf)"));

    // gunzipped() gives an empty text for a file that is not gzip, so this also proves that the
    // preset was written compressed.
    EXPECT_TRUE(gunzipped(custom("Sitting ü.duf")).contains("lForearmBend:?rotation/z/value"));
    ASSERT_EQ(finderState().indexCount, 1);
    EXPECT_EQ(entry(0).path, custom("Sitting ü.duf"));
    EXPECT_TRUE(entry(0).signatureValid);
    EXPECT_NE(entry(0).key, 0);
    EXPECT_EQ(tarnwick::rankOf(0), tarnwick::kRankCustomPose);
    // The index file already holds the entry when saveCustomPose() returns; no separate store call
    // is needed.
    EXPECT_EQ(indexCountOnDisk(), 1);
}

// Ties a figure name to the id written into the preset and to the kind kept in the index.
struct KindCase {
    const char *figure;
    const char *id;
    int indexKind;
};

class CustomPoseKindTest : public CustomPoseTest, public ::testing::WithParamInterface<KindCase> {};

// Both the preset and the index entry follow the figure's name, whatever name the file gets.
TEST_P(CustomPoseKindTest, KindsFollowTheFigureName)
{
    addFigure(GetParam().figure);
    ASSERT_TRUE(saveAs(custom("pose.duf")));
    EXPECT_TRUE(gunzipped(custom("pose.duf")).contains(QByteArray("\"id\" : \"") + GetParam().id + "\""));
    ASSERT_EQ(finderState().indexCount, 1);
    EXPECT_EQ(entry(0).kind, GetParam().indexKind);
}

// The 8.1 figures share the ids and kinds of the 8 figures, so Genesis8_1Male also gives G8M. The
// figure names serve as test names, which may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Figures, CustomPoseKindTest,
                         ::testing::Values(KindCase{"Genesis8Female", "G8F", tarnwick::kFemalePoseKind},
                                           KindCase{"Genesis8Male", "G8M", tarnwick::kMalePoseKind},
                                           KindCase{"Genesis8_1Female", "G8F", tarnwick::kFemalePoseKind},
                                           KindCase{"Genesis8_1Male", "G8M", tarnwick::kMalePoseKind}),
                         [](const auto &info) { return std::string(info.param.figure); });

// Saving over a pose already indexed measures it again in its own entry; nothing is appended.
TEST_F(CustomPoseTest, SavingOverAnIndexedPoseReindexesItInPlace)
{
    addFigure();
    pose(-15.f, 25.f);
    ASSERT_TRUE(saveAs(custom("a.duf")));
    // A second entry behind the first shows that saving again neither moves "a" to the end nor
    // disturbs its neighbour.
    ASSERT_TRUE(saveAs(custom("b.duf")));
    // This is a copy. A reference would follow the entry and compare the new signature with
    // itself.
    const auto before = entry(0).signature;
    const QByteArray fileBefore = fileBytes(custom("a.duf"));

    // The pose must differ clearly from the first one, or the file and the signature could stay
    // equal and prove nothing.
    pose(18.f, -5.f);
    ASSERT_TRUE(saveAs(custom("a.duf")));
    ASSERT_EQ(finderState().indexCount, 2);
    EXPECT_EQ(entry(0).path, custom("a.duf"));
    EXPECT_EQ(entry(1).path, custom("b.duf"));
    EXPECT_NE(fileBytes(custom("a.duf")), fileBefore);
    // One differing element is enough, since a changed pose need not alter every part of the
    // signature.
    bool changed = false;
    for (std::size_t s = 0; s < before.size(); ++s)
        changed = changed || !(before[s] == entry(0).signature[s]);
    EXPECT_TRUE(changed);
    EXPECT_EQ(indexCountOnDisk(), 2);
}

// A file that exists but is not indexed yet (copied in by hand) is overwritten and appended.
TEST_F(CustomPoseTest, AnExistingFileNotIndexedYetIsAppended)
{
    addFigure();
    ASSERT_TRUE(writeFile(custom("by hand.duf"), "not a pose"));
    ASSERT_TRUE(saveAs(custom("by hand.duf")));
    ASSERT_EQ(finderState().indexCount, 1);
    // The old content was plain text, which gunzipped() would return as empty, so this shows that
    // the file was replaced.
    EXPECT_TRUE(gunzipped(custom("by hand.duf")).startsWith("{\n"));
}

TEST_F(CustomPoseTest, ANameWithoutTheExtensionGetsIt)
{
    addFigure();
    // The name comes back from the dialog without ".duf". The extension is added before writing,
    // so the file and the index entry carry the same path.
    ASSERT_TRUE(saveAs(custom("Kneeling")));
    EXPECT_FALSE(QFile::exists(custom("Kneeling")));
    EXPECT_TRUE(QFile::exists(custom("Kneeling.duf")));
    ASSERT_EQ(finderState().indexCount, 1);
    EXPECT_EQ(entry(0).path, custom("Kneeling.duf"));
    // An extension in other letters is kept as typed.
    ASSERT_TRUE(saveAs(custom("Lying.DUF")));
    EXPECT_EQ(entry(1).path, custom("Lying.DUF"));
}

TEST_F(CustomPoseTest, CancellingTheDialogWritesNothing)
{
    addFigure();
    EXPECT_FALSE(saveAs(QString()));
    EXPECT_EQ(finderState().indexCount, 0);
    EXPECT_TRUE(QDir(customPoseFolder()).entryList(QDir::Files).isEmpty());
    // Cancelling must not even create an empty index file.
    EXPECT_FALSE(QFile::exists(finderPaths().poseIndexFile));
}

// A bone of the figure is enough: the figure need not be the selection itself.
TEST_F(CustomPoseTest, ABoneOfTheFigureSelectsIt)
{
    addFigure();
    dzScene->setPrimarySelection(bone("lHand"));
    ASSERT_TRUE(saveAs(custom("hand.duf")));
    EXPECT_EQ(finderState().indexCount, 1);
}

// A state in which saving is refused, with the exact warning the user gets.
struct RefusalCase {
    const char *name;
    const char *figureName;  // nullptr: nothing selected
    bool folderBlocked;      // a file stands where the custom folder should be
    const char *warning;
};

class CustomPoseRefusalTest : public CustomPoseTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CustomPoseRefusalTest, RefusedWithAWarningBeforeAnyDialog)
{
    const RefusalCase &c = GetParam();
    if (c.figureName) {
        // The figure is built under its normal name and renamed afterwards, so an unsupported name
        // can be tried on an otherwise complete figure.
        addFigure();
        m_figure->setName(QLatin1String(c.figureName));
    }
    if (c.folderBlocked) {
        // A plain file with the folder's name keeps the folder from being created.
        ASSERT_TRUE(writeFile(m_folder + QStringLiteral("custom"), "in the way"));
    }
    // This answer must stay unused. If a file dialog opened, its kind would appear in the list
    // next to the warning.
    DzDialogAnswers::queue(custom("never.duf"));
    EXPECT_FALSE(saveCustomPose());
    EXPECT_EQ(dialogKinds(), QStringList{QStringLiteral("warning")});
    EXPECT_EQ(lastDialog().title, QStringLiteral("Error"));
    EXPECT_EQ(lastDialog().text, QLatin1String(c.warning));
    EXPECT_EQ(finderState().indexCount, 0);
    EXPECT_FALSE(QFile::exists(custom("never.duf")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomPoseRefusalTest,
    ::testing::Values(RefusalCase{"NoSelection", nullptr, false, "Please select a Genesis 8 figure first."},
                      RefusalCase{"UnknownFigure", "Genesis9", false, "Please select a Genesis 8 figure first."},
                      RefusalCase{"FolderBlocked", "Genesis8Female", true, "Could not find Custom Pose Library folder."}),
    [](const auto &info) { return std::string(info.param.name); });

// A file that cannot be written is reported and indexes nothing: an entry would describe a pose
// the file does not hold.
TEST_F(CustomPoseTest, AFailedWriteWarnsAndIndexesNothing)
{
    addFigure();
    // One good save first, so there is an index file whose bytes can be compared after the
    // failure.
    ASSERT_TRUE(saveAs(custom("kept.duf")));
    const QByteArray index = fileBytes(finderPaths().poseIndexFile);
    // A folder with the target's name cannot be opened for writing, which makes the write fail on
    // any platform.
    ASSERT_TRUE(QDir().mkpath(custom("folder.duf")));
    EXPECT_FALSE(saveAs(custom("folder.duf")));
    EXPECT_EQ(lastDialog().kind, QStringLiteral("warning"));
    EXPECT_EQ(finderState().indexCount, 1);
    EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), index);
}

TEST_F(CustomPoseTest, AFullIndexStillSavesTheFileButIndexesNothing)
{
    addFigure();
    // Lowers the limit to 8, so a full index can be had without saving thousands of poses.
    tarnwick::setFinderLimits(8, 8);
    ASSERT_TRUE(tarnwick::reserveIndexEntries(8));
    // Raising the count is enough to make the index full; the entries themselves stay unfilled.
    finderState().indexCount = tarnwick::indexEntryLimit();
    ASSERT_TRUE(saveAs(custom("one too many.duf")));
    EXPECT_TRUE(QFile::exists(custom("one too many.duf")));
    EXPECT_EQ(finderState().indexCount, 8);
    // Nothing was added, so the index is not written either, and no file has existed before in
    // this test.
    EXPECT_FALSE(QFile::exists(finderPaths().poseIndexFile));
    // The user is told the pose is saved, and why it is not offered.
    EXPECT_EQ(lastDialog().title, QStringLiteral("Info"));
    EXPECT_EQ(lastDialog().text, QStringLiteral("The pose was saved, but not indexed: the Pose Finder's index is full (8 poses)."));
    tarnwick::setFinderLimits(0, 0);
}

// Starts with three saved poses and the middle one current, so a deletion has one entry to leave
// alone and one to move up.
class DeleteCustomPoseTest : public CustomPoseTest {
protected:
    void SetUp() override
    {
        CustomPoseTest::SetUp();
        addFigure();
        ASSERT_TRUE(saveAs(custom("first.duf")));
        ASSERT_TRUE(saveAs(custom("Lotus ü.duf")));
        ASSERT_TRUE(saveAs(custom("last.duf")));
        // The three saves have logged their own dialogs, which would hide whether deleting asked
        // anything.
        DzDialogAnswers::clearLog();
        tarnwick::tarnwickSettings().browsePosition = 1;
    }
};

TEST_F(DeleteCustomPoseTest, YesDeletesTheFileAndItsEntry)
{
    DzDialogAnswers::queue(QStringLiteral("Yes"));
    EXPECT_TRUE(deleteCustomPose());
    const DzDialogAnswers::Entry asked = lastDialog();
    EXPECT_EQ(asked.kind, QStringLiteral("question"));
    EXPECT_EQ(asked.title, QStringLiteral("Tarnwick - Delete Custom Pose"));
    // The question names the pose by its file name without folder and extension.
    EXPECT_EQ(asked.text, QStringLiteral("Pose named 'Lotus ü' will be permanently deleted. Are you sure?"));
    EXPECT_FALSE(QFile::exists(custom("Lotus ü.duf")));
    ASSERT_EQ(finderState().indexCount, 2);
    // The entry behind the deleted one moves up from 2 to 1, so the order of the rest is kept.
    EXPECT_EQ(entry(1).path, custom("last.duf"));
    EXPECT_EQ(indexCountOnDisk(), 2);
}

TEST_F(DeleteCustomPoseTest, NoKeepsEverything)
{
    DzDialogAnswers::queue(QStringLiteral("No"));
    EXPECT_FALSE(deleteCustomPose());
    EXPECT_TRUE(QFile::exists(custom("Lotus ü.duf")));
    EXPECT_EQ(finderState().indexCount, 3);
}

// The entry goes only with its file; the caller recounts anyway.
TEST_F(DeleteCustomPoseTest, AFileThatCannotBeRemovedKeepsItsEntry)
{
    // The file is swapped for a folder with something in it, so the path still exists but removing
    // it as a file fails.
    ASSERT_TRUE(QFile::remove(custom("Lotus ü.duf")));
    ASSERT_TRUE(QDir().mkpath(custom("Lotus ü.duf/inside")));  // a folder QFile cannot remove
    DzDialogAnswers::queue(QStringLiteral("Yes"));
    // True here means that the user agreed, not that the file is gone.
    EXPECT_TRUE(deleteCustomPose());
    EXPECT_EQ(finderState().indexCount, 3);
    EXPECT_EQ(entry(1).path, custom("Lotus ü.duf"));
}

// None of these positions may lead to a question: -1 is no position, 2 is a pose outside the
// custom folder, 3 is one past the last entry and 100 is far beyond.
TEST_F(DeleteCustomPoseTest, OnlyACurrentCustomPoseIsOffered)
{
    const QString installed = m_temp.path() + QStringLiteral("/content/People/Genesis 8 Female/Poses/sit.duf");
    ASSERT_TRUE(writeFile(installed, "installed"));
    // The entry is pointed at the installed file, so position 2 is valid and refused for its
    // folder alone.
    finderState().entries[2].path = installed;
    for (int position : {-1, 2, 3, 100}) {
        tarnwick::tarnwickSettings().browsePosition = position;
        DzDialogAnswers::queue(QStringLiteral("Yes"));
        EXPECT_FALSE(deleteCustomPose()) << position;
        // The answer was not used, so it is removed before it can pile up for the next round.
        DzDialogAnswers::clearQueue();
    }
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
    EXPECT_TRUE(QFile::exists(installed));
    EXPECT_EQ(finderState().indexCount, 3);
}

} // namespace
