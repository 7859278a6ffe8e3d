/*
 * Builds the options dialog and carries settings between its controls, options.ini and the rest of
 * the program. The constructor creates the controls, fills in defaults, loads the file over them
 * with FromSettings and puts the result into force with applyClicked, so constructing the window
 * already configures the program. After that, edits reach anythingChanged, which enables the Apply
 * button; OK and Apply store the controls, while Cancel reloads the file. Slots shared by several
 * controls find their row through sender(), and rows follow the order of the key tables. m_bBuilt
 * separates start-up loading from the user's edits.
 */
#include "hdroptionswindow.h"

#include "MP_later.h"
#include "MP_optimize.h"
#include "MP_painters.h"
#include "MP_state.h"
#include "buildform.h"
#include "hdrmodalrun.h"
#include "hdrpixmapcreator.h"
#include "hdrslider.h"
#include "hdrstylecodes.h"
#include "mainwindowlink.h"
#include "modelservices.h"
#include "options.h"
#include "userfolder.h"
#include "regularfile.h"
#include "filetext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// Points to the window constructed last; the destructor clears it only while it still points to
// the dying window. It is set before the start-up defaults run.
HDROptionsWindow* g_pOptionsWindow = nullptr;

namespace {
// Indexed by the same row as m_pPaths and the EPaths value given to GetPath. Reordering the
// entries would load folders saved earlier into the wrong rows.
const char* const PATH_KEYS[] = {"paths/projects", "paths/series", "paths/single", "paths/results"};
// One key for each editor row. Rows 1 to 3 are hidden in the window, yet their texts are still
// loaded and saved under these keys.
const char* const EXTERNAL_KEYS[] = {"external/editor", "external/editor_cs6", "external/editor_lr4",
                                     "external/editor_ele11"};
// Default editor texts by row for the first program form, which keeps bundle identifiers instead
// of file paths. Row 0 starts empty.
const char* const MAC_EDITORS[] = {"", "com.adobe.photoshop", "com.adobe.lightroom4",
                                   "com.adobe.photoshopelements"};
// Parallel to COptions::Locales(): entry i is the display name of locale i, so both lists need the
// same order. QT_TRANSLATE_NOOP only marks the texts for translation; the lookup happens with tr()
// when the language box is filled.
const char* const LOCALE_NAMES[] = {
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch"),    QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "English US"), QT_TRANSLATE_NOOP("HDROptionsWindow", "French"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian"),    QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol")};
constexpr int PAGE_WIDTH = 798;

/// The drive holding the per-user folder, in whole GB; -1 when it cannot be measured.
int userDriveGB() {
    // Both start at -1, so a call that writes nothing is reported as not measurable. The fraction
    // is cut off: 476.9 gives 476, and a drive below 1 GB gives 0, which callers must handle as
    // well as -1.
    double total = -1.0, free = -1.0;
    MP_UI_GetDiskFreeSpace(lumivo::userFolder().toLocal8Bit().constData(), &total, &free);
    return total > 0.0 ? int(total) : -1;
}

// The fixed size matters beyond the looks: the paint slots take width() and height() of these
// labels as picture dimensions, and they run in the constructor, before any layout has sized the
// widgets.
QLabel* previewLabel(QWidget* parent, int width, int height) {
    auto* label = new QLabel(parent);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignCenter);
    SetCodedStyleSheet(label, "border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                              "background: rgb(46,46,46);");
    return label;
}
} // namespace

// The page must already have its layout, because the group is added to it here. A group with shown
// set to false is still built with its controls, so the code that loads, saves and resets settings
// can use them without asking whether they are visible.
QGroupBox* HDROptionsWindow::addGroup(QWidget* page, const QString& title, bool shown) {
    auto* group = new QGroupBox(title, page);
    group->setFixedWidth(PAGE_WIDTH);
    page->layout()->addWidget(group);
    group->setVisible(shown);
    return group;
}

