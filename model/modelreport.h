#pragma once
// How the model reports to the user: text lines and progress values by category, the way the progress
// service takes them. The model cannot see the service (it lives in the application frame), so the frame
// plugs a sink in at start-up; without one, reports go nowhere. Any thread may report.

#include <QString>

#include <functional>

namespace lumivo {

/// Level of a report line.
enum EReportLevel : unsigned int { REPORT_NORMAL = 0, REPORT_WARNING = 1, REPORT_ERROR = 2 };

/// One report: a line (empty for progress only) with its level, and a progress 0..1 (negative: none).
struct SReport {
    unsigned int category = 0;
    QString text;
    unsigned int level = REPORT_NORMAL;
    float progress = -1.0f;
};

using ReportSink = std::function<void(const SReport&)>;

/// Installs the receiver of the model's reports (empty removes it); returns the previous one. Set it
/// while no model work runs.
ReportSink SetReportSink(ReportSink sink);
/// Reports a line with its level and, when not negative, a progress value.
void Report(unsigned int category, const QString& text, unsigned int level, float progress = -1.0f);
/// Reports a progress value alone.
void ReportProgress(unsigned int category, float progress);

} // namespace lumivo
