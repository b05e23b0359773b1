#pragma once

// Scene, figure and dialog set-up shared by the fixtures.

#include <dzdialoganswers.h>

#include <QList>
#include <QStringList>

class DzBone;
class DzFloatProperty;
class DzSkeleton;

// Makes the host core and leaves an empty scene at time 0.
void freshScene();
// Adds the built-in figure of that name to the scene and makes it the primary selection; the
// test fails (and nullptr comes back) when there is no such figure.
DzSkeleton *addSelectedFigure(const char *name = "Genesis8Female");
// The figure's bone of that name; the test fails when it is missing.
DzBone *boneOf(const DzSkeleton *figure, const char *name);
// Whether a built-in figure goes without that control of its kind's table: the male figures, like
// the real ones, have no breast controls.
bool figureLacksControl(const QString &figureName, const QString &control);
// A bone's rotation channel: axis 0, 1, 2 for x, y, z.
DzFloatProperty *rotationChannel(const DzBone *bone, int axis);

// Message boxes and file dialogs are answered from an empty queue with a fresh log, or no longer.
void startAnsweringDialogs();
void stopAnsweringDialogs();
// The kinds ("question", "warning", "save", ...) of every dialog answered so far, and the last
// one answered (a default entry when none was).
QStringList dialogKinds();
DzDialogAnswers::Entry lastDialog();
