// The post-processing panel's value pickers: the position, line, spline, colour and geometry pickers of
// the parameter pages, the texture choice of texture sliders and the geometry commands.
#include "hdrpostprocessingdockwidget.h"

#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrgeometrypainter.h"
#include "hdrimagepreview.h"
#include "hdrslider.h"
#include "hdrtextureselector.h"
#include "options.h"
#include "hdrpositionpicker.h"
#include "hdrppcatalogue.h"
#include "hdrpostprocessinglists.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Creates the value pickers of the parameter pages, moves values between them and plain float
// arrays, and answers the texture and geometry buttons. buildPickers stores each picker in the
// page's SParameterSet and connects its valueUpdated to parameterValueChanged. Later, picker finds
// one by kind and position, and pickerValues and setPickerValues accept the null it may return.
// The button slots turn the current stack row into a catalogue index and work on that operator's
// set; the geometry commands share one clipboard.
QString catalogueText(const QString& text) {
    return QCoreApplication::translate("PPOperators.xml", text.toUtf8().constData());
}

// A parameter that is not shown still gets its picker, hidden and disabled, so it keeps its place
// in the set's lists.
HDRPositionPicker* makePicker(HDRPositionPicker::EMode mode, const SPPCatalogueParameter& p, QGroupBox* page,
                              QVBoxLayout* layout) {
    auto* picker = new HDRPositionPicker(mode, catalogueText(p.name), page);
    picker->setFixedWidth(253);
    layout->addWidget(picker);
    picker->setToolTip(WrapToolTip(catalogueText(p.tooltip)));
    picker->setVisible(p.shown);
    picker->setEnabled(p.shown);
    return picker;
}

} // namespace

// The work is split by group because the sliders sit in between: buildPage calls this for the
// geometries, adds the sliders and calls it again for the rest.
void HDRPostProcessingDockWidget::buildPickers(const SPPCatalogueOperator& op, QGroupBox* page,
                                               QVBoxLayout* layout, SParameterSet& set, EPickerGroup group) {
    // Used after the defaults are set, so a valueUpdated sent during that setup finds no receiver.
    const auto connectPicker = [this](HDRPositionPicker* picker) {
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    };
    if (group == PICKERS_GEOMETRY) {
        // The masks and their commands are built for the operators that have them; nothing shows them.
        for (const SPPCatalogueParameter& g : op.geometries) {
            HDRPositionPicker* picker = makePicker(HDRPositionPicker::eModeMasks, g, page, layout);
            picker->hide();
            // All point pairs default to 0, 0; the delete command returns to this state through
            // ResetToDefaultValues.
            for (unsigned i = 0; i < HDRPositionPicker::uiPAIRS; ++i)
                picker->SetDefaultValue(0.0f, 0.0f, i);
            picker->ResetToDefaultValues();
            connectPicker(picker);
            set.geometries.append(picker);
            layout->addSpacing(-10);
            auto* row = new QHBoxLayout;
            layout->addLayout(row);
            // One table row per command. list points to the member of set that collects the
            // button, so button n of each list belongs to geometry picker n, and
            // geometryButtonPressed relies on that.
            struct SButton {
                const char* icon;
                const char* key;
                int width;
                Qt::Alignment align;
                QVector<QPushButton*>* list;
            };
            const SButton buttons[] = {
                {"GeometryEdit", QT_TR_NOOP("Tooltip GeometryButton Select"), 40, Qt::AlignLeft, &set.geometryEdit},
                {"GeometryCopy", QT_TR_NOOP("Tooltip GeometryButtonCopy Select"), 32, Qt::AlignRight,
                 &set.geometryCopy},
                {"GeometryPaste", QT_TR_NOOP("Tooltip GeometryButtonPaste Select"), 32, Qt::AlignLeft,
                 &set.geometryPaste},
                {"GeometryDelete", QT_TR_NOOP("Tooltip GeometryButtonClear Select"), 40, Qt::AlignRight,
                 &set.geometryDelete}};
            for (const SButton& b : buttons) {
                auto* button = new QPushButton(page);
                button->setIcon(QIcon::fromTheme(QLatin1String(b.icon)));
                button->setToolTip(WrapToolTip(tr(b.key)));
                button->setFixedSize(b.width, 32);
                row->addWidget(button, 0, b.align | Qt::AlignVCenter);
                button->hide();
                connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
                b.list->append(button);
            }
            // Paste starts disabled; the copy command enables it.
            set.geometryPaste.last()->setEnabled(false);
            layout->addSpacing(-10);
        }
        return;
    }
    for (const SPPCatalogueParameter& l : op.lines) {
        HDRPositionPicker* picker = makePicker(HDRPositionPicker::eModeLine, l, page, layout);
        picker->SetDefaultValue(l.x[0], l.y[0], 0u);
        picker->SetDefaultValue(l.x[1], l.y[1], 1u);
        picker->ResetToDefaultValues();
        connectPicker(picker);
        set.lines.append(picker);
    }
    for (const SPPCatalogueParameter& p : op.positions) {
        HDRPositionPicker* picker = makePicker(HDRPositionPicker::eModePosition, p, page, layout);
        picker->SetPositionType(p.positionType);
        picker->SetDefaultValue(p.x[0], p.y[0], 0u);
        picker->ResetToDefaultValues();
        connectPicker(picker);
        set.positions.append(picker);
    }
    for (const SPPCatalogueParameter& s : op.splines) {
        HDRPositionPicker* picker = makePicker(HDRPositionPicker::eModeCurve, s, page, layout);
        // Category 0 selects the gradation spline, any other value the effect spline. No default
        // points are set here; the preset is handed over with the mode.
        picker->SetSplineMode(s.category == 0 ? HDRPositionPicker::eSplineGradation : HDRPositionPicker::eSplineEffect,
                              s.preset);
        connectPicker(picker);
        set.splines.append(picker);
    }
    for (const SPPCatalogueParameter& c : op.colors) {
        HDRPositionPicker* picker = makePicker(HDRPositionPicker::eModeColor, c, page, layout);
        // Here the third argument is a colour component, not a point's index as in the calls
        // above.
        picker->SetDefaultValue(c.rgb[0], c.rgb[1], c.rgb[2]);
        picker->ResetToDefaultValues();
        connectPicker(picker);
        set.colors.append(picker);
    }
}

