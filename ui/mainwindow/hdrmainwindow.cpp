/*
 * Builds the main window in a fixed order, guards its closing and hosts the small slots that show
 * docks and run tool windows. The constructor registers the window globally, creates actions,
 * docks and tool windows, restores the layout and leaves start files to a callback that runs once
 * the window is shown. The flags for built, shown and closed and the count of opens under way tell
 * other code whether the document already holds the photographer's work. Closing passes through
 * refusals first and irreversible clean-up last. Dock slots treat the checkable actions as the
 * state and make the docks follow them.
 */
#include "hdrmainwindow.h"
#include "hdrbatchwindow.h"

#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "globalstate.h"
#include "hdrcomparedockwidget.h"
#include "hdraboutwindow.h"
#include "hdrbenchmarkwindow.h"
#include "hdrcropwindow.h"
#include "hdrcursor.h"
#include "hdrdialogs.h"
#include "hdrdocks.h"
#include "hdrexifdockwidget.h"
#include "hdrgeometrypainter.h"
#include "hdrpanoramaview.h"
#include "hdrhistogramdockwidget.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrstatistic.h"
#include "hdrstatisticwindow.h"
#include "hdrstyleselectwindow.h"
#include "hdrtextureselector.h"
#include "gui.h"
#include "programfolder.h"
#include "resultwriter.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QToolBar>

#include <cstdio>

HDRMainWindow* g_pHDRMainWindow = nullptr;
HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace {
// Empty means no override: InstallationFolder() then asks lumivo::installationFolder() on each
// call, so nothing is cached here.
QString s_InstallationFolder;
}

void HDRMainWindow::SetInstallationFolder(const QString& folder) { s_InstallationFolder = folder; }

QString HDRMainWindow::InstallationFolder() {
    if (!s_InstallationFolder.isEmpty())
        return s_InstallationFolder;
    return lumivo::installationFolder();
}

// The order of the steps matters. The link addresses are loaded before the about window takes one,
// the statistics store exists before the window that displays it, and the docks exist before the
// batch window receives two of them.
HDRMainWindow::HDRMainWindow(int /*unused*/, QStringList startArguments) : QMainWindow(nullptr) {
    QElapsedTimer clock;
    clock.start();
    // Registered before any part is built, so code that runs during construction can already reach
    // the window. Members it reaches may still be null at that point.
    g_pHDRMainWindow = this;
    IHDRMainWindowLink::Set(this);

    LoadAllLumivoSeriesIniInformation();
    LoadAllLinkIniInformation();
    HDRCursor::Init();

    m_pStatistic = new HDRStatistic;
    m_pStatistic->HandleValue("m_iProgramStarted", 1);

    m_iStyleCode = StyleCodeFromFolderSettings();
    if (lumivo::isLaterForm())
        ReadStyleColorSettings();
    setStyleSheetFromCSS();
    // Must be tested before setThemeName(), after which the name is no longer empty. The built-in
    // icon path replaces the search paths only where the platform names no theme.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    QIcon::setThemeName("silk");

    createActions();
    createMenus();
    createToolBar();
    // Suppresses the popup menu that QMainWindow otherwise offers for switching docks and tool
    // bars, which would bypass the window's own actions.
    setContextMenuPolicy(Qt::NoContextMenu);
    createDocks();
    connectSendActions();

    m_pOptionsWindow = new HDROptionsWindow(this);
    createToolWindows();

    createImagePreview();
    m_pImagePreview->hide();
    m_pToolBarImage->hide();

    createShortcuts();
    connectDocumentActions();
    listenForDocumentChanges(true);

    // Qt's file dialogs separate filter entries by ";;", so the picture types follow "all files"
    // as entries of their own.
    m_strImageFileFilter = tr("Alle Dateien") + " (*.*);;" + HDRFileDialog::PictureTypeEntries();
    m_strResultFileFilter = resultwriter::FileTypeList({resultwriter::FORMAT_TIF8, resultwriter::FORMAT_JPG,
                                                        resultwriter::FORMAT_TIFF16, resultwriter::FORMAT_PNG,
                                                        resultwriter::FORMAT_JP2});
    m_strProjectFileFilter = tr("HDR-Lumivo Projektdatei") + " (*.hdrLumivo)";

    setWindowIcon(QIcon::fromTheme("ProgrammSmybol"));
    updateWindowTitle();
    setAcceptDrops(true);

    // The default arrangement comes first and the stored layout is laid over it, so a start
    // without a stored layout still has a usable one.
    restoreDefaultWindowState();
    m_pStatistic->HandleValue("m_iWindowsResetted", -1);
    persistentWindowState(false);
    hideAllSubWindows();

    m_pInfoDockWidget->UpdateText(m_strStartPageText);
    m_pInfoDockWidgetStart->UpdateText(m_strStartPageText);

    if (!lumivo::isLaterForm()) {
        LoadAllTextures();
    } else {
        ProvideTexturesOnFirstUse();
        PrintTextureMemory();
    }

    // Like every notice of the start, once the window is shown and no open holds it.
    _gui::RunOnceShown(this, this, [this] {
        HDRCalculationScope::RunOrDefer(this, [this] { openInstallationStartPage(); });
    });

    std::printf("%d ms - MainWindow Init\n", static_cast<int>(clock.elapsed()));
    std::fflush(stdout);
    // Set before the start files are queued. BuildsDocument() still answers true afterwards until
    // the window has been shown and no open is under way.
    m_bBuilt = true;
    openOnceShown(startArguments);
}

