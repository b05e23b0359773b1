#include "finder/browse/customposes.h"

#include "figure/figuredetect.h"
#include "finder/browse/browsematches.h"
#include "finder/browse/browsing.h"
#include "finder/browse/poselabel.h"
#include "finder/browse/posepresetfile.h"
#include "finder/scan/posescanner.h"
#include "finder/store/finderstate.h"
#include "finder/store/poseindex.h"
#include "finder/store/savewarning.h"
#include "finder/store/tarnwicksettings.h"
#include "presets/filenames.h"

#include <dzapp.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace tarnwick {

namespace {

// Preset kinds the writer takes: 0 writes a female ("G8F") preset, any other a male one.
constexpr int kFemalePresetKind = 0;
constexpr int kMalePresetKind = 1;

void warn(const QString &text)
{
    QMessageBox::warning(dzApp ? dzApp->getDialogParent() : nullptr, QStringLiteral("Error"), text, QMessageBox::Ok);
}

// The chosen file name with the library's extension: a pose saved without it would be missed by
// the scanner and lose four letters of its name on the browse page.
QString withPresetExtension(const QString &path)
{
    return path.endsWith(QLatin1String(".duf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".duf");
}

// The position of the entry whose path is exactly path; -1 when none.
int indexPositionOf(const QString &path)
{
    const FinderState &f = finderState();
    for (int i = 0; i < f.indexCount; ++i) {
        if (f.entries[std::size_t(i)].path == path)
            return i;
    }
    return -1;
}

// Indexes the file just written from figure: its own entry again, else a new last entry (none
// with a full index, which the user is told). An accepted pose takes its sex from the figure it was saved from: the
// preset's text and a name the user chose say nothing reliable about it, and a male pose
// filed as female would hide from the male filter. The index file is written when an entry
// changed.
void indexCustomPose(const QString &path, DzSkeleton *figure, bool female)
{
    allocateFinderTables();
    FinderState &f = finderState();
    int i = indexPositionOf(path);
    if (i < 0) {
        if (!reserveIndexEntries(f.indexCount + 1)) {
            QMessageBox::warning(dzApp ? dzApp->getDialogParent() : nullptr, QStringLiteral("Info"),
                                 QStringLiteral("The pose was saved, but not indexed: the Pose Finder's index is "
                                                "full (%1 poses).")
                                     .arg(indexEntryLimit()),
                                 QMessageBox::Ok);
            return;
        }
        i = f.indexCount;
        indexPoseFile(i, path, figure);
        ++f.indexCount;
    } else {
        indexPoseFile(i, path, figure);
    }
    PoseIndexEntry &e = f.entries[std::size_t(i)];
    if (e.kind == kFemalePoseKind || e.kind == kMalePoseKind)
        e.kind = female ? kFemalePoseKind : kMalePoseKind;
    invalidateBrowseMatches();
    if (!writePoseIndex())
        warnNotSaved(finderPaths().poseIndexFile);
}

} // namespace

QString customPoseFolder()
{
    const QString &folder = finderPaths().dataFolder;
    return folder.isEmpty() ? QString() : folder + QStringLiteral("custom/");
}

bool saveCustomPose()
{
    DzSkeleton *figure = figureOf(dzScene ? dzScene->getPrimarySelection() : nullptr);
    if (!figure || !detectFigureKind(figure)) {
        warn(QStringLiteral("Please select a Genesis 8 figure first."));
        return false;
    }
    const QString folder = customPoseFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        warn(QStringLiteral("Could not find Custom Pose Library folder."));
        return false;
    }
    const QString chosen = QFileDialog::getSaveFileName(nullptr, QString(), folder,
                                                        QStringLiteral("Custom Pose Library Files (*.duf)"));
    if (chosen.isEmpty())
        return false;
    const QString path = withPresetExtension(chosen);
    const bool female = figure->getName().contains(QLatin1String("female"), Qt::CaseInsensitive);
    // An entry is made only for a file that holds this pose: a failed write keeps the old file,
    // and re-measuring the figure for it would give the entry a signature of another pose.
    if (!savePosePresetFile(path, female ? kFemalePresetKind : kMalePresetKind)) {
        warn(QStringLiteral("Could not save the pose to '%1'.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    indexCustomPose(path, figure, female);
    return true;
}

bool deleteCustomPose()
{
    const int position = tarnwickSettings().browsePosition;
    if (!isCustomPose(position))
        return false;  // never an installed product's file
    const QString path = finderState().entries[std::size_t(position)].path;
    if (QMessageBox::question(nullptr, QStringLiteral("Tarnwick - Delete Custom Pose"),
                              QStringLiteral("Pose named '%1' will be permanently deleted. Are you sure?")
                                  .arg(readableFileName(poseFileName(path, false))),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    if (removeFileByName(path)) {
        removeIndexEntry(position);
        if (!writePoseIndex())
            warnNotSaved(finderPaths().poseIndexFile);
    }
    // The position now names the next entry: the next matching pose takes the deleted one's place.
    countMatches();
    refreshCurrentPose(true);
    return true;
}

} // namespace tarnwick
