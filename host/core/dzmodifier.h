#pragma once

#include "dzelement.h"

class DzFloatProperty;

// Something that changes an object's geometry.
class DzModifier : public DzElement {
    Q_OBJECT
public:
    explicit DzModifier(const QString &name = QString(), QObject *parent = nullptr);
    ~DzModifier() override;
};

// A morph: a modifier with one value channel (named like the morph).
class DzMorph : public DzModifier {
    Q_OBJECT
public:
    explicit DzMorph(const QString &name = QString(), QObject *parent = nullptr);
    ~DzMorph() override;

    DzFloatProperty *getValueChannel() const { return m_value; }

private:
    DzFloatProperty *m_value;
};
