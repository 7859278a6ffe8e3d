// The two entries of the batch window: the series browser (menu, tool bar, a dropped folder) and batch
// processing (file menu). Both give up the current document first and open the series chosen in the
// window afterwards.
#include "hdrmainwindow.h"
#include "hdrbatchwindow.h"

#include "MP_buffers.h"
#include "buildform.h"
#include "hdrprogresswindow.h"

#include <QAction>

void HDRMainWindow::exposureSeriesBrowse() { runBatchWindow(1); }

void HDRMainWindow::batchProcessing() { runBatchWindow(0); }

void HDRMainWindow::runBatchWindow(int mode) {
    if (!m_pBatchWindow)
        return;
    // Held to the end: a hand-over that arrives while the window is open comes after what it opens.
    HDRCalculationScope holdsDocument;
    if (m_pExposureSeries && !newProject())
        return;
    // The Vantrel form lets the photographer set up the RAW development before a batch.
    if (mode == 0 && !lumivo::isLaterForm())
        rawDevelopment();
    countStatistic(mode == 0 ? "m_iBatchProcessingOpened" : "m_iImageBrowserOpened");
    m_pBatchWindow->setWindowMode(mode);
    m_pBatchWindow->Run();
    QVector<SExposure> files = m_pBatchWindow->m_OpenAsProjectFiles;
    m_pBatchWindow->m_OpenAsProjectFiles.clear();
    if (!files.isEmpty()) {
        MP_ClearBuffer();
        loadExposureLatitudeVecSExp(files);
        return;
    }
    saveProjectAct->setEnabled(false);
    newProject();
}
