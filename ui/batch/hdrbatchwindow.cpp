// The batch window itself: its controls and modes, the remembered folders, the engine's batch state while
// it is shown, and the editing of series through the series boxes' context menus.
#include "hdrbatchwindow.h"

#include "MP_state.h"
#include "buildform.h"
#include "gui.h"
#include "exposureseries.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrprogressbar.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrstylecodes.h"
#include "labelledtext.h"
#include "mainwindowlink.h"
#include "ppassistant_structure.h"
#include "resultwriter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

// Row of the post-processing preset box. presetSelected writes it with a negative row raised to 0,
// so an empty box counts as preset 0.
unsigned HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
// The match mode's item data: 0 for automatic matching, 1 for single images, 2 to 9 for groups of
// that size. matchModeSelected writes it before it starts the new scan.
unsigned HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
// The cut is a pair, series box and thumbnail, set together by contextMenuCutExposure and cleared
// together by forgetCut. While a cut is pending the image still belongs to its series; its
// thumbnail is merely disabled. Both pointers are borrowed and have to be dropped before their
// widgets go.
HDRBatchExposureWidget* HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;
QLabel* HDRBatchWindow::s_pPreviewLabel = nullptr;
HDRExposureLabel* HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
bool HDRBatchWindow::s_bContextMenuOpen = false;

namespace {

// While this is set, Run() asks it for the result instead of opening the modal dialog.
HDRBatchWindow::DecisionHook s_DecisionHook;

// True from 900 pixels of full screen height, with taskbars and the like included; false when
// there is no primary screen.
bool tallScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->geometry().height() > 899;
}

/// A row's caption: 125 pixels wide in the first form, 100 in the later one.
QLabel* rowLabel(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    // Created without a parent: the layout that receives it hands it to the widget the layout ends
    // up on.
    auto* label = new QLabel(text);
    label->setFixedWidth(lumivo::isLaterForm() ? 100 : 125);
    label->setAlignment(alignment);
    return label;
}

/// The series area's height in batch mode or in the browser: the first form's follows the screen, the
/// later form's the main window's height.
int seriesAreaHeight(const QWidget* parent, bool browser) {
    // The first form has four fixed heights, 90 pixels apart between batch mode and browser and
    // between small and tall screens. The later form subtracts the room for the other controls
    // from the main window's height: 1000 gives 700 in the browser and 560 in batch mode, while
    // 700 would give 400 and 260 and is raised to 415 and 315.
    if (!lumivo::isLaterForm())
        return browser ? (tallScreen() ? 505 : 415) : (tallScreen() ? 405 : 315);
    const IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    // Without a main window link the parent's height counts, and without a parent 0, which ends in
    // the minimum heights below.
    const int h = link ? link->MainGeometry().height() : (parent ? parent->height() : 0);
    return browser ? qMax(415, h - 300) : qMax(315, h - 440);
}

// Puts the widgets side by side in a left-aligned line. The layout has no parent yet, so the
// caller must add it to another layout, which then owns it.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* line = new QHBoxLayout;
    line->setAlignment(Qt::AlignLeft);
    for (QWidget* w : widgets)
        line->addWidget(w);
    return line;
}

} // namespace

// The order matters: buildLayout creates the controls that defaultClicked resets at the end, and
// the first form's preview label goes into the information column after CreateInfoArea has run.
// Both docks are borrowed and may be null; the methods that use them check for that.
HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock,
                               HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock) {
    setObjectName("batch_window");
    setWindowIcon(QIcon::fromTheme("batch"));
    setWindowTitle(tr("Stapelverarbeitung"));
    setMouseTracking(true);
    m_sSeriesTitle = tr("Belichtungsreihen");
    buildLayout();
    CreateInfoArea();
    if (lumivo::isLaterForm()) {
        // The later form's hover preview floats over the dialog, above the thumbnail pointed at; it takes
        // neither the focus nor the mouse, so the thumbnail below keeps its hover.
        s_pPreviewLabel = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                               Qt::WindowDoesNotAcceptFocus);
        s_pPreviewLabel->setObjectName("s_pPreviewLabel");
        s_pPreviewLabel->setAttribute(Qt::WA_ShowWithoutActivating);
        s_pPreviewLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        s_pPreviewLabel->setFixedSize(300, 300);
        s_pPreviewLabel->hide();
    } else {
        // The first form's sits at the bottom of the information column, which grows with it: nowhere
        // else would it lie over the dialog's own controls.
        s_pPreviewLabel = new QLabel(this);
        s_pPreviewLabel->setObjectName("s_pPreviewLabel");
        // One pixel is the idle size of this label; clearPreviewLabel shrinks it back to that.
        s_pPreviewLabel->setFixedSize(1, 1);
        m_pInfoColumn->addWidget(s_pPreviewLabel);
    }
    // The main window builds its RAW development window before this one.
    if (parent)
        m_pRAWDevelopmentWindow =
            parent->findChild<HDRRAWDevelopmentWindow*>(QString(), Qt::FindDirectChildrenOnly);
    // Null when there is no parent or the parent has no such direct child; prepare then does
    // nothing.
    if (m_pRAWDevelopmentWindow)
        connect(m_pRAWDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, this,
                &HDRBatchWindow::rawDevelopmentClosed);
    defaultClicked();
}

// Ends the background work before the members and child widgets go. Loading and preview are
// stopped first; then the processing thread is asked to cancel and waited for, because a QThread
// must not be deleted while it runs. The wait blocks until that thread has returned.
HDRBatchWindow::~HDRBatchWindow() {
    stopImageLoading();
    stopPreviewCalculation();
    if (m_pProcessThread) {
        m_bCancelRequested = true;
        m_pProcessThread->wait();
        delete m_pProcessThread;
    }
    // These statics outlive the window but point at its widgets, so they are emptied here;
    // otherwise the next window would start with dangling pointers. Null drops the cut whichever
    // box it came from.
    forgetCut(nullptr);
    s_pCurrentExposureLabel = nullptr;
    s_pPreviewLabel = nullptr;
}

