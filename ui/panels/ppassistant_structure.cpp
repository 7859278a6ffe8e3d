// The structure assistant: type buttons, weight sliders with per-type names and colours, smoothing.
#include "ppassistant_structure.h"

#include "hdrdialogs.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "hdrstylecodes.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Look of one weight slider for one structure type. setStructureType() reads a row of four of
// these and spreads them over the slider's caption, its groove and m_iStructureColors.
struct SWeightLook {
    // Source text only, marked for translation. It has to go through tr() of
    // HDRPPStructureAssistant when shown, because the table is built without any translator.
    const char* name;
    // Six hex digits without the leading "#", since setStructureType() appends them to a gradient
    // text that already ends in "stop:1 #".
    const char* groove;
    // Does not style the slider. It is kept in m_iStructureColors and travels to the presets dock
    // with the weights.
    int colour;
};

// Per type 1..10 the four weights' names, groove end colours and display colours; types 8 to 10 have
// three weights, the fourth is hidden but still travels.
const SWeightLook kLooks[10][4] = {
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "organisch"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "blauer Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Wolken/Nebel"), "dfdfdf", 0xdfdfdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Holz/Steine"), "dfaf7f", 0xdfaf1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Beton/Wolken"), "dfdfdf", 0xdfdfdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Sand"), "dfbf7f", 0xdfbf1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Wasser/Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Wolken/Gischt"), "dfdfdf", 0xdfdfdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Blüten"), "df7f7f", 0xdf1f1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "organisch"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "grünes Laub"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Herbstlaub"), "df9f7f", 0xdf5f1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Himmel/Wolken"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Sand/Steine"), "dfaf7f", 0xdf8f1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "organisch"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Himmel/Wolken"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Schnee/Wolken"), "dfdfdf", 0xdfdfdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "blauer Himmel"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "organisch"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "andere"), "df7fdf", 0xdf1fdf}},
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "hohe Schärfe"), "df7f7f", 0xdf1f1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "mittlere Schärfe"), "7fdf7f", 0x1fdf1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "geringe Schärfe"), "7f7fdf", 0x1f1fdf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "leer"), "dfdfdf", 0x0f0f0f}},
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Lichter"), "dfdf7f", 0xdfdf7f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Mitteltöne"), "bfbfbf", 0xbfbfbf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "Schatten"), "7f7fdf", 0x1f1f7f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "leer"), "dfdfdf", 0x0f0f0f}},
    {{QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "kräftige Farbe"), "df7f7f", 0xdf1f1f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "normale Farbe"), "afaf5f", 0xdfdf7f},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "gringe Farbe"), "afafaf", 0xafafaf},
     {QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "leer"), "dfdfdf", 0x0f0f0f}},
};

// Icon theme name and untranslated tool tip of one type button.
struct STypeButton {
    const char* icon; // null: the text "-"
    const char* toolTip;
};

