#pragma once
// A label and its value in one text: the colon between them is the language's own (French sets it apart
// with a blank), so the pair is composed from one translated pattern, never by joining with ": ".

#include <QString>

namespace lumivo {
/// "label: value" in the interface language.
QString labelled(const QString& label, const QString& value);
/// The text labelled with the system's own words for an error number ("No space left on device"); the
/// text alone for 0 (no reason known).
QString withSystemReason(const QString& text, int error);
} // namespace lumivo
