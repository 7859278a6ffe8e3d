/*
 * Keeps one process-wide callback in an atomic and passes progress reports to it when set.
 */
#include "MP_progress.h"

#include <atomic>

namespace {
std::atomic<MP_ProgressSink> s_sink{nullptr};
}

MP_ProgressSink C_SetProgressSink(MP_ProgressSink sink) { return s_sink.exchange(sink); }

void C_AddMessage(int category, float progress) {
    if (MP_ProgressSink sink = s_sink.load())
        sink(category, progress);
}
