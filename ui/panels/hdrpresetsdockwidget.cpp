#include "hdrpresetsdockwidget.h"

#include "buildform.h"
#include "gui.h"
#include "hdrdialogs.h"
#include "hdrpresetgroupbox.h"
#include "hdrprogresswindow.h"
#include "hdrstylecodes.h"
#include "labelledtext.h"
#include "postprocessing.h"
#include "presetfiles.h"
#include "userfolder.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

namespace {

// What a preset file's reader had to leave out or read as 0, under the preset's name; empty when it
// read the whole file.

// The length of a preset copy as the project wrote it, under the copy's file name.
QString copyLengthKey(const QString& fileName) { return "PresetsDock/CopyLength/" + fileName; }

QString s_SettingsFolder;

struct SCategory {
    const char* key;
    const char* caption;
};
const SCategory kCategories[] = {
    {"", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle")},
    {"user", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer")},
    {"natural", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Natürlich")},
    {"surreal", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Surreal")},
    {"landscape", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Landschaft")},
    {"architecture", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Architektur")},
    {"monochrome", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Monochrom")},
    {"artistic", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Künstlerisch")},
};
constexpr int kUserButton = 1;

} // namespace

void HDRPresetsDockWidget::SetSettingsFolder(const QString& folder) { s_SettingsFolder = folder; }

QString HDRPresetsDockWidget::ReadFault(const CPostProcessing* preset) {
    // the look as its tile shows it, with its category: "Natural – Balanced"
    return preset->LastError().isEmpty()
               ? QString()
               : lumivo::labelled(preset->GetDisplayNameWithCategory(), preset->LastError());
}
QString HDRPresetsDockWidget::SettingsFolder() { return s_SettingsFolder; }

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), IProject() {
    m_pTimer = new QTimer;
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setContentsMargins(5, 11, 5, 11);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetCodedStyleSheet(
        m_pScrollArea,
        "QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }");
    setMinimumHeight(300);

    m_pContentLayout->addWidget(CreateTitleWidget());
    m_pTileArea = new QScrollArea(this);
    m_pTileArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTileArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTileArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTileArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* tiles = new QWidget;
    m_pTileGrid = new QGridLayout(tiles);
    m_pTileGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTileGrid->setSizeConstraint(QLayout::SetFixedSize);
    m_pTileGrid->setContentsMargins(2, 2, 2, 2);
    m_pTileGrid->setSpacing(5);
    m_pTileArea->setWidget(tiles);
    m_pContentLayout->addWidget(m_pTileArea);

    const QStringList builtIn = CPresetFiles::BuiltInPresets(s_SettingsFolder);
    if (builtIn.isEmpty()) {
        // Without a single look the program has nothing to tone-map with.
        QMessageBox box(QMessageBox::Critical, tr("Critical error"),
                        tr("No post-processing presets found! Please reinstall..."), QMessageBox::Ok);
        box.exec();
        std::exit(-1);
    }
    for (const QString& path : builtIn)
        CreateHDRPresetGroupBox(path);
    for (const QString& path : CPresetFiles::UserPresets(lumivo::userFolder()))
        CreateHDRPresetGroupBox(path);

    if (parent) {
        // The main window's slots by their signatures: this panel knows nothing more of that window.
        const QMetaObject* meta = parent->metaObject();
        if (meta->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)") >= 0)
            connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)), parent,
                    SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)));
        if (meta->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)") >= 0)
            connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)), parent,
                    SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)));
    }
    connect(m_pTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    g_pHDRPresetsDockWidget = this;
    tellCutPresets();

    resetLabelHighlights();
    EnableFilterButtons();
    filterButtonClicked();
}

HDRPresetsDockWidget::~HDRPresetsDockWidget() {
    // the timer guards of a later window must not reach a panel that is gone
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
    CPostProcessing::DeleteBuffer();
    delete m_pTimer;
    m_pTimer = nullptr;
}

