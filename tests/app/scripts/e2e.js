// Drives the studio and the plug-in's pane like a user, checking as it goes.
function check(ok, what) {
    if (!ok)
        throw new Error("check failed: " + what);
}
function near(a, b) { return Math.abs(a - b) < 1e-3; }
function lastBox() { var log = Dialogs.log(); return log.length ? log[log.length - 1] : null; }

// The studio starts with a Genesis 8 Female selected.
var figure = Scene.getPrimarySelection();
check(figure && figure.getName() == "Genesis8Female", "the start figure is selected");
check(figure.isRootNode() && figure.isSelected(), "a selected root figure");
check(Scene.getNumNodes() == 1, "one node in the scene");

// Selection: a second figure, then a bone of the first added to the selection.
var male = Scene.addFigure("Genesis8Male");
Scene.select(male);
check(Scene.getPrimarySelection() == male && !figure.isSelected(), "select replaces");
var hip = figure.findBone("hip");
Scene.select(hip, true);
check(Scene.getNumSelectedNodes() == 2 && Scene.getPrimarySelection() == hip, "select adds, the last is primary");
check(hip.getNodeParent() == figure, "the hip hangs under the figure");
var failed = false;
try { Scene.addFigure("NoSuchFigure"); } catch (e) { failed = true; }
check(failed, "an unknown figure is an error");

// Values, limits and undo of a script's own changes.
var bend = figure.findBone("lShldrBend").getZRotControl();
check(bend.isClamped(), "bone limits are clamped by default");
bend.setValue(bend.getMax() + 40);
check(near(bend.getValue(), bend.getMax()), "a clamped value stops at its limit");
var steps = UndoStack.getNumSteps();
UndoStack.beginHold();
bend.setIsClamped(false);
bend.setValue(bend.getMax() + 40);
UndoStack.acceptHold("unclamp");
check(near(bend.getValue(), bend.getMax() + 40), "an unclamped value passes its limit");
check(UndoStack.getNumSteps() == steps + 1 && UndoStack.getStepName(steps) == "unclamp", "the script's step");
check(UndoStack.undo() && bend.isClamped() && near(bend.getValue(), bend.getMax()), "undo puts limit and value back");
var hipBend = figure.findProperty("pCTRLHipBend") || figure.findProperty(figure.getPropertyNames()[0]);
check(hipBend != null && typeof hipBend.getValue() == "number", "figure properties are reachable");
Scene.setAnimRange(0, 30);
Scene.setFrame(2);
check(Scene.getTime() == 2 * Scene.getTimeStep(), "frames are time steps");
Scene.setFrame(0);

// The plug-in's pane, at its layout size so its pixels are layout units.
var pane = App.pane("DzTarnwickPane");
check(pane != null, "the plug-in's pane exists");
var size = pane.resize(512, 1024);
check(size[0] == 512 && size[1] == 1024, "the pane is 512 x 1024, not " + size);
// The main page's buttons used here, numbered as pane/regions.h numbers its 4 x 4 grid.
var MainButton = { PoseLimits: 6, ReinitializePoseFinder: 14 };
function centre(n) { return [30 + 120 * (n % 4) + 47, 270 + 102 * Math.floor(n / 4) + 47]; }

// Pose Limits with a bone selected: the critical box, answered by default.
Scene.select(hip);
Dialogs.clearLog();
var at = centre(MainButton.PoseLimits);
pane.click(at[0], at[1], 1);
var box = lastBox();
check(box && box.kind == "critical" && box.title == "Error" && box.text == "Invalid selection",
      "Pose Limits on a bone says Invalid selection, got " + JSON.stringify(box));

// Pose Limits with the figure selected runs as one undo step of the plug-in's.
Scene.select(figure);
steps = UndoStack.getNumSteps();
pane.click(at[0], at[1], 1);
check(Dialogs.log().length == 1, "no box this time");
check(UndoStack.getNumSteps() == steps + 1, "one undo step");
check(UndoStack.getStepName(steps) == "tarnwick_stack", "named tarnwick_stack");
check(UndoStack.undo() && UndoStack.getNumSteps() == steps, "undo takes it back");

// A question answered No changes nothing: Re-initialize Pose Finder.
Dialogs.clearLog();
Dialogs.answer("No");
at = centre(MainButton.ReinitializePoseFinder);
pane.click(at[0], at[1], 1);
box = lastBox();
check(box && box.kind == "question" && box.answer == "No", "Re-initialize asks first: " + JSON.stringify(Dialogs.log()));
check(Dialogs.pending() == 0, "the answer was used");

pane.dock();
check(App.screenshot(App.getTempPath() + "/e2e.png"), "a screenshot from the script");
print("e2e: all checks passed");