// Returns null for a kind without a picker, such as a slider or blend row, and for an n outside
// the list, where QVector::value gives a null pointer.
HDRPositionPicker* HDRPostProcessingDockWidget::picker(const SParameterSet& set, EKind kind, int n) {
    const QVector<HDRPositionPicker*>* list = nullptr;
    switch (kind) {
    case KIND_POSITION: list = &set.positions; break;
    case KIND_LINE: list = &set.lines; break;
    case KIND_SPLINE: list = &set.splines; break;
    case KIND_COLOR: list = &set.colors; break;
    case KIND_GEOMETRY: list = &set.geometries; break;
    default: return nullptr;
    }
    return list->value(n);
}

// values needs room for MP_MAX_PARAMETERSETS floats. Clearing them first means that a null picker
// gives zeros and no old number survives.
void HDRPostProcessingDockWidget::pickerValues(HDRPositionPicker* picker, float* values, bool defaults) {
    std::fill(values, values + MP_MAX_PARAMETERSETS, 0.0f);
    if (!picker)
        return;
    if (defaults)
        picker->GetDefaultValues(values);
    else
        picker->GetValues(values);
}

void HDRPostProcessingDockWidget::setPickerValues(HDRPositionPicker* picker, EKind kind, const float* values) {
    if (!picker)
        return;
    if (kind == KIND_COLOR) {
        // A colour is read from places 2 to 4, not from 0.
        picker->SetColor(values[2], values[3], values[4]);
    } else {
        const unsigned points = kind == KIND_POSITION ? 1 : kind == KIND_LINE ? 2 : kind == KIND_SPLINE ? 6 : 128;
        for (unsigned i = 0; i < points; ++i)
            picker->SetPos(values[2 * i], values[2 * i + 1], i);
    }
    picker->UpdateDisplay();
    if (kind == KIND_SPLINE)
        picker->RefreshComboBox();
}

// The slots below search from here with findChild for widgets outside the panel. A panel without a
// parent returns itself.
QWidget* HDRPostProcessingDockWidget::mainWindowWidget() const {
    // window() stops at a floating dock, which is a window of its own; the main window stays its parent.
    QWidget* top = const_cast<HDRPostProcessingDockWidget*>(this);
    while (top->parentWidget())
        top = top->parentWidget();
    return top;
}

