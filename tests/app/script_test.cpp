// DzScript in the application's engine, and the content library reached by a script.
#include "common/testapp.h"

#include <dzapp.h>
#include <dzcontentlibrarypane.h>
#include <dzfigurefactory.h>
#include <dzmainwindow.h>
#include <dzpanemgr.h>
#include <dzfloatproperty.h>
#include <dzscript.h>
#include <dzundostack.h>

#include <QDir>
#include <QScriptContext>
#include <QScriptEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Runs code through DzScript and checks the result, the error message and line, and what a script
// leaves behind. SetUp creates the application whose engine the scripts run in; once it is reset,
// execute() fails. The hold tests register a native function in that engine, so that script code
// can open undo holds and change a channel. The content library tests add a main window with a
// pane that the script looks up by name.
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        dzInitCore();
        app = std::make_unique<DzApp>();
    }
    std::unique_ptr<DzApp> app;
};

TEST_F(ScriptTest, RunsLinesAndKeepsTheResult)
{
    DzScript s;
    s.addLine(QStringLiteral("var a = 20;"));
    s.addLine(QStringLiteral("return a + 22;"));
    ASSERT_TRUE(s.execute()) << qPrintable(s.errorMessage());
    // A return at the top level of the code sets the script's result, here 20 + 22 = 42.
    EXPECT_EQ(s.getResult().toInt(), 42);
    EXPECT_EQ(s.errorLine(), 0);
}

TEST_F(ScriptTest, ArgumentsArriveAsValues)
{
    DzScript s;
    s.setCode(QStringLiteral("var a = getArguments();\nreturn a.length + ':' + a[0] + ':' + a[1];"));
    ASSERT_TRUE(s.execute({QStringLiteral("x\"y"), 7}));
    EXPECT_EQ(s.getResult().toString(), QStringLiteral("2:x\"y:7"));
    // The same script run again without arguments must not see the earlier ones: the length is 0,
    // and reading past the end of a JavaScript array gives undefined.
    ASSERT_TRUE(s.execute());
    EXPECT_EQ(s.getResult().toString(), QStringLiteral("0:undefined:undefined"));
}

struct ErrorCase {
    const char *name;
    const char *code;
    int line;
    const char *messagePart;
};

class ScriptErrorTest : public ScriptTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ScriptErrorTest, FailsWithMessageAndLine)
{
    DzScript s;
    s.setCode(QLatin1String(GetParam().code));
    EXPECT_FALSE(s.execute());
    EXPECT_EQ(s.errorLine(), GetParam().line);
    EXPECT_TRUE(s.errorMessage().contains(QLatin1String(GetParam().messagePart))) << qPrintable(s.errorMessage());
    // The engine is usable afterwards.
    DzScript ok;
    ok.setCode(QStringLiteral("return 1;"));
    EXPECT_TRUE(ok.execute());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ScriptErrorTest,
    ::testing::Values(ErrorCase{"Syntax", "var a = 1;\nvar b = ;\n", 2, "SyntaxError"},
                      ErrorCase{"Unclosed", "var a = 1;\nif (a) {\n", 3, "SyntaxError"},
                      ErrorCase{"Thrown", "var a = 1;\n\nthrow new Error('stop here');", 3, "stop here"},
                      ErrorCase{"Undefined", "\nnoSuchFunction();", 2, "noSuchFunction"}),
    [](const ::testing::TestParamInfo<ErrorCase> &info) { return std::string(info.param.name); });

TEST_F(ScriptTest, VariablesDoNotLeakBetweenScripts)
{
    DzScript a;
    a.setCode(QStringLiteral("var leaked = 1;"));
    ASSERT_TRUE(a.execute());
    DzScript b;
    // typeof on an undeclared name yields "undefined" instead of throwing, so the script succeeds
    // either way and its result tells whether the variable leaked.
    b.setCode(QStringLiteral("return typeof leaked;"));
    ASSERT_TRUE(b.execute());
    EXPECT_EQ(b.getResult().toString(), QStringLiteral("undefined"));
}

// A script that opens undo holds (as scripts do through the studio's UndoStack) and fails or
// forgets to close them leaves none open: what they recorded is reverted, and the next command
// makes a step of its own.
struct OpenHoldCase {
    const char *name;
    const char *code;
    // What execute() must return. Forgetting to close a hold is no error, yet its changes are
    // reverted just as after a throw.
    bool succeeds;
};
// gtest finds this through the argument's namespace and prints the case by name, not as the raw
// bytes of the struct.
void PrintTo(const OpenHoldCase &c, std::ostream *os) { *os << c.name; }

class ScriptHoldTest : public ScriptTest, public ::testing::WithParamInterface<OpenHoldCase> {};

// Keeps the holds alive after openHold returns. As locals of that function they would be destroyed
// at once, and the script would never end with one open. The list is static, so each case has to
// empty it again.
std::vector<std::unique_ptr<DzUndoStackHold>> &scriptHolds()
{
    static std::vector<std::unique_ptr<DzUndoStackHold>> holds;
    return holds;
}
// The function given to the engine is a captureless lambda, so it reaches the channel through this
// pointer. It is valid just while the test that set it is running.
DzFloatProperty *scriptChannel = nullptr;

