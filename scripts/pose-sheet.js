// Run by scripts/pose-sheet.sh inside the studio over the sample content: the Pose Sheet beside
// the Tarnwick pane, used like a user would (first-time scan, a click on a preview that opens all
// poses, its undo and redo, clicks that browse, the name filter, a rank from the menu, the order by
// likeness, a blended click and its undo, the product's own thumbnails, a category),
// rendered to PNG files with the studio window at three sizes. Every check that fails is printed; any failure ends with status 1.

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
var figure = Scene.getPrimarySelection();
check(figure != null, "the studio starts with a figure selected");

// The centre of a layout rectangle (512 x 1024 units) in pixels of the Tarnwick pane as docked.
function at(x, y, w, h) {
    var size = pane.getSize(), W = size[0], H = size[1];
    var left = Math.floor(x / 512 * W), top = Math.floor(y / 1024 * H);
    return [left + Math.floor(Math.floor(w / 512 * W) / 2), top + Math.floor(Math.floor(h / 1024 * H) / 2)];
}
function mainCell(n) { return at(30 + 120 * (n % 4), 270 + 102 * Math.floor(n / 4), 94, 94); }
function category(k) { return at(40 + 158 * (k % 3), 280 + 132 * Math.floor(k / 3), 112, 112); }
function back() { return at(210, 958, 120, 60); }
function click(p) { pane.click(p[0], p[1], 1); App.processEvents(); }
// The viewport repaints on a short timer: let it catch up before a screenshot.
function pause(ms) {
    var end = Date.now() + ms;
    while (Date.now() < end)
        App.processEvents();
}
function rot(bone, axis) {
    var b = figure.findBone(bone);
    return [b.getXRotControl(), b.getYRotControl(), b.getZRotControl()][axis].getValue();
}
function poseKey() {
    var bones = ["hip", "lThighBend", "rThighBend", "lShin", "lShldrBend", "rShldrBend"], key = [];
    for (var i = 0; i < bones.length; ++i)
        for (var a = 0; a < 3; ++a)
            key.push(Math.round(rot(bones[i], a)));
    return key.join(",");
}
// [number, matches] of the Tarnwick pane's counter; null when it numbers no pose.
function counter() {
    var m = /^(?:MATCHING )?POSE (\d+) of (\d+)$/.exec(pane.status());
    return m ? [parseInt(m[1], 10), parseInt(m[2], 10)] : null;
}
function render(name) {
    pause(120);
    check(App.screenshot(renders + "studio_" + name + ".png"), "a screenshot of the studio: " + name);
    check(sheet.grab(renders + "sheet_" + name + ".png"), "a picture of the sheet: " + name);
    check(pane.grab(renders + "pane_" + name + ".png"), "a picture of the Tarnwick pane: " + name);
}

// The sheet has its own action in the window menu, beside the Tarnwick pane's: it hides and
// shows the sheet.
var action = MainWindow.getActionMgr().findAction("DzTarnwickSheetPaneAction");
check(action != null && action.text == "Pose Sheet" && action.checked, "the sheet's pane action, checked while shown");
var paneAction = MainWindow.getActionMgr().findAction("DzTarnwickPaneAction");
check(paneAction != null && paneAction.checked, "the Tarnwick pane's own action beside it");
if (action) {
    action.trigger();
    check(!action.checked && !sheet.pane().isPaneShown(), "the action hides the sheet");
    action.trigger();
    check(action.checked && sheet.pane().isPaneShown(), "and shows it again");
}

// The first use: the Pose Finder scans the sample library; the sheet then shows every pose, with
// no category open yet.
click(mainCell(1));
Dialogs.answer("Yes");
click(category(0));
var scanned = /Indexed pose files: (\d+)/.exec(Dialogs.log().length > 1 ? Dialogs.log()[1].text : "");
check(scanned != null, "the scan ran (" + JSON.stringify(Dialogs.log()) + ")");
var indexed = scanned ? parseInt(scanned[1], 10) : 0;
var info = sheet.info();
check(info.count == indexed && info.labels.length == indexed, "the sheet shows every indexed pose (" + info.count + ")");
check(/opens All Poses/.test(info.status), "the sheet says what a click does (" + info.status + ")");

