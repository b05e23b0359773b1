#pragma once

// The info banner: a picture that the update check stores in the host's temporary folder and
// that the header shows from time to time, and the maker's web pages a press on the pane opens.

#include <QImage>
#include <QString>

namespace tarnwick {

// The web site's host name, a setting of the build (TARNWICK_WEB_HOST).
QString makerWebSite();
// "093": the version code naming the banner picture and its page.
QString versionCode();
// DzApp::getTempPath() + "/newversion_093.png"; empty without an application or temp folder.
QString infoBannerFile();
// The page a press on a shown banner opens, and the product page of the information strip.
QString updatePageUrl();
QString productPageUrl();

// Fletcher-16 over the picture's pixels as 32-bit ARGB, each pixel fed as its bytes blue, green,
// red, alpha, row by row; 0 for a null picture. A banner is genuine only when this equals
// kBannerChecksum, so the maker's banners are made to match it.
quint16 bannerChecksum(const QImage &picture);
constexpr quint16 kBannerChecksum = 0x5D2A;

// Loads the banner file; true with the picture when it decodes, is not empty, is at most 4096
// pixels on each side and passes the checksum. A file that fails is deleted so that it is not
// tried again; a missing file gives false.
bool loadInfoBanner(QImage &picture);

} // namespace tarnwick
