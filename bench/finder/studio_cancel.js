// A scan cancelled as a user cancels it: "Re-initialize Pose Finder", "Yes" to its question, and
// the progress dialog's Cancel pressed a while after the dialog came up (cancelDelayMs when a line
// ahead of this script sets it, else 300 ms), while the walk still has the folders without presets
// ahead. Prints the time from the press to the scan's end (its dialog closed, before the message
// box); ends the studio with status 1 when the scan was not aborted. Run by
// bench/finder/studio_cancel.sh.
var delay = typeof cancelDelayMs == "number" ? cancelDelayMs : 300;
var pane = App.pane("DzTarnwickPane");
pane.resize(512, 1024);
Dialogs.clearLog();
Progress.clearLog();
Dialogs.answer("Yes");
Progress.pressCancelAfterMs(delay);
pane.click(30 + 120 * 2 + 47, 270 + 102 * 3 + 47, 1);  // Re-initialize Pose Finder
App.processEvents();
var log = Dialogs.log();
var aborted = log.length > 1 && log[1].text == "Scanning aborted";
var runs = Progress.log();
var run = runs.length ? runs[runs.length - 1] : null;
if (!aborted || !run || run.cancelPressDueMs < 0) {
    print("studio cancel: the scan was not aborted by the press (" + (log.length > 1 ? log[1].text : "no message") + ")");
    App.exit(1);
}
print("studio cancel: press to the scan's end " + (run.finishedMs - run.cancelPressDueMs).toFixed(1) + " ms (pressed " +
      delay + " ms after the dialog came up)");
App.exit(0);
