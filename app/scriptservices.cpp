/*
 * Lets scripts answer dialogs, follow progress runs, steer the studio, handle files and drive
 * panes. Dialog and progress calls go straight to DzDialogAnswers and DzProgress, whose logs are
 * copied into new script objects on each request. App.pane() wraps a pane of the studio in a
 * handle, which sends it Qt mouse events or calls its hooks by name through forward().
 * throwError() only marks the script call as failed while the C++ code runs on, so a method must
 * still return by itself afterwards.
 */
#include "scriptservices.h"

#include "studio.h"
#include "studiowindow.h"
#include "viewport.h"

#include <dzapp.h>
#include <dzdialoganswers.h>
#include <dzgzio.h>
#include <dzpane.h>
#include <dzpanegroup.h>
#include <dzprogress.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScriptContext>
#include <QScriptEngine>
#include <QTextCodec>
#include <QTimer>

namespace {
// A script array of one object per item, each filled by fill(object, item).
template <class T, class Fill>
QScriptValue objectList(QScriptEngine *engine, const QList<T> &items, Fill fill)
{
    QScriptValue list = engine->newArray(uint(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        QScriptValue o = engine->newObject();
        fill(o, items[i]);
        list.setProperty(quint32(i), o);
    }
    return list;
}
} // namespace

ScriptDialogs::ScriptDialogs(QObject *parent) : QObject(parent) {}

void ScriptDialogs::answer()
{
    QScriptContext *ctx = context();
    QScriptEngine *eng = engine();
    // Calls itself for arrays, so nested ones are flattened in reading order: answer("a", ["b",
    // ["c"]]) queues a, b, c. It can capture by reference because it runs only within this call.
    std::function<void(const QScriptValue &)> queueOne = [&](const QScriptValue &v) {
        if (v.isArray()) {
            const int n = v.property(QStringLiteral("length")).toInt32();
            for (int i = 0; i < n; ++i)
                queueOne(v.property(quint32(i)));
        } else if (v.isFunction()) {
            // The handler runs later, when v is gone and engine() may give nothing, so it keeps
            // its own copy of the function and the engine pointer.
            QScriptValue fn = v;
            DzDialogAnswers::queueHandler([fn, eng](QDialog *dialog) mutable {
                const QScriptValue r = fn.call(QScriptValue(), QScriptValueList() << eng->newQObject(dialog));
                // An exception left on the engine would look like a failure of the script code
                // around it, so it is logged and cleared, and the dialog gets an empty answer.
                if (eng->hasUncaughtException()) {
                    qWarning("Dialogs.answer: the handler failed: %s", qPrintable(r.toString()));
                    eng->clearExceptions();
                    return QString();
                }
                // Without this test a handler that returns nothing would answer with the text
                // "undefined".
                return (r.isUndefined() || r.isNull()) ? QString() : r.toString();
            });
        } else {
            DzDialogAnswers::queue(v.toString());
        }
    };
    for (int i = 0; i < ctx->argumentCount(); ++i)
        queueOne(ctx->argument(i));
}

int ScriptDialogs::pending() const { return DzDialogAnswers::pending(); }
void ScriptDialogs::clearAnswers() { DzDialogAnswers::clearQueue(); }

QScriptValue ScriptDialogs::log() const
{
    return objectList(engine(), DzDialogAnswers::log(), [](QScriptValue &o, const DzDialogAnswers::Entry &e) {
        o.setProperty(QStringLiteral("kind"), e.kind);
        o.setProperty(QStringLiteral("title"), e.title);
        o.setProperty(QStringLiteral("text"), e.text);
        o.setProperty(QStringLiteral("filter"), e.filter);
        o.setProperty(QStringLiteral("answer"), e.answer);
        o.setProperty(QStringLiteral("shownMs"), double(e.shownMs));
        o.setProperty(QStringLiteral("answeredMs"), double(e.answeredMs));
    });
}

void ScriptDialogs::clearLog() { DzDialogAnswers::clearLog(); }

bool ScriptDialogs::grab(QObject *widget, const QString &path) const
{
    auto *w = qobject_cast<QWidget *>(widget);
    // The tests run left to right, so a wrong object or an empty path stops before any folder is
    // made.
    return w && !path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath()) && w->grab().save(path, "PNG");
}

