// The later form's depth-map controls of the HDR operator panel: invert, smoothing and save. They are
// built but not shown; projects keep their state, the merge reads the invert flag and the saved map
// takes both.
#include "hdroperatordockwidget.h"

#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrslider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the group box with the invert check box, the smoothing slider and the save button, and
// wires each to its slot. The invert flag takes two paths: a change of state goes straight to
// CExposureSeries, while a user's click also asks for a recalculation. Where the group isn't built
// its pointers stay null, so saving and loading test the group first and the getters test their
// own control. The content widget and its layout must exist before the group is built.
void HDROperatorDockWidget::BuildDepthmapGroup() {
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), m_pContent);
    auto* layout = new QVBoxLayout(m_pDepthmapGroupBox);
    m_pDepthmapInvertCheckBox = new QCheckBox(tr("Tiefenkarte invertieren"), m_pDepthmapGroupBox);
    m_pDepthmapInvertCheckBox->setCheckable(true);
    m_pDepthmapInvertCheckBox->setChecked(false);
    m_pDepthmapInvertCheckBox->setFixedHeight(24);
    m_pDepthmapInvertCheckBox->setToolTip(WrapToolTip(tr("tooltip Tiefenkarte invertieren checkbox")));
    // the merge reads the box's state however it changes: a click, a project, a reset
    CExposureSeries::SetDepthMapInverted(false);
    // toggled is emitted only when the state really changes, so the starting value false has to be
    // handed over explicitly first.
    connect(m_pDepthmapInvertCheckBox, &QCheckBox::toggled, this,
            [](bool inverted) { CExposureSeries::SetDepthMapInverted(inverted); });
    // clicked doesn't fire for setChecked(), so loading a project passes the flag on without
    // forcing a recalculation here. On a click Qt emits toggled first, so the flag is already set
    // when the recalculation is requested.
    connect(m_pDepthmapInvertCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::depthmapInvertButtonClicked);
    m_pDepthmapSmoothSlider = new HDRSlider(m_pDepthmapGroupBox, tr("Depthmap Glättung"), "-", "+", "%", 0,
                                            100, 10, 1, false, " ", false);
    m_pDepthmapSmoothSlider->SetValueF(0.5f);
    // LoadDepthmap() falls back to this centre when a project has no smoothing key.
    m_pDepthmapSmoothSlider->SetCenterValueF(0.5f);
    m_pDepthmapSmoothSlider->setToolTip(WrapToolTip(tr("Tooltip Depthmap Smooth Slider")));
    // Connected after the starting values are set, so building the group can't request a
    // recalculation.
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    m_pDepthmapSaveButton = new QPushButton(QIcon::fromTheme("TiefenkarteSpeichern"),
                                            tr("Tiefenkarte speichern"), m_pDepthmapGroupBox);
    m_pDepthmapSaveButton->setFixedHeight(30);
    m_pDepthmapSaveButton->setToolTip(WrapToolTip(tr("tooltip Tiefenkarte speichern button")));
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::depthmapSaveButtonClicked);
    layout->addWidget(m_pDepthmapInvertCheckBox);
    layout->addWidget(m_pDepthmapSmoothSlider);
    layout->addWidget(m_pDepthmapSaveButton);
    m_pContentLayout->addWidget(m_pDepthmapGroupBox);
}

bool HDROperatorDockWidget::IsDepthmapInverted() const {
    return m_pDepthmapInvertCheckBox && m_pDepthmapInvertCheckBox->isChecked();
}

float HDROperatorDockWidget::DepthmapSmoothing() const {
    return m_pDepthmapSmoothSlider ? m_pDepthmapSmoothSlider->GetValueF() : 0.0f;
}

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }
// Saving leaves the merge result as it is, so unlike the two slots above this one requests no
// recalculation.
void HDROperatorDockWidget::depthmapSaveButtonClicked() { emit saveDepthmapRequested(); }

void HDROperatorDockWidget::SaveDepthmap(QSettings& settings) const {
    if (!m_pDepthmapGroupBox)
        return;
    // The group, slider and check box are created together, so the test of the group covers all
    // three pointers. The value is stored as a fraction, 0.5 for the middle, not as a percentage.
    settings.setValue("OperatorDock/DepthSmooth", m_pDepthmapSmoothSlider->GetValueF());
    settings.setValue("OperatorDock/DepthInverted", m_pDepthmapInvertCheckBox->isChecked());
}

void HDROperatorDockWidget::LoadDepthmap(QSettings& settings) {
    // The first form has no depth map and ignores the keys the later form writes.
    if (!m_pDepthmapGroupBox)
        return;
    if (settings.contains("OperatorDock/DepthSmooth"))
        m_pDepthmapSmoothSlider->SetValueF(settings.value("OperatorDock/DepthSmooth").toFloat());
    else
        m_pDepthmapSmoothSlider->SetValueInt(m_pDepthmapSmoothSlider->GetCenterValueInt());
    // A missing key clears the box, so the state of the project loaded before doesn't carry over.
    m_pDepthmapInvertCheckBox->setChecked(settings.value("OperatorDock/DepthInverted", false).toBool());
}
