// Run by tests/pane/scripts/dialogs.sh inside the studio: opens the settings dialog, the prop-origin
// dialog and the About box from the Tarnwick pane like a user, checks their controls and writes a
// picture of each while it is open. Every check that fails is printed; any failure ends with 1.

var failures = 0;
function check(ok, what) {
    if (!ok) {
        print("FAILED: " + what);
        ++failures;
    }
}
var renders = App.getDataFolderPath() + "/../renders/";
var handle = App.pane("DzTarnwickPane");
check(handle != null, "the Tarnwick pane exists");
handle.resize(512, 1024);
// The buttons pressed here, numbered as pane/regions.h numbers the main page's 4 x 4 grid.
var MainButton = { OptimizeEditing: 3, PluginSettings: 15 };
// The centre of main-page cell n of the 512 x 1024 layout.
function mainCell(n) { return [30 + 120 * (n % 4) + 47, 270 + 102 * Math.floor(n / 4) + 47]; }
function click(p, button) { handle.click(p[0], p[1], button || 1); App.processEvents(); }
// The widgets of one class inside a dialog, depth first in the order they were made. (A script's
// findChildren sees direct children only; a wrapped object names its class first as text.)
function widgets(parent, className, found) {
    found = found || [];
    var children = parent.findChildren(/.*/);
    for (var i = 0; i < children.length; ++i) {
        if (String(children[i]).indexOf(className + "(") == 0)
            found.push(children[i]);
        widgets(children[i], className, found);
    }
    return found;
}
function titles(groups) {
    var t = [];
    for (var i = 0; i < groups.length; ++i)
        t.push(groups[i].title);
    return t.join("|");
}

// Plugin Settings (cell 15): five titled boxes; cancelled first, then accepted with the second
// box (face expression limits) turned on.
var seen = [];
Dialogs.answer(function (dialog) {
    check(Dialogs.grab(dialog, renders + "settings.png"), "the settings dialog is written as a picture");
    var groups = widgets(dialog, "QGroupBox");
    seen.push(titles(groups));
    var boxes = widgets(dialog, "QCheckBox");
    var states = [];
    for (var i = 0; i < boxes.length; ++i)
        states.push(boxes[i].checked ? 1 : 0);
    check(states.join("") == "10100", "the settings start from the defaults (got " + states.join("") + ")");
    return "Cancel";
}, function (dialog) {
    widgets(dialog, "QCheckBox")[1].checked = true;
    return "OK";
});
click(mainCell(MainButton.PluginSettings));
click(mainCell(MainButton.PluginSettings));
check(seen[0] == " Allow pose limits violation in Pose Finder| Allow face expression limits violation in Pose Finder"
      + "| Allow bone translations | Ignore poses from pose-pair products | Don't notify me about plugin updates ",
      "the five group titles in order (got '" + seen[0] + "')");
Dialogs.answer(function (dialog) {
    var boxes = widgets(dialog, "QCheckBox");
    check(boxes[1].checked && !boxes[3].checked, "the accepted face expression flag is kept");
    return "Cancel";
});
click(mainCell(MainButton.PluginSettings));

// Optimize Editing (cell 3) on a prop: the prop-origin dialog, cancelled.
var prop = Scene.addProp("Box");
Scene.select(prop);
Dialogs.answer(function (dialog) {
    check(Dialogs.grab(dialog, renders + "proporigin.png"), "the prop-origin dialog is written as a picture");
    var groups = widgets(dialog, "QGroupBox");
    check(titles(groups) == " Origin | Rotation order | Translation nudge ",
          "the prop-origin groups (got '" + titles(groups) + "')");
    var field = widgets(dialog, "QLineEdit");
    check(field.length == 1 && field[0].text == "0.5", "the nudge field shows 0.5");
    return "Cancel";
});
click(mainCell(MainButton.OptimizeEditing));

// The About box from the pane's option menu.
var about = MainWindow.getActionMgr().findAction("TarnwickAboutAction");
check(about != null && about.enabled, "the About action is there and enabled");
Dialogs.answer(function (box) {
    check(Dialogs.grab(box, renders + "about.png"), "the About box is written as a picture");
    return "OK";
});
if (about)
    about.trigger();
App.processEvents();

var log = Dialogs.log();
var kinds = [];
for (var i = 0; i < log.length; ++i)
    kinds.push(log[i].title + "=" + log[i].answer);
check(kinds.join(", ") == "Tarnwick Settings=Cancel, Tarnwick Settings=OK, Tarnwick Settings=Cancel, "
      + "Optimize Prop Origin=Cancel, About Tarnwick plugin=OK", "the dialogs seen (got " + kinds.join(", ") + ")");
check(log.length == 5 && log[4].text.indexOf("Tarnwick v0.93\n\n") == 0, "the About box names the version");
print(failures == 0 ? "dialogs: all checks passed" : "dialogs: " + failures + " checks failed");
App.exit(failures == 0 ? 0 : 1);
