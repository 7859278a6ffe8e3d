// The post-processing panel's frame: construction order, the catalogue groups with their category
// filter, the stack group with its buttons, the mode pair and the panel-wide switches, the headers.
#include "hdrpostprocessingdockwidget.h"

#include "buildform.h"
#include "exposureseries.h"
#include "hdrcollapsible.h"
#include "hdrdialogs.h"
#include "hdrpostprocessinglists.h"
#include "hdrppcatalogue.h"
#include "ppassistant_emotion.h"
#include "ppassistant_filmtype.h"
#include "ppassistant_greyscale.h"
#include "ppassistant_lightingmood.h"
#include "ppassistant_optimizer.h"
#include "ppassistant_stencil.h"
#include "ppassistant_structure.h"
#include "MP_state.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstdio>

// The constructor points this at the panel being built, so with two panels the later one wins. The
// destructor clears it just when it still names the dying panel, which keeps a newer registration
// intact.
HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;

namespace {
QString s_CatalogueFile;

// The buttons and lists also ask the main window to highlight this dock; a parent without that slot
// (a panel built alone) gets no connection.
void connectHighlight(QObject* sender, const char* signal, QWidget* parent) {
    // The slot is looked up by its signature text at run time, because the parent is known here
    // just as a QWidget. indexOfSlot() answers -1 for an unknown slot, and skipping the connect
    // then avoids Qt's run-time warning about a missing slot.
    if (parent && parent->metaObject()->indexOfSlot("highlightPostProcessingDockWidget()") >= 0)
        QObject::connect(sender, signal, parent, SLOT(highlightPostProcessingDockWidget()));
}
} // namespace

// The index is the EFilterButton value: entry 1 tints the FILTER_ENHANCE button and entry 6 the
// FILTER_ARTISTIC one, while grey entry 7 goes to FILTER_PANORAMA. filterButtonClicked()
// recognises a row's category by comparing its background with these colours, alpha included, so
// entries 1 to 6 must stay distinct and match what the rows are painted with.
const QColor HDRPostProcessingDockWidget::s_PPOperatorColors[8] = {
    QColor(255, 127, 57, 28), QColor(248, 255, 57, 28), QColor(118, 255, 57, 28), QColor(57, 255, 211, 28),
    QColor(57, 99, 255, 28),  QColor(187, 57, 255, 28), QColor(255, 57, 178, 28), QColor(128, 128, 128, 28)};

// The constructor reads this path once, so a call affects panels built afterwards and leaves an
// existing one as it is.
void HDRPostProcessingDockWidget::SetCatalogueFile(const QString& path) { s_CatalogueFile = path; }

// Compares lower-case copies, so "Abc" and "aBC" count as equal: neither is less than the other.
// The order is by character code and not by locale, which puts "Äther" after "Zoom".
bool HDRPostProcessingDockWidget::caseInsensitiveLessThan(const QString& a, const QString& b) {
    return a.toLower() < b.toLower();
}

// structureRecover is the one member without an initialiser in the class, so its 11 x 4 values
// would be indeterminate without this loop. Both loop variables must be references, or the ones
// would go into copies.
HDRPostProcessingDockWidget::SAssistantValues::SAssistantValues() {
    for (auto& type : structureRecover)
        for (float& value : type)
            value = 1.0f;
}

