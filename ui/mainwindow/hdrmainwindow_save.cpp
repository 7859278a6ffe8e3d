// Saving the result image: the save slot with its file dialog and preview question, the remembered
// format and folder of "lastsaveformat.ini", and the window's entry to the result image writer.
#include "hdrmainwindow.h"

#include "MP_state.h"
#include "buildform.h"
#include "cropdata.h"
#include "exposureseries.h"
#include "hdrcropwindow.h"
#include "hdrdialogs.h"
#include "hdrdocks.h"
#include "hdrexposuredockwidget.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "modelservices.h"
#include "postprocessing.h"
#include "resultwriter.h"
#include "userfolder.h"
#include "regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

namespace {

QString lastSaveFormatFile() { return lumivo::userFolder() + "lastsaveformat.ini"; }

// A name whose extension the writer does not know gets the first extension of the chosen entry, so that
// the file is written in the format the user picked instead of not at all.
QString completedPath(const QString& path, const QString& entry) {
    if (resultwriter::FormatOfPath(path) != resultwriter::FORMAT_NONE)
        return path;
    const QString suffix = HDRFileDialog::SuffixOf(entry);
    return suffix.isEmpty() ? path : path + "." + suffix;
}

} // namespace

bool HDRMainWindow::SaveImageFile(QString path, unsigned short* buffer, bool hdrStage, int width, int height,
                                  QString masterPath, SCropData* crop, int jpegQuality, bool releaseMerged,
                                  bool seriesPicture) {
    resultwriter::SRequest request;
    request.path = path;
    request.buffer = buffer;
    request.hdrStage = hdrStage;
    request.width = width;
    request.height = height;
    request.masterPath = masterPath;
    request.crop = crop;
    request.jpegQuality = jpegQuality;
    request.series = g_pExposureSeries;
    request.mergedToRelease = releaseMerged ? g_pExposureSeries : nullptr;
    // The colour profile goes with the master's metadata: the series' pictures are saved with its master
    // and are in its colour space, as are pictures made from them; a picture of anything else (a depth map,
    // an undo picture) names none.
    if ((!masterPath.isEmpty() || seriesPicture) && g_pExposureSeries)
        request.colourSpace = g_pExposureSeries->GetColourSpace();
    return resultwriter::Save(request);
}

void HDRMainWindow::add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* value) {
    resultwriter::AddTag(model, bitmap, key, value);
}

void HDRMainWindow::add_tags(FIBITMAP* bitmap) { resultwriter::AddProgramTags(bitmap); }

void HDRMainWindow::SetFreeImageDpi(FIBITMAP* bitmap, int dpi) { resultwriter::SetFreeImageDpi(bitmap, dpi); }

void HDRMainWindow::pathToFolderSettings(QString path, QString key, bool folderOnly) {
    HDRFileDialog::Remember(key, path, folderOnly);
}

QString HDRMainWindow::pathfromFolderSettings(QString key) { return HDRFileDialog::Remembered(key); }

void HDRMainWindow::togglePreviewModeForSave() {
    if (m_fnTogglePreviewMode) {
        m_bPreviewModeSwitchedForSave = true;
        m_fnTogglePreviewMode();
        m_bPreviewModeSwitchedForSave = false;
        return;
    }
    // Without the preview's button: switch the option and merge again at the new size.
    modelservices::SetPreviewMode(!modelservices::PreviewMode());
    if (g_pExposureSeries)
        g_pExposureSeries->HDR(true);
}

QString HDRMainWindow::proposedFileName(const CExposureSeries* series, int limit, const QString& fallback,
                                        QString* ownFolder) const {
    const QString merged = series ? series->GetMergedFilename(limit) : QString();
    QString name = CExposure::ExtractFileName(merged);
    if (name != merged && ownFolder && !m_strProjectPath.isEmpty())
        *ownFolder = QFileInfo(m_strProjectPath).absolutePath();
    if (name.isEmpty() || name == "." || name == "..")
        name = fallback;
    return name;
}

