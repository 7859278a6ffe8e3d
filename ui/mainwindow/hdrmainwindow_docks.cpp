// The docks of the two stages of work, the default layout, and the layout kept in "window.ini".
#include "hdrdocks.h"
#include "hdrtimelinedockwidget.h"
#include "hdrcomparedockwidget.h"
#include "exposureseries.h"
#include "hdrexifdockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "ppassistant_filmtype.h"

#include "buildform.h"
#include "hdrstatistic.h"
#include "drawntexts.h"
#include "project.h"
#include "userfolder.h"
#include "regularfile.h"
#include "urlopener.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStyleOptionDockWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace {
// Saving, testing and reading must use the same key, or the setting would be lost without notice.
const char* const pcCOMPARE_WINDOW_CHECKED_ID = "comparewindowact/checked";
}

// A dock around a read-only HTML page. Its size limits depend on where it is docked and are worked
// out by ApplySizeRules, which runs when the text changes, when the dock is shown and when fixed
// sizes are switched on.
HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent) : QDockWidget(title, parent) {
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setReadOnly(true);
    // A line breaks between words only; the dock keeps the room of its widest word (WordsWidth).
    m_pBrowser->setWordWrapMode(QTextOption::WordWrap);
    // Otherwise the browser would load a clicked address into itself; anchorClicked is still sent.
    m_pBrowser->setOpenLinks(false);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Tested at the click, not when connecting, so SetHandlesLinks may be called at any time
        // after construction.
        if (m_bHandlesLinks)
            emit linkClicked(url);
        else
            lumivo::openUrl(url, window());
    });
    setWidget(m_pBrowser);
}

// The size rules follow the text because the widest word, and with it the smallest width in the
// top or bottom area, may have changed.
void HDRInfoDockWidget::UpdateText(const QString& html) {
    m_strText = html;
    m_pBrowser->setHtml(html);
    ApplySizeRules();
}

// Smallest width at which no word is broken and the title is not cut. It is the larger of two
// measures: the widest word with frame and scroll bar, and the narrowest title bar that draws the
// whole title.
int HDRInfoDockWidget::WordsWidth() const {
    ensurePolished(); // measured in the fonts of the style sheet, also before the dock is first shown
    // Laid out at no width, every word stands on a line of its own: the widest line is the widest word.
    const std::unique_ptr<QTextDocument> words(m_pBrowser->document()->clone());
    // Done on a clone, since a new text width would lay out the shown page again.
    words->setTextWidth(0);
    // The frame counts on both sides, and room for the scroll bar is kept even when it is not
    // showing, so that its appearance does not narrow the text.
    const int text = qCeil(words->idealWidth()) + 2 * m_pBrowser->frameWidth() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pBrowser);
    // With a title bar widget of its own or an empty title there is no title text to fit, so the
    // words alone decide.
    if (titleBarWidget() || windowTitle().isEmpty())
        return text;
    // The narrowest title bar that shows the title whole, found by drawing it: the style decides what its
    // padding, border and buttons take, and the style sheet's title takes its padding a second time.
    QStyleOptionDockWidget title;
    title.initFrom(this);
    title.title = windowTitle();
    // The style gives room to the buttons according to these features, so they must match the real
    // dock for the measured width to hold.
    title.closable = features() & QDockWidget::DockWidgetClosable;
    title.movable = features() & QDockWidget::DockWidgetMovable;
    title.floatable = features() & QDockWidget::DockWidgetFloatable;
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, this);
    // Draws the title bar at the given width into a device that collects the texts drawn. A title
    // that was shortened to fit differs from the full one and is not found.
    const auto whole = [&](int width) {
        title.rect = QRect(0, 0, width, height);
        CDrawnTexts drawn(title.rect.size());
        QPainter painter(&drawn);
        painter.setFont(font());
        style()->drawControl(QStyle::CE_DockWidgetTitle, &title, &painter, this);
        return drawn.Texts().contains(title.title);
    };
    // Binary search for the smallest width that passes, between the bare text width and 400 pixels
    // more. With a text of 100 the first try is 300; if that is whole the search goes on in 100 to
    // 300, otherwise in 301 to 500. It takes at most nine drawings and relies on a wider bar never
    // showing less. If no try passes, the upper end is taken.
    int narrow = fontMetrics().horizontalAdvance(title.title), wide = narrow + 400;
    while (narrow < wide) {
        const int width = (narrow + wide) / 2;
        if (whole(width))
            wide = width;
        else
            narrow = width + 1;
    }
    return std::max(text, wide);
}
QString HDRInfoDockWidget::Html() const { return m_pBrowser->toHtml(); }

