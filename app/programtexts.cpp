#include "programtexts.h"

#include <QCoreApplication>

namespace lumivo {
QString programVersionName() { return QCoreApplication::translate("Program", "VERSION_NAME"); }
} // namespace lumivo
