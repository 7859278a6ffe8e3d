// The document commands of the main window: new, save, save as, open, the save question, and the
// recovery point. The container itself (header, data folder, participants, safe replacement) is the
// model's; here are the dialogs, the progress, the action states and the title.
#include "hdrmainwindow.h"
#include "hdrmainwindow_project.h"

#include "MP_compress.h"
#include "MP_later.h"
#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexposuredockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "ppassistant_filmtype.h"
#include "hdrstatistic.h"
#include "hdrtimelinedockwidget.h"
#include "options.h"
#include "hdrdocks.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "modelreport.h"
#include "modelservices.h"
#include "postprocessing.h"
#include "projectdata.h"
#include "projectfile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QThread>

#include <algorithm>
#include <iterator>
#include <utility>

namespace pf = projectfile;

namespace projectui {
namespace {
PrepareSeriesHook s_prepare = nullptr;
} // namespace
PrepareSeriesHook SetPrepareSeriesHook(PrepareSeriesHook hook) { return std::exchange(s_prepare, hook); }
} // namespace projectui

namespace {

// While it lives, the model's reports (the series' data files) go to the progress service.
class ReportBridge {
  public:
    ReportBridge()
        : m_previous(lumivo::SetReportSink([](const lumivo::SReport& r) {
              if (r.text.isEmpty())
                  HDRProgressThread::AddMessage(r.category, r.progress);
              else
                  HDRProgressThread::AddMessage(r.category, r.text, r.level, r.progress);
          })) {}
    ~ReportBridge() { lumivo::SetReportSink(m_previous); }
    ReportBridge(const ReportBridge&) = delete;
    ReportBridge& operator=(const ReportBridge&) = delete;

  private:
    lumivo::ReportSink m_previous;
};

// Sets a calculation-state mode for a scope and puts the old value back.
class ModeScope {
  public:
    ModeScope(int (*get)(), void (*set)(int), int value) : m_set(set), m_old(get()) { set(value); }
    ~ModeScope() { m_set(m_old); }
    ModeScope(const ModeScope&) = delete;
    ModeScope& operator=(const ModeScope&) = delete;

  private:
    void (*m_set)(int);
    int m_old;
};

// Every merge of the document's series and every full-size preset run changes the document: both
// mark it as the preview's refresh does, which enables "Projekt speichern" and puts the mark into the
// title. The thumbnails of the presets panel change nothing that a project keeps.
void markDocumentModified() {
    if (g_pHDRMainWindow && g_pHDRMainWindow->m_pImagePreview)
        g_pHDRMainWindow->m_pImagePreview->SetRefreshButtonEnabled(true);
}

void seriesMerges(const CExposureSeries* series) {
    // a series of someone else's (a batch run) is not the document
    if (g_pHDRMainWindow && series && series == g_pHDRMainWindow->ExposureSeries())
        markDocumentModified();
}

void seriesMerged(const CExposureSeries* series) {
    HDRMainWindow* window = g_pHDRMainWindow;
    if (!window || !series || series != window->ExposureSeries() ||
        QThread::currentThread() != window->thread())
        return;
    // In the tone-mapping stage the preset's run that follows the merge refreshes the compare window.
    if (!window->m_pPostProcessingDockWidget || window->m_pPostProcessingDockWidget->isHidden())
        window->UpdateCompareWindow();
}

// What a preset calculation reads from the window and tells it: the expert panel's film choice, the
// interface locale, the document mark, the usage statistics, and a working buffer out of reach.
class CWindowEnvironment : public IPostProcessingEnvironment {
  public:
    bool HasPanel() const override { return g_pHDRPostProcessingDockWidget != nullptr; }
    int FilmTypeIndex() const override { return panelValues().filmType; }
    float FilmIntensity() const override { return panelValues().filmIntensity; }
    float FilmGraining() const override { return panelValues().filmGraining; }
    QVector<SFilmType> FilmTypes() const override {
        if (!g_pHDRPostProcessingDockWidget || !g_pHDRPostProcessingDockWidget->FilmTypGroup())
            return {};
        return g_pHDRPostProcessingDockWidget->FilmTypGroup()->FilmTypes();
    }
    bool Emotion(float* values) const override {
        if (!g_pHDRPostProcessingDockWidget)
            return false;
        std::copy(std::begin(panelValues().emotion), std::end(panelValues().emotion), values);
        return true;
    }
    QString Locale() const override { return COptions::getInstance()->GetLocale(); }
    void ProjectModified() override { markDocumentModified(); }
    void RaiseHighestCalcTime(int ms) override {
        if (g_pHDRMainWindow && g_pHDRMainWindow->Statistic())
            g_pHDRMainWindow->Statistic()->HandleValue("m_iHighestPPCalcTime", ms);
    }
    void OutOfMemory(const QString& title, const QString& text) override {
        HDRMessageBox box(g_pHDRMainWindow, QMessageBox::Critical, title, text, QString(), QStringLiteral("OK"));
        box.exec();
        IPostProcessingEnvironment::OutOfMemory(title, text);
    }

