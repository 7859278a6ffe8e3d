/*
 * Holds the process-wide form in one atomic that threads may read at once; relaxed order is
 * enough, as no other data is published through it.
 */
#include "buildform.h"

#include <atomic>

namespace lumivo {

namespace {
std::atomic<BuildForm> s_form{BuildForm::Vantrel};
}

void setBuildForm(BuildForm form) { s_form.store(form, std::memory_order_relaxed); }
BuildForm buildForm() { return s_form.load(std::memory_order_relaxed); }
bool isLaterForm() { return buildForm() == BuildForm::Later; }
const char* buildFormName(BuildForm form) {
    return form == BuildForm::Later ? "HDR Lumivo" : "HDR Lumivo Vantrel";
}

} // namespace lumivo
