#pragma once

#include <functional>
#include <vector>

// The search behind the scanner's mirror-twin and similar-pose passes: which entries are kept,
// in index order, when each is dropped for matching one kept before it. The entries go through
// in runs. Each run's entries look at once, on several threads, for a match among the entries
// kept in earlier runs, in a box index of those (finder/scan/boxindex.h), stopping at the first; then,
// one after another, those without one are checked against the entries kept earlier in the same
// run. That is what a pass of one entry after another against the entries kept so far gives,
// whatever the number of threads.
//
// What runs where: the threads read only the participants, the index of earlier runs and what
// search reads (the calling thread takes each run's coordinates, builds the index and decides
// between runs); each writes only the flags of the entries it took. poll() runs on the calling
// thread only.

namespace tarnwick {

// What a pass compares. An earlier entry j can match entry i only where every coordinate of
// point(j) lies within radius of the same coordinate of centre(i); those pairs take matches(i, j).
struct MatchSearch {
    int dimensions = 1;
    float radius = 0.0f;
    std::function<void(int i, float *out)> point;   // dimensions coordinates entry i is found by
    std::function<void(int i, float *out)> centre;  // and the ones it looks for matches around
    bool centreIsPoint = false;  // centre gives what point gives: the coordinates are kept once
    // The exact test, j before i; called from several threads at once, so it reads only.
    std::function<bool(int i, int j)> matches;
    // Entries of different groups never match.
    std::function<int(int i)> group;
};

// For participants[k] (entry numbers, ascending), 1 when it is kept: it matches no participant
// before it of its group that was kept. Searches on threads threads (at least 1, the calling one
// among them); between runs calls poll(done) with the number of participants decided so far, and
// returns an empty list when poll returns false.
std::vector<char> keptAfterEarlierMatches(const std::vector<int> &participants, const MatchSearch &search,
                                          int threads, const std::function<bool(int done)> &poll);

} // namespace tarnwick
