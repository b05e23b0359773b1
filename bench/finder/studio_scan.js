// The first scan of the Pose Finder as a user meets it in the studio, with its progress dialog:
// the Pose Finder on the main page, a category, "Yes" to the first-time question. Prints the
// scan's wall time and what it indexed; ends the studio with status 1 when the scan did not
// succeed. Run by bench/finder/studio_scan.sh.
var pane = App.pane("DzTarnwickPane");
pane.resize(512, 1024);
function click(x, y) { pane.click(x, y, 1); App.processEvents(); }
click(30 + 120 * 1 + 47, 270 + 47);  // Pose Finder: the picker
Dialogs.clearLog();
Dialogs.answer("Yes");
var start = Date.now();
click(40 + 158 * 1 + 56, 280 + 56);  // sitting: the first-time question, then the scan
var elapsed = Date.now() - start;
var log = Dialogs.log();
var done = log.length > 1 ? /^Success! Indexed pose files: (\d+)$/.exec(log[1].text) : null;
var runs = Progress.log();
print("studio scan: " + elapsed + " ms, indexed " + (done ? done[1] : "nothing") + ", progress updates " +
      (runs.length ? runs[runs.length - 1].updates : 0));
App.exit(done ? 0 : 1);
