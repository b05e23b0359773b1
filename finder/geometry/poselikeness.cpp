#include "finder/geometry/poselikeness.h"

#include "finder/geometry/categories.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tarnwick {

namespace {

constexpr float kUnlike = std::numeric_limits<float>::infinity();

// The signature slot a similarity part compares: the hip is slot 0, the nine others follow it.
int slotOf(int part) { return part == kPartHip ? 0 : part + 1; }

float distance(const DzVec3 &a, const DzVec3 &b)
{
    const float x = a.m_x - b.m_x, y = a.m_y - b.m_y, z = a.m_z - b.m_z;
    return std::sqrt(x * x + y * y + z * z);
}

// a turned about the vertical by the angle of cosine c and sine s.
DzVec3 turned(const DzVec3 &a, float c, float s)
{
    return DzVec3(a.m_x * c + a.m_z * s, a.m_y, a.m_z * c - a.m_x * s);
}

// The hip's two distances at the heading that brings its axes (y, z) closest to the reference's
// (ry, rz): the turn about the vertical that maximises the sum of the axes' dot products, found
// in closed form (with vertical axes any heading is as good, and none is taken).
float hipDistance(const DzVec3 &y, const DzVec3 &z, const DzVec3 &ry, const DzVec3 &rz)
{
    const float c = ry.m_x * y.m_x + ry.m_z * y.m_z + rz.m_x * z.m_x + rz.m_z * z.m_z;
    const float s = ry.m_x * y.m_z - ry.m_z * y.m_x + rz.m_x * z.m_z - rz.m_z * z.m_x;
    const float length = std::sqrt(c * c + s * s);
    if (!(length > 1e-12f))
        return distance(y, ry) + distance(z, rz);
    const float cosine = c / length, sine = s / length;
    return distance(turned(y, cosine, sine), ry) + distance(turned(z, cosine, sine), rz);
}

} // namespace

bool rotatedAxes(const DzQuat &q, DzVec3 &y, DzVec3 &z)
{
    const double x = q.m_x, qy = q.m_y, qz = q.m_z, w = q.m_w;
    const double norm = x * x + qy * qy + qz * qz + w * w;
    if (!std::isfinite(norm) || !(norm > 0.0))
        return false;
    // multVec turns by the inverse (q^-1 v q): the rows of q's rotation matrix, scaled for a q
    // that is not of unit length.
    const double k = 2.0 / norm;
    y = DzVec3(float(k * (x * qy + w * qz)), float(1.0 - k * (x * x + qz * qz)), float(k * (qy * qz - w * x)));
    z = DzVec3(float(k * (x * qz - w * qy)), float(k * (qy * qz + w * x)), float(1.0 - k * (x * x + qy * qy)));
    return true;
}

PoseParts likenessParts(int category, const PoseParts &active)
{
    const bool any = std::any_of(active.begin(), active.end(), [](bool on) { return on; });
    if (category >= 0 && any)
        return active;
    PoseParts all;
    all.fill(true);
    return all;
}

LikenessReference likenessReference(const std::array<DzQuat, kSignatureSlots> &signature, const PoseParts &parts)
{
    LikenessReference reference;
    reference.parts = parts;
    reference.usable = true;
    for (int part = 0; part < kSimilarityParts; ++part) {
        const size_t slot = size_t(slotOf(part));
        if (!rotatedAxes(signature[slot], reference.axisY[slot], reference.axisZ[slot]) && parts[size_t(part)])
            reference.usable = false;
    }
    return reference;
}

float likenessDistance(const LikenessReference &reference, const std::array<DzQuat, kSignatureSlots> &signature)
{
    if (!reference.usable)
        return kUnlike;
    float sum = 0.0f;
    for (int part = 0; part < kSimilarityParts; ++part) {
        if (!reference.parts[size_t(part)])
            continue;
        const size_t slot = size_t(slotOf(part));
        DzVec3 y, z;
        if (!rotatedAxes(signature[slot], y, z))
            return kUnlike;
        sum += part == kPartHip ? hipDistance(y, z, reference.axisY[slot], reference.axisZ[slot])
                                : distance(y, reference.axisY[slot]) + distance(z, reference.axisZ[slot]);
    }
    return std::isfinite(sum) ? sum : kUnlike;
}

std::vector<int> orderByLikeness(const std::vector<int> &positions, const LikenessReference &reference)
{
    if (!reference.usable)
        return positions;
    const FinderState &f = finderState();
    const int count = std::min(f.indexCount, int(f.entries.size()));
    // (distance, place in the order given): sorting the pairs keeps ties in that order.
    std::vector<std::pair<float, int>> keyed(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const int position = positions[i];
        const bool valid = position >= 0 && position < count && f.entries[size_t(position)].signatureValid;
        keyed[i] = {valid ? likenessDistance(reference, f.entries[size_t(position)].signature) : kUnlike, int(i)};
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> ordered(positions.size());
    for (size_t i = 0; i < keyed.size(); ++i)
        ordered[i] = positions[size_t(keyed[i].second)];
    return ordered;
}

} // namespace tarnwick
