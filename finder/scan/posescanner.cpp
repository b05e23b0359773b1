#include "finder/scan/posescanner.h"

#include "figure/figuredetect.h"
#include "finder/geometry/posesignature.h"
#include "finder/scan/duplicatesearches.h"
#include "finder/scan/poseidentify.h"
#include "finder/scan/presetfacts.h"
#include "finder/scan/scancache.h"
#include "finder/scan/scanreaders.h"
#include "finder/scan/unreachedposes.h"
#include "finder/scan/walkedfolders.h"
#include "finder/store/finderstate.h"
#include "finder/store/finderstep.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "finder/store/savewarning.h"
#include "finder/store/tarnwicksettings.h"
#include "presets/posereset.h"
#include "tools/poselimits.h"

#include <dzapp.h>
#include <dzbone.h>
#include <dzcontentmgr.h>
#include <dzfloatproperty.h>
#include <dzprogress.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStringMatcher>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tarnwick {

namespace {

// How often, at least, the scan looks whether its dialog was cancelled.
constexpr qint64 kCancelPollMs = 50;
// The largest scan cache read on a thread of the readers (some 15,000 poses): what it can leave
// unused in the GUI thread's heap is a few MB at most.
constexpr qint64 kCacheReadAsideBytes = 8 * 1024 * 1024;

PoseIndexEntry &entry(int i) { return finderState().entries[std::size_t(i)]; }

bool isIndexedKind(int kind) { return kind == kFemalePoseKind || kind == kMalePoseKind; }

bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char *w) { return text.contains(QLatin1String(w), Qt::CaseInsensitive); });
}

qint64 steadyMilliseconds()
{
    // The scan looks at the clock for every entry of every pass: the coarse clock (a few ms fine,
    // far finer than the pace it keeps) costs a fraction of the precise one.
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// How often the progress dialog is brought up to date, and by which clock.
struct ProgressPace {
    qint64 (*clock)() = steadyMilliseconds;
    int intervalMs = 250;
};

ProgressPace &progressPace()
{
    static ProgressPace pace;
    return pace;
}

ScanStats &scanStats()
{
    static ScanStats stats;
    return stats;
}

// The working values of one scan: the figure it poses, the scene time of every change, the
// progress dialog with its cancelled flag, and what was read from each indexed preset.
class ScanRun {
public:
    // progress was brought up to date, its events let through, just before: the next update and
    // look at its events come when their pace says, not at once.
    ScanRun(DzSkeleton *figure, DzProgress &progress) : m_figure(figure), m_progress(progress)
    {
        m_time = dzScene ? DzTime(dzScene->getFrame()) * dzScene->getTimeStep() : 0;
        m_lastShown = m_lastPumped = progressPace().clock();
    }

    DzSkeleton *figure() const { return m_figure; }
    DzTime time() const { return m_time; }
    bool cancelled() const { return m_cancelled; }
    qint64 nsSinceCancel() const { return m_sinceCancel.isValid() ? m_sinceCancel.nsecsElapsed() : 0; }
    // When the scan started, ns since the epoch: files changed since shortly before are read again
    // next time.
    qint64 startNs = 0;
    // What the last completed scan read, and what this one reads, file by file in walk order.
    ScanCache previous, next;
    // The record in next of index entry i's file, moved along with the entries by the compactions.
    std::vector<int> recordOf;
    PoseRecord &record(int i)
    {
        return next.poses[std::size_t(next.records[std::size_t(recordOf[std::size_t(i)])].pose)];
    }
    // 1 where a pose record of next has its signature from previous.
    std::vector<char> carried;
    // Whether a record of next got a signature it did not have, or became settled.
    bool cacheChanged = false;
    // Whether the signatures of previous were measured on a figure that measures like this one.
    bool previousSignaturesHold = false;
    // Every file walked is unchanged and where it was, and none is new or gone: with signatures that
    // hold, the index the last scan made stands (keepStandingIndex), and indexStands says it did.
    bool walkUnchanged = false;
    bool indexStands = false;
    // Pose files the walk found past the index's limit.
    int leftOut = 0;

    // Polls the dialog; a figure deleted while events ran also ends the scan.
    bool checkCancel()
    {
        // The cancel button is seen between two updates of the dialog too.
        const qint64 now = progressPace().clock();
        if (m_lastPumped < 0 || now - m_lastPumped >= kCancelPollMs) {
            m_lastPumped = now;
            QCoreApplication::processEvents();
        }
        if (!m_cancelled && (m_progress.isCancelled() || !m_figure)) {
            m_cancelled = true;
            m_sinceCancel.start();
        }
        return m_cancelled;
    }
    // Shows "<label>... i of n" at i * 100 / n, when it is time to.
    void report(const QString &label, int i, int n)
    {
        if (due())
            show(QStringLiteral("%1... %2 of %3").arg(label).arg(i).arg(n), n > 0 ? int(qint64(i) * 100 / n) : 0);
    }
    // Shows "Scanning pose files... count", when it is time to.
    void reportFound(int count)
    {
        if (due())
            show(QStringLiteral("Scanning pose files... %1").arg(count), std::min(99, int(std::sqrt(float(count)))));
    }

private:
    // The dialog is updated a few times a second at most, however many files go by.
    bool due()
    {
        const qint64 now = progressPace().clock();
        if (m_lastShown >= 0 && now - m_lastShown < progressPace().intervalMs)
            return false;
        m_lastShown = now;
        return true;
    }
    void show(const QString &info, int value)
    {
        m_progress.setInfo(info);
        m_progress.update(value);
    }

    QPointer<DzSkeleton> m_figure;
    DzProgress &m_progress;
    DzTime m_time = 0;
    bool m_cancelled = false;
    QElapsedTimer m_sinceCancel;
    qint64 m_lastShown = -1;
    qint64 m_lastPumped = -1;
};

void clearIndexSlots()
{
    for (PoseIndexEntry &e : finderState().entries) {
        e.path.clear();
        e.key = 0;
        e.kind = -1;
        e.signature.fill(DzQuat());
        e.signatureValid = false;
    }
}

// Keeps, in order, the entries for which keep() holds, with their facts; the count becomes the
// number kept.
void compactIndex(ScanRun &run, const QString &label, const std::function<bool(int)> &keep)
{
    const int n = finderState().indexCount;
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (keep(i)) {
            if (kept != i) {
                moveIndexEntry(kept, i);
                run.recordOf[std::size_t(kept)] = run.recordOf[std::size_t(i)];
            }
            ++kept;
        }
        run.report(label, i, n);
        if (run.checkCancel())
            return;
    }
    finderState().indexCount = kept;
    run.recordOf.resize(std::size_t(kept));
}