// The conversion to QObject needs the complete class, which this file includes; code with only a
// forward declaration can go through here.
QObject* HDRPostProcessingDockWidget::pickerObject(HDRPositionPicker* picker) { return picker; }

// picker must not be null; the exposure series is optional.
void HDRPostProcessingDockWidget::bindPicker(HDRPositionPicker* picker, CPostProcessing* preset) {
    if (g_pExposureSeries)
        picker->UpdateExposureSeries();
    picker->SetPostProcessing(preset);
}

// Nothing changes if the row, slider or selector is missing, or if the selector returns a negative
// number.
void HDRPostProcessingDockWidget::textureButtonPressed() {
    const int index = rowCatalogueIndex(m_pStackListWidget->currentRow());
    if (index < 0)
        return;
    const SParameterSet& set = m_ParameterSets[index];
    const int n = set.textureButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    HDRSlider* slider = set.sliders.value(n);
    // the main window's texture selector
    auto* selector = mainWindowWidget()->findChild<CTextureSelector*>();
    if (n < 0 || !slider || !selector)
        return;
    const int value = selector->Show(slider);
    if (value < 0)
        return;
    slider->SetValueInt(value);
    // Emitted by hand so that parameterValueChanged, connected in buildPage, runs for the new
    // texture.
    emit slider->valueUpdated();
}

// One slot serves all four commands: it compares the sender with button n of each list until the
// picker is found. Edit and copy act at once, paste and delete ask first.
void HDRPostProcessingDockWidget::geometryButtonPressed() {
    const int index = rowCatalogueIndex(m_pStackListWidget->currentRow());
    if (index < 0)
        return;
    const SParameterSet& set = m_ParameterSets[index];
    QObject* from = sender();
    for (int n = 0; n < set.geometries.size(); ++n) {
        HDRPositionPicker* picker = set.geometries[n];
        if (from == set.geometryEdit.value(n)) {
            std::printf("corresponding GeometryPicker found\n");
            // the masks are drawn over the preview: preview mode goes on first, as its button does it
            auto* preview = mainWindowWidget()->findChild<HDRImagePreview*>();
            if (!COptions::getInstance()->previewMode && preview && preview->m_pPreviewModeButton)
                preview->m_pPreviewModeButton->toggle();
            if (auto* painter = mainWindowWidget()->findChild<CGeometryPainter*>())
                painter->Show(picker, m_Catalogue[index].name);
            return;
        }
        if (from == set.geometryCopy.value(n)) {
            std::printf("corresponding GeometryPicker found\n");
            // The clipboard belongs to the whole panel, so geometries copied from one operator can
            // be pasted into another.
            for (const SParameterSet& other : m_ParameterSets)
                for (QPushButton* paste : other.geometryPaste)
                    paste->setEnabled(true);
            // Each of the 32 geometries takes 8 floats: number 3 fills places 24 to 31, and number
            // 31 ends at 255. Paste reads the same layout.
            for (unsigned k = 0; k < 32; ++k) {
                float* g = m_fGeometryClipboard + 8 * k;
                picker->GetGeometry(g, g + 1, g + 2, g + 3, g + 4, g + 5, g + 6, g + 7, k);
            }
            return;
        }
        const bool paste = from == set.geometryPaste.value(n);
        const bool remove = from == set.geometryDelete.value(n);
        if (!paste && !remove)
            continue;
        std::printf("corresponding GeometryPicker found\n");
        HDRMessageBox box(this, QMessageBox::Question,
                          paste ? tr("Geometrien einfügen") : tr("Alle Geometrien löschen"),
                          paste ? tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")
                                : tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
        box.exec();
        if (!box.YesClicked())
            return;
        if (paste) {
            for (unsigned k = 0; k < 32; ++k) {
                const float* g = m_fGeometryClipboard + 8 * k;
                picker->SetGeometry(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], k);
            }
        } else {
            picker->ResetToDefaultValues();
        }
        // Paste and delete both change the picker's values and need this step; edit and copy have
        // already returned.
        picker->ForceValueUpdate();
        return;
    }
}
