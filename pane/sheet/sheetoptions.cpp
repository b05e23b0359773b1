/*
 * Loads, keeps and saves the sheet's options in a small versioned file. Access goes through one
 * function that compares the current path with the one last loaded and reads the file when they
 * differ; saving starts from the same function. Reader and writer work on any device and must
 * agree on field order and stream set-up.
 */
#include "pane/sheet/sheetoptions.h"

#include "finder/store/datafileio.h"
#include "finder/store/savewarning.h"
#include "pane/panestate.h"
#include "pane/sheet/sheetstate.h"
#include "presets/regularfile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

namespace tarnwick {

QString sheetOptionsPath()
{
    const PaneState &s = paneState();
    if (s.files.folder.isEmpty())
        return QString();
    return s.files.folder + QLatin1String("sheet_") + s.instanceTag + QLatin1String(".dat");
}

bool readSheetOptions(QIODevice &device, SheetOptions &options)
{
    QDataStream in(&device);
    setUpDataStream(in);
    qint32 version = 0, percent = 0;
    quint8 drawnOnly = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || version != kSheetOptionsVersion)
        return false;
    in >> percent >> drawnOnly;
    if (in.status() != QDataStream::Ok)
        return false;
    // Assigned only after both fields were read, so a short file changes nothing. A stored 250
    // becomes 100 and -5 becomes 0.
    options.blendPercent = qBound(0, int(percent), 100);
    options.drawnOnly = drawnOnly != 0;
    return true;
}

bool writeSheetOptions(QIODevice &device, const SheetOptions &options)
{
    QDataStream out(&device);
    setUpDataStream(out);
    out << kSheetOptionsVersion << qint32(qBound(0, options.blendPercent, 100)) << quint8(options.drawnOnly ? 1 : 0);
    return out.status() == QDataStream::Ok;
}

QByteArray sheetOptionsBytes(const SheetOptions &options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeSheetOptions(buffer, options);
    return buffer.data();
}

SheetOptions &sheetOptions()
{
    SheetOptions &options = sheetState().options;
    const QString path = sheetOptionsPath();
    if (!path.isEmpty() && path != options.loadedFrom) {
        // Starting afresh drops the previous file's values and its warning flag. The path is noted
        // before reading, so a missing or unreadable file is not tried again at each call.
        options = SheetOptions();
        options.loadedFrom = path;
        QFile file;
        if (openRegularFile(file, path)) {
            // The copy carries loadedFrom, which the reader does not set, so assigning it back
            // keeps the path.
            SheetOptions read = options;
            if (readSheetOptions(file, read))
                options = read;
        }
    }
    return options;
}

bool saveSheetOptions()
{
    SheetOptions &options = sheetOptions();
    const QString path = sheetOptionsPath();
    const bool saved = writeDataFileSafely(paneState().files.folder, path,
                                           [&](QIODevice &device) { return writeSheetOptions(device, options); });
    if (!saved && !options.unsavedWarned && !path.isEmpty())
        warnNotSaved(path);
    // A success clears the flag, so a later failure warns again; with no path there is neither a
    // warning nor a flag.
    options.unsavedWarned = !saved && !path.isEmpty();
    return saved;
}

} // namespace tarnwick
