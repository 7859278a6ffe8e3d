// The post-processing panel's catalogue: entries and items from the admitted operators, the order of the
// two catalogue lists, and one parameter page with its widget set per operator.
#include "hdrpostprocessingdockwidget.h"

#include "hdrdialogs.h"
#include "hdrpostprocessinglists.h"
#include "hdrppcatalogue.h"
#include "hdrslider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Turns the operator catalogue into what the panel shows: an entry, a list item and a parameter
// page per operator. buildCatalogue adds the admitted operators through addCatalogueEntry and
// keeps others in m_Unlisted, from which unlistedEntry builds one when its id is asked for.
// m_Catalogue, m_Items and m_ParameterSets grow together, so one index means the same operator in
// each, and none of them may be changed alone. KnownOperators reads the finished widgets back to
// describe the operators with their defaults.
QString catalogueText(const QString& text) {
    return QCoreApplication::translate("PPOperators.xml", text.toUtf8().constData());
}

QString catalogueToolTip(const QString& key) { return WrapToolTip(catalogueText(key)); }

} // namespace

// The order is that of the rows in the blend box, and the id does not follow it: Multiplizieren is
// row 5 but id 3. A null text with id -1 becomes a separator, which takes up a row too, so go by
// the item's data and not by its row. KnownOperators takes the default mode from row 0.
const HDRPostProcessingDockWidget::SBlendMode HDRPostProcessingDockWidget::s_BlendModes[38] = {
    {QT_TR_NOOP("Blendmode Normal"), 0},
    {QT_TR_NOOP("Blendmode Aufhellen"), 1},
    {QT_TR_NOOP("Blendmode Abdunkeln"), 2},
    {QT_TR_NOOP("Blendmode Durchschnitt"), 4},
    {nullptr, -1},
    {QT_TR_NOOP("Blendmode Multiplizieren"), 3},
    {QT_TR_NOOP("Blendmode Länge"), 5},
    {QT_TR_NOOP("Blendmode Doppelte Stärke"), 6},
    {QT_TR_NOOP("Blendmode Kubisch"), 26},
    {QT_TR_NOOP("Blendmode Euklidisch"), 27},
    {QT_TR_NOOP("Blendmode Überblenden"), 30},
    {nullptr, -1},
    {QT_TR_NOOP("Blendmode Differenz"), 7},
    {QT_TR_NOOP("Blendmode Negation"), 8},
    {QT_TR_NOOP("Blendmode Ausschluss"), 10},
    {QT_TR_NOOP("Blendmode Invers Addieren"), 31},
    {nullptr, -1},
    {QT_TR_NOOP("Blendmode Negativ Multiplizieren"), 9},
    {QT_TR_NOOP("Blendmode Weiches Licht"), 12},
    {QT_TR_NOOP("Blendmode Hartes Licht"), 13},
    {QT_TR_NOOP("Blendmode Lineares Licht"), 18},
    {QT_TR_NOOP("Blendmode Strahlendes Licht"), 19},
    {QT_TR_NOOP("Blendmode Lichtpunkt"), 20},
    {nullptr, -1},
    {QT_TR_NOOP("Blendmode Farbig abwedeln"), 14},
    {QT_TR_NOOP("Blendmode Farbig nachbelichten"), 15},
    {QT_TR_NOOP("Blendmode Linear abwedeln"), 16},
    {QT_TR_NOOP("Blendmode Linear nachbelichten"), 17},
    {nullptr, -1},
    {QT_TR_NOOP("Blendmode Reflektieren"), 22},
    {QT_TR_NOOP("Blendmode Leuchten"), 23},
    {QT_TR_NOOP("Blendmode Farbe expandieren"), 28},
    {QT_TR_NOOP("Blendmode Farbe komprimieren"), 29},
    {QT_TR_NOOP("Blendmode Harte Mischung"), 21},
    {nullptr, -1},
    {QT_TR_NOOP("Blendmode Quadratische Division"), 11},
    {QT_TR_NOOP("Blendmode Phoenix"), 24},
    {QT_TR_NOOP("Blendmode Division"), 25},
};

