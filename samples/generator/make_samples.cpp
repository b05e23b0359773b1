// Writes the bundled sample content: a small pose library for the built-in Genesis 8 figures,
// posed on the stand-in host's figures and saved with the plug-in's own preset writer, so the
// studio has something for the Pose Finder to scan, classify and de-duplicate: at least two poses
// of every category from sitting to upside down (tests/finder/scan/samples_test.cpp holds them to it).
// The female poses are written gzip-compressed and the male ones plain, as installed libraries mix
// both; the male figure has no breast controls, so its poses carry none and read as male poses.
// A few poses carry a product thumbnail beside them, as installed products do: a PNG named like
// the preset, a silhouette of the posed figure on a backdrop, for the Pose Sheet's cards.
//
// Angles are channel degrees. A right-handed turn about +X swings a downward limb backwards, so a
// thigh bends forward with a negative X angle and a knee bends with a positive one; the figure's
// left is +X, so a positive Z angle lifts the left arm and a negative one the right arm.

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "presets/posereset.h"
#include "presets/presetwriter.h"

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct BoneAngles {
    const char *bone;
    float x, y, z;
};

struct SamplePose {
    const char *file;           // relative to the figure's pose folder
    QVector<BoneAngles> angles;
    bool thumbnail = false;     // a product picture is written beside the preset
};

const QVector<SamplePose> &femalePoses()
{
    static const QVector<SamplePose> poses = {
        {"Stand 01 Relaxed.duf",
         {{"lShldrBend", 0, 0, -20}, {"rShldrBend", 0, 0, 20}, {"head", 5, 0, 0}, {"lForearmBend", 0, -10, 0},
          {"rForearmBend", 0, 10, 0}}},
        {"Stand 02 Contrapposto.duf",
         {{"hip", 0, 10, 0}, {"pelvis", 0, 0, 6}, {"lThighBend", -8, 0, -4}, {"lShin", 12, 0, 0},
          {"abdomenLower", 0, -6, -4}, {"chestUpper", 0, -4, 3}, {"neckLower", 0, 8, 0},
          {"lShldrBend", 0, 0, -30}, {"rShldrBend", 0, 0, 25}}},
        {"Stand 03 Arms Up.duf",
         {{"lShldrBend", 0, 0, 110}, {"rShldrBend", 0, 0, -110}, {"lForearmBend", 0, -15, 0},
          {"rForearmBend", 0, 15, 0}, {"head", -15, 0, 0}},
         true},
        {"Sit 01 Chair.duf",
         {{"lThighBend", -90, 0, 0}, {"rThighBend", -90, 0, 0}, {"lShin", 90, 0, 0}, {"rShin", 90, 0, 0},
          {"abdomenLower", 8, 0, 0}, {"lShldrBend", 0, 0, -35}, {"rShldrBend", 0, 0, 35},
          {"lForearmBend", 0, -50, 0}, {"rForearmBend", 0, 50, 0}},
         true},
        {"Sit 02 Floor Cross Legged.duf",
         {{"lThighBend", -75, 0, 45}, {"rThighBend", -75, 0, -45}, {"lShin", 140, 0, 0},
          {"rShin", 140, 0, 0}, {"abdomenLower", 15, 0, 0}, {"chestLower", 8, 0, 0}}},
        {"Lie 01 Back.duf",
         {{"hip", -90, 0, 0}, {"lShldrBend", 0, 0, 20}, {"rShldrBend", 0, 0, -20}, {"head", 0, 20, 0}}},
        // One arm reaching forward, one knee bent: unlike the male reading pose, and no mirror of it.
        {"Lie 02 Belly.duf",
         {{"hip", 90, 0, 0}, {"lShldrBend", 0, 0, 10}, {"rShldrBend", 0, 0, -150}, {"head", -20, 30, 0},
          {"lForearmBend", 0, -20, 0}, {"lShin", 95, 0, 0}, {"lThighBend", 15, 0, 0}}},
        {"Lie 03 Left Side.duf",
         {{"hip", 0, 0, -90}, {"lThighBend", -40, 0, 0}, {"lShin", 60, 0, 0}, {"rThighBend", -20, 0, 0},
          {"rShin", 30, 0, 0}}},
        // Knees drawn up together: not the mirror image of the left side, so both stay.
        {"Lie 04 Right Side.duf",
         {{"hip", 0, 0, 90}, {"rThighBend", -60, 0, 0}, {"rShin", 90, 0, 0}, {"lThighBend", -60, 0, 0},
          {"lShin", 90, 0, 0}, {"lShldrBend", 0, 0, -10}, {"rShldrBend", 0, 0, 60}}},
        {"Handstand.duf",
         {{"hip", 0, 0, 180}, {"lShldrBend", 0, 0, 150}, {"rShldrBend", 0, 0, -150},
          {"lThighBend", 0, 0, 10}, {"rThighBend", 0, 0, -10}}},
        // A mirror pair: the scan keeps the first one walked.
        {"Point Left.duf",
         {{"lShldrBend", 0, -20, 85}, {"lForearmBend", 0, -5, 0}, {"head", 0, 35, 0},
          {"chestUpper", 0, 10, 0}, {"lThighBend", -10, 0, 0}}},
        {"Point Right.duf",
         {{"rShldrBend", 0, 20, -85}, {"rForearmBend", 0, 5, 0}, {"head", 0, -35, 0},
          {"chestUpper", 0, -10, 0}, {"rThighBend", -10, 0, 0}}},
        // An exact copy in another folder: the scan drops it as a duplicate.
        {"Extras/Stand 01 Relaxed.duf",
         {{"lShldrBend", 0, 0, -20}, {"rShldrBend", 0, 0, 20}, {"head", 5, 0, 0}, {"lForearmBend", 0, -10, 0},
          {"rForearmBend", 0, 10, 0}}},
    };
    return poses;
}

