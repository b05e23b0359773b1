/*
 * Keeps a tree of nodes whose pose lives in ten float channels, and converts between those
 * channels and local or world transforms. Getters read effective channel values and combine them
 * up the parent chain; world setters take the parent's world transform off and pass the rest to
 * the local setters, which write the channels. Hierarchy edits keep the node links, the QObject
 * parents and the scene's root list in step, then move a shared generation counter on. Rotation
 * order and origin are plain fields, so their undo steps are recorded here.
 */
#include "dznode.h"

#include "dzfloatproperty.h"
#include "dzobject.h"
#include "dzscene.h"
#include "dzundostack.h"

#include <QPointer>
#include <QtMath>
#include <cmath>

namespace {

constexpr double kDegToRad = M_PI / 180.0;
constexpr double kRadToDeg = 180.0 / M_PI;

// Module state: bumped on every change of any node hierarchy, so scenes know when their cached
// node lists are stale.
struct NodeModule {
    quint64 hierarchyGeneration = 0;
};
NodeModule g_nodes;

DzTime currentTime() { return dzScene ? dzScene->getTime() : 0; }

void noteSceneChange()
{
    if (dzScene)
        dzScene->noteChange();
}

// Records a change of one node field for undo, when a hold records; set is the field's setter.
// A QPointer lets the undo of a node deleted since then do nothing.
template <typename T>
void recordNodeChange(DzNode *node, void (DzNode::*set)(const T &), const T &before, const T &after)
{
    if (!dzUndoStack || !dzUndoStack->isRecording())
        return;
    // The lambdas hold copies of before and after, so the field behind the before reference may be
    // overwritten as soon as this returns.
    QPointer<DzNode> self(node);
    dzUndoStack->record({[self, set, before] { if (self) (self.data()->*set)(before); },
                         [self, set, after] { if (self) (self.data()->*set)(after); }});
}

// With defaultVal the time is ignored, since a default is one value for the whole timeline.
float channel(const DzFloatProperty *p, DzTime t, bool defaultVal)
{
    return defaultVal ? p->getEffectiveDefaultValue() : p->getEffectiveValue(t);
}

// Writes an effective value through the channel's own setter: the links' share is taken off, and
// the channel's lock and clamp apply.
void setEffective(DzFloatProperty *p, DzTime t, double wanted)
{
    // For a wanted 30 with links adding 10, the channel is given 20.
    p->setValue(t, float(wanted - p->getControllerSum(t)));
}

// The angle equal to a modulo 360 degrees that lies nearest to near.
double nearestTurn(double a, double near)
{
    // For a = -170 and near = 180 the quotient 350 / 360 rounds to one turn, giving 190.
    return a + 360.0 * std::round((near - a) / 360.0);
}

} // namespace

DzNode::DzNode(const QString &name, QObject *parent) : DzElement(parent)
{
    setName(name);
    createChannels();
}

DzNode::~DzNode()
{
    // Descendants go first, while this node is whole.
    while (!m_children.isEmpty()) {
        // The child is taken off the list and its m_parent cleared before the delete, so its
        // destructor does not reach back into the list this loop is emptying.
        DzNode *child = m_children.takeLast();
        child->m_parent = nullptr;
        delete child;
    }
    delete m_object;
    m_object = nullptr;
    if (m_parent)
        m_parent->m_children.removeAll(this);
    // Only a root has a scene as its QObject parent; a descendant is reported through dzScene
    // below. The second test keeps one scene from being told twice.
    if (auto *owner = qobject_cast<DzScene *>(parent()))
        owner->forgetNode(this);
    if (dzScene && dzScene != parent())
        dzScene->forgetNode(this);
    ++g_nodes.hierarchyGeneration;
}

