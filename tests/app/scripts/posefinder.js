// Run twice by posefinder.sh over the bundled sample content: the first run uses the Pose Finder
// from scratch like a user (first-time scan, browsing, ranks, mirror, reference pose and locks, a
// custom pose, undo); the second run, in the same data folder, checks what a restart keeps.
// Every failed check is printed; any failure ends the studio with status 1.

var failures = 0;
function check(ok, what) {
    if (!ok) {
        print("FAILED: " + what);
        ++failures;
    }
}
function near(a, b) { return Math.abs(a - b) < 0.05; }

var data = App.getDataFolderPath();
var shots = data + "/../shots/";
var restartMarker = data + "/../first-run.done";
var restarted = File.exists(restartMarker);
var customFolder = data + "/KWEN/Tarnwick/custom/";

var figure = Scene.getPrimarySelection();
check(figure != null && figure.getName() == "Genesis8Female", "the studio starts with a Genesis 8 Female selected");
var pane = App.pane("DzTarnwickPane");
var size = pane.resize(512, 1024);
check(size[0] == 512 && size[1] == 1024, "the pane is 512 x 1024, so its pixels are layout units");

// The buttons pressed here, numbered as pane/regions.h numbers the main page's 4 x 4 grid.
var MainButton = { ReferencePose: 0, PoseFinder: 1, ResetFigurePose: 2, SaveCurrentPose: 13 };
// Centres of the layout's rectangles (pane/layout.cpp).
function mainCell(n) { return [30 + 120 * (n % 4) + 47, 270 + 102 * Math.floor(n / 4) + 47]; }
function category(k) { return [40 + 158 * (k % 3) + 56, 280 + 132 * Math.floor(k / 3) + 56]; }
var SITTING = 1, ALL_POSES = 0;
var browseRegions = {
    previous: [84, 470], next: [430, 470], back: [270, 988], mirror: [354, 295], rank: [450, 295],
    lockLeftHand: [354, 645], referencePose: [258, 295],
    unranked: [178, 372], favorite: [234, 372], hidden: [286, 372],
};
function click(p, button) { pane.click(p[0], p[1], button || 1); App.processEvents(); }
function press(name, button) { click(browseRegions[name], button); }
function status() { return pane.status(); }
// A result message holds the information strip for three seconds; this is their end.
function messageTimesOut() { pane.pane().toolTipsTextTimerUpdate(); }

function rot(bone, axis) {
    var b = figure.findBone(bone);
    return [b.getXRotControl(), b.getYRotControl(), b.getZRotControl()][axis].getValue();
}
function describe() {
    var parts = [];
    var bones = ["lThighBend", "rThighBend", "lShldrBend", "rShldrBend", "lHand"];
    for (var i = 0; i < bones.length; ++i)
        parts.push(bones[i] + " " + [0, 1, 2].map(function (a) { return Math.round(rot(bones[i], a) * 10) / 10; }));
    return parts.join(", ");
}
// The figure's pose as a comparable key (the bones the sample poses differ in).
function poseKey() {
    var bones = ["lThighBend", "rThighBend", "lShldrBend", "rShldrBend", "hip", "lHand"];
    var key = [];
    for (var i = 0; i < bones.length; ++i)
        for (var a = 0; a < 3; ++a)
            key.push(Math.round(rot(bones[i], a)));
    return key.join(",");
}
function thighsBentForward() { return rot("lThighBend", 0) < -45 && rot("rThighBend", 0) < -45; }
// [number, matches] of the browse counter, null when it numbers no pose.
function counter() {
    var m = /^(?:MATCHING )?POSE (\d+) of (\d+)$/.exec(status());
    return m ? [parseInt(m[1], 10), parseInt(m[2], 10)] : null;
}
function shoot(name) {
    check(App.screenshot(shots + "studio-" + name + ".png"), "a screenshot of the studio: " + name);
    check(pane.grab(shots + "pane-" + name + ".png"), "a picture of the pane: " + name);
}
// Steps with Next until the figure wears a pose that passes test; false after a full circle.
function nextUntil(test, total) {
    for (var i = 0; i < total; ++i) {
        if (test())
            return true;
        press("next");
    }
    return test();
}
function enterFromPicker(k) {
    click(category(k));
    return counter();
}

