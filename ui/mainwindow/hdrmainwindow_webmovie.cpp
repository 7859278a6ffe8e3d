// The later form's exports of the current series: a web page that animates the series' images and the
// result, and a QuickTime movie of the same frames. The frames are built by the frame sequence of
// ui/later/webmovie.h and written through the result writer; a failed write is reported, and only a page
// or movie that was written whole is handed to the desktop.
#include "hdrmainwindow.h"

#include "MP_buffers.h"
#include "MP_display.h"
#include "MP_preview.h"
#include "MP_render.h"
#include "colourprofile.h"
#include "cropdata.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrprogresswindow.h"
#include "labelledtext.h"
#include "modelservices.h"
#include "programtexts.h"
#include "resultwriter.h"
#include "safefile.h"
#include "urlopener.h"
#include "userfolder.h"
#include "webmovie.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace {

/// The date and time an export's names carry: "yyyyMMdd" and the time without its colons.
QString stamp(const QDateTime& now) {
    return now.date().toString("yyyyMMdd") + "_" + now.time().toString().remove(':');
}

/// What an export adds to the disk: the folders it creates and the files it writes where none were, so
/// that an export that fails takes them away again and leaves everything that was there before it.
class CAddedFiles {
  public:
    /// Notes a folder the export is about to create, unless it is there already.
    void Folder(const QString& path) {
        if (!QFileInfo::exists(path))
            m_Folders.prepend(path); // removed deepest first
    }
    /// Notes a file the export is about to write, unless one of that name is there already.
    void File(const QString& path) {
        if (!QFileInfo::exists(path))
            m_Files << path;
    }
    /// Removes the files noted and then the folders noted, as far as they hold nothing else.
    void Remove() const {
        for (const QString& file : m_Files)
            QFile::remove(file);
        for (const QString& folder : m_Folders)
            QDir().rmdir(folder);
    }

  private:
    QStringList m_Files, m_Folders;
};

/// One export's frames: the series' images and the result at the working size, the buffer the frames are
/// built in one after the other, and the frame resampled to the export's size.
class CFrameExport {
  public:
    enum EState { NO_SERIES, NO_MEMORY, READY };
    /// Reads the window's series and allocates the buffers for frames of the size `fit` gives, and a
    /// further picture of `extraPixels` pixels.
    EState Prepare(HDRMainWindow* window, QSize (*fit)(int, int), qint64 extraPixels = 0);
    QSize Size() const { return m_Size; }
    /// The colour space the frames are in and name (colourprofile::ESpace): the series' until set.
    int ColourSpace() const { return m_iColourSpace; }
    void SetColourSpace(int space) { m_iColourSpace = space; }
    int Count() const { return m_Sequence ? m_Sequence->Count() : 0; }
    std::vector<unsigned short>& Extra() { return m_Extra; }

    /// Turns a resampled frame into the picture to save (its size in `size`); null keeps the frame.
    using Placement = std::function<const unsigned short*(const unsigned short* frame, QSize* size)>;
    /// Builds, resamples and saves every frame under the path its index names, with progress in the
    /// export's category; stops at the first frame that could not be written, its path in `reason`.
    bool Run(const std::function<QString(int)>& path, const Placement& place, int jpegQuality,
             const SCropData* crop, QString* reason);

  private:
    /// The series' pictures; false without a series whose pictures are all there. The result is the
    /// post-processed picture in the tone-mapping stage, else (and whenever that one does not have the
    /// working size) the merged one.
    bool readSeries(HDRMainWindow* window);

    std::vector<const unsigned short*> m_Images;
    const unsigned short* m_pResult = nullptr;
    int m_iWidth = 0, m_iHeight = 0;
    QSize m_Size;
    std::unique_ptr<webmovie::CFrameSequence> m_Sequence;
    std::vector<unsigned short> m_Frame, m_Scaled, m_Extra;
    int m_iColourSpace = -1;
};

