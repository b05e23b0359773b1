#pragma once

// Shared pieces of the index and ranks tests: a fixture with fresh tables and a data folder
// whose path is not ASCII, and two devices that misbehave on purpose.

#include "common/files.h"
#include "finder/store/datafileio.h"
#include "finder/store/finderstate.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <algorithm>

// Index and ranks limits small enough for a test to fill, for as long as it lives.
struct SmallFinderLimits {
    explicit SmallFinderLimits(int limit) { tarnwick::setFinderLimits(limit, limit); }
    ~SmallFinderLimits() { tarnwick::setFinderLimits(0, 0); }
    SmallFinderLimits(const SmallFinderLimits &) = delete;
    SmallFinderLimits &operator=(const SmallFinderLimits &) = delete;
};

class FinderFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarnwick::releaseFinderTables();
        tarnwick::allocateFinderTables();
        ASSERT_TRUE(m_temp.isValid());
        m_folder = m_temp.path() + QStringLiteral("/Dätä ünïcødé 日本/data/KWEN/Tarnwick/");
        tarnwick::setFinderFiles(m_folder, QStringLiteral("0badf00d"));
    }
    void TearDown() override { tarnwick::setFinderFiles(QString(), QString()); }

    QTemporaryDir m_temp;
    QString m_folder;
};

// The bytes that write(QDataStream &) puts through a stream set up like the data files'.
template <typename Write>
QByteArray streamBytes(Write write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    tarnwick::setUpDataStream(out);
    write(out);
    return bytes;
}

// A read-only device that, like a pipe, cannot tell how much it still holds.
class SequentialReader : public QIODevice {
public:
    explicit SequentialReader(const QByteArray &data) : m_data(data) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = std::min(max, qint64(m_data.size()) - m_pos);
        std::copy_n(m_data.constData() + m_pos, n, out);
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

// A write-only device that takes the first `room` bytes and then refuses, like a full disk.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        if (m_room <= 0)
            return -1;
        const qint64 n = std::min(len, m_room);
        m_room -= n;
        return n;
    }

private:
    qint64 m_room;
};