click(mainCell(MainButton.PoseFinder)); // Pose Finder: the picker
check(status() == "" && pane.info() == "", "the picker shows, no browse counter yet");

if (!restarted) {
    // The first use: the index is empty, so the Pose Finder asks to scan; the picker stays shown.
    Dialogs.clearLog();
    Dialogs.answer("Yes");
    click(category(SITTING));
    var log = Dialogs.log();
    check(log.length == 2, "a question and a result box (" + JSON.stringify(log) + ")");
    check(log.length > 0 && log[0].kind == "question" && log[0].title == "Tarnwick - Pose Finder Tool" &&
          log[0].text.indexOf("Because this is the first time you are using this tool,") == 0 && log[0].answer == "Yes",
          "the first-time question");
    var scanned = log.length > 1 ? /^Success! Indexed pose files: (\d+)$/.exec(log[1].text) : null;
    check(scanned != null && log[1].title == "Info", "the scan reports success");
    var indexed = scanned ? parseInt(scanned[1], 10) : -1;
    // 20 sample presets; at least the copy in Extras/ and the mirrored Point Right are dropped.
    check(indexed >= 3 && indexed <= 18, "the scan keeps the distinct sample poses (" + indexed + ")");
    check(status() == "", "after the scan the picker is still shown");
    var runs = Progress.log();
    check(runs.length >= 1 && runs[runs.length - 1].finished && !runs[runs.length - 1].cancelled, "the scan's progress ran to its end");

    // Sitting: the first matching pose bends both thighs forward.
    Dialogs.clearLog();
    var seen = enterFromPicker(SITTING);
    check(seen != null && seen[0] == 1 && /^MATCHING /.test(status()), "sitting opens at MATCHING POSE 1 (" + status() + ")");
    var matches = seen ? seen[1] : 0;
    check(matches >= 2 && matches < indexed, "several sitting poses, not all (" + matches + " of " + indexed + ")");
    check(thighsBentForward(), "a sitting pose bends the thighs forward: " + describe());
    check(Dialogs.log().length == 0, "no box on entering a category");
    shoot("sitting");

    // Next and Previous step through the matches and wrap around at both ends.
    var first = poseKey();
    var keys = [first];
    for (var n = 2; n <= matches; ++n) {
        press("next");
        check(status() == "MATCHING POSE " + n + " of " + matches, "Next goes to " + n + " (" + status() + ")");
        check(thighsBentForward(), "every sitting match bends the thighs: " + describe());
        check(keys.indexOf(poseKey()) < 0, "each match is another pose: " + describe());
        keys.push(poseKey());
    }
    press("next");
    check(status() == "MATCHING POSE 1 of " + matches && poseKey() == first, "Next after the last wraps to the first");
    press("previous");
    check(status() == "MATCHING POSE " + matches + " of " + matches && poseKey() == keys[matches - 1],
          "Previous from the first wraps to the last");
    press("previous", 3);
    check(status() == "MATCHING POSE 1 of " + matches && poseKey() == first, "a middle click on Previous goes to the first");

    // Undo takes back exactly one browse step.
    var steps = UndoStack.getNumSteps();
    press("next");
    check(UndoStack.getNumSteps() == steps + 1 && UndoStack.getStepName(steps) == "tarnwick_stack",
          "one browse step is one tarnwick_stack undo step");
    check(poseKey() == keys[1], "Next applied the second match");
    check(UndoStack.undo() && poseKey() == first, "undo gives the first match back: " + describe());
    press("previous");
    check(status() == "MATCHING POSE 1 of " + matches && poseKey() == first, "browsing goes on after the undo");

    // A Favorite rank survives leaving and entering the category again.
    var favorite = poseKey();
    press("rank");
    check(pane.info().indexOf("Current Pose Rank\r\nFavorite") == 0, "the rank button says Favorite (" + JSON.stringify(pane.info()) + ")");
    press("next");
    press("back");
    check(status() == "", "Back shows the picker");
    enterFromPicker(SITTING);
    press("unranked"); // only the favorites stay
    // The counter numbers the favorite the filter change brought back, not the pose before it.
    check(status() == "MATCHING POSE 1 of 1", "one favorite left: " + status());
    check(poseKey() == favorite, "the favorite is applied: " + describe());
    pane.move(browseRegions.rank[0], browseRegions.rank[1]);
    check(pane.info().indexOf("Current Pose Rank\r\nFavorite") == 0, "the favorite is still ranked Favorite");
    press("unranked");
    check(/^MATCHING POSE \d+ of /.test(status()) && counter()[1] == matches,
          "all sitting poses again (" + status() + ")");
    press("back");

    // Mirror: under all poses, Point Left mirrored points with the right arm.
    enterFromPicker(ALL_POSES);
    var all = counter();
    check(all != null && all[1] == indexed, "all poses counts every indexed pose (" + status() + ")");
    var pointsLeft = function () { return near(rot("lShldrBend", 2), 85) && near(rot("rShldrBend", 2), 0); };
    check(nextUntil(pointsLeft, indexed), "Point Left is among all poses");
    var unmirrored = poseKey();
    press("mirror");
    check(near(rot("rShldrBend", 2), -85) && near(rot("lShldrBend", 2), 0) && near(rot("rShldrBend", 1), 20),
          "the mirrored pose points with the right arm: " + describe());
    check(near(rot("rThighBend", 0), -10) && near(rot("lThighBend", 0), 0), "and steps with the right leg: " + describe());
    shoot("mirrored");
    press("mirror");
    check(poseKey() == unmirrored, "mirroring twice gives the pose back: " + describe());
    press("back");
    press("back");

    // The reference pose: the zero pose with a bent left hand, memorized over the one that entering
    // a category stored; the left hand lock keeps that hand while sitting poses are browsed.
    click(mainCell(MainButton.ResetFigurePose), 3); // Reset Figure Pose, everything
    check(pane.info() == "\r\n\r\nReset succeeded\r\n\r\n", "the reset reports success");
    messageTimesOut();
    var hand = figure.findBone("lHand").getZRotControl();
    hand.setValue(35);
    Dialogs.clearLog();
    Dialogs.answer("Yes");
    click(mainCell(MainButton.ReferencePose));
    log = Dialogs.log();
    check(log.length == 1 && log[0].title == "Tarnwick" && log[0].text.indexOf("There is already a memorized reference pose.") == 0,
          "memorizing asks before replacing the reference pose");
    check(pane.info() == "\r\n\r\nReference Pose memorized\r\n\r\n", "the reference pose is memorized");
    messageTimesOut();
    click(mainCell(MainButton.PoseFinder));
    enterFromPicker(SITTING);
    check(thighsBentForward() && near(hand.getValue(), 0), "the browsed pose has a straight hand: " + describe());
    press("lockLeftHand");
    check(thighsBentForward() && near(hand.getValue(), 35), "the lock puts the reference hand on the sitting pose: " + describe());
    var lockedKeys = [];
    for (n = 0; n < matches; ++n) {
        press("next");
        check(thighsBentForward() && near(hand.getValue(), 35), "the locked hand stays while browsing: " + describe());
        check(near(figure.findBone("rHand").getZRotControl().getValue(), 0), "the other hand is not locked");
        lockedKeys.push(poseKey());
    }
    check(lockedKeys[0] != lockedKeys[1], "the rest of the pose still changes");
    shoot("lefthand-locked");
    press("rank");
    check(pane.info() == "ERROR\r\nRank cannot be changed if\r\npart of the pose is locked", "no ranks under a lock");
    messageTimesOut();
    press("lockLeftHand");
    check(near(hand.getValue(), 0), "without the lock the hand follows the pose again");
    press("referencePose");
    check(near(hand.getValue(), 35) && !thighsBentForward(), "Toggle REFERENCE POSE shows the reference pose: " + describe());
    press("referencePose");
    check(thighsBentForward() && near(hand.getValue(), 0), "a second press brings the browsed pose back");
    press("back");
    press("back");

    // A custom pose: the figure's own pose saved under a name joins the index at once.
    var arm = figure.findBone("lShldrBend").getZRotControl();
    arm.setValue(-70);
    figure.findBone("lThighBend").getXRotControl().setValue(-30);
    var custom = poseKey();
    var customFile = customFolder + "My Own Pose.duf";
    Dialogs.clearLog();
    Dialogs.answer(customFile);
    click(mainCell(MainButton.SaveCurrentPose));
    log = Dialogs.log();
    check(log.length == 1 && log[0].kind == "save" && log[0].filter == "Custom Pose Library Files (*.duf)" &&
          /KWEN\/Tarnwick\/custom\/?$/.test(log[0].text), "Save Current Pose asks for a file in the custom library: " + JSON.stringify(log));
    check(File.exists(customFile), "the custom pose file is written");
    check(pane.info() == "", "no message confirms the save");
    click(mainCell(MainButton.PoseFinder));
    enterFromPicker(ALL_POSES);
    all = counter();
    check(all != null && all[1] == indexed + 1, "the custom pose is one more pose (" + status() + ")");
    press("unranked");
    press("favorite");
    press("hidden");
    check(status() == "POSE 1 of 1" && poseKey() == custom, "only the custom pose is left, and applied: " + describe());
    pane.move(browseRegions.rank[0], browseRegions.rank[1]);
    check(pane.info() == "\r\nThis is a Custom Library Pose\r\n", "a custom pose has no rank to change: " + JSON.stringify(pane.info()));
    press("unranked");
    press("favorite");
    press("hidden");
    all = counter();
    check(all != null && all[1] == indexed + 1, "every pose again (" + status() + ")");
    press("back");
    press("back");
    File.write(restartMarker, String(indexed));
} else {
    // After a restart: no question, the index, the favorite and the custom pose are all kept.
    var indexedBefore = parseInt(File.read(restartMarker), 10);
    Dialogs.clearLog();
    enterFromPicker(SITTING);
    check(Dialogs.log().length == 0, "no first-time question after a restart");
    // The browse position kept from the last run lies past the sitting poses: the walk wraps to
    // the first one, and the counter numbers it.
    check(/^MATCHING POSE 1 of \d+$/.test(status()) && thighsBentForward(), "sitting poses right away (" + status() + "): " + describe());
    press("unranked");
    check(status() == "MATCHING POSE 1 of 1" && thighsBentForward(), "the favorite survived the restart (" + status() + ")");
    pane.move(browseRegions.rank[0], browseRegions.rank[1]);
    check(pane.info().indexOf("Current Pose Rank\r\nFavorite") == 0, "and is still ranked Favorite");
    press("unranked");
    press("back");
    enterFromPicker(ALL_POSES);
    var all2 = counter();
    check(all2 != null && all2[1] == indexedBefore + 1, "the index with the custom pose is kept (" + status() + ")");
    shoot("restarted");
    press("back");
}

var boxes = Dialogs.log();
for (var i = 0; i < boxes.length; ++i)
    print("  box: " + boxes[i].kind + " " + boxes[i].title + ": " + boxes[i].text);
print((restarted ? "pose finder after a restart: " : "pose finder: ") +
      (failures == 0 ? "all checks passed" : failures + " checks failed"));
App.exit(failures == 0 ? 0 : 1);