// The order of the steps counts: first the pages and the buttons, then the default values, then
// the stored ones, and m_bBuilt last. The slots triggered by defaults and loading rely on the
// controls existing and on m_bBuilt still being false.
HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent) {
    setObjectName("options_window");
    setWindowIcon(QIcon::fromTheme("properties"));
    setWindowTitle(tr("Einstellungen"));

    auto* column = new QVBoxLayout;
    m_pMainRow->addLayout(column);
    m_pMainRow->setAlignment(column, Qt::AlignHCenter | Qt::AlignTop);
    // Both pages are children of this window, so Qt deletes them with it. The calculation page has
    // to exist even though it stays hidden, because the defaults below write to its sliders and
    // paint its previews.
    QWidget* programPage = buildProgramPage();
    QWidget* calculationPage = buildCalculationPage();
    calculationPage->setVisible(false); // built with its defaults, never added to the tabs

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName("options_programm_tab");
    m_pTabWidget->addTab(programPage, tr("Programm"));
    // Connected after addTab, since adding the first tab makes it current and emits
    // currentChanged. The help text is therefore first requested in showEvent.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);
    column->addWidget(m_pTabWidget);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(WrapToolTip(tr("Einstellungen auf Standardwerte zurücksetzen")));
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttons->addStretch();
    // Buttons appear from left to right in the order of the calls, after the stretch that keeps
    // the default button at the left edge.
    const auto addButton = [&](const QString& text, const QString& toolTip,
                               void (HDROptionsWindow::*slot)()) {
        auto* button = new QPushButton(text, this);
        button->setFixedSize(106, 34);
        button->setToolTip(WrapToolTip(toolTip));
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    m_pConfirmButton = addButton(tr("OK"), tr("Einstellungen Bestätigen"), &HDROptionsWindow::confirmClicked);
    m_pCancelButton =
        addButton(tr("Abbrechen"), tr("Einstellungen Abbrechen"), &HDROptionsWindow::cancelClicked);
    m_pApplyButton =
        addButton(tr("Übernehmen"), tr("Einstellungen Übernehmen"), &HDROptionsWindow::applyClicked);

    // Start-up: defaults, a first file when there is none, then the stored values, put into force.
    g_pOptionsWindow = this;
    // Defaults come first so that a key absent from the file leaves a sensible value wherever
    // FromSettings tests contains(). Without a file, applyClicked writes these defaults, and the
    // load below then finds a complete one.
    defaultClickedSelective(true, true);
    if (!QFileInfo::exists(SettingsFile()))
        applyClicked();
    FromSettings();
    // Loading mostly fills controls; this second call hands the values to the program, for example
    // the gamma value and the calculation mode. It also rewrites the file from the controls and
    // sets m_bSettingsApplied, which showEvent clears again.
    applyClicked();

    m_pConfirmButton->setFocus();
    CreateInfoArea();
    // Set last: from here on anythingChanged treats a signal as the user's edit, enables Apply and
    // may show the restart notice.
    m_bBuilt = true;
}

// Ranges, items and initial states are set before a control's change signal is connected, so
// building it triggers no slot. The later form gets additional controls here, the tooltip box and
// the undo group; code that uses them must first test isLaterForm() or the pointer.
QWidget* HDROptionsWindow::buildProgramPage() {
    const bool later = lumivo::isLaterForm();
    auto* page = new QWidget(this);
    page->setObjectName("properties_program");
    page->setFixedWidth(PAGE_WIDTH);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(20);
    // The page takes exactly the size its layout asks for. Hidden groups are not counted by the
    // layout and leave no gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const auto lineEdit = [](QWidget* parent) {
        auto* line = new QLineEdit(parent);
        line->setFixedSize(400, 24);
        line->setContextMenuPolicy(Qt::NoContextMenu);
        return line;
    };
    const auto dotsButton = [](QWidget* parent, const QString& toolTip) {
        auto* button = new QPushButton("...", parent);
        button->setFixedSize(64, 32);
        button->setToolTip(WrapToolTip(toolTip));
        return button;
    };

    QGroupBox* paths = addGroup(page, tr("Standardpfade"), true);
    auto* pathGrid = new QGridLayout(paths);
    const QString pathLabels[4] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                   tr("Ergebnisbilder")};
    const QString pathTips[4] = {tr("PATH_PROJECTS"), tr("PATH_SERIES"), tr("PATH_SINGLE"),
                                 tr("PATH_RESULTS")};
    // The loop index is the EPaths value, the row in PATH_KEYS and the row that senderRow finds
    // for the "..." button, so labels, tips and keys must stay in one order.
    for (int i = 0; i < 4; ++i) {
        pathGrid->addWidget(new QLabel(pathLabels[i], paths), i, 0);
        m_pPaths[i] = lineEdit(paths);
        m_pPaths[i]->setToolTip(WrapToolTip(pathTips[i]));
        pathGrid->addWidget(m_pPaths[i], i, 1);
        m_pPathButtons[i] = dotsButton(paths, tr("Pfad auswählen"));
        pathGrid->addWidget(m_pPathButtons[i], i, 2);
        connect(m_pPaths[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pPathButtons[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
    }

    QGroupBox* externals = addGroup(page, tr("Externe Programme"), true);
    auto* externalGrid = new QGridLayout(externals);
    const QString editorNames[4] = {tr("Bildbearbeiter"), tr("Bildbearbeiter CS6"), tr("Bildbearbeiter LR4"),
                                    tr("Bildbearbeiter ELE11")};
    for (int i = 0; i < 4; ++i) {
        m_pExternalChecks[i] = new QCheckBox(editorNames[i], externals);
        m_pExternals[i] = lineEdit(externals);
        m_pExternalButtons[i] = dotsButton(externals, tr("Programm auswählen"));
        externalGrid->addWidget(m_pExternalChecks[i], i, 0);
        externalGrid->addWidget(m_pExternals[i], i, 1);
        externalGrid->addWidget(m_pExternalButtons[i], i, 2);
        // Connected to clicked, not toggled: setChecked() from code emits no clicked, so the slot
        // can untick the other rows, and loading can set the boxes, without calling the slot
        // again.
        connect(m_pExternalChecks[i], &QCheckBox::clicked, this,
                &HDROptionsWindow::selectExternalCheckboxClicked);
        connect(m_pExternals[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pExternalButtons[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
        // Only the first editor row is visible. The others keep their text and tick state and
        // still take part in loading and saving.
        if (i > 0)
            for (QWidget* hidden : std::initializer_list<QWidget*>{m_pExternalChecks[i], m_pExternals[i],
                                                                   m_pExternalButtons[i]})
                hidden->setVisible(false);
    }
    m_pExternals[0]->setToolTip(WrapToolTip(tr("EXTERNAL_EDITOR")));

    QGroupBox* gamma = addGroup(page, tr("Gamma Optionen"), false);
    auto* gammaRow = new QHBoxLayout(gamma);
    gammaRow->addWidget(new QLabel(tr("HDR Gamma-Wert"), gamma));
    m_pGammaSpinBox = new QDoubleSpinBox(gamma);
    m_pGammaSpinBox->setDecimals(1);
    // The spin box holds values to this range, so a stored gamma of 12 would load as 9.9. The
    // decimals are set first because QDoubleSpinBox rounds its limits to them.
    m_pGammaSpinBox->setRange(0.1, 9.9);
    m_pGammaSpinBox->setSingleStep(0.1);
    m_pGammaSpinBox->setAccelerated(true);
    m_pGammaSpinBox->setFixedSize(50, 24);
    m_pGammaSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pGammaSpinBox->setToolTip(WrapToolTip(tr("Tooltip HDR Gamma Wert")));
    gammaRow->addWidget(m_pGammaSpinBox);
    gammaRow->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), gamma));
    m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), gamma);
    m_pGammaViewCheckBox->setToolTip(WrapToolTip(tr("Tooltip HDR Gamma View")));
    m_pGammaViewCheckBox->setVisible(false);
    gammaRow->addWidget(m_pGammaViewCheckBox);
    connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    QGroupBox* language = addGroup(page, tr("Sprache"), true);
    auto* languageRow = new QHBoxLayout(language);
    languageRow->addWidget(new QLabel(tr("Anzeigesprache"), language));
    m_pLanguageCombo = new QComboBox(language);
    m_pLanguageCombo->setFixedWidth(150);
    languageRow->addWidget(m_pLanguageCombo);
    languageRow->addWidget(new QLabel(tr("Erfordert einen Neustart des Programms."), language));
    languageRow->addStretch();
    const QStringList& locales = COptions::Locales();
    COptions* options = COptions::getInstancePtr();
    // Stops at the shorter of the two lists. Unavailable locales are skipped, so a row in the box
    // need not match its index in LOCALE_NAMES; the locale code is kept as item data, and
    // FromLocale and applyClicked work with that.
    for (int i = 0; i < locales.size() && i < 6; ++i)
        if (options && options->IsLocaleAvailable(locales[i]))
            m_pLanguageCombo->addItem(tr(LOCALE_NAMES[i]), locales[i]);
    // Keeps the box from being empty when there is no options object or no available locale, so
    // that currentData() yields a locale code.
    if (m_pLanguageCombo->count() == 0)
        m_pLanguageCombo->addItem(tr("English GB"), QString("en_GB"));
    // Selects the current language before the signal is connected, so this selection is not taken
    // for a change by the user.
    FromLocale();
    connect(m_pLanguageCombo, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    m_pOpenCLGroup = addGroup(page, tr("GPU Beschleunigung"), false);
    auto* openCLRow = new QHBoxLayout(m_pOpenCLGroup);
    m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), m_pOpenCLGroup);
    m_pOpenCLCheckBox->setToolTip(WrapToolTip(tr("OpenCL aktivieren/deaktivieren")));
    openCLRow->addWidget(m_pOpenCLCheckBox);
    // The box can be used only if no calculation mode is forced at construction. This is read
    // here, before applyClicked sets the mode from the box itself, and the enabled state then
    // decides the default in defaultClickedSelective.
    m_pOpenCLCheckBox->setEnabled(MP_UI_GetCalcForceMode() == MP_CALCMODE_NONE);
    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLGroup->setTitle(m_pOpenCLGroup->title() + " (" + tr("OpenCL nicht verfügbar") + ")");
    connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    if (later) {
        QGroupBox* toolTips = addGroup(page, tr("Groupbox ToolTips"), false);
        auto* row = new QHBoxLayout(toolTips);
        m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), toolTips);
        m_pToolTipsCheckBox->setToolTip(WrapToolTip(tr("ToolTips aktivieren/deaktivieren")));
        m_pToolTipsCheckBox->setChecked(true);
        row->addWidget(m_pToolTipsCheckBox);
        connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    }

    QGroupBox* projects = addGroup(page, tr("Projekte"), false);
    auto* projectRow = new QHBoxLayout(projects);
    projectRow->addWidget(new QLabel(tr("Kompression"), projects));
    // the ends agree with "Stufe", not with the sample rates that share the word "hoch"
    m_pCompressionSlider =
        new HDRSlider(projects, tr("Stufe"), tr("aus", "Stufe"), tr("hoch", "Stufe"), " ", 0, 5, 1, 1, false,
                      "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", false);
    // The centre mark is at level 2 of 5, while the default set in defaultClickedSelective is 0.2,
    // which CompressionLevelChanged turns into level 1.
    m_pCompressionSlider->SetCenterValueInt(2);
    m_pCompressionSlider->setFixedWidth(220);
    m_pCompressionSlider->setToolTip(WrapToolTip(tr("Tooltip Projektkompression")));
    projectRow->addWidget(m_pCompressionSlider);
    connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);

    if (later) {
        QGroupBox* undo = addGroup(page, tr("Undo"), false);
        auto* grid = new QGridLayout(undo);
        grid->addWidget(new QLabel(tr("Undo-Speicherung"), undo), 0, 0);
        m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), undo);
        m_pUndoSaveCheckBox->setToolTip(WrapToolTip(tr("Tooltip Undo in Projekten speichern")));
        grid->addWidget(m_pUndoSaveCheckBox, 0, 1);
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
        grid->addWidget(new QLabel(tr("maximale Undo-Stufen"), undo), 1, 0);
        m_pUndoMaxAmount = new QComboBox(undo);
        // The rows pair with the levels table in GetMaxUndoLevels, and the row number is what the
        // file stores. Inserting or moving an entry changes the meaning of settings saved earlier,
        // so both lists must change together.
        m_pUndoMaxAmount->addItems({"1", "5", "10", "20", "50", tr("beliebig")});
        m_pUndoMaxAmount->setToolTip(WrapToolTip(tr("tooltip m_pUndoMaxAmount")));
        grid->addWidget(m_pUndoMaxAmount, 1, 1);
        connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        grid->addWidget(new QLabel(tr("minimal freier Speicherplatz"), undo), 1, 2);
        m_pUndoSafetyMemSpinBox = new QDoubleSpinBox(undo);
        m_pUndoSafetyMemSpinBox->setDecimals(0);
        m_pUndoSafetyMemSpinBox->setSingleStep(1);
        m_pUndoSafetyMemSpinBox->setAccelerated(true);
        m_pUndoSafetyMemSpinBox->setSuffix(" GB");
        m_pUndoSafetyMemSpinBox->setFixedSize(60, 24);
        m_pUndoSafetyMemSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
        // Without a measurable drive the box accepts only 1.
        m_pUndoSafetyMemSpinBox->setRange(1, std::max(1, userDriveGB()));
        m_pUndoSafetyMemSpinBox->setToolTip(WrapToolTip(tr("Tooltip UndoSafetySpeicherplatz")));
        grid->addWidget(m_pUndoSafetyMemSpinBox, 1, 3);
        connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this,
                &HDROptionsWindow::anythingChanged);
    }

    QGroupBox* preview = addGroup(page, tr("Groupbox Previewgröße"), false);
    auto* previewRow = new QHBoxLayout(preview);
    previewRow->addWidget(new QLabel(tr("Previewgröße"), preview));
    const QString previewTexts[2] = {tr("1:1 Pixel"), tr("schnell")};
    const QString previewTips[2] = {tr("Tooltip 1:1 Pixel"), tr("Tooltip Schnell")};
    // Both buttons are checkable without a button group, so both can be up. That state means the
    // size comes from the spin box; previewSizeClicked keeps them from being down together.
    for (int i = 0; i < 2; ++i) {
        m_pPreviewButtons[i] = new QPushButton(previewTexts[i], preview);
        m_pPreviewButtons[i]->setCheckable(true);
        m_pPreviewButtons[i]->setFixedSize(120, 18);
        m_pPreviewButtons[i]->setToolTip(WrapToolTip(previewTips[i]));
        previewRow->addWidget(m_pPreviewButtons[i]);
        connect(m_pPreviewButtons[i], &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
    }
    m_pPreviewSizeSpinBox = new QDoubleSpinBox(preview);
    m_pPreviewSizeSpinBox->setDecimals(2);
    m_pPreviewSizeSpinBox->setRange(0.3, 2.5);
    m_pPreviewSizeSpinBox->setSingleStep(0.1);
    m_pPreviewSizeSpinBox->setAccelerated(true);
    m_pPreviewSizeSpinBox->setSuffix(" " + tr("Megapixel"));
    m_pPreviewSizeSpinBox->setFixedSize(150, 24);
    m_pPreviewSizeSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPreviewSizeSpinBox->setToolTip(WrapToolTip(tr("Tooltip HDR Preview Size")));
    previewRow->addWidget(m_pPreviewSizeSpinBox);
    connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    return page;
}