  private:
    static const HDRPostProcessingDockWidget::SAssistantValues& panelValues() {
        static const HDRPostProcessingDockWidget::SAssistantValues none;
        return g_pHDRPostProcessingDockWidget ? g_pHDRPostProcessingDockWidget->AssistantValues() : none;
    }
};

CWindowEnvironment s_environment;

// A project that cannot be opened: why, and for a missing part which one, so the user knows what to look for.
void tellRefused(QWidget* window, pf::EOpenCheck check, const QString& projectPath) {
    const bool incomplete = check == pf::OPEN_INCOMPLETE;
    HDRMessageBox box(window, QMessageBox::Warning, HDRMainWindow::tr("Warnung"), pf::CheckMessage(check),
                      QString(), incomplete ? HDRMainWindow::tr("Abbrechen") : HDRMainWindow::tr("Ok"));
    if (incomplete)
        box.setInformativeText(pf::MissingPartsText(projectPath));
    box.exec();
}

} // namespace

void HDRMainWindow::listenForDocumentChanges(bool listen) {
    if (listen) {
        modelservices::SetMergeHook(&seriesMerges);
        modelservices::SetMergeEndHook(&seriesMerged);
        CPostProcessing::SetEnvironment(&s_environment);
        return;
    }
    // both hooks serve the newest window: an older one going away leaves them to it
    if (g_pHDRMainWindow && g_pHDRMainWindow != this)
        return;
    if (CPostProcessing::Environment() == &s_environment)
        CPostProcessing::SetEnvironment(nullptr);
    modelservices::SetMergeHook(nullptr);
    modelservices::SetMergeEndHook(nullptr);
}

void HDRMainWindow::connectProjectActions() {
    connect(openProjectAct, &QAction::triggered, this, [this] { openProject(); });
    connect(saveProjectAct, &QAction::triggered, this, &HDRMainWindow::saveProject);
    connect(saveProjectAsAct, &QAction::triggered, this, &HDRMainWindow::saveProjectAs);
    connect(setUndoAct, &QAction::triggered, this, &HDRMainWindow::setUndo);
    connect(getUndoAct, &QAction::triggered, this, &HDRMainWindow::getUndo);
}

void HDRMainWindow::SetExposureSeries(CExposureSeries* series) {
    if (series == m_pExposureSeries)
        return;
    delete m_pExposureSeries;
    m_pExposureSeries = series;
    ++m_uiDocumentGeneration;
}

bool HDRMainWindow::saveProject() {
    if (m_strProjectPath.isEmpty())
        return saveProjectAs();
    return saveProjectFile();
}

