/*
 * Checks that tasks handed to the pool run, and that C_WaitTasks returns once the calling thread's
 * own tasks are done. The task functions report through global atomics, because they may run on
 * other threads. A test therefore resets the ones it reads before adding tasks, and reads the
 * totals only after waiting.
 */
#include "kernelthreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int> g_ran{0};
std::atomic<int> g_rowsSeen{0};
void countTask(TaskFuncParams p) {
    g_ran.fetch_add(1);
    g_rowsSeen.fetch_add(p.y_end - p.y_start);
}

std::atomic<bool> g_release{false};
std::atomic<bool> g_longStarted{false};
void longTask(TaskFuncParams) {
    g_longStarted = true;
    while (!g_release.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(TaskPool, WaitWithoutTasksReturnsAtOnce) {
    C_WaitTasks();
    EXPECT_EQ(CKernelThreads::PendingTasks(), 0u);
}

TEST(TaskPool, ManyTasksBeforeOneWaitAllRun) {
    g_ran = 0;
    g_rowsSeen = 0;
    for (int i = 0; i < 300; ++i) {
        TaskFuncParams p;
        p.y_start = i;
        p.y_end = i + 2;
        C_AddTask(countTask, p);
    }
    C_WaitTasks();
    EXPECT_EQ(g_ran.load(), 300);
    EXPECT_EQ(g_rowsSeen.load(), 600);
    EXPECT_EQ(CKernelThreads::PendingTasks(), 0u);
    EXPECT_GE(CKernelThreads::ListCapacity(), 512u);
}

TEST(TaskPool, EmptyBandProcessesNothing) {
    g_rowsSeen = 0;
    TaskFuncParams p;
    p.y_start = p.y_end = 5;
    C_AddTask(countTask, p);
    C_WaitTasks();
    EXPECT_EQ(g_rowsSeen.load(), 0);
}

TEST(TaskPool, EachThreadWaitsOnlyForItsOwnTasks) {
    g_release = false;
    g_longStarted = false;
    std::thread first([] {
        C_AddTask(longTask, TaskFuncParams{});
        C_WaitTasks();
    });
    // Goes on only once the long task is really running, so the second thread's wait overlaps with
    // it.
    while (!g_longStarted.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::atomic<bool> secondDone{false};
    std::thread second([&] {
        g_ran = 0;
        for (int i = 0; i < 8; ++i)
            C_AddTask(countTask, TaskFuncParams{});
        C_WaitTasks();
        secondDone = true;
    });
    // g_release is still false here, so a wait that covered other threads' tasks would hang in
    // this join.
    second.join(); // returns although the first thread's task still runs
    EXPECT_TRUE(secondDone.load());
    EXPECT_EQ(g_ran.load(), 8);
    // Must come before first.join(), since longTask loops until it sees the flag.
    g_release = true;
    first.join();
}

} // namespace
