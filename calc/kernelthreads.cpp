#include "kernelthreads.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <vector>

namespace {

// One list per calling thread: a thread waits only for what it queued itself. Being thread-local, the
// list needs no lock; the pool's own bookkeeping is guarded by Qt.
struct FutureList {
    FutureList() { futures.reserve(256); }
    std::vector<QFuture<void>> futures;
};

FutureList& threadList() {
    thread_local FutureList list;
    return list;
}

} // namespace

void CKernelThreads::AddTask(MP_TaskFunc task, TaskFuncParams params) {
    threadList().futures.push_back(QtConcurrent::run(QThreadPool::globalInstance(), task, params));
}

void CKernelThreads::WaitTasks() {
    auto& futures = threadList().futures;
    // waitForFinished() runs a task that no worker has picked up yet on this thread, so a waiting
    // caller works on its own bands instead of idling.
    for (auto& future : futures)
        future.waitForFinished();
    futures.clear();
}

std::size_t CKernelThreads::PendingTasks() { return threadList().futures.size(); }
std::size_t CKernelThreads::ListCapacity() { return threadList().futures.capacity(); }

void C_AddTask(MP_TaskFunc task, TaskFuncParams params) { CKernelThreads::AddTask(task, params); }
void C_WaitTasks() { CKernelThreads::WaitTasks(); }
