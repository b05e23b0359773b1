/*
 * Implements the methods that scripts call on nodes and float properties. One prototype object
 * serves all nodes and another all float properties, so neither holds state about its target: each
 * call finds the object anew from the script's "this". When that fails, a script error is raised
 * and the C++ method still returns a neutral value, which the script does not get to use. Results
 * leave as plain numbers, strings, lists or registered pointers, which the engine turns into
 * script values.
 */
#include "scriptnodeproto.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzmodifier.h>
#include <dznode.h>
#include <dzobject.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QScriptContext>
#include <QScriptEngine>

namespace {
// The list arrives in the script as an array, so a position's y is p[1].
QVariantList vec(const DzVec3 &v)
{
    return {double(v.m_x), double(v.m_y), double(v.m_z)};
}

// The scalar part comes last: no rotation reads [0, 0, 0, 1]. setWSRot() takes its arguments in
// the same order, so a value read can be passed back part by part.
QVariantList quat(const DzQuat &q)
{
    return {q.m_x, q.m_y, q.m_z, q.m_w};
}

// Falls back to time 0 while there is no scene.
DzTime now()
{
    return dzScene ? dzScene->getTime() : 0;
}
} // namespace

ScriptNodePrototype::ScriptNodePrototype(QObject *parent) : QObject(parent) {}

// throwError() only records the error and returns, so every caller must still test for null before
// using the result. context() is null when the call does not come from a script; then the null
// result is the only sign of failure.
DzNode *ScriptNodePrototype::node() const
{
    auto *n = qobject_cast<DzNode *>(thisObject().toQObject());
    if (!n && context())
        context()->throwError(QScriptContext::TypeError, QStringLiteral("this is not a scene node"));
    return n;
}

QString ScriptNodePrototype::getName() const { DzNode *n = node(); return n ? n->getName() : QString(); }
QString ScriptNodePrototype::getLabel() const { DzNode *n = node(); return n ? n->getLabel() : QString(); }
bool ScriptNodePrototype::isRootNode() const { DzNode *n = node(); return n && n->isRootNode(); }
bool ScriptNodePrototype::isSelected() const { DzNode *n = node(); return n && n->isSelected(); }
// Tests the class by name along the inheritance chain, so classes derived from DzBone count as
// well.
bool ScriptNodePrototype::isBone() const { DzNode *n = node(); return n && n->inherits("DzBone"); }
DzNode *ScriptNodePrototype::getNodeParent() const { DzNode *n = node(); return n ? n->getNodeParent() : nullptr; }

void ScriptNodePrototype::setNodeParent(QObject *parent)
{
    DzNode *n = node();
    if (!n)
        return;
    // A null parent is allowed and makes the node a root; an object that is not a node would also
    // cast to null, so the two cases are told apart here instead of silently unparenting the node.
    auto *p = qobject_cast<DzNode *>(parent);
    if (parent && !p) {
        context()->throwError(QScriptContext::TypeError, QStringLiteral("setNodeParent: not a scene node"));
        return;
    }
    // Walks from the new parent up to its root. With A above B above C, A.setNodeParent(C) visits
    // C, B, then A and is refused; passing the node itself is caught at the first step. A loop in
    // the hierarchy would keep upward walks like this one from ending.
    for (DzNode *up = p; up; up = up->getNodeParent())
        if (up == n) {
            context()->throwError(QStringLiteral("setNodeParent: a node cannot be parented under itself"));
            return;
        }
    n->setNodeParent(p);
}

// Each entry keeps the type DzNode* inside its QVariant, and by that type the engine finds the
// conversion that makes a script object of it.
QVariantList ScriptNodePrototype::getNodeChildren(bool recurse) const
{
    QVariantList list;
    if (DzNode *n = node())
        for (DzNode *c : n->getNodeChildren(recurse))
            list.append(QVariant::fromValue(c));
    return list;
}

DzNode *ScriptNodePrototype::getSkeleton() const { DzNode *n = node(); return n ? n->getSkeleton() : nullptr; }

// The search covers the whole figure, not just the bones below this node, so it can start from any
// bone.
DzNode *ScriptNodePrototype::findBone(const QString &name) const
{
    DzNode *n = node();
    DzSkeleton *figure = n ? n->getSkeleton() : nullptr;
    return figure ? figure->findBone(name) : nullptr;
}

QVariantList ScriptNodePrototype::getWSPos() const { DzNode *n = node(); return n ? vec(n->getWSPos()) : QVariantList(); }

void ScriptNodePrototype::setWSPos(double x, double y, double z)
{
    if (DzNode *n = node())
        n->setWSPos(DzVec3(float(x), float(y), float(z)));
}

QVariantList ScriptNodePrototype::getWSRot() const { DzNode *n = node(); return n ? quat(n->getWSRot()) : QVariantList(); }

void ScriptNodePrototype::setWSRot(double x, double y, double z, double w)
{
    if (DzNode *n = node())
        n->setWSRot(DzQuat(x, y, z, w));
}

