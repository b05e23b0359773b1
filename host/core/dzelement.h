#pragma once

#include "dzbase.h"

#include <QHash>
#include <QList>

class DzProperty;

// An object that owns properties, reachable by name and by index (in the order added).
class DzElement : public DzBase {
    Q_OBJECT
public:
    explicit DzElement(QObject *parent = nullptr);
    ~DzElement() override;

    // Adds prop (taking ownership) at the end; a null prop, or one already here, is ignored.
    // Deleting a property removes it from its element.
    void addProperty(DzProperty *prop);
    // The first property with exactly this name, or nullptr.
    DzProperty *findProperty(const QString &name) const;
    int getNumProperties() const { return m_properties.size(); }
    // The property at index i, or nullptr when i is out of range.
    DzProperty *getProperty(int i) const;

    // The label shown to users; the name when none was set.
    QString getLabel() const { return m_label.isEmpty() ? getName() : m_label; }
    void setLabel(const QString &label) { m_label = label; }

private:
    friend class DzProperty;
    // Drops prop from the lists without deleting it (a property being deleted or moved calls it).
    void forgetProperty(DzProperty *prop);

    QList<DzProperty *> m_properties;
    QHash<QString, DzProperty *> m_byName;
    QString m_label;
};
