#pragma once
// Texts of the program as a whole.

#include <QString>

namespace lumivo {
/// The translated program name; a catalogue that translates it counts as present.
QString programVersionName();
/// The form's version text ("V2.25.02033", later form "V2.26.02132").
QString programVersionText();
/// Name, edition and version as the information windows head their texts: "name edition - version".
QString programVersionLine();
} // namespace lumivo
