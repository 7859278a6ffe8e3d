// Opening images and series: the menu actions, the text of paths a later start or the operating system
// hands over, and files dropped on the window. Every way ends in loadExposureLatitudeVecSExp, which
// loads, prepares and merges the series and switches the window into its loaded state.
#include "hdrmainwindow.h"
#include "hdrbatchwindow.h"
#include "hdrmainwindow_project.h"

#include "MP_buffers.h"
#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrdocks.h"
#include "hdrexposuredockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrstatistic.h"
#include "imageloader.h"
#include "leavablewait.h"
#include "modelservices.h"
#include "options.h"
#include "picturetypes.h"
#include "rawdevoptions.h"

#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

// The model reports from any thread; its lines go to the progress window of the running operation.
void forwardModelMessage(unsigned int category, int level, const QString& text) {
    if (HDRProgressThread::Instance()) {
        HDRProgressThread::AddMessage(category, text, unsigned(level));
        return;
    }
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

void forwardModelStatistic(const char* name, int amount) {
    if (g_pHDRMainWindow && g_pHDRMainWindow->Statistic())
        g_pHDRMainWindow->Statistic()->HandleValue(QString::fromLatin1(name), amount);
}

void forwardModelCategory(unsigned int category, const QString& title) {
    HDRProgressThread::OpenCategory(category, false);
    if (!title.isEmpty())
        HDRProgressThread::SetTitle(title);
}

const char* const kProjectExtension = ".hdrLumivo";

// The endings that end a path of a message text, tried in this order: the first form takes the few that
// plug-ins hand over, the later form every picture it reads.
QStringList extensionList() {
    if (!lumivo::isLaterForm())
        return {".ppm", ".pfm", ".jpg", ".tiff", ".tif"};
    return lumivo::PictureEndings();
}

void logLine(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

void HDRMainWindow::connectDocumentActions() {
    modelservices::SetMessageSink(&forwardModelMessage);
    modelservices::SetCategorySink(&forwardModelCategory);
    modelservices::SetStatisticSink(&forwardModelStatistic);
    // a load on the window thread waits on its decoder helpers so that the photographer may leave it
    modelservices::SetWaitHook(&HDRLeavableWait::Wait);
    connect(loadImageAct, &QAction::triggered, this, [this] { loadImage(); });
    connect(loadExposureLatitudeAct, &QAction::triggered, this, [this] { loadExposureLatitude(); });
    connect(editExposureLatitudeAct, &QAction::triggered, this, &HDRMainWindow::editExposureLatitude);
    connect(postProcessingAct, &QAction::triggered, this, &HDRMainWindow::postProcessing);
    if (m_pExposureSeriesDock)
        connect(this, &HDRMainWindow::exposureRowsChanged, m_pExposureSeriesDock,
                [this](CExposureSeries* series, bool rows) {
                    if (!series)
                        m_pExposureSeriesDock->ClearAllSelectedStates(m_pExposureSeries);
                    m_pExposureSeriesDock->UpdateDisplay(series, rows);
                    m_pExposureSeriesDock->resetLabelHighlights();
                });
    if (m_pZoomInShortcut)
        connect(m_pZoomInShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomInClicked);
    if (m_pZoomOutShortcut)
        connect(m_pZoomOutShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomOutClicked);
    if (m_pZoomActualSizeShortcut)
        connect(m_pZoomActualSizeShortcut, &QShortcut::activated, m_pImagePreview,
                &HDRImagePreview::actualSizeClicked);
}

// --- folders of the file dialogs ---

QString HDRMainWindow::optionsFolder(int kind) const {
    return m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::EPaths(kind)) : QString();
}

QStringList HDRMainWindow::askForFiles(const QString& title, int kind, const QString& filter, bool several) {
    const QString folder = optionsFolder(kind);
    SFileDialogRequest request;
    request.kind = several ? SFileDialogRequest::OPEN_FILES : SFileDialogRequest::OPEN_FILE;
    request.title = title;
    request.start = HDRFileDialog::StartFolder(folder);
    request.filter = filter;
    const QStringList chosen = HDRFileDialog::Ask(this, request);
    if (!chosen.isEmpty())
        HDRFileDialog::RememberFolder(chosen.first(), folder);
    return chosen;
}

// --- the document ---

int HDRMainWindow::askToSaveProject(bool threeButtons) {
    // Both forms of the question are the program's question box, so the one decision hook that answers
    // every modal question (tests, unattended runs) answers this one too.
    const QString question = tr("Projekt nicht gespeichert. Speichern?");
    int answer = 0;
    if (threeButtons) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), tr("Warnung"), tr("Ja"), tr("Nein"));
        box.setInformativeText(question);
        box.AddCancelButton(tr("Abbrechen"));
        box.setStyleSheet(ReplaceStyleSheetCodes(
            "QMessageBox { color: #STYLE_TEXTCOLOR; background-color: #STYLE_BACKGROUND; }"
            "QMessageBox QLabel { color: #STYLE_TEXTCOLOR; }"
            "QPushButton { min-width: 85px; min-height: 20px; }"));
        box.exec();
        answer = box.YesClicked() ? 1 : box.CancelClicked() ? -1 : 0;
    } else {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), question, tr("Ja"), tr("Nein"));
        box.exec();
        answer = box.YesClicked() ? 1 : 0;
    }
    // Only a project that was written lets the document go: a cancelled dialog or a failed save (which
    // has said why) keeps the work, as "Abbrechen" does.
    if (answer == 1 && !saveProject())
        return -1;
    return answer;
}

