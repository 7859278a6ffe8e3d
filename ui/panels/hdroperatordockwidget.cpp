/*
 * Builds the HDR operator panel from an XML catalogue and keeps the chosen operator, its slider
 * values and the compression together. ReadCatalogue yields the operators, the constructor lists
 * the usable ones and BuildPages gives each a page of sliders. List row, stack page and m_Sliders
 * entry share one index, so all three must be filled in the same order. Choosing an operator or
 * moving a parameter slider updates the preset and smoothing boxes and then emits operatorUpdated,
 * whereas the compression slider writes a static value of CExposureSeries and emits
 * operatorUpdatedForced. GetKernelName, GetParameterValues and GetCompressionValue read the
 * current state back.
 */
#include "hdroperatordockwidget.h"

#include "buildform.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdroperatorpresets.h"
#include "hdrpixmapcreator.h"
#include "hdrslider.h"
#include "hdrstylecodes.h"
#include "modelservices.h"
#include "MP_helpers.h"
#include "MP_painters.h"
#include "programtexts.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>
#include <cstring>

// Set at the end of the constructor and reset by the destructor, so it is null while no finished
// panel exists.
HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

namespace {
// Both statics outlive a panel. The path is read once, in the constructor, so a change takes
// effect only for the next panel built.
QString s_CatalogueFile;
HDROperatorDockWidget::PreviewButtonQuery s_PreviewButtonQuery = nullptr;

const char* const CATALOGUE_CONTEXT = "HDROperators.xml";

// Qt returns the source text when no translation is found, so catalogue entries without one appear
// as written.
QString catalogueText(const QString& text) {
    return QCoreApplication::translate(CATALOGUE_CONTEXT, text.toUtf8().constData());
}

// The shipped catalogue's translatable texts, listed for the translation tools: the panel reads them
// from the catalogue at run time. Groove styles go through the translation too but are never translated.
[[maybe_unused]] const char* const CATALOGUE_TEXTS[] = {
    QT_TRANSLATE_NOOP("HDROperators.xml", "Durchschnitt"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Entropie"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Luminanz Distanz"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Radius"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "niedrig"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "hoch"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Halo-Anpassung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "gering"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Entrauschung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "scharf"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "weich"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Nacht-Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Nacht"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Glättung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "hart"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Radius"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Halo Anpassung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Entrauschung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Nacht-Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Glättung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip MP_calcPixelHDRaverage"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip MP_calcPixelFastHDRentropy"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip MP_calcPixelFastHDRdistance"),
};
// The slider ends whose form follows their slider's name in a language (SliderEndText).
[[maybe_unused]] const SSliderEndText CATALOGUE_END_TEXTS[] = {
    QT_TRANSLATE_NOOP3("HDROperators.xml", "gering", "Halo-Anpassung"),
    QT_TRANSLATE_NOOP3("HDROperators.xml", "hoch", "Halo-Anpassung"),
};
} // namespace

// ---------------------------------------------------------------------------------------------------------
// The catalogue

struct HDROperatorDockWidget::SParameter {
    // The order field decides where a slider stands on its page, while the parameter's index in
    // SOperator::parameters decides its slot. The two may differ.
    QString visible, type, style, tooltip, name, low, high, unit;
    int order = 0, minimum = 0, maximum = 100;
    float defaultValue = 0.f;
    unsigned int grating = 0;
};

// The name is shown in the list; the kernel string travels as item data and is what GetKernelName
// returns.
struct HDROperatorDockWidget::SOperator {
    QString visible, name, kernel;
    int version = 0;
    std::vector<SParameter> parameters;
};

void HDROperatorDockWidget::SetCatalogueFile(const QString& path) { s_CatalogueFile = path; }
void HDROperatorDockWidget::SetPreviewModeButtonQuery(PreviewButtonQuery query) {
    s_PreviewButtonQuery = query;
}

