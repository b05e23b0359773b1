// Run by tests/pane/scripts/newcomer.sh inside the studio on fresh data: the way a newcomer finds
// through the Pose Sheet. The empty sheet says what to do and scans from its own button with the
// Pose Finder's first-time question; a filter that empties a category offers all poses under the
// same filter; the keyboard browses, applies and ranks; the sheet keeps two lines of cards in the
// studio's layout. Pictures at 1280 x 720, 1500 x 1000 and 1920 x 1200. Every check that fails is
// printed; any failure ends with status 1.

var failures = 0;
function check(ok, what) {
    if (!ok) {
        print("FAILED: " + what);
        ++failures;
    }
}
var renders = App.getDataFolderPath() + "/../renders/";
var pane = App.pane("DzTarnwickPane");
var sheet = App.pane("DzTarnwickSheetPane");
check(pane != null && sheet != null, "both panes exist");

// The centre of a layout rectangle (512 x 1024 units) in pixels of the Tarnwick pane as docked.
function at(x, y, w, h) {
    var size = pane.getSize(), W = size[0], H = size[1];
    var left = Math.floor(x / 512 * W), top = Math.floor(y / 1024 * H);
    return [left + Math.floor(Math.floor(w / 512 * W) / 2), top + Math.floor(Math.floor(h / 1024 * H) / 2)];
}
function mainCell(n) { return at(30 + 120 * (n % 4), 270 + 102 * Math.floor(n / 4), 94, 94); }
function category(k) { return at(40 + 158 * (k % 3), 280 + 132 * Math.floor(k / 3), 112, 112); }
function click(p) { pane.click(p[0], p[1], 1); App.processEvents(); }
function pause(ms) {
    var end = Date.now() + ms;
    while (Date.now() < end)
        App.processEvents();
}
// [number, matches] of the Tarnwick pane's counter; null when it numbers no pose.
function counter() {
    var m = /^(?:MATCHING )?POSE (\d+) of (\d+)$/.exec(pane.status());
    return m ? [parseInt(m[1], 10), parseInt(m[2], 10)] : null;
}
var windowSize = App.resizeWindow(1500, 1000).join("x");  // the studio's own size
function render(name) {
    pause(120);
    check(App.screenshot(renders + "newcomer_" + name + "_" + windowSize + ".png"), "a screenshot: " + name);
}
// Whole lines of cards the sheet's view has room for, from its first card down.
function wholeLines() {
    sheet.key("Home");
    var cell = sheet.itemRect(0);
    return Math.floor((sheet.getSize()[1] - cell[1]) / cell[3]);
}

// The empty sheet says why it is empty and offers the scan.
var info = sheet.info();
check(info.count == 0 && info.current == -1, "a fresh sheet holds no cards (" + info.count + ")");
check(info.status == "No poses indexed yet: scan the pose library first", "the status says what to do (" + info.status + ")");
check(/^No poses indexed yet\./.test(info.guide) && info.offer == "Scan pose library",
      "the guide offers the scan (" + info.guide + " / " + info.offer + ")");
check(!sheet.pressButton("Search all poses"), "only the button shown can be pressed");
render("empty");

// "Scan pose library" asks the Pose Finder's first-time question; No leaves everything as it was.
Dialogs.clearLog();
Dialogs.answer("No");
check(sheet.pressButton("Scan pose library"), "the scan button");
var boxes = Dialogs.log();
check(boxes.length == 1 && boxes[0].title == "Tarnwick - Pose Finder Tool"
      && /^Because this is the first time you are using this tool,/.test(boxes[0].text),
      "the Pose Finder's first-time question (" + JSON.stringify(boxes) + ")");
check(sheet.info().count == 0 && sheet.info().offer == "Scan pose library", "No scans nothing, the offer stays");

// Yes runs the Pose Finder's scan; the sheet then says how many poses there are and what next,
// and frames no card: none has been applied.
Dialogs.clearLog();
Dialogs.answer("Yes");
check(sheet.pressButton("Scan pose library"), "the scan button again");
boxes = Dialogs.log();
var scanned = boxes.length == 2 ? /^Success! Indexed pose files: (\d+)$/.exec(boxes[1].text) : null;
check(scanned != null, "the question, then the scan's result (" + JSON.stringify(boxes) + ")");
var indexed = scanned ? parseInt(scanned[1], 10) : 0;
info = sheet.info();
check(indexed > 0 && info.count == indexed, "every indexed pose is a card (" + info.count + " of " + indexed + ")");
check(info.current == -1 && info.position == -1, "no card is current before a pose is applied (" + info.current + ")");
check(info.status == "All Poses: " + indexed + " poses indexed. A click on a card (or Enter) opens All Poses at it; "
      + "or open a category in the Pose Finder", "the status after the scan (" + info.status + ")");
check(info.guide == "" && info.offer == "", "no guide over cards");
check(pane.status() == "", "the pane stays on its page");
render("scanned");