bool CFrameExport::readSeries(HDRMainWindow* window) {
    CExposureSeries* series = window->ExposureSeries();
    if (!series || series->Exposures().empty())
        return false;
    const bool preview = modelservices::PreviewMode();
    m_iWidth = preview ? series->GetPreviewWidth() : series->GetWidth();
    m_iHeight = preview ? series->GetPreviewHeight() : series->GetHeight();
    if (m_iWidth <= 0 || m_iHeight <= 0)
        return false;
    m_iColourSpace = series->GetColourSpace();
    for (int i = 0; i < int(series->Exposures().size()); ++i) {
        const CExposure* exposure = series->Exposures()[size_t(i)];
        // every image is read at the working size: one of another size is not read at all
        const QSize size = preview ? QSize(exposure->GetPreviewWidth(), exposure->GetPreviewHeight())
                                   : QSize(exposure->GetWidth(), exposure->GetHeight());
        const unsigned short* image = series->GetExposureBuffer(i);
        if (!image || size != QSize(m_iWidth, m_iHeight))
            return false;
        m_Images.push_back(image);
    }
    int w = 0, h = 0;
    m_pResult = window->GetActualHDRBuffer(&w, &h);
    if (!m_pResult || w != m_iWidth || h != m_iHeight)
        return false;
    const unsigned short* processed = window->GetActualPPBuffer(&w, &h);
    if (processed && w == m_iWidth && h == m_iHeight)
        m_pResult = processed;
    return true;
}

CFrameExport::EState CFrameExport::Prepare(HDRMainWindow* window, QSize (*fit)(int, int),
                                           qint64 extraPixels) {
    if (!readSeries(window))
        return NO_SERIES;
    m_Sequence = std::make_unique<webmovie::CFrameSequence>(m_Images, m_pResult, m_iWidth, m_iHeight);
    m_Size = fit(m_iWidth, m_iHeight);
    try {
        m_Frame.assign(size_t(m_iWidth) * size_t(m_iHeight) * 3, 0);
        m_Scaled.assign(size_t(m_Size.width()) * size_t(m_Size.height()) * 3, 0);
        m_Extra.assign(size_t(extraPixels) * 3, 0);
    } catch (const std::bad_alloc&) {
        for (std::vector<unsigned short>* buffer : {&m_Frame, &m_Scaled, &m_Extra})
            std::vector<unsigned short>().swap(*buffer);
        return NO_MEMORY;
    }
    return READY;
}

bool CFrameExport::Run(const std::function<QString(int)>& path, const Placement& place, int jpegQuality,
                       const SCropData* crop, QString* reason) {
    const int frames = Count();
    for (int i = 0; i < frames; ++i) {
        m_Sequence->Build(i, m_Frame.data());
        MP_MT_zoomPreviewPicture(float(m_Size.width()), float(m_Size.height()), float(m_Size.width()),
                                 float(m_iWidth), float(m_iHeight), 0.f, 0.f, float(m_iWidth),
                                 float(m_iHeight), m_Frame.data(), m_Scaled.data());
        resultwriter::SRequest save;
        save.path = path(i);
        save.buffer = m_Scaled.data();
        save.width = m_Size.width();
        save.height = m_Size.height();
        if (place) {
            QSize size;
            save.buffer = place(m_Scaled.data(), &size);
            save.width = size.width();
            save.height = size.height();
        }
        save.crop = crop;
        save.jpegQuality = jpegQuality;
        save.colourSpace = m_iColourSpace;
        if (!resultwriter::Save(save)) {
            *reason = save.path;
            return false;
        }
        HDRProgressThread::AddMessage(PROGRESS_EXPORT_MOVIE, float(i + 1) / float(frames) * 0.995f);
    }
    return true;
}

} // namespace