void HDRPresetsDockWidget::GetInfoText(QString& text) {
    m_InfoText = tr("HDRPresetsDockWidget") + "</br>";
    text = m_InfoText;
}

void HDRPresetsDockWidget::tellCutPresets() {
    // Named as their tiles show them, where the photographer meets them; the log names their files.
    QStringList files, paths;
    for (HDRPresetGroupBox* tile : m_Tiles)
        if (const CPostProcessing* preset = tile->m_pPostProcessing; preset->IsCut()) {
            paths << QDir::toNativeSeparators(preset->GetSettingsPath());
            files << ReadFault(preset);
        }
    if (files.isEmpty())
        return;
    const QString text = tr("Diese Presetdateien wurden beim Start nicht vollständig gelesen:") + "\n\n" +
                         files.join("\n") + "\n\n" +
                         tr("Die Dateien bleiben, wie sie sind. Wird eine dieser Voreinstellungen über ihre "
                            "Datei gespeichert, wird vorher gefragt.");
    // Said once the main window is up and holds nothing: never before it (over the splash, holding the
    // window back until answered) nor inside the start's own loading, which runs before the window is
    // shown when pictures were named on the command line.
    const QByteArray logged = paths.join(' ').toUtf8();
    _gui::RunOnceShown(window(), this, [this, text, logged] {
        HDRCalculationScope::RunOrDefer(this, [this, text, logged] {
            std::printf("Cut preset files told: %s\n", logged.constData());
            std::fflush(stdout);
            HDRMessageBox box(parentWidget(), QMessageBox::Warning, tr("Presetdateien"), text, QString(),
                              tr("Ok"));
            box.exec();
        });
    });
}

// --- tiles, filter and layout ---

HDRPresetGroupBox* HDRPresetsDockWidget::CreateHDRPresetGroupBox(const QString& path) {
    auto* tile = new HDRPresetGroupBox(m_pTileArea);
    tile->setToolTip(WrapToolTip(tr("tooltip Preset Groupbox")));
    tile->SetSettingsPath(path);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this,
            &HDRPresetsDockWidget::movePresetDownClicked);
    if (!m_Tiles.isEmpty())
        tile->setFixedSize(m_Tiles.first()->size());
    tile->hide();
    m_Tiles.append(tile);
    return tile;
}

QWidget* HDRPresetsDockWidget::CreateTitleWidget() {
    m_pTitleWidget = new QWidget(this);
    auto* column = new QVBoxLayout(m_pTitleWidget);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(2);
    column->setSizeConstraint(QLayout::SetFixedSize);
    for (int line = 0; line < 4; ++line) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(lumivo::isLaterForm() ? 2 : 16);
        for (int i = 2 * line; i < 2 * line + 2; ++i)
            row->addWidget(CreateCategoryButton(m_pTitleWidget, tr(kCategories[i].caption),
                                                QString::fromLatin1(kCategories[i].key)));
        column->addLayout(row);
    }
    return m_pTitleWidget;
}

_QPushButton* HDRPresetsDockWidget::CreateCategoryButton(QWidget* parent, const QString& caption,
                                                         const QString& category) {
    auto* button = new _QPushButton(caption, parent);
    button->m_Category = category;
    button->setFixedWidth(lumivo::isLaterForm() ? 126 : 140);
    button->setCheckable(true);
    button->setChecked(m_FilterButtons.isEmpty());
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_FilterButtons.append(button);
    return button;
}

void HDRPresetsDockWidget::EnableFilterButtons() {
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        bool used = false;
        for (HDRPresetGroupBox* tile : m_Tiles)
            used |= tile->m_pPostProcessing->GetCategory() == m_FilterButtons[i]->m_Category;
        m_FilterButtons[i]->setEnabled(used);
    }
}

int HDRPresetsDockWidget::selectedFilterIndex() const {
    for (int i = 0; i < m_FilterButtons.size(); ++i)
        if (m_FilterButtons[i]->isChecked())
            return i;
    return -1;
}

