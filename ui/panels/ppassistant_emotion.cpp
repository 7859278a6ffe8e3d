// The image-mood group: presets, nudges and scaling of seven opposite-mood sliders; every change that
// moves a slider ends in one recalculation with the preset thumbnails computed anew.
#include "ppassistant_emotion.h"

#include "gui.h"
#include "hdrdialogs.h"
#include "hdrslider.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// One line of the group: the texts and theme icon names of its two ends, and its tool tip. The
// texts stay untranslated here and pass through tr() only when the constructor builds the widgets.
struct SRow {
    const char* left;
    const char* leftIcon;
    const char* right;
    const char* rightIcon;
    const char* toolTip;
};

// The row number is the slider number everywhere: it also picks the two side buttons, the entry of
// m_Values.emotion and the column in kPresets. Moving a row needs the same move in every preset,
// and moods already saved in projects would land on other sliders. The left text stands for 0, the
// right one for 1.
const SRow kRows[HDRPPEmotionAssistant::SLIDERS] = {
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "winterlich"), "Emotion_1_l_winter",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "sommerlich"), "Emotion_1_r_sommer",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "tooltip Season Slider")},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "verträumt"), "Emotion_2_l_vertraeumt",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "dramatisch"), "Emotion_2_r_dramatisch",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "tooltip Dream Slider")},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "cool"), "Emotion_3_l_cool",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "aufgebracht"), "Emotion_3_r_aufgebracht",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "tooltip Cool Slider")},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "trist"), "Emotion_4_l_trist",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "glamour"), "Emotion_4_r_glamour",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "tooltip Happyness Slider")},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "geheimnisvoll"), "Emotion_5_l_geheimnisvoll",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "sanft"), "Emotion_5_r_sanft",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "tooltip Secret Slider")},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "abschweifend"), "Emotion_6_l_abschweifend",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "konzentriert"), "Emotion_6_r_konzentriert",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "tooltip Focus Slider")},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "alt"), "Emotion_7_l_alt",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "modern"), "Emotion_7_r_modern",
     QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "tooltip Age Slider")},
};

// The values stand in slider order, with 0.5 as neutral. In "sommerlich & glamour", for example,
// 0.65 in column 0 leans to "sommerlich" and 0.7 in column 3 leans to "glamour".
struct SPreset {
    const char* name;
    float values[HDRPPEmotionAssistant::SLIDERS];
};