// Creates the controls from top to bottom and connects them at the end. Filling a combo box
// changes its current row and emits currentIndexChanged, so connecting earlier would start scans
// and previews while half the controls are still missing. m_pPrepareButton is created in the later
// form only and is tested before it is connected.
void HDRBatchWindow::buildLayout() {
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->setSpacing(8);

    const auto combo = [this](const QString& tip) {
        auto* c = new QComboBox(this);
        c->setFixedWidth(200);
        c->setToolTip(WrapToolTip(tip));
        return c;
    };
    const auto browse = [this](const QString& tip) {
        auto* b = new QPushButton("...", this);
        b->setFixedSize(64, 24);
        b->setToolTip(WrapToolTip(tip));
        return b;
    };

    // source
    m_pSourceGroupBox = new QGroupBox(tr("Quelldaten"), this);
    auto* source = new QVBoxLayout(m_pSourceGroupBox);
    m_pSourcePathEdit = new QLineEdit(this);
    m_pSourcePathEdit->setObjectName("m_pSourcePathEdit");
    m_pSourcePathEdit->setFixedWidth(200);
    m_pSourceButton = browse(tr("Tooltip Quellpfad auswählen"));
    source->addLayout(row({rowLabel(tr("Quellordner:")), m_pSourcePathEdit, m_pSourceButton}));
    m_pMatchModeCombo = combo(tr("Zuordnungsverfahren wählen"));
    m_pMatchModeCombo->setObjectName("m_pMatchModeCombo");
    // The number behind each text is the item data that matchModeSelected reads: images per
    // series, with 0 for automatic matching. The texts can be translated or moved without touching
    // the logic, as long as each keeps its number; automatic matching has to stay in row 0, which
    // defaultClicked selects.
    m_pMatchModeCombo->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeCombo->addItem(tr("Einzelbilder"), 1);
    m_pMatchModeCombo->addItem(tr("2-Bilder Gruppierung"), 2);
    m_pMatchModeCombo->addItem(tr("3-Bilder Gruppierung"), 3);
    m_pMatchModeCombo->addItem(tr("4-Bilder Gruppierung"), 4);
    m_pMatchModeCombo->addItem(tr("5-Bilder Gruppierung"), 5);
    m_pMatchModeCombo->addItem(tr("6-Bilder Gruppierung"), 6);
    m_pMatchModeCombo->addItem(tr("7-Bilder Gruppierung"), 7);
    m_pMatchModeCombo->addItem(tr("8-Bilder Gruppierung"), 8);
    m_pMatchModeCombo->addItem(tr("9-Bilder Gruppierung"), 9);
    source->addLayout(row({rowLabel(tr("Zuordnung:")), m_pMatchModeCombo}));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), this);
    m_pRecursiveCheckBox->setToolTip(WrapToolTip(tr("Checkbox rekursiv")));
    source->addLayout(row({rowLabel(" "), m_pRecursiveCheckBox}));
    source->addLayout(row({}));

    // output
    m_pOutputGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    auto* output = new QVBoxLayout(m_pOutputGroupBox);
    m_pTargetPathEdit = new QLineEdit(this);
    m_pTargetPathEdit->setObjectName("m_pTargetPathEdit");
    m_pTargetPathEdit->setFixedWidth(200);
    m_pTargetButton = browse(tr("Tooltip Ausgabepfad auswählen"));
    output->addLayout(row({rowLabel(tr("Zielordner:")), m_pTargetPathEdit, m_pTargetButton}));
    // Each entry carries the format's file extension as its data. The order of the list below
    // counts: defaultClicked selects row 1, which is FORMAT_JPG.
    m_pFormatCombo = combo(tr("Speicherformat wählen"));
    m_pFormatCombo->setObjectName("m_pFormatCombo");
    // the same words as the save dialog's list of formats
    for (int format : {resultwriter::FORMAT_TIF8, resultwriter::FORMAT_JPG, resultwriter::FORMAT_TIFF16,
                       resultwriter::FORMAT_PNG, resultwriter::FORMAT_JP2})
        m_pFormatCombo->addItem(resultwriter::FileTypeEntry(format), resultwriter::Format(format).extension);
    output->addLayout(row({rowLabel(tr("Zielformat:")), m_pFormatCombo}));
    m_pResortOnlyCheckBox = new QCheckBox(tr("Dateien auf Festplatte umsortieren"), this);
    m_pResortOnlyCheckBox->setToolTip(WrapToolTip(tr("tooltip Dateien auf Festplatte umsortieren")));
    m_pResortOnlyCheckBox->hide();
    // The empty caption is hidden along with its check box, so that the row takes no room while
    // the option is not shown.
    QLabel* resortSpacer = rowLabel(" ");
    resortSpacer->hide();
    output->addLayout(row({resortSpacer, m_pResortOnlyCheckBox}));

    auto* groups = new QHBoxLayout;
    groups->addWidget(m_pSourceGroupBox);
    groups->addWidget(m_pOutputGroupBox);
    column->addLayout(groups);
    column->addSpacing(10);

    // processing
    const bool later = lumivo::isLaterForm();
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    auto* processing = new QVBoxLayout(m_pProcessingGroupBox);
    if (later) {
        m_pPrepareButton = new QPushButton(this);
        m_pPrepareButton->setObjectName("m_pPrepareButton");
        m_pPrepareButton->setIcon(QIcon::fromTheme("rawdevelopmentSmall"));
        m_pPrepareButton->setFixedSize(64, 24);
        m_pPrepareButton->setToolTip(WrapToolTip(tr("Tooltip HDR Vorbereiten")));
    }
    m_pHDRPresetCombo = combo(tr("Batch HDR Preset"));
    m_pHDRPresetCombo->setObjectName("m_pHDRPresetCombo");
    m_pHDRPresetCombo->setMaxVisibleItems(15);
    if (m_pOperatorDock && m_pOperatorDock->PresetComboBox()) {
        // Copying starts at row 1, so the dock's first entry is left out and the rows differ by
        // one: the dock's row 3 is row 2 here. That is why operatorSelected and defaultClicked
        // translate between the two boxes by text and not by index.
        const QComboBox* panel = m_pOperatorDock->PresetComboBox();
        for (int i = 1; i < panel->count(); ++i)
            m_pHDRPresetCombo->addItem(panel->itemText(i));
    }
    m_pPPPresetCombo = combo(tr("Batch PostProcessing Preset"));
    m_pPPPresetCombo->setObjectName("m_pPPPresetCombo");
    m_pPPPresetCombo->setMaxVisibleItems(15);
    // a preset's name shows whole in every language: the two boxes grow from their width to the longest
    for (QComboBox* presets : {m_pHDRPresetCombo, m_pPPPresetCombo}) {
        // combo() fixed the width at 200, which sets minimum and maximum alike. Lifting the
        // maximum leaves 200 as the lower bound and lets the box grow.
        presets->setMaximumWidth(QWIDGETSIZE_MAX);
        presets->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    if (later) {
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        processing->addLayout(row({rowLabel(tr("HDR Vorbereitung:")), m_pPrepareButton,
                                   rowLabel(tr("HDR Voreinstellung:"), right), m_pHDRPresetCombo,
                                   rowLabel(tr("PP Voreinstellung:"), right), m_pPPPresetCombo}));
    } else {
        processing->addLayout(row({rowLabel(tr("HDR Voreinstellung:")), m_pHDRPresetCombo,
                                   rowLabel(tr("PP Voreinstellung:")), m_pPPPresetCombo}));
    }
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaCheckBox->setToolTip(WrapToolTip(tr("tooltip 360 Grad Panorama mode")));
    m_pPanoramaCheckBox->hide();
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
    m_pOptimizerCheckBox->setToolTip(WrapToolTip(tr("tooltip automatische Bildoptimierung")));
    m_pOptimizerCheckBox->hide();
    processing->addLayout(row({m_pPanoramaCheckBox, m_pOptimizerCheckBox}));
    processing->addSpacing(8);
    column->addWidget(m_pProcessingGroupBox);
    column->addSpacing(10);

    // series
    m_pSeriesGroupBox = new QGroupBox(m_sSeriesTitle, this);
    m_pSeriesGroupBox->setObjectName("m_pSeriesGroupBox");
    m_pSeriesGroupBox->setToolTip(WrapToolTip(tr("Batch Belichtungsreihenbereich")));
    auto* series = new QVBoxLayout(m_pSeriesGroupBox);
    const auto seriesButton = [this, later](const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, this);
        _gui::SetFixedButtonSize(b, QSize(later ? 200 : 250, 18));
        b->setToolTip(WrapToolTip(tip));
        return b;
    };
    m_pAllActiveButton = seriesButton(tr("Button alle Reihen aktivieren"), tr("alle Reihen aktivieren"));
    m_pAllInactiveButton =
        seriesButton(tr("Button alle Reihen deaktivieren"), tr("alle Reihen deaktivieren"));
    m_pOnePicSeriesButton = seriesButton(tr("Button 1-Bild Reihen entfernen"), tr("1-Bild Reihen entfernen"));
    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignHCenter);
    buttons->setSpacing(40);
    buttons->addWidget(m_pAllActiveButton);
    buttons->addWidget(m_pAllInactiveButton);
    buttons->addWidget(m_pOnePicSeriesButton);
    series->addLayout(buttons);
    m_pSeriesScrollArea = new QScrollArea(this);
    m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
    m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSeriesScrollArea->setMinimumWidth(802);
    // Starts with the batch mode's height; setWindowMode sets it again for the mode chosen.
    m_pSeriesScrollArea->setFixedHeight(seriesAreaHeight(parentWidget(), false));
    m_pSeriesScrollArea->setWidgetResizable(true);
    // Without a parent at first; setWidget below hands it over to the scroll area.
    m_pSeriesContainer = new QWidget;
    m_pSeriesContainer->setContentsMargins(-6, 5, 11, 5);
    m_pSeriesLayout = new QVBoxLayout(m_pSeriesContainer);
    m_pSeriesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the container at its layout's size hint, so it grows and shrinks with the series boxes
    // and the scroll area scrolls over whatever does not fit.
    m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
    // A box appended to this layout appears above the earlier ones. contextCreateNewSeries counts
    // on that when it scrolls to the top to show the new series.
    m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
    m_pSeriesScrollArea->setWidget(m_pSeriesContainer);
    series->addWidget(m_pSeriesScrollArea);
    column->addWidget(m_pSeriesGroupBox);
    column->addSpacing(8);

    m_pStatusLabel = new QLabel(this);
    m_pStatusLabel->setObjectName("m_pStatusLabel");
    // what a scan left out, by reason, can run longer than the window is wide: it wraps, the window stays
    m_pStatusLabel->setWordWrap(true);
    // The status line counts the files a scan left out; the button beside it names each with its cause in
    // a log that scrolls, however many there are.
    m_pLeftOutButton = new QPushButton(tr("Dateien und Gründe..."), this);
    m_pLeftOutButton->setObjectName("m_pLeftOutButton");
    m_pLeftOutButton->setToolTip(WrapToolTip(tr("Nennt jede nicht übernommene Datei mit dem Grund.")));
    m_pLeftOutButton->hide();
    // its room stays: the window keeps its size whether it shows or not
    QSizePolicy room = m_pLeftOutButton->sizePolicy();
    room.setRetainSizeWhenHidden(true);
    m_pLeftOutButton->setSizePolicy(room);
    auto* status = new QHBoxLayout;
    status->addWidget(m_pStatusLabel, 1);
    status->addWidget(m_pLeftOutButton, 0, Qt::AlignTop);
    column->addLayout(status);
    m_pProgressBar = new HDRProgressBar(this);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setEnabled(false);
    column->addWidget(m_pProgressBar);

    auto* bottom = new QHBoxLayout;
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(WrapToolTip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    bottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addStretch();
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    const int buttonWidth = later ? 76 : 106;
    _gui::SetFixedButtonSize(m_pCancelButton, QSize(buttonWidth, 34));
    m_pCancelButton->setToolTip(WrapToolTip(tr("Stapelverarbeitung Abbrechen")));
    bottom->addWidget(m_pCancelButton);
    bottom->addSpacing(12);
    // Has no text yet; defaultClicked, which the constructor runs after the layout is built,
    // writes it.
    m_pStartButton = new QPushButton(this);
    m_pStartButton->setObjectName("m_pStartButton");
    _gui::SetFixedButtonSize(m_pStartButton, QSize(buttonWidth, 34));
    m_pStartButton->setToolTip(WrapToolTip(tr("Stapelverarbeitung starten")));
    bottom->addWidget(m_pStartButton);
    m_pCloseButton = new QPushButton(tr("Batchbutton Beenden"), this);
    _gui::SetFixedButtonSize(m_pCloseButton, QSize(buttonWidth, 34));
    m_pCloseButton->setToolTip(WrapToolTip(tr("Browser beenden")));
    // The browser shows this button in place of Cancel and Start; setWindowMode swaps them.
    m_pCloseButton->hide();
    bottom->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(bottom);

    MainRow()->addLayout(column);

    // Each start() begins the 400 ms anew, so a folder being typed is read once, after the last
    // keystroke, and not at every prefix that happens to exist.
    m_pSourceTimer = new QTimer(this);
    m_pSourceTimer->setSingleShot(true);
    m_pSourceTimer->setInterval(400);
    connect(m_pSourceTimer, &QTimer::timeout, this, &HDRBatchWindow::sourceRested);
    connect(m_pSourcePathEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    // Return in the folder field reads the folder it names; no button of the window answers it (the
    // first would open a folder chooser over what the photographer typed)
    connect(m_pSourcePathEdit, &QLineEdit::returnPressed, this, &HDRBatchWindow::scanSourceNow);
    // In a dialog push buttons are auto-default, so Return in a field would press one of them. The
    // loop reaches the buttons that exist at this point; one created afterwards has to be switched
    // off on its own.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    connect(m_pMatchModeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HDRBatchWindow::matchModeSelected);
    // clicked comes from the user alone, not from setChecked, so defaultClicked and showEvent can
    // set the check boxes without starting a scan. The combo boxes' currentIndexChanged also
    // follows changes made by code, hence the signal blockers around some of those.
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    // The target field shares the source field's slot, which looks at the source text only. With
    // an unchanged source that has been read, the timer ends in sourceRested, which recognises the
    // folder and does nothing.
    connect(m_pTargetPathEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    connect(m_pResortOnlyCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);
    connect(m_pHDRPresetCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HDRBatchWindow::operatorSelected);
    connect(m_pPPPresetCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HDRBatchWindow::presetSelected);
    if (m_pPrepareButton)
        connect(m_pPrepareButton, &QPushButton::clicked, this, &HDRBatchWindow::prepare);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    connect(m_pOnePicSeriesButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    connect(m_pLeftOutButton, &QPushButton::clicked, this, &HDRBatchWindow::showLeftOutLog);
}

int HDRBatchWindow::Run() { return s_DecisionHook ? s_DecisionHook(this) : exec(); }

// An empty hook brings the modal dialog back.
void HDRBatchWindow::SetDecisionHook(DecisionHook hook) { s_DecisionHook = std::move(hook); }

// Mode 0 is batch processing, any other value the browser for series, which needs the source
// folder and the series area but no output or processing controls. Set the mode before the window
// is shown: showEvent picks the info text by it and decides whether a folder is offered.
void HDRBatchWindow::setWindowMode(int mode) {
    m_iWindowMode = mode;
    const bool browser = mode != 0;
    setWindowTitle(browser ? tr("Belichtungsreihen-Browser") : tr("Stapelverarbeitung"));
    m_pSourcePathEdit->setFixedWidth(browser ? 627 : 200);
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_pProcessingGroupBox, m_pOutputGroupBox, m_pAllActiveButton, m_pAllInactiveButton,
             m_pOnePicSeriesButton, m_pStatusLabel, m_pDefaultButton, m_pCancelButton, m_pStartButton})
        w->setVisible(!browser);
    m_pCloseButton->setVisible(browser);
    // This button is not in the list above because its visibility does not follow from the mode
    // alone; updateLeftOutButton decides it.
    updateLeftOutButton();
    m_pSeriesScrollArea->setFixedHeight(seriesAreaHeight(parentWidget(), browser));
    m_pSeriesLayout->setSpacing(browser ? 19 : 12);
}

// Kept until the next showEvent, which reads the folder and empties this again, so a dropped
// folder counts for one opening.
void HDRBatchWindow::setDragDropFolder(QString folder) { m_sDragDropFolder = folder; }

// Skips empty slots of m_BatchExposures and hidden boxes. isHidden asks for the box's own state,
// so the count is also right while the window itself is not on screen, where isVisible would be
// false for every box.
int HDRBatchWindow::getNumVisibleBatchExposures() const {
    int n = 0;
    for (HDRBatchExposureWidget* box : m_BatchExposures)
        if (box && !box->isHidden())
            ++n;
    return n;
}

void HDRBatchWindow::clearPreviewLabel() {
    if (s_pPreviewLabel) {
        s_pPreviewLabel->setPixmap(QPixmap());
        // the later form's floats as a window of its own; the first form's shrinks to a dot in its column
        if (lumivo::isLaterForm())
            s_pPreviewLabel->hide();
        else
            s_pPreviewLabel->setFixedSize(1, 1);
    }
    s_pCurrentExposureLabel = nullptr;
}

// Compares lower-case copies; names that differ only in case count as equal, so sorting with it
// gives them no fixed order between them.
bool HDRBatchWindow::caseInsensitiveLessThan(QString const& a, QString const& b) {
    return a.toLower() < b.toLower();
}

// Prepares the dialog for each opening in a fixed order: engine state, styles, info text, list of
// presets, defaults and at last the source folder. The defaults come after the presets, so that
// there is a first row to select, and before the folder, because they empty the source field.
void HDRBatchWindow::showEvent(QShowEvent* event) {
    // The values in this block are saved once per hold. A further show event while the engine is
    // held would otherwise save the batch values over the user's own, and restoreEngineState would
    // put the wrong ones back.
    if (!m_bEngineHeld) {
        MP_UI_SetIsBatchMode(1);
        m_iSavedKernelOutput = MP_UI_GetShowExexcuteKernelOutput();
        MP_UI_SetShowExexcuteKernelOutput(0);
        m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
        MP_UI_SetTonemappingMultipleMode(0);
        if (HDRPPStructureAssistant* structure = structureAssistant()) {
            m_iSavedStructureType = structure->getStructureType();
            structure->setStructureType(0);
        }
        if (g_pHDRPostProcessingDockWidget) {
            // Remembered before the buttons are switched off; the other way round, the
            // switched-off state would be what comes back at the end.
            g_pHDRPostProcessingDockWidget->RememberOptimizerForBatchProcessing();
            g_pHDRPostProcessingDockWidget->SetAllOptimizerButtonsInActive();
        }
        m_bEngineHeld = true;
    }
    setStyleSheet(ReplaceStyleSheetCodes(".QScrollArea { background-color: #STYLE_BACKGROUND; }"));
    if (s_pPreviewLabel)
        s_pPreviewLabel->setStyleSheet(ReplaceStyleSheetCodes(
            ".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }"));
    if (IHDRMainWindowLink* link = IHDRMainWindowLink::Get()) {
        // done() writes this text back when the dialog ends.
        m_sSavedInfoText = link->InfoDockHtml();
        link->UpdateInfoText(m_iWindowMode != 0 ? tr("HDRBatchWindowBrowser Infotext")
                                                : tr("HDRBatchWindow Infotext"));
    }
    {
        // Clearing and refilling the box would otherwise run presetSelected and start a preview.
        // Row i stands for preset i of the dock, which is what lets s_uiCurrentPPPresetIdx hold a
        // plain row number.
        const QSignalBlocker block(m_pPPPresetCombo);
        m_pPPPresetCombo->clear();
        if (m_pPresetsDock)
            for (int i = 0; i < m_pPresetsDock->GetPresetCount(); ++i)
                m_pPPPresetCombo->addItem(m_pPresetsDock->GetPresetGroupBox(unsigned(i))->title());
    }
    defaultClicked();
    QString candidate;
    // Only the browser offers a folder of its own accord: the options' series folder if one is
    // set, else the folder last used in a dialog. In batch mode the candidate stays empty, and the
    // field with it unless a folder was dropped.
    if (m_iWindowMode != 0) {
        candidate = HDRFileDialog::Remembered("lastDialogPath");
        if (g_pOptionsWindow && !g_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SERIES).isEmpty())
            candidate = g_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SERIES);
    }
    if (!m_sDragDropFolder.isEmpty()) {
        // a dropped folder is one the photographer asked to see
        m_pSourcePathEdit->setText(m_sDragDropFolder);
        m_sDragDropFolder.clear();
        // setText above has already started the waiting timer through pathChanged; this stops it
        // and reads the folder right away.
        scanSourceNow();
    } else if (!candidate.isEmpty()) {
        // The last folder is offered, not read: a big tree would keep the window busy before anything can
        // be typed. Return in the field, or a folder chosen, reads it.
        const QSignalBlocker block(m_pSourcePathEdit);
        // With its signals blocked the field starts no timer. m_sSourcePath does not take on the
        // offered folder either, so Return later finds a new path and reads it.
        m_pSourcePathEdit->setText(candidate);
    }
    // Emptied at opening and not at closing: after the dialog has ended, a filled list means that
    // contextMenuOpenSeriesAsProject was chosen.
    m_OpenAsProjectFiles.clear();
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);
    HDRInfoDialog::showEvent(event);
}

