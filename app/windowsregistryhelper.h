#pragma once
// Registers the program's project files with the desktop for the current user, at every start of the
// later form: on Linux a shared-MIME-info package naming the document type and its extension, a desktop
// entry that opens such a file with this executable, and their icons, all below the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share). An extension another type already owns is left to it.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class WindowsRegistryHelper {
    Q_DECLARE_TR_FUNCTIONS(WindowsRegistryHelper)
  public:
    /// The program to register; by default the running executable, by a path of valid text (a desktop
    /// entry holds text only: see lumivo::recordedProgramFolder). Where no such path leads to it, the
    /// registration writes no desktop entry and notes why.
    explicit WindowsRegistryHelper(const QString& executable = QString());

    /// Writes the document type (display name, icon, open command), the program's entry and, unless
    /// another type owns it, the extension; then updates the user's MIME and desktop databases when a
    /// file changed. A write that fails is noted (see Notes()) and ends the registration (false); a
    /// database program that is missing or fails is only noted.
    bool RegisterDocumentType(const QString& documentId, const QString& typeName, const QString& extension,
                              int iconIndex);

    /// What the last registration could not do (a file it could not write, missing or failing database
    /// programs, a desktop entry left unwritten); each note is also printed to the program's log.
    const QStringList& Notes() const { return m_Notes; }

    /// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
    static QString DataHome();
    /// The MIME type of a document type: "application/x-" and the identifier in lower case, blanks as "-".
    static QString MimeType(const QString& documentId);
    /// The desktop entry's command: the executable quoted by the desktop-entry rules, then the file.
    static QString ExecLine(const QString& executable);
    /// The MIME type that claims "*" + extension in the user's or the system's MIME database other than
    /// `own`; empty when none does.
    static QString ExtensionOwner(const QString& extension, const QString& own);
    /// The database programs run after a change (tests point them elsewhere; empty: the standard ones).
    static void SetDatabaseTools(const QString& mimeTool, const QString& desktopTool);

  private:
    /// Writes a file unless it already holds the bytes; false (with the warning shown) on failure.
    bool writeFile(const QString& path, const QByteArray& content, bool* changed);
    void runTool(const QString& tool, const QString& fallback, const QString& folder);
    /// Keeps the note and prints it to the program's log.
    void note(const QString& text);

    QString m_Executable;
    bool m_bNamedByText = true;
    QStringList m_Notes;
};
