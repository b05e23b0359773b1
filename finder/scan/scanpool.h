#pragma once

#include <memory>

class QThreadPool;

// The threads of a scan: how many it runs on, and the pool they come from. Everything of the scan
// that runs on more than one thread (the readers, the mirror-twin and similar-pose searches) runs
// on a pool made here.

namespace tarnwick {

// Threads for a scan's reading and for its mirror-twin and similar-pose searches: the count set
// by setScanThreads, else the CPUs this process may run on (its affinity mask), at most
// QThread::idealThreadCount(); always at least 1.
int scanThreads();
// Sets the threads of the next scans (tests and benchmarks); 0 or less restores the default.
void setScanThreads(int threads);

// A pool of the scan's own for tasks that each keep a thread until they end (at least 1): its
// threads end with it, so none outlives the work that made it. Destroying it waits for its tasks.
std::unique_ptr<QThreadPool> makeScanPool(int tasks);

} // namespace tarnwick
