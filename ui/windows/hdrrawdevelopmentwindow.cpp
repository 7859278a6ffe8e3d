/*
 * Builds the dialog for the RAW development choices and keeps its controls in step with one
 * CRAWDevelopmentOptions object: the one g_pRAWDevelopment points to, or else the window's own.
 * FromOptions loads the controls while m_bSyncing holds back their change signals, and ToOptions
 * copies them back after a change, so the options are current before the window closes. The preset
 * list, the colour strip and the spin box for the white balance meet in
 * updateWhiteBalanceColorLabel and m_fWhiteBalance. Both copy methods touch nearly the whole set
 * of controls, so neither may run before the constructor has made them. The "show again" box is
 * kept apart, in a small ini file of its own.
 */
#include "hdrrawdevelopmentwindow.h"

#include "MP_later.h"
#include "MP_painters.h"
#include "MP_samplers.h"
#include "buildform.h"
#include "colourprofile.h"
#include "hdrmodalrun.h"
#include "hdrpixmapcreator.h"
#include "hdrslider.h"
#include "hdrstylecodes.h"
#include "mainwindowlink.h"
#include "userfolder.h"
#include "regularfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// The three sheets tell the states of the temperature box apart by the text colour. This one is
// for a named preset. The #STYLE_ marks are not Qt style sheet syntax, so the sheets have to go
// through setSpinBoxStyle and not straight to setStyleSheet.
const char* const SPIN_PRESET =
    "QSpinBox { color: #STYLE_TEXTCOLOR; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// For the automatic row. The box cannot hold less than 1000, so it still contains a number then,
// and the transparent text keeps that meaningless number out of sight.
const char* const SPIN_AUTOMATIC =
    "QSpinBox { color: transparent; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// For a temperature typed in or picked on the strip, and as soon as the box gets the focus, so
// that a number hidden by the automatic state becomes readable for editing.
const char* const SPIN_EDITING =
    "QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; }";

// The ends of the colour strip. The same range stands as plain numbers in stripKelvin (15500 wide,
// starting at 1000), in the spin box range and in the two end captions, so a change here has to be
// made there too.
constexpr float KELVIN_LOW = 1000.0f;
constexpr float KELVIN_HIGH = 16500.0f;
// Size of the painted picture, not of the label: the label stretches it to its own width, so
// positions on the label must be scaled by the label's width and not by this one.
constexpr int STRIP_WIDTH = 100;
constexpr int STRIP_HEIGHT = 30;

QString tip(const QString& translated) { return WrapToolTip(translated); }

// Picks a measure for the running form of the program: the second value in the later form, the
// first otherwise.
int sized(int vantrel, int later) { return lumivo::isLaterForm() ? later : vantrel; }

// Turns a mouse position on the strip into a temperature, linear over the label's width. In a
// label 270 wide, x = 135 gives 0.5 * 15500 + 1000 = 8750. The result is not limited here: a drag
// past an edge gives values outside 1000 to 16500, which the receiving slot clamps. The max()
// keeps a label of width 0 from dividing by zero.
float stripKelvin(const QMouseEvent* event, int width) {
    return float(event->position().x()) / float(std::max(1, width)) * 15500.0f + 1000.0f;
}

} // namespace

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit valueSelected(stripKelvin(event, width()));
}

// Without mouse tracking Qt delivers moves only while a button is held, so this makes the
// temperature follow a drag that began with a press on the strip.
void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    emit valueSelected(stripKelvin(event, width()));
}

// QSpinBox has no signal for gaining the focus. The window needs one to switch to the readable
// editing style before the first key is typed.
void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event) {
    QSpinBox::focusInEvent(event);
    emit gotFocus();
}

// The group comes without a layout. The caller has to install one before passing the group to
// makeCheck or makeSlider, because both add to group->layout() unchecked. The signal is connected
// after setCheckable, so making the group checkable does not start ToOptions.
QGroupBox* HDRRAWDevelopmentWindow::makeGroup(const QString& title, const QString& toolTip, bool checkable,
                                              int width) {
    auto* group = new QGroupBox(title, this);
    group->setToolTip(tip(toolTip));
    group->setCheckable(checkable);
    group->setFixedWidth(width);
    connect(group, &QGroupBox::toggled, this, [this] { ToOptions(); });
    return group;
}

// Adds the box to the group's existing layout and has each toggle copied to the options. Toggles
// made by the program count too; FromOptions holds those back with m_bSyncing.
QCheckBox* HDRRAWDevelopmentWindow::makeCheck(QGroupBox* group, const QString& text, const QString& toolTip) {
    auto* check = new QCheckBox(text, group);
    if (!toolTip.isEmpty())
        check->setToolTip(tip(toolTip));
    group->layout()->addWidget(check);
    connect(check, &QCheckBox::toggled, this, [this] { ToOptions(); });
    return check;
}