TEST_P(ScriptHoldTest, LeavesNoHoldOpen)
{
    DzFloatProperty channel(QStringLiteral("XRotate"), 0.0f);
    scriptChannel = &channel;
    QScriptEngine *engine = app->getScriptEngine();
    // openHold(v): opens a hold the script never closes and sets the channel to v inside it.
    engine->globalObject().setProperty(
        QStringLiteral("openHold"), engine->newFunction([](QScriptContext *context, QScriptEngine *) -> QScriptValue {
            // The hold comes first, so that the change of value below is recorded inside it.
            scriptHolds().push_back(std::make_unique<DzUndoStackHold>());
            scriptChannel->setValue(0, float(context->argument(0).toNumber()));
            return QScriptValue();
        }));
    {
        DzUndoStackHold command;  // the command that runs the script
        DzScript s;
        s.setCode(QLatin1String(GetParam().code));
        EXPECT_EQ(s.execute(), GetParam().succeeds) << qPrintable(s.errorMessage());
        // The one left is command itself. In the Throws case three are open when the script stops:
        // the two it opened must be closed, and the caller's must survive.
        EXPECT_EQ(dzUndoStack->getOpenHoldCount(), 1);
        // Back at the starting value: the 1 and 2, or the 3, set inside the script's holds are
        // reverted, even when the script succeeded.
        EXPECT_EQ(channel.getValue(0), 0.0f);
        command.accept(QStringLiteral("command"));
    }
    EXPECT_EQ(dzUndoStack->getOpenHoldCount(), 0);
    scriptHolds().clear();  // ended long ago: their destruction reverts nothing more
    {
        DzUndoStackHold next;
        channel.setValue(0, 5.0f);
        next.accept(QStringLiteral("next"));
    }
    // One step for command and one for next. With a script's hold still open, next would be nested
    // in it and make no step of its own.
    ASSERT_EQ(dzUndoStack->getNumSteps(), 2);
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_EQ(channel.getValue(0), 0.0f);
    scriptChannel = nullptr;
    // The undo stack outlives this test, while channel is a local: steps that recorded its changes
    // must go before it does.
    dzUndoStack->clear();
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptHoldTest,
    ::testing::Values(OpenHoldCase{"Throws", "openHold(1);\nopenHold(2);\nthrow new Error('stop');", false},
                      OpenHoldCase{"Forgets", "openHold(3);\nreturn 1;", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScriptTest, WithoutAnApplicationNothingRuns)
{
    app.reset();
    DzScript s;
    s.setCode(QStringLiteral("return 1;"));
    EXPECT_FALSE(s.execute());
    EXPECT_FALSE(s.errorMessage().isEmpty());
}

// The content library browsed by the plug-in's nine-line script, with the folder passed as a
// value: whatever characters the folder's name holds, none of it is read as code.
class ContentLibraryScriptTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        window = std::make_unique<DzMainWindow>();
        library = new DzContentLibraryPane;
        window->getPaneMgr()->addPane(library);
    }
    // Destroys the window while the application made by the base class still exists.
    void TearDown() override { window.reset(); }

    // Takes the folder by two routes: pathExpression is pasted into the code in place of %1, while
    // args reach the script as values. Returns whether the script ran without error and stores its
    // message in error. Both lookups in the script are guarded by an if, so a missing pane manager
    // or pane is skipped and not an error.
    static bool browse(const QString &pathExpression, const QVariantList &args, QString *error)
    {
        DzScript s;
        s.clear();
        for (const QString &line : {QStringLiteral("var oPaneMgr = MainWindow.getPaneMgr();"), QStringLiteral("if (oPaneMgr)"),
                                    QStringLiteral("{"),
                                    QStringLiteral("   var oPane = oPaneMgr.findPane(\"DzContentLibraryPane\");"),
                                    QStringLiteral("   if (oPane)"), QStringLiteral("   {"),
                                    QStringLiteral("      oPane.browseToNativeFolder(%1);").arg(pathExpression),
                                    QStringLiteral("   }"), QStringLiteral("}")})
            s.addLine(line);
        const bool ok = s.execute(args);
        *error = s.errorMessage();
        return ok;
    }

    std::unique_ptr<DzMainWindow> window;
    DzContentLibraryPane *library = nullptr;
};

TEST_F(ContentLibraryScriptTest, FolderWithQuotesAndBackslashesArrivesUnchanged)
{
    QTemporaryDir root;
    // The name holds an apostrophe, double quotes, a lone backslash and a backslash followed by
    // the letter n, which would turn into a line break if it were read as a script escape.
    const QString folder = root.path() + QStringLiteral("/People/Genesis 8 Female/Poses/Ann's \"Best\" \\ Poses\\n");
    ASSERT_TRUE(QDir().mkpath(folder));
    QString error;
    ASSERT_TRUE(browse(QStringLiteral("getArguments()[0]"), {folder}, &error)) << qPrintable(error);
    EXPECT_EQ(library->getCurrentFolder(), folder);
}

TEST_F(ContentLibraryScriptTest, SplicingSuchAFolderIntoTheCodeFailsInsteadOfBrowsing)
{
    // Why the folder is passed as a value: spliced into the text it breaks the code.
    const QString folder = QStringLiteral("/content/Ann's \"Best\" Poses");
    QString error;
    // The pasted literal already ends at the quote before Best, and the word after it is a syntax
    // error. The code is rejected as a whole, so no browsing takes place.
    EXPECT_FALSE(browse(QStringLiteral("\"%1\"").arg(folder), {}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(library->getCurrentFolder(), QString());
}

TEST_F(ContentLibraryScriptTest, NoContentLibraryPaneMeansNothingHappens)
{
    // Deleting the pane must also take it out of the pane manager. The script's findPane then
    // finds nothing and the inner if skips the call; a pointer left behind would be used after its
    // pane is gone.
    delete library;
    library = nullptr;
    QString error;
    EXPECT_TRUE(browse(QStringLiteral("getArguments()[0]"), {QStringLiteral("/x")}, &error))
        << qPrintable(error);
}

} // namespace
