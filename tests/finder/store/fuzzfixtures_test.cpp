// Every index, ranks and label fixture (tests/finder/store/fixtures/index/ and ranks/,
// tests/finder/browse/fixtures/labels/: inputs
// the fuzzers kept for their coverage, and anything they found) goes through its reader: no
// crash, and the tables stay within their capacity.
#include "finder/browse/poselabel.h"
#include "finder/store/finderstate.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include <cstring>

namespace {

QList<QByteArray> fixturesIn(const char *folder)
{
    QList<QByteArray> out;
    QDirIterator it(QStringLiteral(TARNWICK_TEST_DATA "/finder/") + QLatin1String(folder), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            out << file.readAll();
    }
    return out;
}

TEST(FinderFixtures, IndexFixturesReadWithinCapacity)
{
    const QList<QByteArray> files = fixturesIn("store/fixtures/index");
    ASSERT_FALSE(files.isEmpty());
    for (const QByteArray &bytes : files) {
        tarnwick::loadPoseIndexFromBytes(bytes);
        EXPECT_GE(tarnwick::finderState().indexCount, 0);
        EXPECT_LE(tarnwick::finderState().indexCount, tarnwick::kMaxIndexEntries);
    }
}

TEST(FinderFixtures, RanksFixturesReadWithinCapacity)
{
    const QList<QByteArray> files = fixturesIn("store/fixtures/ranks");
    ASSERT_FALSE(files.isEmpty());
    for (const QByteArray &bytes : files) {
        tarnwick::loadRanksFromBytes(bytes);
        EXPECT_GE(tarnwick::finderState().rankCount, 0);
        EXPECT_LE(tarnwick::finderState().rankCount, tarnwick::kMaxRankRows);
    }
}

// The path helpers over the label fixtures (a 32-bit kind, then the path as UTF-8): every label
// ends with the figure the kind names.
TEST(FinderFixtures, LabelFixturesGiveALabel)
{
    const QList<QByteArray> files = fixturesIn("browse/fixtures/labels");
    ASSERT_FALSE(files.isEmpty());
    for (const QByteArray &bytes : files) {
        qint32 kind = 0;
        if (bytes.size() >= 4)
            std::memcpy(&kind, bytes.constData(), 4);
        const QString path = QString::fromUtf8(bytes.mid(4));
        const QString label = tarnwick::poseLabel(path, kind);
        EXPECT_TRUE(label.endsWith(QLatin1String(" (G8F)")) || label.endsWith(QLatin1String(" (G8M)")))
            << qPrintable(label);
        tarnwick::productLabel(path, kind);
        tarnwick::nativeProductPath(path);
    }
}

} // namespace