// Chooses where a clicked link goes: true sends linkClicked to the owner, false opens the address
// directly.
void HDRInfoDockWidget::SetHandlesLinks(bool handles) { m_bHandlesLinks = handles; }

// Relative picture names in the HTML are looked up in this folder.
void HDRInfoDockWidget::SetPictureFolder(const QString& folder) { m_pBrowser->setSearchPaths({folder}); }

// Switches the size rules on or off. Switching them off has to lift the limits set before, or the
// dock would stay at its last fixed width or height.
void HDRInfoDockWidget::EnableFixedSize(bool fixed) {
    m_bFixedSize = fixed;
    if (fixed) {
        ApplySizeRules();
        return;
    }
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Sets the limits for the dock's present place. A hidden dock is left alone, since showEvent calls
// this again once it is visible.
void HDRInfoDockWidget::ApplySizeRules() {
    if (!m_bFixedSize || !isVisible())
        return;
    const bool later = lumivo::isLaterForm();
    const int side = later ? 282 : 312;
    // Floating, the dock gets a smallest size only; the maximum is reset because a docked place
    // may have fixed the width or height.
    if (isFloating()) {
        setMinimumSize(side, 200);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    auto* main = qobject_cast<QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area = main ? main->dockWidgetArea(this) : Qt::NoDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        // Beside the timeline the layout would squeeze it until words break: it keeps their room.
        setMinimumWidth(WordsWidth());
        setMaximumWidth(QWIDGETSIZE_MAX);
        // Fixing the height sets minimum and maximum at once, which is why the other branches set
        // both height limits anew.
        setFixedHeight(later ? 188 : 120);
    } else if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        // Beside the picture the width is fixed and the height is free from 200 upwards, the
        // reverse of the top and bottom areas.
        setFixedWidth(side);
        setMinimumHeight(200);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

// The base class comes first, so the dock counts as visible when ApplySizeRules tests it.
void HDRInfoDockWidget::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    ApplySizeRules();
}

// Runs when the dock is closed, not when the program hides it with hide() or setVisible(false), so
// closeClicked is not sent by a mere change of layout.
void HDRInfoDockWidget::closeEvent(QCloseEvent* event) {
    emit closeClicked();
    QDockWidget::closeEvent(event);
}

// Builds the docks hidden or without content; which of them show is settled later by
// persistentWindowState or restoreDefaultWindowState. The object names are the keys under which
// Qt's saveState and restoreState find each dock, so renaming one loses its saved place.
void HDRMainWindow::createDocks() {
    createHDRPanels();
    m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this);
    m_pExifDock->setObjectName("m_pExifDock");
    m_pExifDock->hide();
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    // The dock reads a file's metadata off the window thread; the exposures of that file still in the series
    // keep them (the status bar's ISO and camera), so that the next showing needs no read.
    connect(m_pExifDock, &HDRExifDockwidget::metadataRead, this,
            [this](const QString& path, FIBITMAP* bitmap, const QString& refusal) {
                // The read ends some time after it was asked for, so the series may be gone or
                // another one by then; that is why exposures are matched by path and not by a kept
                // pointer.
                if (!m_pExposureSeries)
                    return;
                // The loop does not stop at the first match, since several exposures may come from
                // one file. Those that already hold metadata keep theirs.
                for (CExposure* e : m_pExposureSeries->Exposures())
                    if (e->GetFilePath() == path && !e->HoldsMetadata())
                        e->LoadExifFrom(bitmap, refusal);
            });
    m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this);
    m_pHistogramDock->setObjectName("m_pHistogramDock");
    m_pHistogramDock->hide();
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    // The expert panel's catalogue comes first: every preset file the presets panel reads is held to it.
    HDRPPFilmTypeAssistant::SetInstallationFolder(InstallationFolder());
    m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this);
    m_pPostProcessingDockWidget->setObjectName("m_pPostProcessingDockWidget");
    m_pPostProcessingDockWidget->hide();
    connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing);
    createPresetsDock();
    connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);

    m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this);
    m_pInfoDockWidget->setObjectName("m_pInfoDockWidget");
    m_pInfoDockWidget->hide();
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
    g_pInfoDockWidget = m_pInfoDockWidget;
    m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this);
    m_pInfoDockWidgetStart->setObjectName("m_pInfoDockWidgetStart");
    // An empty widget in place of the title bar hides it, so this dock has no handle or close
    // button; WordsWidth then skips the title.
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget);
    m_pInfoDockWidgetStart->EnableFixedSize(false);
    // Both docks show the start page; its buttons and projects are the window's to open, other
    // addresses still go to the desktop.
    for (HDRInfoDockWidget* dock : {m_pInfoDockWidget, m_pInfoDockWidgetStart}) {
        dock->SetHandlesLinks(true);
        dock->SetPictureFolder(InstallationFolder());
        connect(dock, &HDRInfoDockWidget::linkClicked, this, &HDRMainWindow::startPageLinkClicked);
    }
    // measured in the start dock's font
    m_strStartPageText = startPageText();

    m_pCompareDock = new CCompareDockWidget(tr("Compare Window"), this);
    m_pCompareDock->setObjectName("compare_window");
    m_pCompareDock->hide();
    // Functions are passed rather than buffers, because buffer and size change with the preview
    // mode, the stage and the series; the dock can ask for the current ones whenever it needs
    // them.
    m_pCompareDock->SetSources({[this] { return IsCreationStage(); },
                                [this](int* w, int* h) { return GetActualMasterBuffer(w, h); },
                                [this](int* w, int* h) { return GetActualHDRBuffer(w, h); },
                                [this](int* w, int* h) { return GetActualPPBuffer(w, h); }});
    connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    // Lets the compare dock drop what it shows when the document is given up.
    connect(this, &HDRMainWindow::documentReset, m_pCompareDock, &CCompareDockWidget::Reset);
    if (lumivo::isLaterForm())
        createTimelineDock();
}

