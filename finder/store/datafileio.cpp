/*
 * Sets up streams, reads blocks of a stated length and writes data files through a callback that
 * is handed a device. Because the callback only sees a QIODevice, writeDataFileIfChanged can run
 * it first against SameBytesCheck, which stores nothing, and then through writeDataFileSafely if
 * the file differs. A callback may therefore run twice and must give the same bytes both times.
 */
#include "finder/store/datafileio.h"

#include "presets/regularfile.h"
#include "presets/safewrite.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

#include <algorithm>

namespace tarnwick {

namespace {

// A device that takes what is written and compares it with a file's bytes, a chunk at a time:
// writers write a few bytes a call.
class SameBytesCheck : public QIODevice {
public:
    explicit SameBytesCheck(QFile &file) : m_file(file)
    {
        m_written.reserve(kChunk + 4096);
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Everything written matched, and the file holds nothing more.
    bool same()
    {
        // Compares the tail that never filled a chunk; the extra read then catches a longer file,
        // such as 10 bytes on file against 8 written.
        compare();
        return m_same && m_file.read(1).isEmpty();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_same) {
            m_written.append(data, int(size));
            if (m_written.size() >= kChunk)
                compare();
        }
        // The full size is reported even after a mismatch, so the writer does not take a
        // difference for a failed write.
        return size;
    }

private:
    static constexpr int kChunk = 1 << 16;
    void compare()
    {
        if (!m_same || m_written.isEmpty())
            return;
        m_onFile.resize(m_written.size());
        m_same = m_file.read(m_onFile.data(), m_onFile.size()) == m_onFile.size() && m_onFile == m_written;
        // The file position has moved on by the same number of bytes, so the next chunk lines up
        // with it.
        m_written.resize(0);
    }
    QFile &m_file;
    QByteArray m_written, m_onFile;
    bool m_same = true;
};

} // namespace

void setUpDataStream(QDataStream &stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

bool readExactBytes(QDataStream &stream, qint32 n, QByteArray &out)
{
    if (n < 0 || stream.status() != QDataStream::Ok)
        return false;
    QIODevice *device = stream.device();
    // A sequential device is left out because its bytesAvailable() tells only what has arrived so
    // far.
    if (device && !device->isSequential() && qint64(n) > device->bytesAvailable())
        return false;
    // Chunks keep a sequential device with a lying length from costing a large allocation.
    constexpr qint32 kChunk = 65536;
    QByteArray bytes;
    qint32 done = 0;
    while (done < n) {
        // For n = 150000 the reads are 65536, 65536 and 18928 bytes.
        const qint32 want = std::min(kChunk, n - done);
        bytes.resize(done + want);
        if (stream.readRawData(bytes.data() + done, want) != want)
            return false;
        done += want;
    }
    out = bytes;
    return true;
}

bool writeDataFileSafely(const QString &folder, const QString &path,
                         const std::function<bool(QIODevice &)> &write, SafeWriteSync sync)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    if (!QDir().mkpath(folder)) {
        qWarning("tarnwick: could not make the folder %s", qPrintable(QDir::toNativeSeparators(folder)));
        return false;
    }
    return writeFileSafely(path, write, SafeWriteRule::AnyFile, sync);
}

bool writeDataFileIfChanged(const QString &folder, const QString &path,
                            const std::function<bool(QIODevice &)> &write, SafeWriteSync sync)
{
    QFile existing;
    // A missing file, a difference or a callback that fails here all fall through to the full
    // write.
    if (!path.isEmpty() && openRegularFile(existing, path)) {
        SameBytesCheck check(existing);
        if (write(check) && check.same())
            return true;
    }
    return writeDataFileSafely(folder, path, write, sync);
}

} // namespace tarnwick
