/*
 * Saves the pose of the scene's primary selection as a compressed preset. The text is compressed
 * in memory first, and only a complete result reaches the QSaveFile, so a failure on the way
 * leaves an existing file at path untouched.
 */
#include "finder/posepresetfile.h"

#include "figure/figuredetect.h"
#include "presets/presetwriter.h"

#include <dzgzio.h>
#include <dzscene.h>

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>

namespace tarnwick {

bool savePosePresetFile(const QString &path, int kind)
{
    if (!dzScene || path.isEmpty())
        return false;
    const DzNode *selection = dzScene->getPrimarySelection();
    if (!figureOf(selection))
        return false;  // a preset without the figure's channels would pose nothing

    QByteArray compressed;
    QBuffer buffer(&compressed);
    DzGzIO gzip(&buffer);  // the writer's compression: level 6, 64 KiB buffers
    if (!gzip.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = posePresetText(selection, kind, dzScene->getTime());
    const bool written = gzip.write(text) == text.size();
    // Closing ends the compressed stream, so the error check and the use of the bytes come after
    // it.
    gzip.close();
    if (!written || gzip.hasError())
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(compressed) != compressed.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tarnwick