void HDRPresetsDockWidget::filterButtonClicked() {
    for (HDRPresetGroupBox* tile : m_Tiles)
        tile->hide();
    auto* source = dynamic_cast<_QPushButton*>(sender());
    if (source)
        for (_QPushButton* button : m_FilterButtons)
            button->setChecked(button == source);
    const bool all = m_FilterButtons[0]->isChecked();
    for (HDRPresetGroupBox* tile : m_Tiles) {
        bool visible = all;
        for (int i = 1; i < m_FilterButtons.size() && !visible; ++i)
            visible = m_FilterButtons[i]->isChecked() &&
                      m_FilterButtons[i]->m_Category == tile->m_pPostProcessing->GetCategory();
        tile->m_bFilterVisible = visible;
    }
    ReLayout();
    if (!source)
        return;
    HDRPresetGroupBox* selected = GetSelectedPresetGroupBox();
    if (selected && selected->m_bFilterVisible)
        ScrollToActivePreset();
    else
        SelectFirstVisiblePreset();
}

void HDRPresetsDockWidget::ReLayout() {
    if (m_Tiles.isEmpty())
        return;
    for (HDRPresetGroupBox* tile : m_Tiles)
        m_pTileGrid->removeWidget(tile);
    if (isFloating()) {
        QVector<HDRPresetGroupBox*> shown;
        for (HDRPresetGroupBox* tile : m_Tiles)
            if (tile->m_bFilterVisible)
                shown.append(tile);
        // A dock narrower than one tile still shows one column.
        const int columns = std::max(1, width() / (m_Tiles.first()->width() + 8));
        for (int i = 0; i < shown.size(); ++i) {
            shown[i]->show();
            m_pTileGrid->addWidget(shown[i], i / columns, i % columns);
        }
    } else {
        int row = 0;
        for (HDRPresetGroupBox* tile : m_Tiles)
            if (tile->m_bFilterVisible) {
                tile->show();
                m_pTileGrid->addWidget(tile, row++, 0);
            }
    }
    if (!lumivo::isLaterForm())
        m_pTileGrid->setVerticalSpacing(20);
    // The dock base keeps its content at the docked width; a floating panel lends it its own width.
    m_pContent->setFixedWidth(isFloating() ? std::max(width(), HDRDockWidget::DockWidth()) - 10
                                           : HDRDockWidget::DockWidth() - 10);
    if (width() - 12 > 0)
        m_pTileArea->setFixedWidth(width() - 12);
    const int height = this->height() - m_pTitleWidget->height() - 55 + (isFloating() ? 25 : 0);
    if (height > 0)
        m_pTileArea->setFixedHeight(height);
    UpdateAllMoveButtons();
}

void HDRPresetsDockWidget::UpdateAllMoveButtons() {
    for (int i = 0; i < m_Tiles.size(); ++i) {
        const QString category = m_Tiles[i]->m_pPostProcessing->GetCategory();
        bool up = false, down = false;
        for (int j = 0; j < m_Tiles.size(); ++j)
            if (j != i && m_Tiles[j]->m_pPostProcessing->GetCategory() == category)
                (j < i ? up : down) = true;
        m_Tiles[i]->UpdateMoveButtons(up, down);
    }
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event) {
    HDRDockWidget::resizeEvent(event);
    ReLayout();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event) {
    if (isVisible()) {
        const int width = HDRDockWidget::DockWidth();
        if (isFloating()) {
            setMinimumWidth(width);
            setMaximumWidth(QWIDGETSIZE_MAX);
        } else
            setFixedWidth(width);
    }
    m_pContent->adjustSize();
    HDRDockWidget::showEvent(event);
}

