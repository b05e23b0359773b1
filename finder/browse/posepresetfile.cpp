#include "finder/browse/posepresetfile.h"

#include "figure/figuredetect.h"
#include "presets/presetwriter.h"

#include <dzscene.h>

namespace tarnwick {

bool savePosePresetFile(const QString &path, int kind)
{
    if (!dzScene || path.isEmpty())
        return false;
    if (!figureOf(dzScene->getPrimarySelection()))
        return false;  // a preset without the figure's channels would pose nothing
    return writePosePreset(path, kind, true);
}

} // namespace tarnwick
