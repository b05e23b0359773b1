#include "finder/scan/scanreaders.h"

#include "finder/scan/presetfacts.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace tarnwick {

namespace {

// How far the walk may run ahead of the results given out, in windows.
constexpr std::size_t kWalkAhead = 4;
// Files go between the threads in runs of this many: most files of a re-scan are only looked up
// in the cache, and a hand-over per file (a lock and a wake-up each) cost more than the walk.
constexpr std::size_t kBatch = 32;

int &threadSetting()
{
    static int threads = 0;
    return threads;
}

// The CPUs this process may run on: Qt 5's idealThreadCount() counts every CPU of the machine,
// even under an affinity mask (taskset, a container's cpuset), and readers beyond the CPUs we
// may use only fight each other for them.
int usableCpus()
{
    const int ideal = std::max(1, QThread::idealThreadCount());
#ifdef Q_OS_LINUX
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::clamp(CPU_COUNT(&set), 1, ideal);
#endif
    return ideal;
}

} // namespace

int scanThreads()
{
    return threadSetting() > 0 ? threadSetting() : usableCpus();
}

void setScanThreads(int threads)
{
    threadSetting() = std::max(0, threads);
}

ScanReaders::ScanReaders(const QStringList &roots, const ScanCache &previous, int threads, int window)
    : m_previous(previous), m_window(std::size_t(std::max(1, window))), m_slots(m_window)
{
    threads = std::max(1, threads);
    // A pool of the scan's own: its threads end with it, so none outlives the scan.
    m_pool = std::make_unique<QThreadPool>();
    m_pool->setMaxThreadCount(threads + 1);
    // The readers wait for the walk, so none ends before the walker starts: each task gets a
    // thread of its own.
    for (int t = 0; t < threads; ++t)
        m_pool->start([this] { read(); });
    m_pool->start([this, roots] { walk(roots); });
}

ScanReaders::~ScanReaders()
{
    stop();
    m_pool->waitForDone();
}

void ScanReaders::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    m_forReaders.notify_all();
    m_forWalker.notify_all();
    m_forResults.notify_all();
}

void ScanReaders::walk(const QStringList &roots)
{
    // Files are handed on a run at a time, so the walk takes the lock once a run, not once a file.
    std::vector<WalkedFile> run;
    auto handOn = [this, &run] {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto room = [this] { return m_stopped || m_walked - m_consumed < kWalkAhead * m_window; };
        m_forWalker.wait(lock, room);
        if (m_stopped)
            return false;
        m_pending.insert(m_pending.end(), run.begin(), run.end());
        m_walked += run.size();
        run.clear();
        m_forReaders.notify_all();
        return true;
    };
    bool more = true;
    for (const QString &root : roots) {
        more = walkPresetFiles(root, [&](const WalkedFile &file) {
            run.push_back(file);
            return run.size() < kBatch || handOn();
        });
        if (!more)
            break;
    }
    if (more && !run.empty())
        handOn();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_walkDone = true;
    m_forReaders.notify_all();
    m_forResults.notify_all();
}

void ScanReaders::read()
{
    PresetFactReader reader;
    std::vector<WalkedFile> files;
    std::vector<Slot> results;
    for (;;) {
        std::size_t first = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_forReaders.wait(lock, [this] {
                return m_stopped || (m_nextToRead < m_walked && m_nextToRead < m_consumed + m_window)
                       || (m_walkDone && m_nextToRead >= m_walked);
            });
            if (m_stopped || m_nextToRead >= m_walked)
                return;
            first = m_nextToRead;
            const std::size_t last = std::min({m_walked, m_consumed + m_window, first + kBatch});
            files.assign(m_pending.begin() + std::ptrdiff_t(first - m_consumed),
                         m_pending.begin() + std::ptrdiff_t(last - m_consumed));
            m_nextToRead = last;
        }
        results.assign(files.size(), Slot());
        for (std::size_t k = 0; k < files.size(); ++k) {
            Slot &result = results[k];
            const ScanCacheRecord *known = unchangedRecord(m_previous, files[k]);
            if (known)
                result.record = *known;
            else
                result.record.facts = reader.read(files[k].path);
            result.record.file = files[k];
            result.readNow = !known;
            result.ready = true;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::size_t k = 0; k < results.size(); ++k)
            m_slots[(first + k) % m_window] = std::move(results[k]);
        if (first == m_consumed)
            m_forResults.notify_one();  // only next() waits there, and only for this run
    }
}

bool ScanReaders::next(ScanCacheRecord &record, bool &readNow, const std::function<bool()> &keepWaiting, int pollMs)
{
    // Results are taken from the slots a run at a time, so the lock is taken once for all the
    // results ready in walk order, not once a file.
    if (m_taken.empty()) {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (m_stopped)
                return false;
            const std::size_t before = m_consumed;
            while (m_consumed < m_walked && m_slots[m_consumed % m_window].ready) {
                Slot &slot = m_slots[m_consumed % m_window];
                m_taken.push_back(std::move(slot));
                slot = Slot();
                m_pending.pop_front();
                ++m_consumed;
            }
            if (m_consumed != before) {
                // Room for the walk and the readers.
                m_forReaders.notify_all();
                m_forWalker.notify_all();
                break;
            }
            if (m_walkDone && m_consumed >= m_walked)
                return false;
            // The next file no reader has taken yet: they may be waiting for room this thread
            // made without saying so.
            if (m_nextToRead <= m_consumed)
                m_forReaders.notify_all();
            m_forResults.wait_for(lock, std::chrono::milliseconds(std::max(1, pollMs)));
            lock.unlock();
            const bool go = keepWaiting();
            lock.lock();
            if (!go) {
                m_stopped = true;
                m_forReaders.notify_all();
                m_forWalker.notify_all();
                return false;
            }
        }
    }
    record = std::move(m_taken.front().record);
    readNow = m_taken.front().readNow;
    m_taken.pop_front();
    return true;
}

} // namespace tarnwick
