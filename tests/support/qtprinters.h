#pragma once
// How GoogleTest prints Qt's texts when an expectation fails: as the text itself, in quotes, rather than as
// a dump of the object's bytes; and the program's form by its name. Read into every test source by the
// build, so no test has to include it.

#include <QtCore/qcontainerfwd.h>

#include <iosfwd>

class QByteArray;
class QString;
class QVariant;

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);

namespace lumivo {
enum class BuildForm;
/// "Vantrel" or "Later", as a test case's parameter.
void PrintTo(BuildForm form, std::ostream* out);
} // namespace lumivo
