#include "finder/geometry/poselikeness.h"

#include "finder/geometry/categories.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tarnwick {

namespace {

constexpr float kUnlike = std::numeric_limits<float>::infinity();

// The signature slot a similarity part compares: the hip is slot 0, the nine others follow it.
int slotOf(int part) { return part == kPartHip ? 0 : part + 1; }

float squaredDistance(const DzVec3 &a, const DzVec3 &b)
{
    const float x = a.m_x - b.m_x, y = a.m_y - b.m_y, z = a.m_z - b.m_z;
    return x * x + y * y + z * z;
}

float distance(const DzVec3 &a, const DzVec3 &b) { return std::sqrt(squaredDistance(a, b)); }

// rotatedAxes, inline for the loop over a whole index. Single precision, as the similarity test
// compares.
inline bool axesOf(const DzQuat &q, DzVec3 &y, DzVec3 &z)
{
    const float x = float(q.m_x), qy = float(q.m_y), qz = float(q.m_z), w = float(q.m_w);
    const float norm = x * x + qy * qy + qz * qz + w * w;
    if (!(norm > 0.0f) || !(norm < std::numeric_limits<float>::infinity()))
        return false;
    // multVec turns by the inverse (q^-1 v q): the rows of q's rotation matrix, scaled for a q
    // that is not of unit length.
    const float k = 2.0f / norm;
    y = DzVec3(k * (x * qy + w * qz), 1.0f - k * (x * x + qz * qz), k * (qy * qz - w * x));
    z = DzVec3(k * (x * qz - w * qy), k * (qy * qz + w * x), 1.0f - k * (x * x + qy * qy));
    return true;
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

bool rotatedAxes(const DzQuat &q, DzVec3 &y, DzVec3 &z) { return axesOf(q, y, z); }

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
        const DzVec3 &y = reference.axisY[slot], &z = reference.axisZ[slot];
        reference.yx[slot] = y.m_x;
        reference.yy[slot] = y.m_y;
        reference.yz[slot] = y.m_z;
        reference.zx[slot] = z.m_x;
        reference.zy[slot] = z.m_y;
        reference.zz[slot] = z.m_z;
        reference.counted[slot] = parts[size_t(part)] && part != kPartHip ? 1.0f : 0.0f;
        reference.compared[slot] = parts[size_t(part)];
    }
    return reference;
}

float likenessDistance(const LikenessReference &reference, const std::array<DzQuat, kSignatureSlots> &signature)
{
    if (!reference.usable)
        return kUnlike;
    // Every slot at once, in loops of a fixed length that the compiler turns into vector
    // instructions. The padding lanes, and the slots compared with nothing (whatever they hold
    // counts for nothing), are the identity.
    std::array<DzQuat, kLikenessLanes> q{};
    for (int slot = 0; slot < kSignatureSlots; ++slot)
        if (reference.compared[size_t(slot)])
            q[size_t(slot)] = signature[size_t(slot)];
    LikenessLanes x, y, z, w;
    for (int l = 0; l < kLikenessLanes; ++l) {
        x[l] = float(q[l].m_x);
        y[l] = float(q[l].m_y);
        z[l] = float(q[l].m_z);
        w[l] = float(q[l].m_w);
    }
    LikenessLanes yx, yy, yz, zx, zy, zz, bad;
    float sum = 0.0f;
    for (int l = 0; l < kLikenessLanes; ++l) {
        const float norm = x[l] * x[l] + y[l] * y[l] + z[l] * z[l] + w[l] * w[l];
        bad[l] = (norm > 0.0f && norm < std::numeric_limits<float>::infinity()) ? 0.0f : 1.0f;
        // As axesOf: the rows of the rotation matrix, scaled for a length other than 1.
        const float k = 2.0f / norm;
        yx[l] = k * (x[l] * y[l] + w[l] * z[l]);
        yy[l] = 1.0f - k * (x[l] * x[l] + z[l] * z[l]);
        yz[l] = k * (y[l] * z[l] - w[l] * x[l]);
        zx[l] = k * (x[l] * z[l] - w[l] * y[l]);
        zy[l] = k * (y[l] * z[l] + w[l] * x[l]);
        zz[l] = 1.0f - k * (x[l] * x[l] + y[l] * y[l]);
        const float dyx = yx[l] - reference.yx[l], dyy = yy[l] - reference.yy[l], dyz = yz[l] - reference.yz[l];
        const float dzx = zx[l] - reference.zx[l], dzy = zy[l] - reference.zy[l], dzz = zz[l] - reference.zz[l];
        sum += reference.counted[l]
               * (std::sqrt(dyx * dyx + dyy * dyy + dyz * dyz) + std::sqrt(dzx * dzx + dzy * dzy + dzz * dzz));
    }
    for (int part = 0; part < kSimilarityParts; ++part)
        if (reference.parts[size_t(part)] && bad[size_t(slotOf(part))] != 0.0f)
            return kUnlike;
    if (reference.parts[kPartHip])
        sum += hipDistance(DzVec3(yx[0], yy[0], yz[0]), DzVec3(zx[0], zy[0], zz[0]), reference.axisY[0],
                           reference.axisZ[0]);
    return std::isfinite(sum) ? sum : kUnlike;
}

std::vector<int> orderByLikeness(const std::vector<int> &positions, const LikenessReference &reference)
{
    if (!reference.usable)
        return positions;
    const FinderState &f = finderState();
    const int count = std::min(f.indexCount, int(f.entries.size()));
    // Distances are 0 or more (infinity for none), so their bits order as unsigned integers: a
    // stable radix sort on them, three digits of 11 bits, keeps ties in the order given.
    const size_t n = positions.size();
    std::vector<quint32> keys(n);
    for (size_t i = 0; i < n; ++i) {
        const int position = positions[i];
        const bool valid = position >= 0 && position < count && f.entries[size_t(position)].signatureValid;
        const float d = (valid ? likenessDistance(reference, f.entries[size_t(position)].signature) : kUnlike) + 0.0f;
        std::memcpy(&keys[i], &d, sizeof d);
    }
    std::vector<quint32> order(n), next(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = quint32(i);
    constexpr quint32 kDigit = 0x7ffu;
    std::vector<quint32> counts(kDigit + 2);
    for (int shift : {0, 11, 22}) {
        std::fill(counts.begin(), counts.end(), 0u);
        for (size_t i = 0; i < n; ++i)
            ++counts[((keys[i] >> shift) & kDigit) + 1];
        for (size_t d = 1; d < counts.size(); ++d)
            counts[d] += counts[d - 1];
        for (quint32 i : order)
            next[counts[(keys[i] >> shift) & kDigit]++] = i;
        order.swap(next);
    }
    std::vector<int> ordered(n);
    for (size_t i = 0; i < n; ++i)
        ordered[i] = positions[order[i]];
    return ordered;
}

} // namespace tarnwick
