// The update picture's download against a local server: what is stored, what is refused, and
// that an older picture survives every failure.

#include "maintenance/httpget.h"
#include "maintenance/updatecheck.h"

#include "localhttpserver.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkProxy>
#include <QTemporaryDir>

using namespace tarnwick;

namespace {

QGuiApplication &application()
{
    static int argc = 1;
    static char name[] = "maintenance_update_test";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto *a = new QGuiApplication(argc, argv);
        // The local server is reached directly, whatever proxy the machine names.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        return a;
    }();
    return *app;
}

QByteArray png(int w, int h)
{
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(qRgba(30, 60, 90, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class UpdateCheckTest : public ::testing::Test {
protected:
    // Before the fixture's members: the server needs the application's event dispatcher.
    static void SetUpTestSuite() { application(); }
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        ASSERT_TRUE(m_server.isListening());
    }
    QUrl address() const { return updatePictureUrl(m_server.host(), QStringLiteral("093")); }
    QString pictureFile() const { return m_temp.filePath(QStringLiteral("newversion_093.png")); }
    void putOlderPicture()
    {
        QFile f(pictureFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(m_older);
    }

    QTemporaryDir m_temp;
    LocalHttpServer m_server;
    const QByteArray m_older = png(4, 4);
};

TEST_F(UpdateCheckTest, PictureIsStoredAndAskedForByVersion)
{
    const QByteArray banner = png(512, 202);
    m_server.answer(200, banner);
    putOlderPicture();
    EXPECT_TRUE(fetchUpdatePicture(address(), pictureFile()));
    EXPECT_EQ(readAll(pictureFile()), banner);
    ASSERT_EQ(m_server.requests().size(), 1);
    const QByteArray head = m_server.requests().first();
    EXPECT_TRUE(head.startsWith("GET /tarnwick/newversion/newversion_093.png HTTP/1.1\r\n")) << head.constData();
    EXPECT_TRUE(head.contains("\r\nUser-Agent: Mozilla Firefox")) << head.constData();
}

struct RefusedAnswer {
    const char *name;
    int status;
    QByteArray body;
    bool withdraws;  // the site's answer says there is no banner: the older one goes
};

class RefusedAnswerTest : public UpdateCheckTest, public ::testing::WithParamInterface<RefusedAnswer> {};

// Whatever the answer, only a real, header-sized picture is stored. An answer that is not one
// withdraws the banner of an earlier check; an HTTP error or an empty answer says nothing about
// the news and keeps it.
TEST_P(RefusedAnswerTest, OlderPictureStaysOrIsWithdrawn)
{
    m_server.answer(GetParam().status, GetParam().body);
    putOlderPicture();
    EXPECT_FALSE(fetchUpdatePicture(address(), pictureFile()));
    EXPECT_EQ(readAll(pictureFile()), GetParam().withdraws ? QByteArray() : m_older);
    EXPECT_EQ(QFile::exists(pictureFile()), !GetParam().withdraws);
    EXPECT_EQ(m_server.requests().size(), 1);
}

const RefusedAnswer kRefused[] = {
    {"empty", 200, QByteArray(), false},
    {"not_a_picture", 200, QByteArray("<html>No news</html>"), true},
    {"truncated_picture", 200, png(64, 64).left(60), true},
    {"picture_as_http_error", 404, png(64, 64), false},
    {"picture_behind_a_redirect", 302, png(64, 64), false},
    {"picture_too_wide", 200, png(kMaxUpdatePictureSide + 1, 2), true},
    {"too_many_bytes", 200, png(8, 8) + QByteArray(kMaxUpdatePictureBytes, '\0'), true},
    {"other_format", 200, [] {
         QByteArray bytes;
         QBuffer buffer(&bytes);
         buffer.open(QIODevice::WriteOnly);
         QImage(8, 8, QImage::Format_RGB32).save(&buffer, "BMP");
         return bytes;
     }(), true},
};
INSTANTIATE_TEST_SUITE_P(Answers, RefusedAnswerTest, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedAnswer> &info) { return info.param.name; });

TEST_F(UpdateCheckTest, ChunkedPictureIsStored)
{
    const QByteArray banner = png(512, 202);
    m_server.answer(200, banner);
    m_server.sendChunked();
    EXPECT_TRUE(fetchUpdatePicture(address(), pictureFile()));
    EXPECT_EQ(readAll(pictureFile()), banner);
}

// Headers without end that arrive slowly stay far below the cap on the head, so the deadline
// alone ends the exchange: the older picture stays, and the connection is closed when the check
// returns, so nothing reads on.
TEST_F(UpdateCheckTest, SlowEndlessHeadEndsAtTheDeadlineAndNothingReadsOn)
{
    m_server.trickleEndlessHead(20);
    putOlderPicture();
    EXPECT_FALSE(fetchUpdatePicture(address(), pictureFile(), 300));
    EXPECT_EQ(readAll(pictureFile()), m_older);
    EXPECT_LT(m_server.bytesSent(), kMaxAnswerHeadBytes) << "the head never reached the cap";
    // The server sees the connection gone as soon as it looks.
    for (int i = 0; i < 100 && m_server.openConnections() > 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(m_server.openConnections(), 0);
}

// Headers without end sent as fast as the server can: the cap on the head ends the exchange long
// before the full deadline, when the server has sent a small part of what it would send by then.
TEST_F(UpdateCheckTest, FastEndlessHeadEndsAtTheCapAndNothingReadsOn)
{
    m_server.sendEndlessHead();
    putOlderPicture();
    EXPECT_FALSE(fetchUpdatePicture(address(), pictureFile()));
    EXPECT_EQ(readAll(pictureFile()), m_older);
    EXPECT_LT(m_server.bytesSent(), 256 * qint64(kMaxAnswerHeadBytes)) << "the check read on past the cap";
    for (int i = 0; i < 100 && m_server.openConnections() > 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(m_server.openConnections(), 0);
}

// A whole answer with a genuine picture but a head beyond the cap is refused all the same.
TEST_F(UpdateCheckTest, HeadBeyondTheCapIsRefused)
{
    m_server.answer(200, png(512, 202));
    m_server.padHead(kMaxAnswerHeadBytes);
    putOlderPicture();
    EXPECT_FALSE(fetchUpdatePicture(address(), pictureFile()));
    EXPECT_EQ(readAll(pictureFile()), m_older);
    // Just below the cap the same answer is stored.
    m_server.padHead(kMaxAnswerHeadBytes - 1024);
    EXPECT_TRUE(fetchUpdatePicture(address(), pictureFile()));
    EXPECT_EQ(readAll(pictureFile()), png(512, 202));
}

TEST_F(UpdateCheckTest, SilentServerTimesOutAndStoresNothing)
{
    m_server.stayQuiet();
    EXPECT_FALSE(fetchUpdatePicture(address(), pictureFile(), 100));
    EXPECT_FALSE(QFile::exists(pictureFile()));
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(UpdateCheckTest, NoServerKeepsTheOlderPicture)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString host = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();  // the port now refuses
    putOlderPicture();
    EXPECT_FALSE(fetchUpdatePicture(updatePictureUrl(host, QStringLiteral("093")), pictureFile()));
    EXPECT_EQ(readAll(pictureFile()), m_older);
}

TEST_F(UpdateCheckTest, UnusableAddressOrFileAsksNothing)
{
    m_server.answer(200, png(8, 8));
    EXPECT_FALSE(fetchUpdatePicture(QUrl(), pictureFile()));
    EXPECT_FALSE(fetchUpdatePicture(QUrl(QStringLiteral("file:///etc/hostname")), pictureFile()));
    EXPECT_FALSE(fetchUpdatePicture(address(), QString()));
    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_FALSE(QFile::exists(pictureFile()));
}

TEST_F(UpdateCheckTest, UnwritablePictureFileStoresNothing)
{
    m_server.answer(200, png(8, 8));
    const QString inMissingFolder = m_temp.filePath(QStringLiteral("no/such/folder/newversion_093.png"));
    EXPECT_FALSE(fetchUpdatePicture(address(), inMissingFolder));
    EXPECT_FALSE(QFile::exists(inMissingFolder));
}

TEST(UpdateAddress, PictureAddress)
{
    EXPECT_EQ(updatePictureUrl(QStringLiteral("www.brindlecomb.example"), QStringLiteral("093")).toString(),
              QStringLiteral("http://www.brindlecomb.example/tarnwick/newversion/newversion_093.png"));
    EXPECT_FALSE(updatePictureUrl(QString(), QStringLiteral("093")).isValid());
}

TEST(UpdateAddress, HostSetting)
{
    application();
    const QString build = QStringLiteral("www.brindlecomb.example");
    qunsetenv("TARNWICK_UPDATE_HOST");
    EXPECT_EQ(updateCheckHost(build), QString());  // no display: tests and scripted runs ask nobody
    qputenv("TARNWICK_UPDATE_HOST", "127.0.0.1:8080");
    EXPECT_EQ(updateCheckHost(build), QStringLiteral("127.0.0.1:8080"));
    qputenv("TARNWICK_UPDATE_HOST", "");
    EXPECT_EQ(updateCheckHost(build), QString());
    qunsetenv("TARNWICK_UPDATE_HOST");
}

} // namespace
