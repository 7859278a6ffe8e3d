// The later form's undo levels: every "Undopunkt setzen" writes the document as a project into a folder
// "temp<N>" of the per-user folder, with a display picture and a thumbnail for the timeline dock; the
// options limit how many levels stay and how much disk space must remain free. The folders themselves
// are the model's (model/projectfile.h); the dock keeps one entry per level.
#include "hdrmainwindow.h"

#include "MP_display.h"
#include "MP_preview.h"
#include "MP_render.h"
#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdroptionswindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrtimelinedockwidget.h"
#include "projectfile.h"
#include "regularfile.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace pf = projectfile;

namespace {

/// The creation time as the timeline shows it.
QString undoTimeText() {
    return QDate::currentDate().toString(Qt::TextDate) + " - " + QTime::currentTime().toString(Qt::TextDate);
}

/// The icon of "Undopunkt holen" that counts the levels.
QString undoIconName(int level) {
    if (level < 0)
        return QStringLiteral("UndoLaden");
    if (level > 9)
        return QStringLiteral("UndoLaden10p");
    return QStringLiteral("UndoLaden%1").arg(level + 1, 2, 10, QLatin1Char('0'));
}

/// The level's pictures: the source scaled into the W x H canvas on the view background, written as
/// "undo.jpg" by the caller; the canvas scaled to the 160 x 120 thumbnail. The thumbnail keeps the
/// source's numbers (the timeline converts it as it shows it); in the canvas, which a tool tip shows as
/// the file holds it, the picture is converted for the screen through the display conversion. False when
/// a buffer cannot be had.
bool makeUndoPictures(const unsigned short* source, int sw, int sh, int canvasW, int canvasH,
                      const MP_DisplayConversion* display, std::vector<unsigned short>& canvas,
                      std::vector<unsigned short>& thumb) {
    if (canvasW < 1 || canvasH < 1)
        return false;
    // shrink in small steps until the picture fits, as the level's picture always was sized
    float fw = float(sw), fh = float(sh);
    while (fw > float(canvasW) || fh > float(canvasH)) {
        fw *= 0.9999f;
        fh *= 0.9999f;
    }
    const int w = std::max(1, int(std::floor(fw + 0.5f))), h = std::max(1, int(std::floor(fh + 0.5f)));
    std::vector<unsigned short> scaled;
    try {
        if (source && sw > 0 && sh > 0)
            scaled.resize(size_t(w) * size_t(h) * 3);
        canvas.resize(size_t(canvasW) * size_t(canvasH) * 3);
        thumb.resize(size_t(pf::kUndoThumbWidth) * size_t(pf::kUndoThumbHeight) * 3);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int top = (canvasH - h) / 2, left = (canvasW - w) / 2;
    const unsigned int c = unsigned(MP_UI_GetBackgroundColor());
    const unsigned short rgb[3] = {static_cast<unsigned short>(((c >> 16) & 0xff) << 8),
                                   static_cast<unsigned short>(((c >> 8) & 0xff) << 8),
                                   static_cast<unsigned short>((c & 0xff) << 8)};
    for (size_t i = 0; i < canvas.size(); i += 3)
        std::copy(rgb, rgb + 3, canvas.begin() + std::ptrdiff_t(i));
    if (!scaled.empty()) {
        MP_MT_zoomPreviewPicture(float(w), float(h), float(w), float(sw), float(sh), 0.0f, 0.0f, float(sw),
                                 float(sh), source, scaled.data());
        for (int y = 0; y < h; ++y)
            std::copy(scaled.begin() + std::ptrdiff_t(size_t(y) * size_t(w) * 3),
                      scaled.begin() + std::ptrdiff_t(size_t(y + 1) * size_t(w) * 3),
                      canvas.begin() + std::ptrdiff_t((size_t(top + y) * size_t(canvasW) + size_t(left)) * 3));
    }
    MP_MT_zoomPreviewPicture(float(pf::kUndoThumbWidth), float(pf::kUndoThumbHeight),
                             float(pf::kUndoThumbWidth), float(canvasW), float(canvasH), 0.0f, 0.0f,
                             float(canvasW), float(canvasH), canvas.data(), thumb.data());
    if (display && !scaled.empty())
        for (int y = 0; y < h; ++y)
            MP_UI_convertRGB16ForScreen(&canvas[(size_t(top + y) * size_t(canvasW) + size_t(left)) * 3],
                                        size_t(w), *display);
    return true;
}

} // namespace

void HDRMainWindow::createTimelineDock() {
    m_pTimelineDock = new HDRTimelineDockWidget(tr("Timeline Window"), this);
    m_pTimelineDock->setObjectName("timeline_window");
    m_pTimelineDock->hide();
    HDRTimelineDockWidget::SUndoOwner owner;
    owner.undoLevel = [this] { return m_iUndoLevel; };
    owner.updateUndoActions = [this](int level) { UpdateUndoActions(level); };
    owner.saveUndoLevel = [this] { SaveUndoLevel(); };
    owner.loadUndoLevel = [this](int level) { LoadUndoLevel(level); };
    owner.changesSinceUndo = [this] { return m_iChangesSinceUndo; };
    m_pTimelineDock->SetOwner(owner);
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    connect(timelineWindowAct, &QAction::triggered, this, &HDRMainWindow::OnTimelineWindowAct);
}

void HDRMainWindow::OnTimelineWindowAct() {
    if (!m_pTimelineDock)
        return;
    if (dockWidgetArea(m_pTimelineDock) == Qt::NoDockWidgetArea)
        addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    FitTimelineBesideInfo();
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::OnTimelineWindowClosed() { timelineWindowAct->setChecked(false); }

void HDRMainWindow::resetWindowState() {
    restoreDefaultWindowState();
    if (m_pTimelineDock) {
        m_pTimelineDock->setFloating(false);
        addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    }
}

void HDRMainWindow::GetUndoPreviewSize(int& width, int& height) {
    const QSize size = HDRTimelineDockWidget::UndoPreviewSize();
    width = size.width();
    height = size.height();
}

void HDRMainWindow::UpdateUndoActions(int level) {
    m_iUndoLevel = level < 0 ? -1 : level;
    getUndoAct->setEnabled(m_iUndoLevel >= 0);
    getUndoAct->setIcon(QIcon::fromTheme(undoIconName(m_iUndoLevel), QIcon()));
}

void HDRMainWindow::CountChangeSinceUndo() {
    ++m_iChangesSinceUndo;
    if (m_iChangesSinceUndo > 2 && m_pTimelineDock)
        m_pTimelineDock->ResetLabelHighlights();
}

void HDRMainWindow::SaveUndoLevel() {
    if (!m_pExposureSeries || !m_pTimelineDock)
        return;
    // Held to the end: the timeline lets events in while it adds the entry, and a hand-over or a drop
    // that arrives then opens once the level is written whole.
    HDRCalculationScope holdsDocument;
    const int level = m_iUndoLevel + 1;
    if (level >= pf::kMaxUndoLevels) // the clean-up keeps the stack below this
        return;
    UpdateUndoActions(level);
    m_iChangesSinceUndo = 2;
    const QString folder = pf::UndoLevelFolder(level);
    // A level is a project first: what cannot be saved (the writer has said why) is no level.
    pf::RemoveDir(folder);
    if (!saveRecoveryPoint(level)) {
        pf::RemoveDir(folder);
        UpdateUndoActions(level - 1);
        updateWindowTitle();
        return;
    }

    int sw = 0, sh = 0;
    const unsigned short* source = IsCreationStage() ? GetActualHDRBuffer(&sw, &sh) : GetActualPPBuffer(&sw, &sh);
    if (!source)
        source = GetActualHDRBuffer(&sw, &sh);
    int canvasW = 0, canvasH = 0;
    GetUndoPreviewSize(canvasW, canvasH);
    std::vector<unsigned short> canvas, thumb;
    // One instant for the entry and its stamp: a project that brings the level back shows the same title.
    const QString when = undoTimeText();
    if (makeUndoPictures(source, sw, sh, canvasW, canvasH, SeriesDisplayConversion(), canvas, thumb)) {
        SaveImageFile(folder + "/undo.jpg", canvas.data(), false, canvasW, canvasH, QString(), nullptr, 98);
        // The level's folder is this save's own: whatever else stands at the names of its files was not
        // written by it. It goes, and each file is made new, never opened as it is: a named pipe there
        // would hold the window until a reader came, a link would lead the write elsewhere.
        const QString thumbFile = folder + "/undo.dat", timeFile = folder + "/datetime.ini";
        QFile::remove(thumbFile);
        QFile::remove(timeFile);
        QFile file(thumbFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.write(reinterpret_cast<const char*>(thumb.data()), pf::kUndoThumbBytes);
        m_pTimelineDock->AddEntry(thumb.data(), pf::kUndoThumbWidth, pf::kUndoThumbHeight, level, when, true);
        QSettings stamp(lumivo::SettingsPath(timeFile), QSettings::IniFormat);
        stamp.setValue("datetime", when);
    } else {
        m_pTimelineDock->AddEntry(nullptr, 0, 0, level, when, true);
    }
    getUndoAct->setEnabled(true);
    countStatistic("m_iUndoSaved");
    updateWindowTitle();
}

bool HDRMainWindow::LoadUndoLevel(int level) {
    if (level < 0 || level > m_iUndoLevel || !m_pTimelineDock)
        return false;
    // The new project before the load drops the levels' register: the stack itself stays.
    const int newest = m_iUndoLevel, last = m_pTimelineDock->m_iLastLevel;
    const bool opened = openRecoveryPoint(level);
    UpdateUndoActions(newest);
    m_pTimelineDock->m_iLastLevel = last;
    m_pTimelineDock->UpdateTitle();
    return opened;
}

void HDRMainWindow::CleanupUndoData() {
    if (!m_pTimelineDock || !m_pOptionsWindow)
        return;
    // levels are numbered below the model's bound, whatever the options allow
    const int maxLevels = std::min(m_pOptionsWindow->GetMaxUndoLevels(), pf::kMaxUndoLevels - 1);
    const double minFree =
        m_pOptionsWindow->m_pUndoSafetyMemSpinBox ? m_pOptionsWindow->m_pUndoSafetyMemSpinBox->value() : 0.0;
    const int count = m_pTimelineDock->CountLevelsToRemove(maxLevels, minFree);
    if (count <= 0)
        return;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(PROGRESS_UNDO_CLEANUP, false);
    HDRProgressThread::SetTitle(ProgressCategoryTitle(PROGRESS_UNDO_CLEANUP));
    m_pTimelineDock->RemoveOldestLevels(maxLevels, minFree, count);
}

void HDRMainWindow::resetUndoLevels() {
    m_iChangesSinceUndo = 0;
    if (m_pTimelineDock)
        m_pTimelineDock->Clear();
    UpdateUndoActions(-1);
    for (QAction* action : {setUndoAct, getUndoAct, timelineWindowAct})
        if (action)
            action->setEnabled(false);
    // presets edited in the last document start from their files again
    m_pPresetsDockWidget->RereadAllPresets();
}

void HDRMainWindow::restoreUndoLevels(const QString& dataFolder) {
    if (!m_pTimelineDock || pf::ReadUndoLevel(dataFolder) < 0)
        return;
    {
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(PROGRESS_UNDO_LOAD, false);
    HDRProgressThread::SetTitle(tr("Undo recovery"));
    HDRProgressThread::AddMessage(PROGRESS_UNDO_LOAD, 0.0f);
    const int newest = pf::RestoreUndoLevels(dataFolder, [](int i, int last) {
        HDRProgressThread::AddMessage(PROGRESS_UNDO_LOAD, float(i + 1) / float(last + 1) * 0.8f);
    });
    UpdateUndoActions(newest);
    m_pTimelineDock->Clear();
    std::vector<unsigned short> thumb(size_t(pf::kUndoThumbBytes / 2));
    for (int i = 0; i <= newest; ++i) {
        // the project's own files only: a pipe in their place would stop the window, a link lead elsewhere
        const QString level = dataFolder + QString("/temp%1").arg(i);
        const bool picture = pf::ReadUndoThumbnail(level, thumb.data());
        m_pTimelineDock->AddEntry(picture ? thumb.data() : nullptr, pf::kUndoThumbWidth, pf::kUndoThumbHeight,
                                  i, pf::ReadUndoTime(level), i == newest);
        HDRProgressThread::AddMessage(PROGRESS_UNDO_LOAD, float(i + 1) / float(newest + 1) * 0.2f + 0.8f);
    }
    HDRProgressThread::AddMessage(PROGRESS_UNDO_LOAD, 1.0f);
    }
    CleanupUndoData();
}
