// A generated library of several hundred poses, scanned from start to finish: the index and the
// ranks files it writes must stay byte for byte what they were when the scan walked each folder in
// name order (the recorded files below), also after files were removed, changed and added and the
// library scanned again. The files are compared in a form without the temporary folder's name:
// every path relative to it, every number as it lies in the file.
//
// To record them again after an intended change of the scan's results, run the test with
// TARNWICK_RECORD_SCAN=1 in the environment; it writes the fixture files into the source tree.

#include "finder/scan/posescanner.h"

#include "finder/scan/scanreaders.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "poselibrary.h"
#include "scannerfixture.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QTextStream>
#include <QThread>

#include <sched.h>

#include <algorithm>
#include <vector>

using namespace tarnwick;

namespace {

const QString kFixtures = QStringLiteral(TARNWICK_SOURCE_DIR "/tests/finder/scan/fixtures/");

class ScanRegression : public ScannerTest {
protected:
    // The index file in lines: the count, then per entry the path below the temporary folder, key,
    // kind, flag and the forty floats as the hexadecimal bits written.
    QString indexDump() const
    {
        const QByteArray bytes = fileBytes(finderPaths().poseIndexFile);
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        qint32 version = 0, count = 0;
        in >> version >> count;
        QString out;
        QTextStream text(&out);
        text << "version " << version << " count " << count << "\n";
        const QString root = m_temp.path() + QLatin1Char('/');
        for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            qint32 length = 0;
            in >> length;
            QByteArray path(length, '\0');
            in.readRawData(path.data(), length);
            qint32 key = 0, kind = 0;
            in >> key >> kind;
            QString path16 = QString::fromUtf8(path);
            if (path16.startsWith(root))
                path16 = QStringLiteral("<root>/") + path16.mid(root.size());
            text << path16 << " | " << key << " " << kind;
            for (int f = 0; f < 40; ++f) {
                quint32 bits = 0;
                in >> bits;
                text << " " << QString::number(bits, 16);
            }
            quint8 flag = 0;
            in >> flag;
            text << " " << flag << "\n";
        }
        text << (in.atEnd() ? "end" : "trailing bytes") << "\n";
        return out;
    }

    // Compares with the recorded fixture, or records it.
    void expectRecorded(const QString &name, const QString &actual)
    {
        QFile file(kFixtures + name);
        if (qEnvironmentVariableIsSet("TARNWICK_RECORD_SCAN")) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(actual.toUtf8());
            return;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList got = actual.split(QLatin1Char('\n'));
        for (int i = 0; i < std::max(expected.size(), got.size()); ++i)
            ASSERT_EQ(got.value(i), expected.value(i)) << qPrintable(name) << " line " << i + 1;
    }

    void scan()
    {
        DzDialogAnswers::clearLog();
        ASSERT_EQ(scanPoseLibrary(), ScanOutcome::Completed);
    }

    // Two content folders: a large library and a small one after it.
    void writeLibraries()
    {
        PoseLibraryPlan large;
        large.poses = 700;
        ASSERT_GT(writePoseLibrary(contentDir(QStringLiteral("lib")), m_figure, large), large.poses);
        PoseLibraryPlan small;
        small.poses = 60;
        small.seed = 3;
        small.oddFiles = false;
        ASSERT_GT(writePoseLibrary(contentDir(QStringLiteral("more")), m_figure, small), 0);
    }
};

TEST_F(ScanRegression, IndexAndRanksStayAsRecorded)
{
    writeLibraries();
    scan();
    const int first = finderState().indexCount;
    EXPECT_GT(first, 400);
    expectRecorded(QStringLiteral("first-index.txt"), indexDump());

    // Ranks on some kept poses and on contents that are not there: the next scan drops the latter.
    for (int i = 0; i < first; i += 7)
        setRankOfKey(finderState().entries[std::size_t(i)].key, i % 2 ? kRankFavorite : kRankHidden);
    for (qint32 key : {1, 2, 3})
        setRankOfKey(key, kRankFavorite);

    // Some files go, some change, some come.
    const QString lib = m_temp.path() + QStringLiteral("/lib");
    QStringList gone;
    for (int i = 3; i < first; i += 61)
        gone << finderState().entries[std::size_t(i)].path;
    for (const QString &path : gone)
        ASSERT_TRUE(QFile::remove(path)) << qPrintable(path);
    for (int i = 5; i < first; i += 97) {
        const QString path = finderState().entries[std::size_t(i)].path;
        if (!gone.contains(path))
            writePose(path, kArmsUp, i % 2 == 0);
    }
    writePose(lib + QStringLiteral("/A/New Sit.duf"), kSit, true);
    writePose(lib + QStringLiteral("/a/Point.duf"), kPointLeft);
    writePose(lib + QStringLiteral("/Deep/Er/Point Mirrored.duf"), mirrored(kPointLeft));
    scan();
    // Only what is new or changed was read again.
    EXPECT_LT(lastScanStats().read, lastScanStats().walked / 10);
    expectRecorded(QStringLiteral("second-index.txt"), indexDump());
    expectRecorded(QStringLiteral("second-ranks.txt"),
                   QString::fromLatin1(fileBytes(finderPaths().ranksFile).toHex()) + QLatin1Char('\n'));

    // Without the cache every file is read, and the index is the same.
    ASSERT_TRUE(QFile::remove(finderPaths().scanCacheFile));
    scan();
    EXPECT_EQ(lastScanStats().read, lastScanStats().walked);
    expectRecorded(QStringLiteral("second-index.txt"), indexDump());
}

