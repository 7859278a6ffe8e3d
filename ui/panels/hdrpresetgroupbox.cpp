/*
 * Implements the preset tile and its clickable thumbnail. Binding a path loads the file into the
 * tile's model; rendering then sends the series' preview image through that model into working
 * buffers shared by all tiles, and the result is converted into the label's pixmap. Renaming,
 * saving and resetting act on the tile's own model and file, whereas copying, deleting and moving
 * are just announced by signals for the owner to carry out. The save and reset buttons are
 * switched off whenever model and file have been brought together again.
 */
#include "hdrpresetgroupbox.h"

#include "MP_render.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrpostprocessingdockwidget.h"
#include "postprocessing.h"
#include "presetfiles.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both hooks are shared by every tile and by the static helpers; while one is empty, AskText()
// shows its dialog and Count() does nothing.
HDRPresetGroupBox::TextHook s_TextHook;
HDRPresetGroupBox::CountHook s_CountHook;

const char* const kDialogSheet = "QPushButton{min-width:50px; min-height: 20px}";

} // namespace

HDRPresetLabel::HDRPresetLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    UpdateStyle(false);
}

// Keeps state and frame together; calling UpdateStyle() alone changes the look but not what
// IsChecked() reports.
void HDRPresetLabel::SetChecked(bool checked) {
    m_bChecked = checked;
    UpdateStyle(checked);
}

void HDRPresetLabel::UpdateStyle(bool selected) {
    setStyleSheet(selected ? QStringLiteral("QLabel { border: %1px solid #e8a020; background: #202020; }")
                                 .arg(m_uiSelectedBorderWidth)
                           : QStringLiteral("QLabel { border: 1px solid #505050; background: #202020; }"));
}

// A click counts on release of the left button inside the label, so pressing and then dragging off
// the label cancels it.
void HDRPresetLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // The owner hears the click first and clears every highlight; the label then takes its own.
    emit clicked();
    // With m_bStayChecked a second click leaves a checked label checked; without it the same click
    // would uncheck it.
    if (m_bCheckable)
        SetChecked(m_bStayChecked ? true : !m_bChecked);
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent) : QGroupBox(parent) {
    m_pPostProcessing = new CPostProcessing();
    const bool later = lumivo::isLaterForm();
    auto* line = new QHBoxLayout(this);
    // Ties the tile to its layout's size hint, so it shrinks or grows as buttons are hidden or
    // shown.
    line->setSizeConstraint(QLayout::SetFixedSize);
    if (!later)
        line->setSpacing(8);

    m_pLabel = new HDRPresetLabel(this);
    m_pLabel->setFixedSize(LabelSize());
    // The tiles act like radio buttons: a click can select but not deselect, and clearing the
    // others is up to the owner.
    m_pLabel->m_bStayChecked = true;
    m_pLabel->m_uiSelectedBorderWidth = 3;
    // labelClicked names both a slot without arguments and a signal with the tile as argument;
    // qOverload<> picks the slot.
    connect(m_pLabel, &HDRPresetLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));
    line->addWidget(m_pLabel);

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(later ? 3 : 15);
    line->addLayout(column);
    // Icon name, tool tip, the character shown while the icon theme has no such icon.
    const auto button = [this, column](QPushButton*& member, const char* icon, const QString& tip,
                                       const char* glyph, void (HDRPresetGroupBox::*slot)()) {
        member = new QPushButton(this);
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
        // Without a themed icon the glyph stands in, and the padding is dropped so that it fits
        // into the 18 by 18 button.
        if (themed.isNull()) {
            member->setText(QString::fromUtf8(glyph));
            member->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
        } else
            member->setIcon(themed);
        member->setMaximumSize(18, 18);
        member->setToolTip(WrapToolTip(tip));
        connect(member, &QPushButton::clicked, this, slot);
        column->addWidget(member);
    };
    button(m_pCopyButton, "PresetCopy", tr("Duplizieren"), "+", &HDRPresetGroupBox::copyClicked);
    button(m_pResetButton, "PresetToDefault", tr("Zurücksetzen"), "\u21ba",
           &HDRPresetGroupBox::reloadButtonClicked);
    button(m_pSaveButton, "PresetSave", tr("Einstellungen speichern"), "S", &HDRPresetGroupBox::saveClicked);
    button(m_pRenameButton, "PresetEdit", tr("Umbenennen"), "\u270e", &HDRPresetGroupBox::renameClicked);
    button(m_pDeleteButton, "PresetDelete", tr("Löschen"), "\u00d7", &HDRPresetGroupBox::deleteClicked);
    auto* gap = new QLabel(this);
    gap->setFixedSize(8, later ? 13 : 25);
    column->addWidget(gap);
    button(m_pUpButton, "PresetUp", tr("Nach oben schieben"), "\u25b2", &HDRPresetGroupBox::moveUpClicked);
    button(m_pDownButton, "PresetDown", tr("Nach unten schieben"), "\u25bc",
           &HDRPresetGroupBox::moveDownClicked);
    adjustSize();
}

