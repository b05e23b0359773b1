#include "tools/swappose.h"

#include "presets/mirroring.h"
#include "tools/optimizeediting.h"
#include "tools/posesnapshot.h"

#include <dzbone.h>
#include <dzskeleton.h>

namespace tarnwick {

namespace {

constexpr int kMiddleButton = 3;

// Swap and Symmetrize are one routine; symmetrize picks the reading of the selection.
bool mirrorFigurePose(DzSkeleton *figure, int button, DzTime t, bool symmetrize)
{
    if (!figure)
        return true;
    // Read before anything changes: the hip transfer and the mirror must not decide it.
    const bool figureSelected = figure->isSelected();
    // Symmetrize has no whole-figure form: mirroring everything would only swap the sides.
    if (symmetrize && figureSelected)
        return true;
    DzBone *hip = figure->findBone(QStringLiteral("hip"));
    if (!hip)
        return true;
    // The figure node carries the placement, so the mirror (about the figure's own x = 0 plane)
    // leaves the figure standing where it stood.
    moveHipTranslationToFigure(figure, hip, t);

    MirrorOptions options;
    options.includeChildren = button != kMiddleButton;
    options.symmetrize = symmetrize;
    options.includeFace = !symmetrize;
    if (figureSelected) {
        options.wholeFigure = true;
        return applyMirroredPose(figure, options);
    }
    // A mirrored control also moves bones outside the selection: those get their pose back.
    takePoseSnapshot(figure, t);
    const bool mirrored = applyMirroredPose(figure, options, &poseSnapshot().boneChanged);
    restoreUnchangedBones(figure, t);
    return mirrored;
}

} // namespace

bool swapPose(DzSkeleton *figure, int button, DzTime t) { return mirrorFigurePose(figure, button, t, false); }

bool symmetrizePose(DzSkeleton *figure, int button, DzTime t) { return mirrorFigurePose(figure, button, t, true); }

void mirrorRootNode(DzNode *node, DzTime t)
{
    if (!node || !node->isRootNode())
        return;
    const DzQuat r = node->getWSRot(t);
    node->setWSRot(t, DzQuat::fromComponents(r.m_x, -r.m_y, -r.m_z, r.m_w));
    const DzVec3 p = node->getWSPos(t);
    node->setWSPos(t, DzVec3(-p.m_x, p.m_y, p.m_z));
}

} // namespace tarnwick
