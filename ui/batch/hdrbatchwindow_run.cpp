// The work of the batch window on the series it has found: the preview passes, and the run that turns
// every active series into one output file on a worker thread.
#include "hdrbatchwindow.h"

#include "MP_helpers.h"
#include "MP_state.h"
#include "batchrules.h"
#include "exposureseries.h"
#include "hdroperatordockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrdialogs.h"
#include "hdrprogresswindow.h"
#include "labelledtext.h"
#include "postprocessing.h"
#include "resultwriter.h"
#include "safefile.h"
#include "stencillist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

/// What the preset calculations read while a run is under way: the values the interface had when the
/// run started, and no document to mark (the run's series is not the document).
class CRunEnvironment : public IPostProcessingEnvironment {
  public:
    explicit CRunEnvironment(const IPostProcessingEnvironment* from) {
        if (!from)
            return;
        m_bPanel = from->HasPanel();
        m_iFilm = from->FilmTypeIndex();
        m_fIntensity = from->FilmIntensity();
        m_fGraining = from->FilmGraining();
        m_Types = from->FilmTypes();
        m_Locale = from->Locale();
        m_bEmotion = from->Emotion(m_fEmotion);
    }
    bool HasPanel() const override { return m_bPanel; }
    int FilmTypeIndex() const override { return m_iFilm; }
    float FilmIntensity() const override { return m_fIntensity; }
    float FilmGraining() const override { return m_fGraining; }
    QVector<SFilmType> FilmTypes() const override { return m_Types; }
    QString Locale() const override { return m_Locale; }
    bool Emotion(float* values) const override {
        if (m_bEmotion)
            std::copy(std::begin(m_fEmotion), std::end(m_fEmotion), values);
        return m_bEmotion;
    }

  private:
    bool m_bPanel = false;
    int m_iFilm = 0;
    float m_fIntensity = 0.0f, m_fGraining = 0.0f;
    QVector<SFilmType> m_Types;
    QString m_Locale = QStringLiteral("en_GB");
    bool m_bEmotion = false;
    float m_fEmotion[7] = {};
};

} // namespace

// --- previews ---

void HDRBatchPreviewsThread::run() {
    for (unsigned i = 0; i < m_uiCount && !m_bStop; ++i)
        emit calculatePreview(quint32(i));
}

SBatchOperator HDRBatchWindow::currentOperator() const {
    SBatchOperator op;
    if (m_pOperatorDock) {
        op.kernel = m_pOperatorDock->GetKernelName();
        m_pOperatorDock->GetParameterValues(&op.parameters[0][0]);
    }
    if (m_pPresetsDock && int(s_uiCurrentPPPresetIdx) < m_pPresetsDock->GetPresetCount())
        op.preset = m_pPresetsDock->GetPresetGroupBox(s_uiCurrentPPPresetIdx)->m_pPostProcessing;
    return op;
}

void HDRBatchWindow::startPreviewCalculation(int first, int second, bool withHDR) {
    if (m_bLoading)
        return;
    m_bPreviewWithHDR = withHDR;
    if (!m_BatchExposures.isEmpty()) {
        m_pAllActiveButton->setEnabled(true);
        m_pAllInactiveButton->setEnabled(true);
        m_pOnePicSeriesButton->setEnabled(true);
        stopPreviewCalculation();
        m_iPreviewFirst = first;
        m_iPreviewSecond = second;
        m_pStatusLabel->setText(tr("Previews der gefundenen Belichtungsreihen werden erzeugt..."));
        m_pPreviewsThread = new HDRBatchPreviewsThread(unsigned(m_BatchExposures.size()));
        // The pass is known by its number: the next feeder may be made at the address of a stopped one,
        // whose requests and end may still be on their way.
        const quint64 pass = ++m_uiPreviewPass;
        connect(
            m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this,
            [this, pass](quint32 uiPreviewIdx) {
                if (pass == m_uiPreviewPass)
                    calculatePreview(uiPreviewIdx);
            },
            Qt::QueuedConnection);
        connect(
            m_pPreviewsThread, &QThread::finished, this,
            [this, pass] {
                if (pass == m_uiPreviewPass)
                    previewsThreadFinished();
            },
            Qt::QueuedConnection);
        m_pPreviewsThread->start(QThread::IdlePriority);
    } else {
        showNoSeries();
        m_pProgressBar->setValue(0);
        m_bPreviewsReady = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
    }
}

