// Every index and ranks fixture (tests/finder/fixtures/index/ and ranks/: inputs the fuzzers
// kept for their coverage, and anything they found) goes through its reader: no crash, and the
// tables stay within their capacity.
#include "finder/finderstate.h"
#include "finder/poseindex.h"
#include "finder/poseranks.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

namespace {

QList<QByteArray> fixturesIn(const char *folder)
{
    QList<QByteArray> out;
    QDirIterator it(QStringLiteral(TARNWICK_TEST_DATA "/finder/fixtures/") + QLatin1String(folder), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            out << file.readAll();
    }
    return out;
}

TEST(FinderFixtures, IndexFixturesReadWithinCapacity)
{
    const QList<QByteArray> files = fixturesIn("index");
    ASSERT_FALSE(files.isEmpty());
    for (const QByteArray &bytes : files) {
        tarnwick::loadPoseIndexFromBytes(bytes);
        EXPECT_GE(tarnwick::finderState().indexCount, 0);
        EXPECT_LE(tarnwick::finderState().indexCount, tarnwick::kMaxIndexEntries);
    }
}

TEST(FinderFixtures, RanksFixturesReadWithinCapacity)
{
    const QList<QByteArray> files = fixturesIn("ranks");
    ASSERT_FALSE(files.isEmpty());
    for (const QByteArray &bytes : files) {
        tarnwick::loadRanksFromBytes(bytes);
        EXPECT_GE(tarnwick::finderState().rankCount, 0);
        EXPECT_LE(tarnwick::finderState().rankCount, tarnwick::kMaxRankRows);
    }
}

} // namespace