const QVector<SamplePose> &malePoses()
{
    static const QVector<SamplePose> poses = {
        {"Stand Guard.duf",
         {{"lShldrBend", 0, 0, -25}, {"rShldrBend", 0, 0, 25}, {"lThighBend", 0, 0, 6},
          {"rThighBend", 0, 0, -6}, {"chestUpper", -5, 0, 0}}},
        {"Sit Stool.duf",
         {{"lThighBend", -85, 0, 10}, {"rThighBend", -85, 0, -10}, {"lShin", 70, 0, 0}, {"rShin", 95, 0, 0},
          {"abdomenUpper", 12, 0, 0}, {"lForearmBend", 0, -70, 0}, {"rForearmBend", 0, 70, 0}}},
        {"Lie Back Resting.duf",
         {{"hip", -90, 0, 0}, {"lShldrBend", 0, 0, 140}, {"rShldrBend", 0, 0, -140},
          {"lForearmBend", 0, -120, 0}, {"rForearmBend", 0, 120, 0}}},
        {"Lie Belly Reading.duf",
         {{"hip", 90, 0, 0}, {"head", -40, 0, 0}, {"lShldrBend", 0, 0, 70}, {"rShldrBend", 0, 0, -70},
          {"lForearmBend", 0, -100, 0}, {"rForearmBend", 0, 100, 0}, {"lShin", 60, 0, 0}, {"rShin", 80, 0, 0}}},
        {"Lie Left Side Curled.duf",
         {{"hip", 0, 0, -90}, {"lThighBend", -70, 0, 0}, {"rThighBend", -70, 0, 0}, {"lShin", 100, 0, 0},
          {"rShin", 100, 0, 0}, {"chestUpper", 15, 0, 0}, {"lShldrBend", 0, -40, 0}, {"rShldrBend", 0, 40, 0}}},
        {"Lie Right Side Propped.duf",
         {{"hip", 0, 0, 90}, {"lThighBend", -30, 0, 0}, {"lShin", 40, 0, 0}, {"rThighBend", -5, 0, 0},
          {"rShin", 10, 0, 0}, {"lShldrBend", 0, 0, 60}, {"rShldrBend", 0, 0, -80}, {"rForearmBend", 0, 90, 0}}},
        {"Headstand.duf",
         {{"hip", 0, 0, 180}, {"lThighBend", 0, 0, 25}, {"rThighBend", 0, 0, -25}, {"lShin", 20, 0, 0},
          {"rShin", 20, 0, 0}, {"lShldrBend", 0, -60, 120}, {"rShldrBend", 0, 60, -120}}},
    };
    return poses;
}

