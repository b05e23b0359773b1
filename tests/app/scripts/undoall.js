// Run by undoall.sh over the bundled sample content: long random sequences of pane presses and
// tool commands, one per seed, each undone to its start and redone to its end. After every undo
// and redo the whole figure (every channel of the figure and its bones, every figure property and
// morph, the figure node's placement and facing) must be exactly what it was, compared at the
// stored precision. On a difference the first command that left the scene unlike what undo gives
// back is printed, and the studio ends with status 1.

var failures = 0;
function fail(what) {
    print("FAILED: " + what);
    ++failures;
}

var figure = Scene.getPrimarySelection();
if (figure == null || figure.getName() != "Genesis8Female")
    fail("the studio starts with a Genesis 8 Female selected");
var pane = App.pane("DzTarnwickPane");
pane.resize(512, 1024);

// The buttons pressed here, numbered as pane/regions.h numbers the main page's 4 x 4 grid and the
// picker's 3 x 3 grid (category k is cell k).
var MainButton = { ReferencePose: 0, PoseFinder: 1, ResetFigurePose: 2, OptimizeEditing: 3, SwapPose: 4,
                   SymmetrizePose: 5, PoseLimits: 6, BoneTranslations: 7, BakeCurrentPose: 8,
                   ReinitializePoseFinder: 14 };
var Category = { AllPoses: 0 };
// Centres of the layout's rectangles (pane/layout.cpp), in pane pixels of a 512 x 1024 pane.
function mainCell(n) { return [30 + 120 * (n % 4) + 47, 270 + 102 * Math.floor(n / 4) + 47]; }
function categoryCell(k) { return [40 + 158 * (k % 3) + 56, 280 + 132 * Math.floor(k / 3) + 56]; }
var browseCells = {
    previous: [84, 470], next: [430, 470], back: [270, 988], female: [64, 295], male: [162, 295],
    mirror: [354, 295], rank: [450, 295], referencePose: [258, 295],
    locks: [[64, 645], [162, 635], [162, 675], [258, 645], [354, 645], [450, 645]],
    ranks: [[178, 372], [234, 372], [286, 372], [342, 372]],
};
var hotSpots = [[258, 450], [276, 555], [240, 555], [270, 509], [246, 509],
                [280, 454], [236, 454], [300, 474], [216, 474], [258, 486]];
var pickerBack = [270, 988];

function click(p, button) {
    pane.click(p[0], p[1], button || 1);
    App.processEvents();
}

// The whole figure as text lines, so that a difference can be named.
var nodes = [figure].concat(figure.getNodeChildren(true));
function sceneState() {
    var lines = [];
    lines.push("placement " + figure.getWSPos().join(" ") + " facing " + figure.getWSRot().join(" "));
    for (var i = 0; i < nodes.length; ++i) {
        var node = nodes[i];
        var names = node.getPropertyNames();
        for (var k = 0; k < names.length; ++k) {
            var p = node.findProperty(names[k]);
            if (p)
                lines.push(node.getName() + "." + names[k] + " " + p.getValue() + (p.isClamped() ? " clamped" : "") +
                           (p.isLocked() ? " locked" : ""));
        }
    }
    var morphs = figure.getMorphNames();
    for (var m = 0; m < morphs.length; ++m)
        lines.push("morph " + morphs[m] + " " + figure.findProperty(morphs[m]).getValue());
    return lines;
}
// The first line where two states differ, or "" when they are the same.
function difference(a, b) {
    for (var i = 0; i < Math.max(a.length, b.length); ++i)
        if (a[i] !== b[i])
            return (a[i] || "(nothing)") + "  but  " + (b[i] || "(nothing)");
    return "";
}

// The Park-Miller generator: exact in double arithmetic, so a seed gives the same sequence on
// every machine and script engine.
function generator(seed) {
    var s = seed % 2147483647;
    if (s <= 0)
        s += 2147483646;
    return function () {
        s = (s * 16807) % 2147483647;
        return (s - 1) / 2147483646;
    };
}

// The page the pane shows: "main", "picker" or "browse" (with its category).
var page = "main", category = -1;
var selectable = ["lShldrBend", "rForearmBend", "lThighBend", "rShin", "head", "hip", "lHand"];

// The filters as the script has set them (all on at the start). A filter that is off is turned
// back on more often than one that is on is turned off, so that most presses find poses.
var filtersOn = { female: true, male: true, Unranked: true, Favorite: true, Hidden: true, "Custom Library": true };
function filterWeight(name) { return function () { return filtersOn[name] ? 0.5 : 3; }; }
function toggleFilter(name, p) {
    return function () {
        click(p);
        filtersOn[name] = !filtersOn[name];
    };
}

