// Handing the result to another program of the product family or to the external editor, and exporting
// the exposures of the series as layers for an image editor. Programs are started with an argument list,
// never through a shell, so a file name reaches them exactly as written.
#include "hdrmainwindow.h"

#include "exposureexport.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "labelledtext.h"
#include "resultwriter.h"
#include "safefile.h"
#include "buildform.h"
#include "userfolder.h"
#include "regularfile.h"
#include "filetext.h"
#include "namelimit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAction>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

void HDRMainWindow::LoadAllLumivoSeriesIniInformation() {
    m_lstLumivoNames.clear();
    m_lstLumivoApplications.clear();
    const QDir folder(QDir::homePath() + "/Lumivo Series/");
    // other programs' entries: only regular files are read, so a pipe among them cannot stop the window
    QStringList files;
    for (const QString& file : folder.entryList({"*.ini"}, QDir::Files, QDir::Unsorted))
        if (lumivo::IsRegularFile(folder.filePath(file)))
            files << file;
    int highest = 0;
    for (const QString& file : files)
        highest = std::max(
            highest,
            QSettings(folder.filePath(file), QSettings::IniFormat).value("Version_Family", 0).toInt());
    // Family ascending, then edition descending, then file order; this program's own kind of entry
    // (family 0, edition 0) and entries whose program is gone are left out.
    for (int family = 0; family <= highest; ++family)
        for (int edition = 4; edition >= 0; --edition)
            for (const QString& file : files) {
                const QSettings entry(folder.filePath(file), QSettings::IniFormat);
                const QString path = lumivo::SettingsText(entry, "Path", lumivo::ETextKind::Path);
                const QString name = lumivo::SettingsText(entry, "Display_Name", lumivo::ETextKind::Name);
                const int f = entry.value("Version_Family", 0).toInt();
                const int v = entry.value("Version_Version", 0).toInt();
                const QString program =
                    path + "/" + name + (lumivo::isLaterForm() ? QStringLiteral(".exe") : QString());
                if (f != family || v != edition || (f == 0 && v == 0) || !QFileInfo::exists(program))
                    continue;
                m_lstLumivoNames << name;
                m_lstLumivoApplications
                    << lumivo::SettingsText(entry, "Application", lumivo::ETextKind::Path);
            }
    std::printf("%s\nLooking for installed Lumivo products\n", QByteArray(61, '_').constData());
    for (const QString& name : m_lstLumivoNames)
        std::printf("%s\n", qPrintable(name));
    std::printf("%s\n", QByteArray(61, '_').constData());
}

void HDRMainWindow::LoadSelectedLumivoVersionFromIni() {
    if (!m_pSendToComboBox)
        return;
    const QSettings settings(lumivo::SettingsPath(lumivo::userFolder() + "selectedexternal.ini"),
                             QSettings::IniFormat);
    if (!settings.contains("Selected"))
        return;
    const QString selected = lumivo::SettingsText(settings, "Selected", lumivo::ETextKind::Name);
    for (int i = 0; i < m_pSendToComboBox->count(); ++i)
        if (m_pSendToComboBox->itemText(i) == selected)
            m_pSendToComboBox->setCurrentIndex(i);
}

void HDRMainWindow::SaveSelectedLumivoVersionToIni() {
    const int index = m_pSendToComboBox ? m_pSendToComboBox->currentIndex() : -1;
    if (index < 0 || index >= m_lstLumivoNames.size())
        return;
    QSettings settings(lumivo::SettingsPath(lumivo::userFolder() + "selectedexternal.ini"),
                       QSettings::IniFormat);
    settings.setValue("Selected", m_lstLumivoNames[index]);
}

void HDRMainWindow::SelectedLumivoComboBoxChanged(int) { SaveSelectedLumivoVersionToIni(); }

void HDRMainWindow::connectSendActions() {
    LoadSelectedLumivoVersionFromIni();
    if (m_pSendToComboBox)
        connect(m_pSendToComboBox, &QComboBox::currentIndexChanged, this,
                &HDRMainWindow::SelectedLumivoComboBoxChanged);
    connect(sendResultImageToLumivoAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToLumivo);
    connect(sendResultImageToAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageTo);
}

