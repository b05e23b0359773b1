/*
 * Switches the pose sheet between index order and likeness order and sorts candidate positions to
 * match. Both ways of taking a pose end in one helper, which builds a reference and keeps it in
 * the shared sheet state. Sorting later reads only that stored reference and flag, not the figure
 * or the entry the pose came from.
 */
#include "pane/sheet/sheetlikeness.h"

#include "finder/geometry/posesignature.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/sheet/sheetstate.h"

#include <dzscene.h>
#include <dzskeleton.h>

namespace tarnwick {

namespace {

bool orderBy(const std::array<DzQuat, kSignatureSlots> &signature)
{
    const PoseParts parts = likenessParts(browseState().currentCategory, tarnwickSettings().activeParts);
    LikenessReference reference = likenessReference(signature, parts);
    if (!reference.usable)
        return false;
    // Reached only with a usable reference, so a failed attempt leaves the former order and its
    // reference in force.
    SheetOrder &order = sheetState().order;
    order.reference = reference;
    order.byLikeness = true;
    return true;
}

} // namespace

bool orderSheetByFigure(const DzSkeleton *figure)
{
    if (!figure || !figure->findBone(QStringLiteral("hip")))
        return false;
    return orderBy(poseSignature(figure, dzScene ? dzScene->getTime() : 0));
}

bool orderSheetByPose(int position)
{
    const FinderState &f = finderState();
    if (position < 0 || position >= f.indexCount || position >= int(f.entries.size())
        || !f.entries[size_t(position)].signatureValid)
        return false;
    return orderBy(f.entries[size_t(position)].signature);
}

// The stored reference stays behind but is not read while the flag is false.
void orderSheetByIndex() { sheetState().order.byLikeness = false; }

bool sheetOrderedByLikeness() { return sheetState().order.byLikeness; }

std::vector<int> sheetOrdered(std::vector<int> candidates)
{
    const SheetOrder &order = sheetState().order;
    if (!order.byLikeness)
        return candidates;
    return orderByLikeness(candidates, order.reference);
}

} // namespace tarnwick
