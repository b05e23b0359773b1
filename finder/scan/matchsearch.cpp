#include "finder/scan/matchsearch.h"

#include "finder/scan/boxindex.h"
#include "finder/scan/scanpool.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <memory>

namespace tarnwick {

namespace {

// Entries per run and thread: a run's entries are checked against each other one by one, so a
// small run keeps that cheap; a larger one lets the threads meet less often.
constexpr int kRunSize = 16;
// Entries a thread takes at a time from its run.
constexpr int kTake = 2;

// The coordinates, point and centre, of the participants of one run, participant after
// participant: only a run's are held at a time (the index keeps those of the entries kept), so a
// pass over a large library never holds every participant's coordinates beside the index.
struct RunCoordinates {
    explicit RunCoordinates(const MatchSearch &search)
        : dims(std::size_t(search.dimensions)), sameCentres(search.centreIsPoint)
    {
    }
    // Takes the coordinates of participants first to end - 1.
    void take(const std::vector<int> &participants, const MatchSearch &search, int first, int end)
    {
        start = std::size_t(first);
        const std::size_t n = std::size_t(end - first);
        points.resize(n * dims);
        centres.resize(sameCentres ? 0 : n * dims);
        for (std::size_t k = 0; k < n; ++k) {
            search.point(participants[start + k], &points[k * dims]);
            if (!sameCentres)
                search.centre(participants[start + k], &centres[k * dims]);
        }
    }
    // Of participant k, one of the run taken.
    const float *point(std::size_t k) const { return &points[(k - start) * dims]; }
    const float *centre(std::size_t k) const { return sameCentres ? point(k) : &centres[(k - start) * dims]; }

    std::size_t dims;
    bool sameCentres;
    std::size_t start = 0;
    std::vector<float> points, centres;
};

// Helpers on the scan's pool that run one job after another together with the calling thread.
// They live as long as the team, so a job costs a wake-up, not a thread start.
class Team {
public:
    explicit Team(int helpers) : m_helpers(helpers)
    {
        if (helpers < 1)
            return;
        m_pool = makeScanPool(helpers);
        for (int t = 0; t < helpers; ++t)
            m_pool->start([this] { help(); });
    }
    ~Team()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ending = true;
        }
        m_changed.notify_all();
        m_pool.reset();  // waits for the helpers
    }
    Team(const Team &) = delete;
    Team &operator=(const Team &) = delete;

    // Runs job on every helper and on the calling thread; returns when all have finished it.
    void run(const std::function<void()> &job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_job = &job;
            m_busy = m_helpers;
            ++m_generation;
        }
        m_changed.notify_all();
        job();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_busy == 0; });
        m_job = nullptr;
    }

private:
    void help()
    {
        std::size_t seen = 0;
        for (;;) {
            const std::function<void()> *job = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [&] { return m_ending || m_generation != seen; });
                if (m_ending)
                    return;
                seen = m_generation;
                job = m_job;
            }
            (*job)();
            std::lock_guard<std::mutex> lock(m_mutex);
            if (--m_busy == 0)
                m_changed.notify_all();
        }
    }

    const int m_helpers;
    std::unique_ptr<QThreadPool> m_pool;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::function<void()> *m_job = nullptr;
    std::size_t m_generation = 0;
    int m_busy = 0;
    bool m_ending = false;
};

} // namespace

std::vector<char> keptAfterEarlierMatches(const std::vector<int> &participants, const MatchSearch &search,
                                          int threads, const std::function<bool(int done)> &poll)
{
    const int count = int(participants.size());
    std::vector<char> kept(participants.size(), 0);
    RunCoordinates at(search);
    std::vector<int> groups(participants.size());
    for (int k = 0; k < count; ++k)
        groups[std::size_t(k)] = search.group(participants[std::size_t(k)]);
    // One index per group of the participants kept in the runs before the current one, by their
    // number k among the participants.
    std::map<int, BoxIndex> indexes;
    // Whether participant k of the current run matches one kept in an earlier run.
    std::vector<char> matchesKept(participants.size(), 0);

    auto searchOne = [&](int k) {
        const auto index = indexes.find(groups[std::size_t(k)]);
        if (index == indexes.end())
            return;
        // One reference captured, so that the callback needs no allocation of its own.
        const struct {
            const std::vector<int> &participants;
            const MatchSearch &search;
            int i;
        } query{participants, search, participants[std::size_t(k)]};
        matchesKept[std::size_t(k)] = index->second.anyNear(at.centre(std::size_t(k)), search.radius, [&query](int e) {
            return query.search.matches(query.i, query.participants[std::size_t(e)]);
        });
    };

    threads = std::max(1, threads);
    const int runSize = kRunSize * threads;
    // Helpers only where there is more than one run's work for them; none outlives the search.
    Team team(count > runSize ? threads - 1 : 0);
    std::vector<int> keptInRun;
    for (int runStart = 0; runStart < count; runStart += runSize) {
        if (!poll(runStart))
            return {};
        const int runEnd = std::min(count, runStart + runSize);
        at.take(participants, search, runStart, runEnd);
        std::atomic<int> next(runStart);
        team.run([&] {
            for (int first; (first = next.fetch_add(kTake)) < runEnd;) {
                for (int k = first; k < std::min(runEnd, first + kTake); ++k)
                    searchOne(k);
            }
        });
        // In order: an entry that matches none kept before it, in earlier runs or earlier in
        // this one, is kept.
        keptInRun.clear();
        for (int k = runStart; k < runEnd; ++k) {
            const int i = participants[std::size_t(k)];
            const bool matches = matchesKept[std::size_t(k)]
                                 || std::any_of(keptInRun.begin(), keptInRun.end(), [&](int e) {
                                        return groups[std::size_t(e)] == groups[std::size_t(k)]
                                               && pointInBox(at.point(std::size_t(e)), at.centre(std::size_t(k)),
                                                             int(at.dims), search.radius)
                                               && search.matches(i, participants[std::size_t(e)]);
                                    });
            if (!matches) {
                kept[std::size_t(k)] = 1;
                keptInRun.push_back(k);
            }
        }
        for (int k : keptInRun)
            indexes.try_emplace(groups[std::size_t(k)], search.dimensions).first->second.insert(k, at.point(std::size_t(k)));
    }
    if (!poll(count))
        return {};
    return kept;
}

} // namespace tarnwick
