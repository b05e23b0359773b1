/*
 * Puts the host's global scene and dialog answering into a known state for a test, and looks up
 * figures, bones and channels by name or axis. The scene and the dialog queue and log outlive a
 * single test, so fixtures reset them here.
 */
#include "common/scenesetup.h"

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <gtest/gtest.h>

void freshScene()
{
    dzInitCore();
    dzScene->clear();
    dzScene->setTime(0);
}

DzSkeleton *addSelectedFigure(const char *name)
{
    DzSkeleton *figure = DzFigureFactory::createFigure(QLatin1String(name));
    EXPECT_NE(figure, nullptr) << name;
    // EXPECT_NE records the failure but goes on, so the null must be stopped here.
    if (!figure)
        return nullptr;
    dzScene->addNode(figure);
    dzScene->setPrimarySelection(figure);
    return figure;
}

DzBone *boneOf(const DzSkeleton *figure, const char *name)
{
    DzBone *b = figure ? figure->findBone(QLatin1String(name)) : nullptr;
    EXPECT_NE(b, nullptr) << name;
    return b;
}

bool figureLacksControl(const QString &figureName, const QString &control)
{
    return figureName.endsWith(QLatin1String("Male")) && control.contains(QLatin1String("breast"), Qt::CaseInsensitive);
}

DzFloatProperty *rotationChannel(const DzBone *bone, int axis)
{
    // Any axis other than 0 or 1 gives the z channel.
    return axis == 0 ? bone->getXRotControl() : axis == 1 ? bone->getYRotControl() : bone->getZRotControl();
}

void startAnsweringDialogs()
{
    DzDialogAnswers::setEnabled(true);
    // Answers and entries left by an earlier test would otherwise be taken for this one's.
    DzDialogAnswers::clearQueue();
    DzDialogAnswers::clearLog();
}

void stopAnsweringDialogs()
{
    DzDialogAnswers::clearQueue();
    DzDialogAnswers::setEnabled(false);
}

QStringList dialogKinds()
{
    QStringList kinds;
    for (const DzDialogAnswers::Entry &e : DzDialogAnswers::log())
        kinds << e.kind;
    return kinds;
}

DzDialogAnswers::Entry lastDialog()
{
    const QList<DzDialogAnswers::Entry> log = DzDialogAnswers::log();
    return log.isEmpty() ? DzDialogAnswers::Entry() : log.last();
}