// Returns the operators in catalogue order, or an empty list when the file cannot be opened or is
// not well-formed. Visibility and version are stored here but judged by the constructor, and a
// parameter's visibility by BuildPages.
std::vector<HDROperatorDockWidget::SOperator> HDROperatorDockWidget::ReadCatalogue() {
    QString path = s_CatalogueFile;
    if (path.isEmpty())
        path = lumivo::isLaterForm() ? ":/operators/later/HDROperators.xml" : ":/operators/HDROperators.xml";
    std::vector<SOperator> operators;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return operators; // no catalogue, no operators, no message
    QXmlStreamReader xml(&file);
    // Missing or malformed numbers become 0 instead of stopping the read.
    const auto toInt = [](const QStringView text) {
        bool ok = false;
        const int v = text.toInt(&ok, 10);
        return ok ? v : 0;
    };
    // Only start tags matter. A parameter belongs to the operator read last, so one that stands
    // before any operator is skipped.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"operator") {
            SOperator op;
            op.visible = a.value("visible").toString();
            op.version = toInt(a.value("version"));
            op.name = a.value("name").toString();
            op.kernel = a.value("kernel").toString();
            operators.push_back(op);
        } else if (xml.name() == u"parameter" && !operators.empty()) {
            // A record has ten slots; further parameters have nowhere to go.
            if (operators.back().parameters.size() >= size_t(kSlots))
                continue;
            SParameter p;
            p.visible = a.value("visible").toString();
            p.order = toInt(a.value("order"));
            p.type = a.value("type").toString();
            p.style = a.value("style").toString();
            p.tooltip = a.value("tooltip").toString();
            p.name = a.value("name").toString();
            p.low = a.value("low").toString();
            p.high = a.value("high").toString();
            p.unit = a.value("unit").toString();
            p.minimum = toInt(a.value("min"));
            p.maximum = toInt(a.value("max"));
            p.defaultValue = a.value("default").toFloat();
            bool ok = false;
            // A grating that is negative or not a number fails the conversion and is stored as 0.
            const unsigned int grating = a.value("grating").toUInt(&ok, 10);
            p.grating = ok ? grating : 0;
            operators.back().parameters.push_back(p);
        }
    }
    // A syntax error discards the operators read before it as well, so the panel never works with
    // half a catalogue.
    if (xml.hasError()) {
        std::printf("ERROR in HDROperators.xml: %s at line %d column %d\n",
                    xml.errorString().toUtf8().constData(), int(xml.lineNumber()), int(xml.columnNumber()));
        std::fflush(stdout);
        operators.clear();
    }
    return operators;
}

