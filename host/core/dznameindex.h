#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Lists of named objects with a first-of-each-name index (properties of an element, bones of a
// figure): removes item from both, and lets the next item of the same name take its place.
template <typename T>
void dzRemoveFromNameIndex(QList<T *> &items, QHash<QString, T *> &byName, T *item)
{
    items.removeAll(item);
    const QString name = item->getName();
    if (byName.value(name) != item)
        return;
    byName.remove(name);
    for (T *other : qAsConst(items)) {
        if (other->getName() == name) {
            byName.insert(name, other);
            return;
        }
    }
}