// Array index 0, 1, 2 means X, Y, Z throughout, which setLocalRot() relies on when it indexes by
// rotation axis. Scales start at 1 and the rest at 0, so a new node has an identity local
// transform.
void DzNode::createChannels()
{
    static const char *const rotNames[3] = {"XRotate", "YRotate", "ZRotate"};
    static const char *const posNames[3] = {"XTranslate", "YTranslate", "ZTranslate"};
    static const char *const scaleNames[3] = {"XScale", "YScale", "ZScale"};
    for (int i = 0; i < 3; ++i) {
        m_rot[i] = new DzFloatProperty(QString::fromLatin1(rotNames[i]), 0.0f);
        addProperty(m_rot[i]);
    }
    for (int i = 0; i < 3; ++i) {
        m_pos[i] = new DzFloatProperty(QString::fromLatin1(posNames[i]), 0.0f);
        addProperty(m_pos[i]);
    }
    for (int i = 0; i < 3; ++i) {
        m_scale[i] = new DzFloatProperty(QString::fromLatin1(scaleNames[i]), 1.0f);
        addProperty(m_scale[i]);
    }
    m_generalScale = new DzFloatProperty(QStringLiteral("Scale"), 1.0f);
    addProperty(m_generalScale);
}

quint64 DzNode::hierarchyGeneration() { return g_nodes.hierarchyGeneration; }

// ---------------------------------------------------------------------------------------------
// Hierarchy

bool DzNode::isAncestorOf(const DzNode *node) const
{
    // The walk starts at node's parent, so a node is not its own ancestor, and a null node gives
    // false.
    for (const DzNode *p = node ? node->m_parent : nullptr; p; p = p->m_parent)
        if (p == this)
            return true;
    return false;
}

DzNode *DzNode::topNode()
{
    DzNode *n = this;
    while (n->m_parent)
        n = n->m_parent;
    return n;
}

void DzNode::setNodeParent(DzNode *parent)
{
    if (parent == m_parent)
        return;
    // A cycle would make topNode() and the recursive walks run forever, so it is refused before
    // any link changes.
    if (parent == this || isAncestorOf(parent)) {
        qWarning("DzNode::setNodeParent: %s cannot become a child of itself or of its descendant",
                 qPrintable(getName()));
        return;
    }
    // A node taken out of a scene's tree stays in that scene, as a root.
    DzScene *scene = qobject_cast<DzScene *>(topNode()->parent());
    // The scene was looked up through the old root, which has to happen before the links below
    // change. A node with a parent is in that parent's list, and only a root is in the scene's.
    if (m_parent) {
        m_parent->m_children.removeAll(this);
    } else if (scene) {
        scene->m_roots.removeAll(this);
    }
    m_parent = parent;
    if (parent) {
        // The QObject parent follows the node parent, so ownership moves along with the link.
        parent->m_children.append(this);
        setParent(parent);
    } else if (scene) {
        scene->m_roots.append(this);
        setParent(scene);
    } else {
        // Outside a scene a detached node has no QObject parent, and whoever detached it must
        // delete it.
        setParent(nullptr);
    }
    ++g_nodes.hierarchyGeneration;
    noteSceneChange();
}

void DzNode::addNodeChild(DzNode *child)
{
    if (child)
        child->setNodeParent(this);
}

void DzNode::removeNodeChild(DzNode *child)
{
    if (child && child->m_parent == this)
        child->setNodeParent(nullptr);
}

DzNode *DzNode::getNodeChild(int i) const
{
    return (i >= 0 && i < m_children.size()) ? m_children.at(i) : nullptr;
}

void DzNode::appendDescendants(QList<DzNode *> &out) const
{
    // Each child is followed by its own subtree: for A with children B and D, and C under B, the
    // result is B, C, D.
    for (DzNode *c : m_children) {
        out.append(c);
        c->appendDescendants(out);
    }
}

QList<DzNode *> DzNode::getNodeChildren(bool recurse) const
{
    // The list is returned by value, so a caller may re-parent nodes while looping over it.
    if (!recurse)
        return m_children;
    QList<DzNode *> out;
    appendDescendants(out);
    return out;
}

void DzNode::select(bool on)
{
    // With a scene the flag is not touched here; setSelected() has to keep it and the selection
    // list together.
    if (dzScene) {
        dzScene->setSelected(this, on);
    } else if (m_selected != on) {
        m_selected = on;
    }
}

