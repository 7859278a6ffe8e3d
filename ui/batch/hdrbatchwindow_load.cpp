// The batch window's source road: the folder is searched on a thread of its own, every image file is
// decoded on a load thread in waves, and the decoded images are grouped into series boxes. Nothing here
// waits without bound: a scan that is no longer wanted is dropped, and a decode that does not return is
// left to end on its own.
#include "hdrbatchwindow.h"

#include "MP_luminance.h"
#include "admission.h"
#include "batchrules.h"
#include "buildform.h"
#include "decodeapart.h"
#include "exposureseries.h"
#include "imageloader.h"
#include "labelledtext.h"
#include "modelservices.h"
#include "regularfile.h"
#include "shortfile.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// How long a stop waits for the decodes under way before it leaves them to end on their own. A decode
/// normally ends well within it; one that does not (a file that blocks its reader) must not hold the
/// window, and with it the whole program, for good.
constexpr int kStopWaitMs = 2000;

std::atomic<HDRBatchLoadThread::Observer> s_LoadObserver{nullptr};

} // namespace

// --- scan thread ---

HDRBatchScanThread::HDRBatchScanThread(const QString& folder, bool recursive, quint64 generation,
                                       std::shared_ptr<std::atomic<bool>> cancel)
    : m_sFolder(folder), m_bRecursive(recursive), m_uiGeneration(generation), m_pCancel(std::move(cancel)) {}

