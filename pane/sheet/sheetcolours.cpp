/*
 * Gathers the sheet's text colours with their grounds; the hover and focus colours are absent
 * because they only draw outlines.
 */
#include "pane/sheet/sheetcolours.h"

namespace tarnwick {

std::vector<SheetTextColour> sheetTextColours()
{
    return {
        {"status line", kSheetText, kSheetGround},
        {"guide", kSheetText, kSheetGround},
        {"card label", kSheetLabel, kSheetGround},
        {"hidden pose's label", kSheetHiddenLabel, kSheetGround},
        {"current pose's label", kSheetCurrent, kSheetGround},
    };
}

} // namespace tarnwick