void DzNode::setObject(DzObject *object)
{
    // Without this test, setting the current object again would delete it and then keep the
    // dangling pointer.
    if (object == m_object)
        return;
    delete m_object;
    m_object = object;
    if (object)
        object->setParent(this);
    noteSceneChange();
}

// ---------------------------------------------------------------------------------------------
// Rotation order, origin, bounding box

void DzNode::setRotationOrder(const DzRotationOrder &order)
{
    if (order == m_rotationOrder)
        return;
    // Recorded before the assignment, while the member still holds the old order. The angles in
    // the channels are not converted, so the same three values give a different rotation
    // afterwards.
    recordNodeChange(this, &DzNode::setRotationOrder, m_rotationOrder, order);
    m_rotationOrder = order;
    noteSceneChange();
}

DzVec3 DzNode::getOrigin(bool defaultVal) const
{
    return (defaultVal && m_hasDefaultOrigin) ? m_defaultOrigin : m_origin;
}

void DzNode::setDefaultOrigin(const DzVec3 &origin)
{
    m_defaultOrigin = origin;
    m_hasDefaultOrigin = true;
}

// Moves this node alone. setOrigin() calls it once for each node it moves, so every changed origin
// gets its own undo record.
void DzNode::moveOrigin(const DzVec3 &origin)
{
    if (origin == m_origin)
        return;
    recordNodeChange(this, &DzNode::moveOrigin, m_origin, origin);
    m_origin = origin;
    noteSceneChange();
}

void DzNode::setOrigin(const DzVec3 &origin, bool keepChildren)
{
    // Taken before moveOrigin() overwrites m_origin. Moving from (0, 10, 0) to (0, 12, 0) gives
    // (0, 2, 0), so a child origin at (0, 20, 0) goes to (0, 22, 0) and its offset from this node
    // stays the same.
    const DzVec3 delta = origin - m_origin;
    moveOrigin(origin);
    if (keepChildren)
        return;
    for (DzNode *d : getNodeChildren(true))
        d->moveOrigin(d->m_origin + delta);
}

DzBox3 DzNode::getLocalBoundingBox() const
{
    DzBox3 box;
    if (!m_object || m_object->getGeometryBox().isEmpty())
        return box;
    const DzBox3 geo = m_object->getGeometryBox();
    // The box is only shifted, so two opposite corners are enough: 0 to 10 with the origin at 4
    // becomes -4 to 6.
    box.include(geo.getMin() - m_origin);
    box.include(geo.getMax() - m_origin);
    return box;
}

// ---------------------------------------------------------------------------------------------
// Local transforms

DzQuat DzNode::getLocalRot(DzTime t, bool defaultVal) const
{
    // Channels hold degrees and the quaternion takes radians; setLocalRot() converts back the
    // other way.
    return DzQuat(m_rotationOrder, channel(m_rot[0], t, defaultVal) * kDegToRad,
                  channel(m_rot[1], t, defaultVal) * kDegToRad, channel(m_rot[2], t, defaultVal) * kDegToRad);
}

DzVec3 DzNode::getLocalPos(DzTime t, bool defaultVal) const
{
    return {channel(m_pos[0], t, defaultVal), channel(m_pos[1], t, defaultVal), channel(m_pos[2], t, defaultVal)};
}

DzMatrix3 DzNode::getLocalScale(DzTime t, bool defaultVal) const
{
    // The general scale multiplies each axis: an XScale of 1.5 with Scale 2 gives 3.
    const float s = channel(m_generalScale, t, defaultVal);
    return DzMatrix3::diagonal(channel(m_scale[0], t, defaultVal) * s, channel(m_scale[1], t, defaultVal) * s,
                               channel(m_scale[2], t, defaultVal) * s);
}

