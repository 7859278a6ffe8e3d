#pragma once
// Texts of the program as a whole.

#include <QLocale>
#include <QString>

namespace lumivo {
/// The translated program name; a catalogue that translates it counts as present.
QString programVersionName();
/// The form's version text ("V2.25.02033", later form "V2.26.02132").
QString programVersionText();
/// Name, edition and version as the information windows head their texts: "name edition - version".
QString programVersionLine();
/// The locale of the shown texts: the one the options took at their last init, the default one before.
/// Dates and numbers composed into texts follow it.
QLocale shownLocale();
/// A number with the given decimals as the shown texts' language writes it ("0,54" in German and French),
/// right-aligned with blanks in at least width characters.
QString shownDecimal(double value, int decimals, int width = 0);
} // namespace lumivo