// Gives back what showEvent took from the engine. Both closeEvent and done() call it, and one
// closing can pass through both; the flag turns the second call into a no-op, so values set in
// between are not overwritten.
void HDRBatchWindow::restoreEngineState() {
    if (!m_bEngineHeld)
        return;
    MP_UI_SetShowExexcuteKernelOutput(m_iSavedKernelOutput);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    if (HDRPPStructureAssistant* structure = structureAssistant())
        structure->setStructureType(m_iSavedStructureType);
    MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->RecoverOptimizerForBatchProcessing();
    MP_UI_SetIsBatchMode(0);
    m_bEngineHeld = false;
}

// Null without the post-processing dock; callers have to test the result.
HDRPPStructureAssistant* HDRBatchWindow::structureAssistant() {
    return g_pHDRPostProcessingDockWidget ? g_pHDRPostProcessingDockWidget->StructureGroup() : nullptr;
}

// Closing a visible QDialog leads on to reject() and so to done(), which finds the engine already
// given back.
void HDRBatchWindow::closeEvent(QCloseEvent* event) {
    restoreEngineState();
    HDRInfoDialog::closeEvent(event);
}

// The common end of the dialog, also for ways out that bring no close event, such as Escape.
// Resetting the controls empties the source field, and through pathChanged that stops the loading
// and removes the series. m_OpenAsProjectFiles is left alone, so its files can still be read
// afterwards.
void HDRBatchWindow::done(int r) {
    restoreEngineState();
    if (IHDRMainWindowLink* link = IHDRMainWindowLink::Get())
        link->UpdateInfoText(m_sSavedInfoText);
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    HDRInfoDialog::done(r);
}