// Slider counterpart of makeCheck, with the same need for a layout on the group and the same path
// through ToOptions.
HDRSlider* HDRRAWDevelopmentWindow::makeSlider(QGroupBox* group, const QString& name, const QString& left,
                                               const QString& right, const QString& unit, int minimum,
                                               int maximum, const QString& toolTip) {
    auto* slider = new HDRSlider(group, name, left, right, unit, minimum, maximum, 5, 1, false, " ", false);
    slider->SetMidAreaVisible(false);
    slider->setToolTip(tip(toolTip));
    group->layout()->addWidget(slider);
    connect(slider, &HDRSlider::valueUpdated, this, [this] { ToOptions(); });
    return slider;
}

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : HDRInfoDialog(parent) {
    const bool later = lumivo::isLaterForm();
    const int groupWidth = sized(320, 300);
    setWindowIcon(QIcon::fromTheme("rawdevelopment", QIcon()));
    setWindowTitle(tr("RAW-Entwicklung"));
    // The window always takes the size its layout asks for. The user cannot resize it, hidden
    // groups take no room, and it grows when the note about the open picture appears.
    m_pMainRow->setSizeConstraint(QLayout::SetFixedSize);

    auto* column = new QVBoxLayout;
    m_pMainRow->addLayout(column);

    // Image type: nine motif buttons, built for the statistics of the motifs but not shown.
    auto* typeRow = new QHBoxLayout;
    typeRow->setAlignment(Qt::AlignLeft);
    column->addLayout(typeRow);
    m_pImageTypeGroup = new QGroupBox(tr("ImageType"), this);
    m_pImageTypeGroup->setToolTip(tip(tr("Tooltip Groupbox ImageType")));
    m_pImageTypeGroup->setFixedWidth(sized(656, 606));
    auto* typeLayout = new QHBoxLayout(m_pImageTypeGroup);
    typeRow->addWidget(m_pImageTypeGroup);
    // Icons, tooltips and buttons run in parallel, and the same index goes to the options as
    // imageTypeButton(i), so the order must stay alike in all of them.
    const char* const typeIcons[9] = {
        "ImageType_01_Landschaft", "ImageType_02_Architektur", "ImageType_03_Nachtaufnahme",
        "ImageType_04_Portrait",   "ImageType_05_Gewoelbe",    "ImageType_06_Innenraum",
        "ImageType_07_Botanik",    "ImageType_08_Gewaesser",   "ImageType_09_Makroaufnahme"};
    // QT_TR_NOOP only marks a text for the translation tools. The translation happens at the tr()
    // call where the text is used, here and in the later tables.
    const char* const typeTips[9] = {
        QT_TR_NOOP("Tooltip ImageType Landschaft"),    QT_TR_NOOP("Tooltip ImageType Architektur"),
        QT_TR_NOOP("Tooltip ImageType Nachtaufnahme"), QT_TR_NOOP("Tooltip ImageType Portrait"),
        QT_TR_NOOP("Tooltip ImageType alteGewölbe"),   QT_TR_NOOP("Tooltip ImageType Innenaufnahmen"),
        QT_TR_NOOP("Tooltip ImageType Botanik"),       QT_TR_NOOP("Tooltip ImageType Gewaesser"),
        QT_TR_NOOP("Tooltip ImageType Makroaufnahme")};
    for (int i = 0; i < 9; ++i) {
        QPushButton* button = m_pImageTypeButtons[i] = new QPushButton(m_pImageTypeGroup);
        button->setIcon(QIcon::fromTheme(typeIcons[i]));
        button->setToolTip(tip(tr(typeTips[i])));
        button->setCheckable(true);
        button->setFixedSize(sized(70, 60), 34);
        typeLayout->addWidget(button);
        // clicked is sent for user clicks and not for setChecked, so FromOptions can set the
        // buttons without entering the slot.
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
    }
    m_pImageTypeGroup->setVisible(false);

    auto* columns = new QHBoxLayout;
    column->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setAlignment(Qt::AlignTop);
    right->setAlignment(Qt::AlignTop);
    columns->addLayout(left);
    columns->addLayout(right);

    // Left column: scaling (not shown) and the white balance.
    m_pScalingGroup = new QGroupBox(tr("Skalierung"), this);
    m_pScalingGroup->setToolTip(tip(tr("RAW Skalierung Groupbox")));
    m_pScalingGroup->setFixedWidth(groupWidth);
    auto* scalingLayout = new QHBoxLayout(m_pScalingGroup);
    m_pScalingSpinBox = new QDoubleSpinBox(m_pScalingGroup);
    m_pScalingSpinBox->setDecimals(0);
    m_pScalingSpinBox->setSingleStep(10);
    // setValue clamps to this range, so a stored scaling outside it is shown, and later written
    // back, as the nearer limit.
    m_pScalingSpinBox->setRange(CRAWDevelopmentOptions::minimumScaling(), 400);
    if (!later)
        m_pScalingSpinBox->setPrefix(" ");
    m_pScalingSpinBox->setSuffix(" %");
    m_pScalingSpinBox->setToolTip(tip(tr("RAW Skalierung Spinbox")));
    m_pScalingSpinBox->setFixedSize(80, 24);
    m_pScalingSpinBox->setAccelerated(true);
    m_pScalingSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    scalingLayout->addWidget(m_pScalingSpinBox);
    m_pScalingMethodCombo = new QComboBox(m_pScalingGroup);
    // The options keep the method as the index of its entry, so reordering the entries would
    // change the meaning of a stored choice.
    for (const char* method :
         {QT_TR_NOOP("1st order BSpline"), QT_TR_NOOP("bilinear"), QT_TR_NOOP("cubic bspline"),
          QT_TR_NOOP("cubic"), QT_TR_NOOP("O-Spline"), QT_TR_NOOP("sinc filter")})
        m_pScalingMethodCombo->addItem(tr(method));
    m_pScalingMethodCombo->setToolTip(tip(tr("RAW Skalierung Methode")));
    m_pScalingMethodCombo->setFixedSize(sized(195, 175), 24);
    m_pScalingMethodCombo->setMaxVisibleItems(6);
    scalingLayout->addWidget(m_pScalingMethodCombo);
    left->addWidget(m_pScalingGroup);
    m_pScalingGroup->setVisible(false);
    // Connected after the range and the entries are set. Adding the first entry to a combo box
    // moves its index from -1 to 0 and sends currentIndexChanged, which would run ToOptions while
    // most of the controls it reads do not exist yet. The colour space and interpolation boxes
    // below follow the same order.
    connect(m_pScalingSpinBox, &QDoubleSpinBox::valueChanged, this, [this] { ToOptions(); });
    connect(m_pScalingMethodCombo, &QComboBox::currentIndexChanged, this, [this] { ToOptions(); });

    m_pWhiteBalanceGroup = makeGroup(tr("Weißabgleich"), tr("RAW WhiteBalance Groupbox"), true, groupWidth);
    auto* balanceLayout = new QVBoxLayout(m_pWhiteBalanceGroup);
    m_pWhiteBalanceList = new QListWidget(m_pWhiteBalanceGroup);
    m_pWhiteBalanceList->setFixedHeight(160);
    m_pWhiteBalanceList->setToolTip(tip(tr("RAW WhiteBalance Listbox")));
    const char* const presets[] = {QT_TR_NOOP("automatisch"),        QT_TR_NOOP("Kerzenschein"),
                                   QT_TR_NOOP("Glühbirne 100 Watt"), QT_TR_NOOP("Halogenlampe"),
                                   QT_TR_NOOP("Morgen-/Abendsonne"), QT_TR_NOOP("Mittagssonne"),
                                   QT_TR_NOOP("bedeckter Himmel"),   QT_TR_NOOP("Blauer Himmel (Schatten)")};
    // Temperatures of the eight presets, in the order of the texts. -1 marks the automatic row,
    // which stays apart from the real temperatures by its sign; FromOptions finds the row for a
    // stored value through these numbers.
    const int kelvins[] = {-1, 1500, 2800, 3200, 5000, 5700, 7000, 9000};
    for (int i = 0; i < 8; ++i)
        m_pWhiteBalanceList->addItem(createListWidgetItem(tr(presets[i]), kelvins[i]));
    // The custom row: the list moves to it whenever the strip or the spin box chose the temperature.
    m_pWhiteBalanceList->addItem(createListWidgetItem("###invisible###", 0));
    // An item can be hidden only once it belongs to a list, so this follows addItem. The index 8
    // is also the custom row in FromOptions, while the slots find that row as count() - 1; it has
    // to stay last.
    m_pWhiteBalanceList->item(8)->setHidden(true);
    balanceLayout->addWidget(m_pWhiteBalanceList);

    auto* scale = new QWidget(m_pWhiteBalanceGroup);
    scale->setStyleSheet("background-color: transparent;");
    scale->setFixedHeight(75);
    auto* grid = new QGridLayout(scale);
    // The group's width is fixed: the scale's row takes it all, so that the caption between the two
    // ends keeps the room its language needs.
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(0, margins.top(), 0, margins.bottom());
    auto* low = new QLabel(QString("%1K").arg(1000), scale);
    low->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(low, 0, 0, Qt::AlignBottom | Qt::AlignLeft);
    auto* name = new QLabel(tr("Farbtemperatur"), scale);
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    name->setMinimumWidth(100);
    grid->addWidget(name, 0, 1);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(scale);
    m_pWhiteBalanceSpinBox->setFixedWidth(sized(45, 40));
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The same limits as the strip, so a typed temperature needs no further clamping.
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setToolTip(tip(tr("RAW WhiteBalance Temperatur Slider")));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignBottom | Qt::AlignLeft);
    auto* high = new QLabel(QString("%1K").arg(16500), scale);
    high->setAlignment(Qt::AlignRight);
    grid->addWidget(high, 0, 3, Qt::AlignBottom | Qt::AlignRight);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(scale);
    // Stretches the painted picture of 100 by 30 pixels over the label, which is 270 or 260 wide
    // depending on the form.
    m_pWhiteBalanceLabel->setScaledContents(true);
    m_pWhiteBalanceLabel->setFixedSize(groupWidth - sized(50, 40), 30);
    m_pWhiteBalanceLabel->setStyleSheet(
        "QLabel { border-style: solid; border-width: 2px; border-color: black; }");
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
    balanceLayout->addWidget(scale);
    left->addWidget(m_pWhiteBalanceGroup);

    // Right column: colour space, denoise, optimisation (not shown), alignment, de-ghosting.
    m_pColorSpaceGroup = makeGroup(tr("Farbraum"), tr("RAW Farbraum Groupbox"), true, groupWidth);
    // A layout created with a widget as parent installs itself there and is owned by it. It is
    // reached again through group->layout(), so no pointer is kept.
    new QVBoxLayout(m_pColorSpaceGroup);
    m_pColorSpaceCombo = new QComboBox(m_pColorSpaceGroup);
    for (const char* space : {QT_TR_NOOP("Colorspace sRGB"), QT_TR_NOOP("Colorspace Adobe RGB"),
                              QT_TR_NOOP("Colorspace ProPhoto RGB")})
        m_pColorSpaceCombo->addItem(tr(space));
    m_pColorSpaceCombo->setToolTip(tip(tr("RAW Farbraum")));
    m_pColorSpaceCombo->setFixedWidth(sized(300, 280));
    m_pColorSpaceCombo->setMaxVisibleItems(16);
    m_pColorSpaceGroup->layout()->addWidget(m_pColorSpaceCombo);
    connect(m_pColorSpaceCombo, &QComboBox::currentIndexChanged, this, [this] { ToOptions(); });
    right->addWidget(m_pColorSpaceGroup);

    m_pDeNoiseGroup = makeGroup(tr("Entrauschen"), tr("RAW DeNoise Groupbox"), true, groupWidth);
    new QVBoxLayout(m_pDeNoiseGroup);
    const char* const denoiseTexts[3] = {QT_TR_NOOP("Qualität normal"), QT_TR_NOOP("Qualität hoch"),
                                         QT_TR_NOOP("Qualität ultra")};
    const char* const denoiseTips[3] = {QT_TR_NOOP("Tooltip DeNoise Quality normal"),
                                        QT_TR_NOOP("Tooltip DeNoise Quality hoch"),
                                        QT_TR_NOOP("Tooltip DeNoise Quality ultra")};
    // These buttons are children of the group but are not put in its layout. They stay hidden and
    // carry the quality choice between FromOptions and ToOptions, just as the alignment quality
    // buttons do.
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = m_pDeNoiseQualityButtons[i] =
            new QPushButton(tr(denoiseTexts[i]), m_pDeNoiseGroup);
        button->setToolTip(tip(tr(denoiseTips[i])));
        button->setCheckable(true);
        button->setFixedHeight(22);
        button->setVisible(false);
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    }
    m_pDeNoiseSlider = makeSlider(m_pDeNoiseGroup, tr("Schärfe"), tr("scharf"), tr("weich"), "%", 1, 100,
                                  tr("RAW DeNoise Slider Schärfe"));
    m_pDeNoiseSlider->SetCenterValueInt(25);
    m_pDeNoiseDarkCheck = makeCheck(m_pDeNoiseGroup, tr("dunkle Bilder stärker entrauschen"),
                                    tr("RAW DeNoise dunklere Bilder"));
    m_pHotPixelCheck = makeCheck(m_pDeNoiseGroup, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
    // With its contents hidden the group shows as a title with a check mark, which leaves the user
    // the on/off choice. The hidden controls still take part in both copy directions, so their
    // values survive.
    for (QWidget* hidden :
         {static_cast<QWidget*>(m_pDeNoiseSlider), static_cast<QWidget*>(m_pDeNoiseDarkCheck),
          static_cast<QWidget*>(m_pHotPixelCheck)})
        hidden->setVisible(false);
    right->addWidget(m_pDeNoiseGroup);

    m_pOptimizeGroup =
        makeGroup(tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"), true, groupWidth);
    new QVBoxLayout(m_pOptimizeGroup);
    m_pOptimizeExposureCheck =
        makeCheck(m_pOptimizeGroup, tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkCheck =
        makeCheck(m_pOptimizeGroup, tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    right->addWidget(m_pOptimizeGroup);
    m_pOptimizeGroup->setVisible(false);

    m_pAlignGroup = makeGroup(tr("Ausrichtung"), tr("RAW Alignment Groupbox"), true, groupWidth);
    new QVBoxLayout(m_pAlignGroup);
    const char* const alignTexts[4] = {QT_TR_NOOP("Qualität schnell"), QT_TR_NOOP("Qualität normal"),
                                       QT_TR_NOOP("Qualität hoch"), QT_TR_NOOP("Qualität ultra")};
    const char* const alignTips[4] = {
        QT_TR_NOOP("Tooltip Align Quality low"), QT_TR_NOOP("Tooltip Align Quality normal"),
        QT_TR_NOOP("Tooltip Align Quality high"), QT_TR_NOOP("Tooltip Align Quality Ultra")};
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = m_pAlignQualityButtons[i] = new QPushButton(tr(alignTexts[i]), m_pAlignGroup);
        button->setToolTip(tip(tr(alignTips[i])));
        button->setCheckable(true);
        button->setFixedHeight(22);
        button->setVisible(false);
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    }
    // Small transparent gap between blocks of check boxes. The class selector with the leading dot
    // limits the style to plain QWidget objects.
    auto placeholder = [this] {
        auto* spacer = new QWidget(m_pAlignGroup);
        spacer->setFixedSize(5, 5);
        spacer->setStyleSheet(".QWidget { background-color: transparent; }");
        m_pAlignGroup->layout()->addWidget(spacer);
    };
    m_pAlignCropCheck = makeCheck(m_pAlignGroup, tr("automatischer Beschnitt ausgerichteter Bilder"),
                                  tr("RAW automatischer Beschnitt"));
    placeholder();
    m_pInterpolationCombo = new QComboBox(m_pAlignGroup);
    for (const char* kind :
         {QT_TR_NOOP("Interpolation keine"), QT_TR_NOOP("Interpolation linear"),
          QT_TR_NOOP("Interpolation quadratisch"), QT_TR_NOOP("Interpolation kubisch"),
          QT_TR_NOOP("Interpolation S-Kurve"), QT_TR_NOOP("Interpolation S-Kurve quadratisch"),
          QT_TR_NOOP("Interpolation S-Kurve kubisch")})
        m_pInterpolationCombo->addItem(tr(kind));
    m_pInterpolationCombo->setToolTip(tip(tr("RAW tooltip Ausrichtungsartefakte reduzieren")));
    m_pInterpolationCombo->setVisible(false);
    connect(m_pInterpolationCombo, &QComboBox::currentIndexChanged, this, [this] { ToOptions(); });
    m_pAlignShiftCheck =
        makeCheck(m_pAlignGroup, tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignRotationCheck =
        makeCheck(m_pAlignGroup, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignZoomCheck = makeCheck(m_pAlignGroup, tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
    m_pAlignMotionCheck = makeCheck(m_pAlignGroup, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                    tr("RAW Align Ghosting/Details"));
    m_pAlignMicroCheck =
        makeCheck(m_pAlignGroup, tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    m_pAlignPrecisionSlider = makeSlider(m_pAlignGroup, tr("Genauigkeit"), tr("gering"), tr("hoch"), "%", 1,
                                         100, tr("RAW Align Genauigkeit Slider"));
    m_pAlignSearchSlider = makeSlider(m_pAlignGroup, tr("Suchradius"), tr("gering"), tr("hoch"), "px", 0, 100,
                                      tr("RAW Align Suchradius Slider"));
    placeholder();
    m_pAlignGeneticCheck =
        makeCheck(m_pAlignGroup, tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"));
    // A second connection besides the one to ToOptions: any of these five corrections may decide
    // whether the genetic option is available.
    for (QCheckBox* box : {m_pAlignShiftCheck, m_pAlignRotationCheck, m_pAlignZoomCheck, m_pAlignMotionCheck,
                           m_pAlignMicroCheck})
        connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    // The list type is written out because the elements are pointers to different classes, from
    // which the loop could not deduce a common type.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{m_pAlignCropCheck, m_pAlignShiftCheck, m_pAlignRotationCheck,
                                         m_pAlignZoomCheck, m_pAlignMotionCheck, m_pAlignMicroCheck,
                                         m_pAlignPrecisionSlider, m_pAlignSearchSlider, m_pAlignGeneticCheck})
        hidden->setVisible(false);
    right->addWidget(m_pAlignGroup);

    m_pDeGhostGroup = makeGroup(tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"), true, groupWidth);
    new QVBoxLayout(m_pDeGhostGroup);
    m_pDeGhostLocalCheck = makeCheck(m_pDeGhostGroup, tr("use local MTB"), tr("tooltip use local MTB"));
    m_pDeGhostSlider = makeSlider(m_pDeGhostGroup, tr("Schärfe"), tr("schwach"), tr("stark"), "%", 1, 100,
                                  tr("RAW DeGhost Slider Schärfe"));
    m_pPanoramaCheck = makeCheck(m_pDeGhostGroup, tr("panorama checkbox"), tr("tooltip panorama checkbox"));
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{m_pDeGhostLocalCheck, m_pDeGhostSlider, m_pPanoramaCheck})
        hidden->setVisible(false);
    right->addWidget(m_pDeGhostGroup);

    // The preparation runs while pictures are loaded: with a picture open the window says so, or a
    // photographer would take a changed choice for a change of the open picture.
    m_pOpenPictureNote = new QLabel(this);
    m_pOpenPictureNote->setWordWrap(true);
    // As wide as both columns and the gap between them, so the wrapped text sets the height and
    // does not widen the window.
    m_pOpenPictureNote->setFixedWidth(2 * groupWidth + columns->spacing());
    m_pOpenPictureNote->setVisible(false);
    column->addWidget(m_pOpenPictureNote);

    // Button row.
    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pDefaultButton->setToolTip(tip(tr("RAW auf Standardwerte zurücksetzen")));
    m_pDefaultButton->setFixedSize(34, 34);
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    m_pShowAgainCheck = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAgainCheck->setToolTip(tip(tr("Tooltip Fenster immer anzeigen")));
    buttons->addWidget(m_pShowAgainCheck, 0, Qt::AlignCenter);
    // The stored choice is read, never overwritten first: a user who switched the window off keeps it off
    // after a restart. Without a file the box starts checked.
    ShowAgainFromSettings();
    // clicked and not toggled: the setChecked inside ShowAgainFromSettings must not write the file
    // it has just read.
    connect(m_pShowAgainCheck, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::showAgainClicked);
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setIcon(QIcon::fromTheme("Continue"));
    m_pConfirmButton->setToolTip(tip(tr("RAW Bestätigen")));
    m_pConfirmButton->setFixedSize(34, 34);
    buttons->addWidget(m_pConfirmButton, 0, Qt::AlignRight);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);

    // Made after the list is filled, so building it selects nothing. whiteBalanceSelected exists
    // for a row and for a temperature, and qOverload picks the one that fits the signal.
    connect(m_pWhiteBalanceList, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // editingFinished comes on Enter or when the focus leaves, so half-typed numbers do not reach
    // the options; until then valueChanged affects the style alone.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

    // A host or test that published options before the window keeps them in force; otherwise the
    // window's own options (at their defaults) become the program's.
    if (!g_pRAWDevelopment)
        g_pRAWDevelopment = &m_Options;
    // Needs the controls above in place and the options published. It fills the controls and
    // paints the strip for the first time.
    FromOptions();
    adjustSize();
    m_pConfirmButton->setFocus();
    CreateInfoArea();
}

// The global pointer is cleared only when it points into this window, where it would dangle.
// Options published by somebody else stay in force.
HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow() {
    if (g_pRAWDevelopment == &m_Options)
        g_pRAWDevelopment = nullptr;
}

// The hook belongs to this window class, not to one window, so it applies to each later Run()
// until it is replaced.
void HDRRAWDevelopmentWindow::SetDecisionHook(DecisionHook hook) {
    HDRModalRun<HDRRAWDevelopmentWindow>::hook() = std::move(hook);
}

int HDRRAWDevelopmentWindow::Run() { return HDRModalRun<HDRRAWDevelopmentWindow>::Run(this); }

// The single way to the options, so the window edits the same object the program reads. Before the
// constructor publishes one, the window's own object is used. The const_cast is needed because
// this const method hands out a writable reference.
CRAWDevelopmentOptions& HDRRAWDevelopmentWindow::Options() const {
    return g_pRAWDevelopment ? *g_pRAWDevelopment : const_cast<CRAWDevelopmentOptions&>(m_Options);
}

// Stores the temperature in the item, where whiteBalanceSelected and FromOptions read it back. The
// automatic entry, with its negative value, gets no tint. The colour parts are scaled from 0..1 to
// 0..255, and alpha 64 lets about a quarter of the colour through so the text stays readable.
QListWidgetItem* HDRRAWDevelopmentWindow::createListWidgetItem(const QString& text, int kelvin) {
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, kelvin);
    if (kelvin >= 0) {
        float r = 0, g = 0, b = 0;
        MP_UI_GetRGBFromTemperatur(float(kelvin), &r, &g, &b);
        item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
    }
    return item;
}

// Loads the controls from the options in two stages: first the plain controls with m_bSyncing set,
// then the white balance with it cleared. The second stage ends in ToOptions, so loading also
// writes the controls' values back, limited to what the controls can hold. For example, a scaling
// of 450 would return as 400.
void HDRRAWDevelopmentWindow::FromOptions() {
    const CRAWDevelopmentOptions& o = Options();
    // Each setter below may send a change signal. Without this flag the first one would run
    // ToOptions and overwrite the options with controls that are not loaded yet.
    m_bSyncing = true;
    m_pScalingSpinBox->setValue(o.scaling());
    m_pScalingMethodCombo->setCurrentIndex(o.scalingMethod());
    for (int i = 0; i < 9; ++i)
        m_pImageTypeButtons[i]->setChecked(o.imageTypeButton(i));
    m_pColorSpaceGroup->setChecked(o.groupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE));
    m_pColorSpaceCombo->setCurrentIndex(o.colorSpaceIndex());
    m_pWhiteBalanceGroup->setChecked(o.groupChecked(CRAWDevelopmentOptions::GROUP_WHITEBALANCE));
    for (int i = 0; i < 3; ++i)
        m_pDeNoiseQualityButtons[i]->setChecked(o.denoiseQualityButton(i));
    m_pDeNoiseGroup->setChecked(o.groupChecked(CRAWDevelopmentOptions::GROUP_DENOISE));
    m_pDeNoiseSlider->SetValueInt(o.m_DeNoiseSlider.value);
    m_pDeNoiseDarkCheck->setChecked(o.m_bDeNoiseDark);
    m_pHotPixelCheck->setChecked(o.m_bHotPixel);
    m_pOptimizeGroup->setChecked(o.groupChecked(CRAWDevelopmentOptions::GROUP_OPTIMIZE));
    m_pOptimizeExposureCheck->setChecked(o.m_bOptimizeExposure);
    m_pOptimizeDarkCheck->setChecked(o.m_bOptimizeDark);
    m_pAlignGroup->setChecked(o.groupChecked(CRAWDevelopmentOptions::GROUP_ALIGN));
    for (int i = 0; i < 4; ++i)
        m_pAlignQualityButtons[i]->setChecked(o.alignQualityButton(i));
    m_pAlignShiftCheck->setChecked(o.m_bAlignShift);
    m_pAlignRotationCheck->setChecked(o.m_bAlignRotation);
    m_pAlignZoomCheck->setChecked(o.m_bAlignZoom);
    m_pAlignMotionCheck->setChecked(o.m_bAlignMotion);
    m_pAlignMicroCheck->setChecked(o.m_bAlignMicro);
    m_pAlignSearchSlider->SetValueInt(o.m_AlignSearchSlider.value);
    m_pAlignPrecisionSlider->SetValueInt(o.m_AlignPrecisionSlider.value);
    m_pAlignGeneticCheck->setChecked(o.m_bAlignGenetic);
    m_pAlignCropCheck->setChecked(o.m_bAlignCrop);
    m_pInterpolationCombo->setCurrentIndex(o.m_iInterpolation);
    m_pDeGhostGroup->setChecked(o.groupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST));
    m_pDeGhostLocalCheck->setChecked(o.m_bDeGhostLocal);
    m_pDeGhostSlider->SetValueInt(o.m_DeGhostSlider.value);
    m_pPanoramaCheck->setChecked(o.m_bPanorama);
    // Cleared before the white balance part, whose ToOptions call is wanted. By now the other
    // option controls match the options, so copying them back loses nothing.
    m_bSyncing = false;
    // Called directly because a box that already had the right state sends no signal.
    alignmentAlgorithmSelected();
    // The strip, the list and the spin box show the options' white balance.
    const float kelvin = o.whiteBalance();
    int row = 8;
    // Finds the preset with the same whole temperature. The second condition lets a negative value
    // match row 0 alone and other values just rows 1 to 7. So 5000.4 becomes 5000 and selects row
    // 4, while 6000 matches none and keeps row 8, the custom row.
    for (int i = 0; i < 8; ++i)
        if (m_pWhiteBalanceList->item(i)->data(Qt::UserRole).toInt() == int(kelvin) &&
            (kelvin >= 0) == (i > 0))
            row = i;
    // Any negative value means automatic, also one such as -0.5 that turns into 0 above.
    if (kelvin < 0)
        row = 0;
    // The list sends nothing when its row stays the same, so the slot is called by hand below.
    // Blocking the signal keeps it from running twice when the row does change.
    const QSignalBlocker blocker(m_pWhiteBalanceList);
    m_pWhiteBalanceList->setCurrentRow(row);
    if (row < 8) {
        whiteBalanceSelected(row);
    } else {
        updateWhiteBalanceColorLabel(kelvin);
        m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalance));
        // Set by hand, since an unchanged number sends no valueChanged and would leave the style
        // of a former preset.
        setSpinBoxStyle(SPIN_EDITING);
    }
}

