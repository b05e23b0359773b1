// Every preset fixture, hand-made or found by the fuzzer (fixtures/, fixtures/malformed/,
// fixtures/fuzz/), goes through the loader, the applier, the rotations reader and the mirror:
// no crash, the file itself untouched, and every channel of the figure still a finite number.
#include "scenetest.h"
#include "testfigure.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "presets/mirroring.h"
#include "presets/posecontrol.h"
#include "presets/presetapplier.h"
#include "presets/presetloader.h"
#include "presets/presetstate.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

#include <QDirIterator>

#include <cmath>

namespace {

QStringList fixtureFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(TARNWICK_TEST_DATA "/presets/fixtures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The first channel of the figure that is not a finite number, or an empty string.
QString nonFiniteChannel(DzSkeleton *figure)
{
    for (int slot = 0; slot < tarnwick::kBoneSlots; ++slot) {
        DzBone *b = tarnwick::boneAt(figure, slot);
        for (DzFloatProperty *c : {b->getXRotControl(), b->getYRotControl(), b->getZRotControl(), b->getXPosControl(),
                                   b->getYPosControl(), b->getZPosControl()}) {
            if (!std::isfinite(c->getValue(0)))
                return b->getName() + "/" + c->getName();
        }
    }
    for (DzFloatProperty *c : {figure->getXRotControl(), figure->getYRotControl(), figure->getZRotControl(),
                               figure->getXPosControl(), figure->getYPosControl(), figure->getZPosControl()}) {
        if (!std::isfinite(c->getValue(0)))
            return c->getName();
    }
    for (const QString &name : tarnwick::controlNames(tarnwick::currentFigureKind())) {
        if (!std::isfinite(tarnwick::findPoseControl(name, figure)->getValue(0)))
            return name;
    }
    return QString();
}

using FixtureTest = SceneTest;

TEST_F(FixtureTest, EveryFixtureReadsWithoutHarm)
{
    const QStringList files = fixtureFiles();
    ASSERT_GE(files.size(), 20);
    DzSkeleton *figure = testfigure::addFigure("Genesis8Female");
    tarnwick::setTempFolder(m_dir.path());
    tarnwick::MirrorOptions whole;
    whole.wholeFigure = whole.includeFace = whole.includeChildren = true;
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray before = fileBytes(file);
        EXPECT_LE(tarnwick::loadPresetBytes(file, 1024), 1024);
        tarnwick::applyPosePreset(file, true);
        tarnwick::applyBoneRotationsFromText(figure, QStringLiteral("lShin"), 0);
        tarnwick::mirrorPresetFile(file, path("mirrored.duf"), figure, whole);
        tarnwick::applyMirroredPose(figure, whole);
        EXPECT_EQ(fileBytes(file), before);
        EXPECT_EQ(nonFiniteChannel(figure), QString());
    }
    tarnwick::setTempFolder(QString());
}

} // namespace
