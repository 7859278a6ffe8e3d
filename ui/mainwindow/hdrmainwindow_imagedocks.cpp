// The histogram and EXIF docks and the crop window wired to the window's display, document and save
// roads.
#include "hdrmainwindow.h"

#include "buildform.h"
#include "hdrcropwindow.h"
#include "hdrgeometrypainter.h"
#include "hdrexifdockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "resultwriter.h"

#include <QCheckBox>
#include <QPainter>
#include <QPointer>

void HDRMainWindow::connectImageDocks() {
    HDRHistogramDockWidget* dock = m_pHistogramDock;
    // The dock's five boxes are the histogram switches, read at every request.
    const auto readSwitches = [this, dock] {
        const QCheckBox* boxes[5] = {dock->m_pLuminanceCheckBox, dock->m_pRedCheckBox, dock->m_pGreenCheckBox,
                                     dock->m_pBlueCheckBox, dock->m_pCumulativeCheckBox};
        for (int i = 0; i < 5; ++i)
            m_bHistogramSwitches[i] = boxes[i]->isChecked();
    };
    connect(dock, &HDRHistogramDockWidget::updateHistogram, this, [this, readSwitches] {
        readSwitches();
        updateHistogram();
    });
    connect(dock, &HDRHistogramDockWidget::showHistogram, this, [this, readSwitches] {
        readSwitches();
        showHistogram();
    });
    connect(this, &HDRMainWindow::histogramPictureReady, dock,
            [dock](const QPixmap& large, const QPixmap&) { dock->SetPixmap(large); });

    connect(this, &HDRMainWindow::documentReset, this, [this] {
        m_pExifDock->ShowDefaultCategories();
        if (lumivo::isLaterForm())
            m_pCropWindow->Reset();
    });
    // The writer draws the caption with the crop window's painter, for as long as the window lives.
    resultwriter::SetCaptionPainter(
        [crop = QPointer<CCropWindow>(m_pCropWindow)](QPaintDevice* device, const SCropData& data) {
            if (!crop || !device)
                return;
            QPainter painter(device);
            if (painter.isActive())
                crop->DrawText(painter, data);
        });
    const auto result = [this](const unsigned short*& buffer, int& width, int& height) {
        buffer = GetActualResultBuffer(&width, &height);
        return buffer != nullptr;
    };
    m_pCropWindow->SetResultSource(result);
    m_pGeometryPainter->SetResultSource(result);
}
