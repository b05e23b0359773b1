// Two scans of the content in one studio, as a user starts them: "Re-initialize Pose Finder" on
// the main page and "Yes" to its question, twice. Prints each scan's wall time from the "Yes" to
// its result shown ("scan"), and from the press until the studio is idle again, the question and
// the repaint after the result included ("press to idle"), with what it indexed; ends the studio
// with status 1 when a scan did not succeed. Before each press the studio runs on for a while, as
// it does while a user reads the last result: what the last scan left to the panes to show is
// shown then, not inside the next scan. Run by bench/finder/studio_installed.sh.
var pane = App.pane("DzTarnwickPane");
pane.resize(512, 1024);
function scan(label) {
    App.wait(300);
    Dialogs.clearLog();
    Dialogs.answer("Yes");
    var start = Date.now();
    pane.click(30 + 120 * 2 + 47, 270 + 102 * 3 + 47, 1);  // Re-initialize Pose Finder
    App.processEvents();
    var elapsed = Date.now() - start;
    var log = Dialogs.log();
    var done = log.length > 1 ? /^Success! Indexed pose files: (\d+)/.exec(log[1].text) : null;
    var scanMs = done ? log[1].shownMs - log[0].answeredMs : -1;
    print("studio " + label + ": " + scanMs + " ms, press to idle " + elapsed + " ms, indexed " + (done ? done[1] : "nothing"));
    return done != null;
}
App.exit(scan("first scan") && scan("re-scan") ? 0 : 1);
