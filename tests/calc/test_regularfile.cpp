// Which paths the program opens at all: a table of the kinds a folder may hold, each asked with links
// followed and refused, with real files, links and a named pipe in a temporary folder.
#include <gtest/gtest.h>

#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

TEST(RegularFileTest, OnlyRegularFilesAreOpenedAndLinksOnlyWhereFollowed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&dir](const char* name) { return dir.filePath(name); };
    {
        QFile file(path("file.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[a]\nb=1\n");
    }
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("file.ini"), path("to_file.ini")));
    ASSERT_TRUE(QFile::link(path("pipe.ini"), path("to_pipe.ini")));
    ASSERT_TRUE(QFile::link(path("folder"), path("to_folder")));
    ASSERT_TRUE(QFile::link(path("gone.ini"), path("dangling.ini")));
    ASSERT_TRUE(QFile::link("/dev/zero", path("to_device.dat")));

    struct SCase {
        const char* name;
        bool followed, refused, folder;
        bool settingsAsIs; // SettingsPath gives the path itself (else an empty one)
    };
    const SCase cases[] = {
        {"file.ini", true, true, false, true},         {"to_file.ini", true, false, false, true},
        {"pipe.ini", false, false, false, false},      {"to_pipe.ini", false, false, false, false},
        {"to_device.dat", false, false, false, false}, {"folder", false, false, true, false},
        {"to_folder", false, false, false, false},     {"dangling.ini", false, false, false, false},
        {"gone.ini", false, false, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = path(c.name);
        EXPECT_EQ(lumivo::IsRegularFile(p), c.followed);
        EXPECT_EQ(lumivo::IsRegularFile(p, lumivo::ELinks::Refuse), c.refused);
        EXPECT_EQ(lumivo::IsPlainFolder(p), c.folder);
        EXPECT_EQ(lumivo::SettingsPath(p), c.settingsAsIs ? p : QString());
    }
    EXPECT_FALSE(lumivo::IsRegularFile(QString()));
    EXPECT_FALSE(lumivo::IsPlainFolder(QString()));
}

} // namespace