// A cache that cannot be trusted is not used: every file is read again and the index is what a
// scan without a cache writes.
struct CacheDamage {
    const char *name;
    void (*damage)(QByteArray &cache);
};

class ScanCacheDamage : public ScanRegression, public ::testing::WithParamInterface<CacheDamage> {};

TEST_P(ScanCacheDamage, MeansAFullScan)
{
    writeLibraries();
    scan();
    const QByteArray full = fileBytes(finderPaths().poseIndexFile);
    QByteArray cache = fileBytes(finderPaths().scanCacheFile);
    ASSERT_GT(cache.size(), 1000);
    GetParam().damage(cache);
    writeFile(finderPaths().scanCacheFile, cache);
    scan();
    EXPECT_EQ(lastScanStats().read, lastScanStats().walked);
    EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), full);
}

const CacheDamage kDamages[] = {
    {"CutShort", [](QByteArray &c) { c.chop(c.size() / 2); }},
    {"OneByteFlipped", [](QByteArray &c) { c[c.size() / 3] = char(c[c.size() / 3] ^ 0x10); }},
    {"OtherVersion", [](QByteArray &c) { c[0] = char(c[0] + 1); }},
    {"Empty", [](QByteArray &c) { c.clear(); }},
    {"Garbage", [](QByteArray &c) { c = QByteArray(4096, 'x'); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScanCacheDamage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<CacheDamage> &info) { return std::string(info.param.name); });

// Signatures measured on one figure are not taken for a figure that measures otherwise: after a
// scan, a scan with the figure's shins turning in another order writes what a scan of that
// figure alone writes.
TEST_F(ScanRegression, AFigureThatMeasuresOtherwiseMeasuresAgain)
{
    writeLibraries();
    scan();
    const QByteArray female = fileBytes(finderPaths().poseIndexFile);
    for (const char *shin : {"lShin", "rShin"})
        m_figure->findBone(QLatin1String(shin))->setRotationOrder(DzRotationOrder(DzRotationOrder::ZYX));
    scan();
    EXPECT_LT(lastScanStats().read, lastScanStats().walked / 10);
    const QByteArray male = fileBytes(finderPaths().poseIndexFile);
    EXPECT_NE(male, female);
    ASSERT_TRUE(QFile::remove(finderPaths().scanCacheFile));
    scan();
    EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), male);
}

// The scan's first measurement starts from wherever the user left the figure, and a re-scan
// measures it again rather than taking it from the cache.
TEST_F(ScanRegression, AFigureTurnedByTheUserGivesTheSameIndexWithOrWithoutTheCache)
{
    writeLibraries();
    scan();
    // The pose measured first now was measured after another one before.
    ASSERT_TRUE(QFile::remove(finderState().entries[0].path));
    auto turnFigure = [this] { m_figure->setWSRot(0, DzQuat(DzVec3(0, 1, 0), 1.1) * DzQuat(DzVec3(1, 0, 0), 0.4)); };
    turnFigure();
    scan();
    const QByteArray cached = fileBytes(finderPaths().poseIndexFile);
    ASSERT_TRUE(QFile::remove(finderPaths().scanCacheFile));
    turnFigure();
    scan();
    EXPECT_EQ(lastScanStats().read, lastScanStats().walked);
    EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), cached);
}