void HDRBatchWindow::stopPreviewCalculation() {
    m_bPreviewsReady = false;
    ++m_uiPreviewPass;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->m_bStop = true;
        m_pPreviewsThread->wait();
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewFirst = m_iPreviewSecond = -1;
}

void HDRBatchWindow::calculatePreview(quint32 uiPreviewIdx) {
    // only the running pass asks (requests of a stopped one never get here); a box that is gone is skipped
    const int i = int(uiPreviewIdx);
    if (i >= m_BatchExposures.size() || !m_BatchExposures[i])
        return;
    if ((m_iPreviewFirst == -1 && m_iPreviewSecond == -1) || i == m_iPreviewFirst || i == m_iPreviewSecond)
        m_BatchExposures[i]->CalculatePreview(currentOperator(), m_bPreviewWithHDR);
    const float maximum = float(m_pProgressBar->maximum());
    m_pProgressBar->setValue(
        int(maximum * 0.8f + maximum * 0.19999999f * float(i + 1) / float(m_BatchExposures.size())));
}

void HDRBatchWindow::previewsThreadFinished() {
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewFirst = m_iPreviewSecond = -1;
    // The series browser has no status line and no run whose log could name the files it left out of its
    // list: once its series show, a log names them, once for each time the folder is read.
    if (m_iWindowMode != 0 && (m_LeftOut.Total() > 0 || m_iDamaged > 0) && !m_bLeftOutTold) {
        m_bLeftOutTold = true;
        showLeftOutLogLater(false);
    }
    m_pStatusLabel->setText(readyText());
    QMutexLocker lock(&m_Mutex);
    m_bPreviewsReady = true;
    if (m_bStartRequested)
        startBatchProcess();
}

// --- the run ---

bool HDRBatchWindow::IsBusy() const {
    return m_pSourceTimer->isActive() || m_bLoading || (m_pPreviewsThread && !m_bPreviewsReady) ||
           m_pProcessThread || m_pProgressThread;
}

void HDRBatchWindow::startClicked() {
    // while the folder is still searched or loaded its series are yet to come: the start waits for them
    if (m_sSourcePath.isEmpty() || (!m_bLoading && getNumVisibleBatchExposures() == 0)) {
        selectSource();
        if (m_sSourcePath.isEmpty())
            return;
    }
    const auto validTarget = [this] {
        const QFileInfo info(m_pTargetPathEdit->text());
        return !m_pTargetPathEdit->text().isEmpty() && info.isAbsolute() && info.isDir();
    };
    if (!validTarget()) {
        selectTarget();
        if (!validTarget())
            return;
    }
    // a folder that takes no file is told now, not after every series was computed for nothing
    if (!m_pResortOnlyCheckBox->isChecked() && !targetTakesFiles())
        return;
    QMutexLocker lock(&m_Mutex);
    m_bStartRequested = true;
    if (m_bLoading || !m_bPreviewsReady) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    startBatchProcess();
}

QString HDRBatchWindow::readyText() const {
    return m_LeftOut.Total() > 0
               ? tr("Belichtungsreihen anpassen oder Berechnung starten. Nicht übernommen: %1")
                     .arg(leftOutText())
               : tr("Belichtungsreihen anpassen oder Berechnung starten");
}