void HDRMainWindow::saveResultImage(QString path, bool sendTo) {
    CExposureSeries* const series = g_pExposureSeries;
    if (!series || !series->GetMaster())
        return; // the action is enabled only while a series is shown
    // The document stays as it is until the file is written: a hand-over or a drop that arrives while
    // the dialog, the preview question or the crop window is open is carried out after the save.
    HDRCalculationScope holdsDocument;
    const quint64 document = m_uiDocumentGeneration;
    const QString masterPath = series->GetMaster()->GetFilePath();
    // Should the document have been replaced all the same, its picture must not be written under the
    // name chosen for this one, and the preview mode belongs to the new document.
    const auto replaced = [&] {
        if (g_pExposureSeries == series && m_uiDocumentGeneration == document)
            return false;
        HDRMessageBox box(
            this, QMessageBox::Warning, tr("Warnung"),
            tr("Das Ergebnisbild wurde nicht gespeichert, weil inzwischen andere Bilder geladen "
               "wurden."),
            QString(), tr("Ok"));
        box.exec();
        return true;
    };
    const QString ini = lastSaveFormatFile();
    unsigned format = 1;
    if (lumivo::IsRegularFile(ini))
        format = QSettings(ini, QSettings::IniFormat).value("lastSavedFormat", 0).toUInt();
    SCropResult cropResult;

    QString results;
    const bool fromDialog = path.isEmpty();
    if (fromDialog) {
        results = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
        QString ownFolder;
        const QString name =
            proposedFileName(series, lumivo::isLaterForm() ? 100 : 200, tr("MyImage"), &ownFolder);
        SFileDialogRequest request;
        request.kind = SFileDialogRequest::SAVE_FILE;
        request.title = tr("Ergebnisbild speichern");
        request.start = (ownFolder.isEmpty() ? HDRFileDialog::StartFolder(results) : ownFolder) + "/" + name;
        request.filter = m_strResultFileFilter;
        // The entry of the remembered format; the four float formats are not in the list and leave the
        // choice to the dialog.
        request.selectedFilter = resultwriter::FileTypeEntry(int(format));
        path = HDRFileDialog::AskOne(this, request);
        if (path.isEmpty() || replaced())
            return;
        const QString completed = completedPath(path, request.selectedFilter);
        // The dialog confirmed the name it returned, not the one completed here.
        if (completed != path && !HDRFileDialog::ConfirmOverwrite(this, completed))
            return;
        path = completed;
    }

    bool toggled = false;
    if (modelservices::PreviewMode() && MP_UI_GetPreviewScalingFactor() < 1.f) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                          sendTo ? tr("Preview-Modus! Neu berechnen für SendTo?")
                                 : tr("Preview-Modus! Neu berechnen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
        box.setModal(true);
        if (lumivo::isLaterForm())
            box.setDefaultButton(box.YesButton());
        box.exec();
        if (replaced())
            return;
        if (box.YesClicked()) {
            togglePreviewModeForSave();
            toggled = true;
        }
    }

    // Crop and caption are chosen last, on the result that is about to be written; cancelling them
    // cancels the save, which then leaves no trace.
    if (!sendTo && m_pCropWindow) {
        cropResult = m_pCropWindow->Show();
        if (replaced())
            return;
        if (cropResult.bNotAccepted) {
            if (toggled)
                togglePreviewModeForSave();
            return;
        }
    }
    if (!sendTo) {
        if (fromDialog)
            HDRFileDialog::RememberFolder(path, results);
        const int number = resultwriter::FormatOfPath(path);
        if (number != resultwriter::FORMAT_NONE)
            QSettings(lumivo::SettingsPath(ini), QSettings::IniFormat)
                .setValue("lastSavedFormat", unsigned(number));
    }

    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(4, false);
        resultwriter::Post(4, tr("Speichern wird vorbereitet."), PROGRESS_NORMAL, -1.f);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));

        const bool preview = modelservices::PreviewMode();
        int width = preview ? series->GetPreviewWidth() : series->GetWidth();
        int height = preview ? series->GetPreviewHeight() : series->GetHeight();
        unsigned short* buffer = preview ? series->GetPreviewBuffer() : series->GetBuffer();
        bool hdrStage = true;
        // The tone-mapping stage saves the preset's result; before a preset is chosen it shows, and
        // saves, the merged image.
        if (!IsCreationStage() && m_pCurrentPostProcessing) {
            buffer = CPostProcessing::GetBuffer();
            hdrStage = false;
            // The writer reads width x height pixels: never more than the shared buffer holds.
            const QSize size = CPostProcessing::GetBufferSize();
            if (qint64(size.width()) * size.height() < qint64(width) * height) {
                width = size.width();
                height = size.height();
            }
        }
        countStatistic("m_iImagesSaved");
        SCropData* crop = cropResult.data.IsEmpty() ? nullptr : &cropResult.data;
        // switched to full size for this file, the save switches back after it and merges anew
        SaveImageFile(path, buffer, hdrStage, width, height, masterPath, crop, 100, toggled);
        if (toggled)
            togglePreviewModeForSave();
    }
}