namespace {

// The id is the hash of the kernel, so it does not depend on the translated name. The parameters
// stay empty here; KnownOperators fills them in its own copy.
SOperator catalogueEntry(const SPPCatalogueOperator& element) {
    SOperator entry;
    entry.kernel = element.kernel;
    entry.id = qHash(element.kernel);
    entry.name = catalogueText(element.name);
    entry.eType = PPOperatorTypeCode(element.type);
    entry.bActive = true;
    entry.iprecalcSmooth = element.precalcSmooth;
    entry.bReadBWPoint = element.readBWPoint;
    entry.bCalcBW = element.calcBW;
    entry.bCalcGradation = element.calcGradation;
    entry.pano = element.pano;
    return entry;
}

} // namespace

// Works on a copy, so the rows appended here never reach m_Catalogue. Operators with a page come
// first, in catalogue order; those still in m_Unlisted follow without rows, since their widgets do
// not exist yet.
QVector<SOperator> HDRPostProcessingDockWidget::KnownOperators() const {
    QVector<SOperator> known = m_Catalogue;
    // Each entry with its rows as a reset gives them: the kind of each row's control and its default.
    static constexpr quint32 kKindCodes[KINDS] = {0, 1, 4, 2, 3, 5, 6};
    for (int i = 0; i < known.size() && i < m_ParameterSets.size(); ++i) {
        const SParameterSet& set = m_ParameterSets[i];
        EKind kind;
        int n;
        for (int k = 0; k < MP_MAX_PARAMETER && rowWidget(set, k, &kind, &n); ++k) {
            SParameter row;
            // The table is indexed by the EKind value and must follow the enum's order: value 2
            // gives code 4, value 3 gives code 2.
            row.eType = kKindCodes[kind];
            if (kind == KIND_SLIDER) {
                // buildPage set the centre value to the catalogue's default; the slider's current
                // value may have moved since.
                row.pfValues[0] = set.sliders[n]->GetCenterValueF();
            } else if (kind == KIND_BLEND) {
                row.pfValues[0] = float(set.blendModes[n]->itemData(0).toInt());
                row.pfValues[1] = 100.0f;
            } else {
                pickerValues(picker(set, kind, n), row.pfValues, true);
            }
            known[i].parameters.append(row);
        }
    }
    for (const SPPCatalogueOperator& element : m_Unlisted)
        known.append(catalogueEntry(element));
    return known;
}

// The item is created without a list, and the caller decides where it goes. buildPage must run
// once per entry, because it appends the matching parameter set.
QListWidgetItem* HDRPostProcessingDockWidget::addCatalogueEntry(const SPPCatalogueOperator& element) {
    const SOperator entry = catalogueEntry(element);

    auto* item = new QListWidgetItem(entry.name, nullptr, 0);
    item->setData(Qt::UserRole, entry.id);
    item->setBackground(s_PPOperatorColors[entry.eType]);
    m_Items.append(item);
    m_Catalogue.append(entry);
    buildPage(element);
    return item;
}

// Builds an operator that is not offered and returns its new catalogue index, or -1 if no waiting
// operator has this id. One built earlier has left m_Unlisted, so it is found through the
// catalogue and not here.
int HDRPostProcessingDockWidget::unlistedEntry(unsigned int id) {
    for (int i = 0; i < m_Unlisted.size(); ++i) {
        if (unsigned(qHash(m_Unlisted[i].kernel)) != id) // the identifier keeps the hash's low 32 bits
            continue;
        // takeAt changes the list being walked, which works because the loop is left right after.
        m_UnlistedItems.append(addCatalogueEntry(m_Unlisted.takeAt(i)));
        // its page takes part in the page stack's size only while it is shown
        m_pPageStack->widget(m_pPageStack->count() - 1)
            ->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        return int(m_Catalogue.size()) - 1;
    }
    return -1;
}