// Zeroes the key of every entry that an earlier one still kept duplicates: the same key and the
// same signature rotations. The key is a 32-bit hash, which two of some 100,000 different texts
// share by chance; such a pair poses differently and both stay. Custom poses and entries already
// without a key neither lose nor take part. The earliest entry of a group stays.
void discardLaterDuplicates(ScanRun &run, const QString &label)
{
    const int n = finderState().indexCount;
    std::unordered_multimap<qint32, int> kept;
    kept.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        if (isCustomPose(i) || entry(i).key == 0)
            continue;
        const auto same = kept.equal_range(entry(i).key);
        const bool duplicate = std::any_of(same.first, same.second, [&](const std::pair<const qint32, int> &k) {
            return std::memcmp(run.record(k.second).facts.rotations.data(), run.record(i).facts.rotations.data(),
                               sizeof(PresetFacts::rotations)) == 0;
        });
        if (duplicate)
            entry(i).key = 0;
        else
            kept.emplace(entry(i).key, i);
        run.report(label, i, n);
        if (run.checkCancel())
            return;
    }
}

// As discardLaterDuplicates, for the passes whose matches are searched on the scan's threads.
void discardEarlierMatches(ScanRun &run, const QString &label, const MatchSearch &search)
{
    const int n = finderState().indexCount;
    std::vector<int> participants;
    for (int i = 0; i < n; ++i) {
        if (!isCustomPose(i) && entry(i).key != 0)
            participants.push_back(i);
    }
    const std::vector<char> kept =
        keptAfterEarlierMatches(participants, search, scanThreads(), [&](int done) {
            run.report(label, done < int(participants.size()) ? participants[std::size_t(done)] : n, n);
            return !run.checkCancel();
        });
    if (run.cancelled())
        return;
    for (std::size_t k = 0; k < participants.size(); ++k) {
        if (!kept[k])
            entry(participants[k]).key = 0;
    }
}

