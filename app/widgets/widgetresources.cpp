/*
 * Points Qt's icon theme lookup at the icons compiled into the program.
 */
#include "widgetresources.h"

#include <QIcon>

namespace lumivo {
void initWidgetResources() {
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    QIcon::setThemeName(QStringLiteral("silk"));
}
} // namespace lumivo
