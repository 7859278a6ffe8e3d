#pragma once
// Pieces of the program's start-up that tests reach directly.

#include <QByteArray>
#include <QList>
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
/// The command-line arguments as the system gave them (file names are bytes, not always valid text), each
/// relative one made absolute against the caller's folder as `StartArguments` does.
QList<QByteArray> StartArgumentBytes(const QList<QByteArray>& arguments, const QString& callerFolder);
/// A path the program can open for a file name given as bytes: the name itself when it reads as text in
/// the file-name encoding, otherwise a link to it, named with the readable part of the name, in a folder
/// that lives as long as the program.
QString ArgumentPath(const QByteArray& name);
/// `ArgumentPath` of every argument, in order.
QStringList ArgumentPaths(const QList<QByteArray>& names);
} // namespace lumivo