// The walk and the reading run on the scan's reader threads (finder/scan/scanreaders.h says what runs
// where); the results come here in walk order. Pose files past the index's limit are walked and
// counted, not indexed.
std::unique_ptr<ScanReaders> startReaders()
{
    const DzContentMgr *content = dzApp->getContentMgr();
    QStringList roots;
    for (int d = 0; d < content->getNumContentDirectories(); ++d)
        roots << content->getContentDirectoryPath(d);
    auto readers = std::make_unique<ScanReaders>(roots, scanThreads());
    // A cache read on another thread takes its memory from that thread's heap, beside what the
    // last scan gave back to this one's: a large one is read here while the folders are listed,
    // a small one there, while the dialog comes up and the figure is reset here too.
    const QString cacheFile = finderPaths().scanCacheFile;
    if (QFileInfo(cacheFile).size() <= kCacheReadAsideBytes)
        readers->loadPrevious([cacheFile] { return loadScanCache(cacheFile); });
    else
        readers->setPrevious(loadScanCache(cacheFile));
    return readers;
}

void walkAndRead(ScanRun &run, std::unique_ptr<ScanReaders> readers)
{
    FinderState &s = finderState();
    // The readers' copy of the last scan's cache until they are done; run.previous after that.
    ScanCache &previous = readers->previous();
    // A library much like the last one: room for it at once, not by doubling. The last scan's pose
    // records become this one's (the readers look only at its file records): an unchanged file keeps
    // its record where it is, without a copy, and records of files now gone are never written.
    run.next.records.reserve(previous.records.size());
    run.next.poses = std::move(previous.poses);
    previous.poses.clear();
    run.carried.assign(run.next.poses.size(), 0);
    ScanFile f;
    bool unchanged = true;
    while (readers->next(f, [&] { return !run.checkCancel(); })) {
        ++scanStats().walked;
        ScanCacheRecord r;
        r.pathHash = f.pathHash;
        r.status = f.file.status;
        r.settled = settledBefore(r.status, run.startNs);
        if (f.known) {
            unchanged = unchanged && std::size_t(f.known - previous.records.data()) == run.next.records.size();
            run.cacheChanged = run.cacheChanged || r.settled != f.known->settled;
            if (f.known->pose >= 0) {
                r.pose = f.known->pose;
                run.carried[std::size_t(r.pose)] = run.next.poses[std::size_t(r.pose)].measured;
            }
        } else {
            ++scanStats().read;
            unchanged = false;
            if (f.facts && f.facts->posePreset) {
                r.pose = int(run.next.poses.size());
                run.next.poses.push_back(PoseRecord{*f.facts, false, {}});
                run.carried.push_back(0);
            }
        }
        run.next.records.push_back(r);
        if (r.pose >= 0) {
            if (reserveIndexEntries(s.indexCount + 1)) {
                entry(s.indexCount).path = std::move(f.file.path);
                run.recordOf.push_back(int(run.next.records.size()) - 1);
                ++s.indexCount;
                run.reportFound(s.indexCount);
            } else {
                ++run.leftOut;
            }
        }
        if (run.checkCancel())
            break;
    }
    run.walkUnchanged = unchanged && run.leftOut == 0 && previous.hasIndex
                        && run.next.records.size() == previous.records.size();
    // From a cancel seen to every reader thread ended.
    QElapsedTimer stopping;
    stopping.start();
    run.previous = readers->finish();
    readers.reset();
    if (run.cancelled())
        scanStats().cancelToStoppedNs = stopping.nsecsElapsed();
    // The store grew by halves while the walk found poses: what it did not fill goes back before
    // the searching passes take their memory.
    fitIndexEntries();
}

void identifyAll(ScanRun &run)
{
    const int n = finderState().indexCount;
    for (int i = 0; i < n; ++i) {
        entry(i).kind = run.record(i).facts.kind;
        entry(i).key = run.record(i).facts.key;
        run.report(QStringLiteral("Identifying pose files"), i, n);
        if (run.checkCancel())
            return;
    }
}

