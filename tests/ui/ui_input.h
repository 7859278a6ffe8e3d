#pragma once
// Input as the user gives it to the panels: a slider left at a value, a group box's title check box
// clicked.

#include "hdrslider.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace uitest {

/// Sets a slider as the user leaves it: the value, then the release report.
inline void userSets(HDRSlider* slider, float fraction) {
    slider->SetValueF(fraction);
    emit slider->valueUpdated();
}

/// Clicks a checkable group box's title check box as the user does.
inline void clickCheck(QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.features = QStyleOptionFrame::None;
    option.textAlignment = box->alignment();
    const QRect check =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, check.center());
}

} // namespace uitest
