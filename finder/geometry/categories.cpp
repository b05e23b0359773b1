#include "finder/geometry/categories.h"

#include "finder/geometry/bonerotations.h"
#include "finder/geometry/posesignature.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/tarnwicksettings.h"

#include <array>
#include <cmath>

namespace tarnwick {

namespace {

const DzVec3 kAxisX(1, 0, 0), kAxisY(0, 1, 0), kAxisZ(0, 0, 1);

// A template from single-precision constants, normalised.
DzQuat rotation(float x, float y, float z, float w) { return DzQuat(x, y, z, w); }

using Templates = std::array<DzQuat, kCategoryTemplates>;

// Relaxed arms hanging down and everything else straight: every orientation but sitting.
Templates straightTemplates()
{
    Templates t;
    t.fill(DzQuat());
    t[5] = rotation(-0.008f, 0.0f, 0.259f, 0.966f);
    t[6] = rotation(-0.008f, -0.0f, -0.259f, 0.966f);
    return t;
}

// Thighs forward, shins back, arms and forearms slightly bent.
Templates sittingTemplates()
{
    return {
        DzQuat(),
        rotation(-0.689f, -0.104f, 0.12f, 0.707f),
        rotation(-0.689f, 0.104f, -0.12f, 0.707f),
        rotation(0.698f, 0.036f, -0.122f, 0.704f),
        rotation(0.698f, -0.036f, 0.122f, 0.704f),
        rotation(-0.004f, 0.0f, 0.13f, 0.991f),
        rotation(-0.004f, -0.0f, -0.13f, 0.991f),
        rotation(0.268f, 0.273f, 0.008f, 0.924f),
        rotation(0.268f, -0.273f, -0.008f, 0.924f),
    };
}

// The parts compared by each orientation category 0 to 7.
std::array<bool, kSimilarityParts> partsOf(int category)
{
    std::array<bool, kSimilarityParts> on{};
    switch (category) {
    case kCategorySitting:
    case kCategoryStanding:
        on[kPartLeftThigh] = on[kPartRightThigh] = on[kPartHip] = true;
        break;
    case kCategoryBellyUp:
    case kCategoryBellyDown:
        on[kPartTorso] = on[kPartHip] = true;
        break;
    case kCategoryLeftSide:
    case kCategoryRightSide:
    case kCategoryUpsideDown:
        on[kPartHip] = true;
        break;
    default:
        break;
    }
    return on;
}

// Headings 0 to 359, every 45 degrees first, then every 15, every 5 and every one: a hip passes
// within a wide arc of headings when it passes at all, so a spread search meets the arc early.
const std::array<int, kOrientationTableSize> &spreadHeadings()
{
    static const std::array<int, kOrientationTableSize> order = [] {
        std::array<int, kOrientationTableSize> out{};
        std::array<bool, kOrientationTableSize> taken{};
        int n = 0;
        for (int stride : {45, 15, 5, 1}) {
            for (int k = 0; k < kOrientationTableSize; k += stride) {
                if (!taken[size_t(k)]) {
                    taken[size_t(k)] = true;
                    out[size_t(n++)] = k;
                }
            }
        }
        return out;
    }();
    return order;
}

double distance(const DzVec3 &a, const DzVec3 &b)
{
    const double x = double(a.m_x) - b.m_x, y = double(a.m_y) - b.m_y, z = double(a.m_z) - b.m_z;
    return std::sqrt(x * x + y * y + z * z);
}

} // namespace

int orientationCategory(const DzQuat &q)
{
    const float upY = q.multVec(kAxisY).m_y;
    const float forwardY = q.multVec(kAxisZ).m_y;
    const float sideY = q.multVec(kAxisX).m_y;
    if (upY > 0.7071f)
        return kCategoryStanding;
    if (upY < -0.7071f)
        return kCategoryUpsideDown;
    if (forwardY > 0.7071f)
        return kCategoryBellyUp;
    if (forwardY < -0.7071f)
        return kCategoryBellyDown;
    if (sideY <= 0.0f)
        return kCategoryLeftSide;
    if (sideY > 0.0f)
        return kCategoryRightSide;
    return kCategoryAllPoses;
}

void buildOrientationTable(int category, const DzSkeleton *figure, DzTime t)
{
    if (category == kCategorySimilar)
        category = orientationCategory(hipOrientation(figure, t));
    PoseGeometryState &g = poseGeometry();
    const DzQuat base = (category >= 0 && category < kOrientationCategories) ? g.baseOrientations[size_t(category)]
                                                                               : g.baseOrientations[kCategoryStanding];
    for (int k = 0; k < kOrientationTableSize; ++k) {
        const DzQuat q = base * DzQuat(kAxisY, double(float(k) * 0.017453292f));
        g.orientationTable[size_t(k)] = q;
        g.tableAxisY[size_t(k)] = q.multVec(kAxisY);
        g.tableAxisZ[size_t(k)] = q.multVec(kAxisZ);
    }
}

void setCategory(int category, const DzSkeleton *figure, DzTime t)
{
    PoseGeometryState &g = poseGeometry();
    TarnwickSettings &settings = tarnwickSettings();
    if (category >= 0 && category < kOrientationCategories) {
        g.templates = category == kCategorySitting ? sittingTemplates() : straightTemplates();
        settings.activeParts = partsOf(category);
        return;
    }
    // Similar to the reference pose: the figure stands in it, so its pose is the template.
    const std::array<DzQuat, kSignatureSlots> signature = poseSignature(figure, t);
    for (int k = 0; k < kCategoryTemplates; ++k)
        g.templates[size_t(k)] = signature[size_t(k + 1)];
    settings.activeParts = settings.referenceParts;
}

float poseMatchScore(int i)
{
    const FinderState &s = finderState();
    if (i < 0 || i >= s.indexCount || size_t(i) >= s.entries.size() || !s.entries[size_t(i)].signatureValid)
        return kNoSimilarity;
    const std::array<DzQuat, kSignatureSlots> &signature = s.entries[size_t(i)].signature;
    const PoseGeometryState &g = poseGeometry();
    const std::array<bool, kSimilarityParts> &active = tarnwickSettings().activeParts;

    float hipTerm = 0.0f;
    float divisor = 9.0f;
    if (active[kPartHip]) {
        divisor = 10.0f;
        hipTerm = kNoSimilarity;
        // The axes of a rotation that is not finite come out unturned, like a hip standing.
        if (!isFiniteRotation(signature[0]))
            return kNoSimilarity;
        const DzVec3 hipY = signature[0].multVec(kAxisY), hipZ = signature[0].multVec(kAxisZ);
        for (int k = 0; k < kOrientationTableSize; ++k) {
            const float similarity = poseSimilarityOfAxes(hipY, hipZ, g.tableAxisY[size_t(k)], g.tableAxisZ[size_t(k)],
                                                          kBrowseTolerance);
            if (similarity > hipTerm)
                hipTerm = similarity;
            if (hipTerm >= 1.0f)
                break;  // nothing scores higher
        }
    }
    float sum = hipTerm;
    for (int part = 0; part < kCategoryTemplates; ++part) {
        sum += active[size_t(part)]
                   ? poseSimilarity(signature[size_t(part + 1)], g.templates[size_t(part)], kBrowseTolerance)
                   : 1.0f;
    }
    return sum / divisor;
}

CategoryTest prepareCategoryTest()
{
    const PoseGeometryState &g = poseGeometry();
    CategoryTest test;
    test.activeParts = tarnwickSettings().activeParts;
    test.templates = g.templates;
    test.tableAxisY = g.tableAxisY;
    test.tableAxisZ = g.tableAxisZ;
    for (const DzVec3 &y : g.tableAxisY)
        test.upAxisSpread = std::max(test.upAxisSpread, distance(y, g.tableAxisY[0]));
    return test;
}

bool matchesCategory(const CategoryTest &test, const std::array<DzQuat, kSignatureSlots> &signature)
{
    // With a tolerance of at most 2 a similarity is either kNoSimilarity or above 0.001, so the
    // score is above 0 exactly when no active part scores kNoSimilarity.
    for (int part = 0; part < kCategoryTemplates; ++part) {
        if (test.activeParts[size_t(part)]
            && poseSimilarity(signature[size_t(part + 1)], test.templates[size_t(part)], kBrowseTolerance) <= 0.0f)
            return false;
    }
    if (!test.activeParts[kPartHip])
        return true;
    if (!isFiniteRotation(signature[0]))
        return false;
    const DzVec3 hipY = signature[0].multVec(kAxisY), hipZ = signature[0].multVec(kAxisZ);
    // Every heading's up axis lies within the spread of heading 0's: a hip farther than the
    // tolerance (with a margin far above rounding) from all of them fails at every heading.
    if (distance(hipY, test.tableAxisY[0]) - test.upAxisSpread > double(kBrowseTolerance) + 1e-3)
        return false;
    for (int k : spreadHeadings()) {
        if (poseSimilarityOfAxes(hipY, hipZ, test.tableAxisY[size_t(k)], test.tableAxisZ[size_t(k)], kBrowseTolerance)
            > 0.0f)
            return true;
    }
    return false;
}

} // namespace tarnwick