// Copies the controls, shown or hidden, into the options in one go. There is no copying of single
// values, so a control that is out of date overwrites its option at the next change anywhere. Code
// that changes the options directly must therefore call FromOptions afterwards.
void HDRRAWDevelopmentWindow::ToOptions() {
    if (m_bSyncing)
        return;
    CRAWDevelopmentOptions& o = Options();
    o.setScaling(m_pScalingSpinBox->value());
    o.setScalingMethod(m_pScalingMethodCombo->currentIndex());
    for (int i = 0; i < 9; ++i)
        o.setImageTypeButton(i, m_pImageTypeButtons[i]->isChecked());
    o.setGroupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE, m_pColorSpaceGroup->isChecked());
    o.setColorSpaceIndex(m_pColorSpaceCombo->currentIndex());
    o.setGroupChecked(CRAWDevelopmentOptions::GROUP_WHITEBALANCE, m_pWhiteBalanceGroup->isChecked());
    // Taken from m_fWhiteBalance and not from the spin box, whose range has no room for the
    // automatic value and which holds whole numbers.
    o.setWhiteBalance(m_fWhiteBalance);
    for (int i = 0; i < 3; ++i)
        o.setDenoiseQualityButton(i, m_pDeNoiseQualityButtons[i]->isChecked());
    o.setGroupChecked(CRAWDevelopmentOptions::GROUP_DENOISE, m_pDeNoiseGroup->isChecked());
    o.m_DeNoiseSlider.SetValue(m_pDeNoiseSlider->GetValueInt());
    o.m_bDeNoiseDark = m_pDeNoiseDarkCheck->isChecked();
    o.m_bHotPixel = m_pHotPixelCheck->isChecked();
    o.setGroupChecked(CRAWDevelopmentOptions::GROUP_OPTIMIZE, m_pOptimizeGroup->isChecked());
    o.m_bOptimizeExposure = m_pOptimizeExposureCheck->isChecked();
    o.m_bOptimizeDark = m_pOptimizeDarkCheck->isChecked();
    o.setGroupChecked(CRAWDevelopmentOptions::GROUP_ALIGN, m_pAlignGroup->isChecked());
    for (int i = 0; i < 4; ++i)
        o.setAlignQualityButton(i, m_pAlignQualityButtons[i]->isChecked());
    o.m_bAlignShift = m_pAlignShiftCheck->isChecked();
    o.m_bAlignRotation = m_pAlignRotationCheck->isChecked();
    o.m_bAlignZoom = m_pAlignZoomCheck->isChecked();
    o.m_bAlignMotion = m_pAlignMotionCheck->isChecked();
    o.m_bAlignMicro = m_pAlignMicroCheck->isChecked();
    o.m_AlignSearchSlider.SetValue(m_pAlignSearchSlider->GetValueInt());
    o.m_AlignPrecisionSlider.SetValue(m_pAlignPrecisionSlider->GetValueInt());
    o.m_bAlignGenetic = m_pAlignGeneticCheck->isChecked();
    o.m_bAlignCrop = m_pAlignCropCheck->isChecked();
    o.m_iInterpolation = m_pInterpolationCombo->currentIndex();
    o.setGroupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST, m_pDeGhostGroup->isChecked());
    o.m_bDeGhostLocal = m_pDeGhostLocalCheck->isChecked();
    o.m_DeGhostSlider.SetValue(m_pDeGhostSlider->GetValueInt());
    o.m_bPanorama = m_pPanoramaCheck->isChecked();
    // FromOptions does not load this box. Its state comes from the ini file and the user, so the
    // box decides and the option follows; resetting to defaults does not change it.
    o.m_bShowAgain = m_pShowAgainCheck->isChecked();
}