void HDRBatchScanThread::run() {
    // Only regular files count: a named pipe, a socket or a device among the images would block the
    // decode that opens it. The image endings are taken as the walk goes, so that a search of a big tree
    // neither keeps nor sorts the names of all its other files. An entry of an image name that is a
    // folder, a link leading nowhere, a pipe or a device is never read, but named: the photographer looks
    // for it.
    int total = 0;
    QStringList kept, links, folders, special;
    const auto take = [&](const QString& path) {
        const QFileInfo info(path);
        if (info.isDir()) {
            if (batchrules::IsBatchImagePath(path))
                folders << path;
            return;
        }
        if (info.isSymLink() && !info.exists()) {
            if (batchrules::IsBatchImagePath(path))
                links << path;
            return;
        }
        if (!lumivo::IsRegularFile(path)) {
            if (batchrules::IsBatchImagePath(path))
                special << path;
            return;
        }
        ++total;
        if (batchrules::IsBatchImagePath(path))
            kept << path;
    };
    if (m_bRecursive) {
        // Hidden folders and files below the source are left out, as the source's own hidden files are:
        // a hidden folder is searched only when the photographer chooses it as the source.
        QDirIterator it(QFileInfo(m_sFolder).absoluteFilePath(),
                        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (!m_pCancel->load() && it.hasNext())
            take(it.next());
        if (m_pCancel->load())
            return;
        // Folder by folder, each one's pictures together: a series never takes pictures of two folders,
        // and a sub-folder's pictures must not come between those of its parent.
        const auto byFolder = [](const QString& a, const QString& b) {
            const QFileInfo fa(a), fb(b);
            const QString da = fa.path().toLower(), db = fb.path().toLower();
            if (da != db)
                return da < db;
            if (fa.path() != fb.path()) // folders whose names differ only in case
                return fa.path() < fb.path();
            return HDRBatchWindow::caseInsensitiveLessThan(fa.fileName(), fb.fileName());
        };
        for (QStringList* list : {&kept, &links, &folders, &special})
            std::sort(list->begin(), list->end(), byFolder);
    } else {
        const QDir dir(m_sFolder);
        for (const QString& name : dir.entryList(
                 {"*.*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name))
            take(m_sFolder + "/" + name);
    }
    if (!m_pCancel->load())
        emit scanned(m_uiGeneration, total, kept, links, folders, special);
}

// --- load threads ---

HDRBatchLoadThread::HDRBatchLoadThread(const QString& path) : m_sPath(path) {
    // An abandoned thread is no longer the window's: it cleans up after itself once its decode returns.
    // The connection exists from the start, so that no end can slip between a stop and the abandoning.
    connect(this, &QThread::finished, this, [this] {
        if (!m_bAbandoned)
            return;
        ReleaseBitmap();
        deleteLater();
    });
}

HDRBatchLoadThread::Observer HDRBatchLoadThread::SetObserver(Observer observer) {
    return s_LoadObserver.exchange(observer);
}

void HDRBatchLoadThread::Abandon() { m_bAbandoned = true; }

void HDRBatchLoadThread::ReleaseBitmap() {
    if (m_pBitmap) {
        FreeImage_Unload(m_pBitmap);
        m_pBitmap = nullptr;
    }
}

void HDRBatchLoadThread::run() {
    if (Observer observer = s_LoadObserver.load())
        observer(m_sPath, true);
    // the file may have been replaced since the scan: only a regular file is ever opened
    const QByteArray path = modelservices::LibraryPath(m_sPath);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        m_iOpenError = errno;
    } else if (S_ISREG(info.st_mode)) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            m_iOpenError = errno;
        else
            ::close(fd);
    }
    // the checks of the window's load: a file it refuses is refused here with the same cause
    admission::SRead read;
    read.anyTypeByName = true;
    const admission::SAdmission admitted =
        m_iOpenError ? admission::SAdmission() : admission::Admit(m_sPath, read);
    const FREE_IMAGE_FORMAT format = admitted.type;
    m_sFailure = admitted.refusal;
    m_Fault = admitted.fault;
    if (m_sFailure.isEmpty() && format != FIF_UNKNOWN) {
        m_pBitmap =
            CLoadThread::DecodeTellingDamage(format, path, (format == FIF_RAW || format == FIF_JPEG) ? 1 : 0,
                                             &m_bDamaged, &m_sFailure, &m_Fault);
        // the decoders of uncompressed pictures read what there is and say nothing of the rest
        m_bDamaged = m_pBitmap && (m_bDamaged || admitted.claim.damaged ||
                                   shortfile::EndsBeforeItsPixels(m_sPath, format));
        if (!m_pBitmap && m_sFailure.isEmpty() && CLoadThread::GivesNothingWhenDamaged(format))
            m_sCause = CLoadThread::UnreadableText();
    }
    // a file of no picture format by its content that was taken by its name: whatever its reading said, it
    // holds no picture (unless it holds no byte or its own header was refused, or nothing could tell its
    // type or read it: an empty file is refused untyped)
    const bool typed = format != FIF_UNKNOWN || admitted.refusal.isEmpty();
    m_bNoPicture = !m_pBitmap && !m_iOpenError && typed && m_Fault != decodeapart::Fault::HelperMissing &&
                   admitted.claim.fault == claimedsize::FAULT_NONE && S_ISREG(info.st_mode) &&
                   admitted.content == FIF_UNKNOWN;
    if (Observer observer = s_LoadObserver.load())
        observer(m_sPath, false);
}

// --- scan and load ---

void HDRBatchWindow::startImageLoading() {
    stopImageLoading();
    if (lumivo::isLaterForm()) {
        std::printf("LoadPath: %s\n", QFile::encodeName(m_sSourcePath).constData());
        std::fflush(stdout);
    }
    if (m_sSourcePath.isEmpty()) {
        acceptScan(0, QStringList());
        return;
    }
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    const quint64 generation = ++m_uiScanGeneration;
    m_pScanCancel = std::make_shared<std::atomic<bool>>(false);
    auto* scan =
        new HDRBatchScanThread(m_sSourcePath, m_pRecursiveCheckBox->isChecked(), generation, m_pScanCancel);
    connect(scan, &HDRBatchScanThread::scanned, this, &HDRBatchWindow::sourceScanned, Qt::QueuedConnection);
    // the scan owns itself: a dropped one may still be walking when the window has moved on or is gone
    connect(scan, &QThread::finished, scan, &QObject::deleteLater);
    // searching is the first part of loading: previews and a start wait for it as for the decodes
    m_bLoading = true;
    showScanning(true);
    scan->start(QThread::LowPriority);
}

void HDRBatchWindow::sourceScanned(quint64 generation, int total, QStringList files, QStringList links,
                                   QStringList folders, QStringList special) {
    if (generation != m_uiScanGeneration || !m_pScanCancel)
        return;
    m_pScanCancel.reset();
    showScanning(false);
    for (const QString& link : std::as_const(links))
        leaveOut(link, m_LeftOut.noFile, tr("Die Verknüpfung führt zu keiner Datei."), PROGRESS_ERROR);
    for (const QString& folder : std::as_const(folders))
        leaveOut(folder, m_LeftOut.noFile, tr("Das ist ein Ordner, keine Bilddatei."), PROGRESS_ERROR);
    for (const QString& entry : std::as_const(special))
        leaveOut(entry, m_LeftOut.noFile, tr("Das ist keine reguläre Datei."), PROGRESS_ERROR);
    acceptScan(total, files);
}

void HDRBatchWindow::acceptScan(int total, const QStringList& files) {
    std::printf("Batchfiles before Extension Filter: %d\n", total);
    std::printf("Batchfiles after Extension Filter: %d\n", int(files.size()));
    std::fflush(stdout);
    if (files.isEmpty()) {
        m_bLoading = false;
        showNoSeries();
        updateLeftOutButton();
        if (m_LeftOut.Total() > 0)
            showLeftOutLogLater(true);
        // a start pressed while the folder was searched has nothing to wait for any more
        if (m_bStartRequested) {
            m_pStartButton->setText(tr("Starten"));
            m_pStartButton->setEnabled(true);
        }
        return;
    }
    for (const QString& path : files) {
        auto* thread = new HDRBatchLoadThread(path);
        const quint64 generation = m_uiLoadGeneration;
        // Threads are told apart by their generation, not by their address: a notification still on its
        // way from a discarded thread may carry the address of a new one.
        connect(
            thread, &QThread::finished, this,
            [this, thread, generation] {
                if (generation == m_uiLoadGeneration)
                    loadThreadEnded(thread);
            },
            Qt::QueuedConnection);
        m_LoadThreads.append(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Belichtungsreihen durchsucht..."));
    m_bLoading = startLoadThreads();
    if (m_bLoading) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

void HDRBatchWindow::dropSourceScan() {
    ++m_uiScanGeneration;
    if (m_pScanCancel) {
        m_pScanCancel->store(true);
        m_pScanCancel.reset();
    }
    showScanning(false);
}

void HDRBatchWindow::showScanning(bool scanning) {
    if (scanning) {
        m_pProgressBar->setRange(0, 0);
        m_pProgressBar->setEnabled(true);
    } else if (m_pProgressBar->maximum() == 0) {
        m_pProgressBar->setRange(0, 100);
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(false);
    }
}

bool HDRBatchWindow::startLoadThreads() {
    QMutexLocker lock(&m_Mutex);
    const int n = int(s_uiNumExposuresPerSeries);
    const int wave = n == 0 ? qMax(1, QThread::idealThreadCount()) : n;
    int started = 0;
    for (QThread* thread : std::as_const(m_LoadThreads)) {
        if (started >= wave)
            break;
        if (thread->isRunning() || thread->isFinished())
            continue;
        thread->start(QThread::IdlePriority);
        ++started;
    }
    m_uiRunningLoadThreads += unsigned(started);
    return started > 0;
}

void HDRBatchWindow::stopImageLoading() {
    dropSourceScan();
    // from here on, notifications of the present threads change nothing
    ++m_uiLoadGeneration;
    {
        QMutexLocker lock(&m_Mutex);
        const QDeadlineTimer deadline(kStopWaitMs);
        for (QThread* thread : std::as_const(m_LoadThreads)) {
            auto* load = static_cast<HDRBatchLoadThread*>(thread);
            if (load->isRunning() && !load->wait(deadline)) {
                // It touches only its own path and picture, which live as long as it does.
                load->Abandon();
                continue;
            }
            // a decode that ended but was not taken over yet still holds its bitmap
            load->ReleaseBitmap();
            delete load;
        }
        m_LoadThreads.clear();
        m_EndedLoads.clear();
        m_iNextLoadTaken = 0;
    }
    m_uiLoadedImages = 0;
    m_uiRunningLoadThreads = 0;
    m_SourceFaults.clear();
    m_LeftOut = SLeftOut();
    m_iDamaged = 0;
    m_bLeftOutTold = false;
    m_pLoadRun = std::make_unique<admission::CRun>();
    m_bLoading = false;
    updateLeftOutButton();
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::loadThreadEnded(HDRBatchLoadThread* thread) {
    // Which series a picture joins depends on the pictures before it: taken over in the order the decodes
    // of a wave happen to end, the same folder grouped differently from one time to the next.
    m_EndedLoads.insert(thread);
    const quint64 generation = m_uiLoadGeneration;
    while (generation == m_uiLoadGeneration && m_iNextLoadTaken < m_LoadThreads.size()) {
        auto* next = static_cast<HDRBatchLoadThread*>(m_LoadThreads[m_iNextLoadTaken]);
        if (!m_EndedLoads.remove(next))
            return;
        ++m_iNextLoadTaken;
        loadThreadFinished(next);
    }
}

void HDRBatchWindow::loadThreadFinished(HDRBatchLoadThread* thread) {
    // Only the threads of the running load get here (see acceptScan): every one of them is in
    // m_LoadThreads and counts among the running ones.
    QMutexLocker lock(&m_Mutex);
    FIBITMAP* bitmap = thread->m_pBitmap;
    auto* exposure = new CExposureBatch;
    bool ok = false;
    // what kept a file from being read at all, in its own words
    if (thread->m_iOpenError)
        leaveOut(thread->m_sPath, m_LeftOut.unreadable,
                 lumivo::withSystemReason(tr("Die Datei kann nicht geöffnet werden"), thread->m_iOpenError),
                 PROGRESS_ERROR);
    else if (!thread->m_sCause.isEmpty())
        leaveOut(thread->m_sPath, m_LeftOut.unreadable, thread->m_sCause, PROGRESS_ERROR);
    else if (thread->m_bNoPicture)
        leaveOut(thread->m_sPath, m_LeftOut.unreadable, tr("Der Inhalt der Datei ist kein Bild."),
                 PROGRESS_ERROR);
    else if (!thread->m_sFailure.isEmpty()) {
        // a missing helper is no fault of the file's, and the same for every file: said once for the load
        switch (m_pLoadRun->Tell(thread->m_Fault)) {
        case admission::CRun::ETell::WithFile:
            leaveOut(thread->m_sPath, m_LeftOut.unreadable, thread->m_sFailure, PROGRESS_ERROR);
            break;
        case admission::CRun::ETell::Alone:
            m_SourceFaults << SMessage{PROGRESS_BATCH, thread->m_sFailure, PROGRESS_ERROR, -1.f};
            ++m_LeftOut.unreadable;
            break;
        case admission::CRun::ETell::Not: ++m_LeftOut.unreadable; break;
        }
    } else {
        // no progress window shows these lines now: the run's log names the files later (or, when the
        // folder gives no series at all, the log of the scan itself)
        const modelservices::CErrorLines said;
        ok = exposure->Load(thread->m_sPath, bitmap);
        const bool small = ok && FreeImage_HasPixels(bitmap) && !CExposureBatch::IsLargeEnough(bitmap);
        if (small) {
            ok = false;
            leaveOut(thread->m_sPath, m_LeftOut.tooSmall,
                     tr("Das Bild misst %1 × %2 Pixel; übernommen werden nur Bilder ab %3 Pixel Breite und "
                        "Höhe.")
                         .arg(FreeImage_GetWidth(bitmap))
                         .arg(FreeImage_GetHeight(bitmap))
                         .arg(CExposureBatch::kMinimumSide),
                     PROGRESS_ERROR);
        } else {
            ok = ok && exposure->Prepare(bitmap, thread->m_fValue);
            if (!ok)
                ++m_LeftOut.unreadable;
        }
        const QStringList lines = said.Lines();
        for (const QString& line : lines)
            m_SourceFaults << SMessage{PROGRESS_BATCH, line, PROGRESS_ERROR, -1.f};
        // a picture the decoder gave without pixels is dropped without a word of the loader's
        if (!ok && !small && lines.isEmpty())
            m_SourceFaults << SMessage{
                PROGRESS_BATCH,
                lumivo::labelled(
                    CExposure::ExtractFileName(thread->m_sPath),
                    QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.")),
                PROGRESS_ERROR, -1.f};
    }
    if (ok && thread->m_bDamaged) {
        // marked on its thumbnail; the browser, which has no run to tell it, names it in its log
        exposure->SetDamaged(true);
        ++m_iDamaged;
        if (m_iWindowMode != 0)
            m_SourceFaults << SMessage{PROGRESS_BATCH,
                                       lumivo::labelled(CExposure::ExtractFileName(thread->m_sPath),
                                                        CLoadThread::DamagedText()),
                                       PROGRESS_ERROR, -1.f};
    }
    if (ok) {
        const int n = int(s_uiNumExposuresPerSeries);
        std::vector<batchrules::SCandidate> newestFirst;
        std::vector<int> indexes;
        float luminance = 0.0f;
        if (n == 0) {
            exposure->SetDateTime(bitmap);
            luminance = MP_UI_GetAverageLuminanceFull(exposure->GetPreviewBuffer(),
                                                      float(exposure->GetPreviewWidth()),
                                                      float(exposure->GetPreviewHeight()));
            ok = batchrules::IsUsableLuminance(luminance);
            // a note, not an error: a bracket's darkest or brightest frame may well be one of these
            if (!ok)
                leaveOut(thread->m_sPath, m_LeftOut.unusable,
                         tr("Das Bild ist zu dunkel oder zu hell, um zu einer Belichtungsreihe zu gehören."),
                         PROGRESS_WARNING);
        }
        if (ok) {
            const QString folder = QFileInfo(thread->m_sPath).path();
            for (int i = m_BatchExposures.size() - 1; i >= 0; --i) {
                HDRBatchExposureWidget* box = m_BatchExposures[i];
                if (!box || !box->Series())
                    continue;
                // a series holds the pictures of one folder: the same bracket in two folders is two series
                const std::vector<CExposure*>& taken = box->Series()->Exposures();
                if (!taken.empty() && QFileInfo(taken.front()->GetFilePath()).path() != folder)
                    continue;
                batchrules::SCandidate c;
                c.count = box->Count();
                c.width = box->Series()->GetWidth();
                c.height = box->Series()->GetHeight();
                if (n == 0 && c.count <= 4)
                    c.match = box->CalculateMatch(exposure);
                newestFirst.push_back(c);
                indexes.push_back(i);
            }
            const int chosen = n == 0 ? batchrules::ChooseAutomaticSeries(newestFirst, luminance)
                                      : batchrules::ChooseFixedSeries(newestFirst, n, exposure->GetWidth(),
                                                                      exposure->GetHeight());
            if (chosen >= 0) {
                if (!appendToBatchExposureSeries(indexes[size_t(chosen)], exposure))
                    delete exposure;
            } else {
                addBatchExposureSeries(exposure);
            }
            exposure = nullptr;
        }
    }
    delete exposure;
    for (HDRBatchExposureWidget* box : m_BatchExposures)
        if (box && box->Series())
            box->Series()->RemoveFullSizeBuffer();
    thread->ReleaseBitmap();
    ++m_uiLoadedImages;
    m_pProgressBar->setValue(
        int(float(m_pProgressBar->maximum()) * 0.8f * float(m_uiLoadedImages) / float(m_LoadThreads.size())));
    if (m_uiRunningLoadThreads > 0)
        --m_uiRunningLoadThreads;
    if (m_uiRunningLoadThreads > 0)
        return;
    if (startLoadThreads())
        return;
    if (s_uiNumExposuresPerSeries == 0)
        refreshBatchExposures();
    m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f));
    m_bLoading = false;
    updateLeftOutButton();
    for (HDRBatchExposureWidget* box : m_BatchExposures)
        if (box)
            box->m_bReady = true;
    startPreviewCalculation(-1, -1, true);
    if (m_BatchExposures.isEmpty() && m_LeftOut.Total() > 0)
        showLeftOutLogLater(true);
}

void HDRBatchWindow::leaveOut(const QString& path, int& count, const QString& why, unsigned level) {
    ++count;
    m_SourceFaults << SMessage{PROGRESS_BATCH, lumivo::labelled(CExposure::ExtractFileName(path), why), level,
                               -1.f};
}

QString HDRBatchWindow::leftOutText() const {
    QStringList parts;
    if (m_LeftOut.tooSmall > 0)
        parts << tr("%n Bild(er) zu klein (unter %1 Pixel)", nullptr, m_LeftOut.tooSmall)
                     .arg(CExposureBatch::kMinimumSide);
    if (m_LeftOut.unreadable > 0)
        parts << tr("%n Bild(er) nicht lesbar", nullptr, m_LeftOut.unreadable);
    if (m_LeftOut.unusable > 0)
        parts << tr("%n Bild(er) zu dunkel oder zu hell", nullptr, m_LeftOut.unusable);
    if (m_LeftOut.noFile > 0)
        parts << tr("%n Eintrag/Einträge ohne Bilddatei", nullptr, m_LeftOut.noFile);
    return parts.join(", ");
}

QString HDRBatchWindow::noSeriesText() const {
    // "no image files" only where there were none: pictures left out are named with their reasons
    return m_LeftOut.Total() > 0
               ? tr("Der Quellordner enthält keine verwendbaren Bilder: %1.").arg(leftOutText())
               : tr("Der Quellordner enthält keine Bilddateien.");
}

void HDRBatchWindow::showNoSeries() {
    // a look or an HDR preset chosen before any source folder: nothing to say of a folder yet
    if (!m_sSourcePath.isEmpty())
        m_pStatusLabel->setText(noSeriesText());
}

void HDRBatchWindow::updateLeftOutButton() {
    // the series browser has no status line: its log opens by itself (previewsThreadFinished)
    m_pLeftOutButton->setVisible(m_iWindowMode == 0 && !m_SourceFaults.isEmpty() && !m_bLoading &&
                                 !m_pProgressThread);
}

void HDRBatchWindow::showLeftOutLogLater(bool withoutSeries) {
    const quint64 generation = m_uiLoadGeneration;
    QTimer::singleShot(0, this, [this, generation, withoutSeries] {
        if (generation == m_uiLoadGeneration && !m_bLoading && !(withoutSeries && !m_BatchExposures.isEmpty()))
            showLeftOutLog();
    });
}

void HDRBatchWindow::showLeftOutLog() {
    HDRProgressThread log(1, 0);
    HDRProgressThread::OpenCategory(PROGRESS_BATCH, true);
    HDRProgressThread::SetTitle(windowTitle());
    for (const SMessage& fault : std::as_const(m_SourceFaults))
        HDRProgressThread::AddMessage(fault);
    // an error, so that the window waits with its log open until the photographer has read it (a
    // damaged picture's line is one)
    if (m_BatchExposures.isEmpty() || m_LeftOut.Total() > 0)
        HDRProgressThread::AddMessage(PROGRESS_BATCH,
                                      m_BatchExposures.isEmpty()
                                          ? noSeriesText()
                                          : tr("Nicht in die Liste übernommen: %1.").arg(leftOutText()),
                                      PROGRESS_ERROR);
}

HDRBatchExposureWidget* HDRBatchWindow::addBatchExposureSeries(CExposureBatch* exposure) {
    auto* box = new HDRBatchExposureWidget(m_iWindowMode);
    box->setObjectName("HDRBatchExposureWidget");
    m_pSeriesLayout->addWidget(box);
    // Shown at once rather than when the layout gets round to it, so that the series count below (and
    // every later one) counts each box that exists, the newest included.
    box->show();
    m_BatchExposures.append(box);
    appendToBatchExposureSeries(m_BatchExposures.size() - 1, exposure);
    m_pSeriesContainer->adjustSize();
    renumberSeries();
    connect(box, &HDRBatchExposureWidget::openSeriesAsProject, this,
            &HDRBatchWindow::contextMenuOpenSeriesAsProject);
    connect(box, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries);
    connect(box, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries);
    connect(box, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure);
    connect(box, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure);
    connect(box, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure);
    clearPreviewLabel();
    return box;
}

bool HDRBatchWindow::appendToBatchExposureSeries(int index, CExposureBatch* exposure) {
    if (index < 0 || index >= m_BatchExposures.size() || !m_BatchExposures[index])
        return false;
    return m_BatchExposures[index]->AddExposureBatch(exposure);
}

void HDRBatchWindow::refreshBatchExposures() {
    for (HDRBatchExposureWidget* box : m_BatchExposures)
        if (box)
            box->RefreshExposureSeries(true);
}

void HDRBatchWindow::clearBatchExposures() {
    m_bCancelRequested = false;
    for (int i = m_BatchExposures.size() - 1; i >= 0; --i) {
        if (HDRBatchExposureWidget* box = m_BatchExposures[i]) {
            m_pSeriesLayout->removeWidget(box);
            delete box;
        }
    }
    m_BatchExposures.clear();
    m_pSeriesGroupBox->setTitle(m_sSeriesTitle);
    forgetCut(nullptr);
    clearPreviewLabel();
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicSeriesButton->setEnabled(false);
}
