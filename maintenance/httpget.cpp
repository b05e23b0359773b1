#include "maintenance/httpget.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace tarnwick {

namespace {

// Reads a chunked body; true with out filled when it is whole (up to its last, empty chunk).
bool decodeChunked(const QByteArray &in, QByteArray &out)
{
    out.clear();
    int at = 0;
    for (;;) {
        const int lineEnd = in.indexOf("\r\n", at);
        if (lineEnd < 0)
            return false;
        QByteArray sizeText = in.mid(at, lineEnd - at);
        const int extension = sizeText.indexOf(';');
        if (extension >= 0)
            sizeText.truncate(extension);
        bool ok = false;
        const qint64 size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0 || size > in.size())
            return false;
        at = lineEnd + 2;
        if (size == 0)
            return true;  // trailers, if any, are not needed
        if (at + size + 2 > in.size())
            return false;
        out += in.mid(at, int(size));
        at += int(size) + 2;
    }
}

// One exchange: the bytes received so far and what the head said about the body.
class Exchange {
public:
    Exchange(int maxBody) : m_maxBody(maxBody) {}

    // Takes more bytes; true when the exchange is over (whole, or refused as too large).
    bool take(const QByteArray &bytes)
    {
        m_data += bytes;
        if (m_headEnd < 0) {
            const int end = m_data.indexOf("\r\n\r\n");
            if (end < 0)
                return m_data.size() > kMaxAnswerHeadBytes;  // a head without end is refused
            if (end > kMaxAnswerHeadBytes || !readHead(m_data.left(end)))
                return true;
            m_headEnd = end + 4;
        }
        const qint64 received = m_data.size() - m_headEnd;
        // The raw body of a chunked answer carries a little more than the body itself.
        if (received > qint64(m_maxBody) + (m_chunked ? qint64(m_maxBody) / 8 + 64 : 0)
            || (m_length >= 0 && m_length > m_maxBody)) {
            m_answer.tooLarge = true;
            return true;
        }
        if (m_length >= 0 && received >= m_length)
            return finish(m_data.mid(m_headEnd, int(m_length)));
        if (m_chunked && m_data.endsWith("0\r\n\r\n")) {
            QByteArray body;
            if (decodeChunked(m_data.mid(m_headEnd), body))
                return finish(body);
        }
        return false;
    }
    // The server closed the connection: a body of no stated length ends here.
    void closed()
    {
        if (m_headEnd < 0 || m_answer.complete || m_answer.tooLarge || m_chunked || m_length >= 0)
            return;
        finish(m_data.mid(m_headEnd));
    }
    const HttpAnswer &answer() const { return m_answer; }

private:
    bool readHead(const QByteArray &head)
    {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
        bool ok = false;
        m_answer.status = status.size() >= 2 && status[0].startsWith("HTTP/") ? status[1].toInt(&ok) : 0;
        if (!ok)
            return false;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                m_length = value.toLongLong(&ok);
                if (!ok || m_length < 0)
                    return false;
            } else if (name == "transfer-encoding" && value.toLower().contains("chunked")) {
                m_chunked = true;
            }
        }
        if (m_chunked)
            m_length = -1;
        return true;
    }
    bool finish(const QByteArray &body)
    {
        m_answer.body = body;
        m_answer.complete = true;
        return true;
    }

    const int m_maxBody;
    QByteArray m_data;
    int m_headEnd = -1;
    qint64 m_length = -1;
    bool m_chunked = false;
    HttpAnswer m_answer;
};

} // namespace

HttpAnswer httpGet(const QUrl &address, const QByteArray &userAgent, int waitMs, int maxBody)
{
    if (!QCoreApplication::instance() || !address.isValid() || address.scheme() != QLatin1String("http")
        || address.host().isEmpty())
        return HttpAnswer();
    QByteArray path = address.path(QUrl::FullyEncoded).toUtf8();
    if (path.isEmpty())
        path = "/";
    if (address.hasQuery())
        path += '?' + address.query(QUrl::FullyEncoded).toUtf8();
    const int port = address.port(80);
    QByteArray host = address.host(QUrl::FullyEncoded).toUtf8();
    if (port != 80)
        host += ':' + QByteArray::number(port);
    const QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: " + userAgent
                               + "\r\nAccept: */*\r\nConnection: close\r\n\r\n";

    Exchange exchange(maxBody);
    QTcpSocket socket;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::connected, &socket, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        if (exchange.take(socket.readAll()))
            loop.quit();
    });
    // The server closing after the body is how an answer of no stated length ends.
    const auto closed = [&] {
        if (socket.isReadable())
            exchange.take(socket.readAll());
        exchange.closed();
        loop.quit();
    };
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, closed);
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            closed();
        loop.quit();
    });
    deadline.start(waitMs);
    socket.connectToHost(address.host(), quint16(port));
    loop.exec();
    // Whatever happened, the connection goes now: nothing reads on after the call.
    socket.abort();
    return exchange.answer();
}

} // namespace tarnwick
