#pragma once

// The host as the Pose Finder's benchmarks meet it: one offscreen application for the binary,
// the scene with a selected Genesis 8 female figure, the figure and finder tables, a data folder
// of its own (removed with the studio) and message boxes answered by the host's test answers.

#include "bench/common/benchapp.h"
#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "finder/store/crashmarker.h"
#include "finder/store/finderstate.h"

#include <dzapp.h>
#include <dzdialoganswers.h>
#include <dzfigurefactory.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QTemporaryDir>

#include <memory>

namespace tarnwick {

struct BenchStudio {
    // tag names the data files ("poseIndex_<tag>.dat", ...).
    explicit BenchStudio(const QString &tag)
    {
        benchApplication();
        dzInitCore();
        dzScene->clear();
        buildFigureTables();
        allocateFinderTables();
        host = std::make_unique<DzApp>();
        dataFolder = temp.path() + QStringLiteral("/data/KWEN/Tarnwick/");
        setFinderFiles(dataFolder, tag);
        crashMarker() = {dataFolder, dataFolder + QStringLiteral("crash_%1.dat").arg(tag)};
        DzDialogAnswers::setEnabled(true);
        figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        dzScene->addNode(figure);
        dzScene->setPrimarySelection(figure);
        selectedFigure();
    }
    ~BenchStudio()
    {
        DzDialogAnswers::setEnabled(false);
        setFinderFiles(QString(), QString());
        crashMarker() = {};
        dzScene->clear();
        releaseFinderTables();
    }
    BenchStudio(const BenchStudio &) = delete;
    BenchStudio &operator=(const BenchStudio &) = delete;

    QTemporaryDir temp;
    QString dataFolder;
    std::unique_ptr<DzApp> host;
    DzSkeleton *figure = nullptr;
};

} // namespace tarnwick
