// The later form's exports of the result beside the result image itself: a synthetic exposure bracket
// for the external editor, the depth map of a focus stack, and printing on one page.
#include "hdrmainwindow.h"

#include "MP_buffers.h"
#include "MP_exports.h"
#include "MP_render.h"
#include "MP_state.h"
#include "exposureexport.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpixmapcreator.h"
#include "hdrprogresswindow.h"
#include "modelservices.h"
#include "resultwriter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include <atomic>
#include <cstdio>
#include <new>
#include <vector>

namespace {

std::atomic<qint64> s_ExportMemoryLimit{0};

bool mayAllocate(qint64 bytes) {
    const qint64 limit = s_ExportMemoryLimit.load();
    return limit <= 0 || bytes <= limit;
}

/// A picture buffer of width x height 16-bit RGB pixels; empty when the memory cannot be had.
std::vector<unsigned short> pictureBuffer(int width, int height) {
    std::vector<unsigned short> buffer;
    const qint64 values = qint64(width) * qint64(height) * 3;
    if (width < 1 || height < 1 || !mayAllocate(values * qint64(sizeof(unsigned short))))
        return buffer;
    try {
        buffer.resize(size_t(values));
    } catch (const std::bad_alloc&) {
        buffer.clear();
    }
    return buffer;
}

/// One exposure of the synthetic bracket: the button that chooses the bracket, its size and curves.
struct SBracket {
    const char* text;
    int count;
    float firstPower;
    float factor;
};

constexpr SBracket kBrackets[3] = {
    {QT_TRANSLATE_NOOP("CExposureSeries", "Drei (-2, 0 EV, +2)"), 3, 4.f, 0.25f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Fünf (-2 .. 0 EV .. +2)"), 5, 4.f, 0.5f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "Neun (-4 .. 0 EV .. +4)"), 9, 16.f, 0.5f}};

constexpr unsigned kSeriesCategory = 18;
constexpr unsigned kSaveCategory = 4;

} // namespace

void HDRMainWindow::SetExportMemoryLimit(qint64 bytes) { s_ExportMemoryLimit.store(bytes); }

void HDRMainWindow::createExportActions() {
    connect(printResultImageAct, &QAction::triggered, this, &HDRMainWindow::printResultImage);
    createExposureSeriesAct = makeAction("createExposureSeriesAct", "sendResultImageTo",
                                         tr("Synthetische Belichtungsreihe erzeugen..."), false, false);
    connect(createExposureSeriesAct, &QAction::triggered, this, [this] { createExposureSeries(); });
    saveDepthMapAct =
        makeAction("saveDepthMapAct", "TiefenkarteSpeichern", tr("Tiefenkarte speichern..."), false, false);
    connect(saveDepthMapAct, &QAction::triggered, this, &HDRMainWindow::SaveDepthMap);
}

const unsigned short* HDRMainWindow::exportSourcePicture(int* width, int* height) {
    // The tone-mapping stage shows the preset's result once one is chosen, else the merged image.
    const unsigned short* picture = GetActualPPBuffer(width, height);
    if (picture && *width > 0 && *height > 0)
        return picture;
    picture = GetActualHDRBuffer(width, height);
    return picture && *width > 0 && *height > 0 ? picture : nullptr;
}

QString HDRMainWindow::askExportPath(const QString& title, const QString& nameSuffix, const QString& filter,
                                     const QString& selectedFilter, int nameLimit) {
    const QString results = optionsFolder(HDROptionsWindow::PATH_RESULTS);
    QString ownFolder;
    const QString name = proposedFileName(m_pExposureSeries, nameLimit, tr("MyImage"), &ownFolder);
    SFileDialogRequest request;
    request.kind = SFileDialogRequest::SAVE_FILE;
    request.title = title;
    request.start =
        (ownFolder.isEmpty() ? HDRFileDialog::StartFolder(results) : ownFolder) + "/" + name + nameSuffix;
    request.filter = filter;
    request.selectedFilter = selectedFilter;
    const QString path = HDRFileDialog::AskOne(this, request);
    if (!path.isEmpty())
        HDRFileDialog::RememberFolder(path, results);
    return path;
}

void HDRMainWindow::createExposureSeries(QString path) {
    if (!m_pExposureSeries || m_pExposureSeries->Exposures().empty())
        return;

    // The bracket: three, five or nine exposures; a box closed otherwise gives five.
    HDRMessageBox box(nullptr, QMessageBox::Question,
                      QCoreApplication::translate("CExposureSeries", "Belichtungsreihe erzeugen"),
                      QCoreApplication::translate("CExposureSeries", "Belichtungsreihe erzeugen"),
                      QCoreApplication::translate("CExposureSeries", kBrackets[0].text),
                      QCoreApplication::translate("CExposureSeries", kBrackets[1].text));
    // "Neun" takes the box's third button; escape and the window's close button still give five.
    box.AddCancelButton(QCoreApplication::translate("CExposureSeries", kBrackets[2].text));
    box.setEscapeButton(box.NoButton());
    box.setInformativeText(QCoreApplication::translate(
        "CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"));
    box.setStyleSheet(ReplaceStyleSheetCodes(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
        "QPushButton { min-width:200px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, "
        "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
        "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
        "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
        "solid #STYLE_MAINCOLOR+3; }"));
    box.adjustSize();
    box.move(x() + width() / 2 - 315, y() + height() / 2 - 50);
    box.exec();
    const SBracket& bracket = box.YesClicked()      ? kBrackets[0]
                              : box.CancelClicked() ? kBrackets[2]
                                                    : kBrackets[1];

    if (path.isEmpty())
        path = askExportPath(
            tr("Belichtungsreihe exportieren"), QString(),
            resultwriter::FileTypeList({resultwriter::FORMAT_TIF8, resultwriter::FORMAT_TIFF16}),
            resultwriter::FileTypeEntry(resultwriter::FORMAT_TIFF16));
    if (path.isEmpty())
        return;

    // The bracket is made from the full-size result, not from a reduced preview.
    bool toggled = false;
    if (modelservices::PreviewMode() && MP_UI_GetPreviewScalingFactor() < 1.f) {
        togglePreviewModeForSave();
        toggled = true;
    }

    QStringList files;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kSeriesCategory, true);
        HDRProgressThread::SetTitle(
            QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
        HDRProgressThread::AddMessage(kSeriesCategory, tr("Belichtungsreihe wird erzeugt."), 0, 0.f);

        int w = 0, h = 0;
        const unsigned short* source = exportSourcePicture(&w, &h);
        std::vector<unsigned short> image = source ? pictureBuffer(w, h) : std::vector<unsigned short>();
        if (image.empty()) {
            // Copies of the unchanged picture would reach the editor as a bracket that is none.
            HDRProgressThread::AddMessage(kSeriesCategory, tr("Nicht genug RAM zum Speichern verfügbar."), 2,
                                          1.f);
        } else {
            float power = bracket.firstPower;
            for (int k = 0; k < bracket.count; ++k) {
                const QString name = exposureexport::FileName(path, k + 1);
                MP_UI_applyPowerTable(MP_UI_buildPowerTable(power), w, h, source, image.data());
                // The writer reports into the saving category, which this export's locked window does
                // not show: a file that is missing is said here, and the editor does not get it.
                const bool written =
                    SaveImageFile(name, image.data(), false, w, h, QString(), nullptr, 100, false, true);
                std::printf("Exportiere %s\n", qPrintable(name));
                if (written)
                    files << QDir::toNativeSeparators(name);
                else
                    HDRProgressThread::AddMessage(kSeriesCategory, resultwriter::CannotCreateText(name),
                                                  PROGRESS_ERROR);
                HDRProgressThread::AddMessage(kSeriesCategory, float(k + 1) / float(bracket.count));
                power *= bracket.factor;
            }
            HDRProgressThread::AddMessage(kSeriesCategory, 1.f);
        }
    }
    if (toggled)
        togglePreviewModeForSave();
    if (files.isEmpty())
        return;

    if (!m_pOptionsWindow)
        return;
    const auto editor = [this] {
        return m_pOptionsWindow->GetExternal(
            static_cast<HDROptionsWindow::EExternals>(m_pOptionsWindow->m_iExternalIndex));
    };
    QString external = editor();
    if (external.isEmpty()) {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        external = editor();
        if (external.isEmpty())
            return; // the pictures stay where they were written
    }
    countStatistic("m_iExposureSeriesExported");
    startExternalProgram(QDir::toNativeSeparators(external), files);
}

void HDRMainWindow::SaveDepthMap() {
    CExposureSeries* series = m_pExposureSeries;
    if (!series || series->Exposures().empty())
        return;
    const QString path =
        askExportPath(tr("Tiefenkarte speichern"), "_depthmap",
                      resultwriter::FileTypeList({resultwriter::FORMAT_TIF8, resultwriter::FORMAT_JPG,
                                                  resultwriter::FORMAT_TIFF16, resultwriter::FORMAT_PNG}),
                      resultwriter::FileTypeEntry(resultwriter::FORMAT_TIFF16));
    if (path.isEmpty())
        return;

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kSaveCategory, false);
    HDRProgressThread::AddMessage(kSaveCategory, tr("Tiefenkarte wird gespeichert"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tiefenkarte speichern"));
    HDRProgressThread::AddMessage(kSaveCategory, 0.f);

    // The map follows the merge as it is now, with the panel's inversion and smoothing.
    const bool inverted = m_pHDROperatorDock && m_pHDROperatorDock->IsDepthmapInverted();
    const float smoothing = m_pHDROperatorDock ? m_pHDROperatorDock->DepthmapSmoothing() : 0.0f;
    if (!series->CalcDepthMap(inverted, smoothing)) {
        HDRProgressThread::AddMessage(kSaveCategory, tr("Die Tiefenkarte konnte nicht berechnet werden."), 2);
    } else {
        const int w = series->GetDepthMapWidth(), h = series->GetDepthMapHeight();
        const unsigned short* depth = series->GetDepthMap();
        std::vector<unsigned short> grey = pictureBuffer(w, h);
        if (grey.empty()) {
            HDRProgressThread::AddMessage(kSaveCategory, tr("Nicht genug RAM zum Speichern verfügbar."), 2);
        } else {
            const size_t pixels = size_t(w) * size_t(h);
            for (size_t i = 0; i < pixels; ++i)
                grey[3 * i] = grey[3 * i + 1] = grey[3 * i + 2] = depth[3 * i + 1];
            // A depth map is no photograph: it takes no metadata or colour profile from the master.
            SaveImageFile(path, grey.data(), false, w, h, QString(), nullptr, 100);
        }
    }
    HDRProgressThread::AddMessage(kSaveCategory, 1.f);
}

void HDRMainWindow::printResultImage() {
    int w = 0, h = 0;
    const unsigned short* picture = exportSourcePicture(&w, &h);
    // Both failures are told before the print dialog, not after the user has set it up.
    const auto warn = [this](const QString& text) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
        box.exec();
    };
    if (!picture) {
        warn(tr("Es ist kein Ergebnisbild zum Drucken vorhanden."));
        return;
    }
    const qint64 bytes = qint64(w) * qint64(h) * 4;
    void* scratch = mayAllocate(bytes) ? MP_UpdateBuffer(uint64_t(bytes)) : nullptr;
    if (!scratch) {
        warn(tr("Nicht genug Arbeitsspeicher vorhanden."));
        return;
    }

    QPrinter printer(QPrinter::ScreenResolution);
    if (w > h)
        printer.setPageOrientation(QPageLayout::Landscape);
    if (!HDRPrintDialog::Ask(this, &printer))
        return;
    // The margins are device units: at a few dots per inch they would eat the page (and give a negative
    // picture area), so the page is drawn at no less than 72 dpi.
    if (printer.resolution() < 72)
        printer.setResolution(72);

    auto* argb = static_cast<unsigned int*>(scratch);
    MP_UI_convertRGB16ToARGB(w, h, picture, argb, SeriesDisplayConversion());
    QImage image(reinterpret_cast<uchar*>(argb), w, h, 4 * w, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);

    QPainter painter;
    if (!painter.begin(&printer)) {
        warn(tr("Das Drucken konnte nicht gestartet werden."));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect page = painter.viewport();
    // 15 units on the left and top, at least 16 on the right and bottom, the proportions kept.
    QSize fitted(w, h);
    fitted.scale(std::max(1, page.width() - 31), std::max(1, page.height() - 31), Qt::KeepAspectRatio);
    painter.setViewport(page.left() + 15, page.top() + 15, std::max(1, fitted.width()),
                        std::max(1, fitted.height()));
    painter.setWindow(0, 0, w, h);
    painter.drawPixmap(0, 0, creator.m_Pixmap);
    painter.end();
}
