/*
 * Composes the program's name and version texts and writes numbers in the shown language. Names
 * come through the installed translators; the version depends on the form alone.
 */
#include "programtexts.h"

#include "buildform.h"
#include "options.h"

#include <QCoreApplication>

namespace lumivo {
QString programVersionName() { return QCoreApplication::translate("Program", "VERSION_NAME"); }

QString programVersionText() { return isLaterForm() ? "V2.26.02132" : "V2.25.02033"; }

QString programVersionLine() {
    return QString("%1 %2 - %3")
        .arg(programVersionName(), QCoreApplication::translate("Program", "VERSION_ZIZIZODORA"),
             programVersionText());
}

QLocale shownLocale() {
    const COptions* options = COptions::getInstancePtr();
    return options ? options->TextLocale() : QLocale();
}

QString shownDecimal(double value, int decimals, int width) {
    // 0.536 with two decimals and width 6 gives "  0,54" in German; longer texts are not cut.
    return shownLocale().toString(value, 'f', decimals).rightJustified(width);
}
} // namespace lumivo