// A re-scan of an unchanged library keeps the entries of the index the last scan made, and their
// signatures, but for the first pose: that one is measured from where the user left the figure,
// as a scan without the cache measures it.
TEST_F(ScanRegression, AnUnchangedLibraryKeepsItsIndexButMeasuresItsFirstPoseAgain)
{
    writeLibraries();
    scan();
    const QStringList upright = indexDump().split(QLatin1Char('\n'));
    auto turnFigure = [this] { m_figure->setWSRot(0, DzQuat(DzVec3(0, 1, 0), 1.1) * DzQuat(DzVec3(1, 0, 0), 0.4)); };
    turnFigure();
    scan();
    EXPECT_TRUE(lastScanStats().previousIndexStood);
    const QStringList stood = indexDump().split(QLatin1Char('\n'));
    ASSERT_TRUE(QFile::remove(finderPaths().scanCacheFile));
    turnFigure();
    scan();
    EXPECT_FALSE(lastScanStats().previousIndexStood);
    const QStringList full = indexDump().split(QLatin1Char('\n'));

    ASSERT_EQ(stood.size(), upright.size());
    ASSERT_GT(stood.size(), 2);
    EXPECT_EQ(stood[0], upright[0]);  // the count
    EXPECT_NE(stood[1], upright[1]);
    EXPECT_EQ(stood[1], full[1]);
    EXPECT_EQ(stood.mid(2), upright.mid(2));
}

// However many threads read, and however their timing falls, the scan writes the same bytes as
// with one reader thread: several runs with several counts, with and without the cache.
TEST_F(ScanRegression, TheIndexIsTheSameWithOneReaderThreadOrMany)
{
    writeLibraries();
    setScanThreads(1);
    scan();
    const QByteArray one = fileBytes(finderPaths().poseIndexFile);
    const QByteArray oneCache = fileBytes(finderPaths().scanCacheFile);
    for (int threads : {2, 3, 8, 16, 8}) {
        setScanThreads(threads);
        ASSERT_TRUE(QFile::remove(finderPaths().scanCacheFile));
        scan();
        EXPECT_EQ(lastScanStats().read, lastScanStats().walked);
        EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), one) << threads << " threads";
        EXPECT_EQ(fileBytes(finderPaths().scanCacheFile), oneCache) << threads << " threads";
        scan();  // from the cache
        EXPECT_EQ(lastScanStats().read, 0);
        EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), one) << threads << " threads, cached";
    }
    setScanThreads(0);
}

// Without a setting, the readers are as many as the CPUs the process may run on (taskset, a
// container's cpuset), not every CPU of the machine; a setting still wins.
TEST(ScanThreads, FollowTheAffinityMaskUnlessSet)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all))
            cpus.push_back(cpu);
    EXPECT_EQ(scanThreads(), std::min(int(cpus.size()), QThread::idealThreadCount()));
    for (int allowed : {1, 2, 3}) {
        if (allowed > int(cpus.size()))
            break;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int i = 0; i < allowed; ++i)
            CPU_SET(cpus[std::size_t(i)], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof(some), &some), 0);
        EXPECT_EQ(scanThreads(), allowed) << allowed << " CPUs allowed";
        setScanThreads(7);
        EXPECT_EQ(scanThreads(), 7) << allowed << " CPUs allowed, 7 set";
        setScanThreads(0);
        EXPECT_EQ(scanThreads(), allowed) << allowed << " CPUs allowed, setting cleared";
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
}

// The threads of the process that Qt's thread pools started ("Thread (pooled)").
int pooledThreads()
{
    int count = 0;
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Thread (pooled)")
            ++count;
    }
    return count;
}

// Qt starts its threads detached: once joined, one may still be on its way out of the system for
// a moment (longer on a loaded machine), so this looks again for a while before it counts a thread
// as left over; the wait costs nothing while the count is right.
int pooledThreadsLeft()
{
    for (int look = 0; look < 3000 && pooledThreads() > 0; ++look)
        QThread::msleep(10);
    return pooledThreads();
}

// The threads a scan starts end with it, cancelled or not.
TEST_F(ScanRegression, NoReaderThreadOutlivesTheScan)
{
    writeLibraries();
    writeFile(finderPaths().poseIndexFile, "previous index");
    ASSERT_EQ(pooledThreadsLeft(), 0);
    setScanThreads(8);
    DzProgress::cancelAfter(4);
    DzDialogAnswers::clearLog();
    EXPECT_EQ(scanPoseLibrary(), ScanOutcome::Cancelled);
    EXPECT_EQ(pooledThreadsLeft(), 0);
    EXPECT_EQ(fileBytes(finderPaths().poseIndexFile), QByteArray("previous index"));
    scan();
    EXPECT_EQ(pooledThreadsLeft(), 0);
    setScanThreads(0);
}

} // namespace