// Poses the figure's signature bones from rotations in kSignatureBones order and, when it has a
// hip, puts it at the origin facing the world's way; false without a hip.
bool poseSignatureBones(ScanRun &run, const std::array<float, 3 * kSignatureBoneCount> &rotations)
{
    DzSkeleton *figure = run.figure();
    for (int b = 0; b < kSignatureBoneCount; ++b) {
        DzBone *bone = figure->findBone(QLatin1String(kSignatureBones[b]));
        if (!bone)
            continue;
        bone->getXRotControl()->setValue(run.time(), rotations[std::size_t(3 * b)]);
        bone->getYRotControl()->setValue(run.time(), rotations[std::size_t(3 * b + 1)]);
        bone->getZRotControl()->setValue(run.time(), rotations[std::size_t(3 * b + 2)]);
    }
    DzBone *hip = figure->findBone(QStringLiteral("hip"));
    if (!hip)
        return false;
    figure->setWSPos(run.time(), DzVec3(0, 0, 0));
    hip->setWSPos(run.time(), DzVec3(0, 0, 0));
    normalizeFigureRoot(figure, hip, run.time());
    return true;
}

// What the figure measures from two fixed poses, each after another pose: the print a cached
// signature must have been measured with.
QByteArray figurePrint(ScanRun &run)
{
    std::array<float, 3 * kSignatureBoneCount> first{}, second{};
    for (std::size_t k = 0; k < first.size(); ++k) {
        first[k] = float(int(k % 7) * 9 - 25);
        second[k] = float(40 - int(k % 5) * 17);
    }
    // The first pose only takes the place of whatever pose came before.
    if (!poseSignatureBones(run, first))
        return QByteArrayLiteral("no hip");
    QByteArray print;
    for (const auto *probe : {&second, &first}) {
        poseSignatureBones(run, *probe);
        for (const DzQuat &q : poseSignature(run.figure(), run.time()))
            for (double v : {q.m_x, q.m_y, q.m_z, q.m_w})
                print.append(reinterpret_cast<const char *>(&v), sizeof v);
    }
    return print;
}

// Gives entry i its signature: measured on the figure from the preset's rotations, or taken
// from the last scan when its file is unchanged and the figure measures as it did then. The
// scan's first measurement is always made, as it is the one that starts from the user's pose.
void measurePose(ScanRun &run, int i, int n, bool first)
{
    if (!run.figure())
        return;
    PoseRecord &r = run.record(i);
    if (!first && r.measured && r.signature && run.previousSignaturesHold) {
        // The entry holds the signature from here on; the record takes it back after the
        // searching passes (takeBackSignatures).
        entry(i).signature = *r.signature;
        entry(i).signatureValid = true;
        r.signature.reset();
    } else {
        if (!poseSignatureBones(run, r.facts.rotations))
            return;
        computeSignature(i, run.figure(), run.time());
        if (!first) {
            run.cacheChanged = run.cacheChanged || !r.measured;
            r.measured = true;
            r.signature.reset();  // lent to the entry, as a carried one is
            run.carried[std::size_t(run.next.records[std::size_t(run.recordOf[std::size_t(i)])].pose)] = 0;
        }
    }
    run.report(QStringLiteral("Indexing poses"), i, n);
}

// The own values at t of every float property of the figure node and of the nodes below it.
std::vector<std::pair<QPointer<DzFloatProperty>, float>> ownValues(DzSkeleton *figure, DzTime t)
{
    std::vector<std::pair<QPointer<DzFloatProperty>, float>> values;
    if (!figure)
        return values;
    QList<DzNode *> nodes = figure->getNodeChildren(true);
    nodes.prepend(figure);
    for (DzNode *node : nodes)
        for (int i = 0; i < node->getNumProperties(); ++i)
            if (auto *p = qobject_cast<DzFloatProperty *>(node->getProperty(i)))
                values.emplace_back(p, p->getValue(t));
    return values;
}

// Measuring poses the figure hundreds of times with the undo stack locked, so nothing of it is
// recorded; the figure then gets back, still unrecorded, exactly what it had before, and the
// scan's one undo step (the resets around the measuring) gives the user's pose back exactly.
class MeasuringHold {
public:
    explicit MeasuringHold(const ScanRun &run) : m_time(run.time()), m_before(ownValues(run.figure(), run.time()))
    {
        if (dzUndoStack)
            dzUndoStack->lock();
    }
    ~MeasuringHold()
    {
        restore();
        if (dzUndoStack)
            dzUndoStack->unlock();
    }
    MeasuringHold(const MeasuringHold &) = delete;
    MeasuringHold &operator=(const MeasuringHold &) = delete;
    // Gives every property of the figure that still exists its value from before.
    void restore()
    {
        for (const auto &value : m_before)
            if (value.first && value.first->getValue(m_time) != value.second)
                value.first->setValue(m_time, value.second);
    }

private:
    DzTime m_time;
    std::vector<std::pair<QPointer<DzFloatProperty>, float>> m_before;
};