bool HDRMainWindow::HoldsUnsavedWork() const {
    return !BuildsDocument() && m_pExposureSeries && MP_UI_GetAskForSaveProjectMode() &&
           saveProjectAct->isEnabled();
}

bool HDRMainWindow::mayDropDocument() {
    if (!m_pExposureSeries)
        return true;
    if (!MP_UI_GetAskForSaveProjectMode() || !saveProjectAct->isEnabled())
        return true;
    // The question, the save dialog and the save are one answer of the photographer's: a termination
    // request waits for it and then does as it says.
    const HDRAnswerScope answering;
    if (askToSaveProject(true) != -1)
        return true;
    HDRAnswerScope::NoteKept();
    return false;
}

bool HDRMainWindow::newProject() {
    if (!m_pExposureSeries)
        return true;
    MP_UI_SetDisplayGammaHDRMode(0);
    if (!mayDropDocument())
        return false;
    resetDocument();
    return true;
}

void HDRMainWindow::resetDocument() {
    MP_UI_SetDisplayGammaHDRMode(0);
    emit exposureRowsChanged(nullptr, false);
    m_pSelectedExposure = nullptr;
    m_pCurrentPostProcessing = nullptr;
    SetExposureSeries(nullptr);
    updateDockWidgets(DOCK_EXPOSURE);
    updateExposureDisplay(false, true, false);
    hideAllSubWindows();
    MP_ClearBuffer();
    // the options' two modes start over with every document
    COptions::getInstance()->previewMode = true;
    COptions::getInstance()->realTimeMode = true;
    modelservices::SetPreviewMode(true);
    modelservices::SetRealTime(true);
    m_pImagePreview->SetInitialButtonState();
    frameColorAct->setEnabled(false);
    m_pPresetsDockWidget->resetCalculatedStates();
    m_pPresetsDockWidget->resetLabelHighlights();
    m_pPresetsDockWidget->ScrollToStart();
    m_pPresetsDockWidget->ClearAllPreviews();
    m_pPostProcessingDockWidget->ResetAllFilterButtons();
    resetHDRPanels();
    resetLaterTools();
    if (lumivo::isLaterForm())
        resetUndoLevels();
    emit documentReset();

    saveProjectAct->setEnabled(false);
    saveProjectAsAct->setEnabled(false);
    m_strProjectPath.clear();
    if (!lumivo::isLaterForm()) {
        setUndoAct->setEnabled(true);
        getUndoAct->setEnabled(false);
    }
    setupToolBar(false);
    updateDockWidgets(DOCK_NONE);
    m_pInfoDockWidget->hide();
    showInfoAct->setEnabled(false);
    showStartPage(); // with the project just left among the recent ones
    m_pInfoDockWidgetStart->show();
    updateWindowTitle();
}