// A click with no category open and no figure selected: the picker's warning, nothing opens.
Scene.clearSelection();
Dialogs.clearLog();
var highlighted = sheet.info().current;
check(sheet.clickItem(3, 1), "a click on the fourth preview without a figure");
var boxes = Dialogs.log();
check(boxes.length == 1 && boxes[0].text == "Please select a Genesis 8 figure first.",
      "the figure warning (" + JSON.stringify(boxes) + ")");
check(pane.status() == "" && sheet.info().current == highlighted, "no category opened (" + pane.status() + ")");
Scene.select(figure);

// With the figure: the click opens All Poses at the fourth pose, as one undo step; the pane's
// browse page counts it, and the sheet highlights it.
render("unopened_" + App.resizeWindow(1500, 1000).join("x"));
var before = poseKey();
var steps = UndoStack.getNumSteps();
check(sheet.clickItem(3, 1), "a click on the fourth preview with no category open");
var seen = counter();
check(seen != null && seen[0] == 4 && seen[1] == indexed, "All Poses opens at POSE 4 of " + indexed + " (" + pane.status() + ")");
info = sheet.info();
check(info.count == indexed && info.current == 3 && info.position >= 0, "the clicked pose is the highlighted one (" + info.current + ")");
check(info.columns >= 2 && info.firstVisible == 0, "the previews flow into columns (" + info.columns + ")");
check(UndoStack.getNumSteps() == steps + 1 && UndoStack.getStepName(steps) == "tarnwick_stack", "one undo step");
var clicked = poseKey();
check(clicked != before, "the figure wears another pose");
render("clicked_" + App.resizeWindow(1500, 1000).join("x"));
UndoStack.undo();
check(poseKey() == before, "undo gives back the figure before the click");
UndoStack.redo();
check(poseKey() == clicked && UndoStack.getNumSteps() == steps + 1, "redo puts the pose clicked back");

// With All Poses open a click browses: the sixth preview, one undo step, undo.
steps = UndoStack.getNumSteps();
check(sheet.clickItem(5, 1), "a click on the sixth preview");
seen = counter();
check(seen != null && seen[0] == 6 && sheet.info().current == 5, "the counter shows the pose clicked (" + pane.status() + ")");
check(UndoStack.getNumSteps() == steps + 1 && UndoStack.getStepName(steps) == "tarnwick_stack", "one undo step more");
UndoStack.undo();
check(poseKey() == clicked, "undo gives back the fourth pose");
sheet.clickItem(3, 1);

// Pointer clicks reach the preview under them: a right click on the second preview offers its
// ranks, a left click browses to it.
var cell = sheet.itemRect(1);
check(cell.length == 4 && cell[2] > 0, "the second preview's cell (" + cell + ")");
var centre = [cell[0] + Math.floor(cell[2] / 2), cell[1] + Math.floor(cell[3] / 2)];
sheet.click(centre[0], centre[1], 2);
check(sheet.info().menu.length == 4, "a right click at the preview opens its rank menu");
check(sheet.chooseMenuItem("Unranked"), "the menu answers");
sheet.click(centre[0], centre[1], 1);
seen = counter();
check(seen != null && seen[0] == 2 && sheet.info().current == 1, "a click at the preview browses to it (" + pane.status() + ")");
sheet.clickItem(3, 1);

// The name filter narrows the sheet, ignoring case, and leaves the pane and the figure alone.
var labels = sheet.info().labels;
var sitting = labels.filter(function (l) { return l.toLowerCase().indexOf("sit") >= 0; });
var status = pane.status(), key = poseKey();
sheet.setFilter("SIT");
info = sheet.info();
check(info.filter == "SIT" && info.count == sitting.length && info.count > 0 && info.count < labels.length,
      "the filter keeps the " + sitting.length + " labels holding 'sit' (" + info.count + ")");
check(JSON.stringify(info.labels) == JSON.stringify(sitting), "in the same order");
check(pane.status() == status && poseKey() == key, "the filter changes neither the pane nor the figure");
render("filtered_1500x1000");
sheet.setFilter("");

