/*
 * Lets the user merge two presets from the dock into a new one. On show, both combo boxes are
 * filled in dock order; a selection change then writes the two chosen models to temporary files,
 * combines these into the result file and renders three preview tiles from the files. Confirming
 * stores the name in the result file and hands its path to the dock. Closing runs through done(),
 * which deletes the temporary files and, unless m_bConfirmed was set beforehand, the result file
 * too.
 */
#include "hdrpresetcombinewindow.h"

#include "buildform.h"
#include "gui.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrstylecodes.h"
#include "mainwindowlink.h"
#include "postprocessing.h"
#include "presetfiles.h"
#include "userfolder.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The names are fixed, so each selection change overwrites the previous pair in the user folder;
// done() removes both files.
QString tempA() { return lumivo::userFolder() + "_tempA.ini"; }
QString tempB() { return lumivo::userFolder() + "_tempB.ini"; }
QSize resultLabelSize() { return QSize(lumivo::isLaterForm() ? 504 : 596, 320); }
} // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* dock)
    : HDRInfoDialog(parent), m_pDock(dock) {
    setWindowIcon(QIcon::fromTheme("PresetCombine"));
    setWindowTitle(tr("Voreinstellungen kombinieren"));
    auto* window = new QVBoxLayout;
    window->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_pMainRow->insertLayout(0, window);

    auto* page = new QWidget;
    page->setObjectName("combine_addition");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    if (!lumivo::isLaterForm())
        pageLayout->setSpacing(20);
    SetCodedStyleSheet(page, ".QWidget { background: #STYLE_BACKGROUND+1; }");

    // Builds one side of the addition. The combo and tile come in as references to the member
    // pointers, so the call itself fills m_pComboA and m_pTileA, or the B pair.
    const auto column = [this, page](QComboBox*& combo, HDRPresetGroupBox*& tile, const QString& comboTip,
                                     const QString& tileTip) {
        auto* layout = new QVBoxLayout;
        combo = new QComboBox(page);
        combo->setToolTip(WrapToolTip(comboTip));
        combo->setMaxVisibleItems(15);
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRPresetCombineWindow::presetSelected);
        tile = new HDRPresetGroupBox(page);
        tile->setToolTip(WrapToolTip(tileTip));
        layout->addWidget(combo);
        layout->addWidget(tile);
        return layout;
    };
    auto* first = new QHBoxLayout;
    first->addLayout(
        column(m_pComboA, m_pTileA, tr("PostProcessing Preset A"), tr("tooltip Preset Groupbox A")));
    first->addSpacing(10);
    auto* plus = new QLabel(page);
    const QIcon add = QIcon::fromTheme("PresetCombineAdd");
    if (add.isNull())
        plus->setText("+");
    else
        plus->setPixmap(add.pixmap(32, 32));
    plus->setFixedSize(32, 32);
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    first->addWidget(plus, 0, Qt::AlignCenter);
    first->addSpacing(10);
    first->addLayout(
        column(m_pComboB, m_pTileB, tr("PostProcessing Preset B"), tr("tooltip Preset Groupbox B")));
    pageLayout->addLayout(first);

    m_pResultTile = new HDRPresetGroupBox(page);
    m_pResultTile->setToolTip(WrapToolTip(tr("tooltip Preset Groupbox Result")));
    // The thumbnail is rendered at the label's size, so this size has to be set before the first
    // UpdatePostProcessingInternal().
    m_pResultTile->m_pLabel->setFixedSize(resultLabelSize());
    auto* second = new QHBoxLayout;
    second->setAlignment(Qt::AlignCenter);
    second->addWidget(m_pResultTile);
    pageLayout->addLayout(second);
    // The tiles are pure previews: without m_bCheckable a click still emits clicked() but leaves
    // the frame unselected.
    for (HDRPresetGroupBox* tile : {m_pTileA, m_pTileB, m_pResultTile}) {
        tile->m_pLabel->m_bCheckable = false;
        tile->HideAllButtons();
    }

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->addTab(page, tr("Addieren"));
    m_pTabWidget->setObjectName("combine_presets_tab");
    // Connected after addTab(), because inserting the first tab makes it current and would already
    // emit currentChanged.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    window->addWidget(m_pTabWidget);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QWidget(this));
    const QSize size(lumivo::isLaterForm() ? 76 : 106, 34);
    m_pCombineButton = new QPushButton(tr("Kombinieren"), this);
    _gui::SetFixedButtonSize(m_pCombineButton, size);
    m_pCombineButton->setToolTip(WrapToolTip(tr("Kombinieren ausführen")));
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    _gui::SetFixedButtonSize(m_pCancelButton, size);
    m_pCancelButton->setToolTip(WrapToolTip(tr("Kombinieren abbrechen")));
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    buttons->addWidget(m_pCombineButton);
    buttons->addWidget(m_pCancelButton);
    window->addLayout(buttons);
    m_pCombineButton->setFocus();
    CreateInfoArea();
}

