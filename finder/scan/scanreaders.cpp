#include "finder/scan/scanreaders.h"

#include "finder/scan/presetfacts.h"
#include "finder/scan/walkedfolders.h"

#include <QThreadPool>

#include <algorithm>
#include <chrono>

namespace tarnwick {

namespace {

// How far the walk may run ahead of the results given out, in windows.
constexpr std::size_t kWalkAhead = 2;
// Entries the listers may list ahead of the walk.
constexpr std::size_t kListAhead = 16384;
// Files go between the threads in runs of this many: most files of a re-scan are only looked up
// in the cache, and a hand-over per file (a lock and a wake-up each) cost more than the walk.
constexpr std::size_t kBatch = 32;

} // namespace

std::size_t ScanReaders::runLength() { return kBatch; }

std::size_t ScanReaders::windowFor(int threads)
{
    // Each reader takes a run at a time: a window of many runs per reader keeps them all busy
    // while the results wait for the slowest file in walk order, and while the GUI thread, which
    // takes them, is busy with the progress dialog's events.
    return std::max<std::size_t>(1024, 32 * kBatch * std::size_t(std::max(1, threads)));
}

ScanReaders::ScanReaders(const QStringList &roots, int threads, int window)
    : m_window(window > 0 ? std::size_t(window) : windowFor(threads)), m_slots(m_window)
{
    threads = std::max(1, threads);
    // The readers wait for the walk and the walk for the listers: each task keeps a thread, and
    // one is left for reading the last scan's cache.
    m_pool = makeScanPool(2 * threads + 2);
    for (int t = 0; t < threads; ++t)
        m_pool->start([this] { read(); });
    for (int t = 0; t < threads; ++t)
        m_pool->start([this] { list(); });
    m_pool->start([this, roots] { walk(roots); });
}

ScanReaders::~ScanReaders()
{
    stop();
    m_pool->waitForDone();
}

void ScanReaders::setPrevious(ScanCache previous)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_previous = std::move(previous);
    m_previousLoaded = true;
    m_forReaders.notify_all();
}

void ScanReaders::loadPrevious(std::function<ScanCache()> load)
{
    m_pool->start([this, load] { setPrevious(load()); });
}

ScanCache &ScanReaders::previous()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_forReaders.wait(lock, [this] { return m_previousLoaded; });
    return m_previous;
}

ScanCache ScanReaders::finish()
{
    stop();
    m_pool->waitForDone();
    return std::move(m_previous);
}

void ScanReaders::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_forReaders.notify_all();
        m_forWalker.notify_all();
        m_forResults.notify_all();
    }
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_toList.notify_all();
    m_listed.notify_all();
}

void ScanReaders::list()
{
    for (;;) {
        std::shared_ptr<WalkFolder> folder;
        {
            std::unique_lock<std::mutex> lock(m_listMutex);
            for (;;) {
                if (m_stopped || m_walkOver)
                    return;
                // Held at the bound until the walk has given out half of what was listed ahead,
                // so that the listers do not wake for every run the walk gives out.
                if (m_listedAhead >= kListAhead)
                    m_listersHeld = true;
                if (!m_unlisted.empty() && !m_listersHeld)
                    break;
                m_toList.wait(lock);
            }
            folder = *m_unlisted.begin();
            m_unlisted.erase(m_unlisted.begin());
        }
        listFolder(folder);
    }
}

void ScanReaders::listFolder(const std::shared_ptr<WalkFolder> &folder)
{
    std::vector<FolderEntry> entries;
    listPresetFolder(folder->folder, folder->prefix, entries, &m_stopped);
    std::vector<std::shared_ptr<WalkFolder>> subfolders;
    bool queued = false;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const FolderEntry &e = entries[k];
        if (e.isFolder) {
            subfolders.push_back(std::make_shared<WalkFolder>());
            subfolders.back()->folder = e.folder;
            subfolders.back()->prefix = e.file.path;
            subfolders.back()->place = folder->place;
            subfolders.back()->place.push_back(quint32(k));
            // A linked folder may lead back up or to a folder walked elsewhere: it is listed
            // when the walk enters it, so the listers never run round a loop.
            subfolders.back()->queued = !e.file.status.symLink;
            queued = queued || subfolders.back()->queued;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        m_listedAhead += entries.size();
        folder->entries = std::move(entries);
        folder->subfolders = subfolders;
        folder->listed = true;
        for (const std::shared_ptr<WalkFolder> &sub : subfolders) {
            if (sub->queued)
                m_unlisted.insert(sub);
        }
    }
    m_listed.notify_all();
    if (queued)
        m_toList.notify_all();
}

void ScanReaders::releaseListers(std::size_t given)
{
    bool listersWait = false;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        m_listedAhead -= given;
        listersWait = m_listersHeld && m_listedAhead <= kListAhead / 2;
        if (listersWait)
            m_listersHeld = false;
    }
    if (listersWait)
        m_toList.notify_all();
}

bool ScanReaders::discardListed(const std::shared_ptr<WalkFolder> &folder)
{
    std::vector<std::shared_ptr<WalkFolder>> subfolders;
    std::size_t entries = 0;
    {
        std::unique_lock<std::mutex> lock(m_listMutex);
        if (!folder->queued)
            return true;
        if (!folder->listed && m_unlisted.erase(folder) > 0)
            return true;
        m_listed.wait(lock, [&] { return m_stopped || folder->listed; });
        if (m_stopped)
            return false;
        entries = folder->entries.size();
        subfolders.swap(folder->subfolders);
        std::vector<FolderEntry>().swap(folder->entries);
    }
    releaseListers(entries);
    for (const std::shared_ptr<WalkFolder> &sub : subfolders) {
        if (!discardListed(sub))
            return false;
    }
    return true;
}

