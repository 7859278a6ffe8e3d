/*
 * Composes label and value through one translated pattern, which the system-reason variant reuses
 * with the locale-decoded strerror text.
 */
#include "labelledtext.h"

#include <QCoreApplication>

#include <cstring>

namespace lumivo {
QString labelled(const QString& label, const QString& value) {
    return QCoreApplication::translate("Program", "%1: %2").arg(label, value);
}
QString withSystemReason(const QString& text, int error) {
    return error ? labelled(text, QString::fromLocal8Bit(std::strerror(error))) : text;
}
} // namespace lumivo
