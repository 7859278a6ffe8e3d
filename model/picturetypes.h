#pragma once
// The picture types the program reads, in one table: each with its file endings and its name (a format,
// or the maker of the camera whose RAW files it is). Whatever recognises or names a picture by its ending
// derives from it: the open dialogs' list of types, the endings a batch scan takes, the endings that end
// a path in a message from another start, and the Type column of the file dialogs.

#include <QString>
#include <QStringList>

#include <vector>

namespace lumivo {

struct SPictureType {
    const char* endings; ///< lower case, without their dots, separated by blanks; the usual one first
    const char* name;    ///< the format, or the maker of the camera whose RAW files these are
    bool raw;            ///< a camera's RAW files
};

/// The picture types the running form reads, the common ones first (the later form also reads Samsung's
/// RAW files).
const std::vector<SPictureType>& PictureTypes();
/// The endings of a type, each with its dot (".jpg").
QStringList PictureEndings(const SPictureType& type);
/// Every ending of the picture types the running form reads, with its dot, in the table's order.
const QStringList& PictureEndings();
/// The picture type a file of this ending (without its dot, letter case ignored) is; null for none.
const SPictureType* PictureTypeOf(const QString& suffix);
/// Whether the whole path ends with the ending of a picture type the running form reads, letter case
/// ignored.
bool IsPicturePath(const QString& path);

} // namespace lumivo
