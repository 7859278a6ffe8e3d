#pragma once
// The texts of a picture's load in the interface language, in the catalogue context they have always had
// ("CLoadThread"), whichever part of the model tells them: the loader, the checks before a decode and the
// reader of the decoder helper.

#include <QCoreApplication>
#include <QString>

namespace lumivo {

/// A text of the load in the interface language. Each call gives its text as QT_TRANSLATE_NOOP("CLoadThread",
/// …), where the catalogue tool finds it: the tool reads a call of a function named tr as a translation of
/// its argument in the class's own context and passes over the text inside, hence the name.
inline QString trLoad(const char* text) { return QCoreApplication::translate("CLoadThread", text); }

/// A file whose read needs more memory than the program may give it.
inline QString NoMemoryText() {
    return trLoad(QT_TRANSLATE_NOOP("CLoadThread",
                                    "Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als "
                                    "ein Bild belegen darf."));
}

} // namespace lumivo