QVariantList ScriptNodePrototype::getLocalRot() const { DzNode *n = node(); return n ? quat(n->getLocalRot()) : QVariantList(); }
QVariantList ScriptNodePrototype::getLocalPos() const { DzNode *n = node(); return n ? vec(n->getLocalPos()) : QVariantList(); }
DzFloatProperty *ScriptNodePrototype::getXRotControl() const { DzNode *n = node(); return n ? n->getXRotControl() : nullptr; }
DzFloatProperty *ScriptNodePrototype::getYRotControl() const { DzNode *n = node(); return n ? n->getYRotControl() : nullptr; }
DzFloatProperty *ScriptNodePrototype::getZRotControl() const { DzNode *n = node(); return n ? n->getZRotControl() : nullptr; }
DzFloatProperty *ScriptNodePrototype::getXPosControl() const { DzNode *n = node(); return n ? n->getXPosControl() : nullptr; }
DzFloatProperty *ScriptNodePrototype::getYPosControl() const { DzNode *n = node(); return n ? n->getYPosControl() : nullptr; }
DzFloatProperty *ScriptNodePrototype::getZPosControl() const { DzNode *n = node(); return n ? n->getZPosControl() : nullptr; }

// A float property of the node hides a morph of the same name. A property of another type fails
// the cast, and the search then goes on among the object's modifiers.
DzFloatProperty *ScriptNodePrototype::findProperty(const QString &name) const
{
    DzNode *n = node();
    if (!n)
        return nullptr;
    if (auto *p = qobject_cast<DzFloatProperty *>(n->findProperty(name)))
        return p;
    DzObject *object = n->getObject();
    auto *morph = object ? qobject_cast<DzMorph *>(object->findModifier(name)) : nullptr;
    return morph ? morph->getValueChannel() : nullptr;
}

int ScriptNodePrototype::getNumProperties() const { DzNode *n = node(); return n ? n->getNumProperties() : 0; }

// Lists properties of every type, so findProperty() can still return null for a name given here.
QStringList ScriptNodePrototype::getPropertyNames() const
{
    QStringList names;
    if (DzNode *n = node())
        for (int i = 0; i < n->getNumProperties(); ++i)
            names.append(n->getProperty(i)->getName());
    return names;
}

// Other modifiers are skipped, so a position in this list is not a modifier index: for a morph,
// another modifier and a second morph, the second morph is at 1 here but at 2 in the object.
QStringList ScriptNodePrototype::getMorphNames() const
{
    QStringList names;
    DzNode *n = node();
    if (DzObject *object = n ? n->getObject() : nullptr)
        for (int i = 0; i < object->getNumModifiers(); ++i)
            if (qobject_cast<DzMorph *>(object->getModifier(i)))
                names.append(object->getModifier(i)->getName());
    return names;
}

// 0 is also a valid order; on a wrong "this" the script sees the error, not this 0.
int ScriptNodePrototype::getRotationOrder() const { DzNode *n = node(); return n ? n->getRotationOrder().toInt() : 0; }
QVariantList ScriptNodePrototype::getOrigin() const { DzNode *n = node(); return n ? vec(n->getOrigin()) : QVariantList(); }

ScriptPropertyPrototype::ScriptPropertyPrototype(QObject *parent) : QObject(parent) {}

// Works like node() above, with the same duty for callers to test for null.
DzFloatProperty *ScriptPropertyPrototype::property() const
{
    auto *p = qobject_cast<DzFloatProperty *>(thisObject().toQObject());
    if (!p && context())
        context()->throwError(QScriptContext::TypeError, QStringLiteral("this is not a float property"));
    return p;
}

QString ScriptPropertyPrototype::getName() const { DzFloatProperty *p = property(); return p ? p->getName() : QString(); }
QString ScriptPropertyPrototype::getLabel() const { DzFloatProperty *p = property(); return p ? p->getLabel() : QString(); }
double ScriptPropertyPrototype::getValue() const { DzFloatProperty *p = property(); return p ? p->getValue() : 0.0; }
// Script numbers are doubles and are narrowed to float: 0.1 is passed on as about 0.1000000015, so
// values read back are best compared with a tolerance.
void ScriptPropertyPrototype::setValue(double v) { if (DzFloatProperty *p = property()) p->setValue(float(v)); }
// Takes ticks, not frames: with a time step of 160, frame 10 is t = 1600.
double ScriptPropertyPrototype::getValueAt(int t) const { DzFloatProperty *p = property(); return p ? p->getValue(DzTime(t)) : 0.0; }
void ScriptPropertyPrototype::setValueAt(int t, double v) { if (DzFloatProperty *p = property()) p->setValue(DzTime(t), float(v)); }
// The time is passed explicitly here, taken from the scene at the moment of the call.
double ScriptPropertyPrototype::getEffectiveValue() const { DzFloatProperty *p = property(); return p ? p->getEffectiveValue(now()) : 0.0; }
double ScriptPropertyPrototype::getDefaultValue() const { DzFloatProperty *p = property(); return p ? p->getDefaultValue() : 0.0; }
bool ScriptPropertyPrototype::isClamped() const { DzFloatProperty *p = property(); return p && p->isClamped(); }
void ScriptPropertyPrototype::setIsClamped(bool on) { if (DzFloatProperty *p = property()) p->setIsClamped(on); }
bool ScriptPropertyPrototype::isLocked() const { DzFloatProperty *p = property(); return p && p->isLocked(); }
void ScriptPropertyPrototype::lock(bool on) { if (DzFloatProperty *p = property()) p->lock(on); }
double ScriptPropertyPrototype::getMin() const { DzFloatProperty *p = property(); return p ? p->getMin() : 0.0; }
double ScriptPropertyPrototype::getMax() const { DzFloatProperty *p = property(); return p ? p->getMax() : 0.0; }
int ScriptPropertyPrototype::getNumKeys() const { DzFloatProperty *p = property(); return p ? p->getNumKeys() : 0; }
