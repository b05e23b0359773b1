// Run by scripts/pane-tour.sh inside the studio: clicks through the Tarnwick pane like a user and
// renders its pages. Every check that fails is printed; any failure ends the studio with 1.

var failures = 0;
function check(ok, what) {
    if (!ok) {
        print("FAILED: " + what);
        ++failures;
    }
}
function startsWith(text, prefix) { return text.substring(0, prefix.length) == prefix; }

var renders = App.getDataFolderPath() + "/../renders/";
var handle = App.pane("DzTarnwickPane");
check(handle != null, "the Tarnwick pane exists");
var figure = Scene.findNode("Genesis8Female");
check(figure != null, "the studio starts with a Genesis 8 figure");
Scene.select(figure);

// The centre of a layout rectangle (512 x 1024 units) in pixels of a W x H pane.
var W = 512, H = 1024;
function at(x, y, w, h) {
    var left = Math.floor(x / 512 * W), top = Math.floor(y / 1024 * H);
    return [left + Math.floor(Math.floor(w / 512 * W) / 2), top + Math.floor(Math.floor(h / 1024 * H) / 2)];
}
// The buttons pressed here, numbered as pane/regions.h numbers the main page's 4 x 4 grid and the
// picker's 3 x 3 grid (category k is cell k).
var MainButton = { ReferencePose: 0, PoseFinder: 1, ResetFigurePose: 2, SwapPose: 4, BlankMain9: 9 };
var Category = { AllPoses: 0, Sitting: 1 };
function mainCell(n) { return at(30 + 120 * (n % 4), 270 + 102 * Math.floor(n / 4), 94, 94); }
function pickerCell(k) { return at(40 + 158 * (k % 3), 280 + 132 * Math.floor(k / 3), 112, 112); }
var back = function () { return at(210, 958, 120, 60); };
var strip = function () { return at(25, 730, 462, 180); };
var productButton = function () { return at(36, 710, 50, 50); };
function move(p) { handle.move(p[0], p[1]); App.processEvents(); }
function click(p, button) { handle.click(p[0], p[1], button || 1); App.processEvents(); }

function tour(w, h) {
    var size = handle.resize(w, h);
    W = size[0];
    H = size[1];
    check(W == w && H == h, "the pane is " + w + " x " + h + " (got " + size + ")");
    var name = w + "x" + h;

    // Main page: help follows the pointer; blank cells have none; idle buttons do nothing.
    move(mainCell(MainButton.ReferencePose));
    check(startsWith(handle.info(), "REFERENCE POSE"), "help of REFERENCE POSE");
    move(mainCell(MainButton.BlankMain9));
    check(handle.info() == "", "no help on a blank cell");
    click(mainCell(MainButton.SwapPose), 2);
    check(startsWith(handle.info(), "Swap Pose"), "a right-click on Swap Pose only shows its help");
    var urls = App.urlsShown().length;
    click(strip());
    check(App.urlsShown().length == urls + 1 && /\/tarnwick\/index\.htm$/.test(App.urlsShown()[urls]),
          "the information strip opens the product page");
    move(mainCell(MainButton.ResetFigurePose));
    check(startsWith(handle.info(), "Reset Figure Pose"), "help of Reset Figure Pose");
    check(handle.status() == "", "no status line on the main page");
    handle.grab(renders + "main_" + name + ".png");

    // The Pose Finder picker.
    click(mainCell(MainButton.PoseFinder));
    move(pickerCell(Category.Sitting));
    check(handle.info().indexOf("to a sitting pose") >= 0, "help of the sitting category");
    move(back());
    check(handle.info().indexOf("Back To Main Page") >= 0, "the back button goes to the main page");
    move(pickerCell(Category.Sitting));
    handle.grab(renders + "picker_" + name + ".png");

    // The browse page on the stand-in pose, applied to the figure under "all poses".
    click(pickerCell(Category.AllPoses));
    check(/1 of 1$/.test(handle.status()), "browse page status (got '" + handle.status() + "')");
    check(Math.abs(figure.findBone("lThighBend").getXRotControl().getValue() + 90) < 0.01,
          "the stand-in pose is applied to the figure");
    move(productButton());
    check(handle.info() == "Browse to the product's folder\r\n\r\nThis is a pose PAIR product (F+F)",
          "help of the product folder button (got '" + handle.info() + "')");
    move(at(370, 350, 120, 240));
    check(startsWith(handle.info(), "Apply Next Pose"), "help of Apply Next Pose");
    handle.grab(renders + "browse_" + name + ".png");

    // Back to the picker, then to the main page.
    click(back());
    check(handle.status() == "", "the picker again");
    click(back());
    move(mainCell(MainButton.PoseFinder));
    check(startsWith(handle.info(), "Pose Finder"), "the main page again");
}

tour(512, 1024);
tour(400, 1000);
var boxes = Dialogs.log();
check(boxes.length == 0, "no message box was shown (" + boxes.length + ")");
for (var i = 0; i < boxes.length; ++i)
    print("  box: " + boxes[i].kind + " " + boxes[i].title + ": " + boxes[i].text);
print(failures == 0 ? "pane tour: all checks passed" : "pane tour: " + failures + " checks failed");
App.exit(failures == 0 ? 0 : 1);
