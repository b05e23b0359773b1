// The built-in figures: their anatomy, controls and links, left/right symmetry, a rest pose that
// the Pose Finder's templates fit, and the figure factory's edges (unknown names, clothing, props,
// unreadable data). The plug-in's own tables say which bones and controls must be there.

#include "figure/bonetables.h"
#include "hostfixture.h"

#include <dzbone.h>
#include <dzcontroller.h>
#include <dzfigurefactory.h>
#include <dzmodifier.h>
#include <dzobject.h>
#include <dzskeleton.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <memory>
#include <ostream>
#include <utility>

using tarnwick::FigureKind;

namespace {

// ---------------------------------------------------------------------------------------------
// Helpers

// The control of that name as the plug-in looks it up: a figure property, else the value
// channel of a morph of the figure's object.
DzFloatProperty *findControl(const DzSkeleton *figure, const QString &name)
{
    // A figure property wins over a morph of the same name.
    if (auto *p = qobject_cast<DzFloatProperty *>(figure->findProperty(name)))
        return p;
    // A figure without an object has no morphs, so the search ends in null instead of reading
    // through a null object.
    const DzObject *object = figure->getObject();
    DzModifier *mod = object ? object->findModifier(name) : nullptr;
    // The class name check is what makes the static_cast valid; a modifier of another class counts
    // as not found.
    return mod && mod->inherits("DzMorph") ? static_cast<DzMorph *>(mod)->getValueChannel() : nullptr;
}

bool isMorph(const DzSkeleton *figure, const QString &name)
{
    // Both halves are needed: the first rules out a figure property, the second a name found
    // nowhere.
    return !figure->findProperty(name) && findControl(figure, name);
}

QList<DzFloatProperty *> rotationChannels(const DzNode *node)
{
    // In X, Y, Z order, so that an index into the list is also the axis number.
    return {node->getXRotControl(), node->getYRotControl(), node->getZRotControl()};
}

// True when driver drives one of the node's rotation channels through an ERC link.
bool drivesRotation(const DzFloatProperty *driver, const DzNode *node)
{
    // Looks at direct links only. A driver that acts through another control is not found, and
    // controllers of other classes are passed over.
    for (const DzFloatProperty *channel : rotationChannels(node))
        for (int i = 0; i < channel->getNumControllers(); ++i)
            if (auto *link = qobject_cast<DzERCLink *>(channel->getController(i)); link && link->getProperty() == driver)
                return true;
    return false;
}

QString mirrored(const QString &boneName)
{
    // The capital after the first letter marks a side: lShin becomes rShin, while lowerJaw, with a
    // small o, is returned unchanged. The size test comes first because it protects the look at
    // the second letter.
    if (boneName.size() > 1 && boneName[1].isUpper() && (boneName[0] == 'l' || boneName[0] == 'r'))
        return QString(QLatin1Char(boneName[0] == 'l' ? 'r' : 'l')) + boneName.mid(1);
    return boneName;
}

bool hasAncestor(const DzNode *node, const QString &name)
{
    // Starts at the parent, so a node is not its own ancestor.
    for (const DzNode *n = node->getNodeParent(); n; n = n->getNodeParent())
        if (n->getName() == name)
            return true;
    return false;
}

void setRotation(DzNode *node, double x, double y, double z)
{
    // Goes through setValue, so a clamped channel limits the angle it is given.
    node->getXRotControl()->setValue(0, float(x));
    node->getYRotControl()->setValue(0, float(y));
    node->getZRotControl()->setValue(0, float(z));
}

// Reflection in the plane x = 0, which divides left from right.
DzVec3 mirror(const DzVec3 &v) { return {-v.m_x, v.m_y, v.m_z}; }
// Under that reflection a turn about X keeps its sense and turns about Y and Z reverse, so angles
// of 10, 20, 30 on the left match 10, -20, -30 on the right.
DzQuat mirror(const DzQuat &q) { return DzQuat::fromComponents(q.m_x, -q.m_y, -q.m_z, q.m_w); }

// The other side's twin of a control of the table (pCTRLlHandFist and pCTRLrHandFist,
// eCTRLBrowUp-DownL and eCTRLBrowUp-DownR, facs_bs_MouthSmileLeft_div2 and ..._Right_div2), or an
// empty string for a control of the middle.
QString twinControl(const QString &name, const QStringList &table)
{
    // Tried from top to bottom, each in both directions. A spelling that gives no name of the
    // table is passed over, so a chance match inside a word does no harm.
    const std::pair<const char *, const char *> spellings[] = {
        {"Left", "Right"}, {"pCTRLl", "pCTRLr"}, {"pPBMl", "pPBMr"}, {"_L", "_R"}, {"L_HD_div2", "R_HD_div2"}};
    for (const auto &[left, right] : spellings) {
        for (const auto &[from, to] : {std::make_pair(left, right), std::make_pair(right, left)}) {
            // When the text to replace is absent, twin equals name, which the table holds as well.
            // The contains test on the next line keeps a control from becoming its own twin.
            const QString twin = QString(name).replace(QLatin1String(from), QLatin1String(to));
            if (name.contains(QLatin1String(from)) && table.contains(twin))
                return twin;
        }
    }
    // Last resort, for a side letter with nothing before it to mark it: eCTRLBrowUp-DownL gives
    // eCTRLBrowUp-DownR. Names that merely end in L or R fail the table lookup and count as middle
    // controls.
    if (name.endsWith(QLatin1Char('L')) || name.endsWith(QLatin1Char('R'))) {
        const QString twin = name.left(name.size() - 1) + QLatin1Char(name.endsWith(QLatin1Char('L')) ? 'R' : 'L');
        if (table.contains(twin))
            return twin;
    }
    return QString();
}

// ---------------------------------------------------------------------------------------------
// The four Genesis figures

struct GenesisCase {
    // Given to the factory, used as the test's suffix, and read for whether the figure is male.
    const char *name;
    // Selects the list of control names the figure is checked against.
    FigureKind kind;
    const char *jawOpener; // a control that moves the lower jaw
};

const GenesisCase kGenesis[] = {
    {"Genesis8Female", FigureKind::Genesis8, "eCTRLMouthOpen"},
    {"Genesis8Male", FigureKind::Genesis8, "eCTRLMouthOpen"},
    {"Genesis8_1Female", FigureKind::Genesis81, "facs_jnt_JawOpen"},
    {"Genesis8_1Male", FigureKind::Genesis81, "facs_jnt_JawOpen"},
};

// GoogleTest finds this by argument type and prints the name in failures instead of the struct's
// bytes.
void PrintTo(const GenesisCase &c, std::ostream *os) { *os << c.name; }

// HostTest already brings the test base class, so only the parameter interface is added here.
class GenesisFigureTest : public HostTest, public ::testing::WithParamInterface<GenesisCase> {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // Done before any test body asks for boneNames or controlNames.
        tarnwick::buildFigureTables();
        figure.reset(DzFigureFactory::createFigure(QLatin1String(GetParam().name)));
        // A fatal failure here makes GoogleTest skip the test body, so the tests use figure
        // without checking it again.
        ASSERT_NE(figure, nullptr);
    }
    // Null when the figure has no bone of that name.
    DzBone *bone(const QString &name) const { return figure->findBone(name); }