void HDRMainWindow::createWebMovieActions() {
    webAnimationAct = makeAction("webAnimationAct", "Web", tr("Web-Animation speichern..."), false, false);
    videoAct = makeAction("videoAct", "SequencePlay", tr("Video speichern..."), false, false);
    // The menu runs the panel's buttons, so that both take the group's title, author and quality.
    connect(webAnimationAct, &QAction::triggered, this, [this] {
        if (m_pPostProcessingDockWidget)
            m_pPostProcessingDockWidget->webAnimSaveButtonClicked();
    });
    connect(videoAct, &QAction::triggered, this, [this] {
        if (m_pPostProcessingDockWidget)
            m_pPostProcessingDockWidget->webAnimVideoSaveButtonClicked();
    });
    // Both export what can be saved: they follow the save action.
    connect(saveResultImageAct, &QAction::changed, this, [this] {
        webAnimationAct->setEnabled(saveResultImageAct->isEnabled());
        videoAct->setEnabled(saveResultImageAct->isEnabled());
    });
}

void HDRMainWindow::connectExports() {
    if (!m_pPostProcessingDockWidget)
        return;
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::webAnimationRequested, this,
            &HDRMainWindow::ExportWebAnimation);
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::videoRequested, this,
            &HDRMainWindow::ExportVideo);
}

void HDRMainWindow::finishExport(const QString& failed, const QString& reason, const QString& written) {
    if (reason.isEmpty()) {
        lumivo::openUrl(QUrl::fromLocalFile(written), this);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), failed + "\n" + reason, QString(), tr("Ok"));
    box.exec();
}

void HDRMainWindow::ExportWebAnimation(int jpegQuality, QString author, QString title) {
    MP_ClearBuffer();
    const QString failed = tr("Die Web-Animation konnte nicht gespeichert werden:");
    CFrameExport frames;
    const CFrameExport::EState state = frames.Prepare(this, webmovie::WebFrameSize);
    if (state != CFrameExport::READY) {
        if (state == CFrameExport::NO_MEMORY)
            finishExport(failed, tr("Nicht genügend Arbeitsspeicher."), QString());
        return;
    }

    SFileDialogRequest request;
    request.kind = SFileDialogRequest::CHOOSE_FOLDER;
    request.title = tr("Speicherpfad auswählen");
    request.start = HDRFileDialog::StartFolder(optionsFolder(HDROptionsWindow::PATH_RESULTS));
    const QString target = HDRFileDialog::AskOne(this, request);
    if (target.isEmpty())
        return;
    countStatistic("m_iWebAnimCreated");

    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = target + "/" + lumivo::programVersionName() + "_html_" + stamp(now);
    const QString page = folder + "/Web.html";
    QString reason;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(PROGRESS_EXPORT_MOVIE, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));
        const QString sequence = folder + "/ImageSequence";
        const auto path = [&sequence](int i) { return sequence + QString::asprintf("/%04d.jpg", i); };
        CAddedFiles added;
        added.Folder(folder);
        added.Folder(sequence);
        for (int i = 0; i < frames.Count(); ++i)
            added.File(path(i));
        added.File(page);
        if (!QDir().mkpath(sequence))
            reason = sequence;
        // A page is written only over a whole set of frames, so that every frame it names exists.
        if (reason.isEmpty() && frames.Run(path, nullptr, jpegQuality, nullptr, &reason)) {
            webmovie::SPage text;
            text.frames = frames.Count();
            text.pageTitle = lumivo::programVersionLine();
            text.title = title;
            text.author = author;
            // in the reader's language, as the timeline shows its days
            text.date = lumivo::shownLocale().toString(now.date(), QLocale::LongFormat);
            text.time = lumivo::shownLocale().toString(now.time(), QLocale::ShortFormat);
            text.createdWith = tr("Erstellt mit");
            text.homepage = m_strHomepageAddress;
            safefile::CReplacingFile file(page);
            if (!file.Open() || file.write(webmovie::PageText(text)) < 0 || !file.Commit())
                reason = lumivo::labelled(page, file.errorString());
        }
        // A half export is of no use to anyone: what it wrote goes (a full disk keeps nothing of it).
        if (!reason.isEmpty())
            added.Remove();
        HDRProgressThread::AddMessage(PROGRESS_EXPORT_MOVIE, 1.f);
    }
    finishExport(failed, reason, page);
}

