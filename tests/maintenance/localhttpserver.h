#pragma once

// A one-file HTTP server on 127.0.0.1 for the update check's tests: it answers every GET with a
// fixed status and body, or never answers at all. It runs in the test's thread, served by the
// nested event loop of the check under test. Nothing leaves the machine.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class LocalHttpServer : public QObject {
public:
    // Listens on a free port of 127.0.0.1.
    LocalHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    // The answer to give: status 200 with body by default; silent: read the request, never answer.
    void answer(int status, const QByteArray &body)
    {
        m_status = status;
        m_body = body;
        m_silent = false;
    }
    void stayQuiet() { m_silent = true; }
    // Answers with a status line and then header lines without end, as fast as it can: the head
    // soon outgrows the client's cap on it.
    void sendEndlessHead() { m_endless = true; }
    // Answers with a status line and then one short header line every intervalMs, without end:
    // the head stays far below any cap on it, so only the client's deadline ends the exchange.
    void trickleEndlessHead(int intervalMs) { m_trickleMs = intervalMs; }
    // Puts this many bytes of header lines before the end of the head of every answer.
    void padHead(int bytes) { m_headPadding = bytes; }
    // How many bytes the server has written in all, requests of every connection counted.
    qint64 bytesSent() const { return m_sent; }
    // Sends the body in chunks (Transfer-Encoding: chunked) instead of with a Content-Length.
    void sendChunked() { m_chunked = true; }
    // How many connections are still open on the server's side.
    int openConnections() const
    {
        int open = 0;
        for (const QTcpSocket *socket : findChildren<QTcpSocket *>())
            open += socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        return open;
    }

    bool isListening() const { return m_server.isListening(); }
    // "127.0.0.1:<port>", the host to ask.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    // The head of every request received (request line and headers).
    QList<QByteArray> requests() const { return m_requests; }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    }
    void serve(QTcpSocket *socket)
    {
        QByteArray &pending = m_pending[socket];
        pending += socket->readAll();
        const int end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_requests << pending.left(end);
        pending.clear();
        if (m_silent)
            return;
        connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 n) { m_sent += n; });
        if (m_endless || m_trickleMs > 0) {
            socket->write("HTTP/1.1 200 OK\r\n");
            auto *more = new QTimer(socket);
            const bool trickle = m_trickleMs > 0;
            connect(more, &QTimer::timeout, socket, [socket, trickle] {
                if (trickle)
                    socket->write("X-Trickle: a\r\n");
                else if (socket->bytesToWrite() < 65536)
                    socket->write(QByteArray("X-Filler: ").append(1000, 'a').append("\r\n").repeated(16));
            });
            more->start(trickle ? m_trickleMs : 0);
            return;
        }
        const QByteArray padding =
            m_headPadding > 0 ? QByteArray("X-Padding: ").append(m_headPadding, 'a').append("\r\n") : QByteArray();
        if (m_chunked) {
            socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Answer\r\nTransfer-Encoding: chunked\r\n"
                          + padding + "Connection: close\r\n\r\n");
            for (int at = 0; at < m_body.size(); at += 1000) {
                const QByteArray chunk = m_body.mid(at, 1000);
                socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
            }
            socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Answer\r\nContent-Type: image/png\r\n"
                      + "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n" + padding
                      + "Connection: close\r\n\r\n");
        socket->write(m_body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QByteArray> m_requests;
    int m_status = 200;
    QByteArray m_body;
    bool m_silent = false;
    bool m_endless = false;
    int m_trickleMs = 0;
    int m_headPadding = 0;
    bool m_chunked = false;
    qint64 m_sent = 0;
};
