/*
 * Gives scripts access to the one scene and the one undo stack. Most calls go straight to the
 * globals dzScene and dzUndoStack without a null check, so both must exist before a script uses
 * these objects. The scene side also checks object arguments and converts frames to ticks; the
 * undo side keeps the open holds as a stack, where accepting or cancelling closes the one opened
 * last.
 */
#include "scriptscene.h"

#include <dzfigurefactory.h>
#include <dznode.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <QScriptContext>

ScriptScene::ScriptScene(QObject *parent) : QObject(parent) {}

// The factory takes only a name, so the kind is checked on the finished node: addProp() with a
// figure's name creates the figure, finds the mismatch and deletes it. At that point the scene
// does not have the node yet; deleting null does nothing.
DzNode *ScriptScene::add(const QString &name, bool figure)
{
    DzNode *node = DzFigureFactory::create(name);
    const bool isFigure = node && node->inherits("DzSkeleton");
    if (!node || isFigure != figure) {
        delete node;
        context()->throwError(QStringLiteral("%1: no built-in %2 named \"%3\" (known: %4)")
                                  .arg(figure ? QStringLiteral("addFigure") : QStringLiteral("addProp"),
                                       figure ? QStringLiteral("figure") : QStringLiteral("prop"), name,
                                       DzFigureFactory::availableNames().join(QStringLiteral(", "))));
        return nullptr;
    }
    dzScene->addNode(node);
    return node;
}

DzNode *ScriptScene::addFigure(const QString &name) { return add(name, true); }
DzNode *ScriptScene::addProp(const QString &name) { return add(name, false); }
DzNode *ScriptScene::findNode(const QString &name) const { return dzScene->findNode(name); }
int ScriptScene::getNumNodes() const { return dzScene->getNumNodes(); }
DzNode *ScriptScene::getNode(int i) const { return dzScene->getNode(i); }

void ScriptScene::select(QObject *object, bool add)
{
    auto *node = qobject_cast<DzNode *>(object);
    if (!node) {
        context()->throwError(QScriptContext::TypeError, QStringLiteral("select: not a scene node"));
        return;
    }
    if (add)
        dzScene->setSelected(node, true);
    else
        dzScene->setPrimarySelection(node);
}

// Unlike select(), ignores anything that is not a node.
void ScriptScene::deselect(QObject *object)
{
    if (auto *node = qobject_cast<DzNode *>(object))
        dzScene->setSelected(node, false);
}

void ScriptScene::clearSelection() { dzScene->setPrimarySelection(nullptr); }
DzNode *ScriptScene::getPrimarySelection() const { return dzScene->getPrimarySelection(); }
int ScriptScene::getNumSelectedNodes() const { return dzScene->getNumSelectedNodes(); }
int ScriptScene::getTime() const { return dzScene->getTime(); }
void ScriptScene::setTime(int t) { dzScene->setTime(DzTime(t)); }
int ScriptScene::getFrame() const { return dzScene->getFrame(); }
void ScriptScene::setFrame(int f) { dzScene->setFrame(f); }
int ScriptScene::getTimeStep() const { return dzScene->getTimeStep(); }

void ScriptScene::setAnimRange(int firstFrame, int lastFrame)
{
    // Frames become ticks: with a step of 160, setAnimRange(30, 0) sets 0 to 4800.
    const DzTime step = dzScene->getTimeStep();
    dzScene->setAnimRange(DzTimeRange(qMin(firstFrame, lastFrame) * step, qMax(firstFrame, lastFrame) * step));
}

QVariantList ScriptScene::getAnimRange() const
{
    // The lower bound of 1 prevents a division by zero. Ticks between frames are dropped: with a
    // step of 160, an end of 4900 gives frame 30.
    const DzTime step = qMax<DzTime>(1, dzScene->getTimeStep());
    const DzTimeRange r = dzScene->getAnimRange();
    return {r.getStart() / step, r.getEnd() / step};
}

ScriptUndoStack::ScriptUndoStack(QObject *parent) : QObject(parent) {}

// Holds a script left open are cancelled, innermost first.
ScriptUndoStack::~ScriptUndoStack()
{
    // Popped one by one because a vector does not promise the order in which it destroys its
    // elements.
    while (!m_holds.empty())
        m_holds.pop_back();
}

bool ScriptUndoStack::undo() { return dzUndoStack->undo(); }
bool ScriptUndoStack::redo() { return dzUndoStack->redo(); }
int ScriptUndoStack::getNumSteps() const { return dzUndoStack->getNumSteps(); }
int ScriptUndoStack::getNumRedoSteps() const { return dzUndoStack->getNumRedoSteps(); }
QString ScriptUndoStack::getStepName(int i) const { return dzUndoStack->getStepName(i); }

void ScriptUndoStack::beginHold()
{
    m_holds.push_back(std::make_unique<DzUndoStackHold>());
}

void ScriptUndoStack::acceptHold(const QString &name)
{
    if (m_holds.empty()) {
        context()->throwError(QStringLiteral("acceptHold: no hold is open"));
        return;
    }
    // Accept first: popping destroys the hold, and one that is still open is cancelled. After two
    // beginHold() calls, acceptHold("A") closes the inner hold and acceptHold("B") the outer.
    m_holds.back()->accept(name);
    m_holds.pop_back();
}

void ScriptUndoStack::cancelHold()
{
    if (m_holds.empty()) {
        context()->throwError(QStringLiteral("cancelHold: no hold is open"));
        return;
    }
    m_holds.back()->cancel();
    m_holds.pop_back();
}