// Serves the reset button and also runs at construction, at each showEvent and in done(), so it
// must cope with missing docks and empty preset lists.
void HDRBatchWindow::defaultClicked() {
    // Has to come first: emptying a filled field runs pathChanged, which stops loading and
    // preview, clears m_sSourcePath and removes the series. When the match mode below then changes
    // and restarts the loading, the old folder is no longer set. A field that is already empty
    // emits nothing.
    m_pSourcePathEdit->clear();
    m_pRecursiveCheckBox->setChecked(true);
    m_pMatchModeCombo->setCurrentIndex(0);
    m_pTargetPathEdit->clear();
    m_pFormatCombo->setCurrentIndex(1);
    if (m_pOperatorDock && m_pOperatorDock->PresetComboBox()) {
        QComboBox* panel = m_pOperatorDock->PresetComboBox();
        {
            // Takes over the dock's current operator by name, without starting a preview. If that
            // name is not in this box, for instance because the dock shows its left-out first row,
            // findText returns -1 and nothing stays selected; the part below then leaves the dock
            // alone.
            const QSignalBlocker block(m_pHDRPresetCombo);
            m_pHDRPresetCombo->setCurrentIndex(
                m_pHDRPresetCombo->findText(panel->currentText(), Qt::MatchExactly));
        }
        const QSignalBlocker block(m_pOperatorDock);
        if (m_pHDRPresetCombo->currentIndex() >= 0) {
            const int index = panel->findText(m_pHDRPresetCombo->currentText(), Qt::MatchExactly);
            if (index >= 0)
                panel->setCurrentIndex(index);
        }
    }
    // Row 0 when there are presets, and -1, no selection, while the list is empty, as it is during
    // construction.
    m_pPPPresetCombo->setCurrentIndex(m_pPPPresetCombo->count() > 0 ? 0 : -1);
    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortOnlyCheckBox->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    clearPreviewLabel();
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicSeriesButton->setEnabled(false);
    m_bStartRequested = false;
}

