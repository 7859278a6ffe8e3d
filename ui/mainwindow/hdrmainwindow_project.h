#pragma once
// Seams of the main window's project commands: the decisions a user makes in modal dialogs (tests and
// unattended runs answer them without a dialog), and the step that hands the operator panel's choice to
// a series opened from a project.

#include <QString>

class CExposureSeries;

namespace projectui {

/// Chooses a project file instead of a dialog (saving or opening, the proposed path); an empty result
/// cancels (null: the dialog).
using FileDialogHook = QString (*)(bool save, const QString& proposed);
FileDialogHook SetFileDialogHook(FileDialogHook hook);

/// Gives a series opened from a project the operator panel's kernel and parameters (null: the series
/// keeps what it has).
using PrepareSeriesHook = void (*)(CExposureSeries* series);
PrepareSeriesHook SetPrepareSeriesHook(PrepareSeriesHook hook);

} // namespace projectui
