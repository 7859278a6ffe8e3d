// Saving the result image: the save slot with its file dialog and preview question, the remembered
// format and folder of "lastsaveformat.ini", and the window's entry to the result image writer.
#include "hdrmainwindow.h"

#include "hdrcropwindow.h"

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

#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSettings>

namespace {

HDRMainWindow::SaveDialogHook s_saveDialogHook;

QString lastSaveFormatFile() { return lumivo::userFolder() + "lastsaveformat.ini"; }

// The save dialog's entry for a remembered format number; the four float formats are not in the list
// and leave the choice to the dialog.
QString preselectedEntry(unsigned number) {
    switch (number) {
    case 0: return "TIF 8-Bit (*.tif)";
    case 1: return "Jpeg 8-Bit (*.jpg)";
    case 2: return "TIFF 16-Bit (*.tiff)";
    case 3: return "Radiance RGBE (*.hdr)";
    case 4: return "Open EXR (*.exr)";
    case 5: return lumivo::isLaterForm() ? "TIFF 32-Bit (*.tif32 *.tif)" : "TIFF 32-Bit (*.tif32)";
    case 6: return "Portable Floatmap 32-Bit (*.pfm)";
    case 7: return "PNG 16-Bit (*.png)";
    case 8: return "Jpeg 16-Bit (*.jp2)";
    default: return QString();
    }
}

// A typed name without one of the writer's extensions gets the first extension of the chosen entry,
// so that the file is written in the format the user picked instead of not at all.
QString completedPath(const QString& path, const QString& entry) {
    if (resultwriter::FormatOfPath(path) != resultwriter::FORMAT_NONE)
        return path;
    const QRegularExpressionMatch match = QRegularExpression(R"(\(\*(\.[A-Za-z0-9]+))").match(entry);
    return match.hasMatch() ? path + match.captured(1) : path;
}

} // namespace

void HDRMainWindow::SetSaveDialogHook(SaveDialogHook hook) { s_saveDialogHook = std::move(hook); }

void HDRMainWindow::SaveImageFile(QString path, unsigned short* buffer, bool hdrStage, int width, int height,
                                  QString masterPath, SCropData* crop, int jpegQuality) {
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
    resultwriter::Save(request);
}

void HDRMainWindow::add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const char* value) {
    resultwriter::AddTag(model, bitmap, key, value);
}

void HDRMainWindow::add_tags(FIBITMAP* bitmap) { resultwriter::AddProgramTags(bitmap); }

void HDRMainWindow::SetFreeImageDpi(FIBITMAP* bitmap, int dpi) { resultwriter::SetFreeImageDpi(bitmap, dpi); }

void HDRMainWindow::pathToFolderSettings(QString path, QString key, bool folderOnly) {
    path.replace('\\', '/');
    if (folderOnly && path.contains('/'))
        path = path.left(path.lastIndexOf('/'));
    QSettings settings(lastSaveFormatFile(), QSettings::IniFormat);
    settings.setValue(key, path);
}

QString HDRMainWindow::pathfromFolderSettings(QString key) {
    if (!QFile::exists(lastSaveFormatFile()))
        return QString();
    const QSettings settings(lastSaveFormatFile(), QSettings::IniFormat);
    return settings.value(key).toString();
}

void HDRMainWindow::togglePreviewModeForSave() {
    if (m_fnTogglePreviewMode) {
        m_fnTogglePreviewMode();
        return;
    }
    // Without the preview's button: switch the option and merge again at the new size.
    modelservices::SetPreviewMode(!modelservices::PreviewMode());
    if (g_pExposureSeries)
        g_pExposureSeries->HDR(true);
}

void HDRMainWindow::saveResultImage(QString path, bool sendTo) {
    CExposureSeries* series = g_pExposureSeries;
    if (!series || !series->GetMaster())
        return; // the action is enabled only while a series is shown
    const QString ini = lastSaveFormatFile();
    unsigned format = 1;
    if (QFile::exists(ini))
        format = QSettings(ini, QSettings::IniFormat).value("lastSavedFormat", 0).toUInt();
    SCropResult cropResult;

    if (path.isEmpty()) {
        QString selected = preselectedEntry(format);
        QString folder = pathfromFolderSettings("lastDialogPath");
        const QString results =
            m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
        if (!results.isEmpty())
            folder = results;
        QString name = series->GetMergedFilename(lumivo::isLaterForm() ? 100 : 200);
        if (name.isEmpty())
            name = tr("MyImage");
        const QString caption = tr("Ergebnisbild speichern");
        const QString start = folder + "/" + name;
        path = s_saveDialogHook
                   ? s_saveDialogHook(this, caption, start, m_strResultFileFilter, &selected)
                   : QFileDialog::getSaveFileName(this, caption, start, m_strResultFileFilter, &selected);
        if (!path.isEmpty() && results.isEmpty() && !sendTo)
            pathToFolderSettings(path, "lastDialogPath", true);
        if (path.isEmpty())
            return;
        path = completedPath(path, selected);
    }

    const int number = resultwriter::FormatOfPath(path);
    if (!sendTo && number != resultwriter::FORMAT_NONE)
        QSettings(ini, QSettings::IniFormat).setValue("lastSavedFormat", unsigned(number));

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
        if (box.YesClicked()) {
            togglePreviewModeForSave();
            toggled = true;
        }
    }

    // Crop and caption are chosen last, on the result that is about to be written.
    if (!sendTo && m_pCropWindow)
        cropResult = m_pCropWindow->Show();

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
        SaveImageFile(path, buffer, hdrStage, width, height, series->GetMaster()->GetFilePath(), crop, 100);
        if (toggled)
            togglePreviewModeForSave();
    }
}
