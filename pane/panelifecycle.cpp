#include "pane/panelifecycle.h"

#include "finder/store/browsestate.h"
#include "finder/store/crashmarker.h"
#include "finder/store/finderstate.h"
#include "finder/store/instancelock.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/panestate.h"
#include "pane/pictures.h"
#include "pane/settingsfile.h"
#include "presets/regularfile.h"
#include "presets/safewrite.h"

#include <dzaction.h>
#include <dzactionmgr.h>
#include <dzapp.h>
#include <dzappsettings.h>
#include <dzmainwindow.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace tarnwick {

namespace {

const QString kSettingsGroup = QStringLiteral("TARNWICK_settings");
const QString kDockedKey = QStringLiteral("docked");

DzActionMgr *actionMgr()
{
    DzMainWindow *main = dzApp ? dzApp->getInterface() : nullptr;
    return main ? main->getActionMgr() : nullptr;
}

// The bytes of the regular file at path; empty when it cannot be read.
QByteArray regularFileBytes(const QString &path)
{
    QFile file;
    return openRegularFile(file, path) ? file.readAll() : QByteArray();
}

// Whether anything (a file, a link, a FIFO) is at path.
bool somethingAt(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && (info.exists() || info.isSymLink());
}

} // namespace

void resetModuleState()
{
    const PaneState before = paneState();
    paneState() = PaneState();
    paneState().pane = before.pane;
    paneState().toolTipTimer = before.toolTipTimer;
    paneState().infoBannerTimer = before.infoBannerTimer;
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

bool startInstance()
{
    const DataFilePaths &f = paneState().files;
    if (!f.folder.isEmpty())
        QDir().mkpath(f.folder);
    InstanceLock &lock = instanceLock();
    releaseInstanceLock(lock);
    lock = takeInstanceLock(f.instanceLock);
    bool crashed = false;
    if (lock.alone) {
        removeLeftovers();
        crashed = crashMarkerValue() == kCrashMarkerValue;
        // The next start begins from defaults and an empty index, but the user's favorites and
        // settings are moved aside rather than deleted, so they can be brought back.
        if (crashed) {
            for (const QString &path : {f.settings, f.ranks, f.poseIndex})
                moveAside(path, kCrashedSuffix);
        }
    }
    setCrashMarker();
    // The warning waits for the user, and other instances must not wait for it to start.
    shareInstanceLock(lock);
    return crashed;
}

void endInstance() { releaseInstanceLock(instanceLock()); }

void warnLastStartCrashed()
{
    QMessageBox::warning(nullptr, QStringLiteral("Tarnwick plugin - Warning"),
                         QStringLiteral("Something went wrong the last time the Tarnwick plugin was loaded\n"
                                        "and Daz Studio crashed. If the problem persists,\n"
                                        "remove the Tarnwick.dll file from the 'plugins' folder\n"
                                        "in the main Daz Studio folder installation directory"),
                         QMessageBox::Ok);
}

bool moveAside(const QString &path, const char *suffix)
{
    if (!somethingAt(path))
        return false;
    const QString aside = path + QLatin1String(suffix);
    // rename() replaces an older copy in one step; a failure leaves both names as they were.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        return true;
    qWarning("tarnwick: could not move %s aside to %s", qPrintable(QDir::toNativeSeparators(path)),
             qPrintable(QDir::toNativeSeparators(aside)));
    return false;
}

void removeLeftovers()
{
    const DataFilePaths &f = paneState().files;
    removeLeftoverTemporaries(f.folder);
    removeLeftoverTemporaries(f.customFolder);
    if (dzApp)
        removeLeftoverTemporaries(dzApp->getTempPath());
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
    // A settings or ranks file that is there but cannot be read whole (cut short, another
    // version, absurd counts) is kept under another name: the destructor writes a fresh one.
    const DataFilePaths &f = paneState().files;
    const bool settingsRead = readSettingsFile(f.settings);
    if (!settingsRead)
        moveAside(f.settings, kUnreadSuffix);
    // The file's own bytes: an older version, or extra bytes, are written again as usual.
    paneState().settingsAsSaved = settingsRead ? regularFileBytes(f.settings) : QByteArray();
    if (!loadRanks())
        moveAside(f.ranks, kUnreadSuffix);
    loadPoseIndex();
    validateBrowsePosition();
}

bool saveSettingsIfChanged()
{
    const DataFilePaths &f = paneState().files;
    const QByteArray bytes = settingsBytes(tarnwickSettings());
    if (bytes == paneState().settingsAsSaved && isRegularFile(f.settings))
        return true;
    if (!writeSettingsFile(f.folder, f.settings))
        return false;
    paneState().settingsAsSaved = bytes;
    return true;
}

void writeDataFiles()
{
    saveSettingsIfChanged();
    writeRanks();
}

bool readDockedFlag() { return DzAppSettings(kSettingsGroup).getBoolValue(kDockedKey, false); }

void storeDockedFlag(bool docked) { DzAppSettings(kSettingsGroup).setBoolValue(kDockedKey, docked); }

} // namespace tarnwick