// Builds controls that the user does not reach but the start-up defaults drive. Signals are
// connected after the ranges and centre values are set, and the preview labels are created before
// defaultClickedSelective calls the slots that paint them.
QWidget* HDROptionsWindow::buildCalculationPage() {
    auto* page = new QWidget(this);
    page->setObjectName("properties_calc");
    page->setFixedWidth(PAGE_WIDTH);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(20);
    // Adds the slider to the layout of its parent, so the group must have received a layout before
    // this is called.
    const auto slider = [this](QWidget* parent, const QString& name, const QString& left,
                               const QString& right, const QString& unit, int minimum, int maximum, int step,
                               const char* groove, int centre, const QString& toolTip) {
        auto* s =
            new HDRSlider(parent, name, left, right, unit, minimum, maximum, step, 1, false, groove, false);
        s->SetCenterValueInt(centre);
        s->setFixedWidth(320);
        s->setToolTip(WrapToolTip(toolTip));
        parent->layout()->addWidget(s);
        return s;
    };

    QGroupBox* quality = addGroup(page, tr("Qualität"), false);
    // The layout attaches itself to the group through its parent argument. It has to come before
    // the slider calls, which fetch it through parent->layout().
    new QVBoxLayout(quality);
    quality->layout()->addWidget(new QLabel(tr("Warnung CalcOptions"), quality));
    m_pQualitySlider = slider(quality, tr("Berechnungsqualität"), tr("minimal"), tr("maximal"), "%", 1, 200,
                              5, "stop:0 #3f3f3f, stop:1 #bfbfbf", 100, tr("m_pQualitySlider"));
    m_pSuperquadricSlider = slider(quality, tr("Superquadrik"), tr("klein"), tr("groß"), "%", 1, 100, 5,
                                   "stop:0 #3f3f3f, stop:1 #bfbfbf", 50, tr("m_pSuperquadricSlider"));
    m_pQualityLabel = previewLabel(quality, 101, 101);
    m_pQualityLabel->setToolTip(WrapToolTip(tr("m_pQualityLabel")));
    quality->layout()->addWidget(m_pQualityLabel);
    const QString rates[4] = {tr("niedrig"), tr("normal"), tr("hoch"), tr("ultra")};
    for (int i = 0; i < 4; ++i) {
        m_pSampleRateButtons[i] = new QPushButton(rates[i], quality);
        m_pSampleRateButtons[i]->setCheckable(true);
        m_pSampleRateButtons[i]->setFixedSize(181, 18);
        m_pSampleRateButtons[i]->setToolTip(WrapToolTip(tr("Tooltip Abtastrate low")));
        quality->layout()->addWidget(m_pSampleRateButtons[i]);
        connect(m_pSampleRateButtons[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
    }
    // Both sliders share one slot because the preview depends on both: one gives the size of the
    // picture, the other the exponent of its shape.
    connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
    connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);

    QGroupBox* hdr = addGroup(page, tr("HDR Optionen"), false);
    new QVBoxLayout(hdr);
    m_pBlurModeComboBox = new QComboBox(hdr);
    m_pBlurModeComboBox->setFixedWidth(150);
    m_pBlurModeComboBox->setToolTip(WrapToolTip(tr("m_pBlurModeComboBox")));
    const QString blurModes[4] = {tr("Linear"), tr("Bilinear"), tr("Trilinear"), tr("Quadlinear")};
    for (int i = 0; i < 4; ++i)
        m_pBlurModeComboBox->addItem(blurModes[i], i);
    hdr->layout()->addWidget(new QLabel(tr("Glättungsmodus"), hdr));
    hdr->layout()->addWidget(m_pBlurModeComboBox);
    connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    m_pOptimizeSlider = slider(hdr, tr("Belichtungskurve"), tr("dunkel"), tr("hell"), "%", -100, 100, 5,
                               "stop:0 #0f0f0f, stop:1 #efefef", 0, tr("m_pOptimizeSlider"));
    m_pOptimizeLabel = previewLabel(hdr, 101, 51);
    m_pOptimizeLabel->setToolTip(WrapToolTip(tr("m_pOptimizeLabel")));
    hdr->layout()->addWidget(m_pOptimizeLabel);
    connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);

    QGroupBox* toneMapping = addGroup(page, tr("Tonemapping Optionen"), false);
    new QVBoxLayout(toneMapping);
    m_pTM3dRSlider = slider(toneMapping, tr("Iterationen"), tr("keine"), tr("maximal"), " ", 0, 20, 1,
                            "stop:0 #1f1f1f, stop:1 #dfdfdf", 2, tr("Tooltip Options m_pTM3dRSlider"));
    connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);

    QGroupBox* luminance = addGroup(page, tr("Luminanzkonvertierung"), false);
    new QVBoxLayout(luminance);
    luminance->layout()->addWidget(new QLabel(tr("Voreinstellungen"), luminance));
    m_pLuminancePresetsComboBox = new QComboBox(luminance);
    m_pLuminancePresetsComboBox->setFixedWidth(150);
    m_pLuminancePresetsComboBox->setToolTip(WrapToolTip(tr("m_pLuminancePresetsComboBox")));
    // The item data is the type handed to MP_UI_GetLuminanzConvFromType and differs from the row:
    // SDTV is row 2 with type 3, HDTV is row 3 with type 2. Row 0 is the user's own mix;
    // luminancePresetSelected returns before looking up its -1.
    m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
    m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
    m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
    m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
    luminance->layout()->addWidget(m_pLuminancePresetsComboBox);
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);
    m_pLuminanceRSlider = slider(luminance, tr("Rot"), " ", " ", "%", 0, 100, 5,
                                 "stop:0 #080000, stop:1 #f80000", 50, tr("m_pLuminanceRSlider"));
    m_pLuminanceGSlider = slider(luminance, tr("Grün"), " ", " ", "%", 0, 100, 5,
                                 "stop:0 #000800, stop:1 #00f800", 50, tr("m_pLuminanceGSlider"));
    m_pLuminanceBSlider = slider(luminance, tr("Blau"), " ", " ", "%", 0, 100, 5,
                                 "stop:0 #000008, stop:1 #0000f8", 50, tr("m_pLuminanceBSlider"));
    // One slot serves the three sliders and learns from sender() which one was moved, since that
    // one keeps its value while the others give way.
    for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
    m_pLuminanceColorLabel = previewLabel(luminance, 101, 101);
    m_pLuminanceColorLabel->setToolTip(WrapToolTip(tr("m_pLuminanceColorLabel")));
    // Must be the same size as the colour label: luminanceUpdated copies the colour circle, cached
    // at the colour label's size, into this label's picture.
    m_pLuminanceGrayLabel = previewLabel(luminance, 101, 101);
    m_pLuminanceGrayLabel->setToolTip(WrapToolTip(tr("m_pLuminanceGrayLabel")));
    auto* arrow = new QLabel(luminance);
    arrow->setFixedSize(34, 101);
    arrow->setPixmap(QIcon::fromTheme("PfeilRechts").pixmap(32, 16));
    for (QWidget* w : std::initializer_list<QWidget*>{m_pLuminanceColorLabel, arrow, m_pLuminanceGrayLabel})
        luminance->layout()->addWidget(w);
    return page;
}

