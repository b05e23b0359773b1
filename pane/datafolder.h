#pragma once

// Where the plug-in keeps its data files, and the one-time move of the older, untagged names.

#include <QString>

namespace tarnwick {

// The plug-in data folder for the host's data folder: the host path cut right after its last
// whole component "data" (case-sensitive; "/datastore" or "/Mes data" do not count; the whole
// path, without a trailing "/", when it has none) + "/KWEN/Tarnwick/", so always inside the host's
// folder. An empty host path gives an empty folder, so that nothing is written at the root.
QString pluginDataFolder(const QString &hostDataFolder);

// The instance tag for the host's temporary folder: the djb2 hash (32 bits, bytes taken as signed)
// of the UTF-8 name of the temporary folder's parent (the text between the last two "/"; the whole
// path when it has fewer than two) as 8 lower-case hex digits; empty for an empty name.
QString instanceTag(const QString &tempPath);

// The data files of one plug-in data folder and instance tag; all empty for an empty folder.
struct DataFilePaths {
    QString folder;        // the plug-in data folder, ending in "/"
    QString customFolder;  // folder + "custom/": the custom pose library
    QString settings;      // "settings_<tag>.dat"
    QString crashMarker;   // "crashed_<tag>.dat"
    QString instanceLock;  // "crashed_<tag>.lock": held by every live instance (finder/store/instancelock.h)
    QString ranks;         // "ranks_<tag>.dat"
    QString poseIndex;     // "poseIndex_<tag>.dat"
    QString reference;     // "reference.duf" (never tagged)
};
DataFilePaths dataFilePaths(const QString &folder, const QString &tag);

// Renames "settings.dat", "crashed.dat", "ranks.dat" and "poseIndex.dat" of the folder, in this
// order, to their tagged names. A tagged file already there is kept and the old one left as it
// is (the rename fails); a missing old file is skipped.
void renameOldDataFiles(const DataFilePaths &paths);

} // namespace tarnwick
