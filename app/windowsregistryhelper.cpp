// The per-user file-type registration on the freedesktop.org standards: shared-MIME-info for the type
// and its glob, a desktop entry for the open command, hicolor icons for both.
#include "windowsregistryhelper.h"

#include "programfolder.h"
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

QString s_MimeTool;
QString s_DesktopTool;

// The program's own icon, and the document icon the Windows build keeps at index 1 of its executable.
const char* const kIcons[] = {":/icons/silk/32x32/ProgrammSymbol.png",
                              ":/icons/silk/32x32/LumivoProjectFile.png"};

// A value of a desktop entry: backslash and the control characters escaped.
QString desktopString(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == '\\')
            out += QStringLiteral("\\\\");
        else if (c == '\n')
            out += QStringLiteral("\\n");
        else if (c == '\t')
            out += QStringLiteral("\\t");
        else if (c == '\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QStringList dataDirs() {
    QStringList dirs;
    const QString value = qEnvironmentVariable("XDG_DATA_DIRS");
    for (const QString& dir : value.split(':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir))
            dirs << dir;
    if (dirs.isEmpty())
        dirs << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    return dirs;
}

// The types that a compiled "globs2" file gives the pattern ("weight:type:glob[:flags]" lines).
QStringList globOwners(const QString& path, const QString& pattern) {
    QStringList owners;
    QFile file(path);
    // the databases are other programs' files: a pipe or a device among them is skipped, never read
    if (!lumivo::IsRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return owners;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('#'))
            continue;
        const QStringList fields = line.split(':');
        // a case-insensitive glob is listed in lower case, so any spelling counts
        if (fields.size() >= 3 && fields[2].compare(pattern, Qt::CaseInsensitive) == 0)
            owners << fields[1];
    }
    return owners;
}

// The types that a source package claims the pattern for (a package the database was not rebuilt from
// yet counts too).
QStringList packageOwners(const QString& path, const QString& pattern) {
    QStringList owners;
    QFile file(path);
    // the databases are other programs' files: a pipe or a device among them is skipped, never read
    if (!lumivo::IsRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return owners;
    QXmlStreamReader xml(&file);
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value("type").toString();
        else if (xml.name() == QLatin1String("glob") && !type.isEmpty() &&
                 xml.attributes().value("pattern").compare(pattern, Qt::CaseInsensitive) == 0)
            owners << type;
    }
    return owners;
}

} // namespace

WindowsRegistryHelper::WindowsRegistryHelper(const QString& executable)
    : m_Executable(executable.isEmpty() ? lumivo::recordedProgramFolder() + '/' + lumivo::programFileName()
                                        : executable),
      // the running program's folder could not be recorded by text: its path as Qt reads it names a
      // folder that does not exist
      m_bNamedByText(!executable.isEmpty() ||
                     lumivo::leadsToProgramFolder(QFileInfo(m_Executable).absolutePath())) {}

void WindowsRegistryHelper::SetDatabaseTools(const QString& mimeTool, const QString& desktopTool) {
    s_MimeTool = mimeTool;
    s_DesktopTool = desktopTool;
}