// The build order matters: buildStackGroup() connects the lists and filter buttons that
// buildCatalogueGroups() creates, and the catalogue is built after the groups and the page stack
// exist. The order of the calls is also the order of the groups from top to bottom, since they
// append to the same content layout.
HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
    const bool later = lumivo::isLaterForm();
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // With SetFixedSize the content widget takes the layout's size hint and cannot be resized by
    // hand, so it follows its groups as they show, hide or change.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(later ? 5 : 19);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    g_pHDRPostProcessingDockWidget = this;

    QString error;
    QString path = s_CatalogueFile;
    if (path.isEmpty())
        path = later ? ":/operators/later/PPOperators.xml" : ":/operators/PPOperators.xml";
    // A read error does not stop the construction: the message goes to stdout and the panel is
    // built from whatever operators came back. The flush makes the message appear at once even
    // when stdout is a buffered pipe.
    const QVector<SPPCatalogueOperator> operators = ReadPPCatalogue(path, &error);
    if (!error.isEmpty()) {
        std::printf("%s\n", error.toUtf8().constData());
        std::fflush(stdout);
    }

    // The mode pair exists for the project keys; nothing shows it.
    auto* modeRow = new QHBoxLayout;
    m_pContentLayout->addLayout(modeRow);
    m_pModeFinishButton = new QPushButton(tr("Finalisieren"), m_pContent);
    m_pModeExpertButton = new QPushButton(tr("Experte"), m_pContent);
    for (QPushButton* button : {m_pModeFinishButton, m_pModeExpertButton}) {
        button->setCheckable(true);
        modeRow->addWidget(button);
        // Listening to clicked and not to toggled keeps setChecked() calls, such as the one below
        // that preselects the finish mode, from running the slot.
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
        button->hide();
    }
    m_pModeFinishButton->setChecked(true);

    buildCatalogueGroups();
    m_pContentLayout->addSpacing(14);
    buildAssistants();
    // the later form's web animation group follows the sensor-dust group, above the chosen filters
    if (later)
        buildWebAnimationGroup();
    buildStackGroup();

    m_pContentLayout->addSpacing(-14);
    m_pPageStack = new QStackedWidget(m_pContent);
    m_pContentLayout->addWidget(m_pPageStack);
    buildCatalogue(operators);
    m_pContent->adjustSize();
    // every project's look read from now on holds to the filters of this catalogue
    CPostProcessing::SetKnownOperators(KnownOperators());
}