// Asks for a folder and puts it into the field. The dialog starts at the folder in the field, else
// at the options' folder for this purpose, else at the one last used. Cancelling returns an empty
// string and leaves field and series as they were.
void HDRBatchWindow::chooseFolder(QLineEdit* edit, const QString& caption, int optionsFolder) {
    const QString options =
        g_pOptionsWindow ? g_pOptionsWindow->GetPath(HDROptionsWindow::EPaths(optionsFolder)) : QString();
    QString start = edit->text();
    if (start.isEmpty())
        start = options.isEmpty() ? HDRFileDialog::Remembered("lastDialogPath") : options;
    SFileDialogRequest request;
    request.kind = SFileDialogRequest::CHOOSE_FOLDER;
    request.title = caption;
    request.start = start;
    const QString chosen = HDRFileDialog::AskOne(this, request);
    if (chosen.isEmpty())
        return;
    // The choice is remembered only when the options name no folder, since a folder set there
    // takes precedence over the remembered one anyway.
    if (options.isEmpty())
        HDRFileDialog::Remember("lastDialogPath", chosen, false);
    // emptied first, so that choosing the folder that is shown scans it again from an empty series area
    edit->clear();
    // For the source field, the clear() above made pathChanged forget m_sSourcePath. Otherwise
    // sourceRested would take the same folder for one already read and return. This setText starts
    // the timer, which scanSourceNow stops again.
    edit->setText(chosen);
    if (edit == m_pSourcePathEdit)
        scanSourceNow();
}

