// Run by fulldisk.sh over the bundled sample content, in one data folder. "first": a normal
// session that leaves an index, a favorite, settings, a reference pose and a custom pose. "full"
// (browse, rank, save a custom pose, memorize, swap) and "fullscan" (a re-scan): the same flows
// under a file-size limit of zero, where no file can take a byte; every write that fails must say
// so, and the pose on the figure must be what the user asked for (fulldisk.sh then checks that
// every file is byte for byte as the first run left it). "crashed": a restart after a crash,
// which warns and starts from defaults.
// Every failed check is printed; any failure ends the studio with status 1.

var failures = 0;
function check(ok, what) {
    if (!ok) {
        print("FAILED: " + what);
        ++failures;
    }
}
var data = App.getDataFolderPath();
var mode = File.read(data + "/../mode").trim();
var shots = data + "/../shots/";
var customFile = data + "/KWEN/Tarnwick/custom/Kept Pose.duf";

var figure = Scene.getPrimarySelection();
var pane = App.pane("DzTarnwickPane");
pane.resize(512, 1024);
function mainCell(n) { return [30 + 120 * (n % 4) + 47, 270 + 102 * Math.floor(n / 4) + 47]; }
function category(k) { return [40 + 158 * (k % 3) + 56, 280 + 132 * Math.floor(k / 3) + 56]; }
var MEMORIZE = 0, POSE_FINDER = 1, SWAP = 4, SAVE_CUSTOM = 13, RESCAN = 14, SITTING = 1;
var browseRegions = { next: [430, 470], back: [270, 988], rank: [450, 295] };
function click(p, button) { pane.click(p[0], p[1], button || 1); App.processEvents(); }
function press(name) { click(browseRegions[name]); }
function rot(bone, axis) {
    var b = figure.findBone(bone);
    return [b.getXRotControl(), b.getYRotControl(), b.getZRotControl()][axis].getValue();
}
// The warnings of the boxes answered since the log was cleared that say a file could not be saved.
function notSaved() {
    return Dialogs.log().filter(function (e) {
        return e.kind == "warning" && e.title == "Error" && e.text.indexOf("Could not save '") == 0;
    });
}
function boxes() { return JSON.stringify(Dialogs.log()); }

if (mode == "first") {
    Dialogs.answer("Yes");
    click(mainCell(POSE_FINDER));
    click(category(SITTING)); // the first-time scan, then the sitting poses
    press("rank");            // a favorite
    press("back");            // ranks and settings written
    press("back");
    figure.findBone("lShldrBend").getZRotControl().setValue(-60);
    click(mainCell(MEMORIZE));
    Dialogs.answer(customFile);
    click(mainCell(SAVE_CUSTOM));
    check(File.exists(customFile), "the custom pose is saved");
    check(App.screenshot(shots + "fulldisk-first.png"), "a screenshot of the first run");
} else if (mode == "fullscan") {
    // A re-scan: the index is measured again but cannot be stored.
    Dialogs.clearLog();
    Dialogs.answer("Yes");
    click(mainCell(RESCAN));
    var scanned = Dialogs.log().filter(function (e) { return /^Success! Indexed pose files: \d+$/.test(e.text); });
    check(scanned.length == 1, "the re-scan still completes in memory: " + boxes());
    check(notSaved().length >= 1 && notSaved()[0].text.indexOf("poseIndex_") > 0, "the index that was not saved is named: " + boxes());
} else if (mode == "full") {
    // Browsing and ranking: leaving the browse page cannot store the ranks or the settings.
    Dialogs.clearLog();
    click(mainCell(POSE_FINDER));
    click(category(SITTING));
    press("next");
    press("rank");
    press("back");
    var names = notSaved().map(function (e) { return e.text; }).join(" | ");
    check(/ranks_/.test(names) && /settings_/.test(names), "the ranks and settings that were not saved are named: " + names);
    press("back");

    // Saving the custom pose over the kept one: refused with a message, the old pose kept.
    Dialogs.clearLog();
    figure.findBone("lShldrBend").getZRotControl().setValue(45);
    Dialogs.answer(customFile);
    click(mainCell(SAVE_CUSTOM));
    check(Dialogs.log().some(function (e) { return e.kind == "warning" && e.text.indexOf("Could not save the pose to") == 0; }),
          "saving a custom pose says it could not: " + boxes());

    // Memorizing the reference pose again.
    Dialogs.clearLog();
    Dialogs.answer("Yes");
    click(mainCell(MEMORIZE));
    check(Dialogs.log().some(function (e) { return e.kind == "warning" && e.text == "Could not write the reference pose file."; }),
          "memorizing says it could not: " + boxes());
    check(pane.info().indexOf("Reference Pose memorized") < 0, "and does not claim success");

    // Swapping the whole figure needs two temporary presets: refused, the pose as it was.
    Dialogs.clearLog();
    figure.findBone("lShldrBend").getZRotControl().setValue(45);
    figure.findBone("rShldrBend").getZRotControl().setValue(0);
    Scene.select(figure);
    click(mainCell(SWAP));
    check(notSaved().length == 1, "the swap says its temporary preset could not be written: " + boxes());
    check(Math.abs(rot("lShldrBend", 2) - 45) < 0.01 && Math.abs(rot("rShldrBend", 2)) < 0.01,
          "the pose is not half swapped: " + rot("lShldrBend", 2) + ", " + rot("rShldrBend", 2));
    check(pane.info().indexOf("succeeded") < 0, "and no success is shown: " + JSON.stringify(pane.info()));
} else if (mode == "crashed") {
    var warned = Dialogs.log().filter(function (e) { return e.title == "Tarnwick plugin - Warning"; });
    check(warned.length == 1 && warned[0].text.indexOf("Something went wrong the last time the Tarnwick plugin was loaded\n") == 0,
          "the restart after a crash warns: " + boxes());
    // The index was moved aside: the Pose Finder asks to scan again.
    Dialogs.clearLog();
    Dialogs.answer("No");
    click(mainCell(POSE_FINDER));
    click(category(SITTING));
    check(Dialogs.log().length == 1 && Dialogs.log()[0].kind == "question", "the Pose Finder starts from an empty index: " + boxes());
    check(App.screenshot(shots + "fulldisk-crashed.png"), "a screenshot after the crash");
} else {
    check(false, "unknown mode " + mode);
}

print("full disk (" + mode + "): " + (failures == 0 ? "all checks passed" : failures + " checks failed"));
App.exit(failures == 0 ? 0 : 1);