// --- the four open operations ---

void HDRMainWindow::loadImage(QString path) {
    // Held to the end: a hand-over that arrives during the question or the dialog comes after this open.
    HDRCalculationScope holdsDocument;
    // The document stays until the user has chosen what replaces it: a cancelled dialog keeps it.
    if (!mayDropDocument())
        return;
    const QScopedValueRollback<int> opening(m_iOpening, m_iOpening + 1);
    if (path.isEmpty()) {
        path = askForFiles(tr("Einzelbild laden"), HDROptionsWindow::PATH_SINGLE, m_strImageFileFilter, false)
                   .value(0);
        if (path.isEmpty())
            return;
    }
    if (m_pExposureSeries)
        resetDocument();
    countStatistic("m_iSingleImagesLoaded");
    loadExposureLatitude({path});
}

void HDRMainWindow::loadExposureLatitude(QStringList paths) {
    // Held to the end: what arrives while the files load must not open between loading and merging.
    HDRCalculationScope holdsDocument;
    if (!mayDropDocument())
        return;
    const QScopedValueRollback<int> opening(m_iOpening, m_iOpening + 1);
    if (paths.isEmpty()) {
        paths = askForFiles(tr("Belichtungsreihe laden"), HDROptionsWindow::PATH_SERIES, m_strImageFileFilter,
                            true);
        if (!paths.isEmpty()) {
            countStatistic("m_iExposureSeriesLoaded");
            countStatistic("m_iExposureSeriesImagesLoaded", int(paths.size()));
            countStatistic("m_iSeriesHighestImageAmount", int(paths.size()));
        }
    }
    if (paths.isEmpty())
        return;
    if (lumivo::isLaterForm() && paths.size() > CExposureSeries::kMaxExposures) {
        HDRMessageBox box(
            this, QMessageBox::Warning, tr("Hinweis"),
            tr("Es können maximal %1 Bilder geladen werden.").arg(CExposureSeries::kMaxExposures), QString(),
            tr("Ok"));
        box.exec();
        paths = paths.mid(0, CExposureSeries::kMaxExposures);
    }
    if (m_pExposureSeries)
        resetDocument();

    QVector<SExposure> files;
    {
        HDRProgressThread progress(1, 1000);
        CImageLoader loader;
        for (const QString& path : paths)
            loader.Enqueue(path, false);
        loader.Load();
        for (int i = 0; i < paths.size(); ++i)
            if (loader.GetBitmap(size_t(i))) {
                SExposure request;
                request.path = paths[i];
                files << request;
            }
        // the log that says why waits to be read with an empty bar, not with the share the load reached
        if (files.isEmpty())
            HDRProgressThread::NothingDone();
    }
    if (!files.isEmpty())
        loadExposureLatitudeVecSExp(files);
}

void HDRMainWindow::loadExposureLatitudeVecSExp(QVector<SExposure>& files) {
    HDRCalculationScope busy;
    const QScopedValueRollback<int> opening(m_iOpening, m_iOpening + 1);
    prepareExposureSeries();
    const CRAWDevelopmentOptions& raw = RAWDevelopmentOptions();
    unsigned int categories = 3;
    if (raw.groupChecked(CRAWDevelopmentOptions::GROUP_ALIGN) &&
        (raw.m_bAlignShift || raw.m_bAlignMotion || raw.m_bAlignMicro))
        ++categories;
    if (raw.groupChecked(CRAWDevelopmentOptions::GROUP_OPTIMIZE))
        ++categories;
    if (raw.groupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST))
        ++categories;
    {
        HDRProgressThread progress(categories, 0);
        m_pExposureSeries->RememberState();
        const size_t before = m_pExposureSeries->Exposures().size();
        m_pExposureSeries->AddSeries(files);
        if (m_pExposureSeries->Exposures().size() == before)
            HDRProgressThread::NothingDone();
    }
    if (m_pExposureSeries->Exposures().empty()) {
        SetExposureSeries(nullptr);
        return;
    }
    if (m_pStatistic)
        m_pStatistic->HandleValue(QString("m_iRawDevMotiv%1").arg(raw.getImageTypeIndex()), 1);
    postLoad(false, false);
}

