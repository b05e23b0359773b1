#include "finder/posescanner.h"

#include "figure/figuredetect.h"
#include "finder/browsematches.h"
#include "finder/finderstate.h"
#include "finder/poseidentify.h"
#include "finder/poseindex.h"
#include "finder/poseranks.h"
#include "finder/posesignature.h"
#include "finder/savewarning.h"
#include "finder/tarnwicksettings.h"
#include "presets/posereset.h"
#include "presets/presetapplier.h"
#include "presets/presetloader.h"
#include "presets/presetstate.h"
#include "presets/regularfile.h"
#include "tools/poselimits.h"

#include <dzapp.h>
#include <dzbone.h>
#include <dzcontentmgr.h>
#include <dzfloatproperty.h>
#include <dzprogress.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tarnwick {

namespace {

// Only the first bytes of a file are read to tell whether it is a pose preset at all.
constexpr int kProbeBytes = 1024;
// Two poses are near-identical when every signature slot scores at least 0 at this tolerance.
constexpr float kSimilarTolerance = 0.5f;

// The bones the signature is read from, posed from each preset in this order.
const char *const kSignatureBones[] = {
    "lShin", "rShin", "lThighBend", "rThighBend", "pelvis", "lForearmBend", "rForearmBend", "lShldrBend",
    "rShldrBend", "lCollar", "rCollar", "chestUpper", "chestLower", "abdomenUpper", "abdomenLower", "hip",
};

PoseIndexEntry &entry(int i) { return finderState().entries[std::size_t(i)]; }

bool isIndexedKind(int kind) { return kind == kFemalePoseKind || kind == kMalePoseKind; }

bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char *w) { return text.contains(QLatin1String(w), Qt::CaseInsensitive); });
}

// The working values of one scan: the figure it poses, the scene time of every change, and the
// progress dialog with its cancelled flag.
class ScanRun {
public:
    ScanRun(DzSkeleton *figure, DzProgress &progress) : m_figure(figure), m_progress(progress)
    {
        m_time = dzScene ? DzTime(dzScene->getFrame()) * dzScene->getTimeStep() : 0;
    }

    DzSkeleton *figure() const { return m_figure; }
    DzTime time() const { return m_time; }
    bool cancelled() const { return m_cancelled; }

    // Polls the dialog; a figure deleted while events ran also ends the scan.
    bool checkCancel()
    {
        if (m_progress.isCancelled() || !m_figure)
            m_cancelled = true;
        return m_cancelled;
    }
    // Shows "<label>... i of n" at i * 100 / n.
    void report(const QString &label, int i, int n)
    {
        m_progress.setInfo(QStringLiteral("%1... %2 of %3").arg(label).arg(i).arg(n));
        m_progress.update(n > 0 ? int(qint64(i) * 100 / n) : 0);
    }
    void show(const QString &info, int value)
    {
        m_progress.setInfo(info);
        m_progress.update(value);
    }

private:
    QPointer<DzSkeleton> m_figure;
    DzProgress &m_progress;
    DzTime m_time = 0;
    bool m_cancelled = false;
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

// Keeps, in order, the entries for which keep() holds; the count becomes the number kept.
void compactIndex(ScanRun &run, const QString &label, const std::function<bool(int)> &keep)
{
    const int n = finderState().indexCount;
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (keep(i)) {
            if (kept != i)
                copyIndexEntry(kept, i);
            ++kept;
        }
        run.report(label, i, n);
        if (run.checkCancel())
            return;
    }
    finderState().indexCount = kept;
}

// Zeroes the key of every entry matched by an earlier one; custom poses and entries already
// without a key neither lose nor take part.
void discardLaterMatches(ScanRun &run, const QString &label, const std::function<bool(int, int)> &matches)
{
    const int n = finderState().indexCount;
    std::vector<char> candidate(std::size_t(n), 0);
    for (int i = 0; i < n; ++i)
        candidate[std::size_t(i)] = !isCustomPose(i);
    for (int i = 0; i < n; ++i) {
        if (!candidate[std::size_t(i)] || entry(i).key == 0)
            continue;
        for (int j = 0; j < i; ++j) {
            if (candidate[std::size_t(j)] && entry(j).key != 0 && matches(i, j)) {
                entry(i).key = 0;
                break;
            }
        }
        run.report(label, i, n);
        if (run.checkCancel())
            return;
    }
}

