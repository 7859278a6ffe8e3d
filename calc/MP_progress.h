#pragma once
// The calculation core's one call out: progress reports of the running kernel. The progress service
// plugs itself in through the sink; without a sink the reports go nowhere.

using MP_ProgressSink = void (*)(int category, float progress);

/// Installs the receiver of progress reports (null removes it); returns the previous one.
MP_ProgressSink C_SetProgressSink(MP_ProgressSink sink);
/// Reports the progress (0..1) of a category; does nothing without a sink.
void C_AddMessage(int category, float progress);
