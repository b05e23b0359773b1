#include "finder/store/instancelock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tarnwick {

namespace {

// Locks of the open file, not of the process: two instances in one process (tests) exclude each
// other as two processes do, and closing another descriptor of the file does not drop the lock.
bool setLock(int fd, short type, bool wait)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // the whole file
    int result;
    do {
        result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

InstanceLock takeInstanceLock(const QString &lockPath)
{
    InstanceLock lock;
    lock.alone = true;
    if (lockPath.isEmpty())
        return lock;
    const QByteArray native = QFile::encodeName(lockPath);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return lock;
    if (setLock(fd, F_WRLCK, false)) {
        lock.fd = fd;
        return lock;
    }
    // Taken: another instance lives, or is starting and shares the lock once it is done.
    if (errno == EAGAIN || errno == EACCES) {
        if (setLock(fd, F_RDLCK, true)) {
            lock.fd = fd;
            lock.alone = false;
            return lock;
        }
    }
    ::close(fd);
    return lock;
}

void shareInstanceLock(InstanceLock &lock)
{
    if (lock.fd >= 0)
        setLock(lock.fd, F_RDLCK, false);
}

void releaseInstanceLock(InstanceLock &lock)
{
    if (lock.fd >= 0)
        ::close(lock.fd);
    lock = InstanceLock();
}

InstanceLock &instanceLock()
{
    static InstanceLock lock;
    return lock;
}

} // namespace tarnwick
