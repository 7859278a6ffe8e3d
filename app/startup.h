#pragma once
// Pieces of the program's start-up that tests reach directly.

#include <QString>
#include <QStringList>

namespace lumivo {
/// The single-instance key of both forms.
QString instanceKey();
/// "Major.Minor.Build" of the running form.
QString programVersion();
/// Writes this program's entry into the product-family registry in the home folder.
void WriteVersionIni();
/// Sends standard output (C and C++) into "startup.log" of the per-user folder, truncating it.
void StartLogging();
/// Gives standard output back to the console.
void StopLogging();
/// The command-line arguments with every relative path made absolute against the caller's folder;
/// switches (a leading "-" naming no file there), absolute paths and empty arguments stay as given.
QStringList StartArguments(const QStringList& arguments, const QString& callerFolder);
} // namespace lumivo