// Sets the smallest width of the docked timeline from the room under the picture. It does nothing
// without a timeline, while the timeline floats, or before there is a central widget.
void HDRMainWindow::FitTimelineBesideInfo() {
    if (!m_pTimelineDock || m_pTimelineDock->isFloating() || !centralWidget())
        return;
    // Docked, the strip lies between the side docks (they own the bottom corners): it takes the room
    // the picture has there instead of widening the window past the screen, and scrolls. The
    // information dock at the bottom keeps the room of its words beside it.
    int room = centralWidget()->width();
    // The action's state is asked, not the dock's visibility, so the room is already reserved when
    // the information dock is about to be shown.
    if (m_pInfoDockWidget && showInfoAct->isChecked() && showInfoAct->isEnabled() &&
        dockWidgetArea(m_pInfoDockWidget) == Qt::BottomDockWidgetArea && !m_pInfoDockWidget->isFloating())
        room -= m_pInfoDockWidget->WordsWidth() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    // With 1000 pixels under the picture, 300 for the words and 6 for the separator, 694 remain
    // and are held to 640. With 500 only 194 would remain, so 200 is used.
    m_pTimelineDock->setMinimumWidth(std::clamp(room, 200, 640));
}

// Puts tool bars, docks and the window back to the built-in layout. The ticks of the Exif,
// histogram and compare actions are kept and decide whether those docks show; the information
// action and the frame colour are reset.
void HDRMainWindow::restoreDefaultWindowState() {
    countStatistic("m_iWindowsResetted");
    m_pToolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pToolBarImage);
    // Exposures and presets share the left side, operator and expert panel the right. They belong
    // to different stages, and updateDockWidgets shows one pair at a time.
    const std::pair<HDRDockWidget*, Qt::DockWidgetArea> stage[] = {
        {m_pHDROperatorDock, Qt::RightDockWidgetArea},
        {m_pExposureSeriesDock, Qt::LeftDockWidgetArea},
        {m_pPresetsDockWidget, Qt::LeftDockWidgetArea},
        {m_pPostProcessingDockWidget, Qt::RightDockWidgetArea}};
    for (const auto& [dock, area] : stage) {
        dock->setFloating(false);
        addDockWidget(area, dock);
    }
    m_pExifDock->setFloating(true);
    addDockWidget(Qt::LeftDockWidgetArea, m_pExifDock);
    m_pExifDock->setVisible(showExifAct->isChecked());
    // Qt holds this to the smallest size the dock allows; the width and height that result are
    // used further down to place both floating docks.
    m_pExifDock->resize(0, 0);
    m_pHistogramDock->setFloating(true);
    addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());

    m_pInfoDockWidget->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    if (lumivo::isLaterForm()) {
        showInfoAct->setChecked(false);
        // The tick was cleared just before, so this hides the dock; the other form ticks it and
        // shows the dock as soon as the action is enabled.
        m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    } else {
        showInfoAct->setChecked(true);
        m_pInfoDockWidget->setVisible(showInfoAct->isEnabled());
    }
    // The size rules apply only while a series is open; without one the dock can be sized freely.
    m_pInfoDockWidget->EnableFixedSize(m_pExposureSeries != nullptr);
    m_pInfoDockWidgetStart->setFloating(false);
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    // The enabled state of showInfoAct chooses between the two information docks: the start dock
    // shows exactly while the action is disabled.
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    if (frameColorAct->isChecked())
        frameColorAct->toggle();
    if (m_pImagePreview)
        m_pImagePreview->SetAdditionalChecked(false);

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect full = screen->geometry();
    // Four fifths of the whole screen, so 1920 x 1080 gives a window of 1536 x 864.
    resize(static_cast<int>(full.width() * 0.8f), static_cast<int>(full.height() * 0.8f));
    // The frame is centred, not the inner area, because move() places the outer corner. The
    // available area leaves out task bars and the like.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());

    // Read after the window has been sized and moved; the floating docks are placed against this
    // corner, and an earlier value would leave them beside the old position.
    const QPoint at = pos();
    // Right edge 40 pixels inside the window's: with the window at 192, 1536 wide, and a dock of
    // 300, x is 192 + 1536 - 300 - 40 = 1388.
    m_pExifDock->move(at.x() + width() - m_pExifDock->width() - 40, at.y() + 120);
    // Starts 50 pixels below the Exif dock, which begins at 120 and ends at 120 plus its height.
    m_pHistogramDock->move(at.x() + width() - m_pHistogramDock->width() - 40,
                           at.y() + 170 + m_pExifDock->height());

    m_pCompareDock->setFloating(true);
    addDockWidget(Qt::LeftDockWidgetArea, m_pCompareDock);
    m_pCompareDock->SetDefaultSizing(true);
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    m_pCompareDock->move(at.x() + 40, at.y() + 120);
    ArrangeToolBarsAndDocks();
}