void walkContentDirectories(ScanRun &run)
{
    FinderState &s = finderState();
    const DzContentMgr *content = dzApp->getContentMgr();
    for (int d = 0; d < content->getNumContentDirectories(); ++d) {
        QDirIterator it(content->getContentDirectoryPath(d), {QStringLiteral("*.duf")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext() && s.indexCount < kMaxIndexEntries) {
            const QString path = it.next();
            // A FIFO, socket or device behind a ".duf" name is no preset (the loader checks the
            // opened file again).
            const int n = isRegularFile(path) ? loadPresetBytes(path, kProbeBytes) : 0;
            if (n >= 1) {
                setPresetTextFromBuffer(n);
                if (presetText().toLower().contains("preset_pose")) {
                    entry(s.indexCount).path = path;
                    ++s.indexCount;
                    run.show(QStringLiteral("Scanning pose files... %1").arg(s.indexCount),
                             std::min(99, int(std::sqrt(float(s.indexCount)))));
                }
            }
            if (run.checkCancel())
                return;
        }
    }
}

void identifyAll(ScanRun &run)
{
    const int n = finderState().indexCount;
    for (int i = 0; i < n; ++i) {
        identifyPose(i);
        run.report(QStringLiteral("Identifying pose files"), i, n);
        if (run.checkCancel())
            return;
    }
}

// Poses the figure's signature bones from entry i's preset and reads the signature back with the
// figure at the origin. A file that gives no bytes now gets no signature.
void measurePose(ScanRun &run, int i, int n)
{
    DzSkeleton *figure = run.figure();
    if (!figure || loadPresetBytes(entry(i).path, kPresetBufferSize) < 1)
        return;
    setPresetTextFromBuffer(kPresetBufferSize);
    for (const char *bone : kSignatureBones)
        applyBoneRotationsFromText(figure, QLatin1String(bone), run.time());
    DzBone *hip = figure->findBone(QStringLiteral("hip"));
    if (!hip)
        return;
    figure->setWSPos(run.time(), DzVec3(0, 0, 0));
    hip->setWSPos(run.time(), DzVec3(0, 0, 0));
    normalizeFigureRoot(figure, hip, run.time());
    computeSignature(i, figure, run.time());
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

void measureAll(ScanRun &run)
{
    // Measuring poses the figure hundreds of times with the undo stack locked, so nothing of it is
    // recorded; the figure then gets back, still unrecorded, exactly what it had before, and the
    // scan's one undo step (the resets around the measuring) gives the user's pose back exactly.
    const std::vector<std::pair<QPointer<DzFloatProperty>, float>> before = ownValues(run.figure(), run.time());
    if (dzUndoStack)
        dzUndoStack->lock();
    const int n = finderState().indexCount;
    for (int i = 0; i < n; ++i) {
        if (isIndexedKind(entry(i).kind))
            measurePose(run, i, n);
        if (run.checkCancel())
            break;
    }
    for (const auto &value : before)
        if (value.first && value.first->getValue(run.time()) != value.second)
            value.first->setValue(run.time(), value.second);
    if (dzUndoStack)
        dzUndoStack->unlock();
}

bool similarPoses(int i, int j)
{
    const PoseIndexEntry &a = entry(i), &b = entry(j);
    if (a.kind != b.kind)
        return false;
    for (int k = 0; k < kSignatureSlots; ++k)
        if (poseSimilarity(b.signature[std::size_t(k)], a.signature[std::size_t(k)], kSimilarTolerance) < 0)
            return false;
    return true;
}

// Every phase after the walk, in order, until one is cancelled.
void thinIndex(ScanRun &run)
{
    const std::vector<std::function<void()>> phases = {
        [&] { identifyAll(run); },
        [&] { compactIndex(run, QStringLiteral("Optimizing pose index (1)"), [](int i) { return isIndexedKind(entry(i).kind); }); },
        [&] {
            compactIndex(run, QStringLiteral("Optimizing pose index (2)"), [](int i) {
                const QString &p = entry(i).path;
                return !(p.contains(QLatin1String(kMakerPoseFolder), Qt::CaseInsensitive)
                         && containsAny(p, {"mirror", "noexpression"}));
            });
        },
        [&] {
            discardLaterMatches(run, QStringLiteral("Ignoring duplicate poses"),
                                [](int i, int j) { return entry(i).key == entry(j).key; });
        },
        [&] { measureAll(run); },
        [&] { discardLaterMatches(run, QStringLiteral("Skipping mirrored poses"), isMirrorPair); },
        [&] { discardLaterMatches(run, QStringLiteral("Skipping similar poses"), similarPoses); },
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
    FinderState &s = finderState();
    // The scan resets the figure: one undo step gives the user's pose back.
    DzUndoStackHold hold;

    DzProgress progress(QStringLiteral("Scanning..."), 100, true, true);
    progress.setUseCloseCheckbox(false);
    s.indexCount = 0;
    progress.step(50);
    ScanRun run(figure, progress);

    clearIndexSlots();
    if (!finderPaths().dataFolder.isEmpty())
        QFile::remove(finderPaths().dataFolder + QStringLiteral("reference.duf"));
    clampBodyLimits(figure, false, false);
    resetWholePose(figure, run.time());
    tarnwickSettings().browsePosition = 0;

    walkContentDirectories(run);
    if (!run.cancelled())
        thinIndex(run);

    resetWholePose(run.figure(), run.time());
    hold.accept(QStringLiteral("tarnwick_stack"));
    progress.finish();
    invalidateBrowseMatches();  // the index was emptied and rebuilt, also when cancelled

    if (run.cancelled()) {
        s.indexCount = 0;
        infoBox(QStringLiteral("Scanning aborted"));
        return ScanOutcome::Cancelled;
    }
    if (!writePoseIndex())
        warnNotSaved(finderPaths().poseIndexFile);
    if (pruneRanksToIndex() && !writeRanks())
        warnNotSaved(finderPaths().ranksFile);
    infoBox(QStringLiteral("Success! Indexed pose files: %1").arg(s.indexCount));
    return ScanOutcome::Completed;
}

void indexPoseFile(int i, const QString &path, DzSkeleton *figure)
{
    if (i < 0 || std::size_t(i) >= finderState().entries.size())
        return;
    entry(i).path = path;
    identifyPose(i);
    computeSignature(i, figure, dzScene ? dzScene->getTime() : 0);
    invalidateBrowseMatches();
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
