#pragma once

#include <functional>
#include <vector>

// Points of a fixed number of dimensions, found again by a box around a point: a k-d tree that
// grows as points come. The scanner's mirror and similarity passes keep the poses kept so far in
// one, so each pose meets only the earlier poses near it instead of all of them.

namespace tarnwick {

// True when every one of the dimensions coordinates of point lies within radius of centre's (a
// coordinate that is not finite lies within no radius).
bool pointInBox(const float *point, const float *centre, int dimensions, float radius);

class BoxIndex {
public:
    // dimensions: coordinates per point, at least 1.
    explicit BoxIndex(int dimensions);

    // Adds point id; point holds dimensions coordinates. A point with a coordinate that is not
    // finite is kept aside and offered to every query.
    void insert(int id, const float *point);
    // Offers to accept() the points whose every coordinate lies within radius of centre's, in no
    // particular order (the points kept aside too), until accept returns true; returns whether it
    // did. A centre with a coordinate that is not finite is offered every point.
    bool anyNear(const float *centre, float radius, const std::function<bool(int)> &accept) const;

private:
    struct Node {
        int dimension = -1;    // -1 for a leaf
        float split = 0.0f;    // points below it go to the low child
        int low = -1, high = -1;
        std::vector<int> ids;              // a leaf's points
        std::vector<float> coordinates;    // and theirs, point after point, kept together
        std::size_t splitAbove = 0;        // a leaf splits once it holds more points than this
    };
    void splitLeaf(int node);
    bool visit(int node, const float *centre, float radius, const std::function<bool(int)> &accept) const;

    int m_dimensions;
    std::vector<int> m_ids;  // every point in the tree, for a query that must see them all
    std::vector<Node> m_nodes;
    std::vector<int> m_aside;  // ids of points with a coordinate that is not finite
};

} // namespace tarnwick
