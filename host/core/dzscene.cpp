/*
 * Keeps the root nodes, the selection and the current time, and reports changes through signals
 * and a change counter. Only roots are stored; descendants are reached through their parents, and
 * a flat list without non-root bones is cached for access by index. Selection lives in two places,
 * the ordered list and a flag on each node, which the selection methods update together. A dying
 * node is dropped from both lists by forgetNode.
 */
#include "dzscene.h"

#include "dzbone.h"
#include "dznode.h"

DzScene *dzScene = nullptr;

DzScene::DzScene() { setName(QStringLiteral("Scene")); }

DzScene::~DzScene()
{
    clear();
    if (dzScene == this)
        dzScene = nullptr;
}

void DzScene::addNode(DzNode *node)
{
    if (!node)
        return;
    // A parented node is only announced: it does not enter the roots, which would give it two
    // owners.
    if (node->getNodeParent()) {
        // Already part of its parent's tree.
        emit nodeAdded(node);
        noteChange();
        return;
    }
    if (m_roots.contains(node))
        return;
    m_roots.append(node);
    node->setParent(this);
    // A new root need not move the hierarchy generation, so the cached list is invalidated by
    // hand.
    m_cachedGeneration = ~quint64(0);
    emit nodeAdded(node);
    noteChange();
}

bool DzScene::contains(const DzNode *node) const
{
    if (!node)
        return false;
    while (node->getNodeParent())
        node = node->getNodeParent();
    return m_roots.contains(const_cast<DzNode *>(node));
}

void DzScene::removeNode(DzNode *node)
{
    if (!contains(node)) {
        qWarning("DzScene::removeNode: the node is not in the scene");
        return;
    }
    // Sent before the delete, so listeners still receive a live node.
    emit nodeRemoved(node);
    delete node;  // its destructor takes it out of the roots and the selection
}

void DzScene::clear()
{
    const bool hadSelection = !m_selection.isEmpty();
    const QList<DzNode *> roots = m_roots;
    // Emptied before the deletes, which run on the copy, newest root first; forgetNode then finds
    // no root left to remove.
    m_roots.clear();
    for (auto it = roots.crbegin(); it != roots.crend(); ++it)
        delete *it;
    m_selection.clear();
    m_cachedGeneration = ~quint64(0);
    if (hadSelection)
        emit selectionChanged();
    noteChange();
}

void DzScene::forgetNode(DzNode *node)
{
    if (m_roots.removeAll(node))
        m_cachedGeneration = ~quint64(0);
    if (m_selection.removeAll(node))
        emit selectionChanged();
}

const QList<DzNode *> &DzScene::nodeList() const
{
    // Rebuilds only after a hierarchy change or a reset to the all-ones value. Roots enter
    // unfiltered, descendants only if they are not bones.
    if (m_cachedGeneration != DzNode::hierarchyGeneration()) {
        m_nodeCache.clear();
        for (DzNode *root : m_roots) {
            m_nodeCache.append(root);
            for (DzNode *d : root->getNodeChildren(true))
                if (!d->inherits("DzBone"))
                    m_nodeCache.append(d);
        }
        m_cachedGeneration = DzNode::hierarchyGeneration();
    }
    return m_nodeCache;
}

int DzScene::getNumNodes() const { return nodeList().size(); }

DzNode *DzScene::getNode(int i) const
{
    const QList<DzNode *> &nodes = nodeList();
    return (i >= 0 && i < nodes.size()) ? nodes.at(i) : nullptr;
}

DzNode *DzScene::findNode(const QString &name) const
{
    for (DzNode *root : m_roots) {
        if (root->getName() == name)
            return root;
        for (DzNode *d : root->getNodeChildren(true))
            if (d->getName() == name)
                return d;
    }
    return nullptr;
}

DzNode *DzScene::getPrimarySelection() const
{
    return m_selection.isEmpty() ? nullptr : m_selection.last();
}

DzNode *DzScene::getSelectedNode(int i) const
{
    return (i >= 0 && i < m_selection.size()) ? m_selection.at(i) : nullptr;
}

void DzScene::setSelected(DzNode *node, bool on)
{
    if (!node)
        return;
    if (on) {
        // Selecting the current primary again changes nothing and sends no signal.
        if (node->m_selected && !m_selection.isEmpty() && m_selection.last() == node)
            return;
        // Removing first avoids a duplicate and moves the node to the end: selecting A in [A, B,
        // C] gives [B, C, A], with A primary.
        m_selection.removeAll(node);
        m_selection.append(node);
        node->m_selected = true;
    } else {
        // Goes on if either the list or the flag still marks the node, so both end up cleared.
        if (!m_selection.removeAll(node) && !node->m_selected)
            return;
        node->m_selected = false;
    }
    emit selectionChanged();
    noteChange();
}

void DzScene::selectAllNodes(bool on)
{
    for (DzNode *n : qAsConst(m_selection))
        n->m_selected = false;
    m_selection.clear();
    if (on) {
        for (DzNode *n : nodeList()) {
            m_selection.append(n);
            n->m_selected = true;
        }
    }
    emit selectionChanged();
    noteChange();
}

void DzScene::setPrimarySelection(DzNode *node)
{
    for (DzNode *n : qAsConst(m_selection))
        n->m_selected = false;
    m_selection.clear();
    if (node) {
        m_selection.append(node);
        node->m_selected = true;
    }
    emit selectionChanged();
    noteChange();
}

void DzScene::setTime(DzTime t)
{
    if (t == m_time)
        return;
    m_time = t;
    emit timeChanged(t);
    noteChange();
}

void DzScene::setTimeStep(DzTime step)
{
    // getFrame divides by the step, so zero must never be stored.
    if (step <= 0) {
        qWarning("DzScene::setTimeStep: the step must be positive");
        return;
    }
    m_timeStep = step;
    noteChange();
}

// Time 500 with step 160 is frame 3; setFrame(3) then gives time 480, so the offset within a frame
// is lost.
int DzScene::getFrame() const { return m_time / m_timeStep; }

void DzScene::setFrame(int frame) { setTime(frame * m_timeStep); }

void DzScene::setAnimRange(const DzTimeRange &range)
{
    m_range = range.m_end < range.m_start ? DzTimeRange(range.m_end, range.m_start) : range;
    noteChange();
}
