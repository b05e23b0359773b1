/*
 * Answers whether an acceptable id has its point inside a box around a centre, using a binary tree
 * that grows one insert at a time. An insert walks from node 0 down to a leaf and splits it once
 * overfull; a query enters only the halves its box can reach and stops at the first id the
 * callback accepts. Ids whose points hold an infinity or NaN stay outside the tree and are offered
 * first, without a distance test.
 */
#include "finder/boxindex.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

// A leaf splits once it holds more points than this.
constexpr std::size_t kLeafSize = 16;

bool allFinite(const float *values, int n)
{
    return std::all_of(values, values + n, [](float v) { return std::isfinite(v); });
}

} // namespace

BoxIndex::BoxIndex(int dimensions) : m_dimensions(std::max(1, dimensions))
{
    m_nodes.emplace_back();
}

void BoxIndex::insert(int id, const float *point)
{
    if (!allFinite(point, m_dimensions)) {
        m_aside.push_back(id);
        return;
    }
    // Leaves store this position instead of the id because it leads to both the id and its
    // coordinates, so the two arrays must grow together.
    const int index = int(m_ids.size());
    m_ids.push_back(id);
    m_coordinates.insert(m_coordinates.end(), point, point + m_dimensions);
    int node = 0;
    while (m_nodes[std::size_t(node)].dimension >= 0) {
        const Node &n = m_nodes[std::size_t(node)];
        node = point[n.dimension] < n.split ? n.low : n.high;
    }
    m_nodes[std::size_t(node)].points.push_back(index);
    if (m_nodes[std::size_t(node)].points.size() > kLeafSize)
        splitLeaf(node);
}

void BoxIndex::splitLeaf(int node)
{
    std::vector<int> points = m_nodes[std::size_t(node)].points;
    // Split across the widest coordinate, at its median.
    int widest = -1;
    float widestSpan = 0.0f;
    for (int d = 0; d < m_dimensions; ++d) {
        float lo = coordinates(points[0])[d], hi = lo;
        for (int p : points) {
            lo = std::min(lo, coordinates(p)[d]);
            hi = std::max(hi, coordinates(p)[d]);
        }
        if (hi - lo > widestSpan) {
            widestSpan = hi - lo;
            widest = d;
        }
    }
    if (widest < 0)
        return;  // all points alike: the leaf just grows
    std::vector<float> values;
    for (int p : points)
        values.push_back(coordinates(p)[widest]);
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    // With ten values of 1 and seven of 2 the median is 1, with nothing below it; the next float
    // above 1 sends the ten low and the seven high.
    float split = values[values.size() / 2];
    if (split <= *std::min_element(values.begin(), values.end()))
        split = std::nextafter(split, INFINITY);  // so that the low side is never empty
    Node low, high;
    for (int p : points)
        (coordinates(p)[widest] < split ? low : high).points.push_back(p);
    if (low.points.empty() || high.points.empty())
        return;
    m_nodes.push_back(std::move(low));
    m_nodes.push_back(std::move(high));
    // Taken only after both pushes, since growing m_nodes can move its elements and invalidate an
    // earlier reference.
    Node &n = m_nodes[std::size_t(node)];
    n.dimension = widest;
    n.split = split;
    n.low = int(m_nodes.size()) - 2;
    n.high = int(m_nodes.size()) - 1;
    std::vector<int>().swap(n.points);
}

bool BoxIndex::inBox(int point, const float *centre, float radius) const
{
    const float *c = coordinates(point);
    for (int d = 0; d < m_dimensions; ++d) {
        // The negated test makes a NaN radius count as outside; a distance equal to the radius is
        // inside.
        if (!(std::fabs(c[d] - centre[d]) <= radius))
            return false;
    }
    return true;
}

bool BoxIndex::visit(int node, const float *centre, float radius, const std::function<bool(int)> &accept) const
{
    const Node &n = m_nodes[std::size_t(node)];
    if (n.dimension < 0) {
        for (int p : n.points) {
            if (inBox(p, centre, radius) && accept(m_ids[std::size_t(p)]))
                return true;
        }
        return false;
    }
    // With split 5 and radius 1, a centre of 3 can only reach low, while 4.5 reaches both sides.
    const float v = centre[n.dimension];
    return (v - radius < n.split && visit(n.low, centre, radius, accept))
           || (v + radius >= n.split && visit(n.high, centre, radius, accept));
}

bool BoxIndex::anyNear(const float *centre, float radius, const std::function<bool(int)> &accept) const
{
    for (int id : m_aside) {
        if (accept(id))
            return true;
    }
    if (!allFinite(centre, m_dimensions)) {
        for (int id : m_ids) {
            if (accept(id))
                return true;
        }
        return false;
    }
    return visit(0, centre, radius, accept);
}

} // namespace tarnwick
