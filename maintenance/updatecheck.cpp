#include "maintenance/updatecheck.h"

#include "presets/safewrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace tarnwick {

QString updateCheckHost(const QString &buildHost)
{
    if (qEnvironmentVariableIsSet("TARNWICK_UPDATE_HOST"))
        return qEnvironmentVariable("TARNWICK_UPDATE_HOST").trimmed();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return QString();
    return buildHost;
}

QUrl updatePictureUrl(const QString &host, const QString &code)
{
    if (host.isEmpty())
        return QUrl();
    const QUrl url(QStringLiteral("http://") + host + QStringLiteral("/tarnwick/newversion/newversion_") + code
                   + QStringLiteral(".png"));
    return QUrl(url.toString());
}

bool isUpdatePicture(const QByteArray &data)
{
    if (data.isEmpty() || data.size() > kMaxUpdatePictureBytes)
        return false;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // Only PNG is decoded, whatever the answer claims to be; the size is read from the header
    // before any pixels are allocated.
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxUpdatePictureSide || size.height() > kMaxUpdatePictureSide)
        return false;
    QImage picture;
    return reader.read(&picture) && !picture.isNull();
}

bool fetchUpdatePicture(const QUrl &address, const QString &pictureFile, int waitMs)
{
    if (!QCoreApplication::instance() || !address.isValid() || address.scheme() != QLatin1String("http")
        || pictureFile.isEmpty())
        return false;
    QNetworkAccessManager manager;  // deletes whatever reply is left when the check ends
    QNetworkRequest request(address);
    request.setRawHeader("User-Agent", "Mozilla Firefox");
    QNetworkReply *reply = manager.get(request);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // An answer that grows past any banner is cut off at once rather than buffered.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxUpdatePictureBytes || total > kMaxUpdatePictureBytes)
            reply->abort();
    });
    timer.start(waitMs);
    if (!reply->isFinished())
        loop.exec();

    if (!timer.isActive()) {
        QObject::disconnect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        reply->abort();
        return false;
    }
    timer.stop();
    if (reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return false;
    const QByteArray data = reply->read(qint64(kMaxUpdatePictureBytes) + 1);
    if (!isUpdatePicture(data))
        return false;
    return writeFileSafely(pictureFile, data);
}

} // namespace tarnwick
