// Writes docs/studio.png, the README's picture of the studio: the Pose Finder's first-time scan
// of the sample content, then the sitting poses browsed to the third one.
//   build/bin/tarnwick-studio --offscreen --fresh --script docs/screenshot.js
var pane = App.pane("DzTarnwickPane");
pane.resize(512, 1024);  // pane pixels are layout units while it floats at this size
function click(x, y) { pane.click(x, y, 1); App.processEvents(); }
click(30 + 120 + 47, 270 + 47);  // Pose Finder
Dialogs.answer("Yes");           // the first-time scan
click(40 + 158 + 56, 280 + 56);  // Sitting: scans, the picker stays
click(40 + 158 + 56, 280 + 56);  // Sitting: the first sitting pose
click(430, 470);                 // Apply Next Pose, twice
click(430, 470);
pane.dock();
App.processEvents();
var shot = getArguments()[0].replace(/[^\/]*$/, "") + "studio.png";
App.exit(App.screenshot(shot) ? 0 : 1);
