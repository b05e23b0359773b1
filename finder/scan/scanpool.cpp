#include "finder/scan/scanpool.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace tarnwick {

namespace {

int &threadSetting()
{
    static int threads = 0;
    return threads;
}

// The CPUs this process may run on: Qt 5's idealThreadCount() counts every CPU of the machine,
// even under an affinity mask (taskset, a container's cpuset), and threads beyond the CPUs we
// may use only fight each other for them.
int usableCpus()
{
    const int ideal = std::max(1, QThread::idealThreadCount());
#ifdef Q_OS_LINUX
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::clamp(CPU_COUNT(&set), 1, ideal);
#endif
    return ideal;
}

} // namespace

int scanThreads()
{
    return threadSetting() > 0 ? threadSetting() : usableCpus();
}

void setScanThreads(int threads)
{
    threadSetting() = std::max(0, threads);
}

std::unique_ptr<QThreadPool> makeScanPool(int tasks)
{
    auto pool = std::make_unique<QThreadPool>();
    // Every task waits for the others at some point, so each gets a thread of its own.
    pool->setMaxThreadCount(std::max(1, tasks));
    return pool;
}

} // namespace tarnwick
