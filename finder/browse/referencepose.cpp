/*
 * Carries out the reference pose commands: writing its file, applying it to the selected figure,
 * and swapping it with the browsed pose. The first two work on the file directly, while the swap
 * goes through the browse state and leaves the applying to browse().
 */
#include "finder/browse/referencepose.h"

#include "figure/figuredetect.h"
#include "finder/browse/browsing.h"
#include "finder/browse/referenceposefile.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/finderstep.h"
#include "presets/presetapplier.h"

#include <dzapp.h>
#include <dzbone.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <QFile>
#include <QMessageBox>

namespace tarnwick {

bool memorizeReferencePose()
{
    // The question is asked only when a file exists; any answer but Yes leaves it alone.
    if (QFile::exists(referencePosePath())
        && QMessageBox::question(nullptr, QStringLiteral("Tarnwick"),
                                 QStringLiteral("There is already a memorized reference pose. Do you want to replace "
                                                "it with the currently selected figure pose?"),
                                 QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    if (!writeReferencePose()) {
        QMessageBox::warning(dzApp ? dzApp->getDialogParent() : nullptr, QStringLiteral("Error"),
                             QStringLiteral("Could not write the reference pose file."), QMessageBox::Ok);
        return false;
    }
    return true;
}

bool showReferencePose()
{
    DzSkeleton *figure = selectedFigure();
    DzBone *hip = figure ? figure->findBone(QStringLiteral("hip")) : nullptr;
    if (!hip)
        return false;
    // Opened before the first change, so that the preset and the hip's move are undone together.
    DzUndoStackHold hold;
    const DzTime t = dzScene->getTime();
    // Must be read before the preset is applied, since that can move the hip.
    const DzVec3 hipPosition = hip->getWSPos(t);
    applyPosePreset(referencePosePath(), true);
    hip->setWSPos(t, hipPosition);
    hold.accept(QLatin1String(kUndoStepName));
    return true;
}

void toggleReferencePoseShown(bool wasShown)
{
    if (wasShown) {
        refreshCurrentPose(false);
        return;
    }
    // Set before browse() runs, so that this very call already shows the reference pose.
    browseState().referencePoseShown = true;
    browse(kBrowseCurrent, false, false);
}

} // namespace tarnwick
