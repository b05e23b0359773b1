#pragma once

// The whole state of a figure as undo must give it back: every float property of the figure node
// and of every node below it (value, clamped and locked flags), every morph of the figure's object,
// and the figure node's world position and rotation, in single precision as they are stored. Lines
// of text, so that a failed comparison names what differs.

#include <dzfloatproperty.h>
#include <dzmodifier.h>
#include <dznode.h>
#include <dzobject.h>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

inline QStringList sceneStateOf(const DzNode *figure)
{
    QStringList lines;
    if (!figure)
        return lines;
    const DzTime t = 0;
    const DzVec3 p = figure->getWSPos(t);
    const DzQuat q = figure->getWSRot(t);
    lines << QStringLiteral("placement %1 %2 %3 facing %4 %5 %6 %7")
                 .arg(double(p.m_x), 0, 'g', 9).arg(double(p.m_y), 0, 'g', 9).arg(double(p.m_z), 0, 'g', 9)
                 .arg(float(q.m_x), 0, 'g', 9).arg(float(q.m_y), 0, 'g', 9).arg(float(q.m_z), 0, 'g', 9)
                 .arg(float(q.m_w), 0, 'g', 9);
    auto line = [&lines](const QString &owner, const DzFloatProperty *f) {
        lines << QStringLiteral("%1.%2 %3%4%5").arg(owner, f->getName()).arg(double(f->getValue(0)), 0, 'g', 9)
                     .arg(f->isClamped() ? QStringLiteral(" clamped") : QString())
                     .arg(f->isLocked() ? QStringLiteral(" locked") : QString());
    };
    QList<DzNode *> nodes = figure->getNodeChildren(true);
    nodes.prepend(const_cast<DzNode *>(figure));
    for (const DzNode *node : nodes)
        for (int i = 0; i < node->getNumProperties(); ++i)
            if (const auto *f = qobject_cast<const DzFloatProperty *>(node->getProperty(i)))
                line(node->getName(), f);
    if (const DzObject *object = figure->getObject())
        for (int i = 0; i < object->getNumModifiers(); ++i)
            if (const auto *morph = qobject_cast<const DzMorph *>(object->getModifier(i)))
                line(QStringLiteral("morph"), morph->getValueChannel());
    return lines;
}

// The first line where a and b differ, or "" when they are the same.
inline QString firstDifference(const QStringList &a, const QStringList &b)
{
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("(nothing)");
        const QString y = i < b.size() ? b[i] : QStringLiteral("(nothing)");
        if (x != y)
            return x + QStringLiteral("  but  ") + y;
    }
    return QString();
}

// Passes when the two states are the same; otherwise names the first difference.
inline ::testing::AssertionResult sameState(const QStringList &expected, const QStringList &actual)
{
    const QString d = firstDifference(expected, actual);
    if (d.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(d);
}
