// The project file-type registration in a temporary data folder: the files it writes, the database
// programs it runs (with the folder as one argument), doing it again, a moved program, an extension that
// another type owns, and a folder it cannot write.
#include <gtest/gtest.h>

#include "hdrdialogs.h"
#include "windowsregistryhelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <utility>

namespace {

const QString kId = QStringLiteral("HDR Lumivo.Project");
const QString kType = QStringLiteral("application/x-hdr-lumivo.project");
const QString kExtension = QStringLiteral(".hdrLumivo");

QString g_boxTitle, g_boxText;
QPushButton* recordBox(HDRMessageBox* box) {
    g_boxTitle = box->windowTitle();
    g_boxText = box->text();
    return box->NoButton();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FileTypeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_oldHome = qgetenv("XDG_DATA_HOME");
        m_oldDirs = qgetenv("XDG_DATA_DIRS");
        // a data folder with a blank in its name, and a system folder of our own, so nothing of the
        // machine's takes part
        m_home = m_dir.filePath("home/my data");
        qputenv("XDG_DATA_HOME", m_home.toLocal8Bit());
        qputenv("XDG_DATA_DIRS", m_dir.filePath("system").toLocal8Bit());
        // database programs that only write down what they were given
        m_log = m_dir.filePath("tools.log");
        for (const char* name : {"mime-tool", "desktop-tool"}) {
            const QString script = m_dir.filePath(name);
            writeAll(script, QByteArray("#!/bin/sh\necho \"") + name + " $#\" >> \"" + m_log.toLocal8Bit() +
                                 "\"\nfor a in \"$@\"; do echo \"$a\" >> \"" + m_log.toLocal8Bit() +
                                 "\"; done\n");
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        WindowsRegistryHelper::SetDatabaseTools(m_dir.filePath("mime-tool"), m_dir.filePath("desktop-tool"));
        HDRMessageBox::SetDecisionHook(&recordBox);
        g_boxTitle.clear();
        g_boxText.clear();
    }
    void TearDown() override {
        WindowsRegistryHelper::SetDatabaseTools(QString(), QString());
        HDRMessageBox::SetDecisionHook(nullptr);
        for (const auto& [name, old] : {std::pair<const char*, QByteArray>{"XDG_DATA_HOME", m_oldHome},
                                        std::pair<const char*, QByteArray>{"XDG_DATA_DIRS", m_oldDirs}}) {
            if (old.isNull())
                qunsetenv(name);
            else
                qputenv(name, old);
        }
    }
    bool registerAs(const QString& exe) {
        WindowsRegistryHelper helper(exe);
        const bool ok =
            helper.RegisterDocumentType(kId, QStringLiteral("HDR Lumivo project file"), kExtension, 1);
        m_notes = helper.Notes();
        return ok;
    }
    QString package() const { return m_home + "/mime/packages/application-x-hdr-lumivo.project.xml"; }
    QString entry() const { return m_home + "/applications/lumivo.desktop"; }
    QStringList toolCalls() const {
        return QString::fromUtf8(readAll(m_log)).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
    QString m_home, m_log;
    QByteArray m_oldHome, m_oldDirs;
    QStringList m_notes;
};

TEST_F(FileTypeTest, WritesTypeEntryAndIconsOnceAndRunsTheDatabasesWithTheFolderAsOneArgument) {
    EXPECT_EQ(WindowsRegistryHelper::DataHome(), m_home);
    const QString exe = "/opt/HDR \"Lumivo\"/$dir\\%1/lumivo";
    ASSERT_TRUE(registerAs(exe));
    EXPECT_TRUE(g_boxTitle.isEmpty());

    const QString xml = QString::fromUtf8(readAll(package()));
    EXPECT_TRUE(xml.contains("<mime-type type=\"" + kType + "\">")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<comment>HDR Lumivo project file</comment>"));
    EXPECT_TRUE(xml.contains("<icon name=\"application-x-hdr-lumivo.project\"/>"));
    EXPECT_TRUE(xml.contains("<glob pattern=\"*.hdrLumivo\"/>"));

    // The command quotes the program by the desktop-entry rules: inside the quotes ", `, $ and \ take a
    // backslash and % is doubled; the value then escapes each backslash once more. The file comes last.
    const QString text = QString::fromUtf8(readAll(entry()));
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/HDR \\\\\"Lumivo\\\\\"/\\\\$dir\\\\\\\\%%1/lumivo\" %f\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nMimeType=" + kType + ";\n"));
    EXPECT_TRUE(text.contains("\nName=HDR Lumivo\n"));
    EXPECT_TRUE(text.contains("\nIcon=lumivo\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_FALSE(
        readAll(m_home + "/icons/hicolor/32x32/mimetypes/application-x-hdr-lumivo.project.png").isEmpty());
    EXPECT_FALSE(readAll(m_home + "/icons/hicolor/32x32/apps/lumivo.png").isEmpty());
    EXPECT_NE(readAll(m_home + "/icons/hicolor/32x32/mimetypes/application-x-hdr-lumivo.project.png"),
              readAll(m_home + "/icons/hicolor/32x32/apps/lumivo.png"))
        << "the document has an icon of its own";

    const QStringList once = {"mime-tool 1", m_home + "/mime", "desktop-tool 1", m_home + "/applications"};
    EXPECT_EQ(toolCalls(), once);

    // Again: nothing is rewritten and, with the databases in place, nothing is run.
    writeAll(m_home + "/mime/mime.cache", "x");
    writeAll(m_home + "/applications/mimeinfo.cache", "x");
    const QByteArray before = readAll(package()) + readAll(entry());
    const QDateTime written = QFileInfo(entry()).lastModified();
    ASSERT_TRUE(registerAs(exe));
    EXPECT_EQ(readAll(package()) + readAll(entry()), before);
    EXPECT_EQ(QFileInfo(entry()).lastModified(), written);
    EXPECT_EQ(toolCalls(), once);

    // A moved program rewrites its command, and only the desktop database follows.
    ASSERT_TRUE(registerAs("/usr/local/bin/lumivo"));
    EXPECT_TRUE(QString::fromUtf8(readAll(entry())).contains("\nExec=\"/usr/local/bin/lumivo\" %f\n"));
    const QStringList moved = once + QStringList{"desktop-tool 1", m_home + "/applications"};
    EXPECT_EQ(toolCalls(), moved);
}

TEST_F(FileTypeTest, AnExtensionAnotherTypeOwnsIsLeftAloneAndOurOwnIsKept) {
    struct Case {
        const char* what;
        const char* file; // below the data folder ("~" the user's, "/" the system's)
        QByteArray content;
        bool ours; // whether the extension is ours afterwards
    };
    const QByteArray other = R"(<?xml version="1.0"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-other-project"><glob pattern="*.HDRLUMIVO"/></mime-type>
</mime-info>
)";
    const Case cases[] = {
        {"another program's package of the user", "~/mime/packages/other.xml", other, false},
        {"the system's database", "/mime/globs2", "# comment\n50:application/x-other-project:*.hdrlumivo\n",
         false},
        {"our own type in the database", "/mime/globs2", "50:" + kType.toUtf8() + ":*.hdrlumivo\n", true},
        {"another extension only", "/mime/globs2", "50:application/x-other-project:*.hdr\n", true},
    };
    for (const Case& c : cases) {
        QDir(m_dir.filePath("home")).removeRecursively();
        QDir(m_dir.filePath("system")).removeRecursively();
        const QString file = QString(c.file).startsWith('~') ? m_home + QString(c.file).mid(1)
                                                             : m_dir.filePath("system") + c.file;
        writeAll(file, c.content);
        ASSERT_TRUE(registerAs("/usr/bin/lumivo")) << c.what;
        EXPECT_EQ(readAll(file), c.content) << c.what << ": the other file is untouched";
        const QString xml = QString::fromUtf8(readAll(package()));
        EXPECT_EQ(xml.contains("<glob "), c.ours) << c.what;
        // the type, its name and the program's entry are written either way
        EXPECT_TRUE(xml.contains("<comment>HDR Lumivo project file</comment>")) << c.what;
        EXPECT_TRUE(QFileInfo::exists(entry())) << c.what;
        EXPECT_EQ(WindowsRegistryHelper::ExtensionOwner(kExtension, kType).isEmpty(), c.ours) << c.what;
    }
}

TEST_F(FileTypeTest, TheRealMimeDatabaseGivesTheExtensionToOurType) {
    // the machine's own program (shared-mime-info); the desktop database program may be missing, which
    // is noted, not fatal
    WindowsRegistryHelper::SetDatabaseTools(QString(), m_dir.filePath("no such tool"));
    ASSERT_TRUE(registerAs("/usr/bin/lumivo"));
    EXPECT_TRUE(g_boxTitle.isEmpty());
    ASSERT_EQ(m_notes.size(), 1);
    EXPECT_TRUE(m_notes[0].contains("not found")) << m_notes[0].toStdString();
    const QString globs = QString::fromUtf8(readAll(m_home + "/mime/globs2"));
    EXPECT_TRUE(globs.contains(kType + ":*.hdrlumivo")) << globs.toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_home + "/mime/mime.cache"));
    // our own compiled type does not count as another owner on the next start
    EXPECT_TRUE(WindowsRegistryHelper::ExtensionOwner(kExtension, kType).isEmpty());
}

// A folder it cannot write (a read-only home) is no matter for a box at every start: the registration
// notes it once in the program's log and ends.
TEST_F(FileTypeTest, AFolderThatCannotBeWrittenIsNotedAndEndsTheRegistration) {
    writeAll(m_home + "/applications", "a file where the folder belongs");
    EXPECT_FALSE(registerAs("/usr/bin/lumivo"));
    EXPECT_EQ(g_boxTitle, QString()) << "no box: " << g_boxText.toStdString();
    ASSERT_EQ(m_notes.size(), 1) << m_notes.join('\n').toStdString();
    EXPECT_TRUE(m_notes[0].startsWith("File type registration: " + entry() + " could not be written"))
        << m_notes[0].toStdString();
    EXPECT_EQ(readAll(m_home + "/applications"), "a file where the folder belongs");
    EXPECT_TRUE(toolCalls().isEmpty()) << "no database runs after a failure";
}

} // namespace