// A right click offers the ranks; Favorite marks the pose's preview with a star.
check(sheet.clickItem(0, 2), "a right click on the first preview");
check(JSON.stringify(sheet.info().menu) == JSON.stringify(["Unranked", "Favorite", "Hidden", "Most like this pose"]),
      "the rank menu (" + JSON.stringify(sheet.info().menu) + ")");
check(sheet.chooseMenuItem("Favorite"), "Favorite chosen");
check(sheet.info().count == indexed, "a favorite stays in the sheet");

// Order by likeness: the figure's pose as it stands now, most alike first; the sheet keeps the
// same poses, only their order changes, and the order holds while the user browses.
function sorted(list) { return list.slice().sort().join("|"); }
info = sheet.info();
var indexLabels = info.labels;
check(info.order == "index" && info.blend == 100, "index order and a full blend at first (" + info.order + ", " + info.blend + ")");
sheet.clickItem(5, 1);
var worn = indexLabels[5];
check(sheet.orderByLikeness(), "ordered by likeness to the figure");
info = sheet.info();
check(info.order == "likeness" && info.labels[0] == worn, "the pose the figure wears comes first (" + info.labels[0] + ")");
check(sorted(info.labels) == sorted(indexLabels) && info.count == indexLabels.length, "the same poses, in another order");
check(JSON.stringify(info.labels) != JSON.stringify(indexLabels), "the order is not the index's");
check(info.firstVisible == 0, "the closest are in view");
render("likeness_" + App.resizeWindow(1500, 1000).join("x"));
var likeLabels = info.labels;
sheet.clickItem(3, 1);
check(JSON.stringify(sheet.info().labels) == JSON.stringify(likeLabels), "browsing keeps the order");
check(sheet.info().current == 3 && sheet.info().labels[3] == likeLabels[3], "the pose clicked is highlighted where it is");

// A card's menu orders by that card's stored pose without putting it on.
var last = likeLabels.length - 1;
key = poseKey();
check(sheet.clickItem(last, 2), "a right click on the last card");
check(sheet.chooseMenuItem("Most like this pose"), "Most like this pose chosen");
info = sheet.info();
check(info.labels[0] == likeLabels[last] && info.order == "likeness", "that pose comes first (" + info.labels[0] + ")");
check(poseKey() == key, "and the figure keeps its pose");

// Blend: the full pose and its undo, then the same card at 50 %: every channel half-way, one undo
// step, and the undo gives back the pose before exactly.
function channels() {
    var bones = ["lThighBend", "rThighBend", "lShin", "rShin", "lShldrBend", "rShldrBend", "lForearmBend",
                 "rForearmBend", "head", "chestUpper"], values = [];
    for (var i = 0; i < bones.length; ++i)
        for (var a = 0; a < 3; ++a)
            values.push(rot(bones[i], a));
    return values;
}
sheet.orderByIndex();
check(sheet.info().order == "index" && JSON.stringify(sheet.info().labels) == JSON.stringify(indexLabels), "back to index order");
sheet.clickItem(0, 1);
var from = channels(), fromKey = poseKey(), fromHip = rot("hip", 0);
steps = UndoStack.getNumSteps();
sheet.clickItem(2, 1);
var to = channels(), toHip = rot("hip", 0);
UndoStack.undo();
check(poseKey() == fromKey, "the full pose undone");
sheet.setBlend(50);
check(sheet.info().blend == 50, "the blend is 50 % (" + sheet.info().blend + ")");
sheet.clickItem(2, 1);
var half = channels(), halfway = true, moved = false;
for (var c = 0; c < half.length; ++c) {
    if (Math.abs(half[c] - (from[c] + to[c]) / 2) > 0.01)
        halfway = false;
    if (Math.abs(to[c] - from[c]) > 1)
        moved = true;
}
check(moved && halfway, "every channel half-way between the pose before and the pose clicked (" + half + ")");
check(UndoStack.getNumSteps() == steps + 1 && UndoStack.getStepName(steps) == "tarnwick_stack", "one undo step for the blend");
seen = counter();
check(seen != null && seen[0] == 3 && sheet.info().current == 2, "the counter shows the pose blended in (" + pane.status() + ")");
check(Math.abs(rot("hip", 0) - (fromHip + toHip) / 2) < 0.5 && Math.abs(toHip - fromHip) > 30,
      "the hip turned half-way (" + fromHip + " -> " + rot("hip", 0) + " -> " + toHip + ")");
