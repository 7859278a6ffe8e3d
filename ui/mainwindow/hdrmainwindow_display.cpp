// Putting pictures on screen: the merged series, a selected exposure's colour picture or weight map,
// the preset's result and the histogram in its three forms, and the buffers other views read.
#include "hdrmainwindow.h"

#include "MP_histogram.h"
#include "MP_render.h"
#include "MP_state.h"
#include "colourprofile.h"
#include "exposureseries.h"
#include "hdrdocks.h"
#include "hdrexifdockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpixmapcreator.h"
#include "modelservices.h"
#include "postprocessing.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QThread>
#include <QToolBar>

#include <utility>

namespace {

// Size of the small histogram that updateHistogramDisplay draws a second time as the icon of the
// histogram action.
constexpr int kIconWidth = 32;
constexpr int kIconHeight = 28;

// The picture is not used again: on the GUI thread it becomes the pixmap in place, which spares a
// full-size copy (and its fresh pages) when the full-size picture is shown for saving.
QPixmap toPixmap(QImage& image) {
    // QPixmap belongs to the GUI thread. A caller on another thread goes through HDRPixmapCreator
    // instead, and the pixmap is copied out of it before it and the local image are gone.
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return QPixmap::fromImage(std::move(image));
    HDRPixmapCreator creator(&image);
    return creator.m_Pixmap;
}

} // namespace

// Needs m_pToolBarImage and frameColorAct to exist already, since the preview is built on the one
// and connected to the other. As central widget the preview is then owned by the main window.
void HDRMainWindow::createImagePreview() {
    m_pImagePreview = new HDRImagePreview(this, m_pToolBarImage, nullptr);
    setCentralWidget(m_pImagePreview);
    connect(m_pImagePreview->m_pPreviewModeButton, &QPushButton::toggled, this,
            &HDRMainWindow::previewModeToggled);
    connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    // persistentWindowState and restoreDefaultWindowState change the frame colour by toggling this
    // action, so the preview follows them through this connection.
    connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
    // saving at full size switches preview mode off and on again as the user would
    m_fnTogglePreviewMode = [this] { m_pImagePreview->m_pPreviewModeButton->toggle(); };
}

namespace {

/// The picture of a display size (the buffer's own size when none is asked), limited to what a picture
/// can hold; null for a missing buffer or when the picture cannot be had.
QImage pictureFor(const unsigned short* buffer, int width, int height, int pictureWidth, int pictureHeight) {
    // Tested before any drawing, so the callers need just one check, isNull, for a missing buffer,
    // an empty size and a failed allocation.
    if (!buffer || width < 1 || height < 1)
        return {};
    // One missing measure is enough to fall back to the buffer's size in both: 0 x 300 asked for a
    // 1500 x 1000 buffer starts from 1500 x 1000.
    if (pictureWidth < 1 || pictureHeight < 1) {
        pictureWidth = width;
        pictureHeight = height;
    }
    unsigned w = 0, h = 0;
    // The size may come back different from the one asked for, so callers must draw with
    // image.width() and image.height(), not with their own arguments.
    MP_UI_CalcImageSize(pictureWidth, pictureHeight, &w, &h);
    // The pixels are not initialised here; the caller has to fill the whole picture before showing
    // it.
    return QImage(int(w), int(h), QImage::Format_ARGB32);
}

// Format_ARGB32 holds one 32-bit value per pixel, which is what makes this cast and the division
// by 4 in pitch fit.
unsigned int* pixels(QImage& image) { return reinterpret_cast<unsigned int*>(image.bits()); }
// Row length in pixels rather than bytes: a row of 128 bytes gives 32.
int pitch(const QImage& image) { return int(image.bytesPerLine() / 4); }

} // namespace

// Scales the whole buffer into a picture of the asked size and converts it from colourSpace for
// the display. The result is a null pixmap when pictureFor has nothing to give.
QPixmap HDRMainWindow::CreateDisplayPixmap(const unsigned short* buffer, int width, int height,
                                           int pictureWidth, int pictureHeight, int colourSpace) {
    QImage image = pictureFor(buffer, width, height, pictureWidth, pictureHeight);
    if (image.isNull())
        return {};
    // Each pointer on the way to the check box is tested, so a picture can also be made while the
    // main window or its options window does not exist; the gamma view then counts as off.
    const bool gammaBox = g_pHDRMainWindow && g_pHDRMainWindow->m_pOptionsWindow &&
                          g_pHDRMainWindow->m_pOptionsWindow->m_pGammaViewCheckBox &&
                          g_pHDRMainWindow->m_pOptionsWindow->m_pGammaViewCheckBox->isChecked();
    // The source region runs from 0,0 to the full width and height of the buffer, while the target
    // size is that of the picture, so the call also does the scaling.
    MP_UI_previewColor(image.width(), image.height(), pitch(image), width, height, 0.0f, 0.0f, float(width),
                       float(height), buffer, pixels(image),
                       gammaBox && MP_UI_GetDisplayGammaHDRMode() ? 1 : 0,
                       colourprofile::DisplayConversion(colourSpace));
    return toPixmap(image);
}

