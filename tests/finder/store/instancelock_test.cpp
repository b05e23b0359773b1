// The lock that tells a live instance of the plug-in from a crashed one.

#include "finder/store/instancelock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

using namespace tarnwick;

namespace {

// These tests take, share and release locks on one lock file and check `alone`, the flag that says
// whether another holder is still there. The path lies in a temporary folder that each test gets
// afresh, so no lock carries over from one test to the next. A holder calls shareInstanceLock
// before later ones try the file, and `alone` comes back only once the last holder has let go, by
// a release or by its death.
class InstanceLockTest : public ::testing::Test {
protected:
    QString lockPath() const { return m_temp.path() + QStringLiteral("/crashed_0badf00d.lock"); }
    QTemporaryDir m_temp;
};

TEST_F(InstanceLockTest, TheFirstIsAloneAndLaterOnesAreNot)
{
    InstanceLock first = takeInstanceLock(lockPath());
    ASSERT_GE(first.fd, 0);
    EXPECT_TRUE(first.alone);
    // Shared before the second take: later instances still get a descriptor, but read `alone` as
    // false.
    shareInstanceLock(first);
    InstanceLock second = takeInstanceLock(lockPath());
    EXPECT_GE(second.fd, 0);
    EXPECT_FALSE(second.alone);
    InstanceLock third = takeInstanceLock(lockPath());
    EXPECT_FALSE(third.alone);
    releaseInstanceLock(first);
    releaseInstanceLock(second);
    EXPECT_EQ(second.fd, -1);
    InstanceLock fourth = takeInstanceLock(lockPath());
    EXPECT_FALSE(fourth.alone);  // the third still runs
    releaseInstanceLock(third);
    releaseInstanceLock(fourth);
    InstanceLock last = takeInstanceLock(lockPath());
    EXPECT_TRUE(last.alone);
    releaseInstanceLock(last);
}

// What a crash leaves: the process is gone, and so is its lock; its lock file stays.
TEST_F(InstanceLockTest, AKilledInstanceHoldsNothing)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child takes the lock after the fork, so the parent has no copy of its descriptor and the
    // lock can end with the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock lock = takeInstanceLock(lockPath());
        shareInstanceLock(lock);
        const char ok = lock.alone ? 'y' : 'n';
        if (::write(ready[1], &ok, 1) != 1)
            ::_exit(2);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    // Blocks until the child has taken and shared its lock; otherwise the parent could get there
    // first and find itself alone.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    InstanceLock whileItRuns = takeInstanceLock(lockPath());
    EXPECT_FALSE(whileItRuns.alone);
    releaseInstanceLock(whileItRuns);
    ::kill(child, SIGKILL);
    // kill() may return before the child is gone, so the wait has to come before the lock is tried
    // again.
    int status = 0;
    ::waitpid(child, &status, 0);
    InstanceLock afterTheCrash = takeInstanceLock(lockPath());
    EXPECT_TRUE(afterTheCrash.alone);
    EXPECT_TRUE(QFile::exists(lockPath()));
    releaseInstanceLock(afterTheCrash);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(InstanceLockTest, WithoutALockFileTheInstanceCountsAsAlone)
{
    // An empty path and one in a folder that does not exist.
    for (const QString &path : {QString(), m_temp.path() + QStringLiteral("/missing/folder/x.lock")}) {
        InstanceLock lock = takeInstanceLock(path);
        EXPECT_EQ(lock.fd, -1) << qPrintable(path);
        EXPECT_TRUE(lock.alone) << qPrintable(path);
        shareInstanceLock(lock);    // nothing to share
        releaseInstanceLock(lock);  // nor to give up
    }
}

} // namespace
