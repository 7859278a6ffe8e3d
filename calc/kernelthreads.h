#pragma once
// The task pool: every banded routine of the calculation core queues one row task per band and then
// waits for its own tasks. Workers are Qt's global thread pool; each calling thread has its own list of
// pending futures, so two threads that calculate at once never wait for each other's tasks.

#include <cstddef>
#include <cstdint>

struct MP_Params;

/// The by-value argument of a row task. The column fields are read only by the few tasks that split a
/// band by columns; every other task reads the row bounds and the two pointers.
struct TaskFuncParams {
    int32_t x_start = 0;               // first column of a column-range task
    int32_t x_end = 0;                 // column after the last one of that range
    int32_t y_start = 0;               // first row of the band
    int32_t y_end = 0;                 // row after the last row of the band
    int32_t x_first = 0;               // first column of a task interleaving columns over the whole width
    int32_t x_step = 0;                // column step of an interleaving task
    const MP_Params* params = nullptr; // the kernel's parameter record, when it has one
    void* params_v = nullptr;          // the launching routine's own block of launch values
};

using MP_TaskFunc = void (*)(TaskFuncParams);

class CKernelThreads {
  public:
    /// Queues a row task with a copy of its record on the global pool; never waits.
    static void AddTask(MP_TaskFunc task, TaskFuncParams params);
    /// Waits for every task the calling thread queued since its last wait, in queuing order.
    static void WaitTasks();
    /// Number of the calling thread's tasks queued and not yet waited for.
    static std::size_t PendingTasks();
    /// Room of the calling thread's future list (256 at first, doubling when full).
    static std::size_t ListCapacity();
};

/// C bridge of the calculation core: queue a row task.
void C_AddTask(MP_TaskFunc task, TaskFuncParams params);
/// C bridge of the calculation core: wait for the calling thread's tasks.
void C_WaitTasks();