// ---------------------------------------------------------------------------------------------------------
// The operator list

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent) {
    // One action serves every item; which item it applies to is kept in m_pContextItem.
    m_pResetAction = new QAction(QIcon::fromTheme("KontextMenuToDefault"), tr("zurücksetzen"), this);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event) {
    // The item is stored before the menu opens because exec blocks and contextClick reads it when
    // the action fires. A click on empty space stores null and opens no menu.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

// The sender check keeps other callers from emitting a reset for a stale item.
void _QListWidgetWithContextMenu::contextClick() {
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}

// ---------------------------------------------------------------------------------------------------------
// The panel

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
    // The form decides spacing, list width, picture width and whether the depth map group exists;
    // the rest of the panel is built the same way in both.
    const bool later = lumivo::isLaterForm();
    const std::vector<SOperator> operators = ReadCatalogue();

    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(later ? 5 : 14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    m_pList = new _QListWidgetWithContextMenu(m_pContent);
    connect(m_pList->ResetAction(), &QAction::triggered, m_pList, &_QListWidgetWithContextMenu::contextClick);
    if (!later)
        m_pList->setFixedWidth(m_pContent->width() - 20);
    // The pointers refer to elements of operators, which is const and lives until the constructor
    // ends, so they stay valid up to the copy for BuildPages.
    std::vector<const SOperator*> listed;
    for (const SOperator& op : operators) {
        // Hidden operators and those of version 1 or higher get no list item, and so no page, no
        // slider row and no index. With four operators of which the second is hidden, the third
        // gets row 1.
        if (op.visible != "1" || op.version >= 1)
            continue;
        ++m_uiListedCount;
        listed.push_back(&op);
        auto* item = new QListWidgetItem(catalogueText(op.name), m_pList);
        item->setData(Qt::UserRole, op.kernel);
        // The first item is selected before the list's signals are connected, so no slot runs on a
        // half-built panel. The stack starts on its first page too, so both agree.
        if (m_uiListedCount == 1)
            m_pList->setCurrentItem(item);
    }
    // Allows 18 pixels per item plus 18 spare: three operators give 72.
    m_pList->setFixedHeight(18 * int(m_uiListedCount) + 18);
    // Every listed operator gets a full row of null slots before BuildPages runs, because that
    // function writes into the rows. A slot that stays null means there is no slider for that
    // parameter, and the readers below test for it.
    for (unsigned int i = 0; i < m_uiListedCount; ++i) {
        auto* row = new std::array<HDRSlider*, kSlots>;
        row->fill(nullptr);
        m_Sliders.push_back(row);
    }

    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), m_pContent);
    m_pPresetGroupBox->setFixedHeight(50);
    m_pPresetGroupBox->setToolTip(WrapToolTip(tr("tooltip HDRPreset Groupbox")));
    m_pContentLayout->addWidget(m_pPresetGroupBox);
    m_pContentLayout->addWidget(m_pList);
    FillPresetComboBox();

    if (!later) {
        m_pContentLayout->addSpacing(-5);
        m_pContentLayout->addSpacing(10);
    }
    m_pSmoothingGroupBox = new QGroupBox(QString(), m_pContent);
    m_pSmoothingGroupBox->setFixedHeight(50);
    m_pSmoothingGroupBox->setToolTip(WrapToolTip(tr("tooltip HDRSmoothing Groupbox")));
    auto* smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new QComboBox(m_pSmoothingGroupBox);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::smoothingSelected);
    m_pContentLayout->addWidget(m_pSmoothingGroupBox);
    if (!later)
        m_pContentLayout->addSpacing(7);

    m_pOperatorGroupBox = new QGroupBox(QString(), m_pContent);
    auto* operatorLayout = new QVBoxLayout(m_pOperatorGroupBox);
    m_pStackedWidget = new QStackedWidget(m_pOperatorGroupBox);
    m_pStackedWidget->setContentsMargins(0, 0, 0, 0);
    operatorLayout->addWidget(m_pStackedWidget);
    m_pContentLayout->addWidget(m_pOperatorGroupBox);
    // Slots run in the order they were connected, so the page is already switched when
    // operatorSelected emits operatorUpdated.
    connect(m_pList, &QListWidget::currentRowChanged, m_pStackedWidget, &QStackedWidget::setCurrentIndex);
    connect(m_pList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    // The context menu's reset shares the slot for a double click, so both act alike.
    connect(m_pList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // Without mouse tracking the list emits itemEntered only while a button is pressed, and the
    // tooltip would not follow the pointer.
    m_pList->setMouseTracking(true);
    connect(m_pList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    // The copies keep the list's order, so index i here is also list row i and m_Sliders[i].
    std::vector<SOperator> shown;
    for (const SOperator* op : listed)
        shown.push_back(*op);
    BuildPages(shown);

    if (!later)
        m_pContentLayout->addSpacing(7);
    BuildDynamicRangeGroup();
    if (later)
        BuildDepthmapGroup();

    // Reads the compression slider and paints on a label, both made by BuildDynamicRangeGroup, so
    // it cannot run earlier.
    UpdateHDRSigmoidLabel();
    m_pDynamicGroupBox->hide();
    // The depth map group is built only in the later form; otherwise the pointer is null.
    if (m_pDepthmapGroupBox)
        m_pDepthmapGroupBox->hide();
    m_pPresetGroupBox->hide();
    // Hands the slider's starting value to the series class, so the static value matches the panel
    // before the user touches anything.
    CExposureSeries::SetCompressionValue(GetCompressionValue());
    g_pHDROperatorDockWidget = this;
    m_pContent->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget() {
    // The panel owns the slot arrays but not the sliders in them, which Qt deletes with their
    // parent pages.
    for (auto* row : m_Sliders)
        delete row;
    // A later main window builds a new panel; nothing may reach this one afterwards.
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::BuildPages(std::vector<SOperator> const& operators) {
    // The sliders' value fields keep the field look of the main window's sheet: on the transparent pages
    // their dark number would stand on the dark box.
    SetCodedStyleSheet(
        m_pStackedWidget,
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, "
        "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); } "
        "QSpinBox { background: #STYLE_BACKGROUND+9; } QSpinBox:disabled { background: "
        "#STYLE_BACKGROUND+4; }");
    // Adds the pages in list order, since currentRowChanged passes the row straight on as the page
    // index.
    for (size_t row = 0; row < operators.size(); ++row) {
        auto* page = new QWidget(m_pStackedWidget);
        m_pStackedWidget->addWidget(page);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        const std::vector<SParameter>& params = operators[row].parameters;
        const int n = int(params.size());
        // Sliders stand by their "order"; a parameter's slot is its position in the catalogue.
        for (int k = 0; k < n; ++k) {
            // For each position k this searches all parameters for that order. If parameters 0 and
            // 1 have the orders 1 and 0, the slider of parameter 1 stands on top but is still
            // stored in slot 1. Equal orders follow the catalogue, and an order outside 0 to n - 1
            // yields no slider.
            for (int j = 0; j < n; ++j) {
                const SParameter& p = params[size_t(j)];
                // A parameter that is hidden or not a slider keeps its slot, which stays null, so
                // the slots after it do not move up.
                if (p.order != k || p.visible != "1" || p.type != "slider")
                    continue;
                auto* slider = new HDRSlider(
                    page, SliderNameText(CATALOGUE_CONTEXT, p.name, p.low, p.high),
                    SliderEndText(CATALOGUE_CONTEXT, p.low, p.name, p.low, p.high),
                    SliderEndText(CATALOGUE_CONTEXT, p.high, p.name, p.low, p.high), p.unit, p.minimum,
                    p.maximum, 5, p.grating, false, catalogueText(p.style), false);
                (*m_Sliders[row])[size_t(j)] = slider;
                layout->addWidget(slider);
                slider->setToolTip(WrapToolTip(catalogueText(p.tooltip)));
                // The default also becomes the centre value, which is what ResetValues returns to.
                // Both are set before valueUpdated is connected, so building a page runs no slot.
                slider->SetValueF(p.defaultValue);
                slider->SetCenterValueF(p.defaultValue);
                connect(slider, &HDRSlider::valueUpdated, this,
                        &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
    }
}

// Makes the compression slider, the curve picture and the text line for the dynamic range. The
// label is as large as the picture that UpdateHDRSigmoidLabel paints, so the widths and the height
// of 150 in both places must change together.
void HDROperatorDockWidget::BuildDynamicRangeGroup() {
    const int width = lumivo::isLaterForm() ? 236 : 255;
    m_pDynamicGroupBox = new QGroupBox(tr("HDR-Dynamik"), m_pContent);
    auto* layout = new QVBoxLayout(m_pDynamicGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSigmoidSlider = new HDRSlider(m_pDynamicGroupBox, tr("Kompression"), "-", "+", "%", -100, 100, 10, 1,
                                     false, " ", false);
    m_pSigmoidSlider->SetValueF(0.5f);
    m_pSigmoidSlider->SetCenterValueF(0.5f);
    m_pSigmoidSlider->setToolTip(WrapToolTip(tr("HDR Dynamik Slider Tooltip")));
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::sigmoidSliderValueChanged);
    m_pSigmoidLabel = new QLabel(m_pDynamicGroupBox);
    m_pSigmoidLabel->setFixedSize(width, 150);
    m_pSigmoidLabel->setToolTip(WrapToolTip(tr("tooltip HDR Dynamik Label Tooltip")));
    m_pContrastLabel = new QLabel(m_pDynamicGroupBox);
    m_pContrastLabel->setFixedSize(width, 20);
    m_pContrastLabel->setToolTip(WrapToolTip(tr("tooltip HDR Dynamik anzeige")));
    layout->addWidget(m_pSigmoidSlider);
    layout->addWidget(m_pSigmoidLabel);
    layout->addWidget(m_pContrastLabel);
    m_pContentLayout->addWidget(m_pDynamicGroupBox);
}

void HDROperatorDockWidget::GetInfoText(QString& text) { text = tr("HDROperatorDockWidget"); }

// Gives null for a row or slot out of range and also for a valid slot without a slider, so callers
// need a single check.
HDRSlider* HDROperatorDockWidget::Slider(unsigned int row, unsigned int slot) const {
    if (row >= m_Sliders.size() || slot >= unsigned(kSlots))
        return nullptr;
    return (*m_Sliders[row])[slot];
}

// Empty when no item is current, for instance with an empty catalogue.
QString HDROperatorDockWidget::GetKernelName() const {
    const QListWidgetItem* item = m_pList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// The caller's block must hold kSlots * kSlotFloats floats. It is zeroed first, so slots without a
// slider, or a list without a current row, leave zeros and not old data.
void HDROperatorDockWidget::GetParameterValues(float* block) const {
    std::memset(block, 0, sizeof(float) * kSlots * kSlotFloats);
    const int row = m_pList->currentRow();
    if (row < 0 || row >= int(m_Sliders.size()))
        return;
    // Only the first float of each slot is written: slot 2 lands at index 2 * kSlotFloats, and the
    // other floats of the slot remain 0.
    for (int slot = 0; slot < kSlots; ++slot)
        if (const HDRSlider* slider = (*m_Sliders[size_t(row)])[size_t(slot)])
            block[slot * kSlotFloats] = slider->GetValueF();
}

float HDROperatorDockWidget::GetCompressionValue() const { return m_pSigmoidSlider->GetValueF(); }

// Puts one operator's sliders back to their centre values and reports nothing; updating the preset
// box and emitting is left to the caller.
void HDROperatorDockWidget::ResetValues(unsigned int row) {
    if (row >= m_uiListedCount)
        return;
    for (HDRSlider* slider : *m_Sliders[row]) {
        if (!slider)
            continue;
        // Blocking keeps each slider from running parameterSliderValueChanged, which would emit
        // operatorUpdated once per slider with only part of the values reset.
        const QSignalBlocker block(slider);
        slider->SetValueInt(slider->GetCenterValueInt());
    }
}

void HDROperatorDockWidget::ResetAllValues() {
    for (unsigned int row = 0; row < m_uiListedCount; ++row)
        ResetValues(row);
    // The second operator is the starting choice after a full reset; with a single one it is row
    // 0. If this changes the row, operatorSelected runs, which is why the sliders are reset before
    // it.
    m_pList->setCurrentRow(m_uiListedCount >= 2 ? 1 : 0);
    m_pSigmoidSlider->SetValueInt(m_pSigmoidSlider->GetCenterValueInt());
    // The static value and the curve are refreshed here directly and do not depend on a signal
    // from the slider.
    CExposureSeries::SetCompressionValue(GetCompressionValue());
    UpdateHDRSigmoidLabel();
}

// Moves the preset box to its first entry once the values no longer match the chosen preset;
// otherwise the choice is left alone.
void HDROperatorDockWidget::MarkCustomIfChanged() {
    if (IsChangedToPreset())
        m_pPresetComboBox->setCurrentIndex(0);
}

// The row argument is unused because the list already holds the new current item. The boxes are
// brought up to date before the signal, so receivers find them matching the operator.
void HDROperatorDockWidget::operatorSelected(int /*row*/) {
    MarkCustomIfChanged();
    updateSmoothingComboBox();
    if (const QListWidgetItem* item = m_pList->currentItem())
        m_pOperatorGroupBox->setTitle(item->text());
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged() {
    MarkCustomIfChanged();
    updateSmoothingComboBox();
    emit operatorUpdated();
}

// Resets the clicked operator, which need not be the current one, and then announces a single
// change. An item that is not in the list gives row -1, which becomes a huge unsigned number that
// ResetValues rejects.
void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item) {
    if (item)
        ResetValues(unsigned(m_pList->row(item)));
    MarkCustomIfChanged();
    updateSmoothingComboBox();
    emit operatorUpdated();
}

// The tooltip belongs to the whole list and is replaced on entering an item. Its key is built from
// the kernel name, as in "tooltip MP_calcPixelHDRaverage", so a new kernel needs a matching
// catalogue text.
void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item) {
    if (!item)
        return;
    const QString key = "tooltip " + item->data(Qt::UserRole).toString();
    m_pList->setToolTip(WrapToolTip(catalogueText(key)));
}

// The static value is stored before the signal so that receivers already find the new compression.
// The preset box is not consulted here.
void HDROperatorDockWidget::sigmoidSliderValueChanged() {
    CExposureSeries::SetCompressionValue(GetCompressionValue());
    UpdateHDRSigmoidLabel();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::UpdateHDRSigmoidLabel() {
    const int width = lumivo::isLaterForm() ? 236 : 255, height = 150;
    // Starts fully transparent, one 32-bit value per pixel.
    std::vector<unsigned int> picture(size_t(width) * height, 0);
    MP_UI_argb_paintHDRsigmoidCurve(picture.data(), width, height, width, GetCompressionValue());
    // The image borrows the vector's memory, so the pixmap has to be made while picture is still
    // in scope. At a width of 255 each line is 1020 bytes long.
    QImage image(reinterpret_cast<const uchar*>(picture.data()), width, height, width * 4,
                 QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    m_pSigmoidLabel->setPixmap(creator.m_Pixmap);
}

// Leaves the old text standing when there is no series.
void HDROperatorDockWidget::UpdateHDRContrastLabel() {
    const CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    // The hint replaces the figure only if preview mode is on, a query has been set and that query
    // returns true. Testing the pointer first allows a panel for which no query was ever set.
    if (modelservices::PreviewMode() && s_PreviewButtonQuery && s_PreviewButtonQuery()) {
        m_pContrastLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    // Shown as a rounded ratio and as a logarithm. Adding 1 keeps the argument at 1 or more for
    // any ratio from 0 upwards, so the EV figure does not turn negative; a ratio of 1023 is passed
    // on as 1024, ten doublings.
    const double r = series->GetDynamicRange();
    m_pContrastLabel->setText(tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", r) + "(" +
                              lumivo::shownDecimal(double(MP_log2(float(r) + 1.f)), 2, 5) + " EV)");
}

// ---------------------------------------------------------------------------------------------------------
// Project files

void HDROperatorDockWidget::SaveProject(QSettings& settings, const QString& /*dataFolder*/) const {
    // The preset and the operator are stored as indices, so a project depends on the order of the
    // preset box and of the list.
    settings.setValue("OperatorDock/Preset", m_pPresetComboBox->currentIndex());
    settings.setValue("OperatorDock/Operator", m_pList->currentRow());
    // Saves the sliders of all operators, not just the current one. Row 2, slot 3 is written as
    // OperatorDock/Operator0002/Parameter0003; LoadProject builds the same key, so the two formats
    // must stay equal.
    for (unsigned int row = 0; row < m_uiListedCount; ++row)
        for (int slot = 0; slot < kSlots; ++slot)
            if (const HDRSlider* slider = (*m_Sliders[row])[size_t(slot)])
                settings.setValue(QString::asprintf("OperatorDock/Operator%04u/Parameter%04d", row, slot),
                                  slider->GetValueF());
    settings.setValue("OperatorDock/Sigmoid", GetCompressionValue());
    SaveDepthmap(settings);
}

void HDROperatorDockWidget::LoadProject(QSettings& settings, const QString& /*dataFolder*/) {
    // Holds back only the panel's own signals, such as operatorUpdated. The child widgets still
    // emit, so the slots connected to them go on running during the load.
    const QSignalBlocker block(this);
    for (unsigned int row = 0; row < m_uiListedCount; ++row)
        for (int slot = 0; slot < kSlots; ++slot)
            if (HDRSlider* slider = (*m_Sliders[row])[size_t(slot)])
                slider->SetValueF(
                    settings
                        .value(QString::asprintf("OperatorDock/Operator%04u/Parameter%04d", row, slot), 0.f)
                        .toFloat());
    // Changing the row runs operatorSelected, which may move the preset box to entry 0. The saved
    // preset is therefore restored after the sliders and the row.
    m_pList->setCurrentRow(settings.value("OperatorDock/Operator", 0).toInt());
    m_pPresetComboBox->setCurrentIndex(settings.value("OperatorDock/Preset", 0).toInt());
    // A project without a stored compression gets the slider's centre value, so nothing carries
    // over from the project before it.
    if (settings.contains("OperatorDock/Sigmoid"))
        m_pSigmoidSlider->SetValueF(settings.value("OperatorDock/Sigmoid").toFloat());
    else
        m_pSigmoidSlider->SetValueInt(m_pSigmoidSlider->GetCenterValueInt());
    // Sets the static value from the slider once loading has settled it, whichever branch was
    // taken above.
    CExposureSeries::SetCompressionValue(GetCompressionValue());
    LoadDepthmap(settings);
    UpdateHDRSigmoidLabel();
}
