#pragma once

// What the pane does when it is made and destroyed, step by step, as free functions over the
// module state. The pane's constructor and destructor (pane/dztarnwickpane.cpp) call them in
// order; tests call them to check one step at a time.

#include <QString>

namespace tarnwick {

// Puts the pane, browse and settings state back to their defaults (a new pane starts from its
// files, not from what an earlier pane in the same process left behind); the pane and its two
// timers stay known.
void resetModuleState();

// First: the plug-in data folder from the host's data folder, the instance tag from the
// host's temporary folder, the data file paths (also handed to the Pose Finder and the crash
// marker), then the one-time rename of older untagged file names.
void setUpDataFiles(const QString &hostDataFolder, const QString &hostTempPath);

// Suffixes of data files moved aside: after a crash, and when a file could not be read.
constexpr char kCrashedSuffix[] = ".crashed";
constexpr char kUnreadSuffix[] = ".unread";

// Then takes this instance's lock on the data files (finder/store/instancelock.h). When no other
// instance is running: removes leftovers (removeLeftovers) and, when the crash marker holds 77,
// moves the settings, ranks and pose index files aside (moveAside with kCrashedSuffix; not the
// marker), so this start begins from defaults while the user's favorites can be brought back.
// A marker found while another instance runs is that instance's: nothing is touched. Then sets
// the crash marker and shares the lock. True when the last start crashed (warnLastStartCrashed).
bool startInstance();
// The warning that the last start crashed.
void warnLastStartCrashed();
// Gives up this instance's lock on the data files (the destructor, last).
void endInstance();

// Renames whatever is at path to path + suffix, replacing an older file of that name; false (and
// a line in the log when the rename failed) when nothing is at path or it cannot be renamed.
bool moveAside(const QString &path, const char *suffix);

// Removes the temporaries of writes that were killed (presets/safewrite.h) from the plug-in data
// folder, the custom pose folder and the host's temporary folder; nothing else is touched. Only
// for an instance that runs alone: another one's temporaries may be in the middle of a write.
void removeLeftovers();

// Writes the plug-in icon to tempPath + "/icon.png" and gives it to the pane action
// "DzTarnwickPaneAction"; nothing without a main window, that action or a temporary folder.
void setPaneActionIcon();
// Enables the About action "TarnwickAboutAction" when the action manager has it.
void enableAboutAction();

// Last: the settings file, then the ranks and the pose index files, then the check of
// the stored browse position against the index just read. A settings or ranks file that is there
// but cannot be read whole is moved aside with kUnreadSuffix, so the fresh one written later never
// replaces it.
void readDataFiles();

// Writes the settings file when the settings differ from what was last read or written, or the
// file is not there; true when nothing needed saving or the write succeeded.
bool saveSettingsIfChanged();

// The destructor's saving: the settings file, then the ranks file, each only when changed (or
// missing).
void writeDataFiles();

// The host settings group "TARNWICK_settings", key "docked".
bool readDockedFlag();
void storeDockedFlag(bool docked);

} // namespace tarnwick