HDROptionsWindow::~HDROptionsWindow() {
    // A window created later may have taken over the pointer, which must then survive the end of
    // this one.
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}

// The hook belongs to the window type, not to one window, so it applies to each later Run(). An
// empty function brings the ordinary modal run back.
void HDROptionsWindow::SetDecisionHook(std::function<int(HDROptionsWindow*)> hook) {
    HDRModalRun<HDROptionsWindow>::hook() = std::move(hook);
}

int HDROptionsWindow::Run() { return HDRModalRun<HDROptionsWindow>::Run(this); }

// The name is appended without a separator, so userFolder() has to end with one.
QString HDROptionsWindow::SettingsFile() { return lumivo::userFolder() + "options.ini"; }

// A folder that was deleted or sits on a missing drive is replaced by the current directory. The
// box keeps its text, so the folder counts again once it is back.
QString HDROptionsWindow::GetPath(EPaths path) const {
    const QString text = m_pPaths[path]->text();
    return QDir(text).exists() ? text : QDir::currentPath();
}

QString HDROptionsWindow::GetExternal(EExternals external) const {
    const QString text = m_pExternals[external]->text();
    if (!lumivo::isLaterForm())
        return text;
    // The later program names its editors by their executable file.
    const QFileInfo program(text);
#ifdef Q_OS_WIN
    return program.isFile() && text.right(4).toLower() == ".exe" ? text : QString();
#else
    return program.isFile() && program.isExecutable() ? text : QString();
#endif
}