    // Owned by the test. The tests of this class do not add it to dzScene.
    std::unique_ptr<DzSkeleton> figure;
};

TEST_P(GenesisFigureTest, EveryTableBoneHangsFromTheHip)
{
    EXPECT_EQ(figure->getName(), QLatin1String(GetParam().name));
    // The count rules out bones beyond the table's slots, while the loop rules out missing ones.
    EXPECT_EQ(figure->getNumBones(), tarnwick::kBoneSlots);
    for (const QString &name : tarnwick::boneNames()) {
        const DzBone *b = bone(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        EXPECT_EQ(b->getSkeleton(), figure.get()) << name.toStdString();
        // Up the parents: bones of this figure only, up to the hip, which hangs from the figure.
        const DzNode *n = b;
        // Stops with n on the last bone below the figure node. For the hip itself the loop does
        // not run at all, and the check after it still holds.
        while (n->getNodeParent() != figure.get()) {
            n = n->getNodeParent();
            // Ends the climb when the parents run out, before the null node is used.
            ASSERT_NE(n, nullptr) << name.toStdString() << " does not reach the figure";
            ASSERT_TRUE(n->inherits("DzBone")) << name.toStdString();
            ASSERT_EQ(n->getSkeleton(), figure.get()) << name.toStdString();
        }
        EXPECT_EQ(n->getName(), QLatin1String("hip")) << name.toStdString();
    }
}

TEST_P(GenesisFigureTest, ChainsFollowTheAnatomy)
{
    // Each string runs from a bone up through its parents, so every name must be the direct parent
    // of the one before it.
    const char *const chains[] = {
        "lPinky3 lPinky2 lPinky1 lCarpal4 lHand lForearmTwist lForearmBend lShldrTwist lShldrBend lCollar "
        "chestUpper chestLower abdomenUpper abdomenLower hip",
        "lSmallToe2_2 lSmallToe2 lToe lMetatarsals lFoot lShin lThighTwist lThighBend pelvis hip",
        "rThumb3 rThumb2 rThumb1 rHand",
        "lEye head neckUpper neckLower chestUpper",
        "tongue04 tongue03 tongue02 tongue01 lowerJaw head",
        "lowerTeeth lowerJaw",
        "lNostril Nose upperFaceRig head",
        "LipBelow lowerFaceRig head",
        "rPectoral chestUpper",
    };
    for (const char *chain : chains) {
        const QStringList names = QString::fromLatin1(chain).split(QLatin1Char(' '));
        // Stops one short because the last name only serves as a parent: the four names of the
        // thumb chain give three checks.
        for (int i = 0; i + 1 < names.size(); ++i) {
            const DzBone *child = bone(names[i]);
            ASSERT_NE(child, nullptr) << names[i].toStdString();
            ASSERT_NE(child->getNodeParent(), nullptr);
            EXPECT_EQ(child->getNodeParent()->getName(), names[i + 1]) << chain;
        }
    }
    // Every face bone (upperTeeth to rEar) moves with the head.
    for (int slot = 91; slot <= 167; ++slot)
        EXPECT_TRUE(hasAncestor(bone(tarnwick::boneNames().at(slot)), QStringLiteral("head"))) << slot;
}

// Every control of its kind, except that a male figure, like the real ones, has no breast controls.
TEST_P(GenesisFigureTest, ResolvesEveryControlOfItsKind)
{
    for (const QString &name : tarnwick::controlNames(GetParam().kind)) {
        const DzFloatProperty *control = findControl(figure.get(), name);
        // The missing controls must really be absent. If a male figure gained one, this would fail
        // rather than pass unnoticed.
        if (figureLacksControl(QLatin1String(GetParam().name), name)) {
            EXPECT_EQ(control, nullptr) << name.toStdString();
            continue;
        }
        ASSERT_NE(control, nullptr) << name.toStdString();
        EXPECT_EQ(control->getName(), name);
        EXPECT_TRUE(control->isClamped()) << name.toStdString();
        EXPECT_LT(control->getMin(), control->getMax()) << name.toStdString();
        // Zero and one must both be within reach, as zero is the rest and the tests treat one as
        // the full movement. A range of -1 to 1 passes, 0 to 0.5 does not.
        EXPECT_TRUE(control->getMin() <= 0.0f && control->getMax() >= 1.0f) << name.toStdString();
        // A new figure stands in its rest pose, with nothing dialled in.
        EXPECT_EQ(control->getValue(0), 0.0f) << name.toStdString();
        // Face controls of 8.1 and the correctives live on the figure's object.
        if (name.startsWith(QLatin1String("facs_")) || name.startsWith(QLatin1String("pJCM")) ||
            name.startsWith(QLatin1String("pPBM"))) {
            EXPECT_TRUE(isMorph(figure.get(), name)) << name.toStdString();
        }
        // These have to be properties of the figure. Names starting with eCTRL are tied to neither
        // place, so both are accepted for them.
        if (name.startsWith(QLatin1String("pCTRL"))) {
            EXPECT_FALSE(isMorph(figure.get(), name)) << name.toStdString();
        }
    }
}

TEST_P(GenesisFigureTest, ControlsDriveTheirBones)
{
    const DzFloatProperty *hipBend = findControl(figure.get(), QStringLiteral("pCTRLHipBend"));
    ASSERT_NE(hipBend, nullptr);
    // One control spreads its bend over the trunk and both thighs, each bone through its own link.
    for (const char *name : {"hip", "pelvis", "lThighBend", "rThighBend", "abdomenLower", "chestUpper"})
        EXPECT_TRUE(drivesRotation(hipBend, bone(QLatin1String(name)))) << name;
    // A bone outside the list must give false, which also shows that the helper does not accept
    // everything.
    EXPECT_FALSE(drivesRotation(hipBend, bone(QStringLiteral("lShin"))));
    // The same links seen from the driver's end.
    EXPECT_GT(hipBend->getNumSlaveControllers(), 0);
    // Bones whose lists are empty have no links at all.
    for (const char *name : {"lHand", "rForearmBend", "upperTeeth", "lowerFaceRig", "lEar"})
        for (const DzFloatProperty *channel : rotationChannels(bone(QLatin1String(name))))
            EXPECT_EQ(channel->getNumControllers(), 0) << name;

    // Raising the knees brings the knee forward; back at zero the rest pose returns exactly.
    DzFloatProperty *kneesUp = findControl(figure.get(), QStringLiteral("pCTRLKneesUp"));
    // A bone's world position is that of its joint, so lShin stands for the knee.
    DzBone *shin = bone(QStringLiteral("lShin"));
    const DzVec3 knee = shin->getWSPos(0);
    kneesUp->setValue(0, 1.0f);
    // Forward is +Z.
    EXPECT_GT(shin->getWSPos(0).m_z, knee.m_z + 10.0f);
    kneesUp->setValue(0, 0.0f);
    // Can be exact because the control never wrote to the bone's own channels: at zero its links
    // add nothing.
    EXPECT_EQ(shin->getWSPos(0), knee);

    DzFloatProperty *jaw = findControl(figure.get(), QLatin1String(GetParam().jawOpener));
    ASSERT_NE(jaw, nullptr);
    jaw->setValue(0, 1.0f);
    // Only asks that the jaw has left its unrotated state, since the amount and axis may differ
    // between the two openers.
    EXPECT_FALSE(bone(QStringLiteral("lowerJaw"))->getLocalRot(0).isClose(DzQuat(), 1e-4));
}

TEST_P(GenesisFigureTest, CorrectivesFollowTheirBones)
{
    const DzFloatProperty *quad = findControl(figure.get(), QStringLiteral("pJCMFlexQuad_L"));
    ASSERT_NE(quad, nullptr);
    ASSERT_TRUE(isMorph(figure.get(), QStringLiteral("pJCMFlexQuad_L")));
    // Effective values are read here because the bone acts through a link and the morph's own
    // value stays zero.
    EXPECT_EQ(quad->getEffectiveValue(0), 0.0f);
    bone(QStringLiteral("lShin"))->getXRotControl()->setValue(0, 67.5f);
    // Half at 67.5 degrees means a scale of 1/135 per degree, so the corrective is full at 135
    // degrees.
    EXPECT_NEAR(quad->getEffectiveValue(0), 0.5, 1e-4);
    // Bending the knee the other way does not push the corrective below its minimum.
    bone(QStringLiteral("lShin"))->getXRotControl()->setValue(0, -3.0f);
    // The link alone would give about -0.022 at -3 degrees. The clamp on the effective value turns
    // that into exactly zero.
    EXPECT_EQ(quad->getEffectiveValue(0), 0.0f);
}

TEST_P(GenesisFigureTest, LeftAndRightAreMirrorImages)
{
    int pairs = 0;
    for (const QString &name : tarnwick::boneNames()) {
        // Takes each pair once, from its left bone, and drops middle bones such as lowerJaw that
        // only happen to start with l.
        if (!name.startsWith(QLatin1Char('l')) || mirrored(name) == name)
            continue;
        ++pairs;
        const DzBone *left = bone(name), *right = bone(mirrored(name));
        ASSERT_NE(right, nullptr) << name.toStdString();
        // Compared exactly, so the two sides must hold the same numbers with only the sign of X
        // changed.
        EXPECT_EQ(right->getOrigin(), mirror(left->getOrigin())) << name.toStdString();
        // Left is +X; without this check, a figure with its sides exchanged would still be
        // symmetric.
        EXPECT_GT(left->getOrigin().m_x, 0.0f) << name.toStdString();
        EXPECT_EQ(right->getRotationOrder(), left->getRotationOrder()) << name.toStdString();
        // A parent on the midline is its own mirror image, so lThighBend and rThighBend may both
        // hang from pelvis.
        EXPECT_EQ(right->getNodeParent()->getName(), mirrored(left->getNodeParent()->getName()));
        const QList<DzFloatProperty *> l = rotationChannels(left), r = rotationChannels(right);
        // Turns about X look the same in a mirror, so these limits are equal.
        EXPECT_EQ(r[0]->getMin(), l[0]->getMin()) << name.toStdString();
        EXPECT_EQ(r[0]->getMax(), l[0]->getMax()) << name.toStdString();
        for (int axis = 1; axis < 3; ++axis) {
            // Y and Z turns reverse, so the range is negated and its ends change places: -20 to 50
            // on the left is -50 to 20 on the right.
            EXPECT_EQ(r[axis]->getMin(), -l[axis]->getMax()) << name.toStdString() << " axis " << axis;
            EXPECT_EQ(r[axis]->getMax(), -l[axis]->getMin()) << name.toStdString() << " axis " << axis;
        }
        EXPECT_EQ(r[0]->isClamped(), l[0]->isClamped()) << name.toStdString();
    }
    // Keeps the test from passing with nothing compared, should the naming of the sides change.
    EXPECT_GT(pairs, 60);

    // Mirrored channel values and mirrored controls give mirrored positions.
    setRotation(bone(QStringLiteral("lShldrBend")), 10, 20, 30);
    setRotation(bone(QStringLiteral("rShldrBend")), 10, -20, -30);
    // The fist controls are added on top of the shoulder angles, so channel values and links are
    // tested together.
    findControl(figure.get(), QStringLiteral("pCTRLlHandFist"))->setValue(0, 0.8f);
    findControl(figure.get(), QStringLiteral("pCTRLrHandFist"))->setValue(0, 0.8f);
    findControl(figure.get(), QStringLiteral("pCTRLKneesUpLeft"))->setValue(0, 0.6f);
    findControl(figure.get(), QStringLiteral("pCTRLKneesUpRight"))->setValue(0, 0.6f);
    // Ends of long chains: a position here collects the error of every joint above it, which is
    // why a tolerance replaces the exact comparison.
    for (const char *name : {"lIndex3", "lThumb3", "lPinky3", "lToe", "lSmallToe4_2"})
        EXPECT_TRUE(vecNear(bone(mirrored(QLatin1String(name)))->getWSPos(0),
                            mirror(bone(QLatin1String(name))->getWSPos(0)), 1e-3))
            << name;
}

// A sided control set on one figure and its twin on another give mirror images, body and face:
// mirroring a pose is exact. Only the eyes of 8.1 are left out, as the tables give lEye and rEye
// uneven lists.
TEST_P(GenesisFigureTest, SidedControlsMoveTheirSidesInMirror)
{
    // A second figure keeps the two controls apart. On a single figure their effects would mix,
    // and a control that moved the wrong side could go unseen.
    std::unique_ptr<DzSkeleton> other(DzFigureFactory::createFigure(QLatin1String(GetParam().name)));
    ASSERT_NE(other, nullptr);
    const QStringList &table = tarnwick::controlNames(GetParam().kind);
    int sided = 0;
    for (const QString &name : table) {
        const QString twin = twinControl(name, table);
        // An empty twin means a control of the middle, which has no opposite to compare with.
        if (twin.isEmpty() || figureLacksControl(QLatin1String(GetParam().name), name))
            continue;
        // Counts controls, not pairs: each pair comes up twice, once from either side.
        ++sided;
        DzFloatProperty *control = findControl(figure.get(), name), *twinned = findControl(other.get(), twin);
        ASSERT_TRUE(control && twinned) << name.toStdString();
        control->setValue(0, 0.6f);
        twinned->setValue(0, 0.6f);
        // Walks all bones, not just those of the control's side, so a stray effect on the trunk or
        // the opposite limb shows up too. Middle bones are compared with the bone of the same
        // name.
        for (const QString &boneName : tarnwick::boneNames()) {
            if (GetParam().kind == FigureKind::Genesis81 && boneName.endsWith(QLatin1String("Eye")))
                continue;
            const DzBone *b = bone(boneName), *m = other->findBone(mirrored(boneName));
            EXPECT_TRUE(quatNear(m->getWSRot(0), mirror(b->getWSRot(0)), 1e-5))
                << name.toStdString() << " on " << boneName.toStdString();
            EXPECT_TRUE(vecNear(m->getWSPos(0), mirror(b->getWSPos(0)), 1e-3))
                << name.toStdString() << " on " << boneName.toStdString();
        }
        // Back to rest before the next name, or the poses would pile up and a failure would be
        // blamed on the wrong control.
        control->setValue(0, 0.0f);
        twinned->setValue(0, 0.0f);
    }
    EXPECT_GT(sided, 60);
}

// The Pose Finder compares thigh, shin and forearm rotations with fixed templates: the limits
// must admit them, and they must seat the figure.
TEST_P(GenesisFigureTest, RestPoseSuitsThePoseTemplates)
{
    struct Template {
        const char *bone;
        DzQuat rotation;
    };
    // Left and right rows are mirror images: the Y and Z components change sign, X and the last
    // one do not.
    const Template sitting[] = {
        {"lShin", DzQuat(-0.689, -0.104, 0.12, 0.707)},       {"rShin", DzQuat(-0.689, 0.104, -0.12, 0.707)},
        {"lThighBend", DzQuat(0.698, 0.036, -0.122, 0.704)},  {"rThighBend", DzQuat(0.698, -0.036, 0.122, 0.704)},
        {"lShldrBend", DzQuat(-0.004, 0, 0.13, 0.991)},       {"rShldrBend", DzQuat(-0.004, -0, -0.13, 0.991)},
        {"lForearmBend", DzQuat(0.268, 0.273, 0.008, 0.924)}, {"rForearmBend", DzQuat(0.268, -0.273, -0.008, 0.924)},
    };
    for (const Template &t : sitting) {
        DzBone *b = bone(QLatin1String(t.bone));
        // The rotation is stored through the bone's limited channels. If a limit cut an angle, the
        // rotation read back would differ from the template.
        b->setLocalRot(0, t.rotation);
        EXPECT_TRUE(quatNear(b->getLocalRot(0), t.rotation, 1e-5)) << t.bone << " is clamped away";
    }
    // Read after all eight rotations are set, because the knee moves with the thigh and the ankle
    // with both. Each of these bones starts at the joint the variable is named after.
    const DzVec3 hipJoint = bone(QStringLiteral("lThighBend"))->getWSPos(0);
    const DzVec3 knee = bone(QStringLiteral("lShin"))->getWSPos(0);
    const DzVec3 ankle = bone(QStringLiteral("lFoot"))->getWSPos(0);
    // Y is up and Z is forward, so a seated thigh gains Z and hardly changes Y, while the shin
    // loses Y.
    EXPECT_GT(knee.m_z - hipJoint.m_z, 30.0f) << "thigh forward";
    EXPECT_LT(std::fabs(knee.m_y - hipJoint.m_y), 15.0f) << "thigh level";
    EXPECT_LT(ankle.m_y, knee.m_y - 30.0f) << "shin down";
    EXPECT_LT(ankle.m_z, knee.m_z) << "shin back";

    // Standing: the arms a little further down than the rest's A pose.
    DzBone *shoulder = bone(QStringLiteral("lShldrBend"));
    // 0.259 and 0.966 are the sine and cosine of 15 degrees, so this is a turn of about 30
    // degrees, nearly all about Z.
    const DzQuat standingArm(-0.008, 0, 0.259, 0.966);
    shoulder->setLocalRot(0, standingArm);
    EXPECT_TRUE(quatNear(shoulder->getLocalRot(0), standingArm, 1e-5));
}

TEST_P(GenesisFigureTest, ProportionsAreAnAdultsInAnAPose)
{
    // The comparison is case-sensitive, so Genesis8Female, which ends in a small "male", is not
    // taken for a male figure.
    const bool male = QLatin1String(GetParam().name).endsWith(QLatin1String("Male"));
    // Height above the ground at rest, as nothing has been posed yet.
    const float eyes = bone(QStringLiteral("lEye"))->getWSPos(0).m_y;
    EXPECT_GT(eyes, male ? 160.0f : 152.0f);
    EXPECT_LT(eyes, male ? 172.0f : 164.0f);
    // The arm points 45 degrees down and out from the shoulder to the wrist.
    const DzVec3 arm = bone(QStringLiteral("lHand"))->getWSPos(0) - bone(QStringLiteral("lShldrBend"))->getWSPos(0);
    // Equal steps outward and downward make the 45 degrees; the next check makes sure that the arm
    // has a real length, since a zero vector would pass this one.
    EXPECT_NEAR(arm.m_x, -arm.m_y, 1e-3);
    EXPECT_GT(arm.m_x, 30.0f);
    // No forward or backward lean.
    EXPECT_NEAR(arm.m_z, 0.0f, 1e-4);
    // The face is in front of the head's centre point, the feet point forward.
    EXPECT_GT(bone(QStringLiteral("Nose"))->getWSPos(0).m_z, bone(QStringLiteral("head"))->getWSPos(0).m_z + 5.0f);
    EXPECT_GT(bone(QStringLiteral("lToe"))->getWSPos(0).m_z, bone(QStringLiteral("lFoot"))->getWSPos(0).m_z + 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Genesis, GenesisFigureTest, ::testing::ValuesIn(kGenesis),
                         [](const ::testing::TestParamInfo<GenesisCase> &info) {
                             // The figure names hold only letters, digits and underscores, which a
                             // test name requires.
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The other figures, the prop and the factory

using FigureFactoryTest = HostTest;

TEST_F(FigureFactoryTest, KnowsItsNamesOnly)
{
    const QStringList names = DzFigureFactory::availableNames();
    for (const char *name : {"Genesis8Female", "Genesis8Male", "Genesis8_1Female", "Genesis8_1Male", "Genesis3Female",
                             "FittedBodysuit", "Box"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    // Near misses: a small first letter or a trailing space must not be forgiven, as names match
    // exactly.
    for (const char *name : {"", "Genesis9Female", "genesis8female", "Genesis8Female "})
        EXPECT_EQ(DzFigureFactory::create(QLatin1String(name)), nullptr) << name;
    // The name is known, but a box is no skeleton, so asking for it as a figure gives null.
    EXPECT_EQ(DzFigureFactory::createFigure(QStringLiteral("Box")), nullptr);
}

TEST_F(FigureFactoryTest, AnotherKindHasTheSameBones)
{
    std::unique_ptr<DzSkeleton> g3(DzFigureFactory::createFigure(QStringLiteral("Genesis3Female")));
    std::unique_ptr<DzSkeleton> g8(DzFigureFactory::createFigure(QStringLiteral("Genesis8Female")));
    ASSERT_TRUE(g3 && g8);
    // The parent bone's name, "" for the figure node.
    const auto parentBone = [](const DzBone *b) {
        // The top bone's parent is the figure node, whose name differs from figure to figure.
        // Mapping it to an empty string lets the two hips compare equal.
        return b->getNodeParent()->inherits("DzBone") ? b->getNodeParent()->getName() : QString();
    };
    ASSERT_EQ(g3->getNumBones(), g8->getNumBones());
    for (int i = 0; i < g8->getNumBones(); ++i) {
        const DzBone *b8 = g8->getBone(i);
        // Matched by name, so the two figures may list their bones in different orders.
        const DzBone *b3 = g3->findBone(b8->getName());
        ASSERT_NE(b3, nullptr) << b8->getName().toStdString();
        EXPECT_EQ(parentBone(b3), parentBone(b8));
        EXPECT_EQ(b3->getOrigin(), b8->getOrigin());
    }
}

TEST_F(FigureFactoryTest, FiguresAreIndependentAndBuiltOutsideTheUndoStack)
{
    // Declared outside the block so that the figures outlive the hold and can be inspected after
    // it has been dropped.
    std::unique_ptr<DzSkeleton> first, second;
    {
        // A hold that is dropped reverts what it recorded: building must not have been recorded.
        DzUndoStackHold hold;
        first.reset(DzFigureFactory::createFigure(QStringLiteral("Genesis8Female")));
        second.reset(DzFigureFactory::createFigure(QStringLiteral("Genesis8Female")));
    }
    ASSERT_TRUE(first && second);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
    // Values set during building. Had they been recorded, dropping the hold would have reverted
    // them.
    EXPECT_EQ(first->findBone(QStringLiteral("lShin"))->getOrigin(), DzVec3(9.6f, 49.0f, 0.9f));
    EXPECT_EQ(first->findBone(QStringLiteral("lShin"))->getXRotControl()->getMax(), 155.0f);
    EXPECT_EQ(findControl(first.get(), QStringLiteral("pCTRLHipBend"))->getMax(), 1.0f);

    findControl(first.get(), QStringLiteral("pCTRLHipBend"))->setValue(0, 1.0f);
    EXPECT_NE(first->findBone(QStringLiteral("hip"))->getXRotControl()->getEffectiveValue(0), 0.0f);
    // Shared properties or links would make the second figure's hip bend along with the first.
    EXPECT_EQ(second->findBone(QStringLiteral("hip"))->getXRotControl()->getEffectiveValue(0), 0.0f);
}

TEST_F(FigureFactoryTest, BodysuitFitsAFigure)
{
    // Plain pointers, unlike in the other tests: the figure is handed to the scene and the suit
    // becomes its child.
    DzSkeleton *figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Male"));
    DzSkeleton *suit = DzFigureFactory::createFigure(QStringLiteral("FittedBodysuit"));
    ASSERT_TRUE(figure && suit);
    dzScene->addNode(figure);
    EXPECT_TRUE(suit->isRootNode());
    for (const char *name : {"hip", "pelvis", "lThighBend", "rShin", "abdomenLower", "chestUpper", "lCollar",
                             "rShldrBend", "lForearmBend", "neckLower"})
        EXPECT_NE(suit->findBone(QLatin1String(name)), nullptr) << name;
    // The suit has only part of a figure's bones, and its sleeves end before the hands.
    EXPECT_EQ(suit->findBone(QStringLiteral("lHand")), nullptr);

    DzFigureFactory::fitToFigure(suit, figure);
    EXPECT_EQ(suit->getNodeParent(), figure);
    // Fitting sets two separate relations, the parent in the scene tree and the target whose pose
    // is followed.
    EXPECT_EQ(suit->getFollowTarget(), figure);
    // Its bones are the figure's descendants but belong to the suit.
    DzBone *suitShin = suit->findBone(QStringLiteral("rShin"));
    EXPECT_TRUE(figure->getNodeChildren(true).contains(suitShin));
    EXPECT_EQ(suitShin->getSkeleton(), suit);
    // The figure now has two descendants named rShin; its bone lookup must still return its own
    // and not the suit's.
    EXPECT_NE(figure->findBone(QStringLiteral("rShin")), suitShin);

    // Fitting the figure into its own clothing, or nothing, changes nothing.
    DzFigureFactory::fitToFigure(figure, suit);
    // Accepting this call would close a ring of parents, with each the ancestor of the other.
    EXPECT_TRUE(figure->isRootNode());
    EXPECT_EQ(figure->getFollowTarget(), nullptr);
    DzFigureFactory::fitToFigure(nullptr, figure);
    DzFigureFactory::fitToFigure(suit, nullptr);
    EXPECT_EQ(suit->getNodeParent(), figure);
}

TEST_F(FigureFactoryTest, BoxStandsOnItsBase)
{
    std::unique_ptr<DzNode> box(DzFigureFactory::create(QStringLiteral("Box")));
    ASSERT_NE(box, nullptr);
    // A prop is a plain node, so it has no skeleton to report either.
    EXPECT_FALSE(box->inherits("DzSkeleton"));
    EXPECT_EQ(box->getSkeleton(), nullptr);
    EXPECT_EQ(box->getOrigin(), DzVec3());
    const DzBox3 bounds = box->getLocalBoundingBox();
    // A cube with sides of 40 whose origin lies at the centre of its base: X and Z run from -20 to
    // 20, Y from 0 to 40.
    EXPECT_EQ(bounds.getMin(), DzVec3(-20, 0, -20));
    EXPECT_EQ(bounds.getMax(), DzVec3(20, 40, 20));
}

// ---------------------------------------------------------------------------------------------
// Data files that cannot be used give no figure, and never a crash.

const char kIndex[] = R"({"format": 1, "figures": [
  {"name": "Tiny", "type": "figure", "skeleton": "tiny", "rig": "tiny", "origin": [0, 0, 0],
   "rotationOrder": "XYZ"}]})";
// A row holds the bone's name, its parent, its origin, its rotation order and one pair of limits
// for each axis. A parent has to come before its children.
const char kSkeleton[] = R"({"format": 1, "translationLimit": 100, "bones": [
  ["hip", "", [0, 100, 0], "YZX", [[-180, 180], [-180, 180], [-180, 180]], false],
  ["lShin", "hip", [10, 50, 0], "XYZ", [[-3, 155], [-25, 25], [-8, 8]], true]]})";
