#include "pane/settingsfile.h"

#include "finder/store/datafileio.h"
#include "finder/store/finderstate.h"
#include "finder/store/poseranks.h"
#include "presets/regularfile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

#include <cmath>

namespace tarnwick {

namespace {

bool readFlag(QDataStream &in)
{
    quint8 b = 0;
    in >> b;
    return b != 0;
}

template <std::size_t N>
void readFlags(QDataStream &in, std::array<bool, N> &flags)
{
    for (bool &f : flags)
        f = readFlag(in);
}

template <std::size_t N>
void writeFlags(QDataStream &out, const std::array<bool, N> &flags)
{
    for (bool f : flags)
        out << quint8(f ? 1 : 0);
}

} // namespace

bool readSettingsFrom(QIODevice &device, TarnwickSettings &settings)
{
    QDataStream in(&device);
    setUpDataStream(in);
    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || version < 1 || version > kSettingsVersion)
        return false;
    // Read into a copy so that a record cut short changes nothing.
    TarnwickSettings s = settings;
    readFlags(in, s.activeParts);
    // A version 1 record goes straight from the active parts to the rank, so reading flags here
    // would shift the later fields; the copy keeps the include flags that settings held before.
    if (version >= 2) {
        s.includeFemale = readFlag(in);
        s.includeMale = readFlag(in);
    }
    qint32 rank = 0;
    in >> rank;
    s.currentPoseRank = rank;
    if (version >= 3)
        readFlags(in, s.locks);
    readFlags(in, s.referenceParts);
    qint32 mask = 0, origin = 0;
    float nudge = 0;
    in >> mask >> origin >> nudge;
    s.rankMask = mask;
    s.propOriginChoice = origin;
    if (std::isfinite(nudge))
        s.translationNudge = nudge;
    s.allowPoseLimitsViolation = readFlag(in);
    s.allowFaceLimitsViolation = readFlag(in);
    s.allowBoneTranslations = readFlag(in);
    s.ignorePosePairProducts = readFlag(in);
    s.doNotNotifyUpdates = readFlag(in);
    // Read and dropped, because the browse position starts one byte further on.
    readFlag(in);  // reserved
    qint32 position = -1;
    in >> position;
    s.browsePosition = position;
    // The stream keeps its first error, so this one check covers all the reads above.
    if (in.status() != QDataStream::Ok)
        return false;
    settings = s;
    return true;
}

bool readSettingsFromBytes(const QByteArray &bytes, TarnwickSettings &settings)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && readSettingsFrom(buffer, settings);
}

bool readSettingsFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFile file;
    if (!openRegularFile(file, path))
        return false;
    return readSettingsFrom(file, tarnwickSettings());
}

QByteArray settingsBytes(const TarnwickSettings &s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Has to come before the first field, as the record's size depends on the stream writing the
    // nudge in four bytes: 4 + 10 + 2 + 4 + 6 + 10 + 12 + 5 + 1 + 4 = 58.
    setUpDataStream(out);
    out << qint32(kSettingsVersion);
    writeFlags(out, s.activeParts);
    out << quint8(s.includeFemale ? 1 : 0) << quint8(s.includeMale ? 1 : 0);
    out << qint32(s.currentPoseRank);
    writeFlags(out, s.locks);
    writeFlags(out, s.referenceParts);
    out << qint32(s.rankMask) << qint32(s.propOriginChoice) << s.translationNudge;
    for (bool f : {s.allowPoseLimitsViolation, s.allowFaceLimitsViolation, s.allowBoneTranslations,
                   s.ignorePosePairProducts, s.doNotNotifyUpdates})
        out << quint8(f ? 1 : 0);
    out << quint8(1);  // reserved
    out << qint32(s.browsePosition);
    return bytes;
}

bool writeSettingsFile(const QString &folder, const QString &path)
{
    const QByteArray bytes = settingsBytes(tarnwickSettings());
    return writeDataFileSafely(folder, path, [&bytes](QIODevice &device) {
        // A short write counts as a failure too.
        return device.write(bytes) == bytes.size();
    });
}

void validateBrowsePosition()
{
    TarnwickSettings &s = tarnwickSettings();
    if (s.browsePosition < 0 || s.browsePosition >= finderState().indexCount) {
        s.browsePosition = -1;
        s.currentPoseRank = 0;
        return;
    }
    s.currentPoseRank = rankOf(s.browsePosition);
}

} // namespace tarnwick