// Upside Down: the sheet names the category; "lie" leaves none of its poses, and the sheet says
// so, names the current pose it hides, and offers all poses under the same filter.
click(mainCell(1));
click(category(7));
var seen = counter();
check(seen != null, "Upside Down opens at a pose (" + pane.status() + ")");
var upsideDown = seen ? seen[1] : 0;
info = sheet.info();
check(info.status == "Upside Down: " + upsideDown + " poses offered", "the status names the category (" + info.status + ")");
var currentLabel = info.labels[info.current];
sheet.setFilter("lie");
info = sheet.info();
check(info.count == 0, "no upside-down pose holds 'lie' (" + info.count + ")");
check(info.status == "Upside Down: 0 of " + upsideDown + " match 'lie'; the current pose, " + currentLabel
      + ", is filtered out", "the status says what the filter did (" + info.status + ")");
check(info.offer == "Search all poses" && /Upside Down/.test(info.guide), "the guide offers all poses (" + info.guide + ")");
render("filter_empties_category");

// The way back: All Poses opens, at the first pose that holds 'lie', in one undo step.
var steps = UndoStack.getNumSteps();
check(sheet.pressButton("Search all poses"), "Search all poses");
seen = counter();
info = sheet.info();
check(seen != null && /^POSE /.test(pane.status()), "All Poses is open (" + pane.status() + ")");
check(info.filter == "lie" && info.count > 0, "the filter stays and finds lying poses (" + info.count + ")");
check(info.labels.every(function (l) { return l.toLowerCase().indexOf("lie") >= 0; }), "every card holds 'lie'");
check(info.current == 0, "the first of them is applied (" + info.current + ")");
check(info.status == "All Poses: " + info.count + " of " + (seen ? seen[1] : "?") + " match 'lie'",
      "the status (" + info.status + ")");
check(UndoStack.getNumSteps() == steps + 1, "one undo step");
sheet.setFilter("");

// The keyboard: the cursor keys move the keyboard's card, Enter applies it, the menu key ranks it.
info = sheet.info();
var columns = info.columns, count = info.count;
check(sheet.key("Home") && sheet.info().keyboard == 0, "Home: the first card (" + sheet.info().keyboard + ")");
sheet.key("Right");
check(sheet.info().keyboard == 1, "Right: the next card");
sheet.key("Down");
check(sheet.info().keyboard == Math.min(count - 1, 1 + columns), "Down: a line further (" + sheet.info().keyboard + ")");
sheet.key("End");
check(sheet.info().keyboard == count - 1, "End: the last card");
sheet.key("PgUp");
check(sheet.info().keyboard < count - 1, "Page Up goes back (" + sheet.info().keyboard + ")");
sheet.key("PgDown");
check(sheet.info().keyboard == count - 1, "Page Down to the end again (" + sheet.info().keyboard + ")");
sheet.key("Home");
sheet.key("Right");
sheet.key("Right");
sheet.key("Right");
var before = sheet.info().position;
steps = UndoStack.getNumSteps();
check(sheet.key("Enter"), "Enter");
info = sheet.info();
seen = counter();
check(info.current == 3 && info.position != before && seen != null && seen[0] == 4,
      "Enter applies the keyboard's card as a click (" + info.current + ", " + pane.status() + ")");
check(UndoStack.getNumSteps() == steps + 1 && UndoStack.getStepName(steps) == "tarnwick_stack", "in one undo step");
check(sheet.key("Menu") && JSON.stringify(sheet.info().menu) == JSON.stringify(["Unranked", "Favorite", "Hidden", "Most like this pose"]),
      "the menu key opens the rank menu (" + JSON.stringify(sheet.info().menu) + ")");
check(sheet.chooseMenuItem("Favorite"), "Favorite from the keyboard's menu");
sheet.key("Right");
sheet.key("Menu");
check(sheet.chooseMenuItem("Hidden"), "Hidden for the next card");
check(sheet.info().count == count, "ranked poses stay in the sheet");
check(!sheet.key("NoSuchKey"), "an unknown key name is refused");
sheet.key("Left");

// The studio's layout gives the sheet two whole lines of cards at 1500 x 1000 and more when
// taller; nothing overlaps at 1280 x 720.
var lines = {};
var sizes = [[1280, 720], [1500, 1000], [1920, 1200]];
for (var i = 0; i < sizes.length; ++i) {
    var got = App.resizeWindow(sizes[i][0], sizes[i][1]);
    windowSize = got.join("x");
    check(got[0] == sizes[i][0] && got[1] == sizes[i][1], "the studio is " + sizes[i].join(" x ") + " (" + got + ")");
    pause(150);
    lines[sizes[i][0]] = wholeLines();
    sheet.key("Right");  // the keyboard's card ringed next to the current one
    render("browsing");
}
check(lines[1500] >= 2, "two lines of cards at 1500 x 1000 (" + lines[1500] + ")");
check(lines[1920] > lines[1500], "more at 1920 x 1200 (" + lines[1920] + ")");

print(failures == 0 ? "newcomer: all checks passed" : "newcomer: " + failures + " checks failed");
App.exit(failures == 0 ? 0 : 1);
