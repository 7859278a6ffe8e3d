/*
 * Gives failed expectations readable values by turning each Qt object into a standard string,
 * which GoogleTest quotes and escapes for the text and byte types.
 */
#include "qtprinters.h"

#include "buildform.h"

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

void PrintTo(const QString& text, std::ostream* out) { *out << ::testing::PrintToString(text.toStdString()); }

// An empty list gives {}, and a list of a and b gives { "a", "b" }.
void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i ? ", " : " ");
        PrintTo(texts[i], out);
    }
    *out << (texts.isEmpty() ? "}" : " }");
}

// the bytes as a C string, with those that are no printable ASCII escaped
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(bytes.constData(), size_t(bytes.size())));
}

void PrintTo(const QVariant& value, std::ostream* out) {
    // Filled by a temporary QDebug that ends with its statement, so the text is complete when
    // read.
    QString shown;
    QDebug(&shown).nospace() << value;
    *out << shown.toStdString();
}

// Every value other than Later prints as Vantrel.
void lumivo::PrintTo(BuildForm form, std::ostream* out) {
    *out << (form == BuildForm::Later ? "Later" : "Vantrel");
}