bool HDRMainWindow::saveProjectAs() {
    QString ownFolder;
    const QString proposed =
        proposedFileName(m_pExposureSeries, lumivo::isLaterForm() ? 100 : 200, tr("MyProject"), &ownFolder);
    const QString folder = optionsFolder(HDROptionsWindow::PATH_PROJECTS);
    SFileDialogRequest request;
    request.kind = SFileDialogRequest::SAVE_FILE;
    request.title = tr("Projekt speichern");
    request.start = (ownFolder.isEmpty() ? HDRFileDialog::StartFolder(folder) : ownFolder) + "/" + proposed;
    request.filter = m_strProjectFileFilter;
    const QString chosen = HDRFileDialog::AskOne(this, request);
    if (chosen.isEmpty())
        return false;
    const QString target = pf::WithExtension(chosen);
    // The dialog confirmed the name it returned, not the one completed here.
    if (target != chosen && !HDRFileDialog::ConfirmOverwrite(this, target))
        return false;
    HDRFileDialog::RememberFolder(target, folder);
    // A name the save could not take is not the document's: "save project" goes on to save where it
    // saved before, or asks again.
    const QString previous = std::exchange(m_strProjectPath, target);
    countStatistic("m_iProjectsSaved");
    if (saveProjectFile())
        return true;
    m_strProjectPath = previous;
    return false;
}

bool HDRMainWindow::saveProjectFile() {
    // A termination request waits for the save and for the photographer to read why one failed.
    const HDRAnswerScope saving;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(projectdata::kSaveCategory, false);
    ReportBridge bridge;
    // The exposure panel hidden means the document is in the post-processing stage.
    const bool postProcessing = !m_pExposureSeriesDock->isVisibleTo(this);
    const bool levels = lumivo::isLaterForm() && MP_UI_GetUndoSaveMode() != 0 && m_iUndoLevel >= 0;
    QString error;
    if (!pf::Save(m_strProjectPath, postProcessing, MP_COMPRESS_MODE_LATER, &error,
                  levels ? m_iUndoLevel : -1)) {
        // the document stays modified and the project on disk as it was
        HDRProgressThread::AddMessage(projectdata::kSaveCategory, error, 2);
        return false;
    }
    HDRProgressThread::AddMessage(projectdata::kSaveCategory, 1.0f);
    rememberRecentProject(m_strProjectPath);
    saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}

void HDRMainWindow::openProject(QString path) {
    // Held to the end: a hand-over that arrives during the question or the dialog comes after this open.
    HDRCalculationScope holdsDocument;
    if (m_pExposureSeries && !newProject())
        return;
    const QScopedValueRollback<int> opening(m_iOpening, m_iOpening + 1);
    if (path.isEmpty()) {
        path =
            askForFiles(tr("Projekt laden"), HDROptionsWindow::PATH_PROJECTS, m_strProjectFileFilter, false)
                .value(0);
        countStatistic("m_iProjectsLoaded");
        if (path.isEmpty())
            return;
    }
    m_strProjectPath = path;
    openProjectFile();
}

void HDRMainWindow::openProjectFile() {
    const pf::EOpenCheck check = pf::Check(m_strProjectPath);
    if (check != pf::OPEN_OK) {
        tellRefused(this, check, m_strProjectPath);
        m_strProjectPath.clear();
        updateWindowTitle();
        return;
    }
    SetExposureSeries(new CExposureSeries());
    bool postProcessing = false;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(projectdata::kLoadCategory, false);
        ReportBridge bridge;
        postProcessing = pf::Load(m_strProjectPath);
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->ReportProjectNotices();
    }
    // The operator panel has read its keys from the file: the series merges with its choice.
    if (projectui::s_prepare)
        projectui::s_prepare(m_pExposureSeries);
    else
        prepareExposureSeries();
    if (m_pExposureSeries->Exposures().empty()) {
        newProject();
        return;
    }
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(3, false);
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false);
    }
    // The display, docks and stage as after loading images; a project saved in the tone-mapping stage
    // opens there with its preset.
    postLoad(true, postProcessing);
    rememberRecentProject(m_strProjectPath);
    saveProjectAsAct->setEnabled(true);
    setUndoAct->setEnabled(true);
    saveProjectAct->setEnabled(false);
    updateWindowTitle();
    if (lumivo::isLaterForm())
        restoreUndoLevels(pf::DataFolderOf(m_strProjectPath));
}

// --- recovery point -------------------------------------------------------------------------------------