void poseFigure(DzSkeleton *figure, const SamplePose &pose)
{
    tarnwick::resetWholePose(figure, 0);
    for (const BoneAngles &a : pose.angles) {
        DzBone *bone = figure->findBone(QString::fromLatin1(a.bone));
        if (!bone) {
            std::fprintf(stderr, "make_samples: no bone %s\n", a.bone);
            continue;
        }
        bone->getXRotControl()->setValue(0, a.x);
        bone->getYRotControl()->setValue(0, a.y);
        bone->getZRotControl()->setValue(0, a.z);
    }
}

// The product picture of the posed figure: every bone drawn as a thick line from its parent, seen
// half from the front and half from the figure's left, on a warm backdrop with a floor.
bool writeThumbnail(DzSkeleton *figure, const QString &path)
{
    constexpr int kSide = 256;
    QImage picture(kSide, kSide, QImage::Format_ARGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient backdrop(0, 0, 0, kSide);
    backdrop.setColorAt(0.0, QColor(236, 200, 150));
    backdrop.setColorAt(0.7, QColor(170, 110, 80));
    backdrop.setColorAt(1.0, QColor(90, 60, 50));
    p.fillRect(picture.rect(), backdrop);
    p.fillRect(QRectF(0, kSide * 0.82, kSide, kSide * 0.18), QColor(70, 48, 40));

    const double turn = 0.9;  // radians about the vertical
    const auto project = [&](const DzVec3 &v) {
        const double x = v.m_x * std::cos(turn) + v.m_z * std::sin(turn);
        return QPointF(x, -double(v.m_y));
    };
    QVector<QLineF> lines;
    QRectF bounds;
    for (DzNode *node : figure->getNodeChildren(true)) {
        auto *bone = qobject_cast<DzBone *>(node);
        if (!bone || !bone->getNodeParent() || !qobject_cast<DzBone *>(bone->getNodeParent()))
            continue;
        const QLineF line(project(bone->getNodeParent()->getWSPos(0)), project(bone->getWSPos(0)));
        lines << line;
        bounds = bounds.isNull() ? QRectF(line.p1(), line.p2()).normalized()
                                 : bounds.united(QRectF(line.p1(), line.p2()).normalized());
    }
    if (lines.isEmpty())
        return false;
    const double scale = kSide * 0.7 / std::max(bounds.width(), bounds.height());
    const QPointF shift = QPointF(kSide / 2.0, kSide * 0.82) - QPointF(bounds.center().x(), bounds.bottom()) * scale;
    p.setPen(QPen(QColor(40, 30, 45), 7.0, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &line : lines)
        p.drawLine(shift + line.p1() * scale, shift + line.p2() * scale);
    p.end();
    return picture.save(path, "PNG");
}

bool writeLibrary(const QString &figureName, const QString &folder, const QVector<SamplePose> &poses,
                  bool compressed)
{
    DzSkeleton *figure = DzFigureFactory::createFigure(figureName);
    if (!figure)
        return false;
    dzScene->addNode(figure);
    dzScene->setPrimarySelection(figure);
    tarnwick::detectFigureKind(figure);
    for (const SamplePose &pose : poses) {
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(pose.file);
        QDir().mkpath(QFileInfo(path).absolutePath());
        poseFigure(figure, pose);
        tarnwick::writePosePreset(path, figureName.contains(QLatin1String("Female")) ? 0 : 1, compressed);
        std::printf("%s\n", qPrintable(path));
        if (pose.thumbnail) {
            const QString picture = path.left(path.size() - 4) + QLatin1String(".png");
            if (!writeThumbnail(figure, picture))
                return false;
            std::printf("%s\n", qPrintable(picture));
        }
    }
    dzScene->removeNode(figure);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The thumbnails are painted, which needs the GUI application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnwick-make-samples CONTENT_FOLDER\n");
        return 2;
    }
    dzInitCore();
    tarnwick::buildFigureTables();
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString poses = QStringLiteral("/Poses/Tarnwick Samples");
    const bool ok = writeLibrary(QStringLiteral("Genesis8Female"), root + "/People/Genesis 8 Female" + poses, femalePoses(), true)
                    && writeLibrary(QStringLiteral("Genesis8Male"), root + "/People/Genesis 8 Male" + poses, malePoses(), false);
    return ok ? 0 : 1;
}
