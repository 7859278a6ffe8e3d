/*
 * Shows one exposure series as a group box: a thumbnail for each image, a larger preview of the
 * merged result and a context menu. Adding or removing an image changes the box's own series and
 * then refreshes thumbnails, merge and title from it. Menu choices are mostly passed on as
 * signals, since moving images concerns more than one box. Hovering and cut-and-paste share static
 * state of the batch window. The final full-size result is computed apart from all this, from a
 * list of files.
 */
#include "hdrbatchexposurewidget.h"
#include "hdrbatchwindow.h"

#include "buildform.h"
#include "exposureseries.h"
#include "hdrprogresswindow.h"
#include "labelledtext.h"
#include "hdrstylecodes.h"
#include "imageloader.h"
#include "modelservices.h"
#include "postprocessing.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// Sets the preview-mode flag for a scope and puts the old value back.
class CPreviewModeScope {
  public:
    // The old value is read before the new one is set, so nested scopes unwind to what each of
    // them found.
    explicit CPreviewModeScope(bool on) : m_bOld(modelservices::PreviewMode()) {
        modelservices::SetPreviewMode(on);
    }
    ~CPreviewModeScope() { modelservices::SetPreviewMode(m_bOld); }
    // A copy would put the old value back a second time, at the wrong moment.
    CPreviewModeScope(const CPreviewModeScope&) = delete;
    CPreviewModeScope& operator=(const CPreviewModeScope&) = delete;

  private:
    bool m_bOld;
};

} // namespace