// --- selection ---

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox) {
    // The chosen tile is marked before its preset is calculated: the calculation may take seconds, and
    // the photographer must see at once which look the window is working on.
    resetLabelHighlights();
    pPresetGroupBox->SetLabelHighlight(true);
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

void HDRPresetsDockWidget::SelectFirstVisiblePreset() {
    if (!m_bAutoSelect)
        return;
    resetCalculatedStates();
    resetLabelHighlights();
    for (HDRPresetGroupBox* tile : m_Tiles)
        if (tile->m_bFilterVisible) {
            tile->SetLabelHighlight(true);
            labelClicked(tile);
            break;
        }
    ScrollToStart();
}

void HDRPresetsDockWidget::ScrollToActivePreset() {
    HDRPresetGroupBox* active = nullptr;
    for (HDRPresetGroupBox* tile : m_Tiles)
        if (tile->m_bFilterVisible && tile->IsLabelHighlighted()) {
            active = tile;
            break;
        }
    if (!active && !m_Tiles.isEmpty())
        active = m_Tiles.first();
    if (active)
        m_pTileArea->ensureWidgetVisible(active, 50, 50);
}

void HDRPresetsDockWidget::ScrollToStart() {
    m_pTileArea->horizontalScrollBar()->setValue(0);
    m_pTileArea->verticalScrollBar()->setValue(0);
}

void HDRPresetsDockWidget::ScrollToEnd() {
    m_pTileArea->horizontalScrollBar()->setValue(m_pTileArea->horizontalScrollBar()->maximum());
    m_pTileArea->verticalScrollBar()->setValue(m_pTileArea->verticalScrollBar()->maximum());
}

void HDRPresetsDockWidget::resetLabelHighlights() {
    for (HDRPresetGroupBox* tile : m_Tiles)
        tile->SetLabelHighlight(false);
}

void HDRPresetsDockWidget::resetCalculatedStates() {
    for (HDRPresetGroupBox* tile : m_Tiles)
        tile->m_bCalculated = false;
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const {
    for (HDRPresetGroupBox* tile : m_Tiles)
        if (tile->IsLabelHighlighted())
            return tile;
    return nullptr;
}

// --- thumbnails ---

void HDRPresetsDockWidget::CreateAllPreviews(bool background) {
    StopAllPreviews();
    m_bPreviewsCancelled = false;
    bool any = false;
    for (int i = m_Tiles.size() - 1; i >= 0; --i)
        if (m_Tiles[i]->m_bCalculated) {
            m_Tiles[i]->SetLabelHighlight(true);
            any = true;
        }
    if (!any)
        for (HDRPresetGroupBox* tile : m_Tiles)
            if (tile->m_bFilterVisible) {
                tile->SetLabelHighlight(true);
                break;
            }
    for (HDRPresetGroupBox* tile : m_Tiles)
        tile->m_bPreviewDone = false;
    int a = 0;
    for (int i = 0; i < m_Tiles.size(); ++i)
        if (m_Tiles[i]->IsLabelHighlighted())
            a = i;
    if (!m_Tiles.isEmpty()) {
        if (!background)
            for (HDRPresetGroupBox* tile : m_Tiles) {
                emit updatePostProcessing(tile->m_pPostProcessing, tile, true);
                tile->m_bPreviewDone = true;
            }
        else {
            emit updatePostProcessing(m_Tiles[a]->m_pPostProcessing, m_Tiles[a], true);
            m_Tiles[a]->m_bPreviewDone = true;
        }
        emit updatePostProcessing(m_Tiles[a]->m_pPostProcessing, m_Tiles[a], false);
    }
    if (background)
        m_pTimer->start(20);
    if (m_iSavedVerticalPos >= 0) {
        m_pTileArea->verticalScrollBar()->setValue(m_iSavedVerticalPos);
        m_iSavedVerticalPos = -1;
    }
    if (m_iSavedHorizontalPos >= 0) {
        m_pTileArea->horizontalScrollBar()->setValue(m_iSavedHorizontalPos);
        m_iSavedHorizontalPos = -1;
    }
}

void HDRPresetsDockWidget::createOnePreview() {
    ++m_iPreviewsInProgress;
    if (!isVisible()) {
        --m_iPreviewsInProgress;
        return;
    }
    const int filter = selectedFilterIndex();
    const QString key = filter > 0 ? m_FilterButtons[filter]->m_Category : QString();
    // Pass 1 computes the category on show, pass 2 any tile; a tile may be deleted and the thumbnails
    // stopped while one is computed (the progress service lets events run), so each pass looks again.
    for (int pass = 0; pass < 2 && !m_bPreviewsCancelled; ++pass) {
        QPointer<HDRPresetGroupBox> next;
        for (HDRPresetGroupBox* tile : m_Tiles)
            if (!tile->m_bPreviewDone &&
                (pass == 1 || key.isEmpty() || tile->m_pPostProcessing->GetCategory() == key)) {
                next = tile;
                break;
            }
        if (!next)
            continue;
        next->m_bPreviewDone = true;
        next->UpdatePostProcessingInternal();
        if (!m_bPreviewsCancelled)
            m_pTimer->start(20);
    }
    --m_iPreviewsInProgress;
}

void HDRPresetsDockWidget::StopAllPreviews() {
    // Everything runs on this thread: a thumbnail still counted as in progress lies further down the
    // stack and cannot end while we wait. Waiting would only spin for nothing, and letting events run
    // could delete what is being computed; so stop the timer and tell that thumbnail to start no other.
    m_pTimer->stop();
    if (m_iPreviewsInProgress > 0)
        m_bPreviewsCancelled = true;
}

void HDRPresetsDockWidget::ClearAllPreviews() {
    m_pTimer->stop();
    for (HDRPresetGroupBox* tile : m_Tiles)
        tile->ClearLabel();
}

void HDRPresetsDockWidget::SetAllPresetsCalculated() {
    m_pTimer->stop();
    for (HDRPresetGroupBox* tile : m_Tiles)
        tile->m_bPreviewDone = true;
}

void HDRPresetsDockWidget::SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4,
                                               bool flag, int c0, int c1, int c2, int c3) {
    for (int i = m_Tiles.size() - 1; i >= 0; --i)
        m_Tiles[i]->m_pPostProcessing->SetStructureData(type, v0, v1, v2, v3, v4, flag, c0, c1, c2, c3);
}

void HDRPresetsDockWidget::SetAllFilmTypes(int index) {
    for (int i = m_Tiles.size() - 1; i >= 0; --i)
        m_Tiles[i]->m_pPostProcessing->SetFilmTyp(index);
}

void HDRPresetsDockWidget::SetAllGreyScale(float colour, float saturation) {
    for (int i = m_Tiles.size() - 1; i >= 0; --i) {
        m_Tiles[i]->m_pPostProcessing->SetGreyScaleColor(colour);
        m_Tiles[i]->m_pPostProcessing->SetGreyScaleSaturation(saturation);
    }
}

void HDRPresetsDockWidget::combineButtonClicked() {
    HDRPresetGroupBox::Count("m_iPresetCombinerOpened");
    emit combineClicked();
}

// --- preset files ---

void HDRPresetsDockWidget::RereadAllPresets() {
    for (HDRPresetGroupBox* tile : m_Tiles) {
        tile->m_pPostProcessing->FromSettings();
        tile->m_pResetButton->setEnabled(false);
    }
}

QString HDRPresetsDockWidget::createNewPresetFilePath() {
    return CPresetFiles::NextUserPresetPath(lumivo::userFolder());
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString FilePath) {
    HDRPresetGroupBox* tile = CreateHDRPresetGroupBox(FilePath);
    EnableFilterButtons();
    if (m_FilterButtons[0]->isChecked() || m_FilterButtons[kUserButton]->isChecked())
        ReLayout();
    else {
        m_bAutoSelect = false;
        m_FilterButtons[kUserButton]->click();
        m_bAutoSelect = true;
    }
    tile->reloadClicked(true, false);
    ScrollToEnd();
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName) {
    const QString path = createNewPresetFilePath();
    const QString temp = lumivo::userFolder() + "temp.ini";
    CPostProcessing* source = pPresetGroupBox->m_pPostProcessing;
    source->SetTimeStamp(quint32(QDateTime::currentSecsSinceEpoch()));
    QFile::remove(temp);
    // ToSettings with a path keeps the source bound to its own file.
    if (!source->ToSettings(temp) || !QFile::rename(temp, path)) {
        QFile::remove(temp);
        HDRMessageBox box(this, QMessageBox::Warning, tr("Voreinstellung kopieren"),
                          tr("Die Voreinstellung konnte nicht kopiert werden."), QString(), tr("Ok"));
        box.exec();
        return;
    }
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue("DisplayName", DisplayName);
        file.setValue("Category", "user");
    }
    createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox) {
    const int index = m_Tiles.indexOf(pPresetGroupBox);
    // Built-in presets are shipped data: the panel never deletes one, whoever asks.
    if (index < 0 || !pPresetGroupBox->m_bUserPreset)
        return;
    const bool selected = pPresetGroupBox->IsLabelHighlighted();
    QFile::remove(pPresetGroupBox->m_pPostProcessing->GetSettingsPath());
    m_Tiles.removeAt(index);
    m_pTileGrid->removeWidget(pPresetGroupBox);
    // The request comes from the tile's own delete button, which is still on the stack: the tile goes
    // once control is back in the event loop.
    pPresetGroupBox->hide();
    pPresetGroupBox->disconnect(this);
    pPresetGroupBox->deleteLater();
    EnableFilterButtons();
    if (!m_FilterButtons[kUserButton]->isEnabled() && m_FilterButtons[kUserButton]->isChecked())
        m_FilterButtons[0]->click();
    else {
        ReLayout();
        if (selected)
            SelectFirstVisiblePreset();
    }
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox) {
    movePreset(pPresetGroupBox, -1);
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox) {
    movePreset(pPresetGroupBox, +1);
}