void HDRBatchWindow::scanSourceNow() {
    // a folder chosen or handed over is complete at once: no reason to wait for more typing
    m_pSourceTimer->stop();
    sourceRested();
}

void HDRBatchWindow::selectSource() {
    chooseFolder(m_pSourcePathEdit, tr("Quellpfad auswählen"), HDROptionsWindow::PATH_SERIES);
}

void HDRBatchWindow::selectTarget() {
    chooseFolder(m_pTargetPathEdit, tr("Zielpfad auswählen"), HDROptionsWindow::PATH_RESULTS);
}

// Either the source field names an existing absolute folder and its scan is put off, or everything
// belonging to the former folder is dropped at once. The argument is ignored because it may be the
// target field's text.
void HDRBatchWindow::pathChanged(QString) {
    const QString text = m_pSourcePathEdit->text();
    const QFileInfo info(text);
    // A relative path would be looked up from the program's working directory, so half-typed text
    // could match a folder by chance.
    if (!text.isEmpty() && info.isAbsolute() && info.isDir()) {
        // While the photographer types, every prefix may name a folder ("/", "/home" ...), and a scan of
        // "/" with its subfolders would read the whole disk: the scan waits until the text rests, and a
        // search under way for another folder is given up at once.
        if (m_pScanCancel && text != m_sSourcePath) {
            // Forgetting the path makes a return to the abandoned folder count as new. With a scan
            // of /a under way, typing /a/b stops it; going back to /a then differs from the empty
            // m_sSourcePath and is scanned again from the start.
            stopImageLoading();
            m_sSourcePath.clear();
        }
        m_pSourceTimer->start();
        return;
    }
    // The timer goes as well, or a scan put off for the former text would still come due. Loading
    // and preview are stopped before clearBatchExposures, so that neither is left working on
    // series being taken away.
    m_pSourceTimer->stop();
    stopImageLoading();
    stopPreviewCalculation();
    m_sSourcePath.clear();
    clearBatchExposures();
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
}

// Repeats the checks of pathChanged, because the folder may have vanished during the wait and
// because scanSourceNow comes here directly. A folder equal to m_sSourcePath has been read or is
// being read, so it is not started twice.
void HDRBatchWindow::sourceRested() {
    const QString text = m_pSourcePathEdit->text();
    const QFileInfo info(text);
    if (text.isEmpty() || !info.isAbsolute() || !info.isDir() || text == m_sSourcePath)
        return;
    m_sSourcePath = text;
    startImageLoading();
}