bool HDRMainWindow::saveRecoveryPoint(int level) {
    const QString path = m_strProjectPath;
    const bool modified = saveProjectAct->isEnabled();
    const bool later = lumivo::isLaterForm();
    bool saved;
    {
        // the Vantrel form writes its point plainly, the later form packed and in parallel
        ModeScope undoSave(MP_UI_GetUndoSaveMode, MP_UI_SetUndoSaveMode, 0);
        ModeScope compression(MP_UI_GetBufferCompressionMode, MP_UI_SetBufferCompressionMode, later ? 1 : 0);
        ModeScope threads(MP_UI_GetUseMultithreadingMode, MP_UI_SetUseMultithreadingMode, later ? 1 : 0);
        m_strProjectPath = pf::RecoveryPointPath(level);
        saved = saveProjectFile();
    }
    saveProjectAct->setEnabled(modified);
    m_strProjectPath = path;
    return saved;
}

bool HDRMainWindow::openRecoveryPoint(int level) {
    HDRCalculationScope holdsDocument; // the point and its marks are set before anything else opens
    const bool later = lumivo::isLaterForm();
    const QString path = m_strProjectPath;
    // A point that cannot be opened must not cost the document that is open now.
    const pf::EOpenCheck check = pf::Check(pf::RecoveryPointPath(level));
    if (check != pf::OPEN_OK) {
        tellRefused(this, check, pf::RecoveryPointPath(level));
        return false;
    }
    {
        ModeScope ask(MP_UI_GetAskForSaveProjectMode, MP_UI_SetAskForSaveProjectMode, 0);
        ModeScope compression(MP_UI_GetBufferCompressionMode, MP_UI_SetBufferCompressionMode, later ? 1 : 0);
        newProject();
        openProject(pf::RecoveryPointPath(level));
    }
    // The restored state is not on disk under the document's path: it counts as modified, so that
    // closing or opening something else asks before it is lost.
    saveProjectAct->setEnabled(m_pExposureSeries != nullptr);
    countStatistic("m_iUndoLoaded");
    m_strProjectPath = m_pExposureSeries ? path : QString();
    updateWindowTitle();
    return true;
}

void HDRMainWindow::setUndo() {
    if (!m_pExposureSeries)
        return;
    // The level and the clean-up after it are one road: what arrives meanwhile opens after both.
    HDRCalculationScope holdsDocument;
    if (lumivo::isLaterForm()) {
        SaveUndoLevel();
        CleanupUndoData();
        return;
    }
    const bool saved = saveRecoveryPoint(0);
    getUndoAct->setEnabled(saved || getUndoAct->isEnabled());
    countStatistic("m_iUndoSaved");
    updateWindowTitle();
}

void HDRMainWindow::getUndo() {
    if (lumivo::isLaterForm()) {
        if (m_iUndoLevel < 0 || !m_pTimelineDock)
            return;
        // the level leaves the stack only once it is loaded: nothing else opens between
        HDRCalculationScope holdsDocument;
        // the newest level is handed back and leaves the stack
        const int level = m_iUndoLevel;
        m_pTimelineDock->m_bKeepEntries = true;
        const bool loaded = LoadUndoLevel(level);
        m_pTimelineDock->m_bKeepEntries = false;
        if (loaded)
            m_pTimelineDock->RemoveEntry(level);
        return;
    }
    if (openRecoveryPoint(0))
        getUndoAct->setEnabled(true);
}

void HDRMainWindow::clearUndo() {
    if (!lumivo::isLaterForm()) {
        pf::ClearRecoveryPoints();
        m_iUndoLevel = -1;
        return;
    }
    QStringList failed;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(PROGRESS_UNDO_CLEANUP, false);
        HDRProgressThread::SetTitle(ProgressCategoryTitle(PROGRESS_UNDO_CLEANUP));
        failed = pf::ClearRecoveryPoints();
        HDRProgressThread::AddMessage(PROGRESS_UNDO_CLEANUP, 1.0f);
    }
    HDRTimelineDockWidget::ReportRemovalFailure(this, failed);
    if (m_pTimelineDock)
        m_pTimelineDock->Clear();
    UpdateUndoActions(-1);
}