// Creates the assistant groups, hands them the shared m_Assistants values and relays their update
// signal as the panel's own, so a listener has to connect to the panel alone. In the first form
// m_pEmotionGroupBox stays null.
void HDRPostProcessingDockWidget::buildAssistants() {
    // The generic lambda returns the pointer with its concrete type, which lets the result go
    // straight into the differently typed members without a cast.
    const auto add = [this](auto* group) {
        m_pContentLayout->addWidget(group);
        connect(group, &HDRPPAssistant::updateCurrentPostProcessing, this,
                &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
        return group;
    };
    // The preset is looked up at the moment of the call and not captured, so the assistants follow
    // a later change of m_pCurrentPostProcessing. The result is null while no preset is bound, and
    // the source must not be called after the panel is gone, because it captures this.
    const HDRPPAssistant::PresetSource preset = [this] { return m_pCurrentPostProcessing; };
    m_pGreyScaleGroupBox = add(new HDRPPGreyScaleAssistant(m_Assistants, preset, m_pContent));
    m_pFilmTypGroupBox = add(new HDRPPFilmTypeAssistant(m_Assistants, preset, m_pContent));
    m_pTonemappingMultipleGroupBox = add(new HDRPPLightingMoodAssistant(m_Assistants, preset, m_pContent));
    m_pStructureGroupBox = add(new HDRPPStructureAssistant(m_Assistants, preset, m_pContent));
    // the later form's image-mood group stands right below the structure assistant
    if (lumivo::isLaterForm())
        m_pEmotionGroupBox = add(new HDRPPEmotionAssistant(m_Assistants, preset, m_pContent));
    m_pOptimizerGroupBox = add(new HDRPPOptimizerAssistant(m_Assistants, preset, m_pContent));
    m_pStencilGroupBox = add(new HDRPPStencilAssistant(m_Assistants, preset, m_pContent));
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget() {
    // These items were never placed into a list, so no QListWidget deletes them; items that sit in
    // a list go with that list.
    qDeleteAll(m_UnlistedItems);
    // The known operators are withdrawn under the same condition as the pointer. Otherwise,
    // deleting an older panel would wipe the operators that a newer one has registered.
    if (g_pHDRPostProcessingDockWidget == this) {
        g_pHDRPostProcessingDockWidget = nullptr;
        CPostProcessing::SetKnownOperators({});
    }
}

// Despite the parameter's name, the callers here pass text that has already gone through tr(). The
// parent owns the button, which matters for buttons whose layout is attached to no widget.
QPushButton* HDRPostProcessingDockWidget::makeButton(const QString& toolTipKey, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setFixedSize(18, 18);
    button->setToolTip(WrapToolTip(toolTipKey));
    return button;
}

void HDRPostProcessingDockWidget::buildCatalogueGroups() {
    const int listWidth = lumivo::isLaterForm() ? 230 : 256;
    const int groupWidth = lumivo::isLaterForm() ? 260 : 290;
    // Appends the new group to the content layout before returning it, so the order of the calls
    // decides the order on screen.
    const auto makeGroup = [&](const QString& header, const QString& toolTip) {
        auto* group = new HDRCollapsible(m_pContent);
        group->SetHeader(header);
        group->setMaximumWidth(groupWidth);
        group->setStyleSheet("padding-top: 0px;");
        group->setToolTip(WrapToolTip(toolTip));
        m_pContentLayout->addWidget(group);
        return group;
    };
    const auto setupList = [&](QListWidget* list, HDRCollapsible* group) {
        group->AddWidget(list, true, true);
        list->setFixedWidth(listWidth);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    };
    m_pTonemappingCollapsible = makeGroup(tr("Tonemapping"), tr("tooltip Tonemapping groupBox"));
    m_pTonemappingListWidget = new HDRTonemappingListWidget(this);
    setupList(m_pTonemappingListWidget, m_pTonemappingCollapsible);
    m_pTonemappingCollapsible->hide();

    m_pFilterCollapsible = makeGroup(tr("Post-Processing Filter"), tr("tooltip Post-Processing Filter groupBox"));
    m_pFilterButtonLayout = new QHBoxLayout;
    m_pFilterButtonLayout->setContentsMargins(11, 5, 11, 5);
    // This needs m_pFilterButtonLayout to exist, as the function uses it without a null check. It
    // runs again as a slot when the filter group emits collapse.
    removeFilterButtonMargins();
    // The strings must stand in the order of EFilterButton, because the loop uses one index for
    // the text, the colour and the button. QT_TR_NOOP just marks them for translation; the
    // translation itself happens at tr(keys[i]), in the language installed when the panel is
    // built.
    static const char* const keys[FILTER_BUTTONS] = {
        QT_TR_NOOP("alle aktivieren"),     QT_TR_NOOP("Kantenfilter"),     QT_TR_NOOP("Geometriefilter"),
        QT_TR_NOOP("Belichtungsfilter"),   QT_TR_NOOP("Farbfilter"),       QT_TR_NOOP("Glättungsfilter"),
        QT_TR_NOOP("künstlerische Filter"), QT_TR_NOOP("360-Grad-Panoramafilter"), QT_TR_NOOP("alle deaktivieren")};
    for (int i = 0; i < FILTER_BUTTONS; ++i) {
        QPushButton* button = makeButton(tr(keys[i]), this);
        // The two ends of the range are plain command buttons with an icon, while the buttons
        // between them hold a checked state. This branch also keeps FILTER_NONE, which is 8, away
        // from the colour table with its 8 entries (0 to 7).
        if (i == FILTER_ALL || i == FILTER_NONE) {
            button->setIcon(QIcon::fromTheme(i == FILTER_ALL ? "FilterListAllActive" : "FilterListAllInActive"));
        } else {
            const QColor& c = s_PPOperatorColors[i];
            button->setCheckable(true);
            // For i = 1 this gives "QPushButton { background: rgba(248,255,57,28); }".
            button->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", c.red(),
                                                    c.green(), c.blue(), c.alpha()));
        }
        m_pFilterButtons[i] = button;
        m_pFilterButtonLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        connectHighlight(button, SIGNAL(clicked()), parentWidget());
    }
    m_pPostProcessListWidget = new HDRPostProcessListWidget(this);
    setupList(m_pPostProcessListWidget, m_pFilterCollapsible);
    m_pPostProcessListWidget->setFixedHeight(207);
    m_pFilterCollapsible->hide();
}

