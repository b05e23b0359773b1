#pragma once

#include "dzbox3.h"
#include "dzelement.h"
#include "dzmatrix3.h"
#include "dzquat.h"
#include "dzrotationorder.h"
#include "dztypes.h"

#include <QList>

class DzFloatProperty;
class DzObject;
class DzSkeleton;

// A scene node: origin (its centre point in rest space), rotation order, ten channels (XRotate,
// YRotate, ZRotate in degrees; XTranslate, YTranslate, ZTranslate in cm; XScale, YScale, ZScale and
// the general Scale, 1 = 100 %), children and an optional object.
//
// Transforms, from effective channel values at t:
// - local rotation: the three rotation channels composed in the rotation order;
// - local translation: the translation channels; local scale: diag(X, Y, Z scale) x Scale;
// - world rotation = local rotation * parent's world rotation (local first, then the parent's);
// - world position of the centre point: root: origin + translation; child: parent's world position
//   + parent's world rotation applied to (parent's world scale x (origin - parent's origin + translation));
// - world scale = local scale x parent's world scale.
// Setters solve for channel values and write them through the channels' own setters, so locks and
// clamping apply and open undo holds record them. Setting a value read from the matching getter
// restores the node exactly (to float precision), ERC links included; of the angle triples that
// give a rotation, setLocalRot takes the one nearest to the current channel values. The defaultVal
// flag of the getters asks for the value at the channels' (and their drivers') defaults instead of
// their current values. A node owns its channels, its object and its child nodes.
class DzNode : public DzElement {
    Q_OBJECT
public:
    explicit DzNode(const QString &name = QString(), QObject *parent = nullptr);
    ~DzNode() override;

    // Hierarchy. Children are owned by their parent node.
    DzNode *getNodeParent() const { return m_parent; }
    bool isRootNode() const { return m_parent == nullptr; }
    // Re-parents this node (nullptr: makes it a root, which stays in the scene it was in), keeping
    // its local channel values. Refused (with a warning) when parent is this node or a descendant.
    void setNodeParent(DzNode *parent);
    // child->setNodeParent(this); a null child is ignored.
    void addNodeChild(DzNode *child);
    // Makes child a root (see setNodeParent) when it is a child of this node; otherwise nothing.
    void removeNodeChild(DzNode *child);
    int getNumNodeChildren() const { return m_children.size(); }
    // Child i, or nullptr when i is out of range.
    DzNode *getNodeChild(int i) const;
    // Direct children, or all descendants (depth first, parents before children) when recurse.
    QList<DzNode *> getNodeChildren(bool recurse = false) const;
    // Moves on every change of any node hierarchy (scenes use it to refresh their node lists).
    static quint64 hierarchyGeneration();

    // The figure this node is or belongs to: a figure returns itself, a bone its figure, others nullptr.
    virtual DzSkeleton *getSkeleton() const { return nullptr; }

    // Selection (kept in sync with the scene's selection list).
    bool isSelected() const { return m_selected; }
    // dzScene->setSelected(this, on); without a scene only the flag changes.
    void select(bool on = true);

    DzObject *getObject() const { return m_object; }
    // Sets the node's object (nullptr: none), taking ownership (the previous one is deleted).
    void setObject(DzObject *object);

    // Channels.
    DzFloatProperty *getXRotControl() const { return m_rot[0]; }
    DzFloatProperty *getYRotControl() const { return m_rot[1]; }
    DzFloatProperty *getZRotControl() const { return m_rot[2]; }
    DzFloatProperty *getXPosControl() const { return m_pos[0]; }
    DzFloatProperty *getYPosControl() const { return m_pos[1]; }
    DzFloatProperty *getZPosControl() const { return m_pos[2]; }
    DzFloatProperty *getXScaleControl() const { return m_scale[0]; }
    DzFloatProperty *getYScaleControl() const { return m_scale[1]; }
    DzFloatProperty *getZScaleControl() const { return m_scale[2]; }
    DzFloatProperty *getScaleControl() const { return m_generalScale; }

    DzRotationOrder getRotationOrder() const { return m_rotationOrder; }
    // Recorded by an open undo hold.
    void setRotationOrder(const DzRotationOrder &order);
    // The current origin, or with defaultVal the rest origin of the figure data (the current one
    // when none was given).
    DzVec3 getOrigin(bool defaultVal = false) const;
    // Moves the centre point (rest space). With keepChildren, the descendants' origins stay where
    // they are in rest space, so unposed they do not move; without, they move by the same offset.
    // Recorded by an open undo hold.
    void setOrigin(const DzVec3 &origin, bool keepChildren = false);
    // Sets the rest origin reported by getOrigin(true); not recorded (the figure factory calls it).
    void setDefaultOrigin(const DzVec3 &origin);
    // The bounding box of the node's object geometry relative to its centre point, in rest space
    // (before rotation and scale, so its centre is a valid origin); an empty box without geometry.
    DzBox3 getLocalBoundingBox() const;

    DzQuat getLocalRot(DzTime t, bool defaultVal = false) const;
    DzVec3 getLocalPos(DzTime t, bool defaultVal = false) const;
    DzMatrix3 getLocalScale(DzTime t, bool defaultVal = false) const;
    void setLocalRot(DzTime t, const DzQuat &rot);
    void setLocalPos(DzTime t, const DzVec3 &pos);
    void setLocalScale(DzTime t, const DzMatrix3 &scale);

    DzQuat getWSRot(DzTime t, bool defaultVal = false) const;
    DzVec3 getWSPos(DzTime t, bool defaultVal = false) const;
    DzMatrix3 getWSScale(DzTime t, bool defaultVal = false) const;
    void setWSRot(DzTime t, const DzQuat &rot);
    void setWSPos(DzTime t, const DzVec3 &pos);
    void setWSScale(DzTime t, const DzMatrix3 &scale);

    // The same, at the scene's current time.
    DzQuat getLocalRot() const;
    DzVec3 getLocalPos() const;
    DzQuat getWSRot() const;
    DzVec3 getWSPos() const;
    DzMatrix3 getWSScale() const;
    void setWSRot(const DzQuat &rot);
    void setWSPos(const DzVec3 &pos);

private:
    friend class DzScene;
    void createChannels();
    bool isAncestorOf(const DzNode *node) const;
    DzNode *topNode();
    void appendDescendants(QList<DzNode *> &out) const;
    void moveOrigin(const DzVec3 &origin);
    // World position of the centre point, world rotation and world scale in one walk up the chain.
    void worldTransform(DzTime t, bool defaultVal, DzVec3 &pos, DzQuat &rot, DzMatrix3 &scale) const;

    DzNode *m_parent = nullptr;
    QList<DzNode *> m_children;
    DzObject *m_object = nullptr;
    bool m_selected = false;
    DzRotationOrder m_rotationOrder;
    DzVec3 m_origin;
    DzVec3 m_defaultOrigin;
    bool m_hasDefaultOrigin = false;
    DzFloatProperty *m_rot[3] = {};
    DzFloatProperty *m_pos[3] = {};
    DzFloatProperty *m_scale[3] = {};
    DzFloatProperty *m_generalScale = nullptr;
};