void HDRPresetsDockWidget::movePreset(HDRPresetGroupBox* tile, int step) {
    const int i = m_Tiles.indexOf(tile);
    if (i < 0)
        return;
    const QString category = tile->m_pPostProcessing->GetCategory();
    bool partner = false;
    for (int j = i + step; j >= 0 && j < m_Tiles.size() && !partner; j += step)
        partner = m_Tiles[j]->m_pPostProcessing->GetCategory() == category;
    if (!partner)
        return;
    HDRPresetGroupBox* other = m_Tiles[i + step];
    // the two files exchange their contents: what either file holds beyond its preset would be lost
    if (tile->m_bUserPreset && other->m_bUserPreset &&
        (!tile->MayOverwriteFile() || !other->MayOverwriteFile()))
        return;
    m_Tiles.swapItemsAt(i, i + step);
    // The new order lasts when both are user presets: they exchange files. A built-in preset file is
    // shipped data and is never written, so a move next to one holds for this run only.
    if (tile->m_bUserPreset && other->m_bUserPreset) {
        CPostProcessing* a = tile->m_pPostProcessing;
        CPostProcessing* b = other->m_pPostProcessing;
        const QString pathA = a->GetSettingsPath();
        a->SetSettingsPath(b->GetSettingsPath());
        b->SetSettingsPath(pathA);
        a->ToSettings();
        b->ToSettings();
    }
    ReLayout();
}

