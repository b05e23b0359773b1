/*
 * Reduces a figure's bones at one time to ten rotations and scores how alike two rotations are.
 * computeSignature stores the ten in the shared finder index, where later comparisons read them.
 * poseSimilarity turns the Y and Z axes by both rotations and hands them to poseSimilarityOfAxes,
 * which callers that already hold the axes can use directly. Two axes are enough because they fix
 * the third.
 */
#include "finder/geometry/posesignature.h"

#include "finder/geometry/bonerotations.h"
#include "finder/store/finderstate.h"

#include <dzskeleton.h>

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

// A part score from the distance between two axes; a distance that is not a number (from a
// damaged signature) scores 0.
float partScore(float distance, float tolerance)
{
    // Keeps equal axes from dividing 0 by 0.
    if (tolerance == 0.0f)
        return 1.0f;
    const float score = 1.0f - distance / tolerance;
    return score > 1.0f ? 1.0f : (score > 0.0f ? score : 0.0f);
}

bool isFiniteAxis(const DzVec3 &v) { return std::isfinite(v.m_x) && std::isfinite(v.m_y) && std::isfinite(v.m_z); }

} // namespace

bool isFiniteRotation(const DzQuat &q)
{
    return std::isfinite(q.m_x) && std::isfinite(q.m_y) && std::isfinite(q.m_z) && std::isfinite(q.m_w);
}

std::array<DzQuat, kSignatureSlots> poseSignature(const DzSkeleton *figure, DzTime t)
{
    auto local = [&](const char *name) { return boneLocalRotation(figure, QString::fromLatin1(name), t); };
    return {
        hipOrientation(figure, t),
        local("chestUpper") * local("chestLower") * local("abdomenUpper") * local("abdomenLower"),
        local("lShin"),
        local("rShin"),
        local("lThighBend"),
        local("rThighBend"),
        local("lShldrBend") * local("lCollar"),
        local("rShldrBend") * local("rCollar"),
        local("lForearmBend"),
        local("rForearmBend"),
    };
}

void computeSignature(int i, const DzSkeleton *figure, DzTime t)
{
    FinderState &s = finderState();
    if (!figure || !figure->findBone(QStringLiteral("hip")) || i < 0 || size_t(i) >= s.entries.size())
        return;
    PoseIndexEntry &entry = s.entries[size_t(i)];
    entry.signature = poseSignature(figure, t);
    entry.signatureValid = true;
}

float poseSimilarityOfAxes(const DzVec3 &aY, const DzVec3 &aZ, const DzVec3 &bY, const DzVec3 &bZ, float tolerance)
{
    // Has to come before the scoring: at a tolerance of 0 partScore returns 1 even for a NaN
    // distance.
    if (!isFiniteAxis(aY) || !isFiniteAxis(aZ) || !isFiniteAxis(bY) || !isFiniteAxis(bZ))
        return kNoSimilarity;
    const float scoreY = partScore(float((aY - bY).length()), tolerance);
    const float scoreZ = partScore(float((aZ - bZ).length()), tolerance);
    // At tolerance 0.5 a distance of 0.25 scores 0.5, but 0.6 gives 1 - 1.2, is raised to 0 and
    // rejects the pair however close the other axes are.
    if (tolerance <= 2.0f && (scoreY <= 0.001f || scoreZ <= 0.001f))
        return kNoSimilarity;
    return std::min(scoreY, scoreZ);
}

float poseSimilarity(const DzQuat &a, const DzQuat &b, float tolerance)
{
    if (!isFiniteRotation(a) || !isFiniteRotation(b))
        return kNoSimilarity;
    const DzVec3 y(0, 1, 0), z(0, 0, 1);
    return poseSimilarityOfAxes(a.multVec(y), a.multVec(z), b.multVec(y), b.multVec(z), tolerance);
}

} // namespace tarnwick
