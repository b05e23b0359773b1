/*
 * Answers whether a stored point near a centre passes the caller's test, without trying them all.
 * Points sit in the leaves of a tree whose inner nodes each divide space at one coordinate; insert
 * walks down to a leaf and splitLeaf turns an overfull one into an inner node. anyNear descends
 * only into sides its box can reach and stops at the first accepted id. Nodes refer to each other
 * by their position in one vector, with the root at 0.
 */
#include "finder/scan/boxindex.h"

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
    // The root starts as an empty leaf, so both insert and anyNear have a node 0 to begin at.
    m_nodes.emplace_back();
}

void BoxIndex::insert(int id, const float *point)
{
    // A NaN has no side of a split, so such a point stays out of the tree and is offered to every
    // search instead.
    if (!allFinite(point, m_dimensions)) {
        m_aside.push_back(id);
        return;
    }
    m_ids.push_back(id);
    int node = 0;
    while (m_nodes[std::size_t(node)].dimension >= 0) {
        const Node &n = m_nodes[std::size_t(node)];
        // A point equal to the split goes high, which the >= in visit relies on.
        node = point[n.dimension] < n.split ? n.low : n.high;
    }
    Node &leaf = m_nodes[std::size_t(node)];
    leaf.ids.push_back(id);
    leaf.coordinates.insert(leaf.coordinates.end(), point, point + m_dimensions);
    if (leaf.ids.size() > std::max(kLeafSize, leaf.splitAbove))
        splitLeaf(node);
}

void BoxIndex::splitLeaf(int node)
{
    const std::size_t dims = std::size_t(m_dimensions);
    const Node &leaf = m_nodes[std::size_t(node)];
    const std::size_t count = leaf.ids.size();
    auto at = [&](std::size_t p, int d) { return leaf.coordinates[p * dims + std::size_t(d)]; };
    // Split across the widest coordinate, at its median.
    int widest = -1;
    float widestSpan = 0.0f;
    for (int d = 0; d < m_dimensions; ++d) {
        float lo = at(0, d), hi = lo;
        for (std::size_t p = 1; p < count; ++p) {
            lo = std::min(lo, at(p, d));
            hi = std::max(hi, at(p, d));
        }
        if (hi - lo > widestSpan) {
            widestSpan = hi - lo;
            widest = d;
        }
    }
    // A leaf that cannot split (all its points alike) grows, and tries again only once it has
    // doubled, so that many equal points cost no split attempt at every insert.
    if (widest < 0) {
        // With 17 equal points this becomes 34, so the next attempt comes at the 35th.
        m_nodes[std::size_t(node)].splitAbove = 2 * count;
        return;
    }
    std::vector<float> values;
    for (std::size_t p = 0; p < count; ++p)
        values.push_back(at(p, widest));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(count / 2), values.end());
    float split = values[count / 2];
    // With twelve values of 0 and five of 1 the median is 0 and nothing lies below it; the next
    // float up sends the twelve low and the five high.
    if (split <= *std::min_element(values.begin(), values.end()))
        split = std::nextafter(split, INFINITY);  // so that the low side is never empty
    Node low, high;
    for (std::size_t p = 0; p < count; ++p) {
        Node &side = at(p, widest) < split ? low : high;
        side.ids.push_back(leaf.ids[p]);
        side.coordinates.insert(side.coordinates.end(), leaf.coordinates.begin() + std::ptrdiff_t(p * dims),
                                leaf.coordinates.begin() + std::ptrdiff_t((p + 1) * dims));
    }
    if (low.ids.empty() || high.ids.empty()) {
        m_nodes[std::size_t(node)].splitAbove = 2 * count;
        return;
    }
    // Growing the vector may move the nodes, so leaf must not be used from here on and the node is
    // looked up again.
    m_nodes.push_back(std::move(low));
    m_nodes.push_back(std::move(high));
    Node &n = m_nodes[std::size_t(node)];
    n.dimension = widest;
    n.split = split;
    n.low = int(m_nodes.size()) - 2;
    n.high = int(m_nodes.size()) - 1;
    // Swapping with a temporary frees the memory, which clear() would keep.
    std::vector<int>().swap(n.ids);
    std::vector<float>().swap(n.coordinates);
}

bool pointInBox(const float *point, const float *centre, int dimensions, float radius)
{
    for (int d = 0; d < dimensions; ++d) {
        // Written as a negated <= so that a NaN difference counts as outside.
        if (!(std::fabs(point[d] - centre[d]) <= radius))
            return false;
    }
    return true;
}

bool BoxIndex::visit(int node, const float *centre, float radius, const std::function<bool(int)> &accept) const
{
    const Node &n = m_nodes[std::size_t(node)];
    if (n.dimension < 0) {
        for (std::size_t p = 0; p < n.ids.size(); ++p) {
            if (pointInBox(&n.coordinates[p * std::size_t(m_dimensions)], centre, m_dimensions, radius) && accept(n.ids[p]))
                return true;
        }
        return false;
    }
    const float v = centre[n.dimension];
    // With a split at 0.3 and radius 0.1, a centre at 0.25 reaches both sides, while one at 0.1
    // ends at 0.2 and skips the high side.
    return (v - radius < n.split && visit(n.low, centre, radius, accept))
           || (v + radius >= n.split && visit(n.high, centre, radius, accept));
}

bool BoxIndex::anyNear(const float *centre, float radius, const std::function<bool(int)> &accept) const
{
    for (int id : m_aside) {
        if (accept(id))
            return true;
    }
    // Such a centre cannot be steered through the splits, so every remaining id goes to accept.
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
