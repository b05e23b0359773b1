// The reference pose and the custom library while the Pose Finder browses: flashing the
// reference pose in place of the browsed one, and deleting the custom pose being browsed.
#include "browsefixture.h"

#include "finder/browse/browsing.h"
#include "finder/browse/customposes.h"
#include "finder/browse/referencepose.h"

#include <QFile>

namespace {

using tarnwick::browseState;
using tarnwick::finderState;
using tarnwick::tarnwickSettings;

class LibraryBrowseTest : public BrowseTest {
protected:
    // One press on the pane: the dispatcher clears the shown flag and hands on its old value.
    static void pressToggle()
    {
        const bool wasShown = browseState().referencePoseShown;
        browseState().referencePoseShown = false;
        tarnwick::toggleReferencePoseShown(wasShown);
    }
    // The custom pose folder relative to the temporary folder, as addPose takes folders.
    static QString customFolder() { return QStringLiteral("data/KWEN/Tarnwick/custom"); }
};

TEST_F(LibraryBrowseTest, TogglingShowsTheReferencePoseUntilTheNextPress)
{
    addThreeProducts();
    setRotX(QStringLiteral("lShin"), 40.f);
    const float reference = rotX(QStringLiteral("lShin"));
    ASSERT_TRUE(tarnwick::memorizeReferencePose());
    ASSERT_FALSE(tarnwick::enterCategory(0));
    ASSERT_EQ(shownPose(), 0);

    pressToggle();
    EXPECT_TRUE(browseState().referencePoseShown);
    EXPECT_FLOAT_EQ(rotX(QStringLiteral("lShin")), reference);
    EXPECT_EQ(position(), 0);

    pressToggle();
    EXPECT_FALSE(browseState().referencePoseShown);
    EXPECT_EQ(shownPose(), 0);

    // Any other press in between also ends the shown state: the next walk applies a pose.
    pressToggle();
    browseState().referencePoseShown = false;
    tarnwick::browse(tarnwick::kBrowseNext, false, false);
    EXPECT_EQ(shownPose(), 1);
}

TEST_F(LibraryBrowseTest, DeletingTheBrowsedCustomPoseBringsTheNextMatch)
{
    addPose(QStringLiteral("content/A"), QStringLiteral("installed.duf"), 1.f);
    const int first = addPose(customFolder(), QStringLiteral("mine.duf"), 2.f);
    addPose(customFolder(), QStringLiteral("also mine.duf"), 3.f);
    tarnwickSettings().rankMask = tarnwick::kIncludeCustom;
    ASSERT_FALSE(tarnwick::enterCategory(0));
    ASSERT_EQ(position(), first);
    ASSERT_EQ(browseState().matchCount, 2);

    DzDialogAnswers::queue(QStringLiteral("Yes"));
    EXPECT_TRUE(tarnwick::deleteCustomPose());
    EXPECT_FALSE(QFile::exists(m_temp.path() + QStringLiteral("/data/KWEN/Tarnwick/custom/mine.duf")));
    EXPECT_EQ(finderState().indexCount, 2);
    EXPECT_EQ(browseState().matchCount, 1);
    EXPECT_EQ(position(), first);
    EXPECT_EQ(shownPose(), 2);  // the pose marked 3 degrees, now at the deleted one's position
}

TEST_F(LibraryBrowseTest, DeletingTheLastMatchingCustomPoseLeavesNoMatch)
{
    addPose(QStringLiteral("content/A"), QStringLiteral("installed.duf"), 1.f);
    addPose(customFolder(), QStringLiteral("only one.duf"), 2.f);
    tarnwickSettings().rankMask = tarnwick::kIncludeCustom;
    ASSERT_FALSE(tarnwick::enterCategory(0));
    ASSERT_EQ(browseState().matchCount, 1);

    DzDialogAnswers::queue(QStringLiteral("Yes"));
    EXPECT_TRUE(tarnwick::deleteCustomPose());
    EXPECT_EQ(finderState().indexCount, 1);
    EXPECT_EQ(browseState().matchCount, 0);
}

} // namespace
