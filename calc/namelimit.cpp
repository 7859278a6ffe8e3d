/*
 * Asks pathconf for the limit, caps it at 4096 and turns failure (-1) into 255.
 */
#include "namelimit.h"

#include <QFile>

#include <algorithm>

#include <unistd.h>

namespace lumivo {

int NameLimit(const QString& folder) {
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? int(std::min(limit, 4096L)) : 255;
}

} // namespace lumivo