int HDROptionsWindow::GetMaxUndoLevels() const {
    // In the order of the entries in m_pUndoMaxAmount: row 2 gives 10 levels, and the last number
    // is so large that "beliebig" sets no practical limit.
    static const int levels[] = {1, 5, 10, 20, 50, 134217727};
    // Without the box, or with no row selected, the index is -1 and the result is one level, the
    // smallest choice.
    const int index = m_pUndoMaxAmount ? m_pUndoMaxAmount->currentIndex() : -1;
    return index >= 0 && index < 6 ? levels[index] : 1;
}

// Changes controls only and writes no file; the defaults become permanent through applyClicked.
// The language is left as it is. After start-up, the signals of controls whose value really
// changes enable the Apply button.
void HDROptionsWindow::defaultClickedSelective(bool programPage, bool calculationPage) {
    if (programPage) {
        for (int i = 0; i < 4; ++i) {
            m_pPaths[i]->clear();
            m_pExternals[i]->setText(lumivo::isLaterForm() ? QString() : QString(MAC_EDITORS[i]));
        }
        // Set by hand together with the ticks, because setChecked() emits no clicked and
        // selectExternalCheckboxClicked does not run here.
        m_iExternalIndex = 0;
        for (int i = 0; i < 4; ++i)
            m_pExternalChecks[i]->setChecked(i == 0);
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->SetValueF(0.2f);
        if (lumivo::isLaterForm()) {
            m_pUndoSaveCheckBox->setChecked(true);
            const int drive = userDriveGB();
            // Reserves a tenth of the drive by whole-number division: 476 GB gives 47. A drive of
            // 8 GB gives 0, which the spin box raises to its minimum of 1. An unmeasured drive
            // leaves the value alone.
            if (drive > 0)
                m_pUndoSafetyMemSpinBox->setValue(double(drive / 10));
            // Row 5 is "beliebig", the last entry of the list.
            m_pUndoMaxAmount->setCurrentIndex(5);
        }
        m_pPreviewSizeSpinBox->setValue(1.0);
        // Releasing the two buttons from code does not run previewSizeClicked, so the spin box has
        // to be enabled here.
        m_pPreviewSizeSpinBox->setEnabled(true);
        for (QPushButton* button : m_pPreviewButtons)
            button->setChecked(false);
    }
    if (calculationPage) {
        m_pQualitySlider->SetToCenterValue();
        m_pSuperquadricSlider->SetToCenterValue();
        for (int i = 0; i < 4; ++i)
            m_pSampleRateButtons[i]->setChecked(i == 1);
        // Called directly because a slider already at its centre may have nothing to report; the
        // preview is then still painted. The same holds for optimizeChanged below.
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->SetToCenterValue();
        optimizeChanged();
        // A tenth of the 20 steps, which TM3dChanged turns into 2 iterations.
        m_pTM3dRSlider->SetValueF(0.1f);
        // At start-up the list stands on row 0, so this change emits its signal, and
        // luminancePresetSelected sets the three weights and paints both circles.
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
    }
}

// The language comes from COptions, not from options.ini. A locale that the box does not offer
// leaves the selection unchanged.
void HDROptionsWindow::FromLocale() {
    const COptions* options = COptions::getInstancePtr();
    if (!options)
        return;
    const int index = m_pLanguageCombo->findData(options->GetLocale());
    if (index >= 0)
        m_pLanguageCombo->setCurrentIndex(index);
}

