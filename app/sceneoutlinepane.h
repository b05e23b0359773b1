#pragma once

#include <dzpane.h>

#include <QHash>

class DzNode;
class QTreeWidget;
class QTreeWidgetItem;

// The scene outline: every node with its bones and children as a tree. A click selects the node
// (it becomes primary), Ctrl-click adds it to the selection; the tree follows the scene.
class SceneOutlinePane : public DzPane {
    Q_OBJECT
public:
    explicit SceneOutlinePane(QWidget *parent = nullptr);
    ~SceneOutlinePane() override;

    // Rebuilds the tree from the scene.
    void refresh() override;
    // The item showing node, or nullptr.
    QTreeWidgetItem *itemFor(const DzNode *node) const { return m_items.value(node, nullptr); }
    QTreeWidget *tree() const { return m_tree; }

private:
    void addItems(DzNode *node, QTreeWidgetItem *parent);
    void showSceneSelection();
    void takeTreeSelection();

    QTreeWidget *m_tree;
    QHash<const DzNode *, QTreeWidgetItem *> m_items;
    bool m_syncing = false;
    bool m_rebuildQueued = false;
};