render("blended_1500x1000");
UndoStack.undo();
check(poseKey() == fromKey && JSON.stringify(channels()) == JSON.stringify(from), "undo gives back the pose before the blend");
sheet.setBlend(0);
steps = UndoStack.getNumSteps();
sheet.clickItem(4, 1);
check(poseKey() == fromKey && UndoStack.getNumSteps() == steps, "at 0 % a click changes nothing and makes no step");
sheet.setBlend(100);

// The product's own thumbnails: two sample poses ship one, the others are drawn; "Drawn previews
// only" draws them all.
sheet.setFilter("Lie");
check(sheet.info().count >= 4 && sheet.info().pictures == 0, "the lying poses have no picture of their own (" + sheet.info().pictures + ")");
sheet.setFilter("Arms Up");
check(sheet.info().count == 1 && sheet.info().pictures == 1, "Stand 03 Arms Up shows its picture (" + sheet.info().pictures + ")");
sheet.setFilter("Sit");
info = sheet.info();
check(info.count >= 3 && info.pictures == 1, "one of the " + info.count + " sitting cards shows a picture (" + info.pictures + ")");
render("pictures_1500x1000");
sheet.setDrawnPreviews(true);
check(sheet.info().pictures == 0 && sheet.info().drawnPreviews, "drawn previews only shows none");
render("drawn_1500x1000");
sheet.setDrawnPreviews(false);
check(sheet.info().pictures == 1, "and the picture comes back");
sheet.setFilter("");

// Sitting: the sheet holds exactly the matches the pane counts, and highlights the one it shows
// (the first match at or after the pose last browsed).
click(back());
click(category(1));
seen = counter();
check(seen != null && /^MATCHING /.test(pane.status()), "sitting opens at a match (" + pane.status() + ")");
info = sheet.info();
check(seen != null && info.count == seen[1] && info.current == seen[0] - 1, "the sheet holds the " +
      (seen ? seen[1] : "?") + " sitting matches (" + info.count + ", current " + info.current + ")");
check(info.labels.every(function (l) { return /\(G8[FM]\)$/.test(l); }), "every label ends with the figure's mark");
render("sitting_" + App.resizeWindow(1500, 1000).join("x"));

// The second size: a larger window gives the docked sheet more columns.
var columns = info.columns;
var size = App.resizeWindow(1920, 1200);
check(size[0] == 1920 && size[1] == 1200, "the studio is 1920 x 1200 (" + size + ")");
info = sheet.info();
check(info.columns > columns, "a wider sheet shows more previews a line (" + columns + " -> " + info.columns + ")");
sheet.clickItem(info.count - 1, 1);
seen = counter();
check(seen != null && seen[0] == info.count, "a click on the last sitting preview (" + pane.status() + ")");
render("sitting_1920x1200");

// Most like the figure at the larger size, within the sitting matches.
check(sheet.orderByLikeness() && sheet.info().order == "likeness", "sitting ordered by likeness");
check(sheet.info().labels[0] == sheet.info().labels[sheet.info().current] || sheet.info().current == 0,
      "the sitting pose the figure wears comes first");
render("likeness_1920x1200");
// The smallest size: the cards a line fewer, the current one still in view.
size = App.resizeWindow(1280, 720);
check(size[0] == 1280 && size[1] == 720, "the studio is 1280 x 720 (" + size + ")");
info = sheet.info();
check(info.columns < columns && info.current >= info.firstVisible, "a narrower sheet keeps the current card in view ("
      + info.columns + " columns, current " + info.current + ", first " + info.firstVisible + ")");
render("sitting_1280x720");

print(failures == 0 ? "pose sheet: all checks passed" : "pose sheet: " + failures + " checks failed");
App.exit(failures == 0 ? 0 : 1);
