#pragma once

#include "dzbase.h"
#include "dztimerange.h"
#include "dztypes.h"

#include <QList>

class DzNode;

// The scene: its top-level nodes (with their descendants), a selection with one primary node,
// the current time and the animation range.
class DzScene : public DzBase {
    Q_OBJECT
public:
    DzScene();
    ~DzScene() override;

    // Adds a node tree (taking ownership of a root node; a parented node stays owned by its parent).
    // Deleting a node in any way takes it out of the scene and its selection.
    void addNode(DzNode *node);
    // Removes and deletes the node and its descendants; selection entries go with them. A node
    // outside the scene is left alone (with a warning).
    void removeNode(DzNode *node);
    // True when node is a root of this scene or a descendant of one.
    bool contains(const DzNode *node) const;
    // Deletes every node and clears the selection; time and range are kept.
    void clear();

    // Nodes that are not bones: every root node and every non-bone descendant, in the order added.
    int getNumNodes() const;
    DzNode *getNode(int i) const;
    // The first node (bones included) with exactly that name, or nullptr.
    DzNode *findNode(const QString &name) const;

    // Selection. A selected bone may be primary. The primary node is the last one selected.
    DzNode *getPrimarySelection() const;
    int getNumSelectedNodes() const { return m_selection.size(); }
    // Selected node i in the order selected (the primary last), or nullptr when out of range.
    DzNode *getSelectedNode(int i) const;
    // Selects or deselects one node; selecting makes it primary.
    void setSelected(DzNode *node, bool on);
    // Selects every node of getNode (bones are not among them), or deselects everything.
    void selectAllNodes(bool on);
    // Makes node the only selected one (nullptr clears the selection).
    void setPrimarySelection(DzNode *node);

    DzTime getTime() const { return m_time; }
    // Emits timeChanged when t differs from the current time.
    void setTime(DzTime t);
    DzTime getTimeStep() const { return m_timeStep; }
    // A step of 0 or less is refused (with a warning).
    void setTimeStep(DzTime step);
    // The frame of the current time (time / step, rounded towards zero).
    int getFrame() const;
    void setFrame(int frame);
    DzTimeRange getAnimRange() const { return m_range; }
    // A range with end before start is taken the other way round.
    void setAnimRange(const DzTimeRange &range);

    // Bumped on every change of a value, flag, key, origin, rotation order, hierarchy or selection;
    // views redraw when it moves.
    quint64 changeCount() const { return m_changeCount; }
    void noteChange() { ++m_changeCount; }

signals:
    void nodeAdded(DzNode *node);
    void nodeRemoved(DzNode *node);
    void selectionChanged();
    void timeChanged(DzTime t);

private:
    friend class DzNode;
    // Drops node from the roots and the selection (a node being deleted calls it).
    void forgetNode(DzNode *node);
    const QList<DzNode *> &nodeList() const;

    QList<DzNode *> m_roots;
    mutable QList<DzNode *> m_nodeCache;  // getNode's list, valid for one hierarchy generation
    mutable quint64 m_cachedGeneration = ~quint64(0);
    QList<DzNode *> m_selection;
    DzTime m_time = 0;
    DzTime m_timeStep = DZ_DEFAULT_TIME_STEP;
    DzTimeRange m_range{0, 30 * DZ_DEFAULT_TIME_STEP};
    quint64 m_changeCount = 0;
};

// The one scene of the application.
extern DzScene *dzScene;
