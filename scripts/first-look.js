// What the studio shows first when it runs offscreen from scripts/run-studio.sh without a script
// of its own: the sample poses scanned from the Pose Sheet's "Scan pose library" (the Pose
// Finder's first-time question answered Yes), then the sitting poses opened in the Pose Finder, so
// that the screenshot shows both panes at work. In the window the same is two clicks away, and
// the sheet says so.
var pane = App.pane("DzTarnwickPane");
var sheet = App.pane("DzTarnwickSheetPane");

// The centre of a layout rectangle (512 x 1024 units) in pixels of the Tarnwick pane as docked.
function at(x, y, w, h) {
    var size = pane.getSize(), W = size[0], H = size[1];
    var left = Math.floor(x / 512 * W), top = Math.floor(y / 1024 * H);
    return [left + Math.floor(Math.floor(w / 512 * W) / 2), top + Math.floor(Math.floor(h / 1024 * H) / 2)];
}
function click(p) { pane.click(p[0], p[1], 1); App.processEvents(); }

// From the side a sitting pose reads as sitting (from the front it looks like standing).
App.setView("side");
if (sheet.info().offer == "Scan pose library") {
    Dialogs.answer("Yes");
    sheet.pressButton("Scan pose library");
}
click(at(30 + 120, 270, 94, 94));        // Pose Finder: the picker
click(at(40 + 158, 280, 112, 112));      // Sitting: its first pose on the figure
var info = sheet.info();
print("tarnwick-studio: first look: " + pane.status() + "; the Pose Sheet: " + info.status);
print("tarnwick-studio: in the window: the Pose Sheet's \"Scan pose library\" (answer Yes), then the "
      + "Pose Finder's picker > Sitting, or a card of the sheet");