// A link row names what is driven and its channel, then the driver and its channel, then the
// scale. The first two form a chain from control to knee to corrective; the third names lFoot,
// which the skeleton does not have.
const char kRig[] = R"({"format": 1,
  "controls": [["pCTRLKneesUp", 0, 1, 0, false], ["pJCMFlexQuad_L", 0, 1, 0, true]],
  "links": [["lShin", "XRotate", "pCTRLKneesUp", "", 70], ["pJCMFlexQuad_L", "", "lShin", "XRotate", 0.0074],
            ["lFoot", "XRotate", "pCTRLKneesUp", "", 10]]})";

struct DataCase {
    const char *name;
    const char *index, *skeleton, *rig; // nullptr: no such file
    // Whether createFigure should return a figure or null.
    bool builds;
};

// Apart from "no files", each failing case spoils or omits just one of the three texts, so a
// refusal can be traced to that text.
const DataCase kDataCases[] = {
    {"good", kIndex, kSkeleton, kRig, true},
    {"no files", nullptr, nullptr, nullptr, false},
    {"index not JSON", "{\"format\": 1, \"figures\": [", kSkeleton, kRig, false},
    {"index of another format", R"({"format": 2, "figures": []})", kSkeleton, kRig, false},
    {"figure without a skeleton", R"({"format": 1, "figures": [{"name": "Tiny", "type": "figure",
      "origin": [0, 0, 0], "rotationOrder": "XYZ"}]})", kSkeleton, kRig, false},
    {"skeleton missing", kIndex, nullptr, kRig, false},
    {"rig missing", kIndex, kSkeleton, nullptr, false},
    {"bone before its parent", kIndex, R"({"format": 1, "translationLimit": 100, "bones": [
      ["lShin", "hip", [10, 50, 0], "XYZ", [[0, 1], [0, 1], [0, 1]], true],
      ["hip", "", [0, 100, 0], "YZX", [[0, 1], [0, 1], [0, 1]], false]]})", kRig, false},
    {"limits upside down", kIndex, R"({"format": 1, "translationLimit": 100, "bones": [
      ["hip", "", [0, 100, 0], "YZX", [[10, -10], [0, 1], [0, 1]], false]]})", kRig, false},
    {"unknown rotation order", kIndex, R"({"format": 1, "translationLimit": 100, "bones": [
      ["hip", "", [0, 100, 0], "YXX", [[0, 1], [0, 1], [0, 1]], false]]})", kRig, false},
    {"scalar not a number", kIndex, kSkeleton, R"({"format": 1, "controls": [],
      "links": [["lShin", "XRotate", "pCTRLKneesUp", "", "much"]]})", false},
};

