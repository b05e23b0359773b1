#pragma once

#include <functional>
#include <vector>

// The search behind the scanner's mirror-twin and similar-pose passes: for every entry that takes
// part, the earlier ones that match it. The entries go through in runs; each run's entries look
// for matches among all earlier runs at once, on several threads, in a box index
// (finder/boxindex.h) of the earlier entries, and among each other by a look at each pair. The
// scanner then keeps, in index order, every entry none of whose earlier matches it kept, which
// is what a pass of one entry after another against the entries kept so far gives, whatever the
// number of threads.
//
// What runs where: the threads read only the participants, the index of earlier runs and what
// search reads (the calling thread builds the index between runs); each writes only the lists
// of the entries it took. poll() runs on the calling thread only.

namespace tarnwick {

// What a pass compares. An earlier entry j can match entry i only where every coordinate of
// point(j) lies within radius of the same coordinate of centre(i); those pairs take matches(i, j).
struct MatchSearch {
    int dimensions = 1;
    float radius = 0.0f;
    std::function<void(int i, float *out)> point;   // dimensions coordinates entry i is found by
    std::function<void(int i, float *out)> centre;  // and the ones it looks for matches around
    // The exact test, j before i; called from several threads at once, so it reads only.
    std::function<bool(int i, int j)> matches;
    // Entries of different groups never match.
    std::function<int(int i)> group;
};

// For participants[k] (entry numbers, ascending), the participants before it that match it, in
// no particular order. Searches on threads threads (at least 1, the calling one among them);
// between runs calls poll(done) with the number of participants searched so far, and returns
// an empty list when poll returns false.
std::vector<std::vector<int>> earlierMatches(const std::vector<int> &participants, const MatchSearch &search,
                                             int threads, const std::function<bool(int done)> &poll);

} // namespace tarnwick