// Resets the dialog for another run, since one instance can be shown repeatedly. The info text
// must be saved before tabChanged() replaces it, and the result path must exist before
// presetSelected() writes there.
void HDRPresetCombineWindow::showEvent(QShowEvent* event) {
    IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    m_SavedInfoText = link ? link->InfoDockHtml() : QString();
    // setCurrentIndex() emits currentChanged only on a real change; if the first tab is already
    // current, tabChanged() has to be called directly.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    m_ResultPath = m_pDock->createNewPresetFilePath();
    m_bConfirmed = false;

    // Adding the first item moves a combo's index from -1 to 0 and would start a combination while
    // the lists are half filled.
    m_pComboA->blockSignals(true);
    m_pComboB->blockSignals(true);
    m_pComboA->clear();
    m_pComboB->clear();
    // A starts on the highlighted preset, or on the first one if none is highlighted; B starts on
    // the first. With an empty dock both indexes stay at -1 and presetSelected() returns early.
    int selected = 0;
    for (int i = 0; i < m_pDock->GetPresetCount(); ++i) {
        HDRPresetGroupBox* tile = m_pDock->GetPresetGroupBox(unsigned(i));
        m_pComboA->addItem(tile->title());
        m_pComboB->addItem(tile->title());
        if (tile->IsLabelHighlighted())
            selected = i;
    }
    m_pComboA->setCurrentIndex(selected);
    m_pComboB->setCurrentIndex(0);
    m_pComboA->blockSignals(false);
    m_pComboB->blockSignals(false);
    // Makes up for the blocked signals with a single update; the argument is ignored, as both
    // indexes are read from the combos.
    presetSelected(-1);
    m_pComboA->setFixedWidth(m_pTileA->width());
    m_pComboB->setFixedWidth(m_pTileB->width());
    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::tabChanged(int index) {
    IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    if (index == 0 && link)
        link->UpdateInfoText(tr("HDRPresetCombineWindow Addition"));
    if (m_pInfoBrowser)
        m_pInfoBrowser->setHtml(link ? link->InfoDockHtml() : QString());
}

// Rebuilds both inputs and the combination whichever combo changed. A combo index doubles as the
// dock's tile index, which holds as long as the dock's order is the one showEvent() read.
void HDRPresetCombineWindow::presetSelected(int /*index*/) {
    if (m_pDock->GetPresetCount() == 0 || m_pComboA->currentIndex() < 0 || m_pComboB->currentIndex() < 0)
        return;
    CPostProcessing* a = m_pDock->GetPresetGroupBox(unsigned(m_pComboA->currentIndex()))->m_pPostProcessing;
    CPostProcessing* b = m_pDock->GetPresetGroupBox(unsigned(m_pComboB->currentIndex()))->m_pPostProcessing;
    // The states in memory, unsaved edits included, are what the user sees in the panel.
    a->ToSettings(tempA());
    b->ToSettings(tempB());
    // The preview tiles load the temporary files into models of their own, so the dock's models
    // are not shared. SetSettingsPath() can show buttons again, hence HideAllButtons() after it.
    for (auto [tile, path] : {std::pair{m_pTileA, tempA()}, std::pair{m_pTileB, tempB()}}) {
        tile->SetSettingsPath(path);
        tile->HideAllButtons();
        tile->UpdatePostProcessingInternal();
    }
    // Clears away the combination of the previous selection, so that Combine() starts without a
    // file at this path.
    QFile::remove(m_ResultPath);
    CPresetFiles::Combine(tempA(), tempB(), a->GetDisplayName(), b->GetDisplayName(), m_ResultPath);
    m_pResultTile->SetSettingsPath(m_ResultPath);
    m_pResultTile->HideAllButtons();
    m_pResultTile->UpdatePostProcessingInternal();
}

void HDRPresetCombineWindow::confirmClicked() {
    QString name = m_pResultTile->m_pPostProcessing->GetDisplayName();
    // Offers the combination's own name; a cancel leaves the dialog open with the result intact.
    if (!HDRPresetGroupBox::AskText(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                                    name))
        return;
    m_pResultTile->m_pPostProcessing->SetDisplayName(name);
    m_pResultTile->m_pPostProcessing->ToSettings();
    // Must be set before close(), which ends in done(): there an unconfirmed result file is
    // deleted, and the dock still needs it below.
    m_bConfirmed = true;
    close();
    HDRPresetGroupBox::Count("m_iPresetCreated");
    m_pDock->createNewPresetFromFilePath(m_ResultPath);
}

void HDRPresetCombineWindow::cancelClicked() { close(); }

// Confirming and cancelling both arrive here through close() with the same result code, so
// m_bConfirmed, not r, decides whether the result file survives.
void HDRPresetCombineWindow::done(int r) {
    if (IHDRMainWindowLink* link = IHDRMainWindowLink::Get())
        link->UpdateInfoText(m_SavedInfoText);
    QFile::remove(tempA());
    QFile::remove(tempB());
    if (!m_bConfirmed)
        QFile::remove(m_ResultPath);
    HDRInfoDialog::done(r);
}
