#pragma once

// What the pose sheet says about what it shows: the status line over the cards (the open category
// or All Poses, the filter, the counts, the current pose when the filter hides it) and the guide
// over an empty sheet with the one button that leads on from there.

#include <QString>

namespace tarnwick {

// Everything the texts depend on.
struct SheetFacts {
    int indexCount = 0;      // poses in the index
    bool canScan = false;    // the Tarnwick pane's tables are there to scan into
    int category = -1;       // the open category, -1 for none
    int candidates = 0;      // poses the Pose Finder offers now
    int shown = 0;           // of them, the cards the filter keeps
    QString filter;          // the filter's text
    QString currentLabel;    // the current pose's label; empty without a current pose
    bool currentShown = false; // the current pose's card is among the cards
};

// The button the guide offers, if any.
enum class SheetOffer { None, ScanLibrary, SearchAllPoses, ClearFilter };

// The category's name as its picker button says it ("All Poses", "Sitting", ... "Similar to
// Reference"); "All Poses" for -1 and for a number outside the categories.
QString sheetCategoryName(int category);
// The status line, e.g. "Upside Down: 0 of 2 match 'lie'".
QString sheetStatusText(const SheetFacts &facts);
// The guide's text over a sheet without cards; empty while there are cards.
QString sheetGuideText(const SheetFacts &facts);
// The guide's button while there are no cards; None while there are.
SheetOffer sheetOffer(const SheetFacts &facts);
// The button's text: "Scan pose library", "Search all poses", "Clear filter"; empty for None.
QString sheetOfferText(SheetOffer offer);

} // namespace tarnwick
