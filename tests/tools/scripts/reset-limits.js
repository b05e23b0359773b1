// Presses Reset Figure Pose, Pose Limits and Bone Translations on the Tarnwick pane in the studio,
// as a user would, and checks the figure, the message and the undo step of each.
function check(ok, what) {
    if (!ok)
        throw new Error("check failed: " + what);
}
function near(a, b) { return Math.abs(a - b) < 1e-3; }

var figure = Scene.getPrimarySelection();
check(figure && figure.getName() == "Genesis8Female", "the studio starts with a Genesis 8 Female selected");
var pane = App.pane("DzTarnwickPane");
check(pane != null, "the Tarnwick pane exists");
var size = pane.resize(512, 1024);
check(size[0] == 512 && size[1] == 1024, "the pane is 512 x 1024 layout units");
function press(region, button) {
    pane.click(30 + 120 * (region % 4) + 47, 270 + 102 * Math.floor(region / 4) + 47, button);
    App.processEvents();
}
// One press on the figure: one undo step of the plug-in's and the message, framed.
function pressOnFigure(region, button, message) {
    Scene.select(figure);
    var steps = UndoStack.getNumSteps();
    press(region, button);
    check(UndoStack.getNumSteps() == steps + 1 && UndoStack.getStepName(steps) == "tarnwick_stack",
          "region " + region + " button " + button + " is one tarnwick_stack step");
    check(pane.info() == "\r\n\r\n" + message + "\r\n\r\n", "says " + message + ", not " + JSON.stringify(pane.info()));
}

// Pose Limits: the left arm freed and turned past its limit comes back inside it.
var arm = figure.findBone("lShldrBend").getZRotControl();
arm.setIsClamped(false);
arm.setValue(arm.getMax() + 40);
check(near(arm.getValue(), arm.getMax() + 40), "the free arm passes its limit");
pressOnFigure(6, 1, "Bone rotation limits clamped");
check(arm.isClamped() && near(arm.getValue(), arm.getMax()), "Pose Limits brings the arm back inside its limit");
pressOnFigure(6, 3, "All pose limits un-clamped");
check(!arm.isClamped() && !figure.findBone("lowerJaw").getXRotControl().isClamped(), "the middle button frees body and face");
pressOnFigure(6, 2, "Expression limits clamped");
check(!arm.isClamped() && figure.findBone("lowerJaw").getXRotControl().isClamped(), "the right button clamps the face only");
check(UndoStack.undo() && UndoStack.undo() && arm.isClamped(), "undo gives the clamping back");

// Bone Translations: limited to 0.15 by the left button, zeroed by the right; the hip stays.
var shin = figure.findBone("lShin").getXPosControl();
var hipY = figure.findBone("hip").getYPosControl();
shin.setValue(0.4);
hipY.setValue(3);
pressOnFigure(7, 1, "Bone translations reset succeeded");
check(near(shin.getValue(), 0.15), "the shin's translation is limited to 0.15, not " + shin.getValue());
pressOnFigure(7, 2, "Bone translations reset succeeded");
check(shin.getValue() == 0 && near(hipY.getValue(), 3), "the shin's translation is zeroed, the hip's kept");

// Reset Figure Pose: the left button resets the body, the hand keeps its pose.
var elbow = figure.findBone("lForearmBend").getYRotControl();
var wrist = figure.findBone("lHand").getZRotControl();
elbow.setValue(-30);
wrist.setValue(20);
pressOnFigure(2, 1, "Reset succeeded");
check(elbow.getValue() == 0 && near(wrist.getValue(), 20), "the body is reset and the hand keeps its pose");
check(UndoStack.undo() && near(elbow.getValue(), -30), "undo gives the pose back");

// With a bone selected, Pose Limits and Bone Translations refuse.
Scene.select(figure.findBone("lShin"));
Dialogs.clearLog();
press(7, 1);
var log = Dialogs.log();
check(log.length == 1 && log[0].title == "Error" && log[0].text == "Invalid selection", "a bone is an invalid selection");
print("reset-limits: all checks passed");
