#include "tools/proporigin.h"

#include "figure/zerotest.h"

#include <dzfloatproperty.h>
#include <dznode.h>
#include <dzscene.h>
#include <dztimerange.h>

#include <initializer_list>
#include <vector>

namespace tarnwick {

namespace {

// The node's world transform at one time, as the operation stores it before changing anything.
struct FramePlacement {
    DzTime time = 0;
    DzVec3 scale;  // the diagonal of the world scale
    DzQuat rotation;
    DzVec3 position;
};

DzVec3 scaled(const DzVec3 &v, const DzVec3 &s) { return {v.m_x * s.m_x, v.m_y * s.m_y, v.m_z * s.m_z}; }

// The times to work at: every keyed frame of the animation range, or the current time alone.
std::vector<DzTime> workTimes(const DzNode *node)
{
    std::vector<DzTime> times;
    const DzTime step = dzScene->getTimeStep();
    const int first = dzScene->getAnimRange().getStart() / step;
    const int n = frameCount();
    for (int i = first; i < first + n; ++i) {
        if (hasKeyInFrame(node, i))
            times.push_back(step * i);
    }
    if (times.empty())
        times.push_back(dzScene->getTime());
    return times;
}

// The point of the node's own space that lies at the world origin in placement p, for a node
// whose origin is o; an axis of zero scale keeps o's coordinate.
DzVec3 worldCenterOrigin(const FramePlacement &p, const DzVec3 &o)
{
    const DzVec3 w = p.position + p.rotation.multVec(-scaled(o, p.scale));
    const DzVec3 local = p.rotation.inverse().multVec(w);
    DzVec3 q = o;
    for (int k = 0; k < 3; ++k) {
        if (!isNearZero(p.scale[k]))
            q[k] = -(local[k] / p.scale[k]);
    }
    return q;
}

// The centre of the node's geometry box in its own space, with the origin moved to (0, 0, 0)
// first; o when the node has no geometry.
DzVec3 objectCenterOrigin(DzNode *node, const DzVec3 &o)
{
    node->setOrigin(DzVec3(), true);
    const DzBox3 box = node->getLocalBoundingBox();
    if (box.isEmpty())
        return o;
    return box.getMin() + (box.getMax() - box.getMin()) * 0.5f;
}

// A channel without keys holds one value for every frame, while the frames may each need their
// own once the channels are solved anew: give each such channel keys of its current value at the
// frames first. Rotation channels need it under a new rotation order when only some of them are
// keyed (with none keyed the local rotation is one for all frames); translation channels under
// a new origin, whose offset each frame turns and scales its own way.
void keyStaticChannels(std::initializer_list<DzFloatProperty *> channels, const std::vector<FramePlacement> &frames)
{
    if (frames.size() < 2)
        return;
    for (DzFloatProperty *channel : channels) {
        if (channel->hasKeys())
            continue;
        const float value = channel->getValue(0);
        for (const FramePlacement &f : frames)
            channel->setKey(f.time, value);
    }
}

} // namespace

int frameCount()
{
    if (!dzScene)
        return 0;
    const DzTime step = dzScene->getTimeStep();
    const DzTimeRange range = dzScene->getAnimRange();
    return range.getEnd() / step - range.getStart() / step + 1;
}

bool hasKeyInFrame(const DzNode *node, int frame)
{
    if (!node || !dzScene)
        return false;
    const DzTime step = dzScene->getTimeStep();
    const DzTimeRange span(step * frame, step * (frame + 1) - 1);
    for (int p = 0; p < node->getNumProperties(); ++p) {
        DzProperty *prop = node->getProperty(p);
        if (!prop->isNumeric() || !prop->canAnimate() || !prop->hasKeys())
            continue;
        const auto *floatProp = qobject_cast<const DzFloatProperty *>(prop);
        if (!floatProp)
            continue;
        for (int k = 0; k < floatProp->getNumKeys(); ++k) {
            if (span.isIncluded(floatProp->getKeyTime(k)))
                return true;
        }
    }
    return false;
}

void optimizePropOrigin(DzNode *node, int choice, DzRotationOrder order, float nudge)
{
    if (!node || !dzScene)
        return;
    std::vector<FramePlacement> frames;
    for (DzTime t : workTimes(node))
        frames.push_back({t, node->getWSScale(t).diagonalValues(), node->getWSRot(t), node->getWSPos(t)});

    // A new rotation order composes the same channel values differently: solve them again so
    // the orientation stays.
    DzFloatProperty *rx = node->getXRotControl(), *ry = node->getYRotControl(), *rz = node->getZRotControl();
    if (order != node->getRotationOrder() && (rx->hasKeys() || ry->hasKeys() || rz->hasKeys()))
        keyStaticChannels({rx, ry, rz}, frames);
    node->setRotationOrder(order);
    for (const FramePlacement &f : frames)
        node->setWSRot(f.time, f.rotation);

    const DzVec3 o = node->getOrigin();
    DzVec3 q = o;
    switch (choice) {
    case kOriginImportedModel: q = DzVec3(); break;
    case kOriginObjectCenter: q = objectCenterOrigin(node, o); break;
    case kOriginWorldCenter: q = worldCenterOrigin(frames.back(), o); break;
    default: break;
    }

    // The node has one origin for all frames: set it once, then move each frame's centre point
    // by the offset of the new origin so that the geometry stays.
    if (q != o)
        keyStaticChannels({node->getXPosControl(), node->getYPosControl(), node->getZPosControl()}, frames);
    node->setOrigin(q, true);
    for (const FramePlacement &f : frames) {
        const DzVec3 d = scaled(q - o, f.scale);
        node->setWSRot(f.time, f.rotation);
        node->setWSPos(f.time, f.position + f.rotation.multVec(d));
    }

    node->getXPosControl()->setNudgeStep(nudge);
    node->getYPosControl()->setNudgeStep(nudge);
    node->getZPosControl()->setNudgeStep(nudge);
}

} // namespace tarnwick
