/*
 * Passes lines and progress values to one replaceable receiver, kept in a function-local static
 * that is built empty on first use, and drops them while it is empty.
 */
#include "modelreport.h"

#include <utility>

namespace lumivo {

namespace {
ReportSink& sink() {
    static ReportSink instance;
    return instance;
}
} // namespace

ReportSink SetReportSink(ReportSink next) { return std::exchange(sink(), std::move(next)); }

void Report(unsigned int category, const QString& text, unsigned int level, float progress) {
    if (sink())
        sink()(SReport{category, text, level, progress});
}

void ReportProgress(unsigned int category, float progress) {
    Report(category, QString(), REPORT_NORMAL, progress);
}

} // namespace lumivo
