#pragma once
// How long a file name a folder takes. Asked by the file dialogs, which say why a name is too long, and by
// every writer that names a file, so it lies below both.

#include <QString>

namespace lumivo {

/// The longest file name, in bytes of the file-name encoding, that the folder's file system takes (255
/// where it does not say).
int NameLimit(const QString& folder);

} // namespace lumivo