// Admitted operators get their pages and are grouped by type word, the rest are noted in
// m_Unlisted, and the lists are filled last, because sorting needs complete groups.
void HDRPostProcessingDockWidget::buildCatalogue(const QVector<SPPCatalogueOperator>& operators) {
    QStringList typeWords;
    QVector<QVector<QListWidgetItem*>> groups;
    for (const SPPCatalogueOperator& element : operators) {
        if (!element.IsAdmitted())
            continue;
        QListWidgetItem* item = addCatalogueEntry(element);
        int group = typeWords.indexOf(element.type);
        if (group < 0) {
            typeWords << element.type;
            groups.append(QVector<QListWidgetItem*>());
            group = int(groups.size()) - 1;
        }
        groups[group].append(item);
    }
    // Entries below this index are the admitted ones; whatever unlistedEntry builds later is
    // appended behind them.
    m_iAdmitted = int(m_Catalogue.size());
    // Admission decides what the user can add, not what can be edited: a preset (a shipped one, an
    // imported one, one of a later edition) may hold an operator of the file that is not offered, and
    // its row still gets that operator's own page. Those pages are built when a preset first needs
    // one (most of the file's operators never appear in a preset, and their pages would cost the start
    // a good half second).
    for (const SPPCatalogueOperator& element : operators) {
        // An element is skipped if its kernel is already waiting or its id is in the catalogue,
        // which covers the admitted operators just added.
        const bool known =
            std::any_of(m_Unlisted.cbegin(), m_Unlisted.cend(),
                        [&](const SPPCatalogueOperator& u) { return u.kernel == element.kernel; });
        if (!known && catalogueIndexOf(qHash(element.kernel)) < 0)
            m_Unlisted.append(element);
    }

    // One block per type word, in first-seen order, each sorted by its translated names; of two items
    // with the same text only the first is placed.
    QVector<QListWidgetItem*> placed;
    for (int g = 0; g < typeWords.size(); ++g) {
        QStringList texts;
        for (const QListWidgetItem* item : groups[g])
            texts << item->text();
        std::sort(texts.begin(), texts.end(), caseInsensitiveLessThan);
        QListWidget* list = typeWords[g] == QLatin1String("tonemapping")
                                ? static_cast<QListWidget*>(m_pTonemappingListWidget)
                                : m_pPostProcessListWidget;
        for (const QString& text : texts) {
            // The search always hits, as the texts come from this group. For two items with one
            // text it returns the first item both times, and the placed test then skips the second
            // round.
            const auto found = std::find_if(groups[g].cbegin(), groups[g].cend(),
                                            [&](const QListWidgetItem* item) { return item->text() == text; });
            if (placed.contains(*found))
                continue;
            list->addItem(*found);
            placed.append(*found);
        }
    }
    // What remains are the later items of a repeated text. No list widget owns them, so they are
    // kept track of here.
    for (QListWidgetItem* item : m_Items)
        if (!placed.contains(item))
            m_UnlistedItems.append(item);

    updateListHeader();
    // 18 pixels a row less 3, but at least 69: four rows give 18 * 4 - 3 = 69, five give 87, and
    // shorter lists keep 69.
    m_pTonemappingListWidget->setFixedHeight(std::max(18 * m_pTonemappingListWidget->count() - 3, 69));
    ResetAllFilterButtons();
}

