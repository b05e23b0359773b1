#pragma once

#include <dzbase.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// A script for the application's engine (DzApp::getScriptEngine, QtScript): built line by line,
// then executed. The code runs as the body of a function of its own, so its variables do not leak
// into the next script; values reach it through execute(args) and getArguments() in the script,
// so nothing outside has to be spliced into the code text.
class DzScript : public DzBase {
    Q_OBJECT
public:
    explicit DzScript(QObject *parent = nullptr);
    ~DzScript() override;

    void clear();
    void addLine(const QString &line);
    void setCode(const QString &code);
    QString getCode() const;
    // Reads the code from a text file; false (code unchanged) when it cannot be read.
    bool loadFromFile(const QString &path);

    // Runs the code with args available as getArguments(). False without dzApp, on a syntax error
    // or an uncaught exception (see errorMessage / errorLine); the script's return value is kept.
    // Undo holds the script opened and left open are cancelled when it ends.
    bool execute(const QVariantList &args = QVariantList());
    QVariant getResult() const { return m_result; }
    // The last error's message and 1-based line ("" and 0 after a success).
    QString errorMessage() const { return m_error; }
    int errorLine() const { return m_errorLine; }

    // The arguments of the innermost script running now (empty when none runs).
    static QVariantList currentArguments();

private:
    QStringList m_lines;
    QVariant m_result;
    QString m_error;
    int m_errorLine = 0;
};