// Opens the RAW development window beside this dialog, or brings it to the front if it is already
// open.
void HDRBatchWindow::prepare() {
    // The RAW development window keeps and gives back the info dock's text itself; what the dock showed
    // before this dialog stays in m_sSavedInfoText for the dialog's own end. The window is not waited
    // for: its closed() comes back to rawDevelopmentClosed.
    if (!m_pRAWDevelopmentWindow)
        return;
    m_pRAWDevelopmentWindow->show();
    m_pRAWDevelopmentWindow->raise();
    m_pRAWDevelopmentWindow->activateWindow();
}

// The RAW window may also be closed while this dialog is not showing; the main window's dock is
// then left as it is.
void HDRBatchWindow::rawDevelopmentClosed() {
    if (!isVisible())
        return;
    IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    // The RAW window's end set the main window's info action from its own toggle and may have shown the
    // dock; while this dialog is open its own information area takes the dock's place.
    if (link)
        link->HideInfoDock();
    const bool shown = link && link->IsShowInfoActChecked();
    // Brings the dialog's own information area into line with the main window's info action.
    // Nothing is touched when they already agree, which spares the dialog a needless change of
    // size.
    if (m_pInfoButton && m_pInfoButton->isChecked() != shown) {
        m_pInfoButton->setChecked(shown);
        m_pInfoBrowser->setVisible(shown);
        Resize(false);
    }
}

// Reads the current folder again from an empty series area. It calls startImageLoading directly
// because the path has not changed and sourceRested would return early.
void HDRBatchWindow::recursiveClicked() {
    stopImageLoading();
    stopPreviewCalculation();
    clearBatchExposures();
    startImageLoading();
}

// Writes the group size before the new scan starts, since grouping depends on it: the entry for
// three images gives 3, the automatic one 0.
void HDRBatchWindow::matchModeSelected(int) {
    s_uiNumExposuresPerSeries = m_pMatchModeCombo->currentData().toUInt();
    recursiveClicked();
}

// Sets the dock's operator box to the same preset, matched by name, and then renews the previews.
// The last argument is true, as after edits of a series, because another operator changes the
// merge itself.
void HDRBatchWindow::operatorSelected(int) {
    // Held until the method returns, so it covers the change in the dock and the start of the
    // preview together.
    QMutexLocker lock(&m_Mutex);
    if (m_pOperatorDock && m_pOperatorDock->PresetComboBox() && m_pHDRPresetCombo->currentIndex() >= 0) {
        QComboBox* panel = m_pOperatorDock->PresetComboBox();
        // Silences signals that the dock itself emits; the ones of its combo box still go out, so
        // whatever listens to the box sees the new row.
        const QSignalBlocker block(m_pOperatorDock);
        const int index = panel->findText(m_pHDRPresetCombo->currentText(), Qt::MatchExactly);
        if (index >= 0)
            panel->setCurrentIndex(index);
    }
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int) {
    QMutexLocker lock(&m_Mutex);
    // An empty box reports row -1, which would turn into a huge number when cast to unsigned.
    s_uiCurrentPPPresetIdx = unsigned(qMax(0, m_pPPPresetCombo->currentIndex()));
    // The last argument is false here: another post-processing preset changes the tone-mapping but
    // not the merged images.
    startPreviewCalculation(-1, -1, false);
}

// Ticks each series box that is still enabled; disabled boxes and empty slots are passed over,
// here and in allInactiveClicked.
void HDRBatchWindow::allActiveClicked() {
    for (HDRBatchExposureWidget* box : m_BatchExposures)
        if (box && box->isEnabled())
            box->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked() {
    for (HDRBatchExposureWidget* box : m_BatchExposures)
        if (box && box->isEnabled())
            box->setChecked(false);
}

// Removes the series that hold exactly one image, ticked or not. The loop runs over indices
// because disableBatchExposure takes the position in m_BatchExposures.
void HDRBatchWindow::onepicSeriesClicked() {
    for (int i = 0; i < m_BatchExposures.size(); ++i) {
        HDRBatchExposureWidget* box = m_BatchExposures[i];
        if (box && box->Series() && box->isEnabled() && box->Count() == 1)
            disableBatchExposure(quint32(i));
    }
}

// Warns when the option is switched on, not when it is switched off. The box has a single button,
// so this informs and does not ask.
void HDRBatchWindow::resortOnlyClicked() {
    if (!m_pResortOnlyCheckBox->isChecked())
        return;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                      QString(), tr("Ok"));
    box.exec();
}

void HDRBatchWindow::panoramaModeClicked() {
    MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
}

void HDRBatchWindow::optimizerModeClicked() {
    if (!g_pHDRPostProcessingDockWidget)
        return;
    if (m_pOptimizerCheckBox->isChecked())
        g_pHDRPostProcessingDockWidget->SetAllOptimizerButtonsActive();
    else
        g_pHDRPostProcessingDockWidget->SetAllOptimizerButtonsInActive();
}

// Serves both Cancel and the browser's Close; the close event then gives the engine state back.
void HDRBatchWindow::cancelClicked() { close(); }

// --- series editing ---

int HDRBatchWindow::indexOf(QObject* box) const {
    // Compares addresses without touching the object, so a pointer to a box that is no longer in
    // the list may be passed. Null gives -1 even though the list can hold empty slots, which a
    // null sender would otherwise match.
    for (int i = 0; i < m_BatchExposures.size(); ++i)
        if (box && m_BatchExposures[i] == box)
            return i;
    return -1;
}

// Writes the number of visible series, hidden ones left out, behind the group box's caption.
void HDRBatchWindow::renumberSeries() {
    m_pSeriesGroupBox->setTitle(
        lumivo::labelled(m_sSeriesTitle, QString::number(getNumVisibleBatchExposures())));
}

