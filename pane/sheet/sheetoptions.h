#pragma once

// The pose sheet's own choices that outlive the studio: how much of a clicked pose is put on (the
// blend weight) and whether every card is drawn even where the product has its own picture. They
// live in a small file of the sheet's in the plug-in data folder, "sheet_<instance tag>.dat",
// beside the pane's files and apart from its settings file:
//
//   int32 version (1), int32 blend percent (0 to 100), uint8 drawn previews only (0 or 1)
//
// little-endian, like every data file of the plug-in.

#include <QByteArray>
#include <QString>

class QIODevice;

namespace tarnwick {

constexpr qint32 kSheetOptionsVersion = 1;

struct SheetOptions {
    int blendPercent = 100;  // 0 to 100
    bool drawnOnly = false;  // "Drawn previews only"
    QString loadedFrom;      // the file the options were read from ("" before)
    bool unsavedWarned = false;  // a failed save was reported: quiet until a save succeeds again
};

// The sheet's options file for the pane's data folder and instance tag (pane/panestate.h); empty
// while the Tarnwick pane has set no data folder.
QString sheetOptionsPath();

// Reads options from device: false, options untouched, for another version or a file that ends
// early; a percent outside 0 to 100 is brought within it, a flag byte other than 0 counts as on.
bool readSheetOptions(QIODevice &device, SheetOptions &options);
// Writes options as the file holds them.
bool writeSheetOptions(QIODevice &device, const SheetOptions &options);
QByteArray sheetOptionsBytes(const SheetOptions &options);

// The sheet's options (sheetState().options), read from sheetOptionsPath() the first time they are
// asked for after the path is known; defaults while there is no file or it cannot be read.
SheetOptions &sheetOptions();
// Writes sheetOptions() whole or not at all; false (the previous file kept) when it cannot, with
// the not-saved warning (finder/store/savewarning.h) the first time only: a blend weight spun
// through many values in a folder that takes no file gives one message, not one a step.
bool saveSheetOptions();

} // namespace tarnwick