// From top to bottom the page holds geometry pickers, sliders, then the other pickers. Controls
// enter their lists in set in catalogue order, so control n of a kind is the operator's parameter
// n of that kind. The page goes to the end of the stack, where unlistedEntry expects it.
void HDRPostProcessingDockWidget::buildPage(const SPPCatalogueOperator& op) {
    auto* page = new QGroupBox(catalogueText(op.name), m_pPageStack);
    m_pPageStack->addWidget(page);
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    layout->addSpacing(5);
    SParameterSet set;

    // The blend row carries the blend parameter of the operator shown; nothing shows it.
    for (const SPPCatalogueParameter& combo : op.combos) {
        auto* box = new QComboBox(page);
        for (const SBlendMode& mode : s_BlendModes) {
            if (mode.id < 0)
                box->insertSeparator(box->count());
            else
                box->addItem(tr(mode.text), mode.id);
        }
        box->setToolTip(catalogueToolTip(combo.tooltip));
        box->setMaxVisibleItems(box->count());
        box->setFixedWidth(125);
        auto* label = new QLabel(tr("Deckkraft"), page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet("font: 9px;");
        auto* opacity = new QDoubleSpinBox(this);
        opacity->setToolTip(WrapToolTip(tr("Tooltip LayerEffekt SpinBox")));
        opacity->setFixedSize(55, 22);
        opacity->setDecimals(0);
        opacity->setRange(0, 100);
        opacity->setSingleStep(10);
        opacity->setAccelerated(true);
        opacity->setValue(100);
        opacity->setSuffix("%");
        opacity->setContextMenuPolicy(Qt::NoContextMenu);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(label), static_cast<QWidget*>(opacity)})
            w->hide();
        // Connected only after the box is filled and the opacity set: the first addItem already
        // changes the current index and would run parameterValueChanged for an unfinished page.
        connect(box, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        connect(opacity, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.blendModes.append(box);
        set.opacities.append(opacity);
    }

    buildPickers(op, page, layout, set, PICKERS_GEOMETRY);

    for (const SPPCatalogueParameter& s : op.sliders) {
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        QPushButton* texture = nullptr;
        // With a texture the button takes the slider's place on the page. The slider is still
        // built, but hidden, and holds the number of the chosen texture.
        if (s.hasTexture) {
            texture = new QPushButton(page);
            texture->setIcon(QIcon::fromTheme("TextureSelect"));
            texture->setToolTip(WrapToolTip(tr("Tooltip SliderButton Texture Select")));
            texture->setFixedHeight(51);
            texture->setVisible(s.shown);
            row->addWidget(texture);
            layout->addSpacerItem(new QSpacerItem(10, 16));
            connect(texture, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
            set.textureButtons.append(texture);
        }
        auto* slider =
            new HDRSlider(page, SliderNameText("PPOperators.xml", s.name, s.low, s.high),
                          SliderEndText("PPOperators.xml", s.low, s.name, s.low, s.high),
                          SliderEndText("PPOperators.xml", s.high, s.name, s.low, s.high), s.unit, s.minimum,
                          s.maximum, 5, s.grating, false, catalogueText(s.style), false);
        slider->setFixedWidth(253);
        row->addWidget(slider);
        slider->setToolTip(catalogueToolTip(s.tooltip));
        slider->setVisible(s.shown && !texture);
        slider->SetEnabled(s.shown);
        slider->SetValueF(s.defaultValue);
        // KnownOperators reports this centre value as the row's default, so it has to stay at the
        // catalogue's value while the slider moves.
        slider->SetCenterValueF(s.defaultValue);
        slider->m_bRadiusMode = s.isRadius;
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.sliders.append(slider);
    }

    buildPickers(op, page, layout, set, PICKERS_POINTS);

    // Blend modes and geometries do not count because their widgets are hidden; an operator with
    // nothing else gets the note instead of an empty page.
    const bool parameters =
        !op.sliders.isEmpty() || !op.lines.isEmpty() || !op.positions.isEmpty() || !op.splines.isEmpty() ||
        !op.colors.isEmpty();
    if (!parameters) {
        auto* none = new QLabel(tr("keine Parameter verfügbar"), page);
        none->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        none->setStyleSheet("font: italic");
        none->setFixedSize(253, 15);
        layout->addWidget(none);
    }
    m_ParameterSets.append(set);
}
