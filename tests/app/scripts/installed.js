// Run by installed.sh in a studio installed to a prefix, started from another folder with no
// --content or --plugins: the plug-in's pane is there, the content library is the installed sample
// content, and the Pose Finder's first-time scan indexes its poses and applies one.
var failures = 0;
function check(ok, what) {
    if (!ok) {
        print("FAILED: " + what);
        ++failures;
    }
}
var expectedContent = getArguments()[0].replace(/\/[^\/]*$/, "") + "/content-expected.txt";
var pane = App.pane("DzTarnwickPane");
check(pane != null, "the installed plug-in's pane is created");
check(ContentMgr.getNumContentDirectories() == 1, "one content directory");
check(ContentMgr.getContentDirectoryPath(0) == File.read(expectedContent).trim(),
      "the content directory is the installed sample content: " + ContentMgr.getContentDirectoryPath(0));
if (pane) {
    pane.resize(512, 1024);
    pane.click(30 + 120 + 47, 270 + 47, 1);  // Pose Finder
    Dialogs.clearLog();
    Dialogs.answer("Yes");
    pane.click(40 + 158 + 56, 280 + 56, 1);  // Sitting: the first-time scan; the picker stays
    App.processEvents();
    var log = Dialogs.log();
    var scanned = log.length > 1 ? /^Success! Indexed pose files: (\d+)$/.exec(log[1].text) : null;
    check(scanned != null && parseInt(scanned[1], 10) > 0, "the scan indexes the installed poses (" + JSON.stringify(log) + ")");
    pane.click(40 + 158 + 56, 280 + 56, 1);  // Sitting again: the browse page
    App.processEvents();
    pane.click(370 + 60, 350 + 120, 1);  // Apply Next Pose
    App.processEvents();
    check(/^MATCHING POSE \d+ of \d+$/.test(pane.status()), "a sitting pose is applied: " + pane.status());
}
App.exit(failures == 0 ? 0 : 1);
