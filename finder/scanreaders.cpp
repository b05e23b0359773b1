#include "finder/scanreaders.h"

#include "finder/presetfacts.h"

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
    m_changed.notify_all();
}

void ScanReaders::walk(const QStringList &roots)
{
    for (const QString &root : roots) {
        const bool more = walkPresetFiles(root, [this](const WalkedFile &file) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopped || m_walked - m_consumed < kWalkAhead * m_window; });
            if (m_stopped)
                return false;
            m_pending.push_back(file);
            ++m_walked;
            m_changed.notify_all();
            return true;
        });
        if (!more)
            break;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_walkDone = true;
    m_changed.notify_all();
}

void ScanReaders::read()
{
    PresetFactReader reader;
    for (;;) {
        std::size_t k = 0;
        WalkedFile file;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] {
                return m_stopped || (m_nextToRead < m_walked && m_nextToRead < m_consumed + m_window)
                       || (m_walkDone && m_nextToRead >= m_walked);
            });
            if (m_stopped || m_nextToRead >= m_walked)
                return;
            k = m_nextToRead++;
            file = m_pending[k - m_consumed];
        }
        Slot result;
        const ScanCacheRecord *known = unchangedRecord(m_previous, file);
        if (known)
            result.record = *known;
        else
            result.record.facts = reader.read(file.path);
        result.record.file = file;
        result.readNow = !known;
        result.ready = true;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_slots[k % m_window] = std::move(result);
        m_changed.notify_all();
    }
}

bool ScanReaders::next(ScanCacheRecord &record, bool &readNow, const std::function<bool()> &keepWaiting, int pollMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_stopped)
            return false;
        Slot &slot = m_slots[m_consumed % m_window];
        if (m_consumed < m_walked && slot.ready) {
            record = std::move(slot.record);
            readNow = slot.readNow;
            slot = Slot();
            m_pending.pop_front();
            ++m_consumed;
            m_changed.notify_all();
            return true;
        }
        if (m_walkDone && m_consumed >= m_walked)
            return false;
        m_changed.wait_for(lock, std::chrono::milliseconds(std::max(1, pollMs)));
        lock.unlock();
        const bool go = keepWaiting();
        lock.lock();
        if (!go) {
            m_stopped = true;
            m_changed.notify_all();
            return false;
        }
    }
}

} // namespace tarnwick
