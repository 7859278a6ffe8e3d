// The main window's commands: actions, menus, the two tool bars and the key bindings read from the
// shipped "shortcuts.ini".
#include "hdrmainwindow.h"

#include "ShortcutHelper.h"
#include "buildform.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <QWidgetAction>

// Builds each window command once as a QAction and places that same object in the menus and the
// main tool bar, so enabling or checking it in one place shows in both. makeAction() gives every
// action the window as parent and an object name, which later serves as the key for its shortcut;
// an icon missing from the theme simply stays empty. createActions() has to run first, because
// createMenus(), createToolBar() and createShortcuts() use the pointers it sets. setupToolBar()
// then refills the main bar whenever the window changes between its start and image states.
QAction* HDRMainWindow::makeAction(const char* name, const char* icon, const QString& text, bool enabled,
                                   bool checkable) {
    auto* action = new QAction(QIcon::fromTheme(icon, QIcon()), text, this);
    action->setObjectName(name);
    action->setEnabled(enabled);
    action->setCheckable(checkable);
    return action;
}

// Commands that need an image or project start disabled and those usable at once start enabled.
// The result of isLaterForm() decides which extra actions exist, so code using one of those
// pointers has to make the same test or check for null. m_lstLumivoNames must already be filled,
// since the combo box is loaded from it only here.
void HDRMainWindow::createActions() {
    const bool later = lumivo::isLaterForm();
    newProjectAct = makeAction("newProjectAct", "newProject", tr("Startseite"), true, false);
    connect(newProjectAct, &QAction::triggered, this, &HDRMainWindow::newProject);
    openProjectAct = makeAction("openProjectAct", "openProject", tr("Projekt öffnen..."), true, false);
    saveProjectAct = makeAction("saveProjectAct", "saveProject", tr("Projekt speichern"), false, false);
    saveProjectAsAct =
        makeAction("saveProjectAsAct", "saveProjectAs", tr("Projekt speichern unter..."), false, false);
    loadImageAct = makeAction("loadImageAct", "loadImage", tr("Einzelbild laden..."), true, false);
    loadExposureLatitudeAct = makeAction("loadExposureLatitudeAct", "loadExposureLatitude",
                                         tr("Belichtungsreihe laden..."), true, false);
    exposureSeriesBrowseAct = makeAction("exposureSeriesBrowseAct", "batchbrowser",
                                         tr("Belichtungsreihen-Browser..."), true, false);
    connect(exposureSeriesBrowseAct, &QAction::triggered, this, &HDRMainWindow::exposureSeriesBrowse);
    batchProcessingAct = makeAction("batchProcessingAct", "batch", tr("Stapelverarbeitung..."), true, false);
    connect(batchProcessingAct, &QAction::triggered, this, &HDRMainWindow::batchProcessing);
    saveResultImageAct =
        makeAction("saveResultImageAct", "saveResultImage", tr("Ergebnisbild speichern..."), false, false);
    // The lambda drops the bool that triggered() carries, so the checked flag cannot end up as an
    // argument of saveResultImage().
    connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    if (later)
        printResultImageAct = makeAction("printResultImageAct", "ErgebnisbildDrucken",
                                         tr("Ergebnisbild drucken..."), false, false);
    if (later)
        createExportActions();

    const QString sendText =
        tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'lumivo'-Produktfamilie.");
    // Both forms wrap the text in tags so that Qt recognises it as rich text and breaks long tool
    // tips into lines. The action's wrapped text serves as its tool tip too, because the tool bar
    // shows icons only and Qt falls back on the text when no tool tip is set.
    const auto wrap = [later](const QString& text) {
        return later ? "<H4><p>" + text + "</p></H4><p></p>" : "<qt>" + text + "</qt>";
    };
    sendResultImageToLumivoAct =
        makeAction("sendResultImageToLumivoAct", "sendResultImageToLumivo", wrap(sendText), false, false);
    m_pSendToComboBox = new QComboBox;
    m_pSendToComboBox->setObjectName("m_pSendToComboBox");
    for (const QString& name : m_lstLumivoNames)
        m_pSendToComboBox->addItem(QIcon(), name);
    m_pSendToComboBox->setToolTip(
        wrap(tr("Wählen Sie eine Anwendung der 'lumivo'-Produktfamilie für die Übertragung.")));
    m_pSendToComboBox->adjustSize();
    // The width is frozen at the size that fits the names just added. Names added later would not
    // widen the box by themselves; setupToolBar() measures it again.
    m_pSendToComboBox->setFixedWidth(m_pSendToComboBox->width());
    m_pSendToComboBox->setMaxVisibleItems(30);
    // One widget action, owned by the window, carries the box into the tool bar at every switch.
    auto* comboAction = new QWidgetAction(this);
    // The box was made without a parent; setDefaultWidget() hands it to the action, which deletes
    // it when the window deletes the action.
    comboAction->setDefaultWidget(m_pSendToComboBox);
    m_pSendToComboAction = comboAction;

    sendResultImageToAct = makeAction("sendResultImageToAct", "sendResultImageTo",
                                      tr("Ergebnisbild extern öffnen"), false, false);
    // Setting an undo point is possible from the start in the earlier form but starts disabled in
    // the later one. Fetching one starts disabled in both, as no point exists yet.
    setUndoAct = makeAction("setUndoAct", "UndoSpeichern", tr("Undopunkt setzen"), !later, false);
    getUndoAct = makeAction("getUndoAct", "UndoLaden", tr("Undopunkt holen"), false, false);
    // The project, load, save, send and undo actions exist by now. Pointers assigned further down,
    // such as exitAct or postProcessingAct, are not yet set, so moving this call up or relying on
    // them inside it would break the order.
    connectProjectActions();
    if (later) {
        timelineWindowAct = makeAction("timelineWindowAct", "Timeline", tr("Timeline"), false, true);
        sequencePlayerAct =
            makeAction("sequencePlayerAct", "SequencePlayer", tr("Bildsequenz Player"), false, false);
        createLaterToolActions();
        createEmotionAssistantAction();
        createWebMovieActions();
    }
    panoramaViewAct = makeAction("panoramaViewAct", "panorama", tr("Panorama Viewer"), true, false);
    connect(panoramaViewAct, &QAction::triggered, this, &HDRMainWindow::panoramaView);
    compareWindowAct = makeAction("compareWindowAct", "CompareWindow", tr("Compare Window"), true, true);
    connect(compareWindowAct, &QAction::triggered, this, &HDRMainWindow::OnCompareWindowAct);
    exitAct = makeAction("exitAct", "ProgramQuit", tr("Beenden"), true, false);
    // the command a wait the photographer may leave takes as the quit (HDRLeavableWait)
    exitAct->setMenuRole(QAction::QuitRole);
    connect(exitAct, &QAction::triggered, this, &HDRMainWindow::exit);
    editExposureLatitudeAct = makeAction("editExposureLatitudeAct", "editExposureLatitude",
                                         tr("Belichtungsreihe bearbeiten"), false, true);
    // This action and postProcessingAct are checkable but share no QActionGroup here, so Qt
    // toggles only the clicked one. Any exclusive behaviour between the two has to come from the
    // code that updates the docks.
    connect(editExposureLatitudeAct, &QAction::triggered, this, [this] { updateDockWidgets(DOCK_EXPOSURE); });
    postProcessingAct =
        makeAction("postProcessingAct", "postProcessing", tr("Tonemapping/Post-Processing"), false, true);
    connect(postProcessingAct, &QAction::triggered, this, [this] { updateDockWidgets(DOCK_PRESETS); });
    rawDevelopmentAct =
        makeAction("rawDevelopmentAct", "rawdevelopment", tr("RAW-Entwicklung..."), true, false);
    connect(rawDevelopmentAct, &QAction::triggered, this, &HDRMainWindow::rawDevelopment);
    restoreDefaultWindowStateAct = makeAction("restoreDefaultWindowStateAct", "ResetWindowPositions",
                                              tr("Fenster zurücksetzen"), true, false);
    // Both slots must keep the same signature, because the conditional expression needs one common
    // member pointer type.
    connect(restoreDefaultWindowStateAct, &QAction::triggered, this,
            later ? &HDRMainWindow::resetWindowState : &HDRMainWindow::restoreDefaultWindowState);
    propertiesAct = makeAction("propertiesAct", "properties", tr("Einstellungen..."), true, false);
    connect(propertiesAct, &QAction::triggered, this, &HDRMainWindow::properties);
    homepageAct = makeAction("homepageAct", "Web", tr("HDR Lumivo Homepage"), true, false);
    connect(homepageAct, &QAction::triggered, this, &HDRMainWindow::homepage);
    updatePageAct = makeAction("updatePageAct", "Web", tr("HDR Lumivo updatePage"), true, false);
    connect(updatePageAct, &QAction::triggered, this, &HDRMainWindow::updatePage);
    helpAct = makeAction("helpAct", "Help", tr("Hilfe"), true, false);
    connect(helpAct, &QAction::triggered, this, &HDRMainWindow::help);
    statisticAct = makeAction("statisticAct", "Statistic", tr("Statistik"), true, false);
    connect(statisticAct, &QAction::triggered, this, &HDRMainWindow::statistic);
    benchmarkAct = makeAction("benchmarkAct", "Benchmark", tr("Benchmark"), true, false);
    connect(benchmarkAct, &QAction::triggered, this, &HDRMainWindow::benchmark);
    aboutAct = makeAction("aboutAct", "About", tr("Über HDR Lumivo..."), true, false);
    connect(aboutAct, &QAction::triggered, this, &HDRMainWindow::about);
    showInfoAct = makeAction("showInfoAct", "help", tr("Informationsfenster"), false, true);
    connect(showInfoAct, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
    showExifAct = makeAction("showExifAct", "showExifInfo", tr("Exif"), false, true);
    connect(showExifAct, &QAction::triggered, this, &HDRMainWindow::showExifClicked);
    showHistogramAct = makeAction("showHistogramAct", "histogramm", tr("Histogramm"), false, true);
    connect(showHistogramAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    showFullscreenAct =
        makeAction("showFullscreenAct", "HideInterface", tr("Interface ein/ausblenden"), false, true);
    connect(showFullscreenAct, &QAction::triggered, this, &HDRMainWindow::showFullscreenClicked);
    showHistogramMenuAct = makeAction("showHistogramMenuAct", "histogramm", tr("Histogramm"), false, true);
    // The histogram has two actions, one for the tool bar and one for the menu, leading to the
    // same slot. Each keeps its own enabled and checked state, so a change to one has to be
    // repeated on the other.
    connect(showHistogramMenuAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);

    // Names count from one while the array counts from zero: index 0 gives "styleSheet1Act" and
    // index 5 gives "styleSheet6Act". The later form adds index 6 as "styleSheet7Act" and index 7
    // as "styleSheetFreeAct". In the earlier form the loop stops at 5, so entries 6 and 7 are not
    // set here.
    const int styles = later ? 8 : 6;
    for (int i = 0; i < styles; ++i) {
        const bool free = i == 7;
        const QByteArray name = free ? "styleSheetFreeAct" : "styleSheet" + QByteArray::number(i + 1) + "Act";
        const QByteArray icon = free ? "StyleSheetFree" : "StyleSheet" + QByteArray::number(i + 1);
        styleSheetAct[i] = makeAction(name.constData(), icon.constData(), ThemeName(i), true, true);
        // All styles share one slot and the connection passes no index, so the slot itself has to
        // find out which action was clicked.
        connect(styleSheetAct[i], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    }
    frameColorAct = makeAction("frameColorAct", "FrameColor", QString(), false, true);
    // Checked before the connection is made, so this initial state does not call
    // frameColorClicked(). The signal is toggled() and not triggered(), which means that later
    // setChecked() calls from code reach the slot as well as clicks.
    frameColorAct->setChecked(true);
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
}

// The order of the calls is the order the user sees. The menus take no ownership of the actions,
// which stay children of the window.
void HDRMainWindow::createMenus() {
    m_pFileMenu = menuBar()->addMenu(tr("Datei"));
    m_pFileMenu->setObjectName("m_pFileMenu");
    m_pFileMenu->addAction(newProjectAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addActions({loadImageAct, loadExposureLatitudeAct, exposureSeriesBrowseAct, batchProcessingAct});
    m_pFileMenu->addSeparator();
    m_pFileMenu->addActions({saveResultImageAct, sendResultImageToAct});
    // The export actions are created only in the later form, so this test has to match the one in
    // createActions().
    if (lumivo::isLaterForm())
        m_pFileMenu->addActions(
            {webAnimationAct, videoAct, printResultImageAct, createExposureSeriesAct, saveDepthMapAct});
    m_pFileMenu->addSeparator();
    m_pProjectMenu = m_pFileMenu->addMenu(QIcon::fromTheme("menuProject", QIcon()), tr("Projekte..."));
    m_pProjectMenu->setObjectName("m_pProjectMenu");
    m_pProjectMenu->addActions({openProjectAct, saveProjectAct, saveProjectAsAct});
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(exitAct);

    m_pEditMenu = menuBar()->addMenu(tr("Bearbeiten"));
    m_pEditMenu->setObjectName("m_pEditMenu");
    m_pEditMenu->addActions({editExposureLatitudeAct, postProcessingAct});
    // The pointer itself is tested here instead of the form, which relies on it being null when
    // createActions() made no such action.
    if (emotionAssistantAct)
        m_pEditMenu->addAction(emotionAssistantAct);

    m_pViewMenu = menuBar()->addMenu(tr("Ansicht"));
    m_pViewMenu->setObjectName("m_pViewMenu");
    m_pViewMenu->addActions({showInfoAct, showExifAct, showHistogramMenuAct});
    m_pViewMenu->addSeparator();
    m_pViewMenu->addActions({compareWindowAct, panoramaViewAct});
    m_pViewMenu->addSeparator();
    m_pStyleMenu = m_pViewMenu->addMenu(QIcon::fromTheme("StyleMenu", QIcon()), tr("Styles..."));
    m_pStyleMenu->setObjectName("m_pStyleMenu");
    // Only indices 0 to 3 are listed here. Both forms create at least six styles, so these four
    // entries exist in either.
    for (int i = 0; i < 4; ++i)
        m_pStyleMenu->addAction(styleSheetAct[i]);
    setStyleCodeMenuActTextIcon();
    m_pViewMenu->addSeparator();
    m_pViewMenu->addAction(frameColorAct);
    m_pViewMenu->addSeparator();
    m_pViewMenu->addAction(restoreDefaultWindowStateAct);

    m_pExtrasMenu = menuBar()->addMenu(tr("Extras"));
    m_pExtrasMenu->setObjectName("m_pExtrasMenu");
    m_pExtrasMenu->addAction(rawDevelopmentAct);
    m_pExtrasMenu->addSeparator();
    m_pExtrasMenu->addAction(propertiesAct);
    // In the earlier form the undo pair is missing from this menu but can still be reached from
    // the tool bar once an image is set.
    if (lumivo::isLaterForm()) {
        m_pExtrasMenu->addSeparator();
        m_pExtrasMenu->addActions({setUndoAct, getUndoAct, timelineWindowAct});
        m_pExtrasMenu->addSeparator();
        m_pExtrasMenu->addActions({stencilPainterAct, stencilActiveAct, sequencePlayerAct});
    }

    m_pInformationMenu = menuBar()->addMenu(tr("Information"));
    m_pInformationMenu->setObjectName("m_pInformationMenu");
    m_pInformationMenu->addActions({homepageAct, helpAct, updatePageAct});
    m_pInformationMenu->addSeparator();
    m_pInformationMenu->addActions({statisticAct, benchmarkAct});
    m_pInformationMenu->addSeparator();
    m_pInformationMenu->addAction(aboutAct);
}

void HDRMainWindow::createToolBar() {
    // The bar is passed as a reference to the pointer, so the lambda fills the member itself. The
    // object name matters beyond lookup, as QMainWindow uses it to recognise a tool bar when
    // saving and restoring its state.
    const auto setUp = [this](QToolBar*& bar, const char* name, const QString& title) {
        bar = new QToolBar(title, this);
        bar->setObjectName(name);
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(32, 32));
        // With its toggle action disabled, the bar cannot be hidden from the window's context
        // menu.
        bar->toggleViewAction()->setEnabled(false);
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    };
    setUp(m_pToolBar, "toolBar", tr("Werkzeugleiste"));
    setUp(m_pToolBarImage, "toolBarImage", tr("Bildfunktionen"));
    // Fills the main bar with the start set, which is why the actions must exist before this
    // method runs. The image bar is only created here and stays empty.
    setupToolBar(false);
}

// Rebuilds the main bar from nothing for the given state instead of changing single entries, so it
// may be called repeatedly with the same value.
void HDRMainWindow::setupToolBar(bool imageSet) {
    // clear() only removes; the separators it made are the tool bar's own and go with it, so that any
    // number of switches leaves exactly one copy of each item.
    const QList<QAction*> old = m_pToolBar->actions();
    // The list was copied beforehand because actions() is empty after this call and the separators
    // could no longer be found.
    m_pToolBar->clear();
    // The parent tells the two kinds apart: separators belong to the bar, while commands and the
    // combo action belong to the window and must survive. Going from the image set back to the
    // start set deletes six separators and creates one. An action created with the bar as parent
    // would be deleted here too.
    for (QAction* action : old)
        if (action->parent() == m_pToolBar)
            delete action;
    if (!imageSet) {
        m_pToolBar->addAction(exposureSeriesBrowseAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addActions({loadImageAct, loadExposureLatitudeAct, openProjectAct});
        return;
    }
    m_pToolBar->addAction(newProjectAct);
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(saveProjectAct);
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({editExposureLatitudeAct, postProcessingAct});
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(saveResultImageAct);
    // Without any target application both the send button and the box are left out, so the image
    // set has 17 entries instead of 19, separators included.
    if (!m_lstLumivoNames.isEmpty()) {
        m_pToolBar->addAction(sendResultImageToLumivoAct);
        m_pSendToComboBox->setVisible(true);
        m_pSendToComboBox->adjustSize();
        // sizeHint() is used because width() is still held at the earlier fixed value, which
        // adjustSize() cannot exceed or go below.
        m_pSendToComboBox->setFixedWidth(m_pSendToComboBox->sizeHint().width());
        m_pToolBar->addAction(m_pSendToComboAction);
    }
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(sendResultImageToAct);
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({setUndoAct, getUndoAct});
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({showInfoAct, showExifAct, showHistogramAct});
}

// Works only while createShortcuts() holds the helper; at other times m_pShortcutHelper is null or
// not yet set. The key is looked up in whichever category was selected last.
void HDRMainWindow::setShortcut(QAction* action, const QString& key) {
    const QKeySequence sequence = m_pShortcutHelper->GetShortcut(key, 0);
    // An action without an entry keeps the shortcut it had, instead of having it cleared by an
    // empty sequence.
    if (!sequence.isEmpty())
        action->setShortcut(sequence);
}

void HDRMainWindow::createShortcuts() {
    m_pShortcutHelper = new CShortcutHelper(InstallationFolder() + "/settings/shortcuts.ini");
    // The category has to be chosen before the loop, because setShortcut() passes only the key.
    m_pShortcutHelper->SetCategory("Menu");
    // The object name is the key looked up, so renaming an action in createActions() also loses
    // its binding unless the file is changed with it. Of the two histogram actions only the menu
    // one is listed: the same key on both would be ambiguous to Qt and trigger neither. Actions
    // left out, such as batchProcessingAct, get no key here.
    for (QAction* action : {newProjectAct,
                            openProjectAct,
                            saveProjectAct,
                            saveProjectAsAct,
                            loadImageAct,
                            loadExposureLatitudeAct,
                            saveResultImageAct,
                            sendResultImageToAct,
                            setUndoAct,
                            getUndoAct,
                            exitAct,
                            editExposureLatitudeAct,
                            postProcessingAct,
                            rawDevelopmentAct,
                            restoreDefaultWindowStateAct,
                            propertiesAct,
                            homepageAct,
                            helpAct,
                            aboutAct,
                            showInfoAct,
                            showExifAct,
                            showHistogramMenuAct,
                            showFullscreenAct,
                            frameColorAct})
        setShortcut(action, action->objectName());
    m_pShortcutHelper->SetCategory("PaintToolBar");
    m_pShortcutHelper->SetCategory("Other");
    // The zoom keys reach the preview's zoom slots when the document actions are connected.
    m_pZoomInShortcut = m_pShortcutHelper->CreateShortcut(this, "zoomIn", 0);
    m_pZoomOutShortcut = m_pShortcutHelper->CreateShortcut(this, "zoomOut", 0);
    m_pZoomActualSizeShortcut = m_pShortcutHelper->CreateShortcut(this, "zoomActualSize", 0);
    // The helper is needed only while the bindings are read. Bindings already set on actions stay,
    // since each action holds its own key sequence.
    delete m_pShortcutHelper;
    m_pShortcutHelper = nullptr;
}