// Besides the stack group itself, this wires up the signals of the two catalogue lists and their
// context commands, so it must run after buildCatalogueGroups().
void HDRPostProcessingDockWidget::buildStackGroup() {
    m_pChoosenFilterGroupBox = new QGroupBox(tr("gewählte Filter"), m_pContent);
    m_pChoosenFilterGroupBox->setMaximumWidth(lumivo::isLaterForm() ? 260 : 290);
    m_pContentLayout->addWidget(m_pChoosenFilterGroupBox);
    auto* layout = new QVBoxLayout(m_pChoosenFilterGroupBox);
    layout->setContentsMargins(11, 5, 11, 11);
    layout->setSpacing(3);
    m_pChoosenFilterGroupBox->setToolTip(WrapToolTip(tr("tooltip gewählte Filter groupBox")));

    // The rows follow EStackButton: icon theme name first, tool tip text second.
    static const char* const stackKeys[STACK_BUTTONS][2] = {
        {"StacklistAllActive", QT_TR_NOOP("alle gewählten Filter aktivieren")},
        {"StacklistUptothis", QT_TR_NOOP("alle bis zum selektierten Filter einschalten")},
        {"StacklistOnlythis", QT_TR_NOOP("nur selektierten Filter einschalten")},
        {"StacklistAllInActive", QT_TR_NOOP("alle gewählten Filter deaktivieren")}};
    auto* stackRow = new QHBoxLayout; // attached to no widget: the buttons stay hidden
    for (int i = 0; i < STACK_BUTTONS; ++i) {
        QPushButton* button = makeButton(tr(stackKeys[i][1]), this);
        button->setIcon(QIcon::fromTheme(QLatin1String(stackKeys[i][0])));
        stackRow->addWidget(button);
        m_pStackButtons[i] = button;
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        connectHighlight(button, SIGNAL(clicked()), parentWidget());
    }
    // Deleting a layout removes its items but not the widgets in them. The buttons are children of
    // the panel and live on.
    delete stackRow;

    m_pStackListWidget = new _QListWidget(this);
    layout->addWidget(m_pStackListWidget);
    if (lumivo::isLaterForm())
        m_pStackListWidget->setFixedSize(230, 172);
    else
        m_pStackListWidget->setFixedSize(256, 202);
    m_pStackListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pStackListWidget->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // The catalogue lists' add command and double click reach a slot with nothing to do.
    HDRTonemappingListWidget* catalogues[] = {m_pTonemappingListWidget, m_pPostProcessListWidget};
    for (HDRTonemappingListWidget* list : catalogues) {
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
        // The condition makes the collapse connection once, in the first of the two passes; a
        // second one would run the slot twice per signal.
        if (list == m_pTonemappingListWidget)
            connect(m_pFilterCollapsible, &HDRCollapsible::collapse, this,
                    &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    }
    // Entry i clicks filter button i, so this order must match EFilterButton too. A context
    // command thereby takes the same path as the button, and since click() toggles a checkable
    // button, choosing a category twice restores its earlier state. click() also works on a hidden
    // button, as long as it is enabled.
    void (HDRPostProcessListWidget::*const filterSignals[FILTER_BUTTONS])() = {
        &HDRPostProcessListWidget::contextFilterAll,      &HDRPostProcessListWidget::contextFilterEnhance,
        &HDRPostProcessListWidget::contextFilterGeometry, &HDRPostProcessListWidget::contextFilterExposure,
        &HDRPostProcessListWidget::contextFilterColorize, &HDRPostProcessListWidget::contextFilterSmooth,
        &HDRPostProcessListWidget::contextFilterArtistic, &HDRPostProcessListWidget::contextFilterPanorama,
        &HDRPostProcessListWidget::contextFilterNone};
    for (int i = 0; i < FILTER_BUTTONS; ++i) {
        connect(m_pPostProcessListWidget, filterSignals[i], m_pFilterButtons[i], &QPushButton::click);
        m_pFilterButtons[i]->hide();
    }
    _QListWidget* stack = m_pStackListWidget;
    connect(stack, &_QListWidget::itemContextRemoveAllClicked, this, &HDRPostProcessingDockWidget::removeAllOperators);
    connect(stack, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator);
    connect(stack, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator);
    connect(stack, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator);
    connect(stack, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator);
    // itemChanged also fires when code changes an item's text, check state or other data, so
    // whoever fills or edits the stack list must block the signal or expect operatorItemChanged()
    // to run.
    connect(stack, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged);
    // Qt reports row -1 when the list has no current item, for example after it has been emptied.
    connect(stack, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator);
    connect(stack, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged);
    // The pairing goes by position and not by name: the toggle signal clicks STACK_UP_TO_THIS and
    // the single signal clicks STACK_ONLY_THIS.
    void (_QListWidget::*const stackSignals[STACK_BUTTONS])() = {
        &_QListWidget::contextFilterAllActivate, &_QListWidget::contextFilterAllToggle,
        &_QListWidget::contextFilterAllSingle, &_QListWidget::contextFilterAllDeactivate};
    for (int i = 0; i < STACK_BUTTONS; ++i) {
        connect(stack, stackSignals[i], m_pStackButtons[i], &QPushButton::click);
        m_pStackButtons[i]->hide();
    }
    QListWidget* lists[] = {m_pTonemappingListWidget, m_pPostProcessListWidget, m_pStackListWidget};
    for (QListWidget* list : lists) {
        connectHighlight(list, SIGNAL(itemClicked(QListWidgetItem*)), parentWidget());
        // Without mouse tracking, itemEntered would come just while a mouse button is held down,
        // and the tool tips would not follow the pointer.
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    // The panel-wide switches below the stack; nothing shows them.
    auto* toggles = new QHBoxLayout;
    layout->addLayout(toggles);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pChoosenFilterGroupBox);
    toggles->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPanoramaModeCheckBox->setToolTip(WrapToolTip(tr("tooltip 360 Grad Panorama mode")));
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton = makeButton(tr("Tooltip Radiusanzeige ein/aus"), m_pChoosenFilterGroupBox);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme("RadiusDisplay"));
    m_pRadiusDisplayButton->setCheckable(true);
    toggles->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);
    m_pRadiusDisplayButton->hide();
}

