// The two maintenance commands as the pane runs them: the update check in the constructor (asking
// only a local server) with the banner it brings, and the products-update button.

#include "maintenance/httpget.h"
#include "maintenance/patchtargets.h"
#include "maintenance/payloads.h"
#include "maintenance/updatecheck.h"
#include "pane/commands.h"
#include "pane/dispatch.h"
#include "pane/infobanner.h"
#include "pane/layout.h"
#include "pane/regions.h"
#include "pane/widgetfixture.h"

#include "localhttpserver.h"

#include <dzcontentmgr.h>

#include <QBuffer>
#include <QNetworkProxy>

#include <unistd.h>
#include <QTimer>

using namespace tarnwick;

namespace {

// A picture that passes the header's banner check.
QByteArray genuineBannerPng()
{
    QImage img(2, 2, QImage::Format_ARGB32);
    img.fill(qRgba(30, 60, 90, 255));
    for (int b = 0; b < 256; ++b) {
        for (int g = 0; g < 256; ++g) {
            img.setPixel(1, 1, qRgba(10, g, b, 255));
            if (bannerChecksum(img) == kBannerChecksum) {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                img.save(&buffer, "PNG");
                return bytes;
            }
        }
    }
    return QByteArray();
}

class PaneUpdateTest : public PaneWidgetTest {
protected:
    static void SetUpTestSuite()
    {
        testApp();
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }
    void SetUp() override
    {
        PaneWidgetTest::SetUp();
        ASSERT_TRUE(m_server.isListening());
    }
    void TearDown() override
    {
        qunsetenv("TARNWICK_UPDATE_HOST");
        PaneWidgetTest::TearDown();
    }
    void askServer() const { qputenv("TARNWICK_UPDATE_HOST", m_server.host().toUtf8()); }
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QPointF centre(int region) { return QRectF(regionRect(region, 512, 1024)).center(); }