// Draws the picture itself, centred and in its own proportions. In a 44 x 34 label a 60 x 40
// picture is scaled to 42 x 28 and drawn at (1, 3).
void _HDRExposureLabel::paintEvent(QPaintEvent*) {
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    const QPixmap scaled =
        picture.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    // a picture read with damage wears a red frame (its tool tip says why)
    if (property("damaged").toBool()) {
        painter.setPen(QPen(QColor(255, 64, 64), 2));
        // The pen is 2 pixels wide and centred on the outline, so the inset of 1 keeps the whole
        // frame inside the label.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// Builds the fixed set of labels and actions once; later changes only fill, show or hide them.
// Only window mode 0 has a check box.
HDRBatchExposureWidget::HDRBatchExposureWidget(int windowMode)
    : QGroupBox(nullptr), m_iWindowMode(windowMode) {
    setCheckable(windowMode == 0);
    setChecked(true);
    setToolTip(WrapToolTip(windowMode == 0 ? tr("gefundene Belichtungsreihe")
                                           : tr("gefundene Belichtungsreihe Browser")));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    outer->addLayout(rows);
    for (int row = 0; row < 2; ++row) {
        auto* line = new QHBoxLayout;
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        line->setSpacing(lumivo::isLaterForm() ? 0 : -2);
        rows->addLayout(line);
        // Two rows of 15 labels, appended in reading order: label k shows image k of the series.
        // Other methods index this list up to kLabels, so the two have to agree.
        for (int k = 0; k < 15; ++k) {
            auto* label = new _HDRExposureLabel(this);
            label->setScaledContents(true);
            label->setFixedSize(44, 34);
            label->setLineWidth(0);
            label->m_bCheckable = false;
            // The second row appears only once the series has more than 15 images.
            label->setVisible(row == 0);
            connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
            connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
            line->addWidget(label);
            m_ExposureLabels.append(label);
        }
    }
    outer->addSpacing(lumivo::isLaterForm() ? 15 : 40);
    m_pPreviewLabel = new _HDRExposureLabel(this);
    m_pPreviewLabel->setObjectName("m_pPreviewLabel");
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->m_bCheckable = false;
    m_pPreviewLabel->setStyleSheet(ReplaceStyleSheetCodes(
        "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
        "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: "
        "#STYLE_MAINCOLOR-2; }"));
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    outer->addWidget(m_pPreviewLabel);

    // All actions lead to one slot, which tells them apart by the sender.
    const auto action = [this](const char* icon, const QString& text) {
        auto* a = new QAction(QIcon::fromTheme(icon), text, this);
        connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pActionOpenAsProject = action("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pActionDeactivate = action("BatchSeriesDeactivate", tr("Belichtungsreihe deaktivieren"));
    m_pActionRemoveSeries = action("BatchSeriesDelete", tr("Belichtungsreihe entfernen"));
    m_pActionNewSeries = action("BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    m_pActionCut = action("BatchImageCut", tr("Bild ausschneiden"));
    m_pActionPaste = action("BatchImagePaste", tr("Bild einfügen"));
    m_pActionRemoveImage = action("BatchImageDelete", tr("Bild entfernen"));

    // the box's series is its own: it never becomes the document's series or a project participant
    m_pExposureSeries = new CExposureSeries(CExposureSeries::SDetached());
}

HDRBatchExposureWidget::~HDRBatchExposureWidget() { DeleteExposureSeries(); }

// Gives 0 without a series, so loops bounded by it don't touch a null pointer.
int HDRBatchExposureWidget::Count() const {
    return m_pExposureSeries ? int(m_pExposureSeries->Exposures().size()) : 0;
}

// The index follows the order of the array; outside 0 to 6 the result is null. The cast is needed
// because the array holds const pointers in a const method.
QAction* HDRBatchExposureWidget::Action(int k) const {
    const QAction* const all[] = {m_pActionOpenAsProject, m_pActionDeactivate, m_pActionRemoveSeries,
                                  m_pActionNewSeries,     m_pActionCut,        m_pActionPaste,
                                  m_pActionRemoveImage};
    return k >= 0 && k < 7 ? const_cast<QAction*>(all[k]) : nullptr;
}

// True means that the series has taken the image. After false it still belongs to the caller.
bool HDRBatchExposureWidget::AddExposureBatch(CExposureBatch* exposure) {
    if (!m_pExposureSeries || !exposure)
        return false;
    const int before = Count();
    if (before >= CExposureSeries::kMaxBatchExposures)
        return false; // the caller keeps (and deletes) what the series cannot hold
    m_pExposureSeries->AddExposure(exposure);
    // The series may turn an image down without saying so; an unchanged count shows it.
    if (Count() <= before)
        return false;
    RefreshExposureSeries(false);
    return true;
}

// Finds the image by the position of its label. With deleteIt false the image is handed back and
// is the caller's to keep or delete. Null means either that it was deleted or that the label shows
// no image of this series.
CExposure* HDRBatchExposureWidget::RemoveExposureBatch(HDRExposureLabel* label, bool deleteIt) {
    const int n = Count();
    for (int k = 0; k < n && k < kLabels; ++k) {
        if (m_ExposureLabels[k] != label)
            continue;
        CExposure* exposure = m_pExposureSeries->Exposures()[size_t(k)];
        {
            CPreviewModeScope preview(true); // the removal merges again, at the batch images' size
            m_pExposureSeries->Remove(exposure, deleteIt, true);
        }
        RefreshExposureSeries(false);
        return deleteIt ? nullptr : exposure;
    }
    return nullptr;
}

// Brings thumbnails, merged preview and title in line with the series. Without `forced`, a large
// series may get only its title updated, so a caller that needs the display complete has to force
// it.
void HDRBatchExposureWidget::RefreshExposureSeries(bool forced) {
    const int n = Count();
    if (n > 9 && !forced) {
        // Above nine images the costly part runs only at certain counts: 12 and 15, then 16, 20
        // and 24, then 25, 30 and so on. Adding the 13th image changes just the title.
        const int step = n <= 15 ? 3 : n <= 24 ? 4 : 5;
        if (n % step != 0) {
            GenerateFileName();
            return;
        }
    }
    // All labels are emptied first; otherwise those past the end would still show images that have
    // left the series. The first row stays visible even when empty.
    for (int k = 0; k < kLabels; ++k) {
        HDRExposureLabel* label = m_ExposureLabels[k];
        label->setStyleSheet(QString());
        label->setPixmap(QPixmap());
        label->setProperty("damaged", false);
        label->setToolTip(QString());
        label->setLineWidth(0);
        label->setVisible(k < 15);
    }
    const QString sheet = QString("QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
                                  "STYLE_BORDERRADIUS; background: rgb(%1, %2, %3); } QLabel:hover { "
                                  "border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } "
                                  "QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }")
                              .arg(46)
                              .arg(46)
                              .arg(46);
    // The style codes are the same for all labels, so they are replaced once, outside the loop.
    const QString replaced = ReplaceStyleSheetCodes(sheet);
    for (int k = 0; k < n && k < kLabels; ++k) {
        CExposure* exposure = m_pExposureSeries->Exposures()[size_t(k)];
        HDRExposureLabel* label = m_ExposureLabels[k];
        label->setPixmap(exposure->CreatePixmap(exposure->GetPreviewWidth(), exposure->GetPreviewHeight()));
        label->setStyleSheet(replaced);
        // Read by the label's paintEvent, which draws the red frame.
        label->setProperty("damaged", exposure->IsDamaged());
        if (exposure->IsDamaged())
            label->setToolTip(WrapToolTip(lumivo::labelled(CExposure::ExtractFileName(exposure->GetFilePath()),
                                                           CLoadThread::DamagedText())));
        label->setLineWidth(2);
        label->show();
    }
    // An emptied series keeps its last preview and title.
    if (n > 0) {
        // The operator comes from the batch window around the box. Without such a window nothing
        // is merged here, and only a preview buffer that already exists is shown.
        if (auto* window = qobject_cast<HDRBatchWindow*>(this->window()))
            CalculateHDR(window->currentOperator());
        if (m_pExposureSeries->GetPreviewBuffer()) {
            CPreviewModeScope preview(true);
            const QPixmap merged = m_pExposureSeries->CreatePixmap(m_pExposureSeries->GetPreviewWidth(),
                                                                   m_pExposureSeries->GetPreviewHeight());
            // the later form keeps the picture it has rather than showing an empty one
            if (!lumivo::isLaterForm() || !merged.isNull())
                m_pPreviewLabel->setPixmap(merged);
        }
        GenerateFileName();
    }
}

// Returns the label if it is the preview or stands for an image of the series, else null. Empty
// labels and a null argument thus end in null, which labelEntered relies on.
HDRExposureLabel* HDRBatchExposureWidget::FindExposureLabel(HDRExposureLabel* label) const {
    if (label == m_pPreviewLabel)
        return label;
    const int n = Count();
    for (int k = 0; k < n && k < kLabels; ++k)
        if (m_ExposureLabels[k] == label)
            return label;
    return nullptr;
}

void HDRBatchExposureWidget::DeleteExposureSeries() {
    delete m_pExposureSeries;
    // The null pointer is what the other methods check for; it also makes a second call, such as
    // the destructor's, harmless.
    m_pExposureSeries = nullptr;
}

// Without a series the result is 0, which lies below the thresholds of automatic grouping for
// usable luminances.
float HDRBatchExposureWidget::CalculateMatch(CExposureBatch* exposure) const {
    return m_pExposureSeries ? m_pExposureSeries->CalcCongruence(exposure) : 0.0f;
}

void HDRBatchExposureWidget::CalculateHDR(const SBatchOperator& op) {
    if (!m_pExposureSeries || m_pExposureSeries->Exposures().empty())
        return;
    CPreviewModeScope preview(true); // batch images have no full-size picture
    // Has to come before the merge, which would otherwise run with the operator set last time.
    m_pExposureSeries->SetOperator(op.kernel, op.parameters);
    // The argument is true as long as the series has no preview buffer.
    m_pExposureSeries->HDR(m_pExposureSeries->GetPreviewBuffer() == nullptr);
}

// Runs the preset over the merged preview and shows the outcome in the preview label. A hidden box
// is skipped. With withHDR false the existing merge is used again, which is enough when only the
// preset has changed.
void HDRBatchExposureWidget::CalculatePreview(const SBatchOperator& op, bool withHDR) {
    if (!m_pExposureSeries || m_pExposureSeries->Exposures().empty() || !isVisible())
        return;
    if (withHDR)
        CalculateHDR(op);
    // Fetched after the merge, since the merge may have created the buffer.
    unsigned short* source = m_pExposureSeries->GetPreviewBuffer();
    if (!source || !op.preset)
        return;
    CPreviewModeScope preview(true);
    const QSize size(m_pExposureSeries->GetPreviewWidth(), m_pExposureSeries->GetPreviewHeight());
    // The working buffers belong to CPostProcessing, not to this box. Loading, processing and
    // fetching the picture therefore have to follow each other without another box's run in
    // between.
    CPostProcessing::InitBuffer(source, size, size, true, m_pExposureSeries->GetColourSpace());
    op.preset->Process(unsigned(m_pExposureSeries->GetWidth()), unsigned(m_pExposureSeries->GetHeight()),
                       true);
    // The size is asked for after the preset has run and not taken from `size`, because the
    // picture is read with exactly these dimensions.
    const QSize done = CPostProcessing::GetPreviewBufferSize();
    if (CPostProcessing::GetPreviewBuffer())
        m_pPreviewLabel->setPixmap(IExposure::CreatePixmap(
            CPostProcessing::GetPreviewBuffer(), unsigned(done.width()), unsigned(done.height()),
            unsigned(done.width()), unsigned(done.height()), m_pExposureSeries->GetColourSpace()));
}

// Computes the final picture from the files alone, through a series of its own, so the box's
// thumbnails and merge stay as they are. Returns null on failure and then leaves the output
// parameters untouched. On success the pixels are those of CPostProcessing, not of the local
// series, which ends with this call.
unsigned short* HDRBatchExposureWidget::CalculateResult(const QVector<SExposure>& files, const QString& title,
                                                        const SBatchOperator& op, int* width, int* height,
                                                        QString* masterPath, int* colourSpace) {
    // the merge and the preset run at full size; the flag goes back to what it was, whatever that was
    CPreviewModeScope full(false);
    CExposureSeries series{CExposureSeries::SDetached()};
    // Set before loading, because the images may already be merged while they are added.
    series.SetOperator(op.kernel, op.parameters);
    HDRProgressThread::AddMessage(PROGRESS_BATCH, lumivo::labelled(tr("HDR Berechnung"), title),
                                  PROGRESS_NORMAL);
    // Only a message: the run goes on, and the log tells how many images are over the limit.
    if (files.size() > CExposureSeries::kMaxExposures)
        HDRProgressThread::AddMessage(
            PROGRESS_BATCH,
            lumivo::labelled(title,
                             tr("Eine Belichtungsreihe wird aus höchstens %1 Bildern berechnet; %2 von %3 "
                                "Bildern bleiben unberücksichtigt.")
                                 .arg(CExposureSeries::kMaxExposures)
                                 .arg(files.size() - CExposureSeries::kMaxExposures)
                                 .arg(files.size())),
            PROGRESS_WARNING);
    QVector<SExposure> list = files;
    {
        // The loader's lines go to the loading categories, which the run's window does not show: the files
        // that could not be read, or were read with damage, are named in its own.
        const modelservices::CErrorLines said;
        // Has to run while `said` exists, since that object gathers the error lines.
        series.AddSeries(list);
        for (const QString& line : said.Lines())
            HDRProgressThread::AddMessage(PROGRESS_BATCH, line, PROGRESS_ERROR);
    }
    // Merges only if loading has not already left a full-size buffer.
    if (!series.Exposures().empty() && !series.GetBuffer())
        series.HDR(true);
    // A missing preset counts as a failure too, as there would be nothing to produce the final
    // picture with.
    if (series.Exposures().empty() || !series.GetBuffer() || !series.GetMaster() || !op.preset) {
        // the series by its title, so that the log says which one gave no result and why
        HDRProgressThread::AddMessage(
            PROGRESS_BATCH, lumivo::labelled(title, tr("Belichtungsreihe konnte nicht geladen werden.")),
            PROGRESS_ERROR);
        return nullptr;
    }
    HDRProgressThread::AddMessage(PROGRESS_BATCH, lumivo::labelled(tr("Post Processing"), title),
                                  PROGRESS_NORMAL);
    const QSize size(series.GetWidth(), series.GetHeight());
    CPostProcessing::InitBuffer(series.GetBuffer(), size, size, false, series.GetColourSpace());
    op.preset->Process(unsigned(size.width()), unsigned(size.height()), false);
    // The picture can differ in size from the merge, so the caller has to read the pixels with the
    // width and height given back here.
    const QSize result = CPostProcessing::GetBufferSize();
    *width = result.width();
    *height = result.height();
    *masterPath = series.GetMaster()->GetFilePath();
    // The only output that may be null; the three before it are required.
    if (colourSpace)
        *colourSpace = series.GetColourSpace();
    return CPostProcessing::GetBuffer();
}

// Takes the box's title from the names of its images. An empty series keeps the title it had.
void HDRBatchExposureWidget::GenerateFileName() {
    if (!m_pExposureSeries || m_pExposureSeries->Exposures().empty())
        return;
    const QString name = m_pExposureSeries->Exposures().front()->GetFileName();
    // The part after the last dot: "a.b.tif" gives "tif". A name without a dot gives the whole
    // name, because lastIndexOf is then -1 and the cut starts at 0.
    const QString ext = name.mid(name.lastIndexOf('.') + 1);
    QString title = m_pExposureSeries->GetMergedFilename(80);
    if (HDRBatchWindow::s_uiNumExposuresPerSeries == 0)
        title += "_" + ext;
    setTitle(title);
}

// Copies the paths into a list that no longer depends on the exposure objects. An earlier list is
// replaced, and without a series it ends up empty. Only the path of an entry is filled in.
void HDRBatchExposureWidget::RememberFilePaths() {
    m_FilePaths.clear();
    if (!m_pExposureSeries)
        return;
    for (CExposure* exposure : m_pExposureSeries->Exposures()) {
        SExposure entry;
        entry.path = exposure->GetFilePath();
        m_FilePaths.append(entry);
    }
}

// Decides whether the cut image may go into this series: it has to come from another box, and both
// series must have the same full size, as their images are merged pixel by pixel.
bool HDRBatchExposureWidget::CanPaste() const {
    HDRBatchExposureWidget* from = HDRBatchWindow::s_pCurrentlyCutBatchExposure;
    if (!from || !HDRBatchWindow::s_pCurrentlyCutExposureLabel || from == this || !from->m_pExposureSeries ||
        !m_pExposureSeries)
        return false;
    const int n = Count();
    // a full series would refuse the image after it had left its own series
    return n != 5 && n < CExposureSeries::kMaxBatchExposures &&
           m_pExposureSeries->GetWidth() == from->m_pExposureSeries->GetWidth() &&
           m_pExposureSeries->GetHeight() == from->m_pExposureSeries->GetHeight();
}

// Fills the menu with actions that belong to the box, so they outlive the menu. Until the box is
// ready only deactivating is offered, and outside window mode 0 the menu then stays empty.
void HDRBatchExposureWidget::BuildContextMenu(QMenu* menu, const QPoint& position) {
    if (!m_bReady) {
        if (m_iWindowMode == 0)
            menu->addAction(m_pActionDeactivate);
        return;
    }
    // Cleared first, so that a click beside the images can't act on the label of an earlier menu.
    m_pContextLabel = nullptr;
    const int n = Count();
    // The labels are direct children of the box, so their geometry and the mouse position share
    // the same coordinates.
    for (int k = 0; k < n && k < kLabels; ++k)
        if (m_ExposureLabels[k]->isVisible() && m_ExposureLabels[k]->geometry().contains(position)) {
            m_pContextLabel = m_ExposureLabels[k];
            break;
        }
    menu->addAction(m_pActionOpenAsProject);
    menu->addSeparator();
    if (m_iWindowMode == 0) {
        menu->addAction(m_pActionDeactivate);
        menu->addAction(m_pActionRemoveSeries);
    }
    menu->addSeparator();
    menu->addAction(m_pActionNewSeries);
    // Moving out the only image would just leave an empty series behind.
    m_pActionNewSeries->setEnabled(m_pContextLabel && n > 1);
    menu->addSeparator();
    menu->addAction(m_pActionCut);
    m_pActionCut->setEnabled(m_pContextLabel != nullptr);
    menu->addAction(m_pActionPaste);
    m_pActionPaste->setEnabled(CanPaste());
    menu->addAction(m_pActionRemoveImage);
    m_pActionRemoveImage->setEnabled(m_pContextLabel != nullptr);
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Forgetting the label lets the preview come up again when the mouse enters the same thumbnail
    // after the menu.
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
    if (lumivo::isLaterForm())
        HDRBatchWindow::clearPreviewLabel(); // the floating preview would stand over the menu
    // While the menu is open, exec keeps handling events. This flag makes labelEntered and
    // labelLeft ignore them until it is taken back below.
    HDRBatchWindow::s_bContextMenuOpen = true;
    // A right click activates the box again; choosing to deactivate it then clears the check mark.
    setChecked(true);
    QMenu menu(this);
    BuildContextMenu(&menu, event->pos());
    // The chosen action's slot runs inside exec, while the label found for the menu is still the
    // current one.
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
    HDRBatchWindow::s_bContextMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

// Works only when called by a signal, as sender() is null otherwise. Apart from deactivating, the
// box changes nothing itself but tells the window through a signal which series or image is meant.
void HDRBatchExposureWidget::contextMenuClicked() {
    QObject* action = sender();
    if (action == m_pActionOpenAsProject)
        emit openSeriesAsProject();
    else if (action == m_pActionDeactivate)
        setChecked(false);
    else if (action == m_pActionRemoveSeries)
        emit removeSeries();
    else if (action == m_pActionNewSeries)
        emit createNewSeries(m_pContextLabel);
    else if (action == m_pActionCut)
        emit cutExposure(m_pContextLabel);
    else if (action == m_pActionPaste)
        emit pasteExposure();
    else if (action == m_pActionRemoveImage)
        emit removeExposure(m_pContextLabel);
}

// Shows the entered thumbnail in the one floating preview that all boxes share. Nothing happens
// before the box is ready, while a menu is open or when there is no preview label.
void HDRBatchExposureWidget::labelEntered() {
    if (!m_bReady || HDRBatchWindow::s_bContextMenuOpen || !HDRBatchWindow::s_pPreviewLabel)
        return;
    auto* label = FindExposureLabel(qobject_cast<HDRExposureLabel*>(sender()));
    if (!label || label == HDRBatchWindow::s_pCurrentExposureLabel)
        return;
    const QPixmap picture = label->pixmap();
    QLabel* preview = HDRBatchWindow::s_pPreviewLabel;
    preview->setPixmap(picture);
    // The size has to be set before the move below, which calculates with it. An empty picture
    // shrinks the preview to a single pixel.
    preview->setFixedSize(picture.isNull() ? QSize(1, 1) : picture.size());
    if (lumivo::isLaterForm()) {
        // centred over the thumbnail, its lower edge 10 pixels above the thumbnail's upper one
        const QPoint corner = label->mapToGlobal(QPoint(0, 0));
        preview->show();
        // A thumbnail 44 wide at (500, 300) and a preview of 200 x 150 give 500 + 22 - 100 = 422
        // and 300 - 150 - 10 = 140.
        preview->move(corner.x() + label->width() / 2 - preview->width() / 2,
                      corner.y() - preview->height() - 10);
    }
    HDRBatchWindow::s_pCurrentExposureLabel = label;
}

void HDRBatchExposureWidget::labelLeft() {
    if (!m_bReady || HDRBatchWindow::s_bContextMenuOpen || !HDRBatchWindow::s_pPreviewLabel)
        return;
    // When the next thumbnail is entered before the old one reports the leave, the preview already
    // belongs to the new one and must stay.
    if (sender() != HDRBatchWindow::s_pCurrentExposureLabel)
        return;
    HDRBatchWindow::clearPreviewLabel();
}
