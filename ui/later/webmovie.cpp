// The web page's and the movie's shared frames, the page text and the QuickTime container.
#include "webmovie.h"

#include "labelledtext.h"
#include "safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <limits>

namespace webmovie {

// Four characters and the terminating zero; MovieIndex writes only the four, as the field in the
// sample description has a fixed width.
const char kVendor[5] = "LMVO";
const char kWriterTag[14] = "HDRLumivo2.26";
// Thirteen characters and the terminating zero. MovieIndex writes the thirteen and puts their
// count in front, so a longer or shorter tag would change the length of the file.
static_assert(sizeof(kWriterTag) == 14, "the writer tag keeps the container's size");

// The five extra frames all show the result, because Build returns it for each index past the
// images. Three images give eight frames, with the result at indices 3 to 7.
int FrameCount(int images) { return images + 5; }

// Limits a portrait image by its height and any other, squares included, by its width; smaller
// images are not enlarged. 4000 by 3000 becomes 1280 by 960, and 3000 by 4000 becomes 768 by 1024.
// The products are formed in 64 bits so that large sizes do not overflow.
QSize WebFrameSize(int width, int height) {
    if (width < height && height > 1024)
        return QSize(int(qint64(width) * 1024 / height), 1024);
    if (width >= height && width > 1280)
        return QSize(1280, int(qint64(height) * 1280 / width));
    return QSize(width, height);
}

// Fits the image into the canvas with its proportions kept, enlarging small images as well. An
// empty size in gives an empty QSize out.
QSize MovieFrameSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return QSize();
    int w = kCanvasWidth;
    int h = int(qint64(height) * kCanvasWidth / width);
    if (h > kCanvasHeight) {
        // Here h is still the height at full canvas width. If it came out twice as high as the
        // canvas, the width is halved, so h may be replaced only after this line.
        w = int(qint64(kCanvasWidth) * kCanvasHeight / h);
        h = kCanvasHeight;
    }
    return QSize(std::min(w, kCanvasWidth), std::min(h, kCanvasHeight));
}

// Takes over the list but not the pixels: the images and the result are borrowed and must outlive
// the sequence. All of them share the one width and height, with three values a pixel.
CFrameSequence::CFrameSequence(std::vector<const unsigned short*> images, const unsigned short* result,
                               int width, int height)
    : m_Images(std::move(images)), m_pResult(result), m_iWidth(width), m_iHeight(height) {}

// Writes only the part of the frame from a moving left edge to the right border. The strips to the
// left keep what earlier calls wrote, so the frames must be built in order, from 0, into the same
// buffer of width * height * 3 values. Frame 0 fills the whole buffer.
void CFrameSequence::Build(int index, unsigned short* frame) const {
    const size_t row = size_t(m_iWidth) * 3;
    const int n = int(m_Images.size());
    // An empty image list always ends here, so the division by n below never sees zero.
    if (index >= n) {
        std::memcpy(frame, m_pResult, row * size_t(m_iHeight) * sizeof(unsigned short));
        return;
    }
    // The edge is rounded to a whole pixel before the factor of three, so a copy never starts in
    // the middle of one. With 4 images, a width of 1000 and index 2 it is column 500, or value
    // 1500.
    const size_t left = size_t(qint64(index) * m_iWidth / n) * 3;
    const unsigned short* image = m_Images[size_t(index)];
    for (int y = 0; y < m_iHeight; ++y) {
        const size_t at = size_t(y) * row + left;
        std::memcpy(frame + at, image + at, (row - left) * sizeof(unsigned short));
    }
}

// The separator appears only between two texts. If both are empty the result is empty, and
// PageText then leaves the heading out.
QString CaptionText(const QString& title, const QString& author) {
    if (!title.isEmpty() && !author.isEmpty())
        return title + " - " + author;
    return title.isEmpty() ? author : title;
}