void HDRMainWindow::prepareExposureSeries() {
    if (!m_pExposureSeries) {
        // Before a new series the user chooses how it is prepared, unless the window was switched off.
        if (MP_UI_GetRawDevOnLoadMode() && m_pRAWDevelopmentWindow &&
            m_pRAWDevelopmentWindow->m_pShowAgainCheck->isChecked())
            m_pRAWDevelopmentWindow->Run();
        SetExposureSeries(new CExposureSeries);
    }
    QString kernel;
    float parameters[10][256] = {};
    if (m_OperatorChoice) {
        m_OperatorChoice(&kernel, &parameters[0][0]);
    } else if (m_pHDROperatorDock && !m_pHDROperatorDock->GetKernelName().isEmpty()) {
        kernel = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(&parameters[0][0]);
    } else {
        // the operator panel's choice for a new project: soft entropy
        kernel = "MP_calcPixelFastHDRentropy";
        parameters[3][0] = 0.5f;
        parameters[4][0] = 0.5f;
    }
    m_pExposureSeries->SetOperator(kernel, parameters);
}

// --- messages and the command line ---

QStringList HDRMainWindow::SplitMessagePaths(const QString& text, bool* series) {
    if (series)
        *series = false;
    const bool later = lumivo::isLaterForm();
    QString source = text;
    if (later)
        source.replace('\\', '/');
    const QString compared = later ? source.toLower() : source;
    for (const QString& extension : extensionList()) {
        // A path ends at its extension only where a separator or the end of the text follows, so a
        // folder whose name holds the extension does not cut the path.
        QVector<int> ends;
        for (int at = compared.indexOf(extension); at >= 0; at = compared.indexOf(extension, at + 1)) {
            const int end = at + int(extension.size());
            if (end == compared.size() || compared.at(end) == ' ')
                ends << end;
        }
        if (ends.size() == 1 && compared.endsWith(extension)) {
            QString single = source;
            single.replace('\\', '/');
            return {single};
        }
        if (ends.size() > 1) {
            QStringList paths;
            int start = 0;
            for (int end : ends) {
                paths << source.mid(start, end - start);
                start = end + 1;
            }
            if (series)
                *series = true;
            return paths;
        }
    }
    return {};
}

void HDRMainWindow::receiveMessage(QString message) {
    logLine("Message received: " + message);
    InterpretReceivedMessage(message);
}

void HDRMainWindow::receiveMessage(QStringList arguments) {
    logLine("Message received: " + arguments.join(' '));
    InterpretReceivedMessage(arguments);
}

void HDRMainWindow::InterpretReceivedMessage(const QString& message) {
    if (message.trimmed().isEmpty())
        return;
    logLine("InterpretReceivedMessage: " + message);
    SReceived received;
    QString text = message;
    received.rawDevelopment = text.contains("-rawdevelopment ");
    text.remove("-rawdevelopment ");
    if (text.endsWith(kProjectExtension)) {
        received.project = text.replace('\\', '/');
        text.clear();
    }
    received.shown = text;
    if (!text.isEmpty())
        received.paths = SplitMessagePaths(text, &received.series);
    openReceived(received);
}

void HDRMainWindow::InterpretReceivedMessage(const QStringList& arguments) {
    SReceived received;
    for (const QString& argument : arguments) {
        if (argument.trimmed() == "-rawdevelopment")
            received.rawDevelopment = true;
        else if (!argument.isEmpty())
            received.paths << argument;
    }
    if (received.paths.isEmpty() && !received.rawDevelopment)
        return;
    logLine("InterpretReceivedMessage: " + arguments.join(' '));
    // Each argument is one path as given: the loader's check pass says which of them is no image.
    if (received.paths.size() == 1 && received.paths.first().endsWith(kProjectExtension)) {
        received.project = received.paths.first();
        received.paths.clear();
    }
    received.shown = received.paths.join(' ');
    received.series = received.paths.size() > 1;
    openReceived(received);
}