// Draws the histogram of the whole buffer at the asked picture size, which has no bearing on the
// values counted: the dock, the icon and the full view all pass the same buffer with different
// sizes.
QPixmap HDRMainWindow::CreateHistogramPixmap(const unsigned short* buffer, int width, int height,
                                             int pictureWidth, int pictureHeight) const {
    QImage image = pictureFor(buffer, width, height, pictureWidth, pictureHeight);
    if (image.isNull())
        return {};
    const bool* s = m_bHistogramSwitches;
    // A result other than 0 means no histogram was drawn; the null pixmap returned then makes
    // updateHistogramDisplay clear the icon.
    if (MP_UI_calcHistogram(buffer, pixels(image), pitch(image), width, height, image.width(), image.height(),
                            s[0], s[1], s[2], s[3], s[4]) != 0)
        return {};
    for (int i = 0; i < 3; ++i)
        IExposure::sm_pbBackgroundColor[i] = 46;
    return toPixmap(image);
}

namespace {

/// The buffer of an image at the working size.
const unsigned short* workingBuffer(const IExposure* image, int* width, int* height) {
    // Size and buffer are picked by the same test, so they belong together; mixing a preview size
    // with a full-size buffer would read the wrong rows. The pointer is the image's own memory,
    // not a copy, and image must not be null.
    if (modelservices::PreviewMode()) {
        *width = image->GetPreviewWidth();
        *height = image->GetPreviewHeight();
        return image->GetPreviewBuffer();
    }
    *width = image->GetWidth();
    *height = image->GetHeight();
    return image->GetBuffer();
}

// Draws the computed weights together with the manual ones, all taken at the working size as in
// workingBuffer. Only the computed weights are required; the manual pointer is handed on as it is.
QPixmap weightmapPixmap(const CExposure* exposure) {
    const bool preview = modelservices::PreviewMode();
    const int width = preview ? exposure->GetPreviewWidth() : exposure->GetWidth();
    const int height = preview ? exposure->GetPreviewHeight() : exposure->GetHeight();
    const unsigned short* weights = preview ? exposure->GetPreviewWeightmap() : exposure->GetWeightmap();
    const short* manual = preview ? exposure->GetPreviewManualWeightmap() : exposure->GetManualWeightmap();
    if (!weights || width < 1 || height < 1)
        return {};
    int w = 0, h = 0;
    // The target may differ from the map's size, so the map's own width and height are passed on
    // separately as the source region.
    MP_UI_CalcImageSizeSigned(width, height, &w, &h);
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    MP_UI_previewWeightmap(w, h, pitch(image), width, height, 0.0f, 0.0f, float(width), float(height),
                           weights, manual, pixels(image));
    return toPixmap(image);
}

} // namespace

// Draws the histogram of image, or of the preset's result when image is null and preset is set,
// and sends it to the dock or to the central preview. A negative width or height stands for a
// default: the label's size for the dock if both are negative, otherwise the buffer's size.
void HDRMainWindow::updateHistogramDisplay(IExposure* image, bool preset, int width, int height, bool dock) {
    if (dock && width < 0 && height < 0) { // the dock's picture is drawn at its label's size
        width = m_pHistogramDock->m_pHistogramLabel->width();
        height = m_pHistogramDock->m_pHistogramLabel->height();
    }
    // With neither an image nor a preset both stay null, which empties the target and the icon.
    QPixmap large, small;
    if (image) {
        int w = 0, h = 0;
        // The working size serves twice: as the size of the source and as the picture size where
        // none was given. A dock label of 280 x 150 gives a large picture of that size from a 1500
        // x 1000 buffer.
        const unsigned short* buffer = workingBuffer(image, &w, &h);
        large = CreateHistogramPixmap(buffer, w, h, width < 0 ? w : width, height < 0 ? h : height);
        small = CreateHistogramPixmap(buffer, w, h, kIconWidth, kIconHeight);
    } else if (preset) {
        const QSize size = CPostProcessing::GetBufferSize();
        large = CreateHistogramPixmap(CPostProcessing::GetBuffer(), size.width(), size.height(),
                                      width < 0 ? size.width() : width, height < 0 ? size.height() : height);
        small = CreateHistogramPixmap(CPostProcessing::GetBuffer(), size.width(), size.height(), kIconWidth,
                                      kIconHeight);
    }
    // The dock gets its pictures through a signal, the central preview directly.
    if (dock)
        emit histogramPictureReady(large, small);
    else
        m_pImagePreview->SetPixmap(large);
    showHistogramAct->setIcon(small.isNull() ? QIcon() : QIcon(small));
}