ScriptProgress::ScriptProgress(QObject *parent) : QObject(parent) {}

void ScriptProgress::cancelAfter(int n) { DzProgress::cancelAfter(n); }
void ScriptProgress::pressCancelAfterMs(int ms) { DzProgress::pressCancelAfterMs(ms); }

QScriptValue ScriptProgress::log() const
{
    return objectList(engine(), DzProgress::log(), [](QScriptValue &o, const DzProgress::Record &r) {
        o.setProperty(QStringLiteral("info"), r.info);
        o.setProperty(QStringLiteral("totalSteps"), r.totalSteps);
        o.setProperty(QStringLiteral("lastStep"), r.lastStep);
        o.setProperty(QStringLiteral("updates"), r.updates);
        o.setProperty(QStringLiteral("cancellable"), r.cancellable);
        o.setProperty(QStringLiteral("cancelled"), r.cancelled);
        o.setProperty(QStringLiteral("finished"), r.finished);
        o.setProperty(QStringLiteral("cancelPressDueMs"), r.cancelPressDueMs);
        o.setProperty(QStringLiteral("finishedMs"), r.finishedMs);
    });
}

void ScriptProgress::clearLog() { DzProgress::clearLog(); }

ScriptApp::ScriptApp(Studio *studio, QObject *parent) : QObject(parent), m_studio(studio) {}

QString ScriptApp::getDataFolderPath() const { return dzApp->getDataFolderPath(); }
QString ScriptApp::getTempPath() const { return dzApp->getTempPath(); }
QString ScriptApp::getDocumentationPath() const { return dzApp->getDocumentationPath(); }
QStringList ScriptApp::urlsShown() const { return dzApp->getURLsShown(); }
QString ScriptApp::contentLibraryFolder() const { return m_studio->contentLibraryFolder(); }
QScriptValue ScriptApp::pane(const QString &className)
{
    DzPane *p = m_studio->pane(className);
    if (!p)
        return QScriptValue(QScriptValue::NullValue);
    // The handle has no parent, so the engine's garbage collector deletes it, while the pane is
    // not owned and stays. Leaving out the superclass hides QObject members such as objectName and
    // deleteLater from scripts.
    return engine()->newQObject(new ScriptPaneHandle(p), QScriptEngine::ScriptOwnership,
                                QScriptEngine::ExcludeSuperClassContents);
}
bool ScriptApp::screenshot(const QString &path) { return m_studio->screenshot(path); }
QVariantList ScriptApp::resizeWindow(int w, int h)
{
    QWidget *window = m_studio->window();
    if (!window)
        return QVariantList();
    window->resize(qMax(1, w), qMax(1, h));
    // Handling one layout event can post another, so a single pass may not be enough. The size is
    // read afterwards and can differ from the request, for example through a minimum size.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return QVariantList{window->width(), window->height()};
}
bool ScriptApp::setView(const QString &name)
{
    static const struct {
        const char *name;
        ViewCamera::Kind kind;
    } kViews[] = {{"front", ViewCamera::Front}, {"side", ViewCamera::Side}, {"top", ViewCamera::Top}, {"orbit", ViewCamera::Orbit}};
    StudioWindow *window = m_studio->window();
    for (const auto &v : kViews) {
        if (window && name.compare(QLatin1String(v.name), Qt::CaseInsensitive) == 0) {
            window->viewport()->setView(v.kind);
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

void ScriptApp::processEvents() { QCoreApplication::processEvents(); }

void ScriptApp::wait(int ms)
{
    // A nested loop: the script stays inside this call while timers and repaints run. Even wait(0)
    // enters it, because quit() comes from a timer that the loop itself must deliver.
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
}

void ScriptApp::exit(int code)
{
    // The status is stored before the abort, so that Studio::runScript() finds it when the
    // evaluation comes back.
    m_studio->requestExit(code);
    engine()->abortEvaluation();
}

ScriptFile::ScriptFile(QObject *parent) : QObject(parent) {}

bool ScriptFile::exists(const QString &path) const { return !path.isEmpty() && QFileInfo::exists(path); }

QString ScriptFile::read(const QString &path) const
{
    QByteArray bytes;
    DzGzIO gz(path);
    // A file that the gzip reader does not open is read again below as plain bytes.
    if (gz.open(QIODevice::ReadOnly)) {
        bytes = gz.readAll();
        gz.close();
    } else {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        bytes = f.readAll();
    }
    return QString::fromUtf8(bytes);
}

bool ScriptFile::write(const QString &path, const QString &text) const
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.toUtf8();
    // The count is in bytes, not characters: "é" is one character but two bytes in UTF-8, so
    // text.size() would not do here.
    return f.write(bytes) == bytes.size();
}

bool ScriptFile::remove(const QString &path) const
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists())
        return false;
    // A link to a folder goes to QFile::remove(), which deletes just the link; removeRecursively()
    // would empty the folder behind it.
    return fi.isDir() && !fi.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
}