// ---------------------------------------------------------------------------------------------------------
// Frame slots

void HDRPostProcessingDockWidget::modeButtonClicked() {
    // sender() is null when the slot is called directly; the check below then leaves both buttons
    // as they are.
    const bool expert = sender() == m_pModeExpertButton;
    if (!expert && sender() != m_pModeFinishButton)
        return;
    // Clicking the button that is already checked makes Qt uncheck it. Setting both states here
    // checks it again, so exactly one of the two is checked after a click.
    m_pModeExpertButton->setChecked(expert);
    m_pModeFinishButton->setChecked(!expert);
}

// Without a bound preset this does nothing. The flags are just raised here, and a call with global
// = false leaves an earlier m_bGlobalChange standing.
void HDRPostProcessingDockWidget::setChanged(bool global) {
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->m_bChanged = true;
        if (global)
            m_pCurrentPostProcessing->m_bGlobalChange = true;
    }
}

void HDRPostProcessingDockWidget::panoramaModeClicked() {
    // The new mode is set before the exposure series is called, and the signal goes out last, so
    // directly connected receivers find the mode and the change flags already in place. The signal
    // is sent even when no preset is bound.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    if (g_pExposureSeries)
        g_pExposureSeries->HDR(false);
    setChanged(true);
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::radiusDisplayClicked() {
    MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    setChanged(true);
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::Resize() { m_pContent->adjustSize(); }

void HDRPostProcessingDockWidget::GetInfoText(QString& text) {
    m_InfoText = tr("Expertenmodus Info") + "</br>";
    text = m_InfoText;
}

// ---------------------------------------------------------------------------------------------------------
// Category filter and headers

void HDRPostProcessingDockWidget::removeFilterButtonMargins() {
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

// The detour through click() is needed because filterButtonClicked() tells the buttons apart by
// sender(); called directly, it would not check the category buttons.
void HDRPostProcessingDockWidget::ResetAllFilterButtons() { m_pFilterButtons[FILTER_ALL]->click(); }

void HDRPostProcessingDockWidget::filterButtonClicked() {
    QObject* from = sender();
    // The loop covers the six colour categories, 1 to 6. The panorama button lies outside this
    // range and keeps its state, so its restriction still applies after "alle aktivieren".
    if (from == m_pFilterButtons[FILTER_ALL] || from == m_pFilterButtons[FILTER_NONE])
        for (int k = FILTER_ENHANCE; k <= FILTER_ARTISTIC; ++k)
            m_pFilterButtons[k]->setChecked(from == m_pFilterButtons[FILTER_ALL]);
    const bool panorama = m_pFilterButtons[FILTER_PANORAMA]->isChecked();
    for (int r = 0; r < m_pPostProcessListWidget->count(); ++r) {
        QListWidgetItem* item = m_pPostProcessListWidget->item(r);
        const QColor colour = item->background().color();
        // The matching category decides whether the row shows: with FILTER_COLORIZE (4) unchecked,
        // rows coloured (57, 99, 255, 28) are hidden. A row whose colour matches none of the six
        // keeps the visibility it had.
        for (int k = FILTER_ENHANCE; k <= FILTER_ARTISTIC; ++k)
            if (colour == s_PPOperatorColors[k])
                item->setHidden(!m_pFilterButtons[k]->isChecked());
        const int index = catalogueIndexOf(item->data(Qt::UserRole).toUInt());
        // This runs after the category test and can just hide, so a row must pass both filters to
        // stay visible. The index check comes first because catalogueIndexOf() gives -1 for an
        // unknown identifier.
        if (panorama && index >= 0 && !m_Catalogue[index].pano)
            item->setHidden(true);
    }
    updateListHeader();
}

// Counts afresh from the lists on each call, so it has to run after a change of visibility, check
// state or row count. With 40 filters of which 12 are hidden, the filter header ends in "
// (28/40)"; a stack of 5 rows with 3 checked ends in " (3/5)".
void HDRPostProcessingDockWidget::updateListHeader() {
    m_pTonemappingCollapsible->SetHeader(tr("Tonemapping") + QString(" (%1)").arg(m_pTonemappingListWidget->count()));
    int visible = 0;
    // isHidden() reads the row's own flag, so rows that are scrolled out of view, or whose whole
    // list is hidden, still count as visible.
    for (int r = 0; r < m_pPostProcessListWidget->count(); ++r)
        if (!m_pPostProcessListWidget->item(r)->isHidden())
            ++visible;
    m_pFilterCollapsible->SetHeader(tr("Post-Processing Filter") +
                                    QString(" (%1/%2)").arg(visible).arg(m_pPostProcessListWidget->count()));
    int checked = 0;
    for (int r = 0; r < m_pStackListWidget->count(); ++r)
        if (m_pStackListWidget->item(r)->checkState() == Qt::Checked)
            ++checked;
    m_pChoosenFilterGroupBox->setTitle(tr("gewählte Filter") +
                                       QString(" (%1/%2)").arg(checked).arg(m_pStackListWidget->count()));
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item) {
    // One slot serves the three lists and finds the list through sender(), so a direct call ends
    // at the check below.
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!list || !item)
        return;
    const int index = catalogueIndexOf(item->data(Qt::UserRole).toUInt());
    QString kernel = index >= 0 ? m_Catalogue[index].kernel : QString();
    // a stack row the catalogue does not admit names its own kernel
    const int row = list == m_pStackListWidget ? list->row(item) : -1;
    // This relies on stack row n showing m_Operators[n]; the two orders must stay in step. The
    // bounds check covers a list that is longer than the preset's stack.
    if (index < 0 && m_pCurrentPostProcessing && row >= 0 && row < m_pCurrentPostProcessing->m_Operators.size())
        kernel = m_pCurrentPostProcessing->m_Operators[row].kernel;
    const QString key = "tooltip " + kernel;
    // "PPOperators.xml" is the translation context here, not a path to open. translate() returns
    // the key itself when it finds no entry, and the comparison below uses that to detect a
    // missing text.
    const QString text = QCoreApplication::translate("PPOperators.xml", key.toUtf8().constData());
    // Every operator of the catalogue file has its text; a kernel the file does not know (the grey row of
    // a foreign preset) has none and shows no tool tip rather than the bare key.
    QString tip = text == key ? QString() : text;
    // A stack row too narrow for its name shows it shortened: the tool tip then begins with the whole name.
    if (list == m_pStackListWidget && !m_pStackListWidget->ShowsWhole(item)) {
        // The name is escaped because the tip is rich text: a "<" in an operator's name would
        // otherwise be read as the start of a tag.
        const QString name = "<b>" + item->text().toHtmlEscaped() + "</b>";
        tip = tip.isEmpty() ? name : name + "<br>" + tip;
    }
    // The tip belongs to the whole list and not to the row, so an empty string must be set as
    // well, or the text of the row entered before would remain. The qt tag makes Qt treat the tip
    // as rich text.
    list->setToolTip(tip.isEmpty() ? QString() : "<qt>" + tip + "</qt>");
}
