// The per-bone control lists and the built-in figures describe the same anatomy: the face list
// file of the figure data holds the same rows, and every bone is driven through ERC links by
// exactly the controls its list names.

#include "common/scenesetup.h"
#include "figure/bonetables.h"

#include <gtest/gtest.h>

#include <dzbone.h>
#include <dzcontroller.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QFile>
#include <QSet>
#include <QTextStream>

#include <memory>

using namespace tarnwick;

namespace {

// Turns a dotted list such as ".a.b." into the set {a, b}. Skipping empty parts drops what lies
// outside the first and last dots, so a lone "." gives the empty set.
QSet<QString> members(const QString &dotted)
{
    const QStringList parts = dotted.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return QSet<QString>(parts.cbegin(), parts.cend());
}

// Names of the properties that drive any channel of the bone through an ERC link.
QSet<QString> driversOf(const DzBone *bone)
{
    QSet<QString> names;
    const DzFloatProperty *channels[] = {
        bone->getXRotControl(), bone->getYRotControl(), bone->getZRotControl(),
        bone->getXPosControl(), bone->getYPosControl(), bone->getZPosControl(),
        bone->getXScaleControl(), bone->getYScaleControl(), bone->getZScaleControl(), bone->getScaleControl(),
    };
    for (const DzFloatProperty *channel : channels) {
        // A bone may lack a channel, and such a channel has no drivers to add.
        if (!channel)
            continue;
        for (int i = 0; i < channel->getNumControllers(); ++i) {
            // Other controller types fail the cast and are passed over, as is a link without a
            // source property. The set keeps a control once even when it drives several channels.
            const auto *link = qobject_cast<const DzERCLink *>(channel->getController(i));
            if (link && link->getProperty())
                names.insert(link->getProperty()->getName());
        }
    }
    return names;
}

// Each test runs once per built-in figure name. The tables are built once for the suite, since the
// tests only read them.
class FigureDataTest : public ::testing::TestWithParam<const char *> {
protected:
    static void SetUpTestSuite()
    {
        dzInitCore();
        buildFigureTables();
    }
};

} // namespace

TEST(FaceListFile, HoldsTheTableRows)
{
    buildFigureTables();
    QFile file(QStringLiteral(TARNWICK_SOURCE_DIR "/host/figures/face_bone_controls.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    QTextStream in(&file);
    // Collects the slots that had a row, so that the loop at the end can find missing ones; the
    // checks inside the reading loop cannot notice a row that isn't there.
    QSet<int> seen;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Asserted before any field is indexed: slot, bone name, Genesis 8 list and Genesis 8.1
        // list.
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        const int slot = fields[0].toInt();
        ASSERT_TRUE(slot >= 0 && slot < kBoneSlots) << line.toStdString();
        EXPECT_EQ(fields[1], boneNames().at(slot));
        // Compared as sets, so the file may name the controls in another order than the table.
        EXPECT_EQ(members(fields[2]), members(boneControls(FigureKind::Genesis8).at(slot))) << "Genesis 8 " << slot;
        EXPECT_EQ(members(fields[3]), members(boneControls(FigureKind::Genesis81).at(slot))) << "Genesis 8.1 " << slot;
        seen.insert(slot);
    }
    // Only the face slots must be present. The file may hold rows for other slots too, and those
    // are checked above in the same way.
    for (int slot = 94; slot <= 167; ++slot)
        EXPECT_TRUE(seen.contains(slot)) << "face row missing: " << slot;
}

TEST_P(FigureDataTest, EveryBoneIsDrivenByTheControlsOfItsList)
{
    // The figure never enters the scene, so the test owns it and frees it here.
    std::unique_ptr<DzSkeleton> figure(DzFigureFactory::createFigure(QLatin1String(GetParam())));
    ASSERT_NE(figure, nullptr);
    // "Genesis8_1Male" contains "8_1" and so uses the Genesis 8.1 lists; "Genesis8Male" does not.
    const FigureKind kind = QLatin1String(GetParam()).contains(QLatin1String("8_1")) ? FigureKind::Genesis81
                                                                                   : FigureKind::Genesis8;
    const QStringList &controls = controlNames(kind);
    // Restricts the compare to the kind's own controls, so a link from a property outside the
    // table is ignored.
    const QSet<QString> known(controls.cbegin(), controls.cend());
    for (int slot = 0; slot < kBoneSlots; ++slot) {
        const DzBone *bone = figure->findBone(boneNames().at(slot));
        ASSERT_NE(bone, nullptr) << slot;
        QSet<QString> listed = members(boneControls(kind).at(slot));
        // erase() returns the next iterator, so the loop moves on in either branch. For
        // Genesis8Male the eight controls listed for slot 169 shrink to the three arm controls, as
        // the other five have "Breast" in their names.
        for (auto it = listed.begin(); it != listed.end();)
            it = figureLacksControl(QLatin1String(GetParam()), *it) ? listed.erase(it) : std::next(it);
        // Equality works both ways: it catches a listed control that has no link and a linked
        // control that the list leaves out.
        EXPECT_EQ(driversOf(bone) & known, listed)
            << GetParam() << " slot " << slot << " " << boneNames().at(slot).toStdString();
    }
}

// Both sexes are needed as well as both kinds, since the male figures lack some of the listed
// controls.
INSTANTIATE_TEST_SUITE_P(BuiltInFigures, FigureDataTest,
                         ::testing::Values("Genesis8Female", "Genesis8Male", "Genesis8_1Female", "Genesis8_1Male"));
