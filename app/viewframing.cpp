#include "viewframing.h"

#include <dznode.h>
#include <dzskeleton.h>
#include <dzscene.h>

#include <algorithm>

namespace {

void include(DzVec3 &lo, DzVec3 &hi, const DzVec3 &p, float reach)
{
    lo = DzVec3(std::min(lo.m_x, p.m_x - reach), std::min(lo.m_y, p.m_y - reach), std::min(lo.m_z, p.m_z - reach));
    hi = DzVec3(std::max(hi.m_x, p.m_x + reach), std::max(hi.m_y, p.m_y + reach), std::max(hi.m_z, p.m_z + reach));
}

// One node: its centre point, or for a prop with a box the box's corners. A figure is drawn by its
// joints alone, so its box (which stays where the figure node is, not where the pose puts the body)
// is left out.
void includeNode(const DzNode *node, DzVec3 &lo, DzVec3 &hi)
{
    const DzBox3 box = node->getLocalBoundingBox();
    if (box.isEmpty() || node->inherits("DzSkeleton")) {
        include(lo, hi, node->getWSPos(), node->inherits("DzBone") ? kJointReach : 0.0f);
        return;
    }
    const DzVec3 pos = node->getWSPos();
    const DzQuat rot = node->getWSRot();
    for (int i = 0; i < 8; ++i) {
        const DzVec3 local((i & 1) ? box.maxPoint.m_x : box.minPoint.m_x, (i & 2) ? box.maxPoint.m_y : box.minPoint.m_y,
                           (i & 4) ? box.maxPoint.m_z : box.minPoint.m_z);
        include(lo, hi, pos + rot.multVec(local), 0.0f);
    }
}

const DzNode *rootOf(const DzNode *node)
{
    while (node && node->getNodeParent())
        node = node->getNodeParent();
    return node;
}

} // namespace

bool nodeExtent(const DzNode *node, DzVec3 &lo, DzVec3 &hi)
{
    if (!node)
        return false;
    DzVec3 l(1e30f, 1e30f, 1e30f), h(-1e30f, -1e30f, -1e30f);
    includeNode(node, l, h);
    for (const DzNode *child : node->getNodeChildren(true))
        includeNode(child, l, h);
    lo = l;
    hi = h;
    return true;
}

bool framingExtent(DzVec3 &lo, DzVec3 &hi)
{
    if (!dzScene || dzScene->getNumNodes() == 0)
        return false;
    if (const DzNode *selected = rootOf(dzScene->getPrimarySelection()))
        return nodeExtent(selected, lo, hi);
    DzVec3 l(1e30f, 1e30f, 1e30f), h(-1e30f, -1e30f, -1e30f);
    for (int i = 0; i < dzScene->getNumNodes(); ++i) {
        const DzNode *node = dzScene->getNode(i);
        DzVec3 a, b;
        if (node->isRootNode() && nodeExtent(node, a, b)) {
            include(l, h, a, 0.0f);
            include(l, h, b, 0.0f);
        }
    }
    if (l.m_x > h.m_x)
        return false;
    lo = l;
    hi = h;
    return true;
}
