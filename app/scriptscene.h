#pragma once

#include <QObject>
#include <QScriptable>
#include <QVariantList>

#include <memory>
#include <vector>

class DzNode;
class DzUndoStackHold;

// "Scene" in scripts: the one scene's nodes, selection and time.
class ScriptScene : public QObject, protected QScriptable {
    Q_OBJECT
public:
    explicit ScriptScene(QObject *parent = nullptr);

public slots:
    // A new built-in figure of that kind (see DzFigureFactory), added at the origin; throws for an
    // unknown kind or a prop name.
    DzNode *addFigure(const QString &name);
    // A new built-in prop ("Box" by default); throws for an unknown name or a figure name.
    DzNode *addProp(const QString &name = QStringLiteral("Box"));
    DzNode *findNode(const QString &name) const;
    int getNumNodes() const;
    // Node i (not bones) or null.
    DzNode *getNode(int i) const;
    // Selects node: alone, or added to the selection when add (it becomes primary either way).
    void select(QObject *node, bool add = false);
    void deselect(QObject *node);
    void clearSelection();
    DzNode *getPrimarySelection() const;
    int getNumSelectedNodes() const;
    int getTime() const;
    void setTime(int t);
    int getFrame() const;
    void setFrame(int f);
    int getTimeStep() const;
    // The animation range from firstFrame to lastFrame (swapped when given the wrong way round).
    void setAnimRange(int firstFrame, int lastFrame);
    // [first frame, last frame].
    QVariantList getAnimRange() const;

private:
    DzNode *add(const QString &name, bool figure);
};

// "UndoStack" in scripts.
class ScriptUndoStack : public QObject, protected QScriptable {
    Q_OBJECT
public:
    explicit ScriptUndoStack(QObject *parent = nullptr);
    ~ScriptUndoStack() override;

public slots:
    bool undo();
    bool redo();
    int getNumSteps() const;
    int getNumRedoSteps() const;
    // Name of step i (0 oldest), or "".
    QString getStepName(int i) const;
    // Script changes are recorded only inside a hold: open one, then accept (one step named name)
    // or cancel (changes reverted). Holds nest; closing with none open throws.
    void beginHold();
    void acceptHold(const QString &name);
    void cancelHold();

private:
    std::vector<std::unique_ptr<DzUndoStackHold>> m_holds;
};