// Fills the controls from options.ini, at start-up and on Cancel. Where a key is tested with
// contains(), its absence leaves the control at its present value.
void HDROptionsWindow::FromSettings() {
    const QSettings settings(lumivo::SettingsPath(SettingsFile()), QSettings::IniFormat);
    for (int i = 0; i < 4; ++i)
        m_pPaths[i]->setText(lumivo::SettingsText(settings, PATH_KEYS[i], lumivo::ETextKind::Path));
    m_pExternals[0]->setText(lumivo::SettingsText(settings, EXTERNAL_KEYS[0], lumivo::ETextKind::Path));
    // Rows 1 to 3 are read only when stored, so a file without these keys leaves the default
    // bundle identifiers of the first form in place. Reading them unconditionally would overwrite
    // those defaults.
    for (int i = 1; i < 4; ++i)
        if (settings.contains(EXTERNAL_KEYS[i]))
            m_pExternals[i]->setText(
                lumivo::SettingsText(settings, EXTERNAL_KEYS[i], lumivo::ETextKind::Path));
    // A stored index outside the four rows would select no editor at all; keep the first then.
    const int index = settings.value("external/index", 0).toInt();
    m_iExternalIndex = index >= 0 && index < 4 ? index : 0;
    for (int i = 0; i < 4; ++i)
        m_pExternalChecks[i]->setChecked(i == m_iExternalIndex);
    if (settings.contains("gamma/value"))
        m_pGammaSpinBox->setValue(settings.value("gamma/value").toFloat());
    m_pGammaViewCheckBox->setChecked(settings.value("gamma/view", false).toBool());
    // The display setting is passed on here as well as in applyClicked, so that it agrees with the
    // box after Cancel, which only reloads.
    modelservices::SetDisplayGammaView(m_pGammaViewCheckBox->isChecked());
    FromLocale();
    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    else
        m_pOpenCLCheckBox->setChecked(settings.value("OpenCL/activated", 0).toBool());
    if (MP_UI_GetCalcForceMode() == MP_CALCMODE_NONE)
        m_pOpenCLCheckBox->setChecked(true);
    if (lumivo::isLaterForm()) {
        if (settings.contains("compression/undosave")) {
            m_pUndoSaveCheckBox->setChecked(settings.value("compression/undosave").toBool());
            MP_UI_SetUndoSaveMode(0);
        }
        if (settings.contains("compression/undoamountindex"))
            m_pUndoMaxAmount->setCurrentIndex(settings.value("compression/undoamountindex").toInt());
        // The spin box limits the number to its range of 1 to the drive's size: a stored 80
        // becomes 50 on a 50 GB drive.
        if (settings.contains("compression/undosafetymem"))
            m_pUndoSafetyMemSpinBox->setValue(settings.value("compression/undosafetymem").toDouble());
    }
}

// Writes the controls to the file and passes the values on to the program in the same pass. It
// runs twice at most during construction, and later for Apply and OK, even if nothing was changed.
void HDROptionsWindow::applyClicked() {
    // Tells others that settings were applied since the window was last shown; showEvent resets
    // it.
    m_bSettingsApplied = true;
    QSettings settings(lumivo::SettingsPath(SettingsFile()), QSettings::IniFormat);
    // Empties the file first, so only keys written below survive. A new setting must be written in
    // this method, or the next Apply removes it.
    settings.clear();
    for (int i = 0; i < 4; ++i)
        settings.setValue(PATH_KEYS[i], m_pPaths[i]->text());
    for (int i = 0; i < 4; ++i)
        settings.setValue(EXTERNAL_KEYS[i], m_pExternals[i]->text());
    settings.setValue("external/index", m_iExternalIndex);
    settings.setValue("gamma/value", m_pGammaSpinBox->value());
    MP_UI_SetHDRGammaValue(static_cast<float>(m_pGammaSpinBox->value()));
    settings.setValue("gamma/view", m_pGammaViewCheckBox->isChecked());
    modelservices::SetDisplayGammaView(m_pGammaViewCheckBox->isChecked());
    // The language goes to COptions rather than into this file. A row without a locale code keeps
    // the current language.
    if (COptions* options = COptions::getInstancePtr()) {
        const QString locale = m_pLanguageCombo->currentData().toString();
        options->SetLocale(locale.isEmpty() ? options->GetLocale() : locale);
    }
    // A ticked box means no forced mode, which leaves the choice to the program; an unticked one
    // forces the processor.
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    // Stored as the check state, 2 for ticked and 0 for unticked. FromSettings reads it with
    // toBool(), which takes any number other than 0 as true.
    settings.setValue("OpenCL/activated", static_cast<int>(m_pOpenCLCheckBox->checkState()));
    if (lumivo::isLaterForm()) {
        settings.setValue("compression/undosave", m_pUndoSaveCheckBox->isChecked());
        MP_UI_SetUndoSaveMode(0);
        settings.setValue("compression/undoamountindex", m_pUndoMaxAmount->currentIndex());
        settings.setValue("compression/undosafetymem", m_pUndoSafetyMemSpinBox->value());
    }
    // Writes the file at once instead of leaving it to the destructor or the event loop.
    settings.sync();
    // Comes last: controls and file now agree, and the next edit enables the button again through
    // anythingChanged.
    m_pApplyButton->setEnabled(false);
}

// The common end of the change slots. Some controls are connected to it directly, others reach it
// through a slot of their own; in that case sender() is still the control that started the slot.
void HDROptionsWindow::anythingChanged() {
    if (!m_bBuilt)
        return; // the start-up's loading is no change of the user's
    // A new language only shows after a restart, so the user is told at the moment of choosing it,
    // before Apply.
    if (sender() == m_pLanguageCombo) {
        HDRMessageBox box(this, QMessageBox::Warning, QString(),
                          tr("Erfordert einen Neustart des Programms."), QString(), tr("Ok"));
        box.exec();
    }
    m_pApplyButton->setEnabled(true);
}

namespace {
/// The row of the sender among four widgets; row 0 when it is none of them.
template <class T>
int senderRow(QObject* sender, T* const (&widgets)[4]) {
    // Compares addresses only. The signature accepts arrays of exactly four pointers, so passing a
    // group of another size does not compile.
    for (int i = 0; i < 4; ++i)
        if (sender == widgets[i])
            return i;
    return 0;
}
} // namespace