void HDRMainWindow::ExportVideo(int jpegQuality, QString author, QString title) {
    MP_ClearBuffer();
    const QString failed = tr("Das Video konnte nicht gespeichert werden:");
    CFrameExport frames;
    const CFrameExport::EState state = frames.Prepare(
        this, webmovie::MovieFrameSize, qint64(webmovie::kCanvasWidth) * webmovie::kCanvasHeight);
    if (state != CFrameExport::READY) {
        if (state == CFrameExport::NO_MEMORY)
            finishExport(failed, tr("Nicht genügend Arbeitsspeicher."), QString());
        return;
    }

    const QDateTime now = QDateTime::currentDateTime();
    SFileDialogRequest request;
    request.kind = SFileDialogRequest::SAVE_FILE;
    request.title = tr("Video speichern");
    request.start = HDRFileDialog::StartFolder(optionsFolder(HDROptionsWindow::PATH_RESULTS)) + "/" +
                    lumivo::programVersionName() + "_" + stamp(now);
    request.filter = "Quicktime (*.mov)";
    request.defaultSuffix = "mov";
    const QString chosen = HDRFileDialog::AskOne(this, request);
    if (chosen.isEmpty())
        return;
    const QString path = webmovie::MoviePath(chosen);
    // The dialog confirmed the name it returned, not the one completed here.
    if (path != chosen && !HDRFileDialog::ConfirmOverwrite(this, path))
        return;
    countStatistic("m_iVideoCreated");

    SCropData caption;
    caption.bHasSelection = true; // the whole picture: nothing is cut away
    caption.bCaptionAtBottom = true;
    caption.bCaptionBackground = true;
    caption.iCaptionSize = 0;
    caption.strFontFamily = "Arial";
    caption.strCaption = webmovie::CaptionText(title, author);

    // Each frame sits centred on the black canvas. A player shows the frames as sRGB whatever profile they
    // carry (the primaries of BT.709): frames of a wider space are converted as the screen shows them, and
    // say sRGB.
    std::vector<unsigned short>& canvas = frames.Extra();
    const QSize fitted = frames.Size();
    const int left = webmovie::MovieFrameLeft(fitted), top = webmovie::MovieFrameTop(fitted);
    const MP_DisplayConversion* toPlayer = colourprofile::DisplayConversion(frames.ColourSpace());
    if (toPlayer)
        frames.SetColourSpace(colourprofile::SPACE_SOURCE);
    const auto place = [&](const unsigned short* frame, QSize* size) {
        std::fill(canvas.begin(), canvas.end(), 0);
        const size_t row = size_t(fitted.width()) * 3;
        for (int y = 0; y < fitted.height(); ++y)
            std::memcpy(&canvas[(size_t(y + top) * webmovie::kCanvasWidth + size_t(left)) * 3],
                        frame + size_t(y) * row, row * sizeof(unsigned short));
        if (toPlayer)
            MP_UI_convertRGB16ForScreen(canvas.data(), canvas.size() / 3, *toPlayer);
        *size = QSize(webmovie::kCanvasWidth, webmovie::kCanvasHeight);
        return static_cast<const unsigned short*>(canvas.data());
    };

    QString reason;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(PROGRESS_EXPORT_MOVIE, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
        // The frames live in a folder of their own in the per-user folder until the movie holds them.
        QTemporaryDir temporary(lumivo::userFolder() + "movie-XXXXXX");
        QStringList files;
        for (int i = 0; i < frames.Count(); ++i)
            files << temporary.filePath(QString::asprintf("%04d.jpg", i));
        if (!temporary.isValid())
            reason = lumivo::labelled(temporary.path(), temporary.errorString());
        else if (frames.Run([&files](int i) { return files[i]; }, place, jpegQuality, &caption, &reason) &&
                 !webmovie::WriteMovie(path, files, &reason) && reason.isEmpty())
            reason = path;
        HDRProgressThread::AddMessage(PROGRESS_EXPORT_MOVIE, 1.f);
    }
    finishExport(failed, reason, path);
}