void HDRPresetsDockWidget::exportButtonClicked() {
    HDRPresetGroupBox* selected = nullptr;
    for (HDRPresetGroupBox* tile : m_Tiles)
        if (tile->IsLabelHighlighted())
            selected = tile;
    if (!selected)
        return;
    QString name = selected->m_pPostProcessing->GetDisplayNameWithCategory();
    if (name.isEmpty())
        name = tr("MyPreset");
    SFileDialogRequest request;
    request.kind = SFileDialogRequest::SAVE_FILE;
    request.title = tr("Preset exportieren");
    request.start = HDRFileDialog::StartFolder() + "/" + name;
    request.filter = "ini (*.ini)";
    const QString path = HDRFileDialog::AskOne(this, request);
    if (path.isEmpty())
        return;
    HDRFileDialog::RememberFolder(path);
    HDRPresetGroupBox::Count("m_iPresetsExported");
    selected->m_pPostProcessing->ToSettings(path);
}

int HDRPresetsDockWidget::CheckSettingsImportable(const QString& path) const {
    return CPresetFiles::CheckSettingsImportable(path, s_SettingsFolder, lumivo::userFolder());
}

void HDRPresetsDockWidget::importButtonClicked() {
    SFileDialogRequest request;
    request.kind = SFileDialogRequest::OPEN_FILES;
    request.title = tr("Presets importieren");
    request.start = HDRFileDialog::StartFolder();
    request.filter = "ini (*.ini)";
    const QStringList paths = HDRFileDialog::Ask(this, request);
    if (paths.isEmpty())
        return;
    HDRFileDialog::RememberFolder(paths.first());
    CPresetFiles::SImportSummary summary;
    QStringList faults; // what the imported files' readers left out
    for (QString path : paths) {
        path.replace('\\', '/');
        const QString fileName = path.mid(path.lastIndexOf('/') + 1);
        const int code = CheckSettingsImportable(path);
        if (code == CPresetFiles::IMPORT_OK) {
            const QString target = createNewPresetFilePath();
            if (!QFile::copy(path, target)) {
                summary.Add(CPresetFiles::IMPORT_NO_CATEGORY, fileName); // unreadable: listed as faulty
                continue;
            }
            HDRPresetGroupBox::Count("m_iPresetsImported");
            createNewPresetFromFilePath(target);
            if (const QString fault = ReadFault(m_Tiles.last()->m_pPostProcessing); !fault.isEmpty())
                faults << fault;
        }
        summary.Add(code, fileName);
    }
    const QString text = summary.Text() + (faults.isEmpty() ? QString() : "\r\n\r\n" + faults.join("\r\n"));
    HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), text, QString(),
                      tr("Ok"));
    box.exec();
}