// One slot for the four folder buttons. A cancelled dialog returns an empty string and leaves the
// row alone; a chosen folder enters the box, whose textChanged signal enables Apply.
void HDROptionsWindow::selectPathClicked() {
    const int row = senderRow(sender(), m_pPathButtons);
    SFileDialogRequest request;
    request.kind = SFileDialogRequest::CHOOSE_FOLDER;
    request.title = tr("Pfad auswählen");
    request.start = m_pPaths[row]->text();
    const QString folder = HDRFileDialog::AskOne(this, request);
    if (!folder.isEmpty())
        m_pPaths[row]->setText(folder);
}

// Makes the four boxes act like radio buttons. Unticking others with setChecked() does not call
// this slot again.
void HDROptionsWindow::selectExternalCheckboxClicked() {
    const int row = senderRow(sender(), m_pExternalChecks);
    const bool checked = m_pExternalChecks[row]->isChecked();
    m_iExternalIndex = row;
    for (int i = 0; i < 4; ++i)
        if (i != row)
            m_pExternalChecks[i]->setChecked(false);
    // One editor has to stay selected, so unticking a box brings the first one back. Clicking the
    // ticked first box therefore simply ticks it again.
    if (!checked)
        m_pExternalChecks[0]->setChecked(true);
    anythingChanged();
}

void HDROptionsWindow::selectExternalClicked() {
    int row = -1;
    for (int i = 0; i < 4; ++i)
        if (sender() == m_pExternalButtons[i])
            row = i;
    // Called without one of the buttons (the send-to fallback): the row of the first checked editor.
    for (int i = 0; i < 4 && row < 0; ++i)
        if (m_pExternalChecks[i]->isChecked())
            row = i;
    // With neither a sending button nor a ticked box, the first row is used, so the index into
    // m_pExternals is valid.
    row = std::max(row, 0);
    SFileDialogRequest request;
    request.kind = SFileDialogRequest::OPEN_FILE;
    request.title = tr("Programm auswählen");
    request.start = m_pExternals[row]->text();
#if defined(Q_OS_MACOS)
    // The first program starts its editors by the bundle identifier of the chosen application.
    const bool byBundle = !lumivo::isLaterForm();
    request.filter = byBundle ? ";;APP (*.app)" : QString();
#elif defined(Q_OS_WIN)
    const bool byBundle = false;
    request.filter = ";;EXE (*.exe)";
#else
    // There are no application bundles here and programs carry no extension: both programs offer every
    // file and keep the chosen program's path.
    const bool byBundle = false;
#endif
    const QString chosen = HDRFileDialog::AskOne(this, request);
    if (chosen.isEmpty())
        return;
    // Where editors are kept by path, the choice is stored in the platform's spelling: on Windows
    // C:/Tools/edit.exe becomes C:\Tools\edit.exe.
    if (!byBundle) {
        m_pExternals[row]->setText(QDir::toNativeSeparators(chosen));
        return;
    }
    // Reached only on macOS in the first form. An application there is a folder holding a property
    // list, which QSettings can read in its native format; its bundle identifier is stored instead
    // of the path.
    const QSettings bundle(lumivo::SettingsPath(QDir::toNativeSeparators(chosen) + "/contents/info.plist"),
                           QSettings::NativeFormat);
    if (bundle.contains("CFBundleIdentifier")) {
        m_pExternals[row]->setText(
            lumivo::SettingsText(bundle, "CFBundleIdentifier", lumivo::ETextKind::Name));
    } else {
        // A bundle without an identifier could not be started by it, so the row keeps its old text
        // and the user gets a warning.
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("BundleIndentifier nicht gefuneden"),
                          QString(), tr("Ok"));
        box.exec();
    }
}

// Releases the other button, so at most one is down. A click on the button that is already down
// releases it and leaves both up, which hands the size back to the spin box.
void HDROptionsWindow::previewSizeClicked() {
    for (QPushButton* button : m_pPreviewButtons)
        if (button != sender())
            button->setChecked(false);
    // A pressed button fixes the preview size, so the number can be edited only while both are up.
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewButtons[0]->isChecked() &&
                                      !m_pPreviewButtons[1]->isChecked());
    anythingChanged();
}

