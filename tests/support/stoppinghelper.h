#pragma once
// A program in the decoder helper's place for tests of reads that are stopped while their helper works: on
// a file called held.* it says that it has started (held.pid beside it) and waits until the test lets it go
// (a file "release" appears), on a file called hangs.* it says so (hangs.pid) and hangs; every start is
// noted in starts.log, and every file is then decoded by the real helper. All its files are in one folder.

#include "decodeapart.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <sys/types.h>

namespace stoppinghelper {

/// Writes the script into the folder; its path (empty when it could not be written).
inline QString Write(const QString& folder) {
    const QByteArray dir = QFile::encodeName(folder);
    const auto says = [&dir](const char* name) {
        return "echo $$ > '" + dir + "/" + name + ".part'; mv '" + dir + "/" + name + ".part' '" + dir + "/" +
               name + ".pid'";
    };
    const QString path = folder + "/helper";
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("#!/bin/sh\necho \"$1\" >> '" + dir + "/starts.log'\ncase \"$1\" in\n*/held.*) " +
                 says("held") + "; while [ ! -e '" + dir + "/release' ]; do sleep 0.02; done;;\n*/hangs.*) " +
                 says("hangs") + "; exec sleep 600;;\nesac\nexec '" +
                 QFile::encodeName(decodeapart::HelperPath()) + "' \"$@\"\n");
    script.close();
    return ::chmod(QFile::encodeName(path).constData(), 0755) == 0 ? path : QString();
}

/// Lets the helper of a held file go on.
inline void Release(const QString& folder) {
    QFile release(folder + "/release");
    release.open(QIODevice::WriteOnly);
}

/// The process of the helper that said it started on a held.* or hangs.* file ("held" or "hangs"), waited
/// for up to two minutes (a busy machine starts a shell slowly); 0 when none said so.
inline pid_t Started(const QString& folder, const char* which) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        QFile file(folder + "/" + which + ".pid");
        if (file.open(QIODevice::ReadOnly))
            return pid_t(file.readAll().trimmed().toInt());
    }
    return 0;
}

} // namespace stoppinghelper
