#pragma once
// Starting the window tests in a language, as the program's start does: the locale is chosen (a stored
// choice in "language.ini" wins over the system's), its catalogue loaded and the translator installed.

#include "options.h"

#include <QCoreApplication>
#include <QString>

namespace uitest {

inline void startOptions(const QString& systemLocale) {
    COptions::SetSystemLocaleName(systemLocale);
    COptions* options = COptions::getInstance();
    QCoreApplication::removeTranslator(options->GetTranslator());
    options->init();
    QCoreApplication::installTranslator(options->GetTranslator());
}

} // namespace uitest
