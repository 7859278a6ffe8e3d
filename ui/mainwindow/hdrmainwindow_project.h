#pragma once
// Seams of the main window's project commands: the save question (tests and unattended runs answer it
// without a dialog; the file dialogs go through HDRFileDialog), and the step that hands the operator
// panel's choice to a series opened from a project.

#include <QString>

class CExposureSeries;

namespace projectui {


/// Gives a series opened from a project the operator panel's kernel and parameters (null: the series
/// keeps what it has).
using PrepareSeriesHook = void (*)(CExposureSeries* series);
PrepareSeriesHook SetPrepareSeriesHook(PrepareSeriesHook hook);

} // namespace projectui