QByteArray PageText(const SPage& page) {
    const auto esc = [](const QString& text) { return text.toHtmlEscaped(); };
    QString home = page.homepage;
    // Without a scheme a browser would read the link as a path relative to the page.
    if (!home.contains("://"))
        home.prepend("http://");
    // In the script, AnimationArr[0] holds the frame count at 1, the current frame at 2 and the
    // timer at 3. Next advances before it shows, so the first change goes to frame 1, as frame 0
    // is already on the page; past the last frame it wraps to 0. The timer is started by the
    // image's onload, so the delay counts from the moment a frame has loaded.
    QStringList lines = {
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">",
        "<head>",
        // the texts are the user's and may hold any character: the page says how it is encoded
        " <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />",
        " <title>" + esc(page.pageTitle) + "</title>",
        "<SCRIPT language=\"JavaScript\">;",
        QString::asprintf("var DelayMs = %d;", 1000),
        "var AnimationArr = new Array ();",
        "    AnimationArr[0] = new Array ();",
        QString("    AnimationArr[0][1] = %1;").arg(page.frames),
        "    AnimationArr[0][2] = 0;",
        "    AnimationArr[0][3] = null;",
        "function StartAnimation() {",
        "    for (var i = 0; i < AnimationArr.length; i++)",
        "        Next(i);",
        "}",
        "function ShowImage(idx) {",
        "    var ImageAnimator = window.document.getElementById(\"Animation\");",
        "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);",
        "    ImageAnimator.onload = NextImage;",
        "    ImageAnimator.src = CurrentImage.src;",
        "}",
        "function Next(idx) {",
        "    AnimationArr[idx][2]++;",
        "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)",
        "        AnimationArr[idx][2] = 0;",
        "    ShowImage(idx);",
        "}",
        "function NextImage(idx) {",
        "    if (isNaN(parseInt(idx)))",
        "        idx = 0;",
        "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);",
        "}",
        "</SCRIPT>",
        "<style>",
        "    BR.clear {",
        "        height: 2px;",
        "        font-size: 2px;",
        "        clear: both;",
        "    }",
        "    #LoadAllImages {",
        "        display: none;",
        "    }",
        "    #ImageStart {",
        "        float: left;",
        "        margin: 0 0px;",
        "        padding: 3px;",
        "        border: 3px solid #808080;",
        "    }",
        "    #resolution {",
        "        float: left;",
        "        margin: 0 0px;",
        "        padding: 3px;",
        "        border: 3px solid #808080;",
        "        display: none;",
        "    }",
        "</style>",
        "</head>",
        "<body bgcolor=\"#272727\">",
        "<font face=Arial,Verdana>",
    };
    const QString heading = CaptionText(page.title, page.author);
    if (!heading.isEmpty())
        lines << " <font size=\"6\" color=\"#cfcfcf\"> " + esc(heading) + "</br>";
    lines << "<div id=\"frame\">"
          << " <br class=\"clear\" />"
          << " <div id=\"content\">"
          << "  <br class=\"clear\"/>"
          << "  <div id=\"images-container\">"
          << "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" "
             "valign=\"top\" /></div>"
          << "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>"
          << "    <br class=\"clear\"/>"
          << "  </div>"
          << " <br class=\"clear\"/>"
          << " </div>"
          << " <br class=\"clear\"/>"
          << "</div>";
    // The hidden block makes the browser load all frames in advance, and ShowImage takes each
    // address from here by its id. Frame 12 is ImageSequence/0012.jpg with the id FP12, so the
    // image files have to be numbered from 0 without gaps.
    QString all = "<div id=\"LoadAllImages\">";
    for (int i = 0; i < page.frames; ++i)
        all += QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", i, i);
    lines << all + "</div>";
    lines << " <font size=\"4\" color=\"#cfcfcf\">" + esc(page.date) + ", " + esc(page.time) +
                 "</font></br></br>";
    lines << " <font size=\"5\" color=\"#cfcfcf\">" + esc(page.createdWith) + " <a href=\"" + esc(home) +
                 "\">" + esc(page.pageTitle) + "</a></font></br>";
    lines << "</font>"
          << "</body>"
          << "<SCRIPT language=\"JavaScript\">"
          << "    window.onload = function() \t{"
          << "        StartAnimation();"
          << "    }"
          << "</SCRIPT>"
          << "</html>";
    // The bytes must be UTF-8, because the page's header declares that encoding.
    return (lines.join('\n') + '\n').toUtf8();
}

// ---------------------------------------------------------------------------------------------------------
// The QuickTime container

namespace {

/// Big-endian fields and nested atoms whose sizes are filled in when they close.
class CAtomWriter {
  public:
    void u8(quint8 v) { m_Bytes.append(char(v)); }
    // The high byte goes first whatever the machine's byte order: 0x0102 is stored as 01 02. The
    // 32-bit version builds on this one.
    void u16(quint16 v) {
        u8(quint8(v >> 8));
        u8(quint8(v));
    }
    void u32(quint32 v) {
        u16(quint16(v >> 16));
        u16(quint16(v));
    }
    void zeros(int n) { m_Bytes.append(n, '\0'); }
    void text(const char* s, int n) { m_Bytes.append(s, n); }
    // Remembers where the atom starts and writes a zero in place of its size, which is not known
    // yet. The type is exactly four characters, without a terminating zero.
    void begin(const char type[4]) {
        m_Open.append(int(m_Bytes.size()));
        u32(0);
        text(type, 4);
    }
    // Closes the innermost open atom, so each begin needs its end in reverse order. The size
    // counts from the size field itself: an atom without content gets 8, written over the
    // placeholder as 00 00 00 08.
    void end() {
        const int at = m_Open.takeLast();
        const quint32 size = quint32(m_Bytes.size() - at);
        for (int i = 0; i < 4; ++i)
            m_Bytes[at + i] = char(size >> (24 - 8 * i));
    }
    /// The unity transformation: 1.0 in 16.16 at the first and fifth place, 1.0 in 2.30 at the ninth.
    void matrix() {
        const quint32 m[9] = {0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000};
        for (quint32 v : m)
            u32(v);
    }
    /// Version 0 and flags, as one field.
    void fullHeader(quint32 flags) { u32(flags & 0x00FFFFFFu); }
    const QByteArray& bytes() const { return m_Bytes; }

