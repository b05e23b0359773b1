/*
 * Builds the names and addresses tied to the banner and loads its picture from the temporary
 * folder. versionCode() feeds both the file name and the update page's address, so the two change
 * together. Loading runs from cheap tests to costly ones: path, regular file, stated size,
 * decoding, checksum.
 */
#include "pane/infobanner.h"

#include "presets/regularfile.h"

#include <dzapp.h>

#include <QFile>
#include <QImageReader>

#ifndef TARNWICK_WEB_HOST
#define TARNWICK_WEB_HOST "www.brindlecomb.example"
#endif

namespace tarnwick {

QString makerWebSite() { return QStringLiteral(TARNWICK_WEB_HOST); }

// %1 becomes "0" and %2 becomes 93 padded to at least two digits, which gives "093"; a 5 there
// would give "005".
QString versionCode() { return QStringLiteral("%1%2").arg(0, 0).arg(93, 2, 10, QLatin1Char('0')); }

QString infoBannerFile()
{
    if (!dzApp || dzApp->getTempPath().isEmpty())
        return QString();
    return dzApp->getTempPath() + QStringLiteral("/newversion_") + versionCode() + QStringLiteral(".png");
}

QString updatePageUrl()
{
    return QStringLiteral("https://") + makerWebSite() + QStringLiteral("/tarnwick/newversion/newversion_")
           + versionCode() + QStringLiteral(".htm");
}

QString productPageUrl() { return QStringLiteral("https://") + makerWebSite() + QStringLiteral("/tarnwick/index.htm"); }

quint16 bannerChecksum(const QImage &picture)
{
    if (picture.isNull())
        return 0;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    quint32 sum1 = 0, sum2 = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb px = row[x];
            for (const quint32 byte : {quint32(qBlue(px)), quint32(qGreen(px)), quint32(qRed(px)), quint32(qAlpha(px))}) {
                // One pixel with blue 1, green 2, red 3 and alpha 255 takes sum1 through 1, 3, 6,
                // 6 and sum2 through 1, 4, 10, 16, giving 0x1006. Both sums stay below 255, so
                // each fits its byte.
                sum1 = (sum1 + byte) % 255;
                sum2 = (sum2 + sum1) % 255;
            }
        }
    }
    return quint16((sum2 << 8) | sum1);
}

namespace {
constexpr int kMaxBannerSide = 4096;
}

bool loadInfoBanner(QImage &picture)
{
    const QString path = infoBannerFile();
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    // A banner is a header-sized picture; anything far larger is not one and is not decoded, and
    // only a regular file is read (a FIFO in the temporary folder would hold the painter).
    QFile file;
    if (!openRegularFile(file, path)) {
        QFile::remove(path);
        return false;
    }
    QImageReader reader(&file);
    const QSize size = reader.size();
    QImage loaded;
    // The tests short-circuit, so a picture without a valid stated size is not decoded either, and
    // the caller's picture changes only on success.
    if (size.isValid() && size.width() <= kMaxBannerSide && size.height() <= kMaxBannerSide && reader.read(&loaded)
        && !loaded.isNull() && bannerChecksum(loaded) == kBannerChecksum) {
        picture = loaded;
        return true;
    }
    QFile::remove(path);
    return false;
}

} // namespace tarnwick