HDRPresetGroupBox::~HDRPresetGroupBox() {
    // the expert panel must not keep showing a preset that is gone
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->ForgetPostProcessing(m_pPostProcessing);
    delete m_pPostProcessing;
}

QSize HDRPresetGroupBox::LabelSize() { return QSize(lumivo::isLaterForm() ? 210 : 230, 160); }

// `text` carries the offered text in and the answer out; when the dialog is cancelled it stays
// unchanged and the result is false.
bool HDRPresetGroupBox::AskText(QWidget* parent, const QString& title, const QString& label, QString& text) {
    if (s_TextHook)
        return s_TextHook(text);
    HDRInputDialog dialog(parent, title, label, text, tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QString::fromLatin1(kDialogSheet));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

void HDRPresetGroupBox::SetTextHook(TextHook hook) { s_TextHook = std::move(hook); }
void HDRPresetGroupBox::SetCountHook(CountHook hook) { s_CountHook = std::move(hook); }
void HDRPresetGroupBox::Count(const char* name) {
    if (s_CountHook)
        s_CountHook(name);
}

// Loads the file into the model, replacing any unsaved edits. The path must be set before
// FromSettings(), which reads the bound file, and the title comes last because it uses the loaded
// name.
void HDRPresetGroupBox::SetSettingsPath(const QString& path) {
    m_bUserPreset = CPresetFiles::IsUserPreset(path);
    m_pRenameButton->setVisible(m_bUserPreset);
    m_pSaveButton->setVisible(m_bUserPreset);
    m_pDeleteButton->setVisible(m_bUserPreset);
    // Model and file agree right after loading, so there is nothing to reset or save yet.
    m_pResetButton->setEnabled(false);
    m_pSaveButton->setEnabled(false);
    // The move buttons are hidden at every binding, and UpdateMoveButtons() just enables or
    // disables them; an owner that wants them has to show them afterwards.
    m_pUpButton->hide();
    m_pDownButton->hide();
    m_pPostProcessing->SetSettingsPath(path);
    m_pPostProcessing->FromSettings();
    updateTitle();
}

QString HDRPresetGroupBox::FileName() const {
    return QFileInfo(m_pPostProcessing->GetSettingsPath()).fileName();
}

// The title is a copy of the model's name, so this has to run after every load or rename that
// should show.
void HDRPresetGroupBox::updateTitle() { setTitle(m_pPostProcessing->GetDisplayNameWithCategory()); }

// Without a series or preview buffer the old thumbnail stays. The three steps belong together: the
// working buffers are static, so another tile's rendering in between would put its picture on this
// label.
void HDRPresetGroupBox::UpdatePostProcessingInternal() {
    CExposureSeries* series = g_pExposureSeries;
    if (!series || !series->GetPreviewBuffer())
        return;
    CPostProcessing::InitBuffer(series->GetPreviewBuffer(),
                                QSize(series->GetPreviewWidth(), series->GetPreviewHeight()),
                                m_pLabel->size(), true, series->GetColourSpace());
    // The size passed here is that of the full image, not of the preview that InitBuffer()
    // received.
    m_pPostProcessing->Process(unsigned(series->GetWidth()), unsigned(series->GetHeight()), true);
    UpdateLabelPixmap();
}

void HDRPresetGroupBox::UpdateLabelPixmap() {
    const unsigned short* buffer = CPostProcessing::GetPreviewBuffer();
    const QSize size = CPostProcessing::GetPreviewBufferSize();
    if (!buffer || size.width() < 1 || size.height() < 1)
        return;
    // the result is in the series' colour space; the tile shows it as the preview does
    QImage picture(size, QImage::Format_RGB32);
    // The converter gets the row stride in pixels, not bytes: a picture 230 pixels wide has 920
    // bytes per line, and 920 / 4 gives 230.
    MP_UI_previewColorSimple(size.width(), size.height(), int(picture.bytesPerLine() / 4), size.width(),
                             size.height(), 0.0f, 0.0f, float(size.width()), float(size.height()), buffer,
                             reinterpret_cast<unsigned int*>(picture.bits()), SeriesDisplayConversion());
    m_pLabel->setPixmap(QPixmap::fromImage(picture));
}

void HDRPresetGroupBox::ClearLabel() { m_pLabel->clear(); }

// Sets the state directly, so it emits no click and works even when m_bCheckable is off.
void HDRPresetGroupBox::SetLabelHighlight(bool highlight) { m_pLabel->SetChecked(highlight); }
bool HDRPresetGroupBox::IsLabelHighlighted() const { return m_pLabel->IsChecked(); }

void HDRPresetGroupBox::UpdateMoveButtons(bool up, bool down) {
    m_pUpButton->setEnabled(up);
    m_pDownButton->setEnabled(down);
}

void HDRPresetGroupBox::HideAllButtons() {
    for (QPushButton* b : {m_pDownButton, m_pUpButton, m_pRenameButton, m_pDeleteButton, m_pResetButton,
                           m_pSaveButton, m_pCopyButton})
        b->hide();
    // Changes just the frame; IsLabelHighlighted() goes on reporting the state set before.
    m_pLabel->UpdateStyle(false);
}

void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

// The question is asked only if the model reports itself cut; otherwise the left operand is
// already true and no dialog appears.
bool HDRPresetGroupBox::MayOverwriteFile() {
    return !m_pPostProcessing->IsCut() ||
           askYesNo(tr("Voreinstellung speichern"),
                    tr("Die Datei der Voreinstellung \"%1\" enthält mehr, als die Voreinstellung fassen "
                       "kann. Wird sie gespeichert, geht der Rest der Datei verloren. Trotzdem speichern?"));
}

void HDRPresetGroupBox::renameClicked() {
    QString name = m_pPostProcessing->GetDisplayName();
    if (!AskText(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"), name))
        return;
    // the new name is written at once: a preset that may not be written keeps its old one
    if (m_bUserPreset && !MayOverwriteFile())
        return;
    Count("m_iPresetRenamed");
    m_pPostProcessing->SetDisplayName(name);
    // Renaming a user preset also writes its pending edits, as this is the same call saving uses.
    // A built-in preset takes the new name in memory alone.
    if (m_bUserPreset)
        m_pPostProcessing->ToSettings();
    updateTitle();
    saveClicked();
}

void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, lumivo::isLaterForm()); }

// Declining the question leaves the edits untouched.
void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload) {
    if (askforreload && !askYesNo(tr("Voreinstellung zurücksetzen"),
                                  tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")))
        return;
    m_pPostProcessing->FromSettings();
    // Set after loading and before the signal, so that the owner finds the flag when it handles
    // labelClicked.
    m_pPostProcessing->m_bForceUpdate = bForceUpdate;
    m_pResetButton->setEnabled(false);
    m_pSaveButton->setEnabled(false);
    emit labelClicked(this);
    // Follows the signal for the same reason as in a mouse click: the owner clears the highlights
    // first, and the reverse order would lose this one.
    SetLabelHighlight(true);
}

void HDRPresetGroupBox::saveClicked() {
    // Built-in presets are shipped data: they are never written, whatever asks.
    if (m_bUserPreset) {
        if (!MayOverwriteFile())
            return; // unsaved, as the buttons still say
        m_pPostProcessing->ToSettings();
    }
    // Reached for built-in presets too: their buttons go off although nothing was written, and the
    // edits remain in memory.
    m_pResetButton->setEnabled(false);
    m_pSaveButton->setEnabled(false);
}

// Suggests the current name with the copy suffix, for example "X (Kopie)" for "X". A cancelled
// copy is neither counted nor announced.
void HDRPresetGroupBox::copyClicked() {
    QString name = m_pPostProcessing->GetDisplayName() + " (" + tr("Kopie") + ")";
    if (!AskText(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"), name))
        return;
    Count("m_iPresetCreated");
    emit copyPresetClicked(this, name);
}

// `question` has to contain %1, which receives the display name. The answer is taken from
// YesClicked(), not from the result of exec().
bool HDRPresetGroupBox::askYesNo(const QString& title, const QString& question) {
    HDRMessageBox box(this, QMessageBox::Question, title, question.arg(m_pPostProcessing->GetDisplayName()),
                      tr("Ja"), tr("Nein"));
    box.setStyleSheet(QString::fromLatin1(kDialogSheet));
    box.exec();
    return box.YesClicked();
}

void HDRPresetGroupBox::deleteClicked() {
    if (!askYesNo(tr("Voreinstellung löschen"),
                  tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")))
        return;
    Count("m_iPresetDeleted");
    // The tile removes neither itself nor its file. The signal stays the last statement, so no
    // member is used after a receiver may have destroyed the tile.
    emit deletePresetClicked(this);
}

// Counts the request and passes it on; the tile does not know its position, which is why the owner
// sets the limits through UpdateMoveButtons().
void HDRPresetGroupBox::moveUpClicked() {
    Count("m_iPresetResorted");
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked() {
    Count("m_iPresetResorted");
    emit movePresetDownClicked(this);
}
