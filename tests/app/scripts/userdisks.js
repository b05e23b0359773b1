// Run by userdisks.sh in several modes over content folders laid out as users' disks are: a home
// folder with names in Latin-1 bytes and a product linked in from another disk, and a "drive" that
// is not always mounted. Each mode is one studio session; userdisks.sh changes the disks between
// them and checks the plug-in's files. Every failed check is printed; any failure ends the studio
// with status 1.

var failures = 0;
function check(ok, what) {
    if (!ok) {
        print("FAILED: " + what);
        ++failures;
    }
}
// Each studio has a slot folder of its own (its temporary folder is <slot>/Studio/temp), holding
// its mode and the path of the test's work folder.
var slot = App.getTempPath() + "/../..";
var mode = File.read(slot + "/mode").trim();
var work = File.read(slot + "/work").trim();
var shots = work + "/shots/";

var figure = Scene.getPrimarySelection();
var pane = App.pane("DzTarnwickPane");
pane.resize(512, 1024);
function mainCell(n) { return [30 + 120 * (n % 4) + 47, 270 + 102 * Math.floor(n / 4) + 47]; }
function category(k) { return [40 + 158 * (k % 3) + 56, 280 + 132 * Math.floor(k / 3) + 56]; }
var MEMORIZE = 0, POSE_FINDER = 1, SAVE_CUSTOM = 13, RESCAN = 14, ALL_POSES = 0;
var browseRegions = { previous: [84, 470], next: [430, 470], back: [270, 988], rank: [450, 295],
                      unranked: [178, 372], hidden: [286, 372] };
function click(p, button) { pane.click(p[0], p[1], button || 1); App.processEvents(); }
function press(name) { click(browseRegions[name]); }
function boxes() { return JSON.stringify(Dialogs.log()); }
function counter() {
    var m = /^(?:MATCHING )?POSE (\d+) of (\d+)$/.exec(pane.status());
    return m ? [parseInt(m[1], 10), parseInt(m[2], 10)] : null;
}
function rot(bone, axis) {
    var b = figure.findBone(bone);
    return [b.getXRotControl(), b.getYRotControl(), b.getZRotControl()][axis].getValue();
}
// The figure's pose as a comparable key, over bones the browse never turns for placement.
var keyBones = ["lShldrBend", "rShldrBend", "lThighBend", "rThighBend", "lForearmBend", "rForearmBend", "lShin"];
function poseKey() {
    var key = [];
    for (var i = 0; i < keyBones.length; ++i)
        for (var a = 0; a < 3; ++a)
            key.push(Math.round(rot(keyBones[i], a)));
    return key.join(",");
}
// The poses made in the first mode, by name: [key, ...].
var madeFile = work + "/made.json";
function made() { return JSON.parse(File.read(madeFile)); }
// Every pose key met stepping through All Poses once; the counter's total as "total".
function browseAll() {
    click(mainCell(POSE_FINDER));
    click(category(ALL_POSES));
    var c = counter();
    var seen = { total: c ? c[1] : -1 };
    for (var i = 0; c && i < c[1]; ++i) {
        seen[poseKey()] = true;
        press("next");
    }
    return seen;
}
function checkEveryMadePoseIsOffered(when) {
    var seen = browseAll();
    var m = made();
    for (var name in m)
        check(seen[m[name]] === true, when + ": the pose " + name + " is offered and applied");
    return seen.total;
}
function rescan() {
    Dialogs.clearLog();
    Dialogs.answer("Yes");
    click(mainCell(RESCAN));
    var result = Dialogs.log().filter(function (e) { return e.title == "Info"; });
    check(result.length == 1 && /^Success! Indexed pose files: \d+/.test(result[0].text), "the re-scan completes: " + boxes());
    return result.length ? result[0].text : "";
}
// Waits (events still delivered) until the file exists; false after 60 seconds.
function waitFor(path) {
    var start = Date.now();
    while (!File.exists(path)) {
        App.processEvents();
        if (Date.now() - start > 60000)
            return false;
    }
    return true;
}
function crashWarnings() { return Dialogs.log().filter(function (e) { return e.title == "Tarnwick plugin - Warning"; }); }
function notSavedBoxes() {
    return Dialogs.log().filter(function (e) {
        return e.kind == "warning" && e.title == "Error" && /^Could not /.test(e.text);
    });
}