bool HDRBatchWindow::targetTakesFiles() {
    const QString target = m_pTargetPathEdit->text();
    safefile::CReplacingFile probe(target + "/" + batchrules::FreeOutputName(target + "/", "lumivo", ".tmp"));
    if (probe.Open()) {
        // the probe is removed again: nothing is committed; a refusal said before is over, and whatever
        // else the status line says (a scan or the previews still running) stays
        if (!m_strTargetRefusal.isEmpty() && m_pStatusLabel->text() == m_strTargetRefusal)
            m_pStatusLabel->setText(readyText());
        m_strTargetRefusal.clear();
        return true;
    }
    const QString why = lumivo::withSystemReason(
        lumivo::labelled(tr("In den Zielordner kann nicht geschrieben werden"), target), probe.Error());
    m_strTargetRefusal = why;
    m_pStatusLabel->setText(why);
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), why, QString(), tr("Ok"));
    box.exec();
    return false;
}

void HDRBatchWindow::startBatchProcess() {
    if (m_pProgressThread)
        return;
    m_bStartRequested = false;
    m_pProgressThread = new HDRProgressThread(1, 0);
    updateLeftOutButton();
    m_bCancelRequested = false;
    HDRProgressThread::OpenCategory(PROGRESS_BATCH, true);
    HDRProgressThread::AddMessage(PROGRESS_BATCH, tr("Progress Stapelverarbeitung starten"),
                                  PROGRESS_WARNING);
    // the files of the source folder that became no series: the errors make the window wait to be read
    for (const SMessage& fault : std::as_const(m_SourceFaults))
        HDRProgressThread::AddMessage(fault);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));

    // the worker reads none of the widgets: everything it needs is taken here, on the GUI thread
    m_pRun = std::make_unique<SBatchRun>();
    m_pRun->target = m_pTargetPathEdit->text();
    m_pRun->ending = m_pFormatCombo->currentData().toString();
    m_pRun->op = currentOperator();
    if (m_pRun->op.preset) {
        // what the look's file held that the run goes without (a filter the program does not know)
        if (const QString fault = HDRPresetsDockWidget::ReadFault(m_pRun->op.preset); !fault.isEmpty())
            HDRProgressThread::AddMessage(PROGRESS_BATCH, fault, PROGRESS_WARNING);
        m_pRun->preset = std::make_unique<CPostProcessing>(*m_pRun->op.preset);
        m_pRun->op.preset = m_pRun->preset.get();
    }
    for (int i = 0; i < m_BatchExposures.size(); ++i) {
        HDRBatchExposureWidget* box = m_BatchExposures[i];
        SBatchJob job;
        job.index = quint32(i);
        if (box) {
            box->RememberFilePaths();
            job.active = box->isVisible() && box->Series() && (!box->isCheckable() || box->isChecked());
            job.title = box->title();
            job.files = box->m_FilePaths;
        }
        m_pRun->jobs.append(job);
    }

    if (m_pResortOnlyCheckBox->isChecked()) {
        resortRun();
        batchProcessFinished();
        return;
    }
    if (HDRProgressWindow* window = m_pProgressThread->Window())
        if (QPushButton* cancel = window->EnableCancelButton(true))
            connect(cancel, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
    m_pSavedEnvironment = CPostProcessing::Environment();
    m_pRunEnvironment = std::make_unique<CRunEnvironment>(m_pSavedEnvironment);
    CPostProcessing::SetEnvironment(m_pRunEnvironment.get());
    CStencilCorrection::TakeSnapshot(); // the run repairs with the painter's stencils as they are now
    m_pProcessThread = new HDRBatchProcessThread(this);
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this,
            &HDRBatchWindow::disableBatchExposure, Qt::QueuedConnection);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished,
            Qt::QueuedConnection);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchProcessThread::run() { m_pWindow->processRun(); }

