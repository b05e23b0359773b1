#pragma once

#include <QObject>
#include <QPointer>
#include <QScriptable>
#include <QScriptValue>
#include <QStringList>
#include <QVariantList>

class DzPane;
class Studio;

// "Dialogs" in scripts: answers for the message boxes and dialogs to come, and their log.
class ScriptDialogs : public QObject, protected QScriptable {
    Q_OBJECT
public:
    explicit ScriptDialogs(QObject *parent = nullptr);

public slots:
    // Queues each argument as an answer, in order: a text (a button's text, or for a file dialog
    // a path, "" to cancel), an array of them, or a function called with the dialog that returns
    // the answer.
    void answer();
    int pending() const;
    void clearAnswers();
    // Every box shown: [{kind, title, text, filter, answer}, ...], oldest first.
    QScriptValue log() const;
    void clearLog();
    // Writes a widget (such as the dialog given to an answer handler) as a PNG; false when it is
    // not a widget or the file cannot be written.
    bool grab(QObject *widget, const QString &path) const;
};

// "Progress" in scripts.
class ScriptProgress : public QObject, protected QScriptable {
    Q_OBJECT
public:
    explicit ScriptProgress(QObject *parent = nullptr);

public slots:
    // The next progress run reports cancelled after n updates (n < 0 withdraws it).
    void cancelAfter(int n);
    // The next progress dialog with a cancel button gets it pressed ms milliseconds after it is
    // shown (n < 0 withdraws it); its log entry tells when the press was due.
    void pressCancelAfterMs(int ms);
    // [{info, totalSteps, lastStep, updates, cancellable, cancelled, finished, cancelPressDueMs,
    // finishedMs}, ...]; the two times in milliseconds of one steady clock, -1 for none.
    QScriptValue log() const;
    void clearLog();
};

// "App" in scripts: the application's folders and the studio's own services.
class ScriptApp : public QObject, protected QScriptable {
    Q_OBJECT
public:
    explicit ScriptApp(Studio *studio, QObject *parent = nullptr);

public slots:
    QString getDataFolderPath() const;
    QString getTempPath() const;
    QString getDocumentationPath() const;
    // Every address given to DzApp::showURL, in order.
    QStringList urlsShown() const;
    // The folder the content library pane was last browsed to ("" before that).
    QString contentLibraryFolder() const;
    // A handle on the pane of that class (created and shown when it does not exist yet); null
    // when the class is unknown.
    QScriptValue pane(const QString &className);
    // Writes the main window as a PNG; false when it cannot be written.
    bool screenshot(const QString &path);
    // Makes the main window w x h pixels (at least 1 x 1) and lets its docks settle; returns the
    // size it got as [width, height].
    QVariantList resizeWindow(int w, int h);
    // Looks at the scene from that side, as the View menu does: "front", "side", "top" or "orbit"
    // (any letter case); false, the view unchanged, for another name.
    bool setView(const QString &name);
    // Delivers pending events (timers due now, repaints) once.
    void processEvents();
    // Lets events run for ms milliseconds (at least none), as they run while a user looks before
    // the next press: timers due meanwhile fire, repaints are made.
    void wait(int ms);
    // Ends the script now and the studio with that status.
    void exit(int code = 0);

private:
    Studio *m_studio;
};

// "File" in scripts: small file helpers, UTF-8 text.
class ScriptFile : public QObject, protected QScriptable {
    Q_OBJECT
public:
    explicit ScriptFile(QObject *parent = nullptr);

public slots:
    bool exists(const QString &path) const;
    // The file's text, gunzipped when it is gzip data; "" when it cannot be read.
    QString read(const QString &path) const;
    // Writes text (creating missing folders); false on failure.
    bool write(const QString &path, const QString &text) const;
    // Removes a file or a folder with its contents; false when nothing was removed.
    bool remove(const QString &path) const;
    // Every file under dir, recursively, sorted; [] for a missing folder.
    QStringList list(const QString &dir) const;
    bool mkdir(const QString &path) const;
};

// What App.pane(...) gives scripts: a handle that drives one pane like a user would. (A handle
// rather than the pane's own wrapper, whose widget properties and methods, "size" and "grab" among
// them, would hide these.) Coordinates are pane pixels; a handle whose pane is gone throws. A pane
// may offer script hooks of its own, invokable methods that the handle forwards to by name:
// scriptInfo() (what info() returns), setFilter(text), clickItem(row, button), itemRect(row),
// chooseMenuItem(text), key(name) and pressButton(text); calling one that the pane lacks throws.
class ScriptPaneHandle : public QObject, protected QScriptable {
    Q_OBJECT
public:
    explicit ScriptPaneHandle(DzPane *pane, QObject *parent = nullptr);

public slots:
    // Makes the pane w x h pixels (floating its group when docked); returns [width, height].
    QVariantList resize(int w, int h);
    // Puts a group that resize() floated back into its dock.
    void dock();
    // A press and release at (x, y) with button 1 left, 2 right or 3 middle, given to the widget
    // of the pane under that point.
    void click(int x, int y, int button = 1);
    // A pointer move to (x, y) with no button held.
    void move(int x, int y);
    // The pane's scriptInfo() as a script object when it has one, else its accessible
    // description.
    QScriptValue info() const;
    // The pane's accessible name.
    QString status() const;
    // Forwarded to the pane's own hooks of these names.
    void setFilter(const QString &text);
    bool clickItem(int row, int button = 1);
    bool chooseMenuItem(const QString &text);
    QVariantList itemRect(int row);
    bool key(const QString &name);
    bool pressButton(const QString &text);
    bool orderByLikeness();
    void orderByIndex();
    void setBlend(int percent);
    void setDrawnPreviews(bool on);
    // Writes the pane's picture as a PNG, once the pane has brought itself up to date
    // (DzPane::refresh); false when it cannot be written.
    bool grab(const QString &path) const;
    // [width, height].
    QVariantList getSize() const;
    QString getLabel() const;
    // The pane object itself (its own slots and the host's pane calls).
    DzPane *pane() const;

private:
    // The pane's invokable method name called with args into result; throws when there is no
    // such method.
    bool forward(const char *name, QGenericReturnArgument result, QGenericArgument a = QGenericArgument(),
                 QGenericArgument b = QGenericArgument()) const;

    QPointer<DzPane> m_pane;
};