void HDRMainWindow::openReceived(const SReceived& received) {
    // A message that arrives while the document is held (a calculation, a save with its dialogs and crop
    // window, any modal window) is opened once that has ended.
    HDRCalculationScope::RunOrDefer(this, [this, received] {
        const bool later = lumivo::isLaterForm();
        const int rawDevOnLoad = MP_UI_GetRawDevOnLoadMode();
        const int suppress = MP_UI_GetSuppressAutoSyntheticsMode();
        // The save question stays as it is: a modified project is never dropped without asking.
        MP_UI_SetSuppressAutoSyntheticsMode(1);
        CRAWDevelopmentOptions& raw = RAWDevelopmentOptions();
        bool groupsRemembered = false;
        if (later) {
            raw.rememberGroupboxStates();
            groupsRemembered = true;
        }
        bool groupsOff = false;
        if (received.rawDevelopment) {
            MP_UI_SetRawDevOnLoadMode(1);
        } else {
            MP_UI_SetRawDevOnLoadMode(0);
            if (!later)
                raw.rememberGroupboxStates();
            raw.disableAllGroupboxStates();
            groupsOff = true;
        }
        if (!received.project.isEmpty()) {
            logLine("OpenProject: " + received.project);
            pushToFront();
            if (metaObject()->indexOfMethod("openProject(QString)") >= 0)
                QMetaObject::invokeMethod(this, "openProject", Q_ARG(QString, received.project));
        }
        logLine("Command Line Load:" + received.shown);
        if (later)
            logLine("Command Line Lower:" + received.shown.toLower());
        const QStringList& paths = received.paths;
        if (!paths.isEmpty()) {
            pushToFront();
            if (received.series) {
                // the later program prepares a series named on the command line as the window says
                if (later && groupsRemembered) {
                    raw.recoverGroupboxStates();
                    groupsOff = false;
                }
                loadExposureLatitude(paths);
            } else {
                const QString lower = paths.first().toLower();
                loadImage(paths.first());
                if (paths.first().endsWith(".ppm") || paths.first().endsWith(".pfm") ||
                    (later && (lower.endsWith(".ppm") || lower.endsWith(".pfm"))))
                    countStatistic("m_iImagesFromPlugin");
            }
        }
        MP_UI_SetSuppressAutoSyntheticsMode(suppress);
        if (groupsOff)
            raw.recoverGroupboxStates();
        MP_UI_SetRawDevOnLoadMode(rawDevOnLoad);
    });
}

// --- drag and drop ---

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls())
        return;
    if (!lumivo::isLaterForm() && m_pExposureSeries &&
        int(m_pExposureSeries->Exposures().size()) >= CExposureSeries::kMaxExposures) {
        const QList<QUrl> urls = data->urls();
        if (!(urls.size() == 1 && urls.first().toLocalFile().endsWith(kProjectExtension)))
            return;
    }
    event->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls())
        return;
    event->acceptProposedAction();
    pushToFront();
    QStringList paths;
    for (const QUrl& url : data->urls())
        paths << url.toLocalFile();
    HDRCalculationScope::RunOrDefer(this, [this, paths] {
        if (paths.size() == 1) {
            const QString& path = paths.first();
            if (path.endsWith(kProjectExtension)) {
                countStatistic("m_iDragDropLoadProject");
                if (metaObject()->indexOfMethod("openProject(QString)") >= 0)
                    QMetaObject::invokeMethod(this, "openProject", Q_ARG(QString, path));
            } else if (QFileInfo(path).isDir()) {
                countStatistic("m_iDragDropLoadFolder");
                // the series browser opens on the folder once the drop has returned, and like every
                // open waits while the document is held
                if (m_pBatchWindow) {
                    m_pBatchWindow->setDragDropFolder(path);
                    QTimer::singleShot(10, this, [this] {
                        HDRCalculationScope::RunOrDefer(this, [this] { exposureSeriesBrowse(); });
                    });
                }
            } else {
                countStatistic("m_iDragDropLoadImage");
                loadImage(path);
            }
            return;
        }
        countStatistic("m_iDragDropLoadSeries");
        countStatistic("m_iExposureSeriesImagesLoaded", int(paths.size()));
        countStatistic("m_iSeriesHighestImageAmount", int(paths.size()));
        loadExposureLatitude(paths);
    });
}