void HDRMainWindow::openOnceShown(const QStringList& startArguments) {
    if (startArguments.isEmpty())
        return;
    // What the program was started with opens once the window is shown, on the road of every open: the
    // photographer sees the window at once and the load's progress over it, and the window stays drawn
    // while a decoder helper works on a file, instead of a splash that holds still until the last file
    // is read. Until then the open counts as under way: nothing of the photographer's is at stake yet.
    ++m_iOpening;
    // The arguments are captured by value because the callback runs after the constructor's
    // parameter is gone.
    _gui::RunOnceShown(this, this, [this, startArguments] {
        // Balances the increment made when the open was queued: 0 becomes 1 while waiting and
        // returns to 0 here. Without it BuildsDocument() would stay true and unsaved work would
        // never be asked about.
        --m_iOpening;
        InterpretReceivedMessage(startArguments);
    });
}

HDRMainWindow::~HDRMainWindow() {
    // Ends first, so that no merge or preset run reports a change to a window that is being taken
    // apart.
    listenForDocumentChanges(false);
    // Both registrations are cleared only if they still name this window; another window created
    // meanwhile keeps its own.
    if (IHDRMainWindowLink::Get() == this)
        IHDRMainWindowLink::Set(nullptr);
    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
    g_pInfoDockWidget = nullptr;
    // The window owns its series, so setting null deletes the current one while the window's
    // members still exist.
    SetExposureSeries(nullptr);
    // The statistics store lives until the process ends, as the rest of the program may still count.
}

// Needs the docks from createDocks(): the batch window takes the operator and presets docks.
// Connecting the image docks comes last, when the tool windows exist.
void HDRMainWindow::createToolWindows() {
    // Each tool window carries the object name that style sheets and tests address it by.
    if (lumivo::isLaterForm()) {
        createLaterTools();
        m_pStyleSelectWindow = new HDRStyleSelectWindow(this);
        m_pStyleSelectWindow->setObjectName("styleseelect_window");
    }
    m_pAboutWindow = new HDRAboutWindow(this, m_strHomepageAddress);
    m_pAboutWindow->setObjectName("about_window");
    m_pStatisticWindow = new HDRStatisticWindow(this, m_pStatistic);
    m_pStatisticWindow->setObjectName("statistic_window");
    m_pBenchmarkWindow = new HDRBenchmarkWindow(this);
    m_pBenchmarkWindow->setObjectName("benchmark_window");
    m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    m_pRAWDevelopmentWindow->setObjectName("rawdevelopment_window");
    m_pCropWindow = new CCropWindow(this);
    m_pCropWindow->setObjectName("crop_window");
    // Qt shows a child widget together with its parent unless it was hidden explicitly, hence the
    // hide() calls here and below.
    m_pCropWindow->hide();
    m_pGeometryPainter = new CGeometryPainter(this);
    m_pGeometryPainter->setObjectName("geometry_painter_window");
    m_pGeometryPainter->hide();
    m_pTextureSelector = new CTextureSelector(this);
    m_pTextureSelector->setObjectName("texture_selector_window");
    m_pTextureSelector->hide();
    m_pPanoramaView = new HDRPanoramaView(this);
    m_pPanoramaView->setObjectName("panorama_window");
    m_pPanoramaView->hide();
    m_pBatchWindow = new HDRBatchWindow(this, m_pHDROperatorDock, m_pPresetsDockWidget);
    m_pBatchWindow->hide();
    connectImageDocks();
}

void HDRMainWindow::countStatistic(const char* name, int amount) {
    if (m_pStatistic)
        m_pStatistic->HandleValue(name, amount);
}

void HDRMainWindow::pushToFront() {
    activateWindow();
    raise();
}