// --- project files ---

void HDRPresetsDockWidget::SaveProject(QSettings& settings, const QString& dataFolder) const {
    int selected = -1;
    for (int i = 0; i < m_Tiles.size(); ++i)
        if (m_Tiles[i]->IsLabelHighlighted())
            selected = i;
    settings.setValue("PresetsDock/Selected", selected);
    settings.setValue("PresetsDock/ScrollVerPos", m_pTileArea->verticalScrollBar()->value());
    settings.setValue("PresetsDock/ScrollHorPos", m_pTileArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_FilterButtons.size(); ++i)
        settings.setValue(QString("Filter/Button%1").arg(i), m_FilterButtons[i]->isChecked());
    const QDir data(dataFolder);
    for (const QString& old : data.entryList(QStringList("pp_*.ini"), QDir::Files))
        QFile::remove(data.filePath(old));
    // Each copy's length goes with it, so that opening tells a copy cut short from a whole one.
    for (HDRPresetGroupBox* tile : m_Tiles)
        if (tile->m_pResetButton->isEnabled() &&
            tile->m_pPostProcessing->ToSettings(dataFolder + "/" + tile->FileName()))
            settings.setValue(copyLengthKey(tile->FileName()),
                              QFileInfo(dataFolder + "/" + tile->FileName()).size());
}