void HDRBatchWindow::processRun() {
    const SBatchRun& run = *m_pRun;
    const int boxes = run.jobs.size();
    int active = 0;
    for (const SBatchJob& job : run.jobs)
        active += job.active ? 1 : 0;
    MP_UI_SetAnimCount(0.0f);
    int done = 0, written = 0, failed = 0, unsaved = 0;
    double elapsed = 0.0;
    if (boxes == 0 || m_bCancelRequested)
        return;
    for (int i = boxes - 1; i >= 0; --i) {
        const SBatchJob& job = run.jobs[i];
        if (job.active) {
            MP_UI_SetNewRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double t0 = MP_UI_GetActualTime();
            int width = 0, height = 0, space = -1;
            QString master;
            bool saved = false;
            if (!batchrules::IsSafeTitle(job.title)) {
                HDRProgressThread::AddMessage(
                    PROGRESS_BATCH, lumivo::labelled(tr("Ungültiger Name der Belichtungsreihe"), job.title),
                    PROGRESS_ERROR);
            } else if (unsigned short* buffer = HDRBatchExposureWidget::CalculateResult(
                           job.files, job.title, run.op, &width, &height, &master, &space)) {
                const QString folder = run.target + "/";
                bool shortened = false;
                const QString name = batchrules::FreeOutputName(folder, job.title, run.ending, &shortened);
                // the file does not carry the series' title whole: the photographer looks for it by this
                // name, so the run's end waits until the line has been read
                if (shortened) {
                    HDRProgressThread::AddMessage(
                        PROGRESS_BATCH,
                        lumivo::labelled(tr("Der Name ist für das Dateisystem zu lang und wurde gekürzt"),
                                         name),
                        PROGRESS_WARNING);
                    HDRProgressThread::KeepOpenToRead();
                }
                HDRProgressThread::AddMessage(PROGRESS_BATCH, tr("Speichere %1").arg(name), PROGRESS_NORMAL);
                resultwriter::SRequest request;
                request.path = folder + name;
                request.buffer = buffer;
                request.width = width;
                request.height = height;
                request.masterPath = master;
                request.colourSpace = space;
                int error = 0;
                request.writeError = &error;
                // the saving category's own messages do not reach the run's locked log: say it here, with
                // the system's words for why where it gave them (a full disk)
                if (resultwriter::Save(request)) {
                    saved = true;
                    ++written;
                } else {
                    ++unsaved;
                    HDRProgressThread::AddMessage(
                        PROGRESS_BATCH,
                        lumivo::withSystemReason(
                            lumivo::labelled(tr("Die Datei konnte nicht gespeichert werden"), request.path),
                            error),
                        PROGRESS_ERROR);
                }
            }
            ++done;
            failed += saved ? 0 : 1;
            elapsed += MP_UI_CalcTimeDifference(t0);
            const double remaining = elapsed * double(active - done) / double(done);
            // only a result on the disk counts as completed; a lost one is told in the same line
            HDRProgressThread::AddMessage(PROGRESS_BATCH,
                                          batchrules::ProgressText(written, active, remaining, failed),
                                          failed > 0 ? PROGRESS_ERROR : PROGRESS_WARNING);
            // a series whose result was lost stays in the list, to be started again
            if (saved)
                emit m_pProcessThread->removeBatchExposure(job.index);
        }
        HDRProgressThread::AddMessage(PROGRESS_BATCH, 1.0f - float(i) / float(boxes));
        if (i == 0 || m_bCancelRequested)
            break;
    }
    // A run that produced nothing must not end like one that did: as an error, the progress window stays
    // until the photographer has read why.
    if (active > 0 && written == 0)
        HDRProgressThread::AddMessage(PROGRESS_BATCH, tr("Es wurde keine Ergebnisdatei gespeichert."),
                                      PROGRESS_ERROR);
    else if (unsaved > 0) // each series that failed otherwise has its own line above, with its cause
        HDRProgressThread::AddMessage(
            PROGRESS_BATCH, tr("%n Ergebnisdatei(en) konnte(n) nicht gespeichert werden.", nullptr, unsaved),
            PROGRESS_ERROR);
    m_pRun->failed = failed;
    m_pRun->unsaved = unsaved;
}

