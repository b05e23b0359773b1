#pragma once

#include <QObject>
#include <QScriptable>
#include <QVariantList>

class DzFloatProperty;
class DzNode;

// Script methods of every scene node (figures, bones, props): the default prototype of "DzNode*".
// Vectors come back as [x, y, z] and quaternions as [x, y, z, w]; a call on something that is not
// a node throws a script error.
class ScriptNodePrototype : public QObject, protected QScriptable {
    Q_OBJECT
public:
    explicit ScriptNodePrototype(QObject *parent = nullptr);

public slots:
    QString getName() const;
    QString getLabel() const;
    bool isRootNode() const;
    bool isSelected() const;
    bool isBone() const;
    DzNode *getNodeParent() const;
    // Re-parents the node (null makes it a root), keeping its local channel values.
    void setNodeParent(QObject *parent);
    // Children, or all descendants when recurse.
    QVariantList getNodeChildren(bool recurse = false) const;
    // The figure the node is or belongs to, or null.
    DzNode *getSkeleton() const;
    // The bone of that name in the node's figure, or null (also null for a node of no figure).
    DzNode *findBone(const QString &name) const;
    QVariantList getWSPos() const;
    void setWSPos(double x, double y, double z);
    QVariantList getWSRot() const;
    // Sets the world rotation (normalised; all zero means the identity).
    void setWSRot(double x, double y, double z, double w);
    QVariantList getLocalRot() const;
    QVariantList getLocalPos() const;
    DzFloatProperty *getXRotControl() const;
    DzFloatProperty *getYRotControl() const;
    DzFloatProperty *getZRotControl() const;
    DzFloatProperty *getXPosControl() const;
    DzFloatProperty *getYPosControl() const;
    DzFloatProperty *getZPosControl() const;
    // A float property of the node by name, else the value channel of its object's morph of that
    // name, else null.
    DzFloatProperty *findProperty(const QString &name) const;
    int getNumProperties() const;
    // The names of the node's properties, in order.
    QStringList getPropertyNames() const;
    // The names of the morphs of the node's object, in order (none without an object).
    QStringList getMorphNames() const;
    // 0 to 5: XYZ, XZY, YXZ, YZX, ZXY, ZYX.
    int getRotationOrder() const;
    QVariantList getOrigin() const;

private:
    DzNode *node() const;
};

// Script methods of float properties: the default prototype of "DzFloatProperty*". Times are
// scene ticks; plain getValue/setValue work at the scene's current time.
class ScriptPropertyPrototype : public QObject, protected QScriptable {
    Q_OBJECT
public:
    explicit ScriptPropertyPrototype(QObject *parent = nullptr);

public slots:
    QString getName() const;
    QString getLabel() const;
    double getValue() const;
    void setValue(double v);
    double getValueAt(int t) const;
    void setValueAt(int t, double v);
    double getEffectiveValue() const;
    double getDefaultValue() const;
    bool isClamped() const;
    void setIsClamped(bool on);
    bool isLocked() const;
    void lock(bool on);
    double getMin() const;
    double getMax() const;
    int getNumKeys() const;

private:
    DzFloatProperty *property() const;
};