    LocalHttpServer m_server;
};

TEST_F(PaneUpdateTest, ConstructorFetchesTheBannerThatTheHeaderShowsAndOpens)
{
    const QByteArray banner = genuineBannerPng();
    ASSERT_FALSE(banner.isEmpty());
    m_server.answer(200, banner);
    askServer();
    DzTarnwickPane &pane = makePane();
    EXPECT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(bytes(infoBannerFile()), banner);
    ASSERT_TRUE(pane.infoBannerTimer()->isActive());
    EXPECT_EQ(pane.infoBannerTimer()->interval(), kBannerFirstShowMs);

    pane.infoBannerShowTimerUpdate();  // the cycle's first timeout: the banner's turn
    pane.grab();
    EXPECT_TRUE(paneState().bannerLoaded);
    pressPane(centre(Region::Header), 1, 512, 1024);
    EXPECT_EQ(m_app->getURLsShown(), QStringList{updatePageUrl()});
}

TEST_F(PaneUpdateTest, OfflineStartKeepsTheEarlierBanner)
{
    const QByteArray banner = genuineBannerPng();
    writeFile(infoBannerFile(), banner);
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    qputenv("TARNWICK_UPDATE_HOST", QByteArray("127.0.0.1:") + QByteArray::number(closed.serverPort()));
    closed.close();  // the port now refuses
    DzTarnwickPane &pane = makePane();
    EXPECT_EQ(bytes(infoBannerFile()), banner);
    EXPECT_TRUE(pane.infoBannerTimer()->isActive());
    pane.infoBannerShowTimerUpdate();
    pane.grab();
    EXPECT_TRUE(paneState().bannerLoaded);
}

// The site now answers with a page saying there is no news: the banner of the earlier start goes
// and the header shows the logo.
TEST_F(PaneUpdateTest, WithdrawnBannerIsNoLongerShown)
{
    writeFile(infoBannerFile(), genuineBannerPng());
    m_server.answer(200, QByteArray("<html><body>No news</body></html>"));
    askServer();
    DzTarnwickPane &pane = makePane();
    EXPECT_EQ(m_server.requests().size(), 1);
    EXPECT_FALSE(QFile::exists(infoBannerFile()));
    pane.infoBannerShowTimerUpdate();
    pane.grab();
    EXPECT_FALSE(paneState().bannerLoaded);
}

// A server trickling headers without end, far too slowly to reach the cap on the head, holds the
// pane's construction no longer than the check's deadline and leaves no reader after it: the
// earlier banner stays and the connection is gone once the pane is made.
TEST_F(PaneUpdateTest, EndlessHeadersNeitherHoldTheConstructionNorReadOn)
{
    const QByteArray banner = genuineBannerPng();
    writeFile(infoBannerFile(), banner);
    m_server.trickleEndlessHead(100);
    askServer();
    makePane();
    EXPECT_EQ(m_server.requests().size(), 1);
    EXPECT_LT(m_server.bytesSent(), kMaxAnswerHeadBytes) << "the deadline, not the cap, ended the check";
    EXPECT_EQ(bytes(infoBannerFile()), banner);
    for (int i = 0; i < 100 && m_server.openConnections() > 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(m_server.openConnections(), 0);
}

TEST_F(PaneUpdateTest, DisallowedOrWithoutAHostNothingIsAsked)
{
    m_server.answer(200, genuineBannerPng());
    DzTarnwickPane &pane = makePane();  // no host set: a run without a display asks nobody
    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_FALSE(pane.infoBannerTimer()->isActive());

    askServer();
    tarnwickSettings().doNotNotifyUpdates = true;
    runUpdateCheck();
    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_FALSE(pane.infoBannerTimer()->isActive());
    EXPECT_FALSE(QFile::exists(infoBannerFile()));
    pane.grab();
    EXPECT_FALSE(paneState().bannerLoaded);
}

class ProductsButtonTest : public PaneWidgetTest {
protected:
    void SetUp() override
    {
        PaneWidgetTest::SetUp();
        ASSERT_TRUE(m_content.isValid());
        m_app->getContentMgr()->addContentDirectory(m_content.path());
        makePane();
    }
    void pressProducts()
    {
        DzDialogAnswers::queue(QStringLiteral("Yes"));
        DzDialogAnswers::queue(QStringLiteral("OK"));
        pressPane(QRectF(regionRect(Region::ProductsUpdates, 512, 1024)).center(), 1, 512, 1024);
    }
    QTemporaryDir m_content;
};

TEST_F(ProductsButtonTest, NothingInstalled)
{
    pressProducts();
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\nNo products requiring\r\na patch were found\r\n\r\n"));
    EXPECT_EQ(dialogTitles().last(), QStringLiteral("Complete: No products requiring a patch were found"));
}

TEST_F(ProductsButtonTest, InstalledProductIsPatched)
{
    const QString path = m_content.path() + QStringLiteral("/Scripts") + singleTarget();
    writeFile(path, QByteArray("older script"));
    pressProducts();
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\n\r\nProducts patching succeessful!\r\n\r\n"));
    EXPECT_EQ(dialogTitles().last(), QStringLiteral("Success: Products patching succeessful!"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), carriedPayload(kSinglePayload));
}

// A found file that may not be written (it shares its content with another name) is reported,
// and the other name keeps its content.
TEST_F(ProductsButtonTest, FileThatCannotBeWrittenIsReported)
{
    const QString elsewhere = m_temp.path() + QStringLiteral("/elsewhere.txt");
    writeFile(elsewhere, QByteArray("someone else's file"));
    const QString path = m_content.path() + QStringLiteral("/Scripts") + singleTarget();
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(path).constData()), 0);
    pressProducts();
    EXPECT_TRUE(dialogTitles().contains(QStringLiteral(
        "Error: 1 installed product file(s) could not be patched.\nThe disk may be full or the files may not be "
        "writable;\nthose files keep what they held before.")))
        << qPrintable(dialogTitles().join(QLatin1Char('|')));
    EXPECT_EQ(fileBytes(elsewhere), QByteArray("someone else's file"));
}

} // namespace
