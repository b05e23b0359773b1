#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

class QFile;

// A sequential QIODevice that reads or writes a gzip stream (RFC 1952) through zlib, over another
// device or over a file path.
//
// - Reading: open(ReadOnly) fails when the first two bytes are not the gzip magic (0x1f 0x8b), so
//   a caller can fall back to reading the bytes as they are (a random-access device that was
//   already open is put back where it was; a sequential one has lost the bytes looked at). Concatenated gzip members are read
//   one after another; bytes after the last member that do not start another member are ignored.
//   Corrupt or truncated data ends the stream: read() returns what was decoded before the fault,
//   then -1. Nothing is read past the buffers zlib is given.
// - Writing: open(WriteOnly) starts a stream; close() finishes it (trailer included). A failed
//   write to the underlying device makes write() return -1 from then on.
// - ReadWrite, Append and text modes are refused.
// - The underlying device is never owned. When it was not open, open() opens it in the same mode
//   and close() closes it again; when it was open already it is left open.
class DzGzIO : public QIODevice {
    Q_OBJECT
public:
    // Over device (may be nullptr: every open() then fails). level: zlib level 0 to 9, or -1 for
    // zlib's default; out-of-range values are taken as -1. bufferSize: bytes of each of the two
    // zlib buffers, limited to 1 KiB .. 16 MiB.
    explicit DzGzIO(QIODevice *device, int level = 6, int bufferSize = 65536, QObject *parent = nullptr);
    // Over a file of its own for path.
    explicit DzGzIO(const QString &path, int level = 6, int bufferSize = 65536, QObject *parent = nullptr);
    ~DzGzIO() override;

    bool open(OpenMode mode) override;
    // Finishes a written stream and releases zlib; safe to call when not open.
    void close() override;
    bool isSequential() const override { return true; }
    // True when the stream is closed or read to its end with nothing buffered.
    bool atEnd() const override;

    // True after corrupt or truncated input, or after a failed write to the underlying device.
    bool hasError() const { return m_failed; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    struct Stream;
    bool openForReading();
    bool openForWriting();
    // Reads more of the underlying device until at least n bytes wait in the input buffer or the
    // device is exhausted; returns whether n bytes are there.
    bool ensureInput(unsigned n);
    // Writes the deflated bytes waiting in the output buffer to the device.
    bool flushOutput();
    void fail(const QString &why);
    void releaseDevice();

    std::unique_ptr<QFile> m_ownFile;
    QIODevice *m_device = nullptr;
    int m_level;
    int m_bufferSize;
    std::unique_ptr<Stream> m_stream;
    bool m_openedDevice = false;
    bool m_inputDone = false;   // the underlying device gave everything it has
    bool m_streamEnded = false; // the last gzip member ended (reading)
    bool m_failed = false;
};