void HDROptionsWindow::CompressionLevelChanged() {
    // Scales the slider's fraction to levels 0 to 5, for example 0.4 to level 2, and cuts off the
    // rest. The level is passed on at once, without waiting for Apply.
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->GetValueF() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged() {
    MP_UI_SetUndoSaveMode(0);
    anythingChanged();
}

void HDROptionsWindow::defaultClicked() {
    // Only the program page is ever visible; the calculation page keeps its defaults.
    defaultClickedSelective(true, false);
}

void HDROptionsWindow::confirmClicked() {
    applyClicked();
    close();
}

// Reloads the values last applied, so that a window shown again does not present the discarded
// edits.
void HDROptionsWindow::cancelClicked() {
    FromSettings();
    close();
}

// Sends the page's help text to the main window's info dock and copies the resulting HTML into
// this dialog's own browser. Without a main window nothing happens, and before CreateInfoArea has
// run there may be no browser to fill.
void HDROptionsWindow::tabChanged(int index) {
    IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    if (!link)
        return;
    link->UpdateInfoText(index == 0 ? tr("HDROptionsWindow Programm") : tr("HDROptionsWindow Berechnung"));
    if (m_pInfoBrowser)
        m_pInfoBrowser->setHtml(link->InfoDockHtml());
}

void HDROptionsWindow::showEvent(QShowEvent* event) {
    // Starts a new session for m_bSettingsApplied, which the applyClicked call in the constructor
    // has set.
    m_bSettingsApplied = false;
    // Must come before tabChanged, which replaces the dock's text; done() puts the kept text back.
    KeepInfoDockText();
    // Selecting the tab that is already current emits no signal, so the help text is requested
    // directly in that case. Otherwise the change of tab calls tabChanged.
    if (m_pTabWidget->currentIndex() == 0)
        tabChanged(0);
    else
        m_pTabWidget->setCurrentIndex(0);
    // A newly shown window has nothing to apply, whatever the steps before this have signalled.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
}

void HDROptionsWindow::done(int r) {
    // The counterpart of KeepInfoDockText in showEvent, placed here because a dialog ends through
    // done() whichever way it is finished.
    GiveBackInfoDockText();
    HDRInfoDialog::done(r);
}

// --- the calculation page ---

void HDROptionsWindow::showPicture(QLabel* label, int width, int height,
                                   const std::function<void(unsigned int*)>& paint) {
    // With 32 bits per pixel the rows follow each other without padding, so painters can use the
    // width as the distance between rows. The paint function runs before this method returns,
    // which lets callers capture their local variables by reference.
    QImage picture(width, height, QImage::Format_ARGB32);
    // QImage does not initialise its memory; filling with 0 makes pixels that the painter leaves
    // out transparent.
    picture.fill(0);
    paint(reinterpret_cast<unsigned int*>(picture.bits()));
    HDRPixmapCreator creator(&picture);
    label->setPixmap(creator.m_Pixmap);
}

// Draws the filter shape at a size that follows the quality: a slider value of 0 gives a scale of
// 0.4 and 40 of the label's 101 pixels, a value of 1 gives 0.95 and 95 pixels. The clamp stops
// larger values at the label's size and keeps at least 5 pixels.
void HDROptionsWindow::qualityChanged() {
    const float s = m_pQualitySlider->GetValueF() * 0.55f + 0.4f;
    const int w = std::clamp(int(float(m_pQualityLabel->width()) * s), 5, m_pQualityLabel->width());
    const int h = std::clamp(int(float(m_pQualityLabel->height()) * s), 5, m_pQualityLabel->height());
    // Falls as the slider rises: a value of 0.5 gives 3.5, and 1 gives 0.
    const float exponent = (1.0f - m_pSuperquadricSlider->GetValueF()) * 7.0f;
    showPicture(m_pQualityLabel, w, h,
                [&](unsigned int* p) { MP_UI_argb_paintSuperquadricKernel(p, w, h, w, exponent); });
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged() {
    // Maps the slider to the exponent of the curve, higher values giving a smaller one: 0 gives 4
    // and 1 gives 0.25, so it stays above zero up to that end.
    const float power = (1.0f - m_pOptimizeSlider->GetValueF()) * 3.75f + 0.25f;
    const int w = m_pOptimizeLabel->width(), h = m_pOptimizeLabel->height();
    showPicture(m_pOptimizeLabel, w, h, [&](unsigned int* p) {
        MP_UI_argb_paintOptimizeLatitudeExponent(reinterpret_cast<int*>(p), w, h, w, power);
    });
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked() {
    // Exactly the clicked button ends up down. Clicking the one that is already down sets it
    // again, so a rate cannot be switched off without choosing another.
    for (QPushButton* button : m_pSampleRateButtons)
        button->setChecked(button == sender());
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged() {
    // Turns the slider's fraction into 0 to 20 iterations, 0.1 becoming 2, and passes the count on
    // at once, without waiting for Apply.
    MP_UI_SetTM3dIterations(int(m_pTM3dRSlider->GetValueF() * 20.0f));
    anythingChanged();
}

// Copies a preset's three weights into the sliders and repaints. Row 0, the user's own mix, and an
// empty selection leave the sliders as they are.
void HDROptionsWindow::luminancePresetSelected() {
    const int index = m_pLuminancePresetsComboBox->currentIndex();
    if (index <= 0)
        return;
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvFromType(m_pLuminancePresetsComboBox->itemData(index).toInt(), &r, &g, &b);
    m_pLuminanceRSlider->SetValueF(r);
    m_pLuminanceGSlider->SetValueF(g);
    m_pLuminanceBSlider->SetValueF(b);
    luminanceUpdated();
}

// Keeps the three weights at a sum of 1. The moved slider holds its value and the others share the
// rest in their old proportion: with red 0.5, green 0.3 and blue 0.2, raising red to 0.6 leaves
// 0.4, split 0.6 to 0.4 into green 0.24 and blue 0.16. A call that does not come from a slider
// does nothing.
void HDROptionsWindow::luminanceSliderUpdated() {
    HDRSlider* moved = qobject_cast<HDRSlider*>(sender());
    if (!moved)
        return;
    {
        // A mix set by hand is no preset, so the list goes to the user's row. Its signal is
        // blocked because this step should only change what the list shows.
        const QSignalBlocker blocker(m_pLuminancePresetsComboBox);
        m_pLuminancePresetsComboBox->setCurrentIndex(0);
    }
    // Picks the two sliders that were not moved: green and blue for red, red and blue for green,
    // red and green for blue.
    HDRSlider* a = moved == m_pLuminanceRSlider ? m_pLuminanceGSlider : m_pLuminanceRSlider;
    HDRSlider* b = moved == m_pLuminanceBSlider ? m_pLuminanceGSlider : m_pLuminanceBSlider;
    const float sum = a->GetValueF() + b->GetValueF();
    // With both others near 0 their proportion is meaningless and the division could be by zero,
    // so they share equally: lowering red from 1 to 0.8 gives green and blue 0.1 each.
    const float shareA = sum > 0.01f ? a->GetValueF() / sum : 0.5f;
    const float shareB = sum > 0.01f ? b->GetValueF() / sum : 0.5f;
    const float rest = 1.0f - moved->GetValueF();
    a->SetValueF(rest * shareA);
    b->SetValueF(rest * shareB);
    // Uses the values read back from the other two rather than rest, so the moved slider takes up
    // any difference between what was set and what they hold.
    moved->SetValueF(1.0f - (a->GetValueF() + b->GetValueF()));
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated() {
    const int w = m_pLuminanceColorLabel->width(), h = m_pLuminanceColorLabel->height();
    // The colour circle does not depend on the weights, so it is painted and shown once and then
    // kept. The empty buffer marks the first call.
    if (m_pucColorCircle.empty()) {
        m_pucColorCircle.assign(size_t(w) * size_t(h), 0u);
        MP_UI_argb_paintColorCircle(m_pucColorCircle.data(), w, h, w);
        showPicture(m_pLuminanceColorLabel, w, h,
                    [&](unsigned int* p) { std::copy(m_pucColorCircle.begin(), m_pucColorCircle.end(), p); });
    }
    const float r = m_pLuminanceRSlider->GetValueF(), g = m_pLuminanceGSlider->GetValueF(),
                b = m_pLuminanceBSlider->GetValueF();
    showPicture(m_pLuminanceGrayLabel, w, h, [&](unsigned int* p) {
        // The grey conversion works in place on the picture, so it needs a new copy of the colours
        // each time; converting the cached circle itself would lose them for the next change of
        // weights.
        std::copy(m_pucColorCircle.begin(), m_pucColorCircle.end(), p);
        MP_UI_argb_paintColorCircleGreyscale(p, w, h, w, r, g, b);
    });
    anythingChanged();
}
