#pragma once
// The pieces of the later form's web page and movie exports that need no window: the frame sequence
// both share (the series' images revealed as vertical strips, then the result), the frame sizes, the
// page text and the QuickTime container that packs JPEG frames into a movie, atom by atom.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstddef>
#include <vector>

namespace webmovie {

/// Frames of an export of a series of `images` images: one per image, then five of the result.
int FrameCount(int images);

/// The size of the web page's frames for a working size: at most 1280 wide (landscape and square) or
/// 1024 high (portrait), the aspect kept by truncation.
QSize WebFrameSize(int width, int height);

/// The movie's canvas.
constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 600;
/// The size a working picture takes inside the 800 x 600 canvas.
QSize MovieFrameSize(int width, int height);
/// Where a fitted frame sits in the canvas: centred, by integer division.
inline int MovieFrameLeft(const QSize& fitted) { return (kCanvasWidth - fitted.width()) / 2; }
inline int MovieFrameTop(const QSize& fitted) { return (kCanvasHeight - fitted.height()) / 2; }

/// Builds the frames one after the other into one 16-bit RGB buffer that keeps its content between
/// frames: frame i < N copies image i from column trunc(i * W / N) to the right edge over what frame
/// i - 1 left; the last five frames are the result. The pictures are not owned.
class CFrameSequence {
  public:
    CFrameSequence(std::vector<const unsigned short*> images, const unsigned short* result, int width,
                   int height);
    int Count() const { return FrameCount(int(m_Images.size())); }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    /// Frame `index` into `frame` (width x height x 3), which holds frame index - 1 (anything for 0).
    void Build(int index, unsigned short* frame) const;

  private:
    std::vector<const unsigned short*> m_Images;
    const unsigned short* m_pResult;
    int m_iWidth, m_iHeight;
};

/// The heading of the page and the caption of the movie: title and author joined by " - ", either one
/// alone, or empty.
QString CaptionText(const QString& title, const QString& author);

/// What the page shows; every text is plain (the page escapes it).
struct SPage {
    int frames = 0;
    QString pageTitle; ///< the program's name, edition and version
    QString title, author;
    QString date, time; ///< as the export's moment reads
    QString createdWith;
    QString homepage; ///< the address the program's name links to
};
/// The animation page, as UTF-8 with its character set declared.
QByteArray PageText(const SPage& page);

/// The four characters a movie's sample description names as its vendor, and the 13-character tag that
/// names the writer in the movie's user data.
extern const char kVendor[5];
extern const char kWriterTag[14];
/// Bytes in front of the first frame: the file type, the spare atom and the media data header.
constexpr int kMovieHeaderSize = 36;
/// Size of the movie index for `frames` frames.
constexpr qint64 MovieIndexSize(int frames) { return 680 + 4 * qint64(frames); }
/// The 36 bytes in front of the frames, for frames of `payload` bytes together.
QByteArray MovieHeader(quint32 payload);
/// The movie index ("moov") for frames of these sizes, each shown for one second.
QByteArray MovieIndex(const QVector<quint32>& sizes);

/// Writes the frame files, in order, into a QuickTime movie of Motion-JPEG video beside the target and
/// puts it in place only when everything was written; false with the reason (never a partial movie).
bool WriteMovie(const QString& path, const QStringList& frameFiles, QString* error);

/// The movie's path for a chosen name: ".mov" appended unless it ends so in any case.
QString MoviePath(const QString& chosen);

} // namespace webmovie