// Writes the layout when save is true, otherwise reads it back. Keys are tested before reading, so
// a missing file or an entry never written leaves the present state as it is.
void HDRMainWindow::persistentWindowState(bool save) {
    QSettings settings(lumivo::SettingsPath(lumivo::userFolder() + "window.ini"), QSettings::IniFormat);
    if (save) {
        settings.setValue("window/geometry", saveGeometry());
        // The 0 is the layout version and must equal the one given to restoreState, which refuses
        // a state saved under another number.
        settings.setValue("window/state", saveState(0));
        settings.setValue("presetsdock/width", m_pPresetsDockWidget->width());
        settings.setValue("presetsdock/height", m_pPresetsDockWidget->height());
        settings.setValue("infoact/checked", showInfoAct->isChecked());
        settings.setValue("infodock/width", m_pInfoDockWidget->width());
        settings.setValue("infodock/height", m_pInfoDockWidget->height());
        settings.setValue("exifact/checked", showExifAct->isChecked());
        settings.setValue("histogramact/checked", showHistogramAct->isChecked());
        settings.setValue("framecoloract/checked", frameColorAct->isChecked());
        settings.setValue("imagepreview/additional/checked", m_pImagePreview->IsAdditionalChecked());
        settings.setValue(pcCOMPARE_WINDOW_CHECKED_ID, compareWindowAct->isChecked());
        // The action may be null, in which case an earlier entry in the file is neither changed
        // nor read.
        if (timelineWindowAct)
            settings.setValue("timelinewindowact/checked", timelineWindowAct->isChecked());
        // Writes to the file at once instead of waiting for the settings object to go.
        settings.sync();
        return;
    }
    if (settings.contains("window/geometry"))
        restoreGeometry(settings.value("window/geometry").toByteArray());
    if (settings.contains("window/state"))
        restoreState(settings.value("window/state").toByteArray(), 0);
    // Resizes only when both measures are stored, so a half-written pair does not give a widget a
    // zero side.
    const auto restoreSize = [&settings](QWidget* widget, const char* w, const char* h) {
        if (settings.contains(w) && settings.contains(h))
            widget->resize(static_cast<int>(settings.value(w).toUInt()),
                           static_cast<int>(settings.value(h).toUInt()));
    };
    restoreSize(m_pPresetsDockWidget, "presetsdock/width", "presetsdock/height");
    if (settings.contains("infoact/checked"))
        showInfoAct->setChecked(settings.value("infoact/checked").toBool());
    restoreSize(m_pInfoDockWidget, "infodock/width", "infodock/height");
    if (settings.contains("exifact/checked"))
        showExifAct->setChecked(settings.value("exifact/checked").toBool());
    if (settings.contains("histogramact/checked")) {
        const bool checked = settings.value("histogramact/checked").toBool();
        // The tool bar and menu actions stand for the same dock and must carry the same tick.
        showHistogramAct->setChecked(checked);
        showHistogramMenuAct->setChecked(checked);
    }
    if (settings.contains("imagepreview/additional/checked"))
        m_pImagePreview->SetAdditionalChecked(settings.value("imagepreview/additional/checked").toBool());
    // Toggled only when the stored state differs, as a toggle at equal states would switch it the
    // wrong way.
    if (settings.contains("framecoloract/checked") &&
        settings.value("framecoloract/checked").toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    // Comes after restoreState, which brings back visibilities of its own: the information docks
    // must follow the action, with the start dock in place of the other while the action is
    // disabled.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    if (settings.contains(pcCOMPARE_WINDOW_CHECKED_ID))
        compareWindowAct->setChecked(settings.value(pcCOMPARE_WINDOW_CHECKED_ID).toBool());
    if (timelineWindowAct && settings.contains("timelinewindowact/checked"))
        timelineWindowAct->setChecked(settings.value("timelinewindowact/checked").toBool());
}

// Switches the four stage docks to the stage that w belongs to and highlights the dock for w.
// DOCK_PRESETS, for example, shows presets and expert panel, hides the two creation docks, and
// raises and highlights the presets.
void HDRMainWindow::updateDockWidgets(EDockWidget w) {
    // The order is tied to EDockWidget: the dock at index i answers to the value i + 1 in the loop
    // below. A dock inserted in one place must be inserted in the other.
    HDRDockWidget* const docks[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                    m_pPostProcessingDockWidget};
    // Comes before the signals are blocked, so a call made while the panels are still being built
    // returns without leaving a dock silent.
    for (HDRDockWidget* dock : docks)
        if (!dock)
            return;
    // Showing or raising a dock sends visibilityChanged, which would lead through
    // dockVisibilityChanged back into this method with another dock and move the highlight.
    for (HDRDockWidget* dock : docks)
        dock->blockSignals(true);
    const bool creation = w == DOCK_EXPOSURE || w == DOCK_OPERATOR;
    const bool toneMapping = w == DOCK_PRESETS || w == DOCK_EXPERT;
    m_pExposureSeriesDock->setVisible(creation);
    m_pHDROperatorDock->setVisible(creation);
    m_pPresetsDockWidget->setVisible(toneMapping);
    m_pPostProcessingDockWidget->setVisible(toneMapping);
    for (int i = 0; i < 4; ++i) {
        const bool highlighted = w == i + 1;
        docks[i]->SetHighlighted(highlighted);
        if (highlighted)
            docks[i]->raise();
        if (i == 0)
            editExposureLatitudeAct->setChecked(w == DOCK_EXPOSURE);
    }
    postProcessingAct->setChecked(toneMapping);
    m_pHDROperatorDock->UpdateHDRContrastLabel();
    // Has to be reached after each blocking, so no return may be added in between.
    for (HDRDockWidget* dock : docks)
        dock->blockSignals(false);
}

// When a stage dock comes into view, its stage and highlight follow. Hiding is ignored, since a
// dock that goes away does not say which one is wanted next.
void HDRMainWindow::dockVisibilityChanged(bool visible) {
    if (!visible)
        return;
    // sender() is set only while a signal is being delivered; on a direct call it is null and,
    // with the docks in place, nothing happens.
    QObject* source = sender();
    if (source == m_pExposureSeriesDock)
        updateDockWidgets(DOCK_EXPOSURE);
    else if (source == m_pHDROperatorDock)
        updateDockWidgets(DOCK_OPERATOR);
    else if (source == m_pPresetsDockWidget)
        updateDockWidgets(DOCK_PRESETS);
    else if (source == m_pPostProcessingDockWidget)
        updateDockWidgets(DOCK_EXPERT);
}

// A project being opened restores the panels' buttons by clicking them; that is no step of the user's to
// another stage: the opened project decides the stage when it is loaded.
void HDRMainWindow::highlightPresetsDockWidget() {
    if (!IProject::s_bLoading)
        updateDockWidgets(DOCK_PRESETS);
}
void HDRMainWindow::highlightPostProcessingDockWidget() {
    if (!IProject::s_bLoading)
        updateDockWidgets(DOCK_EXPERT);
}

// Clears the window of the stage docks, the floating docks, the preview and its tool bar. The two
// information docks are not touched. Nothing is remembered here, so whoever shows the work area
// again must set each visibility anew.
void HDRMainWindow::hideAllSubWindows() {
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
    m_pHDROperatorDock->hide();
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    m_pExifDock->hide();
    m_pHistogramDock->hide();
    m_pImagePreview->hide();
    m_pToolBarImage->hide();
    m_pCompareDock->hide();
    // The timeline is created only in one of the two forms, so its pointer may be null.
    if (m_pTimelineDock)
        m_pTimelineDock->hide();
}
