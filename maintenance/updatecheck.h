#pragma once

// The update notification's download: one HTTP GET of the update picture from the maker's web
// site, waited for in a nested event loop. The answer is only ever decoded as a picture and
// stored; nothing downloaded is run or interpreted otherwise.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace tarnwick {

constexpr int kUpdateWaitMs = 5000;           // the longest the check waits for the answer
constexpr int kBannerFirstShowMs = 30000;     // the info banner cycle starts this long after the check
constexpr int kMaxUpdatePictureBytes = 4 << 20;  // a header banner is far smaller
constexpr int kMaxUpdatePictureSide = 4096;

// The host the update check asks: the environment variable TARNWICK_UPDATE_HOST when it is set
// (empty: no check), else none when the application runs without a display (the "offscreen" and
// "minimal" platforms of tests and scripted runs), else buildHost.
QString updateCheckHost(const QString &buildHost);

// "http://" + host + "/tarnwick/newversion/newversion_" + code + ".png", passed once through QUrl;
// an invalid address for an empty host.
QUrl updatePictureUrl(const QString &host, const QString &code);

// True when data is a PNG picture of at most kMaxUpdatePictureBytes that decodes to a picture of
// at most kMaxUpdatePictureSide pixels on each side.
bool isUpdatePicture(const QByteArray &data);

// Sends a GET for address (User-Agent "Mozilla Firefox") and waits at most waitMs for the whole
// exchange (httpget.h), after which nothing reads on. When the answer arrives in time with HTTP
// status 200 and passes isUpdatePicture, replaces pictureFile with it as a whole and returns true.
// A status-200 answer that is not such a picture (a page saying there is no news, an undecodable
// or oversized one) withdraws the banner: an older picture file is removed. Otherwise (no
// network, refused, an HTTP error, an empty answer, a time-out, an invalid address, no
// application) nothing is written and an older picture file stays.
bool fetchUpdatePicture(const QUrl &address, const QString &pictureFile, int waitMs = kUpdateWaitMs);

} // namespace tarnwick