bool ScanReaders::walkListed(const std::shared_ptr<WalkFolder> &folder, WalkedFolders &walked,
                             const std::function<bool(WalkedFile &&)> &give, const std::function<bool()> &handOn)
{
    {
        std::unique_lock<std::mutex> lock(m_listMutex);
        // A folder no lister has taken yet (or none will: a linked one) is listed here: the
        // listers may be waiting for the walk to catch up.
        if (!folder->listed && (m_unlisted.erase(folder) > 0 || !folder->queued)) {
            lock.unlock();
            listFolder(folder);
            lock.lock();
        }
        m_listed.wait(lock, [&] { return m_stopped || folder->listed; });
        if (m_stopped)
            return false;
    }
    // Entries given out make room for the listers, a run of them at a time.
    std::size_t given = 0;
    const auto makeRoom = [&] {
        releaseListers(given);
        given = 0;
    };
    std::size_t subfolder = 0;
    for (FolderEntry &e : folder->entries) {
        if (m_stopped.load(std::memory_order_relaxed))
            return false;
        if (++given >= kBatch || e.isFolder)
            makeRoom();
        if (!e.isFolder) {
            if (!give(std::move(e.file)))
                return false;
            continue;
        }
        // A folder reached again (through a link, or a link back up) is walked at its first place
        // in walk order only.
        const std::shared_ptr<WalkFolder> &sub = folder->subfolders[subfolder++];
        if (enterFolder(walked, dev_t(e.file.status.device), ino_t(e.file.status.inode))
                ? !walkListed(sub, walked, give, handOn)
                : !discardListed(sub))
            return false;
    }
    makeRoom();
    // Files do not wait long for a full run: what comes next may take long to walk and hold none.
    if (!handOn())
        return false;
    // Given out: what it held is of no further use.
    std::vector<FolderEntry>().swap(folder->entries);
    std::vector<std::shared_ptr<WalkFolder>>().swap(folder->subfolders);
    return true;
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
    const auto give = [&](WalkedFile &&file) {
        run.push_back(std::move(file));
        return run.size() < kBatch || handOn();
    };
    // A run not yet full goes on once it has waited a few milliseconds: handing on every folder's
    // files at once would wake the readers for a few files each.
    auto lastHandOn = std::chrono::steady_clock::now();
    const auto handOnAny = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (run.empty() || now - lastHandOn < std::chrono::milliseconds(5))
            return true;
        lastHandOn = now;
        return handOn();
    };
    bool more = true;
    for (int r = 0; r < roots.size(); ++r) {
        const QString &root = roots[r];
        if (root.isEmpty())
            continue;
        auto top = std::make_shared<WalkFolder>();
        presetRoot(root, top->folder, top->prefix);
        top->queued = true;
        top->place = {quint32(r)};
        WalkedFolders walked;
        enterRootFolder(walked, top->folder);
        {
            std::lock_guard<std::mutex> lock(m_listMutex);
            m_unlisted.insert(top);
        }
        m_toList.notify_one();
        more = walkListed(top, walked, give, handOnAny);
        if (!more)
            break;
    }
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        m_walkOver = true;
        m_unlisted.clear();
    }
    m_toList.notify_all();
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
                return m_stopped
                       || (m_previousLoaded && ((m_nextToRead < m_walked && m_nextToRead < m_consumed + m_window)
                                                || (m_walkDone && m_nextToRead >= m_walked)));
            });
            if (m_stopped || m_nextToRead >= m_walked)
                return;
            first = m_nextToRead;
            const std::size_t last = std::min({m_walked, m_consumed + m_window, first + kBatch});
            // Taken, not copied: no one else looks at these files until their results are ready.
            files.assign(std::make_move_iterator(m_pending.begin() + std::ptrdiff_t(first - m_consumed)),
                         std::make_move_iterator(m_pending.begin() + std::ptrdiff_t(last - m_consumed)));
            m_nextToRead = last;
        }
        results.clear();
        results.resize(files.size());
        for (std::size_t k = 0; k < files.size(); ++k) {
            if (m_stopped.load(std::memory_order_relaxed))
                return;
            ScanFile &result = results[k].file;
            result.pathHash = pathHashOf(files[k].path);
            result.known = unchangedRecord(m_previous, result.pathHash, files[k].status);
            if (!result.known)
                result.facts = std::make_unique<PresetFacts>(reader.read(files[k].path));
            result.file = std::move(files[k]);
            results[k].ready = true;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::size_t k = 0; k < results.size(); ++k)
            m_slots[(first + k) % m_window] = std::move(results[k]);
        if (first == m_consumed)
            m_forResults.notify_one();  // only next() waits there, and only for this run
    }
}

bool ScanReaders::next(ScanFile &file, const std::function<bool()> &keepWaiting, int pollMs)
{
    // Results are taken from the slots a run at a time, so the lock is taken once for all the
    // results ready in walk order, not once a file; they are swapped out, so a result costs no
    // allocation on this thread.
    if (m_takenAt >= m_taken.size()) {
        m_taken.clear();
        m_takenAt = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (m_stopped)
                return false;
            const std::size_t before = m_consumed;
            while (m_consumed < m_walked && m_slots[m_consumed % m_window].ready) {
                Slot &slot = m_slots[m_consumed % m_window];
                m_taken.emplace_back();
                std::swap(m_taken.back(), slot.file);
                slot.ready = false;
                ++m_consumed;
            }
            m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(m_consumed - before));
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
    file = std::move(m_taken[m_takenAt++]);
    return true;
}

} // namespace tarnwick