void HDRPresetsDockWidget::LoadProject(QSettings& settings, const QString& dataFolder) {
    m_ProjectNotices.clear();
    const int selected = settings.value("PresetsDock/Selected", 0).toInt();
    for (int i = 0; i < m_Tiles.size(); ++i) {
        m_Tiles[i]->m_bCalculated = i == selected;
        m_Tiles[i]->SetLabelHighlight(false);
    }
    m_iSavedVerticalPos = settings.value("PresetsDock/ScrollVerPos", 0).toInt();
    m_iSavedHorizontalPos = settings.value("PresetsDock/ScrollHorPos", 0).toInt();

    QVector<CPresetFiles::STileKey> keys;
    for (HDRPresetGroupBox* tile : m_Tiles)
        keys.append({tile->m_bUserPreset, tile->FileName(), tile->m_pPostProcessing->GetTimeStamp(),
                     tile->m_pPostProcessing->GetDisplayName()});
    const QDir data(dataFolder);
    // Folders, pipes and links under a copy's name are listed too: the user hears of each of them.
    const QStringList copies =
        data.entryList(QStringList{QString("pp_v%1_*.ini").arg(0), QStringLiteral("pp_vu_*.ini")},
                       QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QStringList unreadable; // the copies no preset can be read from, by the look's shown name
    // A copy is named as the user knows its look: by the name of the tile of its file name, and by its file
    // name only where no tile has that file.
    const auto shownName = [this](const QString& name) {
        for (const HDRPresetGroupBox* tile : std::as_const(m_Tiles))
            if (tile->FileName() == name)
                return tile->m_pPostProcessing->GetDisplayNameWithCategory();
        return name;
    };
    for (const QString& name : copies) {
        if (CPresetFiles::IsUserPreset(name))
            std::printf("%s\n", qPrintable(name));
        bool recorded = false; // projects written before the lengths were kept have none
        const qint64 whole = settings.value(copyLengthKey(name)).toLongLong(&recorded);
        const int index = CPresetFiles::MatchProjectCopy(keys, data.filePath(name), recorded ? whole : -1);
        if (index < -1) {
            unreadable << lumivo::labelled(shownName(name), CPresetFiles::ProjectCopyFault(index));
            continue;
        }
        if (index < 0)
            continue;
        HDRPresetGroupBox* tile = m_Tiles[index];
        CPostProcessing* preset = tile->m_pPostProcessing;
        const CPostProcessing kept = *preset;
        // The reader leaves out filters the program does not know, by name, and holds the rest of the
        // copy to what its filters' controls can show.
        preset->FromProjectCopy(data.filePath(name));
        // A copy that cannot be read at all gives no preset name: its tile's is given, and the tile keeps
        // the preset it had.
        if (preset->ReadNothing()) {
            unreadable << lumivo::labelled(kept.GetDisplayNameWithCategory(), preset->LastError());
            *preset = kept;
            continue;
        }
        if (const QString fault = ReadFault(preset); !fault.isEmpty())
            m_ProjectNotices << fault;
        tile->m_pResetButton->setEnabled(true);
        tile->m_pSaveButton->setEnabled(true);
    }
    // One message for all of them, so the user reads at once which looks the project could not bring back.
    if (!unreadable.isEmpty())
        m_ProjectNotices << unreadable.join(QLatin1Char('\n'));

    bool any = false;
    for (int i = 0; i < m_FilterButtons.size(); ++i) {
        const bool on = settings.value(QString("Filter/Button%1").arg(i), false).toBool();
        m_FilterButtons[i]->setChecked(on);
        any |= on;
    }
    // A project without the panel's keys would leave every filter off and the panel empty.
    if (!any)
        m_FilterButtons[0]->setChecked(true);
    EnableFilterButtons();
    if (!m_FilterButtons[kUserButton]->isEnabled() && m_FilterButtons[kUserButton]->isChecked()) {
        m_FilterButtons[0]->setChecked(true);
        m_FilterButtons[kUserButton]->setChecked(false);
    }
    filterButtonClicked();
}

void HDRPresetsDockWidget::ReportProjectNotices() {
    // Errors, so that the project's progress window stays open for the user to read them.
    for (const QString& notice : std::as_const(m_ProjectNotices))
        HDRProgressThread::AddMessage(PROGRESS_LOAD_PROJECT, notice, PROGRESS_ERROR);
    m_ProjectNotices.clear();
}

unsigned HDRPresetTimerStopHelper::m_uiRefCnt = 0;

HDRPresetTimerStopHelper::HDRPresetTimerStopHelper() {
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->PreviewTimer()->stop();
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper() {
    if (m_uiRefCnt > 0)
        --m_uiRefCnt;
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->PreviewTimer()->start(20);
}
