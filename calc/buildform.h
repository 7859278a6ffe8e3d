#pragma once
// The two programs built from this tree share one compiled calculation core. Each executable sets its
// form first thing in main(); everything that differs between the forms asks for it here.

namespace lumivo {

enum class BuildForm {
    Vantrel, // "HDR Lumivo Vantrel": CPU only, the first program
    Later,   // "HDR Lumivo": the later program with OpenCL and the later additions
};

/// Sets the process-wide form; call before anything else touches the calculation core.
void setBuildForm(BuildForm form);
/// The process-wide form (Vantrel until set).
BuildForm buildForm();
/// True in the later form.
bool isLaterForm();
/// The display name of the form's program.
const char* buildFormName(BuildForm form);

} // namespace lumivo
