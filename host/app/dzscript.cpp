#include "dzscript.h"

#include "dzapp.h"

#include <dzundostack.h>

#include <QFile>
#include <QScriptEngine>
#include <QStack>
#include <QTextStream>

namespace {
// The arguments of the scripts running now, innermost last (scripts may run scripts).
QStack<QVariantList> &argumentStack()
{
    static QStack<QVariantList> stack;
    return stack;
}
} // namespace

DzScript::DzScript(QObject *parent) : DzBase(parent) {}

DzScript::~DzScript() = default;

void DzScript::clear()
{
    m_lines.clear();
}

void DzScript::addLine(const QString &line)
{
    m_lines.append(line);
}

void DzScript::setCode(const QString &code)
{
    m_lines = code.split(QLatin1Char('\n'));
}

QString DzScript::getCode() const
{
    return m_lines.join(QLatin1Char('\n'));
}

bool DzScript::loadFromFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&f);
    in.setCodec("UTF-8");
    setCode(in.readAll());
    return true;
}

QVariantList DzScript::currentArguments()
{
    return argumentStack().isEmpty() ? QVariantList() : argumentStack().top();
}

bool DzScript::execute(const QVariantList &args)
{
    m_result = QVariant();
    m_error.clear();
    m_errorLine = 0;
    if (!dzApp) {
        m_error = QStringLiteral("DzScript::execute: there is no application");
        return false;
    }
    QScriptEngine *engine = dzApp->getScriptEngine();
    // The body of a function of its own: the first line stays line 1.
    const QString wrapped = QStringLiteral("(function () {") + getCode() + QStringLiteral("\n})");
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(wrapped);
    if (check.state() != QScriptSyntaxCheckResult::Valid) {
        m_error = check.errorMessage().isEmpty() ? QStringLiteral("SyntaxError: incomplete script")
                                                 : QStringLiteral("SyntaxError: ") + check.errorMessage();
        // An unfinished script is reported on its last line, not on the closing line added here.
        m_errorLine = qBound(1, check.errorLineNumber(), m_lines.size());
        return false;
    }
    QScriptValue function = engine->evaluate(wrapped, QStringLiteral("script"), 1);
    if (engine->hasUncaughtException()) {
        m_error = function.toString();
        m_errorLine = engine->uncaughtExceptionLineNumber();
        engine->clearExceptions();
        return false;
    }
    QScriptValueList scriptArgs;
    for (const QVariant &a : args)
        scriptArgs.append(engine->toScriptValue(a));
    argumentStack().push(args);
    // A script that fails, or forgets one, must not leave an undo hold open: every later change
    // would join it and no command would make a step of its own again.
    const int holds = dzUndoStack ? dzUndoStack->getOpenHoldCount() : 0;
    const QScriptValue result = function.call(engine->globalObject(), scriptArgs);
    if (dzUndoStack)
        dzUndoStack->cancelHoldsBeyond(holds);
    argumentStack().pop();
    if (engine->hasUncaughtException()) {
        m_error = result.toString();
        m_errorLine = engine->uncaughtExceptionLineNumber();
        engine->clearExceptions();
        return false;
    }
    m_result = result.toVariant();
    return true;
}
