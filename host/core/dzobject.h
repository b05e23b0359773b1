#pragma once

#include "dzbase.h"
#include "dzbox3.h"

#include <QList>

class DzModifier;

// A node's object: its modifiers (morphs) and, for props, a box of geometry in the node's rest space.
class DzObject : public DzBase {
    Q_OBJECT
public:
    explicit DzObject(QObject *parent = nullptr);
    ~DzObject() override;

    // Adds a modifier, taking ownership.
    void addModifier(DzModifier *mod);
    int getNumModifiers() const { return m_modifiers.size(); }
    // The modifier at index i, or nullptr.
    DzModifier *getModifier(int i) const;
    // The first modifier of exactly that name, or nullptr.
    DzModifier *findModifier(const QString &name) const;

    // Geometry box in rest space (empty when the object has none).
    DzBox3 getGeometryBox() const { return m_box; }
    void setGeometryBox(const DzBox3 &box) { m_box = box; }

private:
    QList<DzModifier *> m_modifiers;
    DzBox3 m_box;
};
