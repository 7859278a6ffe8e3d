#pragma once
// Start-up of the toolkit's built-in resources.

namespace lumivo {
/// Makes the built-in icon theme "silk" the application's theme; call once after the application
/// object exists and before any window is built.
void initWidgetResources();
} // namespace lumivo