QString HDRMainWindow::ExportFolder() {
    // A folder of this user alone: another user cannot plant files or links there for us to send or
    // delete, as they could in one fixed folder shared by everyone.
    const QString folder = QDir::tempPath() + "/HDRLumivoExport-" + QString::number(getuid()) + "/";
    const QFileInfo info(folder);
    if (!info.exists() && !QDir().mkpath(folder))
        return QString();
    const QFileInfo made(folder);
    if (made.isSymLink() || !made.isDir() || made.ownerId() != getuid())
        return QString();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

bool HDRMainWindow::startExternalProgram(QString program, QStringList files) {
    program.replace('\\', '/');
    QString executable = program;
    if (!program.isEmpty() && !program.contains('/'))
        executable = QStandardPaths::findExecutable(program);
    const QFileInfo info(executable);
    bool started = !executable.isEmpty() && info.isFile() && info.isExecutable();
    if (started)
        started = QProcess::startDetached(info.absoluteFilePath(), files);
    if (!started) {
        // Without a program the bare failure would name nothing: say where to choose one.
        const QString text = program.isEmpty()
                                 ? tr("Es ist kein externes Programm eingestellt. Bitte unter Einstellungen, "
                                      "\"Externe Programme\", im Feld \"Bildbearbeiter\" ein Programm "
                                      "eintragen.")
                                 : lumivo::labelled(program, tr("App konnte nicht gestartet werden."));
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
        box.exec();
    }
    return started;
}

void HDRMainWindow::sendResultImageToLumivo() {
    if (!m_pSendToComboBox)
        return;
    const int index = m_pSendToComboBox->currentIndex();
    if (index < 0 || index >= m_lstLumivoApplications.size())
        return;
    saveResultImageAndSendTo(m_lstLumivoApplications[index]);
}

QString HDRMainWindow::ExternalEditor(bool* chosen) {
    *chosen = true;
    if (!m_pOptionsWindow)
        return QString();
    const auto editor = [this] {
        return m_pOptionsWindow->GetExternal(
            static_cast<HDROptionsWindow::EExternals>(m_pOptionsWindow->m_iExternalIndex));
    };
    QString external = editor();
    if (external.isEmpty() && lumivo::isLaterForm()) {
        // The later program asks for the editor on the spot and keeps the answer in the options.
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        external = editor();
        *chosen = !external.isEmpty();
    }
    return external;
}

void HDRMainWindow::sendResultImageTo() {
    bool chosen = false;
    const QString external = ExternalEditor(&chosen);
    if (chosen && m_pOptionsWindow)
        saveResultImageAndSendTo(external);
}

void HDRMainWindow::saveResultImageAndSendTo(QString application) {
    const QString folder = ExportFolder();
    if (folder.isEmpty()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Der Exportordner konnte nicht angelegt werden."), QString(), tr("Ok"));
        box.exec();
        return;
    }
    // Only our own earlier exports go: regular files of the two TIFF names, no wildcard beyond that.
    const QDir dir(folder);
    for (const QFileInfo& old : dir.entryInfoList(QStringList{"*.tif", "*.tiff"}, QDir::Files | QDir::System))
        if (!old.isSymLink() && old.isFile()) {
            std::printf("Remove File: %s\n", qPrintable(old.filePath()));
            QFile::remove(old.filePath());
        }
    // Only a name: the file stays in the export folder whatever the images' names hold. No one sees it
    // before it is written, so a name longer than the file system takes is shortened here.
    const QString ending = QStringLiteral(".tiff");
    const QString path = folder +
                         safefile::FittedStem(proposedFileName(g_pExposureSeries, 200, tr("MyImage")), ending,
                                              lumivo::NameLimit(folder)) +
                         ending;
    QFile::remove(path);
    // The result writer belongs to the saving code of the window; it is found by its signature.
    if (metaObject()->indexOfMethod("saveResultImage(QString,bool)") >= 0)
        QMetaObject::invokeMethod(this, "saveResultImage", Qt::DirectConnection, Q_ARG(QString, path),
                                  Q_ARG(bool, true));
    if (!QFileInfo::exists(path)) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Das Ergebnisbild konnte nicht gespeichert werden."), QString(), tr("Ok"));
        box.exec();
        return;
    }
    countStatistic("m_iImagesExported");
    startExternalProgram(QDir::toNativeSeparators(application), {QDir::toNativeSeparators(path)});
}

void HDRMainWindow::ExportExposureFile(QString path, const unsigned short* rgb, const unsigned short* weight,
                                       const short* manual, int width, int height, int index,
                                       QString masterPath, int colourSpace) {
    const int code = exposureexport::WriteExposureFile(path, rgb, weight, manual, width, height, index,
                                                       masterPath, colourSpace);
    if (code == 1)
        HDRProgressThread::AddMessage(4, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
    else if (code == 2)
        HDRProgressThread::AddMessage(4, resultwriter::CannotCreateText(path), 2);
}

void HDRMainWindow::exportExposureSeries(QString path) {
    CExposureSeries* series = g_pExposureSeries;
    if (!series || series->Exposures().empty())
        return;
    if (path.isEmpty()) {
        path = askExportPath(
            tr("Belichtungsreihe exportieren"), QString(),
            resultwriter::FileTypeList({resultwriter::FORMAT_TIF8, resultwriter::FORMAT_TIFF16}),
            resultwriter::FileTypeEntry(resultwriter::FORMAT_TIFF16), lumivo::isLaterForm() ? 100 : 200);
        if (path.isEmpty())
            return;
    }
    const CExposure* master = series->GetMaster();
    const QString masterPath = master ? master->GetFilePath() : QString();
    QStringList written;
    // full-size maps a save gave back are made again, else the files would get the preview's
    series->EnsureFullSizeWeightmaps();
    const int count = int(series->Exposures().size());
    for (int k = 1; k <= count; ++k) {
        const CExposure* e = series->Exposures()[size_t(k - 1)];
        const QString file = exposureexport::FileName(path, k);
        const bool full = e->GetBuffer() != nullptr && e->GetWeightmap() != nullptr;
        ExportExposureFile(file, full ? e->GetBuffer() : e->GetPreviewBuffer(),
                           full ? e->GetWeightmap() : e->GetPreviewWeightmap(),
                           full ? e->GetManualWeightmap() : e->GetPreviewManualWeightmap(),
                           full ? e->GetWidth() : e->GetPreviewWidth(),
                           full ? e->GetHeight() : e->GetPreviewHeight(), k - 1, masterPath,
                           e->GetColourSpace());
        std::printf("Exportiere %s\n", qPrintable(file));
        written << QDir::toNativeSeparators(file);
    }
    bool chosen = false;
    const QString external = ExternalEditor(&chosen);
    if (!chosen)
        return;
    countStatistic("m_iExposureSeriesExported");
    startExternalProgram(QDir::toNativeSeparators(external), written);
}