  private:
    QByteArray m_Bytes;
    // The start offsets of the atoms still open, the innermost last.
    QVector<int> m_Open;
};

// Every frame stays one second on screen, as on the web page. The movie header and the track count in
// milliseconds, the media in 1/15360 s; both give the same length, and the sample table's duration of
// one frame is the media's whole second.
constexpr quint32 kMovieTimeScale = 1000;
constexpr quint32 kMediaTimeScale = 15360;

} // namespace

// Writes everything in front of the frames: 20 bytes of ftyp, 8 of wide and 8 of the mdat header,
// 36 in all. MovieIndex gives kMovieHeaderSize as the offset of the first frame, so the two must
// agree.
QByteArray MovieHeader(quint32 payload) {
    CAtomWriter w;
    w.begin("ftyp");
    w.text("qt  ", 4);
    w.u32(512);
    w.text("qt  ", 4);
    w.end();
    w.begin("wide");
    w.end();
    // The mdat header is written by hand, as its content follows later and not through this
    // writer. Its size includes these 8 bytes, so the payload must leave room for them in 32 bits.
    w.u32(payload + 8);
    w.text("mdat", 4);
    return w.bytes();
}

// Describes the frames in the order of the sizes given, which must be the order in which their
// bytes were written. The nested atoms carry their own sizes, so a field added between begin and
// end is counted without further work.
QByteArray MovieIndex(const QVector<quint32>& sizes) {
    const quint32 frames = quint32(sizes.size());
    // Eight frames give 8000 units here and 122880 in the media's scale, both eight seconds.
    const quint32 duration = kMovieTimeScale * frames;
    const quint32 mediaDuration = kMediaTimeScale * frames;
    CAtomWriter w;
    w.begin("moov");
    w.begin("mvhd");
    w.fullHeader(0);
    w.u32(0); // creation
    w.u32(0); // modification
    w.u32(kMovieTimeScale);
    w.u32(duration);
    w.u32(0x00010000); // rate 1.0
    w.u16(0x0100);     // volume 1.0
    w.zeros(10);
    w.matrix();
    w.zeros(6 * 4); // preview time and duration, poster, selection time and duration, current time
    // Has to be above the highest track number in use, which is 1.
    w.u32(2);       // next track
    w.end();

    w.begin("trak");
    w.begin("tkhd");
    w.fullHeader(3); // enabled, in the movie
    w.u32(0);
    w.u32(0);
    w.u32(1); // track 1
    w.u32(0);
    w.u32(duration);
    w.zeros(8);
    w.zeros(4 * 2); // layer, alternate group, volume, reserved
    w.matrix();
    // Width and height are 16.16 fixed-point numbers, so the whole pixels go into the upper half.
    w.u32(quint32(kCanvasWidth) << 16);
    w.u32(quint32(kCanvasHeight) << 16);
    w.end();
    // A single edit plays the whole track from its beginning at normal speed.
    w.begin("edts");
    w.begin("elst");
    w.fullHeader(0);
    w.u32(1);
    w.u32(duration);
    w.u32(0);          // media time
    w.u32(0x00010000); // rate 1.0
    w.end();
    w.end();

    w.begin("mdia");
    w.begin("mdhd");
    w.fullHeader(0);
    w.u32(0);
    w.u32(0);
    w.u32(kMediaTimeScale);
    w.u32(mediaDuration);
    w.u16(0); // language
    w.u16(0); // quality
    w.end();
    w.begin("hdlr");
    w.fullHeader(0);
    w.text("mhlr", 4);
    w.text("vide", 4);
    w.zeros(12); // manufacturer, flags, flags mask
    // The name is a counted string: this byte must equal the number of characters that follow. The
    // same holds for the 11 before DataHandler.
    w.u8(12);
    w.text("VideoHandler", 12);
    w.end();
    w.begin("minf");
    w.begin("vmhd");
    w.fullHeader(1);
    w.zeros(2 + 6); // graphics mode, colour
    w.end();
    w.begin("hdlr");
    w.fullHeader(0);
    w.text("dhlr", 4);
    w.text("url ", 4);
    w.zeros(12);
    w.u8(11);
    w.text("DataHandler", 11);
    w.end();
    w.begin("dinf");
    w.begin("dref");
    w.fullHeader(0);
    w.u32(1);
    // This entry is written without begin and end, so its size is given by hand: 4 bytes of size,
    // 4 of type and 4 of version and flags.
    w.u32(12);
    w.text("url ", 4);
    w.fullHeader(1); // the data is in this file
    w.end();
    w.end();

    w.begin("stbl");
    w.begin("stsd");
    w.fullHeader(0);
    w.u32(1);
    w.begin("jpeg");
    w.zeros(6);
    w.u16(1); // data reference
    w.u16(0); // version
    w.u16(0); // revision
    w.text(kVendor, 4);
    w.u32(512); // temporal quality
    w.u32(512); // spatial quality
    w.u16(kCanvasWidth);
    w.u16(kCanvasHeight);
    w.u32(72u << 16);
    w.u32(72u << 16);
    w.u32(0);    // data size
    w.u16(1);    // frames per sample
    w.zeros(32); // compressor name
    w.u16(24);
    w.u16(0xFFFF); // no colour table
    w.end();
    w.end();
    w.begin("stts");
    w.fullHeader(0);
    // One run is enough, since all frames last equally long.
    w.u32(1);
    w.u32(frames);
    w.u32(kMediaTimeScale); // one second a frame
    w.end();
    w.begin("stsc");
    w.fullHeader(0);
    // One entry says that from chunk 1 on each chunk holds all the frames and uses description 1.
    // With everything in a single chunk, stco below needs just one offset.
    w.u32(1);
    w.u32(1);
    w.u32(frames);
    w.u32(1);
    w.end();
    w.begin("stsz");
    w.fullHeader(0);
    // Zero means that the samples have no common size, so the table of single sizes has to follow.
    w.u32(0);
    w.u32(frames);
    for (quint32 size : sizes)
        w.u32(size);
    w.end();
    w.begin("stco");
    w.fullHeader(0);
    w.u32(1);
    // The chunk starts directly behind the bytes of MovieHeader, counted from the start of the
    // file.
    w.u32(kMovieHeaderSize);
    w.end();
    w.end(); // stbl
    w.end(); // minf
    w.end(); // mdia
    w.end(); // trak

    w.begin("udta");
    w.begin("\xA9swr");
    w.u16(quint16(sizeof(kWriterTag) - 1));
    w.u16(0x55C4);
    w.text(kWriterTag, int(sizeof(kWriterTag) - 1));
    w.end();
    w.end();
    w.end(); // moov
    return w.bytes();
}

