// The point index the scanner's thinning passes search: whatever its tree looks like, a search
// offers exactly the points within the box that a look at every point would find.

#include "finder/scan/boxindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace tarnwick {
namespace {

struct SearchCase {
    const char *name;
    int dimensions;
    float radius;
    int points;
    bool halfAlike = false;  // the first half of the points all equal, so leaves cannot split
};

const SearchCase kSearches[] = {
    {"TwoDimensions", 2, 0.1f, 500},
    {"FiveDimensionsWideRadius", 5, 0.5f, 800},
    {"TwentyDimensions", 20, 0.6f, 2000},
    {"SixtyDimensions", 60, 0.8f, 2000},
    {"HalfThePointsAlike", 5, 0.5f, 3000, true},
};

class BoxIndexSearch : public ::testing::TestWithParam<SearchCase> {};

// Clustered points, so the tree splits deep and many cells lie at the edge of a radius.
std::vector<float> clusteredPoints(int dimensions, int count, std::mt19937 &random)
{
    std::normal_distribution<float> spread(0.0f, 0.25f);
    std::uniform_int_distribution<int> cluster(0, 7);
    std::vector<float> points;
    for (int p = 0; p < count; ++p) {
        const int c = cluster(random);
        for (int d = 0; d < dimensions; ++d)
            points.push_back(float((c >> (d % 3)) & 1) + spread(random));
    }
    return points;
}

bool withinByHand(const float *a, const float *b, int dimensions, float radius)
{
    for (int d = 0; d < dimensions; ++d) {
        if (std::fabs(double(a[d]) - double(b[d])) > double(radius))
            return false;
    }
    return true;
}

TEST_P(BoxIndexSearch, OffersEveryPointWithinTheRadius)
{
    const SearchCase &c = GetParam();
    std::mt19937 random(7);
    std::vector<float> points = clusteredPoints(c.dimensions, c.points, random);
    if (c.halfAlike) {
        for (int p = 1; p < c.points / 2; ++p)
            std::copy(points.begin(), points.begin() + c.dimensions, points.begin() + p * c.dimensions);
    }
    BoxIndex index(c.dimensions);
    for (int p = 0; p < c.points; ++p)
        index.insert(p, &points[std::size_t(p * c.dimensions)]);
    const std::vector<float> centres = clusteredPoints(c.dimensions, 60, random);
    int found = 0;
    for (int q = 0; q < 60; ++q) {
        const float *centre = &centres[std::size_t(q * c.dimensions)];
        std::set<int> offered;
        EXPECT_FALSE(index.anyNear(centre, c.radius, [&](int id) {
            offered.insert(id);
            return false;
        }));
        std::set<int> expected;
        for (int p = 0; p < c.points; ++p) {
            if (withinByHand(&points[std::size_t(p * c.dimensions)], centre, c.dimensions, c.radius * 0.9999f))
                expected.insert(p);
        }
        // Offering a point a hair outside is harmless (the caller tests exactly, and floats round
        // at the very edge); missing one inside is not.
        for (int id : expected)
            EXPECT_EQ(offered.count(id), 1u) << "centre " << q << " misses point " << id;
        for (int id : offered)
            EXPECT_TRUE(withinByHand(&points[std::size_t(id * c.dimensions)], centre, c.dimensions, c.radius * 1.0001f))
                << "centre " << q << " offers far point " << id;
        found += int(expected.size());
    }
    EXPECT_GT(found, 0) << "the case never finds a point: it shows nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxIndexSearch, ::testing::ValuesIn(kSearches),
                         [](const ::testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.name); });

// A point or a centre that is not finite meets everything, and the search stops at the first
// point accepted.
TEST(BoxIndex, NotFiniteMeetsEverythingAndAcceptStopsTheSearch)
{
    BoxIndex index(3);
    const float far[3] = {50, 50, 50}, odd[3] = {NAN, 0, 0}, here[3] = {0, 0, 0};
    index.insert(1, far);
    index.insert(2, odd);
    std::set<int> offered;
    auto collect = [&](int id) {
        offered.insert(id);
        return false;
    };
    EXPECT_FALSE(index.anyNear(here, 1.0f, collect));
    EXPECT_EQ(offered, std::set<int>({2}));
    offered.clear();
    EXPECT_FALSE(index.anyNear(odd, 1.0f, collect));
    EXPECT_EQ(offered, std::set<int>({1, 2}));
    EXPECT_TRUE(index.anyNear(odd, 1.0f, [](int id) { return id == 1; }));
}

} // namespace
} // namespace tarnwick
