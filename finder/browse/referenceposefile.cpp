#include "finder/browse/referenceposefile.h"

#include "finder/browse/posepresetfile.h"
#include "finder/store/finderstate.h"

#include <QDir>
#include <QFile>

namespace tarnwick {

namespace {

// The reference pose is written with kind 0 whatever the figure: it is applied only to the figure
// it was taken from, never browsed.
constexpr int kReferencePoseKind = 0;

} // namespace

QString referencePosePath()
{
    const QString &folder = finderPaths().dataFolder;
    return folder.isEmpty() ? QString() : folder + QStringLiteral("reference.duf");
}

bool writeReferencePose()
{
    const QString path = referencePosePath();
    if (path.isEmpty() || !QDir().mkpath(finderPaths().dataFolder))
        return false;
    return savePosePresetFile(path, kReferencePoseKind);
}

bool ensureReferencePose()
{
    const QString path = referencePosePath();
    if (path.isEmpty())
        return false;
    return QFile::exists(path) || writeReferencePose();
}

} // namespace tarnwick