// The options change first and the controls are reloaded right after, or the next ToOptions would
// undo the change from the old controls. recoverGroupboxStates and defaultClicked keep the same
// order.
void HDRRAWDevelopmentWindow::disableAllGroupboxStates() {
    Options().disableAllGroupboxStates();
    FromOptions();
}

void HDRRAWDevelopmentWindow::recoverGroupboxStates() {
    Options().recoverGroupboxStates();
    FromOptions();
}

void HDRRAWDevelopmentWindow::defaultClicked() {
    Options().defaultClicked();
    FromOptions();
}

void HDRRAWDevelopmentWindow::setSpinBoxStyle(const QString& sheet) {
    SetCodedStyleSheet(m_pWhiteBalanceSpinBox, sheet);
}

// Paints the strip for a temperature, takes the painter's return value as the new white balance
// and writes it to the options. The position t is 0 at 1000 and 1 at 16500: 6000 gives 5000 /
// 15500, about 0.32. The automatic value -1 gives about -0.06, outside the strip.
void HDRRAWDevelopmentWindow::updateWhiteBalanceColorLabel(float kelvin) {
    const float t = (kelvin - KELVIN_LOW) / (KELVIN_HIGH - KELVIN_LOW);
    // Four bytes per pixel and no padding at the row ends, so the painter can treat the memory as
    // a plain array of 100 * 30 values. A new QImage is not initialised; the picture is what the
    // painter fills in.
    QImage strip(STRIP_WIDTH, STRIP_HEIGHT, QImage::Format_ARGB32);
    m_fWhiteBalance = MP_UI_paintColorTemperatur(reinterpret_cast<unsigned int*>(strip.bits()), STRIP_WIDTH,
                                                 STRIP_HEIGHT, STRIP_WIDTH, KELVIN_LOW, KELVIN_HIGH, t);
    HDRPixmapCreator creator(&strip);
    m_pWhiteBalanceLabel->setPixmap(creator.m_Pixmap);
    // m_fWhiteBalance must be set by now, since ToOptions takes the temperature from it.
    ToOptions();
}

