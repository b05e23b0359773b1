#pragma once

// What the pane does when it is made and destroyed, step by step, as free functions over the
// module state. The pane's constructor and destructor (pane/dztarnwickpane.cpp) call them in
// order; tests call them to check one step at a time.

#include <QString>

namespace tarnwick {

// Puts the pane, browse and settings state back to their defaults (a new pane starts from its
// files, not from what an earlier pane in the same process left behind).
void resetModuleState();

// Steps 2 to 5: the plug-in data folder from the host's data folder, the instance tag from the
// host's temporary folder, the data file paths (also handed to the Pose Finder and the crash
// marker), then the one-time rename of older untagged file names.
void setUpDataFiles(const QString &hostDataFolder, const QString &hostTempPath);

// Step 6: when the crash marker holds 77, warns that the last start crashed and deletes the
// settings, ranks and pose index files (not the marker). True when it warned.
bool handleCrashMarker();

// Step 14: writes the plug-in icon to tempPath + "/icon.png" and gives it to the pane action
// "DzTarnwickPaneAction"; nothing without a main window, that action or a temporary folder.
void setPaneActionIcon();
// Enables the About action "TarnwickAboutAction" when the action manager has it.
void enableAboutAction();

// Steps 21 and 22: the settings file, then the ranks and the pose index files, then the check of
// the stored browse position against the index just read.
void readDataFiles();

// The destructor's saving: the settings file, then the ranks file.
void writeDataFiles();

// The host settings group "TARNWICK_settings", key "docked".
bool readDockedFlag();
void storeDockedFlag(bool docked);

} // namespace tarnwick