void PrintTo(const DataCase &c, std::ostream *os) { *os << c.name; }

class FigureDataFilesTest : public HostTest, public ::testing::WithParamInterface<DataCase> {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        write("figures.json", GetParam().index);
        // The middle part of this name and of the rig's comes from the "tiny" entries in the
        // index.
        write("skeleton_tiny.json", GetParam().skeleton);
        write("rig_tiny.json", GetParam().rig);
        // Called last, when the files it is to find are in place.
        DzFigureFactory::setDataFolder(folder.path());
    }
    void TearDown() override
    {
        // The folder is a setting of the factory as a whole, not of one test. An empty path brings
        // back the built-in data; otherwise later tests would look into a deleted folder.
        // GoogleTest runs TearDown after a failed test too.
        DzFigureFactory::setDataFolder(QString());
        HostTest::TearDown();
    }
    void write(const char *file, const char *text)
    {
        // Leaves the file out altogether, which is different from an empty file.
        if (!text)
            return;
        QFile out(QDir(folder.path()).filePath(QLatin1String(file)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The file is closed when out goes out of scope, so its text is on disk before a figure is
        // built.
        out.write(text);
    }

    // Removes itself and its files when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_P(FigureDataFilesTest, BuildsOnlyFromUsableData)
{
    std::unique_ptr<DzSkeleton> tiny(DzFigureFactory::createFigure(QStringLiteral("Tiny")));
    // Compares both outcomes at once: a figure from bad data fails just as null from good data
    // does.
    ASSERT_EQ(tiny != nullptr, GetParam().builds);
    // The failing cases end here, as there is nothing further to inspect.
    if (!tiny)
        return;
    // A link to a bone the figure lacks (lFoot) is left out; the others work.
    DzBone *shin = tiny->findBone(QStringLiteral("lShin"));
    ASSERT_NE(shin, nullptr);
    EXPECT_EQ(shin->getNodeParent(), tiny->findBone(QStringLiteral("hip")));
    findControl(tiny.get(), QStringLiteral("pCTRLKneesUp"))->setValue(0, 0.5f);
    // 0.5 times the link's 70 gives 35 degrees, well inside the shin's limit of 155.
    EXPECT_FLOAT_EQ(shin->getXRotControl()->getEffectiveValue(0), 35.0f);
    // The second link reads the effective angle, not the channel's own zero: 35 x 0.0074 = 0.259.
    EXPECT_NEAR(findControl(tiny.get(), QStringLiteral("pJCMFlexQuad_L"))->getEffectiveValue(0), 0.259, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Files, FigureDataFilesTest, ::testing::ValuesIn(kDataCases),
                         [](const ::testing::TestParamInfo<DataCase> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(FigureFactoryTest, TheBuiltInDataComesBackAfterAnotherFolder)
{
    QTemporaryDir empty;
    // The folder exists but holds no index, so the list of names must be empty and not fall back
    // to the built-in one.
    DzFigureFactory::setDataFolder(empty.path());
    EXPECT_TRUE(DzFigureFactory::availableNames().isEmpty());
    // Also restores the setting for the tests that follow, since this fixture does not reset it.
    DzFigureFactory::setDataFolder(QString());
    std::unique_ptr<DzSkeleton> figure(DzFigureFactory::createFigure(QStringLiteral("Genesis8Female")));
    EXPECT_NE(figure, nullptr);
}

} // namespace