// The scan's first measurement, from the user's pose, then the figure's print, which says whether
// the last scan's signatures hold.
void measureFirst(ScanRun &run, int i, int n)
{
    measurePose(run, i, n, true);
    if (!run.figure())
        return;
    run.next.figurePrint = figurePrint(run);
    run.previousSignaturesHold = run.next.figurePrint == run.previous.figurePrint;
}

// Measures every entry still to be kept; those the duplicate pass discarded go in the clean-up.
void measureAll(ScanRun &run)
{
    {
        MeasuringHold hold(run);
        const int n = finderState().indexCount;
        bool first = true;
        for (int i = 0; i < n && !run.cancelled(); ++i) {
            if (!isIndexedKind(entry(i).kind) || entry(i).key == 0)
                continue;
            if (first)
                measureFirst(run, i, n);
            else
                measurePose(run, i, n, false);
            first = false;
            run.checkCancel();
        }
        if (first && run.figure() && !run.cancelled()) {
            run.next.figurePrint = figurePrint(run);
            run.previousSignaturesHold = run.next.figurePrint == run.previous.figurePrint;
        }
    }
    // Signatures carried over from a figure that measures otherwise are of no further use.
    if (!run.previousSignaturesHold) {
        for (std::size_t k = 0; k < run.next.poses.size(); ++k) {
            PoseRecord &r = run.next.poses[k];
            r.measured = r.measured && !run.carried[k];
            if (!r.measured)
                r.signature.reset();
        }
    }
}

// The records of the entries the clean-up drops take back the signatures those entries held:
// the cache keeps the signature of every pose measured. The entries kept hold theirs on until the
// cache is written (lendKeptSignatures).
void takeBackDroppedSignatures(ScanRun &run)
{
    const int n = finderState().indexCount;
    for (int i = 0; i < n; ++i) {
        PoseRecord &r = run.record(i);
        if (entry(i).key == 0 && r.measured && !r.signature)
            r.signature = std::make_unique<PoseSignature>(entry(i).signature);
    }
}

// Lets the cache's writer find the signatures the index's entries hold for their records.
void lendKeptSignatures(ScanRun &run, std::vector<int> &entryOfPose)
{
    entryOfPose.assign(run.next.poses.size(), -1);
    for (int i = 0; i < finderState().indexCount; ++i)
        entryOfPose[std::size_t(run.next.records[std::size_t(run.recordOf[std::size_t(i)])].pose)] = i;
    run.next.lentSignature = [&entryOfPose](int pose) -> const PoseSignature * {
        const int i = pose >= 0 && std::size_t(pose) < entryOfPose.size() ? entryOfPose[std::size_t(pose)] : -1;
        return i >= 0 ? &entry(i).signature : nullptr;
    };
}

void timed(qint64 &ns, const std::function<void()> &pass)
{
    QElapsedTimer clock;
    clock.start();
    pass();
    ns = clock.nsecsElapsed();
}

// A mirrored or expressionless variant in the maker's own pose folder: the maker's other files
// hold the same poses.
bool isMakerVariant(const QString &path)
{
    // One matcher for every entry: a case-insensitive contains sets its tables up each time.
    static const QStringMatcher makerFolder(QLatin1String(kMakerPoseFolder), Qt::CaseInsensitive);
    return makerFolder.indexIn(path) >= 0 && containsAny(path, {"mirror", "noexpression"});
}

// The entry the full passes measure first: the earliest of an indexed kind, not a maker's variant,
// with a key; being the earliest of its key, it is never a duplicate. -1 when there is none.
int firstMeasured(ScanRun &run)
{
    const int n = finderState().indexCount;
    for (int i = 0; i < n; ++i) {
        const PresetFacts &facts = run.record(i).facts;
        if (isIndexedKind(facts.kind) && facts.key != 0 && !isMakerVariant(entry(i).path))
            return i;
    }
    return -1;
}

