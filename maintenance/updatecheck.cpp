#include "maintenance/updatecheck.h"

#include "maintenance/httpget.h"
#include "presets/safewrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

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
    const HttpAnswer answer = httpGet(address, "Mozilla Firefox", waitMs, kMaxUpdatePictureBytes);
    // No network, no answer in time or an HTTP error say nothing about the news: the picture of
    // an earlier check stays.
    if (answer.status != 200 || (!answer.complete && !answer.tooLarge) || (answer.complete && answer.body.isEmpty()))
        return false;
    if (answer.complete && isUpdatePicture(answer.body))
        return writeFileSafely(pictureFile, answer.body);
    // The site answered with something that is not a banner (a page saying there is no news):
    // the banner of an earlier check is withdrawn.
    if (QFile::exists(pictureFile) && !QFile::remove(pictureFile))
        qWarning("tarnwick: could not remove the withdrawn update picture %s", qPrintable(pictureFile));
    return false;
}

} // namespace tarnwick
