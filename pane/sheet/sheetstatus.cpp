/*
 * Turns SheetFacts into the sheet's texts and its one button, keeping no state. sheetGuideText and
 * sheetOffer test the same conditions in the same order (empty index, cards shown, open category,
 * filter), so the guide's sentence and the button belong to the same case; a case added to one
 * needs its twin in the other. sheetOfferText then words the chosen button, while sheetStatusText
 * serves a sheet with or without cards.
 */
#include "pane/sheet/sheetstatus.h"

namespace tarnwick {

namespace {

// The category number is the index into this table, so the order matters; entry 0 doubles as the
// name for numbers outside it.
const char *const kCategoryNames[] = {"All Poses",  "Sitting",    "Standing",    "Belly Up",            "Belly Down",
                                      "Left Side",  "Right Side", "Upside Down", "Similar to Reference"};
constexpr int kCategoryCount = int(sizeof(kCategoryNames) / sizeof(kCategoryNames[0]));

QString quoted(const QString &filter) { return QLatin1Char('\'') + filter + QLatin1Char('\''); }

QString poses(int n) { return n == 1 ? QStringLiteral("1 pose") : QStringLiteral("%1 poses").arg(n); }

} // namespace

QString sheetCategoryName(int category)
{
    return QLatin1String(category >= 0 && category < kCategoryCount ? kCategoryNames[category] : kCategoryNames[0]);
}

QString sheetStatusText(const SheetFacts &f)
{
    if (f.indexCount <= 0)
        return f.canScan ? QStringLiteral("No poses indexed yet: scan the pose library first")
                         : QStringLiteral("No poses indexed yet: open the Tarnwick pane to scan the pose library");
    const QString name = sheetCategoryName(f.category);
    QString text;
    if (f.category < 0) {
        // Nothing is browsed yet: say what there is and what a click does.
        text = f.filter.isEmpty()
                   ? QStringLiteral("%1: %2 indexed. A click on a card (or Enter) opens All Poses at it; "
                                    "or open a category in the Pose Finder")
                         .arg(name, poses(f.candidates))
                   : QStringLiteral("%1: %2 of %3 match %4. A click opens All Poses at the pose")
                         .arg(name)
                         .arg(f.shown)
                         .arg(f.candidates)
                         .arg(quoted(f.filter));
        return text;
    }
    // The filter is filled in last because it is free text: if it held %3, a later arg would
    // replace that too. Category 1 with 12 candidates and no filter gives "Sitting: 12 poses
    // offered".
    text = f.filter.isEmpty() ? QStringLiteral("%1: %2 offered").arg(name, poses(f.candidates))
                              : QStringLiteral("%1: %2 of %3 match %4").arg(name).arg(f.shown).arg(f.candidates).arg(quoted(f.filter));
    if (!f.currentLabel.isEmpty() && !f.currentShown)
        text += QStringLiteral("; the current pose, %1, is filtered out").arg(f.currentLabel);
    return text;
}

SheetOffer sheetOffer(const SheetFacts &f)
{
    if (f.indexCount <= 0)
        return f.canScan ? SheetOffer::ScanLibrary : SheetOffer::None;
    // The test is on shown, not candidates: 12 candidates under a filter that keeps none still
    // leave an empty sheet.
    if (f.shown > 0)
        return SheetOffer::None;
    // Other categories may hold what this one does not; All Poses holds every one of them.
    if (f.category > 0)
        return SheetOffer::SearchAllPoses;
    // The category is 0 or negative here, so there is no wider list to turn to and only a filter
    // can be lifted.
    return f.filter.isEmpty() ? SheetOffer::None : SheetOffer::ClearFilter;
}

QString sheetGuideText(const SheetFacts &f)
{
    if (f.indexCount <= 0)
        return f.canScan ? QStringLiteral("No poses indexed yet.\nThe Pose Finder measures every pose preset in "
                                          "your content folders once; then they all show here as cards.")
                         : QStringLiteral("No poses indexed yet.\nOpen the Tarnwick pane (Window > Panes) to scan "
                                          "the pose library.");
    if (f.shown > 0)
        return QString();
    const QString name = sheetCategoryName(f.category);
    if (f.category > 0)
        return f.filter.isEmpty()
                   ? QStringLiteral("The Pose Finder offers no pose in %1 under its filters.").arg(name)
                   : QStringLiteral("No pose in %1 has %2 in its name.\nOther categories may have some.")
                         .arg(name, quoted(f.filter));
    return f.filter.isEmpty() ? QStringLiteral("The Pose Finder offers no pose under its filters.")
                              : QStringLiteral("No pose has %1 in its name.").arg(quoted(f.filter));
}

QString sheetOfferText(SheetOffer offer)
{
    // There is no default label, so a compiler can warn when a new SheetOffer value has no text
    // here.
    switch (offer) {
    case SheetOffer::ScanLibrary: return QStringLiteral("Scan pose library");
    case SheetOffer::SearchAllPoses: return QStringLiteral("Search all poses");
    case SheetOffer::ClearFilter: return QStringLiteral("Clear filter");
    case SheetOffer::None: break;
    }
    return QString();
}

} // namespace tarnwick