void HDRBatchWindow::resortRun() {
    const SBatchRun& run = *m_pRun;
    const int boxes = run.jobs.size();
    for (int i = boxes - 1; i >= 0; --i) {
        const SBatchJob& job = run.jobs[i];
        if (job.active) {
            // every move stays inside the target folder: a title that would lead elsewhere moves nothing
            const QString folder = batchrules::ResortFolder(run.target, job.title);
            if (folder.isEmpty()) {
                HDRProgressThread::AddMessage(
                    PROGRESS_BATCH, lumivo::labelled(tr("Ungültiger Name der Belichtungsreihe"), job.title),
                    PROGRESS_ERROR);
            } else {
                QDir().mkpath(folder);
                for (const SExposure& file : job.files) {
                    const QString destination = folder + "/" + file.path.mid(file.path.lastIndexOf('/') + 1);
                    if (QFileInfo(destination).absoluteFilePath() == QFileInfo(file.path).absoluteFilePath())
                        continue;
                    if (QFile::copy(file.path, destination))
                        QFile::remove(file.path);
                }
            }
        }
        removeBatchExposure(quint32(i));
        HDRProgressThread::AddMessage(PROGRESS_BATCH, 1.0f - float(i) / float(boxes));
    }
    HDRProgressThread::AddMessage(PROGRESS_BATCH, 1.0f);
}

void HDRBatchWindow::disableBatchExposure(quint32 exp) {
    if (int(exp) >= m_BatchExposures.size() || !m_BatchExposures[int(exp)])
        return;
    HDRBatchExposureWidget* box = m_BatchExposures[int(exp)];
    forgetCut(box);
    clearPreviewLabel();
    box->setChecked(false);
    box->hide();
    box->DeleteExposureSeries();
    renumberSeries();
}

void HDRBatchWindow::removeBatchExposure(quint32 exp) {
    if (int(exp) >= m_BatchExposures.size() || !m_BatchExposures[int(exp)])
        return;
    HDRBatchExposureWidget* box = m_BatchExposures[int(exp)];
    forgetCut(box);
    m_pSeriesLayout->removeWidget(box);
    delete box;
    m_BatchExposures[int(exp)] = nullptr;
    renumberSeries();
}

void HDRBatchWindow::progressCancelRequested() {
    // after the run the button closes the log (the progress service does that); nothing is cancelled
    if (!m_pProcessThread || m_pProcessThread->isFinished())
        return;
    if (!m_bCancelRequested)
        HDRProgressThread::AddMessage(PROGRESS_BATCH, tr("Wird abgebrochen"), PROGRESS_WARNING);
    m_bCancelRequested = true;
}

void HDRBatchWindow::batchProcessFinished() {
    if (m_pProcessThread) {
        m_pProcessThread->wait();
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    if (m_pRunEnvironment) {
        CPostProcessing::SetEnvironment(m_pSavedEnvironment);
        m_pRunEnvironment.reset();
        m_pSavedEnvironment = nullptr;
    }
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    updateLeftOutButton();
    const int failed = m_pRun ? m_pRun->failed : 0;
    const int unsaved = m_pRun ? m_pRun->unsaved : 0;
    m_pRun.reset();
    if (failed == 0) {
        defaultClicked();
        return;
    }
    // The series whose results were lost stay with the folders and settings they were computed with:
    // once the cause is mended (room on the disk, another target), a start tries them again. A series that
    // gave no result (its files gone, an invalid title) is no save failure: the log named its own cause.
    m_pStatusLabel->setText(
        unsaved == failed
            ? tr("%n Belichtungsreihe(n) nicht gespeichert; sie bleiben in der Liste für einen neuen Start.",
                 nullptr, failed)
            : tr("%n Belichtungsreihe(n) ohne Ergebnis; das Protokoll nannte die Ursache(n). Sie bleiben in "
                 "der Liste.",
                 nullptr, failed));
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    m_bStartRequested = false;
}