if (mode == "make") {
    // Four poses of the user's own, saved to files that userdisks.sh then names with odd bytes
    // and puts on the disks.
    var poses = {
        latin1File: [["lShldrBend", 2, 100], ["rShldrBend", 2, -20], ["lThighBend", 0, -60]],
        latin1Folder: [["lShldrBend", 2, -40], ["rShldrBend", 2, 90], ["rThighBend", 0, -70], ["lShin", 0, 100]],
        loneLeadByte: [["lShldrBend", 2, -30], ["lThighBend", 0, -100], ["rThighBend", 0, 20], ["lForearmBend", 1, -60]],
        linkedProduct: [["rShldrBend", 1, -60], ["rForearmBend", 1, 100], ["rThighBend", 2, -40]],
    };
    var keys = {};
    for (var name in poses) {
        for (var z = 0; z < keyBones.length; ++z)
            for (var axis = 0; axis < 3; ++axis)
                [figure.findBone(keyBones[z]).getXRotControl(), figure.findBone(keyBones[z]).getYRotControl(),
                 figure.findBone(keyBones[z]).getZRotControl()][axis].setValue(0);
        for (var i = 0; i < poses[name].length; ++i) {
            var p = poses[name][i];
            var b = figure.findBone(p[0]);
            [b.getXRotControl(), b.getYRotControl(), b.getZRotControl()][p[1]].setValue(p[2]);
        }
        keys[name] = poseKey();
        Dialogs.answer(work + "/made/" + name + ".duf");
        click(mainCell(SAVE_CUSTOM));
        check(File.exists(work + "/made/" + name + ".duf"), "the pose " + name + " is saved");
    }
    File.write(madeFile, JSON.stringify(keys));
} else if (mode == "first") {
    Dialogs.clearLog();
    Dialogs.answer("Yes");
    click(mainCell(POSE_FINDER));
    click(category(ALL_POSES)); // the first-time scan
    var scanned = Dialogs.log().filter(function (e) { return /^Success! Indexed pose files: \d+$/.test(e.text); });
    check(scanned.length == 1, "the first scan reads every folder: " + boxes());
    press("back");
    press("back");
    var total = checkEveryMadePoseIsOffered("the first session");
    File.write(work + "/total", "" + total);
    // The last pose walked is on the drive: a favorite.
    press("previous");
    press("previous");
    File.write(work + "/favorite", poseKey());
    press("rank");
    check(pane.info().indexOf("Current Pose Rank\r\nFavorite") == 0, "the pose on the drive is a favorite: " + JSON.stringify(pane.info()));
    press("back");
    // One of the poses whose name the system's encoding cannot show, with its label.
    click(category(ALL_POSES));
    var latin1 = made().latin1File;
    for (var k = 0; k < total && poseKey() != latin1; ++k)
        press("next");
    check(poseKey() == latin1, "the Latin-1 named pose is reached");
    check(pane.grab(shots + "userdisks-latin1-label.png"), "a picture of the pane with its label");
    // Its product folder is one the host can name; for the pose in a Latin-1 named folder, the
    // nearest folder above it that the host can name.
    click([61, 735]);
    check(App.contentLibraryFolder() == work + "/home", "the product folder of the Latin-1 named pose: " + App.contentLibraryFolder());
    var inFolder = made().latin1Folder;
    for (var f = 0; f < total && poseKey() != inFolder; ++f)
        press("next");
    click([61, 735]);
    check(poseKey() == inFolder && App.contentLibraryFolder() == work + "/home",
          "the product folder of the pose in a Latin-1 named folder: " + App.contentLibraryFolder());
    press("back");
} else if (mode == "unmounted") {
    var text = rescan();
    check(text.indexOf("These folders could not be read; the ranks of their poses are kept:\n") > 0
          && text.indexOf(work + "/drive") > 0, "the result names the drive that is not there: " + JSON.stringify(text));
    check(pane.grab(shots + "userdisks-unmounted.png"), "a picture of the pane after the scan without the drive");
} else if (mode == "unreadable") {
    var unread = rescan();
    check(unread.indexOf("These folders could not be read; the ranks of their poses are kept:\n" + work + "/drive/Male Poses") > 0,
          "the result names the folder that cannot be read: " + JSON.stringify(unread));
} else if (mode == "remounted") {
    var again = rescan();
    check(/^Success! Indexed pose files: \d+$/.test(again), "every folder is read again: " + JSON.stringify(again));
    // Only the favorites: the one on the drive is back with its rank.
    click(mainCell(POSE_FINDER));
    click(category(ALL_POSES));
    press("unranked");
    var c = counter();
    check(c != null && c[1] == 1 && poseKey() == File.read(work + "/favorite").trim(),
          "the favorite on the drive is a favorite again: " + pane.status());
    press("unranked");
    press("back");
} else if (mode == "restart") {
    var total2 = checkEveryMadePoseIsOffered("after a restart");
    check(total2 == parseInt(File.read(work + "/total"), 10), "a restart offers as many poses: " + total2);
    press("back");
} else if (mode == "togetherA" || mode == "togetherB") {
    // Two studios started together on one data folder: neither is a crash, and each one's rank
    // ends up in the file.
    var me = mode == "togetherA" ? "A" : "B", other = mode == "togetherA" ? "B" : "A";
    check(crashWarnings().length == 0, "studio " + me + " started beside the other without a crash warning: " + boxes());
    File.write(work + "/up-" + me, "up");
    check(waitFor(work + "/up-" + other), "studio " + me + " sees the other one start");
    click(mainCell(POSE_FINDER));
    click(category(ALL_POSES));
    check(counter() != null, "studio " + me + " has the index: " + pane.status());
    for (var s = 0; s < (me == "A" ? 1 : 3); ++s)
        press("next");
    File.write(work + "/ranked-" + me, poseKey());
    press("rank");
    // A leaves the page (and saves) first, then B.
    if (me == "B")
        check(waitFor(work + "/saved-A"), "studio B sees A save");
    press("back");
    File.write(work + "/saved-" + me, "saved");
    check(waitFor(work + "/saved-" + other), "studio " + me + " sees the other one save");
    check(notSavedBoxes().length == 0, "studio " + me + " saved everything: " + boxes());
} else if (mode == "besideLive") {
    check(crashWarnings().length == 0, "a studio started while another applies a pose shows no crash warning: " + boxes());
} else if (mode == "crashed") {
    var warned = crashWarnings();
    check(warned.length == 1 && warned[0].text == "Something went wrong the last time the Tarnwick plugin was loaded\n"
          + "and Daz Studio crashed. If the problem persists,\nremove the Tarnwick.dll file from the 'plugins' folder\n"
          + "in the main Daz Studio folder installation directory", "a real crash still warns word for word: " + boxes());
} else if (mode == "holdLive") {
    // Stays up, as a studio applying a pose, until userdisks.sh has started another one beside it.
    File.write(work + "/up-live", "up");
    check(waitFor(work + "/go-live"), "the live studio is let go");
} else if (mode == "readonly") {
    // A data folder the user may not write: one message per action that fails to save, none for
    // an action that changed nothing.
    var counts = {}, texts = {};
    function action(name, run) {
        Dialogs.clearLog();
        run();
        counts[name] = notSavedBoxes().length;
        texts[name] = notSavedBoxes().map(function (e) { return e.text; });
    }
    action("open and leave All Poses", function () {
        click(mainCell(POSE_FINDER));
        click(category(ALL_POSES));
        press("back");
        press("back");
    });
    click(mainCell(POSE_FINDER));
    click(category(ALL_POSES));
    action("step to the next pose", function () { press("next"); });
    action("rank it", function () { press("rank"); });
    action("leave the page", function () { press("back"); });
    press("back");
    action("memorize the reference pose", function () { Dialogs.answer("Yes"); click(mainCell(MEMORIZE)); });
    action("save a custom pose", function () {
        Dialogs.answer(App.getDataFolderPath() + "/KWEN/Tarnwick/custom/Read Only.duf");
        click(mainCell(SAVE_CUSTOM));
    });
    action("re-scan", function () { Dialogs.answer("Yes"); click(mainCell(RESCAN)); });
    // The re-scan finds the library as the index file already holds it, so it has nothing to save.
    var expected = { "open and leave All Poses": 0, "step to the next pose": 0, "rank it": 0, "leave the page": 1,
                     "memorize the reference pose": 1, "save a custom pose": 1, "re-scan": 0 };
    for (var a in expected)
        check(counts[a] == expected[a], a + ": " + counts[a] + " messages, expected " + expected[a] + ": "
              + JSON.stringify(texts[a]));
    print("read-only data folder, messages per action: " + JSON.stringify(counts));
    check(App.screenshot(shots + "userdisks-readonly.png"), "a screenshot of the read-only session");
} else if (mode == "datastore") {
    click(mainCell(POSE_FINDER));
    Dialogs.answer("Yes");
    click(category(ALL_POSES));
    press("rank");
    press("back");
    press("back");
} else {
    check(false, "unknown mode " + mode);
}

print("user disks (" + mode + "): " + (failures == 0 ? "all checks passed" : failures + " checks failed"));
App.exit(failures == 0 ? 0 : 1);
