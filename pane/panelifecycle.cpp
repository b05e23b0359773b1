#include "pane/panelifecycle.h"

#include "finder/finderstate.h"
#include "finder/poseindex.h"
#include "finder/poseranks.h"
#include "finder/browsestate.h"
#include "finder/crashmarker.h"
#include "pane/panestate.h"
#include "pane/pictures.h"
#include "pane/settingsfile.h"
#include "presets/safewrite.h"
#include "finder/tarnwicksettings.h"

#include <dzaction.h>
#include <dzactionmgr.h>
#include <dzapp.h>
#include <dzappsettings.h>
#include <dzmainwindow.h>

#include <QFile>
#include <QMessageBox>

namespace tarnwick {

namespace {

const QString kSettingsGroup = QStringLiteral("TARNWICK_settings");
const QString kDockedKey = QStringLiteral("docked");

DzActionMgr *actionMgr()
{
    DzMainWindow *main = dzApp ? dzApp->getInterface() : nullptr;
    return main ? main->getActionMgr() : nullptr;
}

} // namespace

void resetModuleState()
{
    DzTarnwickPane *pane = paneState().pane;
    paneState() = PaneState();
    paneState().pane = pane;
    browseState() = BrowseState();
    tarnwickSettings() = TarnwickSettings();
}

void setUpDataFiles(const QString &hostDataFolder, const QString &hostTempPath)
{
    PaneState &s = paneState();
    s.instanceTag = instanceTag(hostTempPath);
    s.files = dataFilePaths(pluginDataFolder(hostDataFolder), s.instanceTag);
    crashMarker() = CrashMarker{s.files.folder, s.files.crashMarker};
    // Without a data folder the Pose Finder gets no file names at all, rather than bare names
    // that would resolve against whatever the working folder happens to be.
    if (s.files.folder.isEmpty())
        finderPaths() = FinderPaths();
    else
        setFinderFiles(s.files.folder, s.instanceTag);
    renameOldDataFiles(s.files);
}

bool handleCrashMarker()
{
    if (crashMarkerValue() != kCrashMarkerValue)
        return false;
    QMessageBox::warning(nullptr, QStringLiteral("Tarnwick plugin - Warning"),
                         QStringLiteral("Something went wrong the last time the Tarnwick plugin was loaded\n"
                                        "and Daz Studio crashed. If the problem persists,\n"
                                        "remove the Tarnwick.dll file from the 'plugins' folder\n"
                                        "in the main Daz Studio folder installation directory"),
                         QMessageBox::Ok);
    const DataFilePaths &f = paneState().files;
    for (const QString &path : {f.settings, f.ranks, f.poseIndex}) {
        if (!path.isEmpty())
            QFile::remove(path);
    }
    return true;
}

void setPaneActionIcon()
{
    DzActionMgr *mgr = actionMgr();
    DzAction *action = mgr ? mgr->findAction(QStringLiteral("DzTarnwickPaneAction")) : nullptr;
    if (!action || dzApp->getTempPath().isEmpty())
        return;
    const QString path = dzApp->getTempPath() + QStringLiteral("/icon.png");
    // An icon file cut short by a full disk would show as a broken picture: the old one stays.
    writeFileSafely(path, pluginIconPng());
    action->setIcon(path);
}

void enableAboutAction()
{
    DzActionMgr *mgr = actionMgr();
    if (DzAction *about = mgr ? mgr->findAction(QStringLiteral("TarnwickAboutAction")) : nullptr)
        about->setEnabled(true);
}

void readDataFiles()
{
    readSettingsFile(paneState().files.settings);
    loadRanks();
    loadPoseIndex();
    validateBrowsePosition();
}

void writeDataFiles()
{
    const DataFilePaths &f = paneState().files;
    writeSettingsFile(f.folder, f.settings);
    writeRanks();
}

bool readDockedFlag() { return DzAppSettings(kSettingsGroup).getBoolValue(kDockedKey, false); }

void storeDockedFlag(bool docked) { DzAppSettings(kSettingsGroup).setBoolValue(kDockedKey, docked); }

} // namespace tarnwick