// Switches the actions that need a picture as one group; updateExposureDisplay calls it with false
// when the series is gone or empty.
void HDRMainWindow::enableImageActions(bool enabled) {
    // Entries may be null, so an action that was not created is passed over.
    for (QAction* action :
         {editExposureLatitudeAct, saveResultImageAct, sendResultImageToLumivoAct, sendResultImageToAct,
          postProcessingAct, showExifAct, showHistogramAct, showHistogramMenuAct, showFullscreenAct,
          printResultImageAct, createExposureSeriesAct, saveDepthMapAct})
        if (action)
            action->setEnabled(enabled);
}

// Brings the preview, docks and actions in line with the series. Without selection the merged
// picture is shown and the selected exposure is dropped; with it the selected exposure keeps its
// colour picture or weight map. With preview false no picture is drawn, but rows and actions are
// still updated.
void HDRMainWindow::updateExposureDisplay(bool selection, bool preview, bool rows) {
    if (!m_pExposureSeries || m_pExposureSeries->Exposures().empty()) {
        m_pImagePreview->Clear();
        // Tells the listeners to drop their rows, so they hold no pointers into a series that is
        // gone.
        emit exposureRowsChanged(nullptr, false);
        enableImageActions(false);
        showHistogramAct->setIcon(QIcon::fromTheme("histogramm"));
        return;
    }
    if (!selection || !m_pSelectedExposure) {
        if (preview) {
            int w = 0, h = 0;
            const unsigned short* buffer = workingBuffer(m_pExposureSeries, &w, &h);
            m_pImagePreview->SetPixmap(CreateDisplayPixmap(buffer, w, h, w, h, seriesSpace()));
            m_pExifDock->UpdateExif(m_pExposureSeries->GetMaster());
            updateHistogramDisplay(m_pExposureSeries, false, -1, -1, true);
        }
        // Dropped even when preview is false, so that later calls to showHistogram and
        // updateHistogram work on the merged series.
        m_pSelectedExposure = nullptr;
    } else if (m_bDisplayColour) {
        if (preview) {
            int w = 0, h = 0;
            const unsigned short* buffer = workingBuffer(m_pSelectedExposure, &w, &h);
            m_pImagePreview->SetPixmap(
                CreateDisplayPixmap(buffer, w, h, w, h, m_pSelectedExposure->GetColourSpace()));
        }
    } else if (preview) {
        m_pImagePreview->SetPixmap(weightmapPixmap(m_pSelectedExposure));
        updateHistogramDisplay(m_pSelectedExposure, false, -1, -1, true);
    }
    emit exposureRowsChanged(m_pExposureSeries, rows);
    enableImageActions(true);
}

// Goes back from a single exposure to the merged series. The rows signal is sent without a series
// too, then with a null pointer.
void HDRMainWindow::showResultImage() {
    if (m_pExposureSeries) {
        int w = 0, h = 0;
        const unsigned short* buffer = workingBuffer(m_pExposureSeries, &w, &h);
        m_pImagePreview->SetPixmap(CreateDisplayPixmap(buffer, w, h, w, h, seriesSpace()));
        m_pExifDock->UpdateExif(m_pExposureSeries->GetMaster());
        updateHistogramDisplay(m_pExposureSeries, false, -1, -1, true);
        m_pSelectedExposure = nullptr;
    }
    emit exposureRowsChanged(m_pExposureSeries, false);
}

// Works as a switch: asking for the colour picture that is already shown leads back to the merged
// result. Asking for it while the weight map of the same exposure is shown changes the view
// instead, because m_bDisplayColour is still false.
void HDRMainWindow::displayExposureColour(CExposure* exposure) {
    if (exposure) {
        if (m_bDisplayColour && exposure == m_pSelectedExposure) {
            showResultImage();
        } else {
            int w = 0, h = 0;
            const unsigned short* buffer = workingBuffer(exposure, &w, &h);
            m_pImagePreview->SetPixmap(CreateDisplayPixmap(buffer, w, h, w, h, exposure->GetColourSpace()));
            updateHistogramDisplay(exposure, false, -1, -1, true);
            m_pSelectedExposure = exposure;
            m_bDisplayColour = true;
            m_pExifDock->UpdateExif(exposure);
        }
    }
    // Reached for a null exposure as well, so the call leads to the exposure dock in each case.
    updateDockWidgets(DOCK_EXPOSURE);
}