// Every command: [name, pages where it can be pressed, weight (or a function giving it), what
// it does].
function press(p, button) { return function () { click(p, button); }; }
function mainTool(region, button) { return press(mainCell(region), button); }
var commands = [
    ["Reset Figure Pose (left)", "main", 1, mainTool(MainButton.ResetFigurePose, 1)],
    ["Reset Figure Pose (right)", "main", 1, mainTool(MainButton.ResetFigurePose, 2)],
    ["Reset Figure Pose (middle)", "main", 1, mainTool(MainButton.ResetFigurePose, 3)],
    ["Optimize Editing (left)", "main", 1, mainTool(MainButton.OptimizeEditing, 1)],
    ["Optimize Editing (right)", "main", 1, mainTool(MainButton.OptimizeEditing, 2)],
    ["Swap Pose (left)", "main", 2, mainTool(MainButton.SwapPose, 1)],
    ["Swap Pose (middle)", "main", 1, mainTool(MainButton.SwapPose, 3)],
    ["Symmetrize Pose (left)", "main", 2, mainTool(MainButton.SymmetrizePose, 1)],
    ["Symmetrize Pose (middle)", "main", 1, mainTool(MainButton.SymmetrizePose, 3)],
    ["Pose Limits (left)", "main", 1, mainTool(MainButton.PoseLimits, 1)],
    ["Pose Limits (right)", "main", 1, mainTool(MainButton.PoseLimits, 2)],
    ["Pose Limits (middle)", "main", 1, mainTool(MainButton.PoseLimits, 3)],
    ["Bone Translations (left)", "main", 1, mainTool(MainButton.BoneTranslations, 1)],
    ["Bone Translations (right)", "main", 1, mainTool(MainButton.BoneTranslations, 2)],
    ["Bake Current Pose (left)", "main", 1, mainTool(MainButton.BakeCurrentPose, 1)],
    ["Bake Current Pose (right)", "main", 1, mainTool(MainButton.BakeCurrentPose, 2)],
    ["Show REFERENCE POSE", "main", 1, mainTool(MainButton.ReferencePose, 2)],
    ["Re-initialize Pose Finder", "main", 0.6, function () {
        Dialogs.answer("Yes");  // the question; the result box takes its default
        click(mainCell(MainButton.ReinitializePoseFinder));
    }],
    ["Pose Finder", "main", 2, function () { click(mainCell(MainButton.PoseFinder)); page = "picker"; }],
    ["Back To Main Page", "picker", 1, function () { click(pickerBack); page = "main"; }],
    ["Apply Previous Pose (left)", "browse", 4, press(browseCells.previous, 1)],
    ["Apply Previous Pose (right)", "browse", 1, press(browseCells.previous, 2)],
    ["Apply Previous Pose (middle)", "browse", 1, press(browseCells.previous, 3)],
    ["Apply Next Pose (left)", "browse", 5, press(browseCells.next, 1)],
    ["Apply Next Pose (right)", "browse", 1, press(browseCells.next, 2)],
    ["Apply Next Pose (middle)", "browse", 1, press(browseCells.next, 3)],
    ["Back To Pose Finder Picker", "browse", 1, function () { click(browseCells.back); page = "picker"; category = -1; }],
    ["Include Genesis 8 Female poses", "browse", filterWeight("female"), toggleFilter("female", browseCells.female)],
    ["Include Genesis 8 Male poses", "browse", filterWeight("male"), toggleFilter("male", browseCells.male)],
    ["Toggle Mirrored Pose", "browse", 3, press(browseCells.mirror)],
    ["Current Pose Rank", "browse", 1, press(browseCells.rank)],
    ["Toggle REFERENCE POSE", "browse", 1, press(browseCells.referencePose)],
];
var lockNames = ["upper body", "lower body", "feet", "expression", "left hand", "right hand"];
lockNames.forEach(function (name, k) { commands.push(["Lock " + name, "browse", 1, press(browseCells.locks[k])]); });
["Unranked", "Favorite", "Hidden", "Custom Library"].forEach(function (name, k) {
    commands.push(["Include " + name + " Poses", "browse", filterWeight(name), toggleFilter(name, browseCells.ranks[k])]);
});
// The sample poses stand or sit: those categories are entered more often.
for (var k = 0; k <= 8; ++k) {
    (function (k) {
        commands.push(["Enter category " + k, "picker", k <= 2 ? 3 : 1, function () {
            click(categoryCell(k));
            // Entering needs a selected figure; a bone or nothing keeps the picker.
            if (/POSE|POSES/.test(pane.status())) {
                page = "browse";
                category = k;
            }
        }]);
    })(k);
}
hotSpots.forEach(function (p, part) { commands.push(["Similarity hot-spot " + part, "browse8", 2, press(p)]); });
// What a user does between presses: pick something else, drag the figure, bend a bone.
commands.push(["(select the figure)", "any", 3, function () { Scene.select(figure); }]);
commands.push(["(select a bone)", "any", 3, null]);
commands.push(["(move the figure)", "any", 1, null]);
commands.push(["(bend a bone)", "any", 1, null]);

function available(c) {
    if (c[1] == "any")
        return true;
    if (c[1] == "browse8")
        return page == "browse" && category == 8;
    return c[1] == page;
}