QString WindowsRegistryHelper::DataHome() {
    const QString value = qEnvironmentVariable("XDG_DATA_HOME");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString WindowsRegistryHelper::MimeType(const QString& documentId) {
    return QStringLiteral("application/x-") + documentId.toLower().replace(' ', '-');
}

QString WindowsRegistryHelper::ExecLine(const QString& executable) {
    // Inside a quoted argument ", `, $ and \ take a backslash; a percent sign is doubled so it is no
    // field code. The whole line is then a string value, which escapes the backslashes once more.
    QString quoted;
    for (const QChar c : executable) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    return desktopString('"' + quoted + '"') + QStringLiteral(" %f");
}

QString WindowsRegistryHelper::ExtensionOwner(const QString& extension, const QString& own) {
    const QString pattern = '*' + extension;
    QStringList owners = globOwners(DataHome() + "/mime/globs2", pattern);
    const QDir packages(DataHome() + "/mime/packages");
    for (const QString& name : packages.entryList({QStringLiteral("*.xml")}, QDir::Files))
        owners += packageOwners(packages.filePath(name), pattern);
    for (const QString& dir : dataDirs())
        owners += globOwners(dir + "/mime/globs2", pattern);
    for (const QString& owner : owners)
        if (owner.compare(own, Qt::CaseInsensitive) != 0)
            return owner;
    return QString();
}

bool WindowsRegistryHelper::writeFile(const QString& path, const QByteArray& content, bool* changed) {
    QFile current(path);
    if (lumivo::IsRegularFile(path) && current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return true;
    current.close();
    QSaveFile file(path);
    const bool folder = QDir().mkpath(QFileInfo(path).absolutePath());
    const bool written =
        folder && file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
    if (!written) {
        // A home the user cannot write (read-only, or a file where the data folder belongs) stays so from
        // one start to the next: no box at every start, one line in its log. The registration ends here.
        note(QStringLiteral("File type registration: %1 could not be written (%2); the project files stay "
                            "unregistered")
                 .arg(path, folder ? file.errorString() : QStringLiteral("its folder could not be made")));
        return false;
    }
    *changed = true;
    return true;
}

void WindowsRegistryHelper::runTool(const QString& tool, const QString& fallback, const QString& folder) {
    const QString name = tool.isEmpty() ? fallback : tool;
    const QString program = QDir::isAbsolutePath(name) ? name : QStandardPaths::findExecutable(name);
    QString note;
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        note = QStringLiteral("File type registration: %1 not found, %2 not updated").arg(name, folder);
    } else {
        // the folder is one argument of its own: no shell ever sees the path
        QProcess process;
        process.start(program, {folder});
        const bool finished = process.waitForFinished(30000);
        if (!finished)
            process.kill();
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            note = QStringLiteral("File type registration: %1 failed on %2: %3")
                       .arg(name, folder, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    }
    if (!note.isEmpty())
        this->note(note);
}

void WindowsRegistryHelper::note(const QString& text) {
    m_Notes << text;
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

bool WindowsRegistryHelper::RegisterDocumentType(const QString& documentId, const QString& typeName,
                                                 const QString& extension, int iconIndex) {
    m_Notes.clear();
    const QString home = DataHome();
    const QString mimeType = MimeType(documentId);
    const QString exeName = QFileInfo(m_Executable).fileName();
    const QString iconName = QString(mimeType).replace('/', '-');
    bool mimeChanged = false, desktopChanged = false;

    // the icons of the type and of the program
    const auto iconBytes = [](int index) {
        QFile file(QString::fromLatin1(kIcons[index == 0 ? 0 : 1]));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    bool iconChanged = false;
    if (!writeFile(home + "/icons/hicolor/32x32/mimetypes/" + iconName + ".png", iconBytes(iconIndex),
                   &iconChanged) ||
        !writeFile(home + "/icons/hicolor/32x32/apps/" + exeName + ".png", iconBytes(0), &iconChanged))
        return false;

    // the type with its display name and icon; its extension only when no other type claims it
    const bool ownExtension = ExtensionOwner(extension, mimeType).isEmpty();
    QByteArray package;
    QXmlStreamWriter xml(&package);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), mimeType);
    xml.writeTextElement(QStringLiteral("comment"), typeName);
    xml.writeEmptyElement(QStringLiteral("icon"));
    xml.writeAttribute(QStringLiteral("name"), iconName);
    if (ownExtension) {
        xml.writeEmptyElement(QStringLiteral("glob"));
        xml.writeAttribute(QStringLiteral("pattern"), '*' + extension);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!writeFile(home + "/mime/packages/" + iconName + ".xml", package, &mimeChanged))
        return false;

    // the program with the command that opens a document
    const QString name =
        documentId.section('.', 0, -2).isEmpty() ? documentId : documentId.section('.', 0, -2);
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Version=1.0\n"
                                         "Name=%1\n"
                                         "Comment=%2\n"
                                         "Exec=%3\n"
                                         "Icon=%4\n"
                                         "MimeType=%5;\n"
                                         "Terminal=false\n"
                                         "Categories=Graphics;Photography;\n")
                              .arg(desktopString(name), desktopString(typeName), ExecLine(m_Executable),
                                   desktopString(exeName), mimeType);
    // A desktop entry is text, and has no way to name a byte that is no valid text: a command naming the
    // folder as Qt reads it would start nothing.
    const QString entryPath = home + "/applications/" + exeName + ".desktop";
    if (!m_bNamedByText)
        note(QStringLiteral("File type registration: the program's folder %1 has no name of valid text, and "
                            "%2 is no link to it; %3 not written")
                 .arg(lumivo::shownPath(lumivo::programFolder()), lumivo::programFolderLink(), entryPath));
    else if (!writeFile(entryPath, entry.toUtf8(), &desktopChanged))
        return false;

    // the databases are rebuilt only after a change, or when they were never built
    if (mimeChanged || !QFile::exists(home + "/mime/mime.cache"))
        runTool(s_MimeTool, QStringLiteral("update-mime-database"), home + "/mime");
    if (m_bNamedByText && (desktopChanged || !QFile::exists(home + "/applications/mimeinfo.cache")))
        runTool(s_DesktopTool, QStringLiteral("update-desktop-database"), home + "/applications");
    return true;
}
