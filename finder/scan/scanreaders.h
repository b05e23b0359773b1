#pragma once

#include "finder/scan/librarywalk.h"
#include "finder/scan/scancache.h"
#include "finder/scan/scanpool.h"

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class QThreadPool;

// The reading half of the pose library scan, on a thread pool.
//
// What runs where: the pool's threads list the content folders (a folder at a time, several at
// once, the earliest in walk order first; one of them, or the GUI thread, reads the last scan's
// cache meanwhile),
// put the listings together in walk order, look each file up in that cache and
// read, inflate and take apart the presets that changed (PresetFactReader);
// they touch no scene object, no undo stack, no widget and no module state of the plug-in, only
// the files, the read-only cache and this reader's own queue. The GUI thread takes the results
// out in walk order and does everything else: the index, the progress dialog, posing and
// measuring the figure. So the results, and with them the index, never depend on which thread
// read what first.

namespace tarnwick {

// One walked file as the readers give it on.
struct ScanFile {
    WalkedFile file;
    quint64 pathHash = 0;
    // The previous scan's record of the file when it is unchanged (settled, same status); nullptr
    // when the file was read now.
    const ScanCacheRecord *known = nullptr;
    // What was read now; none when known is set. Kept apart: most files of a re-scan are only
    // looked up, and a result goes from thread to thread several times.
    std::unique_ptr<PresetFacts> facts;
};

class ScanReaders {
public:
    // Starts walking roots (in their order); threads reader threads (at least 1) look each walked
    // file up in the last scan's cache once setPrevious() gave it and read the files it does not
    // know. At most window files (0: enough for every reader to work, a few runs each) are read
    // ahead of what next() has given.
    ScanReaders(const QStringList &roots, int threads, int window = 0);
    // Stops the threads and waits for them: none outlives the reader.
    ~ScanReaders();
    ScanReaders(const ScanReaders &) = delete;
    ScanReaders &operator=(const ScanReaders &) = delete;

    // The next walked file, in walk order. Waits for it, calling keepWaiting() at least every
    // pollMs milliseconds meanwhile; false at the end of the walk or when keepWaiting() returned
    // false.
    bool next(ScanFile &file, const std::function<bool()> &keepWaiting, int pollMs = 20);
    // Gives the readers the last scan's cache, read meanwhile by the caller; they start with it.
    void setPrevious(ScanCache previous);
    // As setPrevious(load()), with load() run on a thread of the readers' own while the caller
    // goes on. Once only, instead of setPrevious().
    void loadPrevious(std::function<ScanCache()> load);
    // The last scan's cache, once given (waits for it); the readers look only at its file
    // records, so the caller may take its pose records meanwhile. ScanFile::known points into it.
    ScanCache &previous();
    // Stops the walk and the readers, waits for every thread and gives the last scan's cache back.
    ScanCache finish();
    // Stops walking and reading; the walk ends at its next folder or entry, each reader after the
    // file it is on.
    void stop();
    // The files each reader takes at a time, and the window that lets threads readers all work.
    static std::size_t runLength();
    static std::size_t windowFor(int threads);

private:
    struct Slot {
        bool ready = false;
        ScanFile file;
    };
    // A folder of the walk, listed by a lister, then given out in walk order by the walk.
    struct WalkFolder {
        QByteArray folder;
        QString prefix;
        bool queued = false;  // put up for the listers (a linked folder is listed by the walk)
        bool listed = false;
        // Its place in walk order: the root's number, then the folder's place among its parent's
        // entries at each level; compared as a sequence, these are in walk order.
        std::vector<quint32> place;
        std::vector<FolderEntry> entries;
        std::vector<std::shared_ptr<WalkFolder>> subfolders;  // of its folder entries, in order
    };
    void walk(const QStringList &roots);
    // Gives out the files of folder and of its subfolders in walk order, calling handOn at the end
    // of every folder; false when stopped.
    bool walkListed(const std::shared_ptr<WalkFolder> &folder, WalkedFolders &walked,
                    const std::function<bool(WalkedFile &&)> &give, const std::function<bool()> &handOn);
    // Gives back what folder and its subfolders were listed ahead with, for a folder the walk
    // does not enter (one reached again); false when stopped.
    bool discardListed(const std::shared_ptr<WalkFolder> &folder);
    // Lets held listers go on once the walk has taken half of what they listed ahead.
    void releaseListers(std::size_t given);
    void list();
    // Lists folder and makes its listing and its subfolders known (m_listMutex not held).
    void listFolder(const std::shared_ptr<WalkFolder> &folder);
    void read();

    ScanCache m_previous;  // given once by setPrevious(), then read by the readers
    const std::size_t m_window;
    std::mutex m_mutex;
    std::condition_variable m_forReaders;  // files walked, room in the window, or the end
    std::condition_variable m_forWalker;   // room to walk ahead, or the end
    std::condition_variable m_forResults;  // the next result in walk order is ready
    std::deque<WalkedFile> m_pending; // walked but not yet given out: files m_consumed onwards
    std::size_t m_walked = 0;         // files walked
    bool m_previousLoaded = false;    // m_previous is there: the readers may look files up
    bool m_walkDone = false;
    std::atomic<bool> m_stopped{false};  // also read, without the lock, by the walk and the readers
    std::size_t m_nextToRead = 0;     // the next file a reader takes
    std::size_t m_consumed = 0;       // files next() took from the slots
    std::vector<Slot> m_slots;        // file k's result in slot k % window
    std::vector<ScanFile> m_taken;    // results next() took from the slots, from m_takenAt on not yet given out
    std::size_t m_takenAt = 0;
    struct InWalkOrder {
        bool operator()(const std::shared_ptr<WalkFolder> &a, const std::shared_ptr<WalkFolder> &b) const
        {
            return a->place < b->place;
        }
    };
    // The folders still to list, by walk order: the listers take the first, so the listing runs
    // close ahead of the walk, and never more than a bounded number of entries ahead of it (the
    // walk lists a folder it needs itself); guarded, with the folders' listings, by m_listMutex.
    std::mutex m_listMutex;
    std::condition_variable m_toList;   // a folder to list, or the end
    std::condition_variable m_listed;   // a folder was listed, or the end
    std::set<std::shared_ptr<WalkFolder>, InWalkOrder> m_unlisted;
    std::size_t m_listedAhead = 0;  // entries listed and not yet given out by the walk
    bool m_listersHeld = false;     // the listers reached the bound and wait for half of it
    bool m_walkOver = false;
    std::unique_ptr<QThreadPool> m_pool;
};

} // namespace tarnwick