// One user edit under a hold of the script's own, like the host's own tools.
function userEdit(name, random) {
    UndoStack.beginHold();
    if (name == "(move the figure)") {
        var p = figure.getWSPos();
        figure.setWSPos(p[0] + 40 * (random() - 0.5), p[1], p[2] + 40 * (random() - 0.5));
    } else {
        var bone = figure.findBone(selectable[Math.floor(random() * selectable.length)]);
        bone.getZRotControl().setValue(Math.round(60 * (random() - 0.5)));
    }
    UndoStack.acceptHold("script edit");
}

// One seed: the sequence, then undo all, then redo all.
function runSeed(seed, length) {
    var random = generator(seed);
    var done = [];  // {name, steps, before, after}
    var start = sceneState();
    var startSteps = UndoStack.getNumSteps();
    for (var n = 0; n < length && UndoStack.getNumSteps() - startSteps < 190; ++n) {
        var choices = commands.filter(available);
        var weight = function (c) { return typeof c[2] == "function" ? c[2]() : c[2]; };
        var total = choices.reduce(function (s, c) { return s + weight(c); }, 0);
        var r = random() * total, c = choices[0];
        for (var i = 0; i < choices.length; ++i) {
            r -= weight(choices[i]);
            if (r < 0) {
                c = choices[i];
                break;
            }
        }
        var name = c[0];
        // Nothing ran since the last command's state was taken, unless this one selects first.
        var before = done.length > 0 ? done[done.length - 1].after : start;
        if (name == "(select a bone)") {
            var bone = selectable[Math.floor(random() * selectable.length)];
            name = "(select " + bone + ")";
            Scene.select(figure.findBone(bone));
            before = sceneState();
        }
        var steps = UndoStack.getNumSteps();
        if (c[3])
            c[3]();
        else if (name.charAt(0) == "(" && name.indexOf("select") < 0)
            userEdit(name, random);
        var after = sceneState();
        var made = UndoStack.getNumSteps() - steps;
        var label = "seed " + seed + ", command " + (n + 1) + " \"" + name + "\"";
        if (made > 1)
            fail(label + " made " + made + " undo steps for one press");
        if (made == 0 && difference(before, after))
            fail(label + " changed the scene outside any undo step: " + difference(before, after));
        for (var s = steps; s < UndoStack.getNumSteps(); ++s)
            if (name.charAt(0) != "(" && UndoStack.getStepName(s) != "tarnwick_stack")
                fail(label + " made a step named " + UndoStack.getStepName(s));
        done.push({ name: label, steps: made, before: before, after: after });
    }
    // Undo all, command by command from the last: the first difference met names the culprit,
    // since every later command was undone exactly.
    var reported = false;
    for (var j = done.length - 1; j >= 0; --j) {
        for (var u = 0; u < done[j].steps; ++u)
            if (!UndoStack.undo())
                fail("undo refused at " + done[j].name);
        var d = difference(done[j].before, sceneState());
        if (d && !reported) {
            fail("undo did not give back the scene before " + done[j].name + ": " + d);
            reported = true;
        }
    }
    var d0 = difference(start, sceneState());
    if (d0)
        fail("seed " + seed + ": undoing all did not give back the start: " + d0);
    reported = false;
    for (var j2 = 0; j2 < done.length; ++j2) {
        for (var u2 = 0; u2 < done[j2].steps; ++u2)
            if (!UndoStack.redo())
                fail("redo refused at " + done[j2].name);
        var d2 = difference(done[j2].after, sceneState());
        if (d2 && !reported) {
            fail("redo did not give back the scene after " + done[j2].name + ": " + d2);
            reported = true;
        }
    }
    print("seed " + seed + ": " + done.length + " commands, " + (UndoStack.getNumSteps() - startSteps) + " undo steps");
    // The next seed starts from the start again, on the main page.
    while (UndoStack.getNumSteps() > startSteps)
        UndoStack.undo();
    if (page == "browse")
        click(browseCells.back);
    if (page != "main")
        click(pickerBack);
    page = "main";
    category = -1;
    Scene.select(figure);
}

// The index first: the first entry into a category asks to scan the sample library.
click(mainCell(MainButton.PoseFinder));
Dialogs.answer("Yes");
click(categoryCell(Category.AllPoses));
click(pickerBack);
Dialogs.clearLog();

// Every seed in turn, or only the one numbered (from 0) in the temporary folder's
// undo-seed.txt, which undoall.sh writes when given a number: CTest runs each seed on its own.
var seeds = [20261223, 7, 1999, 424242, 31337];
var only = File.read(App.getTempPath() + "/undo-seed.txt").trim();
if (only != "") {
    var chosen = seeds[Number(only)];
    if (chosen === undefined)
        fail("there is no seed number " + only + " of " + seeds.length);
    seeds = chosen === undefined ? [] : [chosen];
}
for (var si = 0; si < seeds.length; ++si)
    runSeed(seeds[si], 150);
print(failures == 0 ? "undo and redo gave every state back" : failures + " failures");
App.exit(failures == 0 ? 0 : 1);