void DzNode::setLocalRot(DzTime t, const DzQuat &rot)
{
    // Of the many angle triples giving this rotation, take the one nearest to the current angles:
    // setting back an unchanged rotation then leaves every channel as it was, beyond +-90 and
    // +-180 degrees too, and at gimbal lock the third angle keeps its value.
    double current[3];
    // All three angles are read before any is written, as both the distance test and the kept
    // third angle need the values from before the change.
    for (int i = 0; i < 3; ++i)
        current[i] = m_rot[i]->getEffectiveValue(t);
    const int first = m_rotationOrder.firstAxis(), second = m_rotationOrder.secondAxis(),
              third = m_rotationOrder.thirdAxis();
    DzVec3 thirdAxis;
    thirdAxis[third] = 1.0f;
    const DzQuat keptThird(thirdAxis, current[third] * kDegToRad);
    // Products apply the left factor first, so the inverse on the right takes the current third
    // turn off the end. What is extracted for the third axis is then only the remainder: with 200
    // degrees now and 210 wanted it is 10, and the current angle is added back afterwards.
    const DzQuat rest = rot.normalized() * keptThird.inverse();

    double rad[3];
    rest.getEulerAngles(m_rotationOrder, rad[0], rad[1], rad[2]);
    double a[3], b[3];
    for (int i = 0; i < 3; ++i)
        a[i] = rad[i] * kRadToDeg;
    a[third] += current[third];
    // The same rotation again: R3(c) R2(b) R1(a) == R3(c + 180) R2(180 - b) R1(a + 180).
    b[first] = a[first] + 180.0;
    b[second] = 180.0 - a[second];
    b[third] = a[third] + 180.0;
    // Each candidate is moved by whole turns towards the current angles and scored by squared
    // distance. With the channels at (0, 120, 0) and (180, 60, 180) extracted, the second
    // candidate comes out as (0, 120, 0) with distance 0 and wins. A tie keeps the extracted
    // triple.
    double da = 0.0, db = 0.0;
    for (int i = 0; i < 3; ++i) {
        a[i] = nearestTurn(a[i], current[i]);
        b[i] = nearestTurn(b[i], current[i]);
        da += (a[i] - current[i]) * (a[i] - current[i]);
        db += (b[i] - current[i]) * (b[i] - current[i]);
    }
    const double *best = db < da ? b : a;
    for (int i = 0; i < 3; ++i)
        setEffective(m_rot[i], t, best[i]);
}

void DzNode::setLocalPos(DzTime t, const DzVec3 &pos)
{
    for (int i = 0; i < 3; ++i)
        setEffective(m_pos[i], t, pos[i]);
}

void DzNode::setLocalScale(DzTime t, const DzMatrix3 &scale)
{
    // The per-axis channels take the scale; the general Scale stays unless it is zero.
    float general = m_generalScale->getEffectiveValue(t);
    // A zero or non-finite general scale cannot be divided out, so it is set to 1 first.
    if (general == 0.0f || !std::isfinite(general)) {
        setEffective(m_generalScale, t, 1.0);
        general = m_generalScale->getEffectiveValue(t);
    }
    // The value was read back because a lock or clamp may have kept it at zero; the divisor is
    // then 1. Otherwise a wanted 3 with Scale 2 writes 1.5. Only the diagonal of scale is used,
    // and off-diagonal elements are dropped.
    const double divisor = (general == 0.0f || !std::isfinite(general)) ? 1.0 : double(general);
    for (int i = 0; i < 3; ++i)
        setEffective(m_scale[i], t, double(scale(i, i)) / divisor);
}

// ---------------------------------------------------------------------------------------------
// World transforms

void DzNode::worldTransform(DzTime t, bool defaultVal, DzVec3 &pos, DzQuat &rot, DzMatrix3 &scale) const
{
    // Recurses to the root and combines on the way back down. getWSRot(), getWSPos() and
    // getWSScale() repeat parts of this arithmetic, so a change to the formulas or their order has
    // to be made in all of them.
    const DzVec3 localPos = getLocalPos(t, defaultVal);
    if (!m_parent) {
        pos = m_origin + localPos;
        rot = getLocalRot(t, defaultVal);
        scale = getLocalScale(t, defaultVal);
        return;
    }
    DzVec3 parentPos;
    DzQuat parentRot;
    DzMatrix3 parentScale;
    m_parent->worldTransform(t, defaultVal, parentPos, parentRot, parentScale);
    // The offset is scaled before it is rotated. With an unrotated parent at (0, 0, 0), whose
    // origin is also zero and whose scale is 2, a child origin of (0, 10, 0) and a translation of
    // (0, 1, 0) give (0, 22, 0).
    pos = parentPos + parentRot.multVec(parentScale * (m_origin - m_parent->m_origin + localPos));
    rot = getLocalRot(t, defaultVal) * parentRot;
    scale = getLocalScale(t, defaultVal) * parentScale;
}

