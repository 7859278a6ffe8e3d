#pragma once
// Seams of the main window's project commands: the save question (tests and unattended runs answer it
// without a dialog; the file dialogs go through HDRFileDialog), and the step that hands the operator
// panel's choice to a series opened from a project.

#include <QString>

class CExposureSeries;

namespace projectui {

/// Answers the save question instead of a dialog: 1 saves, 0 drops, -1 cancels (null: the dialog).
using SaveQuestionHook = int (*)(bool threeButtons);
SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook);
SaveQuestionHook SaveQuestion();

/// Gives a series opened from a project the operator panel's kernel and parameters (null: the series
/// keeps what it has).
using PrepareSeriesHook = void (*)(CExposureSeries* series);
PrepareSeriesHook SetPrepareSeriesHook(PrepareSeriesHook hook);

} // namespace projectui
