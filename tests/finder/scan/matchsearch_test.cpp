// The search behind the mirror-twin and similar-pose passes: on any number of threads it keeps
// exactly the participants that a pass of one entry after another against those kept so far
// keeps, and a search told to stop gives nothing.

#include "finder/scan/matchsearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace tarnwick {
namespace {

constexpr int kDimensions = 6;
constexpr float kRadius = 0.3f;

// Points in a few tight clusters, so that many pairs are near, with a coordinate that is not a
// number here and there; the exact test asks a little more than the box (a ball), so the
// search must leave the last word to it.
struct Cloud {
    explicit Cloud(int count)
    {
        std::mt19937 random(7);
        std::normal_distribution<float> spread(0.0f, 0.15f);
        std::uniform_int_distribution<int> cluster(0, 5);
        for (int i = 0; i < count; ++i) {
            const int c = cluster(random);
            for (int d = 0; d < kDimensions; ++d)
                coordinates.push_back(float(c % 3) + spread(random));
            groups.push_back(i % 3 == 0 ? 1 : 0);
            if (i % 97 == 5)
                coordinates[std::size_t(i * kDimensions + 2)] = NAN;
        }
    }
    const float *at(int i) const { return &coordinates[std::size_t(i * kDimensions)]; }
    bool near(int i, int j) const
    {
        float sum = 0.0f;
        for (int d = 0; d < kDimensions; ++d)
            sum += (at(i)[d] - at(j)[d]) * (at(i)[d] - at(j)[d]);
        return sum < kRadius * kRadius;  // false when either holds a NaN
    }
    MatchSearch search() const
    {
        MatchSearch s;
        s.dimensions = kDimensions;
        s.radius = kRadius;
        s.point = [this](int i, float *out) { std::copy(at(i), at(i) + kDimensions, out); };
        s.centre = s.point;
        s.matches = [this](int i, int j) { return near(i, j); };
        s.group = [this](int i) { return groups[std::size_t(i)]; };
        return s;
    }

    std::vector<float> coordinates;
    std::vector<int> groups;
};

struct ThreadCase {
    const char *name;
    int threads;
    int count;
};

const ThreadCase kThreadCases[] = {
    {"OneThread", 1, 1500},
    {"ThreeThreads", 3, 1500},
    {"EightThreadsOneRun", 8, 200},
    {"EightThreadsManyRuns", 8, 5000},
};

class EarlierMatches : public ::testing::TestWithParam<ThreadCase> {};

// One entry after another, each against every one kept before it.
std::vector<char> keptOneAfterAnother(const Cloud &cloud, const std::vector<int> &participants)
{
    std::vector<char> kept(participants.size(), 0);
    for (std::size_t k = 0; k < participants.size(); ++k) {
        const int i = participants[k];
        bool matches = false;
        for (std::size_t e = 0; e < k && !matches; ++e) {
            const int j = participants[e];
            matches = kept[e] && cloud.groups[std::size_t(i)] == cloud.groups[std::size_t(j)] && cloud.near(i, j);
        }
        kept[k] = !matches;
    }
    return kept;
}

TEST_P(EarlierMatches, KeepWhatOneEntryAfterAnotherKeeps)
{
    const Cloud cloud(GetParam().count);
    // Every other entry takes part, so that entry numbers and places in the list differ.
    std::vector<int> participants;
    for (int i = 1; i < GetParam().count; i += 2)
        participants.push_back(i);
    std::vector<int> polled;
    const auto kept = keptAfterEarlierMatches(participants, cloud.search(), GetParam().threads, [&](int done) {
        polled.push_back(done);
        return true;
    });
    const auto expected = keptOneAfterAnother(cloud, participants);
    ASSERT_EQ(kept.size(), participants.size());
    for (std::size_t k = 0; k < participants.size(); ++k)
        ASSERT_EQ(int(kept[k]), int(expected[k])) << "participant " << k;
    const auto keptCount = std::count(kept.begin(), kept.end(), 1);
    EXPECT_GT(keptCount, 0);
    EXPECT_LT(keptCount, std::ptrdiff_t(participants.size()));  // the clusters drop some
    ASSERT_FALSE(polled.empty());
    EXPECT_EQ(polled.front(), 0);
    EXPECT_EQ(polled.back(), int(participants.size()));
    EXPECT_TRUE(std::is_sorted(polled.begin(), polled.end()));
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlierMatches, ::testing::ValuesIn(kThreadCases),
                         [](const ::testing::TestParamInfo<ThreadCase> &info) { return std::string(info.param.name); });

TEST(EarlierMatchesStop, GivesNothingWhenPollSaysStop)
{
    const Cloud cloud(4000);
    std::vector<int> participants(4000);
    for (int i = 0; i < 4000; ++i)
        participants[std::size_t(i)] = i;
    for (int threads : {1, 4}) {
        int calls = 0;
        const auto kept = keptAfterEarlierMatches(participants, cloud.search(), threads, [&](int done) {
            ++calls;
            return done == 0;  // stop after the first run
        });
        EXPECT_TRUE(kept.empty()) << threads << " threads";
        EXPECT_EQ(calls, 2) << threads << " threads";
    }
}

TEST(EarlierMatchesStop, NoParticipantsGiveNoLists)
{
    const Cloud cloud(10);
    EXPECT_TRUE(keptAfterEarlierMatches({}, cloud.search(), 4, [](int) { return true; }).empty());
}

} // namespace
} // namespace tarnwick