// A row's position is its index in the list box and the number kept in m_Values.emotionPreset, so
// inserting a row in the middle makes stored numbers name other presets. Row 0 holds zeros only as
// filler, which PresetValues does not hand out. Row 1 has to stay the neutral one, because the
// constructor and the reset button select it by number.
const SPreset kPresets[HDRPPEmotionAssistant::PRESETS] = {
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "Benutzer"), {}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: neutral"),
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: sommerlich & glamour"),
     {0.65f, 0.5f, 0.5f, 0.7f, 0.55f, 0.55f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: geheimnisvoll & dramatisch"),
     {0.5f, 0.7f, 0.5f, 0.4f, 0.2f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: verträumt & alt"),
     {0.5f, 0.1f, 0.5f, 0.5f, 0.5f, 0.55f, 0.15f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: glamour & sanft"),
     {0.55f, 0.5f, 0.5f, 0.75f, 0.85f, 0.4f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: winterlich & dramatisch"),
     {0.25f, 0.8f, 0.5f, 0.4f, 0.6f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: modern & verträumt"),
     {0.55f, 0.25f, 0.5f, 0.55f, 0.5f, 0.45f, 0.7f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: alt & geheimnisvoll"),
     {0.65f, 0.42f, 0.5f, 0.55f, 0.3f, 0.55f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: dramatisch & trist"),
     {0.5f, 0.8f, 0.5f, 0.15f, 0.46f, 0.45f, 0.55f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: sanft & konzentriert"),
     {0.5f, 0.4f, 0.5f, 0.5f, 0.75f, 0.8f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: abschweifend & geheimnisvoll"),
     {0.5f, 0.55f, 0.5f, 0.5f, 0.3f, 0.15f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: geheimnisvoll & verträumt"),
     {0.48f, 0.15f, 0.5f, 0.5f, 0.3f, 0.55f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: aufgebracht & dramatisch"),
     {0.5f, 0.7f, 0.8f, 0.5f, 0.5f, 0.54f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: sommerlich & cool"),
     {0.9f, 0.5f, 0.25f, 0.55f, 0.5f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: verträumt & sommerlich"),
     {0.65f, 0.15f, 0.5f, 0.7f, 0.5f, 0.6f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: modern & trist"),
     {0.5f, 0.6f, 0.5f, 0.2f, 0.5f, 0.45f, 0.85f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: trist & winterlich"),
     {0.15f, 0.55f, 0.45f, 0.1f, 0.4f, 0.5f, 0.6f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: cool & glamour"),
     {0.5f, 0.55f, 0.2f, 0.85f, 0.6f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: abschweifend & verträumt"),
     {0.5f, 0.15f, 0.5f, 0.5f, 0.42f, 0.15f, 0.63f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: dramatisch & alt"),
     {0.5f, 0.9f, 0.5f, 0.35f, 0.65f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDRPPEmotionAssistant", "EM Preset: verträumt & abschweifend"),
     {0.5f, 0.15f, 0.5f, 0.6f, 0.65f, 0.2f, 0.6f}},
};

constexpr const char* kNeutralGroove = "stop:0 #5f5f5f, stop:1 #5f5f5f";
constexpr int kSliderSteps = 100000;
// Three clicks on a side button lead from neutral to an end: 0.5, 0.667, 0.833, 1.
constexpr float kNudge = 1.0f / 6.0f;

// The comparison is exact, without tolerance, so even the smallest difference in one slider counts
// as a change of mood.
bool sameValues(const float* a, const float* b) {
    return std::equal(a, a + HDRPPEmotionAssistant::SLIDERS, b);
}

} // namespace

// The pointer leads into the constant table, so it stays valid and is not to be freed. Index 0
// gives null on purpose: the user's own mood has no row to apply.
const float* HDRPPEmotionAssistant::PresetValues(int index) {
    return index >= 1 && index < PRESETS ? kPresets[index].values : nullptr;
}

// Values outside 0..1 are clamped first. The shortened reach keeps the band between 0.025 and
// 0.975.
QString HDRPPEmotionAssistant::CalcOptimizeSliderStylesheet(float value) {
    // the band reaches a little short of the value, so the handle stands on grey at both ends
    const float reach = 0.5f + (std::clamp(value, 0.0f, 1.0f) - 0.5f) * 0.95f;
    // A value within about 0.001 of the centre would give a band too thin to see, so it gets the
    // plain grey groove.
    if (std::fabs(reach - 0.5f) < 0.001f)
        return QString::fromLatin1(kNeutralGroove);
    // The band runs from the smaller to the larger of centre and reach, so one format serves both
    // directions. A value of 0.8 gives a reach of 0.785 and the stops 0.4990, 0.5000, 0.7850 and
    // 0.7860; the gaps of 0.001 make the edges sharp. The plain %1 form writes a decimal point in
    // every locale, as the style sheet needs.
    const float low = std::min(reach, 0.5f), high = std::max(reach, 0.5f);
    return QStringLiteral(
               "stop:0 #5f5f5f, stop:%1 #5f5f5f, stop:%2 #bfbfbf, stop:%3 #bfbfbf, stop:%4 #5f5f5f, "
               "stop:1 #5f5f5f")
        .arg(std::max(0.0f, low - 0.001f), 0, 'f', 4)
        .arg(low, 0, 'f', 4)
        .arg(high, 0, 'f', 4)
        .arg(std::min(1.0f, high + 0.001f), 0, 'f', 4);
}

// Building only reads the panel's values and writes none of them, and it requests no
// recalculation. The widgets are children of the group, so Qt deletes them with it.
HDRPPEmotionAssistant::HDRPPEmotionAssistant(Values& values, PresetSource preset, QWidget* parent)
    : HDRPPAssistant(tr("Bildstimmungs-Assistent"), values, std::move(preset), parent) {
    setMinimumWidth(255);
    setMaximumWidth(260);
    setToolTip(WrapToolTip(tr("tooltip Emotions-Assistent")));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    m_pEmotionComboBox = new QComboBox(this);
    m_pEmotionComboBox->setToolTip(WrapToolTip(tr("Tooltip Emotion Combobox")));
    m_pEmotionComboBox->setMaxVisibleItems(30);
    for (const SPreset& row : kPresets)
        m_pEmotionComboBox->addItem(tr(row.name));
    top->addWidget(m_pEmotionComboBox, 1);
    m_pEmotionResetButton = new QPushButton(this);
    m_pEmotionResetButton->setIcon(QIcon::fromTheme("EmotionReset"));
    m_pEmotionResetButton->setFixedSize(18, 18);
    m_pEmotionResetButton->setIconSize(QSize(14, 14));
    m_pEmotionResetButton->setToolTip(WrapToolTip(tr("tooltip Emotion ResetButton")));
    top->addWidget(m_pEmotionResetButton);

    // All side buttons share one slot, which finds the slider by comparing sender() with the two
    // button arrays. A button missing from those arrays would do nothing when clicked.
    const auto sideButton = [this](const char* icon) {
        auto* button = new QPushButton(this);
        button->setIcon(QIcon::fromTheme(icon));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(32, 32);
        button->setToolTip(WrapToolTip(tr("tooltip EmotionButton")));
        connect(button, &QPushButton::clicked, this, &HDRPPEmotionAssistant::emotionLRButtonClicked);
        return button;
    };
    for (int i = 0; i < SLIDERS; ++i) {
        const SRow& row = kRows[i];
        auto* line = new QHBoxLayout;
        layout->addLayout(line);
        m_pEmotionLeftButtons[i] = sideButton(row.leftIcon);
        m_pEmotionSliders[i] = new HDRSlider(this, tr(row.left), tr(row.right), 0, kSliderSteps);
        m_pEmotionSliders[i]->SetName(QString()); // the two moods say it all
        m_pEmotionSliders[i]->SetStyleSheet(kNeutralGroove);
        m_pEmotionSliders[i]->setToolTip(WrapToolTip(tr(row.toolTip)));
        m_pEmotionSliders[i]->SetCenterValueF(0.5f);
        // The value is set before valueUpdated is connected below, so filling the slider does not
        // arrive as a user's move.
        m_pEmotionSliders[i]->SetValueF(m_Values.emotion[i]);
        m_pEmotionRightButtons[i] = sideButton(row.rightIcon);
        line->addWidget(m_pEmotionLeftButtons[i]);
        line->addWidget(m_pEmotionSliders[i], 1);
        line->addWidget(m_pEmotionRightButtons[i]);
        connect(m_pEmotionSliders[i], &HDRSlider::valueUpdated, this,
                &HDRPPEmotionAssistant::emotionSliderChanged);
    }

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    m_pDecreaseEmotionButton = new QPushButton(QStringLiteral("<<"), this);
    _gui::SetFixedButtonSize(m_pDecreaseEmotionButton, QSize(32, 24));
    m_pDecreaseEmotionButton->setToolTip(WrapToolTip(tr("tooltip Emotion Decrease")));
    m_pRandomEmotionButton = new QPushButton(tr("Random"), this);
    _gui::SetFixedButtonSize(m_pRandomEmotionButton, QSize(96, 32));
    m_pRandomEmotionButton->setToolTip(WrapToolTip(tr("tooltip Emotion Random")));
    m_pIncreaseEmotionButton = new QPushButton(QStringLiteral(">>"), this);
    _gui::SetFixedButtonSize(m_pIncreaseEmotionButton, QSize(32, 24));
    m_pIncreaseEmotionButton->setToolTip(WrapToolTip(tr("tooltip Emotion Increase")));
    bottom->addStretch(1);
    bottom->addWidget(m_pDecreaseEmotionButton);
    bottom->addWidget(m_pRandomEmotionButton);
    bottom->addWidget(m_pIncreaseEmotionButton);
    bottom->addStretch(1);

    // the neutral entry is chosen before the list is listened to, so building runs no preset
    m_pEmotionComboBox->setCurrentIndex(1);
    connect(m_pEmotionComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPPEmotionAssistant::emotionComboBoxIndexChanged);
    connect(m_pEmotionResetButton, &QPushButton::clicked, this,
            &HDRPPEmotionAssistant::emotionResetButtonClicked);
    connect(m_pDecreaseEmotionButton, &QPushButton::clicked, this,
            &HDRPPEmotionAssistant::decreaseEmotionButtonClicked);
    connect(m_pRandomEmotionButton, &QPushButton::clicked, this,
            &HDRPPEmotionAssistant::randomEmotionButtonClicked);
    connect(m_pIncreaseEmotionButton, &QPushButton::clicked, this,
            &HDRPPEmotionAssistant::increaseEmotionButtonClicked);
    // The sliders may have started from values other than neutral, so the plain groove given above
    // is replaced here by one that fits each value.
    UpdateEmotionSliderStylesheets();
    UpdateEmotionButtons();
    // The group starts hidden; showing it is left to its owner.
    setVisible(false);
}

// The values go from the panel to the widgets only. finishChange is not called, because it would
// mark the preset as changed and start a recalculation.
void HDRPPEmotionAssistant::ShowValues() {
    setValues(m_Values.emotion);
    {
        // Unblocked, the index change would run emotionComboBoxIndexChanged, and its preset row
        // would overwrite the values just shown. A stored number outside the table, such as 22 or
        // -1, selects the user's entry 0.
        const QSignalBlocker block(m_pEmotionComboBox);
        const int entry = m_Values.emotionPreset;
        m_pEmotionComboBox->setCurrentIndex(entry >= 0 && entry < PRESETS ? entry : 0);
    }
    UpdateEmotionSliderStylesheets();
    UpdateEmotionButtons();
}

void HDRPPEmotionAssistant::readValues(float* values) const {
    for (int i = 0; i < SLIDERS; ++i)
        values[i] = m_pEmotionSliders[i]->GetValueF();
}

void HDRPPEmotionAssistant::setValues(const float* values) {
    for (int i = 0; i < SLIDERS; ++i) {
        // what the program sets is never reported as the user's move, also not on the next release
        const QSignalBlocker block(m_pEmotionSliders[i]);
        m_pEmotionSliders[i]->SetResetToValueF(values[i]);
    }
}

// Callers set the sliders and the list entry first, since both are read back from the widgets
// here. The values are stored before notifyChange, because its request leads to a calculation that
// reads them.
void HDRPPEmotionAssistant::finishChange() {
    UpdateEmotionSliderStylesheets();
    UpdateEmotionButtons();
    readValues(m_Values.emotion);
    m_Values.emotionPreset = m_pEmotionComboBox->currentIndex();
    // Without a bound preset the mood is still kept in the panel's values, and the request still
    // goes out.
    if (CPostProcessing* preset = currentPreset())
        preset->SetEmotion(m_Values.emotion);
    notifyChange(true);
}

// Entry 0 is only recorded and moves no slider. The other slots rely on this: they can switch the
// list to 0 without blocking its signal and without losing the values they are about to set.
// Recording comes first because ApplyEmotionPreset returns without storing anything when the
// sliders already hold the row.
void HDRPPEmotionAssistant::emotionComboBoxIndexChanged(int index) {
    m_Values.emotionPreset = index;
    if (index > 0)
        ApplyEmotionPreset(index);
}

void HDRPPEmotionAssistant::emotionResetButtonClicked() {
    if (m_pEmotionComboBox->currentIndex() == 1)
        return;
    m_pEmotionComboBox->setCurrentIndex(1);
    // The index change above has already applied the row through the slot, so this call returns at
    // once when the sliders read back exactly the neutral values.
    ApplyEmotionPreset(m_pEmotionComboBox->currentIndex());
}

// An index without a row, or a row the sliders already hold, ends here without a recalculation.
// The list entry is left to the caller.
void HDRPPEmotionAssistant::ApplyEmotionPreset(int index) {
    float current[SLIDERS];
    readValues(current);
    const float* row = PresetValues(index);
    if (!row || sameValues(row, current))
        return;
    setValues(row);
    finishChange();
}

// This works only as a slot of the side buttons. Called directly, sender() matches no button, the
// values stay equal and nothing happens.
void HDRPPEmotionAssistant::emotionLRButtonClicked() {
    float before[SLIDERS];
    readValues(before);
    for (int i = 0; i < SLIDERS; ++i) {
        const bool left = sender() == m_pEmotionLeftButtons[i];
        if (!left && sender() != m_pEmotionRightButtons[i])
            continue;
        // The step starts from the value read before the loop and is clamped afterwards: 0.9 moved
        // right gives 1.067 and ends at 1.
        const float moved = before[i] + (left ? -kNudge : kNudge);
        const QSignalBlocker block(m_pEmotionSliders[i]);
        m_pEmotionSliders[i]->SetResetToValueF(std::clamp(moved, 0.0f, 1.0f));
    }
    float after[SLIDERS];
    readValues(after);
    if (sameValues(before, after))
        return; // the slider was already at its end: the entry stays as it is
    m_pEmotionComboBox->setCurrentIndex(0);
    setValues(after);
    finishChange();
}

// A slider moved by hand no longer matches a named preset, so the entry goes to 0 before
// finishChange stores it.
void HDRPPEmotionAssistant::emotionSliderChanged() {
    m_pEmotionComboBox->setCurrentIndex(0);
    finishChange();
}

void HDRPPEmotionAssistant::randomEmotionButtonClicked() {
    float x[SLIDERS];
    // The mask keeps 15 bits, which every RAND_MAX covers, so the result runs from 0 to 1 with
    // both ends included.
    for (float& value : x)
        value = float(std::rand() & 0x7fff) / 32767.0f;
    m_pEmotionComboBox->setCurrentIndex(0);
    // The sum of the distances from 0.5 measures the strength of the mood. If all seven values
    // were 1, d would be 3.5 and each value would become 0.5 / 3.5 + 0.5 = 0.643, which brings the
    // sum down to 1 and keeps the proportions. A sum of 1 or less is left alone.
    float d = 0.0f;
    for (float value : x)
        d += std::fabs(value - 0.5f);
    // a random mood is never stronger than a summed distance of 1 from neutral
    if (d > 1.0f)
        for (float& value : x)
            value = (value - 0.5f) / d + 0.5f;
    setValues(x);
    finishChange();
}

// The list entry is not touched, so finishChange stores the preset from which the mood was scaled.
void HDRPPEmotionAssistant::ScaleEmotion(float factor) {
    float old[SLIDERS], d[SLIDERS];
    readValues(old);
    float m = 0.0f;
    for (int i = 0; i < SLIDERS; ++i) {
        d[i] = (old[i] - 0.5f) * factor;
        m = std::max(m, std::fabs(d[i]));
    }
    float scaled[SLIDERS];
    // When the farthest distance reaches 0.5, all distances are divided by the same number, which
    // keeps the mood's proportions where clamping single sliders would bend them. With factor
    // 1.25, sliders at 0.95 and 0.6 give 0.5625 and 0.125, then 1 and 0.611. The division needs m
    // of at least 0.5, so a neutral mood with m = 0 cannot divide by zero.
    for (int i = 0; i < SLIDERS; ++i)
        scaled[i] = (m >= 0.5f ? d[i] / (2.0f * m) : d[i]) + 0.5f;
    setValues(scaled);
    float now[SLIDERS];
    readValues(now);
    // Both sides are values read from the sliders, so a scaling that leaves their positions as
    // they were, as with all at 0.5, costs no recalculation.
    if (sameValues(old, now))
        return;
    finishChange();
}

// The limits are tolerances: a slider at 0.995 already counts as being at its end, and a mood
// within 0.03 of the centre is too weak to be weakened further.
void HDRPPEmotionAssistant::UpdateEmotionButtons() {
    float s[SLIDERS];
    readValues(s);
    bool atEnd = false, nearNeutral = true, neutral = true;
    for (float v : s) {
        atEnd |= std::fabs(v) < 0.01f || std::fabs(v - 1.0f) < 0.01f;
        nearNeutral &= std::fabs(v - 0.5f) < 0.03f;
        neutral &= std::fabs(v - 0.5f) < 0.01f;
    }
    const auto [low, high] = std::minmax_element(s, s + SLIDERS);
    // This matters for ">>" alone, since a neutral mood already switches "<<" off. With all
    // sliders at 0.505 there is nothing to strengthen and both are off; with one at 0.52 the mood
    // can grow but not shrink.
    const bool flat = *high - *low < 0.01f && neutral;
    m_pIncreaseEmotionButton->setEnabled(!atEnd && !flat);
    m_pDecreaseEmotionButton->setEnabled(!nearNeutral && !flat);
}

// All grooves are renewed, even if one slider moved, because presets, scaling and random moods
// change several at once.
void HDRPPEmotionAssistant::UpdateEmotionSliderStylesheets() {
    for (HDRSlider* slider : m_pEmotionSliders)
        slider->SetStyleSheet(CalcOptimizeSliderStylesheet(slider->GetValueF()));
}