DzQuat DzNode::getWSRot(DzTime t, bool defaultVal) const
{
    DzQuat rot = getLocalRot(t, defaultVal);
    // Each ancestor is multiplied on the right, nearest first, because the local rotation applies
    // before the parent's.
    for (const DzNode *p = m_parent; p; p = p->m_parent)
        rot = rot * p->getLocalRot(t, defaultVal);
    return rot;
}

DzVec3 DzNode::getWSPos(DzTime t, bool defaultVal) const
{
    if (!m_parent)
        return m_origin + getLocalPos(t, defaultVal);
    DzVec3 parentPos;
    DzQuat parentRot;
    DzMatrix3 parentScale;
    m_parent->worldTransform(t, defaultVal, parentPos, parentRot, parentScale);
    // The node's own rotation and scale turn about its centre point and do not move it, so only
    // the parent's are needed.
    return parentPos + parentRot.multVec(parentScale * (m_origin - m_parent->m_origin + getLocalPos(t, defaultVal)));
}

DzMatrix3 DzNode::getWSScale(DzTime t, bool defaultVal) const
{
    DzMatrix3 scale = getLocalScale(t, defaultVal);
    for (const DzNode *p = m_parent; p; p = p->m_parent)
        scale = scale * p->getLocalScale(t, defaultVal);
    return scale;
}

void DzNode::setWSRot(DzTime t, const DzQuat &rot)
{
    // world = local * parent's world, so local = world * inverse(parent's world).
    setLocalRot(t, m_parent ? rot * m_parent->getWSRot(t).inverse() : rot);
}

void DzNode::setWSPos(DzTime t, const DzVec3 &pos)
{
    if (!m_parent) {
        setLocalPos(t, pos - m_origin);
        return;
    }
    DzVec3 parentPos;
    DzQuat parentRot;
    DzMatrix3 parentScale;
    m_parent->worldTransform(t, false, parentPos, parentRot, parentScale);
    // Undoes worldTransform() in reverse: position, rotation, scale, then the origin offset. A
    // wanted (0, 22, 0) under a parent scale of 2 becomes 11, and less the origin offset of 10
    // leaves a translation of 1. A singular parent scale inverts to the identity, so the offset is
    // then used unscaled.
    const DzVec3 offset = parentScale.inverse() * parentRot.inverse().multVec(pos - parentPos);
    setLocalPos(t, offset - (m_origin - m_parent->m_origin));
}

void DzNode::setWSScale(DzTime t, const DzMatrix3 &scale)
{
    // World scale is local times parent, so the parent's inverse goes on the right;
    // setLocalScale() then keeps the diagonal.
    setLocalScale(t, m_parent ? scale * m_parent->getWSScale(t).inverse() : scale);
}

// Without a scene these overloads work at time 0.
DzQuat DzNode::getLocalRot() const { return getLocalRot(currentTime()); }
DzVec3 DzNode::getLocalPos() const { return getLocalPos(currentTime()); }
DzQuat DzNode::getWSRot() const { return getWSRot(currentTime()); }
DzVec3 DzNode::getWSPos() const { return getWSPos(currentTime()); }
DzMatrix3 DzNode::getWSScale() const { return getWSScale(currentTime()); }
void DzNode::setWSRot(const DzQuat &rot) { setWSRot(currentTime(), rot); }
void DzNode::setWSPos(const DzVec3 &pos) { setWSPos(currentTime(), pos); }
