/*
 * Turns a region id into the help text shown for it. Three runs of consecutive regions (main page,
 * picker categories, hot spots) index fixed tables by their distance from the run's first region,
 * and the remaining regions go through a switch. Some answers depend on shared state read at the
 * time of the call: the current category, the pose rank, and the browse position in the pose
 * index. An empty string means that there is nothing to say, and lines are separated by "\r\n".
 */
#include "pane/helptexts.h"

#include "finder/browse/poselabel.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/regions.h"

namespace tarnwick {

namespace {

// Main-page help, from Region::ReferencePose on.
const char *const kMainHelp[16] = {
    "REFERENCE POSE\r\n\r\nClick to memorize figure pose\r\n(will be used as a reference by some\r\n"
    "functions of the Pose Finder tool).\r\nRight-click to view current ref pose",
    "Pose Finder\r\nBrowse all poses installed on your\r\ncomputer by directly applying them\r\n"
    "to the figure. Also find by pose type,\r\napply partial poses and much more!",
    "Reset Figure Pose\r\n\r\nSelect the figure parts to reset.\r\nRight-click to reset face/hands/feet.\r\n"
    "Mid-click to reset non-recursively",
    "Optimize Editing\r\nMakes placing the figure in\r\nthe scene easier with the hip\r\n"
    "as center for figure rotations.\r\nRight-click to use root instead",
    "Swap Pose\r\n\r\nSelect the figure parts to swap,\r\nSelect root for the entire figure.\r\n"
    "Mid-click swaps non-recursively",
    "Symmetrize Pose\r\n\r\nSelect the figure parts to\r\nmake like the opposite parts.\r\n"
    "Mid-click works non-recursively",
    "Pose Limits\r\n\r\nClamp bone rotations within\r\nthe default range. Right-click to\r\n"
    "clamp face. Mid-click unclamps",
    "Bone Translations\r\n\r\nLimit figure bone translations\r\nwithin a small range. Right-\r\n"
    "click resets to zero translation",
    "Bake Current Pose\r\n\r\nReset all pose controls to zero\r\nwithout altering the pose. Right-\r\n"
    "click to reset face pose controls",
    "",
    "",
    "",
    "KWEN Products Updates\r\n\r\nUpdate all installed products\r\nby Brindlecomb\r\nto the latest version",
    "Save Current Pose\r\nSaves the pose to the plug-in's\r\ncustom library. The custom pose\r\n"
    "then becomes available when\r\nusing the Pose Finder",
    "Re-initialize Pose Finder\r\nScan or re-scan all installed\r\nposes. Use this feature the\r\n"
    "first time you use the plug-in or\r\nafter installing new products",
    "\r\n\r\nPlugin Settings\r\n\r\n",
};

// Picker help, from Region::CategoryAllPoses on.
const char *const kPickerHelp[9] = {
    "\r\n\r\nBrowse All Poses\r\n\r\n",
    "\r\nBrowse all poses similar\r\nto a sitting pose\r\n\r\n",
    "\r\nBrowse all poses similar\r\nto a standing pose\r\n\r\n",
    "\r\nBrowse all poses similar\r\nto a laying-belly-up pose\r\n\r\n",
    "\r\nBrowse all poses similar\r\nto a laying-belly-down pose\r\n\r\n",
    "\r\nBrowse all poses similar to\r\na laying-on-left-side pose\r\n\r\n",
    "\r\nBrowse all poses similar to\r\na laying-on-right-side pose\r\n\r\n",
    "\r\nBrowse all poses similar\r\nto an upside-down pose\r\n\r\n",
    "Browse all poses similar\r\nto the REFERENCE POSE\r\n(see the first icon on the\r\n"
    "Plug-in's main screen)\r\n",
};

// Hot-spot help, from Region::HotSpotTorso on.
const char *const kHotSpotHelp[kHotSpots] = {
    "Only show a pose if it has\r\na torso pose similar to the\r\nreference pose's TORSO",
    "Only show a pose if it has\r\na left shin pose similar to the\r\nreference pose's LEFT SHIN",
    "Only show a pose if it has\r\na right shin pose similar to the\r\nreference pose's RIGHT SHIN",
    "Only show a pose if it has\r\na left thigh pose similar to the\r\nreference pose's LEFT THIGH",
    "Only show a pose if it has\r\na right thigh pose similar to the\r\nreference pose's RIGHT THIGH",
    "Only show a pose if it has a\r\nleft arm pose similar to the\r\nreference pose's LEFT ARM",
    "Only show a pose if it has a\r\nright arm pose similar to the\r\nreference pose's RIGHT ARM",
    "Only show a pose if it has a\r\nleft forearm pose similar to the\r\nreference pose's LEFT FOREARM",
    "Only show a pose if it has a\r\nright forearm pose similar to the re-\r\nference pose's RIGHT FOREARM",
    "Only show a pose if it has\r\na hip orientation similar to the\r\nreference pose's HIP",
};

// Ranks 0, 1 and 3 have their own texts, and 2 as well as any unexpected value reads as Hidden.
// The text for 3 leaves out "(click to change)", unlike the others.
QString rankHelp(int rank)
{
    switch (rank) {
    case 0: return QStringLiteral("Current Pose Rank\r\nUnranked\r\n(click to change)");
    case 1: return QStringLiteral("Current Pose Rank\r\nFavorite\r\n(click to change)");
    case 3: return QStringLiteral("\r\nThis is a Custom Library Pose\r\n");
    default: return QStringLiteral("Current Pose Rank\r\nHidden\r\n(click to change)");
    }
}

// Describes what the product folder button does for the pose at the browse position: deletion for
// a custom pose, otherwise browsing to the product's folder, with the product's label added.
QString productFolderHelp()
{
    const int i = tarnwickSettings().browsePosition;
    const FinderState &f = finderState();
    // The position is checked against both the index count and the real size of the entries, since
    // the two are separate values and the position comes from the settings. With 10 entries, 9
    // passes, while 10 and -1 give an empty text.
    if (i < 0 || i >= f.indexCount || i >= int(f.entries.size()))
        return QString();
    // Tested after the range check, so a rank of 3 left in the settings without a valid position
    // offers no deletion.
    if (tarnwickSettings().currentPoseRank == 3)
        return QStringLiteral("\r\nDelete current custom pose\r\n");
    // Negative positions were refused above, so the cast cannot wrap round to a huge index.
    const PoseIndexEntry &e = f.entries[std::size_t(i)];
    return QStringLiteral("Browse to the product's folder\r\n\r\n") + productLabel(e.path, e.kind);
}

// Puts part into the shared lock sentence, so "feet" gives "POSE's feet". The part is read as
// Latin-1, so a name with characters outside that set would come out garbled.
QString lockHelp(const char *part)
{
    return QStringLiteral("Preserve (lock) REFERENCE\r\nPOSE's %1\r\nwhile browsing for poses").arg(QLatin1String(part));
}

} // namespace

// The three range tests come before the switch, so a region inside a run takes its table text even
// if a case were added for it below.
QString helpText(int region)
{
    // A negative category means that none has been entered; 0 is already a real one. The back
    // button and the information strip both depend on it.
    const bool noCategory = browseState().currentCategory < 0;
    // The subtraction relies on the table following the order of the region ids, including the
    // blank ones: offsets 9 to 11 hold empty strings so that the products button at offset 12
    // finds its own text. Nothing checks the index here, so the range test must admit just the
    // sixteen ids the table covers.
    if (isMainRegion(region))
        return QString::fromUtf8(kMainHelp[region - Region::ReferencePose]);
    // Offset 0 is the category of all poses and offset 8 the one similar to the reference pose, so
    // a new category needs its text at the matching place in the table.
    if (isCategoryRegion(region))
        return QString::fromUtf8(kPickerHelp[region - Region::CategoryAllPoses]);
    if (isHotSpotRegion(region))
        return QString::fromUtf8(kHotSpotHelp[region - Region::HotSpotTorso]);
    switch (region) {
    case Region::ApplyPreviousPose: return QStringLiteral("Apply Previous Pose\r\nRight-click to skip to previous\r\nproduct. Mid-click for first");
    case Region::ApplyNextPose: return QStringLiteral("Apply Next Pose\r\nRight-click to skip to next\r\nproduct. Mid-click for last");
    case Region::Back:
        // The same button leads one level up, from the picker to the main page or from the browse
        // page to the picker, so its text follows the category.
        return noCategory ? QStringLiteral("\r\n\r\nBack To Main Page\r\n\r\n")
                          : QStringLiteral("\r\nBack To Pose Finder Picker\r\n");
    case Region::IncludeFemale: return QStringLiteral("\r\nInclude Genesis 8 Female poses\r\n");
    case Region::IncludeMale: return QStringLiteral("\r\nInclude Genesis 8 Male poses\r\n");
    case Region::MirroredPose: return QStringLiteral("\r\nToggle Mirrored Pose\r\n");
    // The rank is read from the settings on each call, so asking again after a click has changed
    // it gives the new text.
    case Region::CurrentPoseRank: return rankHelp(tarnwickSettings().currentPoseRank);
    case Region::LockUpperBody: return lockHelp("upper body");
    case Region::LockLowerBody: return lockHelp("lower body");
    case Region::LockFeet: return lockHelp("feet");
    case Region::LockExpression: return lockHelp("expression");
    case Region::LockLeftHand: return lockHelp("left hand");
    case Region::LockRightHand: return lockHelp("right hand");
    case Region::ProductFolder: return productFolderHelp();
    case Region::ReferencePoseShown: return QStringLiteral("\r\nToggle REFERENCE POSE\r\n");
    case Region::IncludeUnranked: return QStringLiteral("\r\nInclude Unranked Poses\r\n");
    case Region::IncludeFavorite: return QStringLiteral("\r\nInclude Favorite Poses\r\n");
    case Region::IncludeHidden: return QStringLiteral("\r\nInclude Hidden Poses\r\n");
    case Region::IncludeCustom: return QStringLiteral("\r\nInclude Custom Library Poses\r\n");
    case Region::InfoStrip:
        // The wording is the same in both cases; without a category it gains a blank line above
        // and below, making five lines instead of three.
        return noCategory ? QStringLiteral("\r\nClick here to visit the plugin\r\nwebpage with more information,\r\n"
                                           "latest updates and more!\r\n")
                          : QStringLiteral("Click here to visit the plugin\r\nwebpage with more information,\r\n"
                                           "latest updates and more!");
    // Ids with neither a table entry nor a case, such as the blank browse regions, end here with
    // no text.
    default: return QString();
    }
}

} // namespace tarnwick