// Counterpart of displayExposureColour with the flag reversed. The selected exposure and
// m_bDisplayColour together say what is on screen, so both are set with each new picture.
void HDRMainWindow::displayExposureWeightmap(CExposure* exposure) {
    if (exposure) {
        if (!m_bDisplayColour && exposure == m_pSelectedExposure) {
            showResultImage();
        } else {
            m_pImagePreview->SetPixmap(weightmapPixmap(exposure));
            updateHistogramDisplay(exposure, false, -1, -1, true);
            m_pSelectedExposure = exposure;
            m_bDisplayColour = false;
            m_pExifDock->UpdateExif(exposure);
        }
    }
    updateDockWidgets(DOCK_EXPOSURE);
}

// Puts the histogram in the central preview in place of the picture. In the creation stage it is
// that of the selected exposure, or of the merged series if none is selected; later it is that of
// the preset's result.
void HDRMainWindow::showHistogram() {
    if (!m_pExposureSeries)
        return;
    if (IsCreationStage()) {
        IExposure* image =
            m_pSelectedExposure ? static_cast<IExposure*>(m_pSelectedExposure) : m_pExposureSeries;
        updateHistogramDisplay(image, false, -1, -1, false);
    } else if (m_pCurrentPostProcessing) {
        // Only the size is wanted here: the preset's histogram is drawn as large as the series'
        // working picture.
        int w = 0, h = 0;
        workingBuffer(m_pExposureSeries, &w, &h);
        updateHistogramDisplay(nullptr, true, w, h, false);
    } else {
        return;
    }
    // updateHistogram reads this mark to decide whether the central picture has to be redrawn too.
    m_pImagePreview->SetIsHistogram(true);
}

// Redraws the dock's histogram after a change and, if the central preview is showing a histogram,
// that one as well.
void HDRMainWindow::updateHistogram() {
    if (!m_pExposureSeries)
        return;
    if (IsCreationStage()) {
        IExposure* image =
            m_pSelectedExposure ? static_cast<IExposure*>(m_pSelectedExposure) : m_pExposureSeries;
        updateHistogramDisplay(image, false, -1, -1, true);
    } else if (m_pCurrentPostProcessing) {
        updateHistogramDisplay(nullptr, true, -1, -1, true);
    }
    if (m_pImagePreview->IsHistogram())
        showHistogram();
}

// --- buffers for other views ---

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height) {
    *width = *height = 0;
    // The size was set to 0 x 0 first, so a caller that gets null also gets an empty size.
    if (!m_pExposureSeries)
        return nullptr;
    // No copy is made: writing through this pointer changes the series itself.
    return const_cast<unsigned short*>(workingBuffer(m_pExposureSeries, width, height));
}

unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height) {
    *width = *height = 0;
    if (!m_pExposureSeries || !m_pExposureSeries->GetMaster())
        return nullptr;
    int w = 0, h = 0;
    workingBuffer(m_pExposureSeries, width, height);
    return const_cast<unsigned short*>(workingBuffer(m_pExposureSeries->GetMaster(), &w, &h));
}

unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height) {
    *width = *height = 0;
    // A preset's result is handed out only after the creation stage and with a preset chosen;
    // otherwise the caller gets null and 0 x 0.
    if (!m_pExposureSeries || IsCreationStage() || !m_pCurrentPostProcessing)
        return nullptr;
    *width = CPostProcessing::GetBufferSize().width();
    *height = CPostProcessing::GetBufferSize().height();
    return CPostProcessing::GetBuffer();
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height) {
    *width = *height = 0;
    if (!m_pExposureSeries)
        return nullptr;
    unsigned short* buffer = const_cast<unsigned short*>(workingBuffer(m_pExposureSeries, width, height));
    // The merged series in the creation stage, the preset's result after it.
    return IsCreationStage() ? buffer : CPostProcessing::GetBuffer();
}

int HDRMainWindow::seriesSpace() const {
    return m_pExposureSeries ? m_pExposureSeries->GetColourSpace() : colourprofile::SPACE_UNKNOWN;
}

// Gives 500 for a picture of up to MP_UI_GetPreviewSize million pixels and 0 for a larger one or
// without a series.
int HDRMainWindow::getProgressThreadDelay() const {
    if (!m_pExposureSeries)
        return 0;
    int w = 0, h = 0;
    workingBuffer(m_pExposureSeries, &w, &h);
    // 1500 x 1000 makes 1.5, so a preview size of 2 gives 500 and one of 1 gives 0. The factors
    // are doubles because the product of two large sides would overflow an int.
    return double(w) * double(h) / 1000000.0 <= double(MP_UI_GetPreviewSize()) ? 500 : 0;
}
