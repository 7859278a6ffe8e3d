#pragma once
// Texts of the program as a whole.

#include <QString>

namespace lumivo {
/// The translated program name; a catalogue that translates it counts as present.
QString programVersionName();
} // namespace lumivo