QStringList ScriptFile::list(const QString &dir) const
{
    QStringList files;
    if (dir.isEmpty())
        return files;
    // Hidden files are included and linked folders are not entered. The paths begin with dir as
    // given, so a relative dir gives relative paths.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

bool ScriptFile::mkdir(const QString &path) const { return !path.isEmpty() && QDir().mkpath(path); }

ScriptPaneHandle::ScriptPaneHandle(DzPane *pane, QObject *parent) : QObject(parent), m_pane(pane) {}

// The other methods reach the pane through here. m_pane turns null when the pane is destroyed, and
// context() is null when no script is calling, so the error is not raised then. Null is returned
// either way and callers must test for it.
DzPane *ScriptPaneHandle::pane() const
{
    if (!m_pane && context())
        context()->throwError(QStringLiteral("the pane is gone"));
    return m_pane;
}

QString ScriptPaneHandle::getLabel() const { DzPane *p = pane(); return p ? p->getLabel() : QString(); }

QVariantList ScriptPaneHandle::resize(int w, int h)
{
    DzPane *p = pane();
    if (!p)
        return QVariantList();
    const QSize want(qMax(1, w), qMax(1, h));
    // A docked pane's size is the dock area's: float the group and size its window around the pane.
    if (DzPaneGroup *group = p->getPaneGroup()) {
        group->setFloating(true);
        group->show();
        // The group is larger than the pane by an unknown margin, so it is resized by the
        // difference: a 400 x 300 pane in a 420 x 340 group, wanted at 500 x 500, makes the group
        // 520 x 540. Running events lets the layout reach the pane before the next pass corrects
        // what is left.
        for (int attempt = 0; attempt < 3 && p->size() != want; ++attempt) {
            group->resize(group->size() + (want - p->size()));
            QCoreApplication::processEvents();
        }
    }
    // Covers a pane without a group and a layout that did not reach the wanted size in three
    // passes.
    if (p->size() != want)
        p->resize(want);
    return getSize();
}

void ScriptPaneHandle::dock()
{
    DzPane *p = pane();
    DzPaneGroup *group = p ? p->getPaneGroup() : nullptr;
    if (group && group->isFloating()) {
        group->setFloating(false);
        QCoreApplication::processEvents();
    }
}

namespace {
Qt::MouseButton buttonFor(int button)
{
    switch (button) {
    case 1: return Qt::LeftButton;
    case 2: return Qt::RightButton;
    case 3: return Qt::MiddleButton;
    default: return Qt::NoButton;
    }
}
} // namespace

void ScriptPaneHandle::click(int x, int y, int button)
{
    DzPane *p = pane();
    if (!p)
        return;
    const Qt::MouseButton b = buttonFor(button);
    if (b == Qt::NoButton) {
        context()->throwError(QScriptContext::RangeError, QStringLiteral("click: button is 1, 2 or 3"));
        return;
    }
    // The widget under the point takes the click, as it would from a user (the pane itself when it
    // has no child there).
    QWidget *target = p->childAt(x, y);
    if (!target)
        target = p;
    // A mouse event carries coordinates of the widget that gets it, so the point is converted by
    // way of global ones: with a child at (10, 20), a click at (15, 25) arrives as (5, 5).
    const QPointF global = p->mapToGlobal(QPoint(x, y));
    const QPointF local = target->mapFromGlobal(global.toPoint());
    // The held buttons are those after the event, so the press lists b and the release none.
    // sendEvent() returns once the handlers have run, so a modal dialog opened by the press delays
    // the release.
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, b, b, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void ScriptPaneHandle::move(int x, int y)
{
    DzPane *p = pane();
    if (!p)
        return;
    const QPointF local(x, y);
    // Unlike click(), this goes to the pane itself even where a child lies under the point. With
    // no button held, Qt hands a move only to a widget that has mouse tracking on.
    QMouseEvent moveEvent(QEvent::MouseMove, local, local, p->mapToGlobal(QPoint(x, y)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p, &moveEvent);
}

bool ScriptPaneHandle::forward(const char *name, QGenericReturnArgument result, QGenericArgument a,
                               QGenericArgument b) const
{
    DzPane *p = pane();
    if (!p)
        return false;
    // The lookup uses the name and the argument types in the pane's real class, so a hook with
    // other parameter types counts as lacking. The call must be direct: the arguments and the
    // result point at the caller's local variables, and the result must be filled in before
    // forward() returns.
    if (QMetaObject::invokeMethod(p, name, Qt::DirectConnection, result, a, b))
        return true;
    if (context())
        context()->throwError(QStringLiteral("the pane %1 has no %2").arg(QLatin1String(p->metaObject()->className()),
                                                                          QLatin1String(name)));
    return false;
}

QScriptValue ScriptPaneHandle::info() const
{
    DzPane *p = pane();
    if (!p)
        return QScriptValue();
    // forward() would throw for a missing hook, so its presence is tested first to allow the
    // fallback.
    if (p->metaObject()->indexOfMethod("scriptInfo()") < 0)
        return QScriptValue(p->accessibleDescription());
    QVariantMap info;
    forward("scriptInfo", Q_RETURN_ARG(QVariantMap, info));
    return engine()->toScriptValue(info);
}

QString ScriptPaneHandle::status() const { DzPane *p = pane(); return p ? p->accessibleName() : QString(); }

void ScriptPaneHandle::setFilter(const QString &text)
{
    forward("setFilter", QGenericReturnArgument(), Q_ARG(QString, text));
}

bool ScriptPaneHandle::clickItem(int row, int button)
{
    // Stays false when forward() fails; the forwarding methods below preset their results
    // likewise.
    bool done = false;
    forward("clickItem", Q_RETURN_ARG(bool, done), Q_ARG(int, row), Q_ARG(int, button));
    return done;
}

bool ScriptPaneHandle::chooseMenuItem(const QString &text)
{
    bool done = false;
    forward("chooseMenuItem", Q_RETURN_ARG(bool, done), Q_ARG(QString, text));
    return done;
}

bool ScriptPaneHandle::key(const QString &name)
{
    bool done = false;
    forward("key", Q_RETURN_ARG(bool, done), Q_ARG(QString, name));
    return done;
}

bool ScriptPaneHandle::pressButton(const QString &text)
{
    bool done = false;
    forward("pressButton", Q_RETURN_ARG(bool, done), Q_ARG(QString, text));
    return done;
}

QVariantList ScriptPaneHandle::itemRect(int row)
{
    QVariantList rect;
    forward("itemRect", Q_RETURN_ARG(QVariantList, rect), Q_ARG(int, row));
    return rect;
}

bool ScriptPaneHandle::orderByLikeness()
{
    bool done = false;
    forward("orderByLikeness", Q_RETURN_ARG(bool, done));
    return done;
}

void ScriptPaneHandle::orderByIndex() { forward("orderByIndex", QGenericReturnArgument()); }

void ScriptPaneHandle::setBlend(int percent)
{
    forward("setBlend", QGenericReturnArgument(), Q_ARG(int, percent));
}

void ScriptPaneHandle::setDrawnPreviews(bool on)
{
    forward("setDrawnPreviews", QGenericReturnArgument(), Q_ARG(bool, on));
}

bool ScriptPaneHandle::grab(const QString &path) const
{
    DzPane *p = pane();
    if (!p || path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    p->refresh();
    return p->grab().save(path, "PNG");
}

QVariantList ScriptPaneHandle::getSize() const
{
    DzPane *p = pane();
    return p ? QVariantList{p->width(), p->height()} : QVariantList();
}
