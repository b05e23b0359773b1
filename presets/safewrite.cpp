#include "presets/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

// The length of the unique part QTemporaryFile puts in place of "XXXXXX".
constexpr int kUniqueLength = 6;

bool refuse(const QString &path, const QString &why)
{
    qWarning("tarnwick: could not write %s: %s", qPrintable(QDir::toNativeSeparators(path)), qPrintable(why));
    return false;
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The file at a path before it is replaced: its mode and owner to carry over and, for the
// PlainFile rule, the opened file itself to compare with what the path names at the rename.
class OldFile {
public:
    ~OldFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Looks at the file at path under rule; false (with why) when the write must not go ahead.
    bool inspect(const QByteArray &path, SafeWriteRule rule, QString &why)
    {
        if (rule == SafeWriteRule::PlainFile) {
            // Opened without following a link and without waiting on a FIFO; every check below is
            // made on this very file.
            m_fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (m_fd < 0 || ::fstat(m_fd, &m_stat) != 0) {
                why = errno == ELOOP ? QStringLiteral("it is a symbolic link") : systemError();
                return false;
            }
            m_exists = true;
            return isSingleRegularFile(m_stat, why);
        }
        if (::lstat(path.constData(), &m_stat) != 0) {
            if (errno != ENOENT) {
                why = systemError();
                return false;
            }
            return true;
        }
        if (S_ISDIR(m_stat.st_mode)) {
            why = QStringLiteral("it is a folder");
            return false;
        }
        m_exists = S_ISREG(m_stat.st_mode);  // a link is replaced as it is, its target untouched
        return true;
    }
    // Gives the replacement the old file's permissions and, where allowed, its owner and group;
    // a new file gets what the umask leaves of read and write for everyone.
    bool carryOver(int fd) const
    {
        if (!m_exists) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            return ::fchmod(fd, 0666 & ~mask) == 0;
        }
        if ((m_stat.st_uid != ::geteuid() || m_stat.st_gid != ::getegid())
            && ::fchown(fd, m_stat.st_uid, m_stat.st_gid) != 0) {
            // Only a privileged process may give a file away; the group alone may still be set,
            // and where it may not the file stays the writer's.
            const bool groupSet = ::fchown(fd, uid_t(-1), m_stat.st_gid) == 0;
            Q_UNUSED(groupSet)
        }
        return ::fchmod(fd, m_stat.st_mode & 07777) == 0;
    }
    // For the PlainFile rule: the path still names the file inspected, still a single regular file.
    bool unchangedAt(const QByteArray &path, QString &why) const
    {
        if (m_fd < 0)
            return true;
        struct stat now {};
        struct stat opened {};
        if (::lstat(path.constData(), &now) != 0 || ::fstat(m_fd, &opened) != 0) {
            why = systemError();
            return false;
        }
        if (now.st_dev != m_stat.st_dev || now.st_ino != m_stat.st_ino) {
            why = QStringLiteral("the file was replaced while it was being written");
            return false;
        }
        return isSingleRegularFile(opened, why);
    }

private:
    static bool isSingleRegularFile(const struct stat &st, QString &why)
    {
        if (!S_ISREG(st.st_mode)) {
            why = QStringLiteral("it is not a regular file");
            return false;
        }
        if (st.st_nlink != 1) {
            why = QStringLiteral("it has more than one hard link");
            return false;
        }
        return true;
    }

    int m_fd = -1;
    bool m_exists = false;
    struct stat m_stat {};
};

} // namespace

bool writeFileSafely(const QString &path, const std::function<bool(QIODevice &)> &write, SafeWriteRule rule,
                     SafeWriteSync sync)
{
    if (path.isEmpty())
        return refuse(path, QStringLiteral("no file name"));
    const QByteArray native = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QString why;
    OldFile old;
    if (!old.inspect(native, rule, why))
        return refuse(path, why);

    QTemporaryFile temporary(QFileInfo(path).absoluteFilePath() + QLatin1String(kTemporaryMark)
                             + QStringLiteral("XXXXXX"));
    if (!temporary.open())
        return refuse(path, temporary.errorString());
    // From here on the destructor removes the temporary unless the rename below took it.
    const bool filled = write ? write(temporary) : false;
    if (!filled || temporary.error() != QFileDevice::NoError)
        return refuse(path, temporary.error() != QFileDevice::NoError ? temporary.errorString()
                                                                      : QStringLiteral("the data could not be written"));
    // The buffered bytes reach the file only now; a full disk shows at the flush or the sync.
    if (!temporary.flush())
        return refuse(path, QStringLiteral("the data could not be written in full (%1)").arg(systemError()));
    if ((sync == SafeWriteSync::ToDisk && ::fsync(temporary.handle()) != 0) || !old.carryOver(temporary.handle()))
        return refuse(path, systemError());
    if (!old.unchangedAt(native, why))
        return refuse(path, why);
    const QByteArray from = QFile::encodeName(temporary.fileName());
    if (std::rename(from.constData(), native.constData()) != 0)
        return refuse(path, systemError());
    temporary.setAutoRemove(false);
    return true;
}

bool writeFileSafely(const QString &path, const QByteArray &bytes, SafeWriteRule rule, SafeWriteSync sync)
{
    return writeFileSafely(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, rule, sync);
}

bool isLeftoverTemporary(const QString &fileName)
{
    const int mark = fileName.lastIndexOf(QLatin1String(kTemporaryMark));
    return mark > 0 && fileName.size() - (mark + int(std::strlen(kTemporaryMark))) == kUniqueLength;
}

int removeLeftoverTemporaries(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    int removed = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*") + QLatin1String(kTemporaryMark) + QStringLiteral("*")},
        QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        if (isLeftoverTemporary(file.fileName()) && QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace tarnwick