// Applies a preset row. Both -1, sent when no row is current, and the hidden custom row are
// ignored. Ignoring the latter lets the other slots move the list there without losing the
// temperature they have just set.
void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row) {
    if (row < 0 || row >= m_pWhiteBalanceList->count() - 1)
        return;
    updateWhiteBalanceColorLabel(float(m_pWhiteBalanceList->item(row)->data(Qt::UserRole).toInt()));
    // A changed number sends valueChanged, which sets the editing style. The preset or automatic
    // style therefore has to come after it.
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalance));
    setSpinBoxStyle(row == 0 ? SPIN_AUTOMATIC : SPIN_PRESET);
}

// Applies a temperature picked on the strip. The clamp catches drags beyond the label: x = -27 at
// width 270 gives -550 and becomes 1000. Without it a value below zero could be taken for the
// automatic setting when the options are next loaded.
void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 kelvin) {
    updateWhiteBalanceColorLabel(std::clamp(kelvin, KELVIN_LOW, KELVIN_HIGH));
    // Moves the selection off the presets. The row slot this triggers returns at once for the last
    // row.
    m_pWhiteBalanceList->setCurrentRow(m_pWhiteBalanceList->count() - 1);
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalance));
}

// Applies the number in the box once editing ends. The box already limits it to the strip's range,
// and it needs no setValue because it is the source.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated() {
    updateWhiteBalanceColorLabel(float(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceList->setCurrentRow(m_pWhiteBalanceList->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged() { setSpinBoxStyle(SPIN_EDITING); }

// The genetic option can be chosen only while at least one of the five corrections is ticked. It
// is merely disabled otherwise; its check mark is kept and still copied to the options.
void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected() {
    m_pAlignGeneticCheck->setEnabled(m_pAlignShiftCheck->isChecked() || m_pAlignRotationCheck->isChecked() ||
                                     m_pAlignZoomCheck->isChecked() || m_pAlignMotionCheck->isChecked() ||
                                     m_pAlignMicroCheck->isChecked());
}

// Leaves at most one motif pressed. The clicked button keeps the state Qt gave it, so a second
// click on it releases it and leaves none chosen. sender() is set only during a signal; a direct
// call would release them all.
void HDRRAWDevelopmentWindow::imageTypeClicked() {
    for (QPushButton* button : m_pImageTypeButtons)
        if (button != sender())
            button->setChecked(false);
    ToOptions();
}

// Unlike the motif buttons, the clicked button is forced down, so clicking it again cannot leave
// the group without a quality. The buttons are not connected to ToOptions themselves, hence the
// call at the end. The alignment quality works the same way.
void HDRRAWDevelopmentWindow::denoiseQualityClicked() {
    for (QPushButton* button : m_pDeNoiseQualityButtons)
        button->setChecked(button == sender());
    ToOptions();
}

void HDRRAWDevelopmentWindow::alignQualityClicked() {
    for (QPushButton* button : m_pAlignQualityButtons)
        button->setChecked(button == sender());
    ToOptions();
}

// The name is appended directly, so userFolder() has to end with a separator.
QString HDRRAWDevelopmentWindow::ShowAgainFile() { return lumivo::userFolder() + "rawdevshowagain.ini"; }

// Turns the window on again for later reads of the file. The check box and the options of an open
// window stay as they are until ShowAgainFromSettings runs.
void HDRRAWDevelopmentWindow::ShowAgainResetToSettings() {
    QSettings settings(lumivo::SettingsPath(ShowAgainFile()), QSettings::IniFormat);
    settings.setValue("rawdevshowagain", true);
}

// The value reaches the file at the latest when the local QSettings object is destroyed at the end
// of the method.
void HDRRAWDevelopmentWindow::ShowAgainToSettings() {
    QSettings settings(lumivo::SettingsPath(ShowAgainFile()), QSettings::IniFormat);
    settings.setValue("rawdevshowagain", m_pShowAgainCheck->isChecked());
}

// Two different fallbacks apply: without a file the box is checked, but with a file that lacks the
// key it is unchecked. The option is set as well, because setChecked does not trigger
// showAgainClicked.
void HDRRAWDevelopmentWindow::ShowAgainFromSettings() {
    if (!lumivo::IsRegularFile(ShowAgainFile())) {
        m_pShowAgainCheck->setChecked(true);
    } else {
        const QSettings settings(ShowAgainFile(), QSettings::IniFormat);
        m_pShowAgainCheck->setChecked(settings.value("rawdevshowagain", false).toBool());
    }
    Options().m_bShowAgain = m_pShowAgainCheck->isChecked();
}

// Stores the choice at once, so it holds even if the program ends before the window is confirmed.
void HDRRAWDevelopmentWindow::showAgainClicked() {
    if (!lumivo::isLaterForm()) {
        // Outside the later form the click is also reported on standard output, flushed so that
        // the line appears even when the output is buffered.
        std::printf("showAgainClicked()\n");
        std::fflush(stdout);
    }
    Options().m_bShowAgain = m_pShowAgainCheck->isChecked();
    ShowAgainToSettings();
}

// The other choices already reached the options as they were made. Only the panorama mode is
// handed over here, in the later form, and it must be passed on before the window closes.
void HDRRAWDevelopmentWindow::confirmClicked() {
    if (lumivo::isLaterForm())
        MP_UI_SetPanoramaMergeMode(m_pPanoramaCheck->isChecked() ? 1 : 0);
    close();
}

// Writes the note for the picture now open, or hides it when there is no main window link or no
// picture. A space that fits none of the cases gets the text for an unknown one.
void HDRRAWDevelopmentWindow::UpdateOpenPictureNote() {
    IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    int space = colourprofile::SPACE_UNKNOWN;
    if (!link || !link->OpenPictureSpace(&space)) {
        m_pOpenPictureNote->setVisible(false);
        return;
    }
    QString kept;
    // pixels converted from their files' own profile into sRGB are in the list's sRGB
    if (space == colourprofile::SPACE_ADOBE_RGB || space == colourprofile::SPACE_PROPHOTO_RGB ||
        space == colourprofile::SPACE_SRGB)
        kept = tr("Das geöffnete Bild bleibt, wie es ist, im Farbraum %1.")
                   .arg(m_pColorSpaceCombo->itemText(space == colourprofile::SPACE_SRGB ? 0 : space));
    else if (space == colourprofile::SPACE_SOURCE)
        kept = tr("Das geöffnete Bild bleibt, wie es ist, im Farbraum seiner Bilddateien (meist sRGB).");
    else
        kept = tr("Das geöffnete Bild bleibt, wie es ist; sein Farbraum ist nicht bekannt.");
    m_pOpenPictureNote->setText(tr("Diese Einstellungen gelten für die als Nächstes geladenen Bilder.") +
                                " " + kept);
    m_pOpenPictureNote->setVisible(true);
}

// The options may have been changed through the global pointer while the window was hidden, so
// they are loaded afresh on showing. The dock text is kept before UpdateInfoText replaces it, so
// that done() can give it back.
void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event) {
    FromOptions();
    UpdateOpenPictureNote();
    KeepInfoDockText();
    if (IHDRMainWindowLink* link = IHDRMainWindowLink::Get()) {
        // The help text of this edition: the window's key followed by the edition key.
        link->UpdateInfoText(tr("HDRRAWDevelopmentWindow Topic") +
                             tr("HDRRAWDevelopmentWindow VERSION_ZIZIZODORA"));
    }
    if (lumivo::isLaterForm()) {
        // Comes after FromOptions, so the program's merge mode wins over the stored option.
        // Blocking the signal skips ToOptions, which is why the option is set by hand.
        const QSignalBlocker blocker(m_pPanoramaCheck);
        m_pPanoramaCheck->setChecked(MP_UI_GetPanoramaMergeMode() == 1);
        Options().m_bPanorama = m_pPanoramaCheck->isChecked();
    }
    HDRInfoDialog::showEvent(event);
}

// Gives the info dock its former text back, lets the base class finish the dialog with the result
// code, and emits closed() last, so receivers run after the dialog has ended.
void HDRRAWDevelopmentWindow::done(int r) {
    GiveBackInfoDockText();
    HDRInfoDialog::done(r);
    emit closed();
}