// Refuses while an animation or calculation runs, then leaves full screen, then asks about unsaved
// work. A cancelled question therefore keeps the window open but no longer in full screen. Only
// after these steps does prepareEnd() discard the undo data.
void HDRMainWindow::closeEvent(QCloseEvent* event) {
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1) {
        event->ignore();
        return;
    }
    // Triggered rather than unchecked, so the action's full handling runs before prepareEnd()
    // saves the layout.
    if (showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
    if (!mayDropDocument()) {
        event->ignore();
        return;
    }
    prepareEnd();
    event->accept();
    m_bClosed = true;
    QMainWindow::closeEvent(event);
}

// Cannot be undone, as the recovery points are gone afterwards; call it only once the end is
// certain.
void HDRMainWindow::prepareEnd() {
    clearUndo();
    HDRProgressThread::ForcedQuit();
    persistentWindowState(true);
}

// The shown flag stays set for the window's life, while the closed flag is taken back if the
// window is shown again after a close.
void HDRMainWindow::showEvent(QShowEvent* event) {
    m_bShown = true;
    m_bClosed = false;
    QMainWindow::showEvent(event);
}

void HDRMainWindow::exit() { close(); }

// The information and tool windows run modally; the slots count their use.
void HDRMainWindow::statistic() { m_pStatisticWindow->Run(); }
void HDRMainWindow::rawDevelopment() { m_pRAWDevelopmentWindow->Run(); }
void HDRMainWindow::panoramaView() {
    // Counted before exec(), which returns only when the viewer is closed.
    countStatistic("m_iPanoramaViewerOpened");
    m_pPanoramaView->exec();
}
void HDRMainWindow::about() {
    countStatistic("m_iAboutOpened");
    m_pAboutWindow->Run();
}
void HDRMainWindow::benchmark() {
    countStatistic("m_iBenchmarkOpened");
    m_pBenchmarkWindow->Run();
}

void HDRMainWindow::showExifClicked() {
    if (showExifAct->isChecked())
        countStatistic("m_iExifViewed");
    m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed() { showExifAct->setChecked(false); }

// Two actions share one state: the clicked one is copied to its twin, then drives the dock.
// Checking the tool bar action, for example, checks the menu entry and shows the dock. A direct
// call has no sender and changes nothing.
void HDRMainWindow::showHistogramClicked() {
    auto* source = qobject_cast<QAction*>(sender());
    if (source == showHistogramAct)
        showHistogramMenuAct->setChecked(showHistogramAct->isChecked());
    else if (source == showHistogramMenuAct)
        showHistogramAct->setChecked(showHistogramMenuAct->isChecked());
    else
        return;
    m_pHistogramDock->setVisible(source->isChecked());
}

void HDRMainWindow::histogramDockClosed() {
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

// The dock shows only if the action is both enabled and checked, so a disabled action hides it
// without losing its check mark.
void HDRMainWindow::showInfoClicked() {
    FitTimelineBesideInfo();
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool show) { showInfoAct->setChecked(show); }
void HDRMainWindow::infoDockClosed() { showInfoAct->setChecked(false); }
void HDRMainWindow::OnCompareWindowAct() { m_pCompareDock->setVisible(compareWindowAct->isChecked()); }
void HDRMainWindow::OnCompareWindowClosed() { compareWindowAct->setChecked(false); }

// IHDRMainWindowLink
bool HDRMainWindow::IsShowInfoActChecked() const { return showInfoAct && showInfoAct->isChecked(); }

// Signals are blocked so that the check change starts no slot of its own and showInfoClicked()
// runs exactly once, by the call below. The previous blocking state is restored, which keeps a
// caller's own block intact.
void HDRMainWindow::SetShowInfoActChecked(bool checked) {
    const bool blocked = showInfoAct->blockSignals(true);
    showInfoAct->setChecked(checked);
    showInfoAct->blockSignals(blocked);
    showInfoClicked();
}

// Without a series, or with an empty one, the answer is false and *space stays untouched, so
// callers must test the result first.
bool HDRMainWindow::OpenPictureSpace(int* space) const {
    if (!m_pExposureSeries || m_pExposureSeries->Exposures().empty())
        return false;
    *space = seriesSpace();
    return true;
}

// The null tests here and in the next two methods matter because the link is registered before
// createDocks() runs.
QString HDRMainWindow::InfoDockHtml() const {
    return m_pInfoDockWidget ? m_pInfoDockWidget->Html() : QString();
}
void HDRMainWindow::HideInfoDock() {
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->hide();
}
void HDRMainWindow::UpdateInfoText(const QString& html) {
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->UpdateText(html);
}
// Qt's geometry() leaves out the window frame and title bar.
QRect HDRMainWindow::MainGeometry() const { return geometry(); }