// Works in two passes: the first measures the frames, as the header needs the total, and the
// second copies them and appends the index. Each failure returns before Commit and puts a reason
// into error, which may be null.
bool WriteMovie(const QString& path, const QStringList& frameFiles, QString* error) {
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QVector<quint32> sizes;
    qint64 payload = 0;
    for (const QString& frame : frameFiles) {
        const qint64 size = QFileInfo(frame).size();
        if (!QFileInfo(frame).isFile() || size <= 0)
            return fail(frame);
        payload += size;
        // The mdat size is the payload plus 8 and has to fit in 32 bits, so at most 4294967287
        // bytes are accepted. Testing here also makes the narrowing to quint32 below lossless.
        if (payload > qint64(std::numeric_limits<quint32>::max()) - 8)
            return fail(path);
        sizes.append(quint32(size));
    }
    safefile::CReplacingFile movie(path);
    if (!movie.Open())
        return fail(lumivo::labelled(path, movie.errorString()));
    movie.write(MovieHeader(quint32(payload)));
    for (int i = 0; i < frameFiles.size(); ++i) {
        QFile in(frameFiles[i]);
        // a frame that changed since it was measured would no longer match the sample table
        if (!in.open(QIODevice::ReadOnly))
            return fail(frameFiles[i]);
        const QByteArray bytes = in.readAll();
        if (bytes.size() != qint64(sizes[i]))
            return fail(frameFiles[i]);
        movie.write(bytes);
    }
    movie.write(MovieIndex(sizes));
    // The single writes are not checked one by one; Failed is asked once for all of them before
    // the file is committed.
    if (movie.Failed() || !movie.Commit())
        return fail(lumivo::labelled(path, movie.errorString()));
    return true;
}

// Appends the ending rather than replacing another one: "clip" becomes "clip.mov", "clip.avi"
// becomes "clip.avi.mov", and "clip.MOV" stays as it is.
QString MoviePath(const QString& chosen) {
    return chosen.endsWith(".mov", Qt::CaseInsensitive) ? chosen : chosen + ".mov";
}

} // namespace webmovie