// Whether the last scan's index can stand over this walk's entries: its records are poses of this
// walk in walk order, each of an indexed kind with a key.
bool previousIndexFits(const ScanRun &run)
{
    int last = -1;
    for (int record : run.previous.indexRecords) {
        if (record <= last || std::size_t(record) >= run.next.records.size())
            return false;
        const int pose = run.next.records[std::size_t(record)].pose;
        if (pose < 0 || std::size_t(pose) >= run.next.poses.size())
            return false;
        const PresetFacts &facts = run.next.poses[std::size_t(pose)].facts;
        if (!isIndexedKind(facts.kind) || facts.key == 0)
            return false;
        last = record;
    }
    return true;
}

// With every file as it was at the last scan, and the figure measuring as it did then, the index
// that scan made stands: its entries are kept with their facts and signatures, and none of the
// passes runs over the entries it left out. The scan's first measurement is still made, on the
// entry the full passes would measure first. False, with the figure as it was before, when the
// index cannot stand; the full passes run then.
bool keepStandingIndex(ScanRun &run)
{
    if (!run.walkUnchanged || !run.figure() || !previousIndexFits(run))
        return false;
    const int first = firstMeasured(run);
    if (first < 0)
        return false;
    MeasuringHold hold(run);
    const int n = finderState().indexCount;
    measureFirst(run, first, n);
    if (!run.previousSignaturesHold) {
        hold.restore();
        return false;
    }
    run.indexStands = true;
    const std::vector<int> &kept = run.previous.indexRecords;
    std::size_t k = 0;
    for (int i = 0; i < n && k < kept.size() && !run.checkCancel(); ++i) {
        if (run.recordOf[std::size_t(i)] != kept[k])
            continue;
        const int at = int(k++);
        if (at != i) {
            moveIndexEntry(at, i);
            run.recordOf[std::size_t(at)] = run.recordOf[std::size_t(i)];
        }
        entry(at).kind = run.record(at).facts.kind;
        entry(at).key = run.record(at).facts.key;
        if (i != first)
            measurePose(run, at, n, false);
    }
    finderState().indexCount = int(k);
    run.recordOf.resize(k);
    return true;
}

// Every phase after the walk, in order, until one is cancelled.
void thinIndex(ScanRun &run)
{
    bool stood = false;
    timed(scanStats().measuringNs, [&] { stood = keepStandingIndex(run); });
    if (stood)
        return;
    const std::vector<std::function<void()>> phases = {
        [&] { identifyAll(run); },
        [&] { compactIndex(run, QStringLiteral("Optimizing pose index (1)"), [](int i) { return isIndexedKind(entry(i).kind); }); },
        [&] { compactIndex(run, QStringLiteral("Optimizing pose index (2)"), [](int i) { return !isMakerVariant(entry(i).path); }); },
        [&] { timed(scanStats().duplicatesNs, [&] { discardLaterDuplicates(run, QStringLiteral("Ignoring duplicate poses")); }); },
        [&] { timed(scanStats().measuringNs, [&] { measureAll(run); }); },
        [&] { timed(scanStats().mirrorsNs, [&] { discardEarlierMatches(run, QStringLiteral("Skipping mirrored poses"), mirrorImageSearch()); }); },
        [&] { timed(scanStats().similarNs, [&] { discardEarlierMatches(run, QStringLiteral("Skipping similar poses"), similarPoseSearch()); }); },
        [&] { takeBackDroppedSignatures(run); },
        [&] { compactIndex(run, QStringLiteral("Cleaning up"), [](int i) { return entry(i).key != 0; }); },
    };
    for (const auto &phase : phases) {
        phase();
        if (run.cancelled())
            return;
    }
}

void infoBox(const QString &text)
{
    QMessageBox::warning(nullptr, QStringLiteral("Info"), text, QMessageBox::Ok);
}

} // namespace

