#include "labelledtext.h"

#include <QCoreApplication>

namespace lumivo {
QString labelled(const QString& label, const QString& value) {
    return QCoreApplication::translate("Program", "%1: %2").arg(label, value);
}
} // namespace lumivo