// The index is the type number, so the order must match structureRecover and, shifted by one,
// kLooks, which has no row for type 0. Type 3 takes its button from kTypes[3] and its sliders'
// looks from kLooks[2].
const STypeButton kTypes[HDRPPStructureAssistant::TYPES] = {
    {nullptr, QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ keiner")},
    {"StrukturTyp_01_Wiese", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Landschaft")},
    {"StrukturTyp_02_Altstadt", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Altstadt")},
    {"StrukturTyp_03_Strand", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Strand")},
    {"StrukturTyp_04_Blume", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Blumen")},
    {"StrukturTyp_05_Wald", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Wald")},
    {"StrukturTyp_06_Wuste", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Wüste")},
    {"StrukturTyp_07_Schneeberg", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Schneeberge")},
    {"StrukturTyp_08_Sharpness", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Schärfe")},
    {"StrukturTyp_09_Luminanz", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Helligkeit")},
    {"StrukturTyp_10_Saturation", QT_TRANSLATE_NOOP("HDRPPStructureAssistant", "tooltip Struktur Typ Farbe")},
};

// Holds a colour code in place of a real colour, so it has to be set with SetCodedStyleSheet().
// Qt's own style sheet parser would not understand it.
const char* const kSeparatorSheet = "border: 1px solid #STYLE_BORDERCOLOR+1;";

} // namespace

// Builds the panel in the state of type 0 by hand, without calling setStructureType(): the first
// type button checked, the helper buttons disabled, separators and sliders hidden. Then it writes
// the matching start values into m_Values, so widgets and values agree from the beginning.
HDRPPStructureAssistant::HDRPPStructureAssistant(Values& values, PresetSource preset, QWidget* parent)
    : HDRPPAssistant(tr("Struktur-Assistent"), values, std::move(preset), parent) {
    setMaximumWidth(290);
    setToolTip(WrapToolTip(tr("tooltip Struktur-Assistent")));
    auto* layout = new QVBoxLayout(this);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    row1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    for (QHBoxLayout* row : {row1, row2}) {
        row->setSpacing(21);
        layout->addLayout(row);
    }
    // Only creates the button. The caller adds it to a row, and the order of those calls decides
    // its place from left to right.
    const auto makeButton = [&](const QString& toolTip, int width, int height) {
        auto* button = new QPushButton(this);
        button->setToolTip(WrapToolTip(toolTip));
        button->setFixedSize(width, height);
        return button;
    };
    m_pStructureTypToZeroButton = makeButton(tr("tooltip Struktur Typ Zero"), 20, 18);
    m_pStructureTypToFullButton = makeButton(tr("tooltip Struktur Typ Full"), 20, 18);
    // Both buttons set all weights at once. Type 0 has no visible weights, so they start disabled,
    // and setStructureType() enables them for types above 0.
    for (QPushButton* button : {m_pStructureTypToZeroButton, m_pStructureTypToFullButton}) {
        button->setIcon(QIcon::fromTheme("StrukturSetValue"));
        button->setEnabled(false);
    }
    row2->addWidget(m_pStructureTypToZeroButton);
    // Types 0 to 5 go into the upper row and 6 to 10 into the lower one, where they stand between
    // the "zero" button added before the loop and the "full" button added after it.
    for (int type = 0; type < TYPES; ++type) {
        QPushButton* button = makeButton(tr(kTypes[type].toolTip), type == 0 ? 20 : 32, 22);
        if (kTypes[type].icon)
            button->setIcon(QIcon::fromTheme(kTypes[type].icon));
        else
            button->setText(QStringLiteral("-"));
        // The buttons are checkable but share no exclusive group, so after a click two of them can
        // be checked for a moment. structureTypButtonClicked() relies on that to find the type
        // being left, and setStructureType() then leaves one checked.
        button->setCheckable(true);
        (type <= 5 ? row1 : row2)->addWidget(button);
        // clicked comes from the user and is not emitted by setChecked(). With toggled instead,
        // setStructureType() would start this slot again for each button it changes.
        connect(button, &QPushButton::clicked, this, &HDRPPStructureAssistant::structureTypButtonClicked);
        m_pStructureTypButtons[type] = button;
    }
    m_pStructureTypButtons[0]->setChecked(true);
    m_pStructureShowDetectionButton = makeButton(tr("tooltip Struktur anzeigen"), 20, 22);
    m_pStructureShowDetectionButton->setIcon(QIcon::fromTheme("StructureShowDetection"));
    m_pStructureShowDetectionButton->setCheckable(true);
    m_pStructureShowDetectionButton->setEnabled(false);
    row1->addWidget(m_pStructureShowDetectionButton);
    // Shares the slot of the type buttons, which tells this button apart by sender() and then
    // leaves type and weights as they are.
    connect(m_pStructureShowDetectionButton, &QPushButton::clicked, this,
            &HDRPPStructureAssistant::structureTypButtonClicked);
    row2->addWidget(m_pStructureTypToFullButton);
    connect(m_pStructureTypToZeroButton, &QPushButton::clicked, this,
            &HDRPPStructureAssistant::structureTypToZeroButtonClicked);
    connect(m_pStructureTypToFullButton, &QPushButton::clicked, this,
            &HDRPPStructureAssistant::structureTypToFullButtonClicked);

    // Adds the line at the current end of the layout, so the order of the calls below fixes the
    // order on screen: separator, four weights, separator, smoothing. It stays hidden until a type
    // above 0 is chosen.
    const auto makeSeparator = [&] {
        auto* separator = new QWidget(this);
        separator->setFixedHeight(2);
        SetCodedStyleSheet(separator, kSeparatorSheet);
        separator->hide();
        layout->addWidget(separator);
        return separator;
    };
    // Makes a slider from 0 to 100 per cent, hidden at first like the separators. The weights and
    // the smoothing slider report to the same slot, so moving one of them hands over the whole
    // set.
    const auto makeSlider = [&](const QString& name, const QString& groove, const QString& toolTip) {
        // the ends in the language's way of writing a per cent figure ("0 %" in French)
        auto* slider = new HDRSlider(this, name, tr("0%"), tr("100%"), QStringLiteral("%"), 0, 100, 10, 1,
                                     false, groove, false);
        slider->setToolTip(WrapToolTip(toolTip));
        slider->hide();
        layout->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPPStructureAssistant::structureSliderChanged);
        return slider;
    };
    m_pStructureSeparator1 = makeSeparator();
    // The reference to the pointer lets the loop fill the member array itself. Caption and groove
    // are placeholders until setStructureType() sets those of a type.
    for (HDRSlider*& slider : m_pStructureSliders) {
        slider = makeSlider(QStringLiteral(" "), "stop:0 #3f3f3f, stop:1 #bfbfbf", tr("tooltip Struktur Slider"));
        slider->SetValueF(1.0f);
    }
    m_pStructureSeparator2 = makeSeparator();
    // The stripes of this groove widen to the right: the stops are 0.05 apart at the left end,
    // 0.10 in the middle and 0.18 at the right end.
    m_pStructureSmoothSlider =
        makeSlider(tr("Glättung"),
                   "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                   "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
                   "stop:1 #3f3f3f",
                   tr("tooltip Struktur Glättung Slider"));
    // The value is relative, so 0.25 on the range 0 to 100 stands at 25 per cent. The centre value
    // is the same, so the slider starts at its centre.
    m_pStructureSmoothSlider->SetValueF(0.25f);
    m_pStructureSmoothSlider->SetCenterValueF(0.25f);
    // Every type starts with full weights in its memory, so the first click on a type loads 1.0
    // into all four sliders.
    for (auto& type : m_Values.structureRecover)
        for (float& weight : type)
            weight = 1.0f;
    m_Values.structureType = 0;
    m_Values.structureSmooth = m_pStructureSmoothSlider->GetValueF();
    for (int i = 0; i < WEIGHTS; ++i)
        m_Values.structureValues[i] = m_pStructureSliders[i]->GetValueF();
    setVisible(false);
}

// Brings the widgets in line with m_Values without handing anything on. The weight memory in
// structureRecover is not touched here; it takes over the shown weights at the next slider move or
// change of type.
void HDRPPStructureAssistant::ShowValues() {
    // the type buttons answer clicks only, so checking them here starts nothing
    setStructureType(m_Values.structureType);
    // Without the blocker, setting the smoothing could run structureSliderChanged(), and
    // handOver() would copy the old slider positions over m_Values.structureValues before the loop
    // below has read them.
    const QSignalBlocker smoothBlocker(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->SetValueF(m_Values.structureSmooth);
    for (int i = 0; i < WEIGHTS; ++i) {
        const QSignalBlocker blocker(m_pStructureSliders[i]);
        m_pStructureSliders[i]->SetValueF(m_Values.structureValues[i]);
    }
}

// Counts down, so the highest checked button wins. While a click is being handled this need not be
// the clicked one: with type 7 active, a click on 3 leaves both checked and the result is 7. A
// result of 0 means either that "-" is checked or that nothing is.
int HDRPPStructureAssistant::getStructureType() const {
    for (int type = TYPES - 1; type > 0; --type)
        if (m_pStructureTypButtons[type]->isChecked())
            return type;
    return 0;
}

// Changes the look only: it reads no slider value and writes nothing to m_Values. Callers that
// also change the weights do so separately with setWeights().
void HDRPPStructureAssistant::setStructureType(int type) {
    for (QPushButton* button : m_pStructureTypButtons)
        button->setChecked(false);
    // An unknown type leaves all type buttons unchecked and the sliders with their previous look.
    // getStructureType() then answers 0.
    if (type < 0 || type >= TYPES)
        return;
    m_pStructureTypButtons[type]->setChecked(true);
    const bool any = type > 0;
    // Type 0 has nothing to detect, so the view is switched off before its button is disabled
    // below. Otherwise the button would stay checked and could not be clicked off.
    if (!any)
        m_pStructureShowDetectionButton->setChecked(false);
    for (QPushButton* button :
         {m_pStructureShowDetectionButton, m_pStructureTypToZeroButton, m_pStructureTypToFullButton})
        button->setEnabled(any);
    // The casts give the braced list one element type, which the range loop needs to deduce it.
    for (QWidget* widget : {static_cast<QWidget*>(m_pStructureSeparator1),
                            static_cast<QWidget*>(m_pStructureSeparator2), static_cast<QWidget*>(m_pStructureSmoothSlider)})
        widget->setVisible(any);
    for (int i = 0; i < WEIGHTS; ++i) {
        HDRSlider* slider = m_pStructureSliders[i];
        // Type 0 has no row in kLooks, so its sliders are set here and the index type - 1 below is
        // never -1.
        if (!any) {
            slider->hide();
            slider->SetName(tr("leer"));
            slider->SetStyleSheet(QString()); // ignored: the previous groove stays
            m_iStructureColors[i] = 0xffffff;
            continue;
        }
        // Row 0 belongs to type 1, row 9 to type 10.
        const SWeightLook& look = kLooks[type - 1][i];
        // The fourth slider shows for types 1 to 7 only. For type 9 and i = 3 both conditions
        // fail, so it is hidden, but it still gets its name and colour and its value is still
        // handed over.
        slider->setVisible(i < 3 || type <= 7);
        slider->SetName(tr(look.name));
        slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #") + look.groove);
        m_iStructureColors[i] = look.colour;
    }
}

// Leaves the type, its weight memory and the presets alone. The smoothing is stored as given,
// while setWeights() stores each weight as the slider reports it.
void HDRPPStructureAssistant::setStructureSliderValues(float smooth, float w1, float w2, float w3, float w4) {
    const float weights[WEIGHTS] = {w1, w2, w3, w4};
    {
        const QSignalBlocker blocker(m_pStructureSmoothSlider);
        m_pStructureSmoothSlider->SetValueF(smooth);
    }
    setWeights(weights);
    m_Values.structureSmooth = smooth;
}

// Loads four weights into sliders and m_Values but not into structureRecover, and tells nobody; a
// caller that wants the change known calls handOver() afterwards.
void HDRPPStructureAssistant::setWeights(const float* weights) {
    for (int i = 0; i < WEIGHTS; ++i) {
        // Blocked for each slider, because structureSliderChanged() would otherwise save and hand
        // over a mixture of new and old weights after each step.
        const QSignalBlocker blocker(m_pStructureSliders[i]);
        m_pStructureSliders[i]->SetValueF(weights[i]);
        m_Values.structureValues[i] = m_pStructureSliders[i]->GetValueF();
    }
}

// Saves what the sliders show now, so it must run before setWeights() loads the weights of another
// type. The type is used as an index unchecked and has to be from 0 to TYPES - 1.
void HDRPPStructureAssistant::rememberWeights(int type) {
    for (int i = 0; i < WEIGHTS; ++i)
        m_Values.structureRecover[type][i] = m_pStructureSliders[i]->GetValueF();
}

// The common end of all user actions here: slider positions go to m_Values, from there to the
// presets dock, and the change is announced last, so that listeners find both up to date.
void HDRPPStructureAssistant::handOver(int type, bool previews) {
    float weights[WEIGHTS];
    for (int i = 0; i < WEIGHTS; ++i)
        m_Values.structureValues[i] = weights[i] = m_pStructureSliders[i]->GetValueF();
    m_Values.structureType = type;
    m_Values.structureSmooth = m_pStructureSmoothSlider->GetValueF();
    // Without a presets dock the values are still stored and the change is still announced.
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllStructureData(type, m_Values.structureSmooth, weights[0], weights[1],
                                                     weights[2], weights[3],
                                                     m_pStructureShowDetectionButton->isChecked(),
                                                     m_iStructureColors[0], m_iStructureColors[1],
                                                     m_iStructureColors[2], m_iStructureColors[3]);
    notifyChange(previews);
}

// Runs after Qt has already toggled the clicked button. It saves the weights of the type being
// left, loads those of the clicked type and then shows its look. If there is no sender, the
// checked type stays and its own weights are loaded again.
void HDRPPStructureAssistant::structureTypButtonClicked() {
    const QObject* source = sender();
    int type = getStructureType();
    if (source != m_pStructureShowDetectionButton) {
        // The type being left is the checked button that is not the clicked one. With 3 active and
        // 8 clicked, getStructureType() already says 8, but the loop finds 3, so the sliders are
        // saved under 3 before the weights of 8 replace them.
        int previous = type;
        for (int i = 0; i < TYPES; ++i)
            if (m_pStructureTypButtons[i] != source && m_pStructureTypButtons[i]->isChecked())
                previous = i;
        rememberWeights(previous);
        for (int i = 0; i < TYPES; ++i)
            if (m_pStructureTypButtons[i] == source)
                type = i;
        setWeights(m_Values.structureRecover[type]);
        // Also checks the clicked button again if the click had switched it off, so the active
        // type cannot be left without choosing another.
        setStructureType(type);
    }
    // the detection view is about to be shown over the image: the thumbnails rest meanwhile
    handOver(type, !m_pStructureShowDetectionButton->isChecked());
}

// Serves the smoothing slider too. Only the weights are remembered per type; there is one
// smoothing value for all types.
void HDRPPStructureAssistant::structureSliderChanged() {
    rememberWeights(getStructureType());
    handOver(getStructureType(), true);
}

// Does nothing when all four weights are already 0, which spares a recalculation. The hidden
// fourth weight of types 8 to 10 counts as well.
void HDRPPStructureAssistant::structureTypToZeroButtonClicked() {
    bool all = true;
    for (HDRSlider* slider : m_pStructureSliders)
        all = all && slider->GetValueF() == 0.0f;
    if (all)
        return;
    const float zero[WEIGHTS] = {0, 0, 0, 0};
    setWeights(zero);
    // The memory of the type is not written here. The zeros get there when a slider is moved or
    // another type is chosen, as both save the sliders' positions.
    handOver(getStructureType(), true);
}

// Counterpart of the "zero" button, with the same early return when there is nothing to change.
void HDRPPStructureAssistant::structureTypToFullButtonClicked() {
    bool all = true;
    for (HDRSlider* slider : m_pStructureSliders)
        all = all && slider->GetValueF() >= 1.0f;
    if (all)
        return;
    const float full[WEIGHTS] = {1, 1, 1, 1};
    setWeights(full);
    handOver(getStructureType(), true);
}