ScanOutcome scanPoseLibrary()
{
    if (!dzApp || !dzApp->getContentMgr() || dzApp->getContentMgr()->getNumContentDirectories() < 1)
        return ScanOutcome::NotRun;
    DzSkeleton *figure = selectedFigure();
    if (!figure) {
        QMessageBox::warning(nullptr, QStringLiteral("Error"), QStringLiteral("Please select a Genesis 8 figure first."),
                             QMessageBox::Ok);
        return ScanOutcome::NotRun;
    }
    allocateFinderTables();
    // What a folder that cannot be read now held at the last scan keeps its ranks.
    const EarlierEntries earlier = earlierIndexEntries();
    FinderState &s = finderState();
    const qint64 startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The entries are emptied anyway: the store gives back their room before the last scan's cache
    // takes its own.
    s.indexCount = 0;
    fitIndexEntries();
    // The folders are listed on the scan's threads from here on, while the last scan's cache is
    // read, the dialog comes up and the figure is reset.
    takeUnreadableFolders();
    std::unique_ptr<ScanReaders> readers = startReaders();
    // The scan resets the figure: one undo step gives the user's pose back.
    DzUndoStackHold hold;

    DzProgress progress(QStringLiteral("Scanning..."), 100, true, true);
    progress.setUseCloseCheckbox(false);
    progress.step(50);
    ScanRun run(figure, progress);
    run.startNs = startNs;
    scanStats() = ScanStats();

    clearIndexSlots();
    if (!finderPaths().dataFolder.isEmpty())
        QFile::remove(finderPaths().dataFolder + QStringLiteral("reference.duf"));
    clampBodyLimits(figure, false, false);
    resetWholePose(figure, run.time());
    tarnwickSettings().browsePosition = 0;

    timed(scanStats().readingNs, [&] { walkAndRead(run, std::move(readers)); });
    const QStringList unreadable = takeUnreadableFolders();
    if (!run.cancelled())
        thinIndex(run);

    resetWholePose(run.figure(), run.time());
    hold.accept(QLatin1String(kUndoStepName));
    progress.finish();
    noteIndexChanged();  // the index was emptied and rebuilt, also when cancelled

    if (run.cancelled()) {
        s.indexCount = 0;
        scanStats().cancelToEndNs = run.nsSinceCancel();
        infoBox(QStringLiteral("Scanning aborted"));
        return ScanOutcome::Cancelled;
    }
    if (!writePoseIndexIfChanged())
        warnNotSaved(finderPaths().poseIndexFile);
    if (pruneRanksToIndex(unreachedRankKeys(earlier, unreadable)) && !writeRanks())
        warnNotSaved(finderPaths().ranksFile);
    // Only speeds up the next scan: a cache that could not be written costs a full scan then.
    // A cache that would be written again as it is stays as it is.
    run.next.hasIndex = true;
    run.next.indexRecords = run.recordOf;
    const bool cacheSame = run.walkUnchanged && !run.cacheChanged && run.previousSignaturesHold
                           && run.next.indexRecords == run.previous.indexRecords;
    if (!cacheSame) {
        std::vector<int> entryOfPose;
        lendKeptSignatures(run, entryOfPose);
        saveScanCache(finderPaths().dataFolder, finderPaths().scanCacheFile, run.next);
    }
    scanStats().leftOut = run.leftOut;
    scanStats().previousIndexStood = run.indexStands;
    QString result = QStringLiteral("Success! Indexed pose files: %1").arg(s.indexCount);
    if (run.leftOut > 0)
        result += QStringLiteral("\nPose files left out: %1 (the index holds at most %2 pose files)")
                      .arg(run.leftOut)
                      .arg(indexEntryLimit());
    infoBox(result + unreadableFoldersText(unreadable));
    return ScanOutcome::Completed;
}

void indexPoseFile(int i, const QString &path, DzSkeleton *figure)
{
    if (i < 0 || !reserveIndexEntries(i + 1))
        return;
    entry(i).path = path;
    identifyPose(i);
    computeSignature(i, figure, dzScene ? dzScene->getTime() : 0);
    noteIndexChanged();
}

ScanStats lastScanStats()
{
    return scanStats();
}

void setScanProgressPace(qint64 (*clock)(), int intervalMs)
{
    progressPace().clock = clock ? clock : steadyMilliseconds;
    progressPace().intervalMs = std::max(0, intervalMs);
}

void normalizeFigureRoot(DzSkeleton *figure, DzBone *hip, DzTime t)
{
    if (!figure || !hip)
        return;
    const DzQuat hipRotation = hip->getWSRot(t);
    figure->setWSRot(t, DzQuat());
    hip->setWSRot(t, hipRotation);
}

} // namespace tarnwick
