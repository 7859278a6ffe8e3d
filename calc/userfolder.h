#pragma once
// The per-user settings folder "HDR Lumivo Vantrel" in the home folder, shared by both programs.

#include <QString>

namespace lumivo {
/// Absolute path of the per-user folder, ending in a slash; created when missing.
QString userFolder();
} // namespace lumivo
