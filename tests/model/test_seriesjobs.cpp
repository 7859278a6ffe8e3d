// The series job scheduler: waves of at most 32 jobs, strict order without multithreading, the merge
// slices and a few job kinds on real buffers.
#include "MP_merge.h"
#include "MP_state.h"
#include "calc_fixture.h"
#include "seriesjobs.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

// Filled by observe() from the threads that run the jobs, so its counters and lists change only
// under the mutex. Entry k of startOrder and entry k of finishedAtStart describe the same job.
struct Trace {
    std::mutex mutex;
    std::vector<CAlignmentThread*> jobs; // index lookup
    std::vector<int> startOrder;
    std::vector<int> finishedAtStart; // jobs finished when each job started, in start order
    int running = 0, maxRunning = 0, finished = 0;
};
// A global because the observer is a plain function; observe() dereferences it unchecked, so it
// must be set whenever the observer is installed.
Trace* g_trace = nullptr;

void observe(CAlignmentThread* job, bool started) {
    {
        // The lock ends before the sleep below, so other jobs can record their start while this
        // one sleeps.
        std::lock_guard<std::mutex> lock(g_trace->mutex);
        if (started) {
            g_trace->startOrder.push_back(job->m_iIndex);
            g_trace->finishedAtStart.push_back(g_trace->finished);
            // The starting job counts itself, so strictly serial running gives a maximum of 1.
            g_trace->maxRunning = std::max(g_trace->maxRunning, ++g_trace->running);
        } else {
            --g_trace->running;
            ++g_trace->finished;
        }
    }
    if (started)
        QThread::msleep(job->m_iIndex % 3 == 0 ? 20 : 2); // uneven lengths: a wave waits for its slowest
}

class SchedulerTest : public testimg::CalcTest {
  protected:
    void SetUp() override {
        CalcTest::SetUp();
        // Set before the observer is installed and, in TearDown, cleared only after the observer
        // is removed.
        g_trace = &m_trace;
        CAlignmentThread::SetObserver(observe);
    }
    void TearDown() override {
        CAlignmentThread::SetObserver(nullptr);
        g_trace = nullptr;
        // Restores the global mode that the serial test switches off.
        MP_UI_SetUseMultithreadingMode(1);
        CalcTest::TearDown();
    }
    void runJobs(int count) {
        CAlignmentScheduler scheduler(8);
        // The index is set before Process() because the observer reads it for the start order and
        // the sleep length.
        for (int i = 0; i < count; ++i)
            scheduler.Enqueue(AT_None)->m_iIndex = i;
        scheduler.Process();
        EXPECT_TRUE(scheduler.AllFinished());
        for (CAlignmentThread* job : scheduler.Jobs())
            EXPECT_EQ(job->m_iResult, 0);
    }
    // Each test gets a new fixture object, so the counts start at zero.
    Trace m_trace;
};

TEST_F(SchedulerTest, FortyJobsRunInWavesOfThirtyTwo) {
    MP_UI_SetUseMultithreadingMode(1);
    runJobs(40);
    ASSERT_EQ(m_trace.startOrder.size(), 40u);
    EXPECT_LE(m_trace.maxRunning, 32);
    // Relies on the sleeps: job 0 lasts at least 20 ms, time enough for others to start beside it.
    EXPECT_GT(m_trace.maxRunning, 1);
    for (size_t k = 0; k < 40; ++k) {
        const int job = m_trace.startOrder[k];
        // A job of the first wave sees at most 31 finished, since it has not finished itself; jobs
        // 32 to 39 must see all 32.
        if (job >= 32) // the second wave starts only after the whole first one ended
            EXPECT_GE(m_trace.finishedAtStart[k], 32) << "job " << job;
        else
            EXPECT_LT(m_trace.finishedAtStart[k], 32) << "job " << job;
    }
}

TEST_F(SchedulerTest, WithoutMultithreadingJobsRunStrictlyInOrder) {
    MP_UI_SetUseMultithreadingMode(0);
    runJobs(6);
    ASSERT_EQ(m_trace.startOrder.size(), 6u);
    EXPECT_EQ(m_trace.maxRunning, 1);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(m_trace.startOrder[size_t(k)], k);
        // With one job at a time, job 4 starts when exactly jobs 0 to 3 have finished.
        EXPECT_EQ(m_trace.finishedAtStart[size_t(k)], k);
    }
}

TEST_F(SchedulerTest, EmptySchedulerIsFinished) {
    CAlignmentScheduler scheduler;
    EXPECT_TRUE(scheduler.AllFinished());
    scheduler.Process();
    EXPECT_TRUE(m_trace.startOrder.empty());
}

TEST(SeriesSlices, HeightHundredEndsAtThirdsAndTheHeight) {
    std::vector<int> ends;
    int previous = 0;
    for (int i = 0; i < 32; ++i) {
        int first = 0, end = 0;
        CAlignmentScheduler::SliceRows(100, i, &first, &end);
        // Each slice begins where the previous one ended, so no row is skipped or merged twice.
        EXPECT_EQ(first, previous);
        ends.push_back(end);
        previous = end;
    }
    // The ends equal (i + 1) * 100 / 32 rounded down: i = 7 gives 25, i = 30 gives 96 from 96.875.
    const std::vector<int> head = {3, 6, 9, 12, 15, 18, 21, 25, 28};
    EXPECT_EQ(std::vector<int>(ends.begin(), ends.begin() + 9), head);
    EXPECT_EQ(ends[30], 96);
    EXPECT_EQ(ends[31], 100);
}

TEST_F(SchedulerTest, SaveAndLoadDataBuffersRoundTripAndReportUnwritablePaths) {
    const std::vector<unsigned short> data = {1, 2, 65535, 40000};
    std::vector<unsigned short> back(4, 0);
    const QString path = QString::fromStdString(::testing::TempDir()) + "/series_job_data.bin";
    // The size is in bytes: four values of two bytes each. A result of 0 means success.
    EXPECT_EQ(CAlignmentThread::SaveDataBuffer(path, data.data(), 8), 0);
    EXPECT_EQ(CAlignmentThread::LoadDataBuffer(path, back.data(), 8), 0);
    EXPECT_EQ(back, data);
    EXPECT_EQ(CAlignmentThread::SaveDataBuffer("/nonexistent-folder/x.bin", data.data(), 8), 1);
}

} // namespace
