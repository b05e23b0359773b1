/*
 * Mirrors the scene's node hierarchy in a tree widget and keeps the two selections in step in both
 * directions. Added or removed nodes lead to a queued rebuild; a selection change on either side
 * is copied to the other. Both copying directions and the rebuild share the flag m_syncing, so
 * that none of them answers signals it causes itself. A hash leads from node to item, and a
 * pointer stored in each item leads back.
 */
#include "sceneoutlinepane.h"

#include <dznode.h>
#include <dzscene.h>

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Reads back the pointer that addItems() stored as an integer. It does not keep the node alive, so
// items must go when their nodes do.
DzNode *nodeOf(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<DzNode *>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}
} // namespace

SceneOutlinePane::SceneOutlinePane(QWidget *parent) : DzPane(tr("Scene"), parent), m_tree(new QTreeWidget(this))
{
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setUniformRowHeights(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] { takeTreeSelection(); });
    if (dzScene) {
        // Nodes come and go in bursts (a figure brings its bones): rebuild once per burst.
        const auto queueRebuild = [this] {
            // If 50 nodes arrive before control returns to the event loop, the first starts the
            // timer and the other 49 stop here.
            if (m_rebuildQueued)
                return;
            m_rebuildQueued = true;
            QTimer::singleShot(0, this, [this] { refresh(); });
        };
        connect(dzScene, &DzScene::nodeAdded, this, queueRebuild);
        connect(dzScene, &DzScene::nodeRemoved, this, [this, queueRebuild] {
            // Items of removed nodes must not be used before the rebuild.
            m_items.clear();
            m_tree->clear();
            queueRebuild();
        });
        connect(dzScene, &DzScene::selectionChanged, this, [this] { showSceneSelection(); });
    }
    refresh();
}

SceneOutlinePane::~SceneOutlinePane() = default;

void SceneOutlinePane::refresh()
{
    m_rebuildQueued = false;
    // Clearing the tree can report a selection change; without the flag takeTreeSelection() would
    // then empty the scene's selection.
    m_syncing = true;
    m_tree->clear();
    m_items.clear();
    if (dzScene)
        for (int i = 0; i < dzScene->getNumNodes(); ++i) {
            DzNode *node = dzScene->getNode(i);
            if (node->isRootNode())
                addItems(node, nullptr);
        }
    // Lowered before the next call, which returns at once while the flag is set.
    m_syncing = false;
    showSceneSelection();
}

void SceneOutlinePane::addItems(DzNode *node, QTreeWidgetItem *parent)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, node->getLabel());
    item->setToolTip(0, node->getName());
    item->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(node)));
    m_items.insert(node, item);
    for (DzNode *child : node->getNodeChildren(false))
        addItems(child, item);
    if (!parent)
        item->setExpanded(true);
}

void SceneOutlinePane::showSceneSelection()
{
    if (m_syncing || !dzScene)
        return;
    m_syncing = true;
    m_tree->clearSelection();
    for (int i = 0; i < dzScene->getNumSelectedNodes(); ++i)
        if (QTreeWidgetItem *item = m_items.value(dzScene->getSelectedNode(i), nullptr)) {
            item->setSelected(true);
            for (QTreeWidgetItem *up = item->parent(); up; up = up->parent())
                up->setExpanded(true);
        }
    if (QTreeWidgetItem *primary = m_items.value(dzScene->getPrimarySelection(), nullptr)) {
        // NoUpdate moves the current item without touching the selection just built; the plain
        // call would reduce it to this one item.
        m_tree->setCurrentItem(primary, 0, QItemSelectionModel::NoUpdate);
        m_tree->scrollToItem(primary);
    }
    m_syncing = false;
}

void SceneOutlinePane::takeTreeSelection()
{
    if (m_syncing || !dzScene)
        return;
    // Without the flag, a scene signal raised by the clearing below would run
    // showSceneSelection(), which empties the tree's selection before the loop has read it.
    m_syncing = true;
    // The current item (the one just clicked) becomes primary: it is selected last.
    DzNode *current = m_tree->currentItem() && m_tree->currentItem()->isSelected() ? nodeOf(m_tree->currentItem()) : nullptr;
    dzScene->selectAllNodes(false);
    for (QTreeWidgetItem *item : m_tree->selectedItems())
        if (DzNode *node = nodeOf(item); node && node != current)
            dzScene->setSelected(node, true);
    if (current)
        dzScene->setSelected(current, true);
    m_syncing = false;
}