// With a box, the pending cut is dropped only if it came from that box; with null it is dropped in
// any case. The thumbnail is not enabled again here, so callers that keep it do that beforehand.
void HDRBatchWindow::forgetCut(HDRBatchExposureWidget* box) {
    if (box && s_pCurrentlyCutBatchExposure != box)
        return;
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

// Notes the series' files for whoever opened the dialog and then closes it. The files are copied
// into the window's own list, so they no longer depend on the box, which goes with the other
// series when the dialog ends.
void HDRBatchWindow::contextMenuOpenSeriesAsProject() {
    const int i = indexOf(sender());
    if (i < 0)
        return;
    HDRBatchExposureWidget* box = m_BatchExposures[i];
    box->RememberFilePaths();
    m_OpenAsProjectFiles = box->m_FilePaths;
    // The slot runs inside a signal from the box's context menu. Closing a moment later lets that
    // menu and the signal return before the series are cleared.
    QTimer::singleShot(5, this, &HDRBatchWindow::close);
}

void HDRBatchWindow::contextMenuRemoveSeries() {
    const int i = indexOf(sender());
    if (i >= 0)
        disableBatchExposure(quint32(i));
}

// Marks the image as cut without moving it. Its series, merge and preview stay unchanged until it
// is pasted, and the disabled thumbnail shows what is pending.
void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* pExposureLabel) {
    const int i = indexOf(sender());
    if (i < 0 || !pExposureLabel)
        return;
    // One cut can be pending at a time, so the earlier thumbnail is released. This comes before
    // the new one is disabled: cutting the same thumbnail twice would otherwise leave it enabled.
    if (s_pCurrentlyCutExposureLabel)
        s_pCurrentlyCutExposureLabel->setEnabled(true);
    pExposureLabel->setEnabled(false);
    s_pCurrentlyCutBatchExposure = m_BatchExposures[i];
    s_pCurrentlyCutExposureLabel = pExposureLabel;
}

// Moves the cut image into the series whose menu was used. The shared cut is copied to locals and
// dropped first, so a paste that is refused also ends the cut and the image simply stays where it
// was.
void HDRBatchWindow::contextMenuPasteExposure() {
    const int i = indexOf(sender());
    if (i < 0)
        return;
    HDRBatchExposureWidget* target = m_BatchExposures[i];
    HDRBatchExposureWidget* from = s_pCurrentlyCutBatchExposure;
    HDRExposureLabel* label = s_pCurrentlyCutExposureLabel;
    if (label)
        label->setEnabled(true);
    forgetCut(nullptr);
    // The source series may have gone since the cut. It is looked up by address, and the test for
    // a negative index comes first in the condition below, so a null or stale pointer is not
    // dereferenced.
    const int b = indexOf(from);
    // nothing leaves its series unless the target can take it
    if (b < 0 || !from->Series() || !target->Series() ||
        target->Count() >= CExposureSeries::kMaxBatchExposures)
        return;
    // False takes the image out without deleting it. From here until a series accepts it, this
    // method alone is responsible for it.
    CExposure* exposure = from->RemoveExposureBatch(label, false);
    if (!exposure)
        return;
    if (!target->AddExposureBatch(static_cast<CExposureBatch*>(exposure))) {
        // cannot happen after the check above; still, the image goes back rather than away
        from->Series()->AddExposure(exposure);
        from->RefreshExposureSeries(true);
        return;
    }
    // Forced, so that a big series shows the pasted image at once and is not held back by the
    // throttle.
    target->RefreshExposureSeries(true);
    if (from->Count() > 0)
        from->RefreshExposureSeries(true);
    else
        disableBatchExposure(quint32(b));
    // Source and target have both changed their images, so both positions are passed and the merge
    // is asked for again.
    startPreviewCalculation(b, i, true);
}

// Deletes one image from its series. A series that loses its last image is removed as a whole;
// otherwise it is redrawn and its preview merged anew.
void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* pExposureLabel) {
    const int i = indexOf(sender());
    if (i < 0)
        return;
    HDRBatchExposureWidget* box = m_BatchExposures[i];
    // A pending cut of this very image is dropped before the deletion; a later paste would
    // otherwise look for an image that no longer exists.
    if (pExposureLabel && pExposureLabel == s_pCurrentlyCutExposureLabel &&
        s_pCurrentlyCutBatchExposure == box) {
        pExposureLabel->setEnabled(true);
        forgetCut(nullptr);
    }
    box->RemoveExposureBatch(pExposureLabel, true);
    if (box->Count() == 0) {
        disableBatchExposure(quint32(i));
    } else {
        box->RefreshExposureSeries(true);
        startPreviewCalculation(i, -1, true);
    }
}

// Splits one image off into a series of its own. The thumbnail may be the one that is cut, so it
// is enabled again and the cut dropped before its image leaves the series.
void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* pExposureLabel) {
    const int i = indexOf(sender());
    if (i < 0 || !pExposureLabel)
        return;
    HDRBatchExposureWidget* box = m_BatchExposures[i];
    pExposureLabel->setEnabled(true);
    if (pExposureLabel == s_pCurrentlyCutExposureLabel)
        forgetCut(nullptr);
    // Taken out but not deleted: the image lives on and passes to the new series created below.
    CExposure* exposure = box->RemoveExposureBatch(pExposureLabel, false);
    if (!exposure)
        return;
    box->RefreshExposureSeries(true);
    HDRBatchExposureWidget* fresh = addBatchExposureSeries(static_cast<CExposureBatch*>(exposure));
    fresh->m_bReady = true;
    // Scrolls to the top, where the bottom-to-top layout has placed the new box.
    m_pSeriesScrollArea->verticalScrollBar()->setValue(0);
    // The new series and the one the image came from both need a fresh merge.
    startPreviewCalculation(indexOf(fresh), i, true);
}
