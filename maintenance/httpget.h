#pragma once

// One HTTP GET bounded as a whole: connecting, the answer's head and its body all end within one
// deadline, on the calling thread, and nothing is left reading once the call returns. The
// framework's network access manager reads on a thread of its own, which a server sending headers
// without end keeps busy past any time-out of the caller (and its destruction waits for that
// thread), so the update check asks through this instead.

#include <QByteArray>
#include <QUrl>

namespace tarnwick {

// The most bytes the head of an answer (status line and headers) may take.
constexpr int kMaxAnswerHeadBytes = 64 * 1024;

struct HttpAnswer {
    bool complete = false;  // a whole answer arrived in time (status line, head and body)
    int status = 0;         // the status code of the answer's status line
    bool tooLarge = false;  // the body grew beyond the limit and was not read further
    QByteArray body;        // the body, chunked transfer decoded; empty unless complete
};

// Sends "GET <path> HTTP/1.1" with the given User-Agent (and "Connection: close") to an http://
// address and waits at most waitMs in all, running a nested event loop. The answer is complete
// when the body has its Content-Length, the last chunk of a chunked body arrived, or the server
// closed a body of no stated length. A head beyond kMaxAnswerHeadBytes, a body beyond maxBody
// (tooLarge), a refused connection or the deadline end the exchange at once with complete false.
// Needs a QCoreApplication; an address that is not http:// asks nothing.
HttpAnswer httpGet(const QUrl &address, const QByteArray &userAgent, int waitMs, int maxBody);

} // namespace tarnwick
