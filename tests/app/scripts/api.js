// The script services besides the scene: files, content directories, progress, arguments.
function check(ok, what) {
    if (!ok)
        throw new Error("check failed: " + what);
}
// The studio gives a script its own file as its one argument.
var self = getArguments()[0];
var here = self.substring(0, self.lastIndexOf("/"));
var dir = App.getTempPath() + "/api";
check(File.write(dir + "/a/one.txt", "one\n") && File.write(dir + "/two.txt", "two"), "writes, making folders");
check(File.exists(dir + "/a/one.txt") && File.read(dir + "/two.txt") == "two", "reads back");
var listed = File.list(dir);
check(listed.length == 2 && listed[0] == dir + "/a/one.txt", "lists recursively, sorted: " + listed);
check(File.read(here + "/data/hello.txt.gz") == "hello gzip\n", "gzip data is read as its text");
check(File.read(dir + "/missing.txt") == "" && !File.exists(dir + "/missing.txt"), "a missing file reads empty");
check(File.remove(dir) && !File.exists(dir), "removes a folder with its files");

check(ContentMgr.getNumContentDirectories() == 1, "the studio's one content directory");
check(ContentMgr.addContentDirectory(dir) && ContentMgr.getNumContentDirectories() == 2, "adds one");
check(!ContentMgr.addContentDirectory(dir), "but not twice");
ContentMgr.clearContentDirectories();
check(ContentMgr.getNumContentDirectories() == 0, "clears");

Progress.cancelAfter(2);
check(Progress.log().length == 0, "no progress run yet");
check(Dialogs.log().length == 0 && Dialogs.pending() == 0, "no boxes yet");
Dialogs.answer("Yes", ["No", "OK"], function (dialog) { return "Cancel"; });
check(Dialogs.pending() == 4, "four answers queued");
Dialogs.clearAnswers();
check(Scene.getAnimRange().length == 2, "the animation range as [first, last]");
print("api: all checks passed");
