// The later form's web page and movie exports: the frame sequence, the frame sizes, the page text and the
// QuickTime container on small inputs of the test's own, then both exports through the real main window
// in a temporary home folder (the panel group, the menu actions, the files written, failures reported).
#include "document_fixture.h"

#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "hdrstatistic.h"
#include "ppwebanimation.h"
#include "safefile.h"
#include "shown_texts.h"
#include "urlopener.h"
#include "webmovie.h"

#include <QDate>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <map>

using uitest::DocumentTest;

namespace {

quint32 be32(const QByteArray& data, qint64 at) {
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(data[at + i]);
    return v;
}

/// Every atom of a movie by its path ("moov/trak/mdia/mdhd"): offset and size. Container atoms are
/// walked into; a size that leaves its parent fails the test.
std::map<QString, std::pair<qint64, qint64>> atoms(const QByteArray& data, qint64 begin, qint64 end,
                                                   const QString& parent = QString()) {
    static const QStringList containers = {"moov", "trak", "edts", "mdia", "minf", "dinf", "stbl", "udta"};
    std::map<QString, std::pair<qint64, qint64>> found;
    for (qint64 at = begin; at < end;) {
        const qint64 size = be32(data, at);
        const QString type = QString::fromLatin1(data.mid(at + 4, 4));
        EXPECT_GE(size, 8) << type.toStdString();
        EXPECT_LE(at + size, end) << type.toStdString();
        if (size < 8 || at + size > end)
            break;
        QString path = parent.isEmpty() ? type : parent + "/" + type;
        if (found.count(path))
            path += "#2";
        found[path] = {at, size};
        if (containers.contains(type)) {
            const auto inner = atoms(data, at + 8, at + size, path);
            found.insert(inner.begin(), inner.end());
        }
        at += size;
    }
    return found;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSize imageSize(const QString& path) {
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.toLocal8Bit().constData(), 0);
    if (!bitmap)
        return QSize();
    const QSize size(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    FreeImage_Unload(bitmap);
    return size;
}

// ---------------------------------------------------------------------------------------------------------
// The pieces, without a window

// The web frames keep at most 1280 columns (landscape, square) or 1024 rows (portrait); the movie fits a
// frame into its 800 x 600 canvas, centred.
TEST(WebMovieSizes, FramesFitTheirTargetsByOrientation) {
    const struct {
        int w, h;
        QSize web, movie;
        int left, top;
    } cases[] = {
        {3000, 2000, {1280, 853}, {800, 533}, 0, 33},   {2000, 3000, {682, 1024}, {400, 600}, 200, 0},
        {1280, 1280, {1280, 1280}, {600, 600}, 100, 0}, {1281, 1281, {1280, 1280}, {600, 600}, 100, 0},
        {1600, 1200, {1280, 960}, {800, 600}, 0, 0},    {640, 300, {640, 300}, {800, 375}, 0, 112},
        {900, 1000, {900, 1000}, {540, 600}, 130, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.w).arg(c.h).toStdString());
        EXPECT_EQ(webmovie::WebFrameSize(c.w, c.h), c.web);
        const QSize fitted = webmovie::MovieFrameSize(c.w, c.h);
        EXPECT_EQ(fitted, c.movie);
        EXPECT_EQ(webmovie::MovieFrameLeft(fitted), c.left);
        EXPECT_EQ(webmovie::MovieFrameTop(fitted), c.top);
    }
}

// Ten columns and three images: the strips start at columns 0, 3 and 6; each frame keeps the strips of
// the frames before it, the last five are the result. The buffer starts with other content.
TEST(WebMovieFrames, StripsRevealTheImagesOneByOneThenTheResult) {
    const int w = 10, h = 2;
    std::vector<std::vector<unsigned short>> images;
    for (unsigned short v : {1000, 2000, 3000})
        images.emplace_back(size_t(w * h * 3), v);
    const std::vector<unsigned short> result(size_t(w * h * 3), 9000);
    const webmovie::CFrameSequence sequence({images[0].data(), images[1].data(), images[2].data()},
                                            result.data(), w, h);
    ASSERT_EQ(sequence.Count(), 8);
    // the value every column shows, frame by frame
    const unsigned short expected[8][10] = {
        {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},
        {1000, 1000, 1000, 2000, 2000, 2000, 2000, 2000, 2000, 2000},
        {1000, 1000, 1000, 2000, 2000, 2000, 3000, 3000, 3000, 3000},
        {9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000},
    };
    std::vector<unsigned short> frame(size_t(w * h * 3), 7);
    for (int i = 0; i < sequence.Count(); ++i) {
        sequence.Build(i, frame.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(frame[size_t((y * w + x) * 3 + c)], expected[std::min(i, 3)][x])
                        << "frame " << i << " column " << x << " row " << y;
    }
}

// The page escapes the user's texts, declares UTF-8 and names every frame once; the heading joins title
// and author, shows either alone, or is left out.
TEST(WebMoviePage, TextsAreEscapedInUtf8AndEveryFrameIsNamed) {
    webmovie::SPage page;
    page.frames = 8;
    page.pageTitle = "HDR <Lumivo>";
    page.title = QString::fromUtf8("Zürich & <Nacht>");
    page.author = QString::fromUtf8("\"Ölund\"");
    page.createdWith = "Made with";
    page.homepage = "www.example.org/a?b=1&c=2";
    const QByteArray text = webmovie::PageText(page);
    EXPECT_TRUE(text.contains("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"));
    EXPECT_TRUE(text.contains("    AnimationArr[0][1] = 8;\n"));
    EXPECT_TRUE(text.contains(" <font size=\"6\" color=\"#cfcfcf\"> "
                              "Z\xC3\xBCrich &amp; &lt;Nacht&gt; - &quot;\xC3\x96lund&quot;</br>\n"));
    EXPECT_TRUE(text.contains(" <title>HDR &lt;Lumivo&gt;</title>"));
    EXPECT_TRUE(text.contains("<a href=\"http://www.example.org/a?b=1&amp;c=2\">"));
    EXPECT_FALSE(text.contains("<Nacht>"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(
            text.count(QString::asprintf("<img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", i, i).toUtf8()),
            1)
            << i;
    EXPECT_FALSE(text.contains("id=\"FP8\""));

    const struct {
        const char *title, *author, *heading;
    } headings[] = {{"Titel", "", "Titel"}, {"", "Autor", "Autor"}, {"T", "A", "T - A"}, {"", "", nullptr}};
    for (const auto& c : headings) {
        page.title = c.title;
        page.author = c.author;
        const QByteArray t = webmovie::PageText(page);
        EXPECT_EQ(t.contains("<font size=\"6\""), c.heading != nullptr) << c.title << "|" << c.author;
        if (c.heading) {
            EXPECT_TRUE(t.contains(QByteArray("> ") + c.heading + "</br>\n")) << c.heading;
        }
    }
}

// The container: every atom where the layout puts it with its size (the index is 680 + 4F bytes), the
// movie header, the track, its edit and the media all last one second a frame and the sample table gives
// every frame a second of the media's time, the table lists the frames and points behind the media
// header, and the vendor and writer tags are this program's own.
TEST(WebMovieContainer, IndexLayoutTimingAndTags) {
    const QVector<quint32> sizes = {1200, 34, 56789};
    const QByteArray index = webmovie::MovieIndex(sizes);
    ASSERT_EQ(index.size(), webmovie::MovieIndexSize(3));
    ASSERT_EQ(index.size(), 680 + 4 * 3);
    const auto found = atoms(index, 0, index.size());
    const std::map<QString, qint64> layout = {
        {"moov", 692},
        {"moov/mvhd", 108},
        {"moov/trak", 543},
        {"moov/trak/tkhd", 92},
        {"moov/trak/edts", 36},
        {"moov/trak/edts/elst", 28},
        {"moov/trak/mdia", 407},
        {"moov/trak/mdia/mdhd", 32},
        {"moov/trak/mdia/hdlr", 45},
        {"moov/trak/mdia/minf", 322},
        {"moov/trak/mdia/minf/vmhd", 20},
        {"moov/trak/mdia/minf/hdlr", 44},
        {"moov/trak/mdia/minf/dinf", 36},
        {"moov/trak/mdia/minf/dinf/dref", 28},
        {"moov/trak/mdia/minf/stbl", 214},
        {"moov/trak/mdia/minf/stbl/stsd", 102},
        {"moov/trak/mdia/minf/stbl/stts", 24},
        {"moov/trak/mdia/minf/stbl/stsc", 28},
        {"moov/trak/mdia/minf/stbl/stsz", 32},
        {"moov/trak/mdia/minf/stbl/stco", 20},
        {"moov/udta", 33},
        {QString::fromLatin1("moov/udta/\xA9swr"), 25},
    };
    for (const auto& [path, size] : layout) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_EQ(found.count(path), 1u);
        EXPECT_EQ(found.at(path).second, size);
    }
    EXPECT_EQ(found.size(), layout.size());
    const auto at = [&](const char* path) { return found.at(QString::fromLatin1(path)).first; };

    const qint64 mvhd = at("moov/mvhd"), mdhd = at("moov/trak/mdia/mdhd");
    // 3 frames of one second: in milliseconds in the movie's header, the track and its edit
    EXPECT_EQ(be32(index, mvhd + 20), 1000u);
    EXPECT_EQ(be32(index, mvhd + 24), 3000u);
    EXPECT_EQ(be32(index, at("moov/trak/tkhd") + 28), 3000u);
    EXPECT_EQ(be32(index, at("moov/trak/edts/elst") + 16), 3000u);
    // and as long in the media's own time scale, where the sample table gives each frame a second
    EXPECT_EQ(be32(index, mdhd + 20), 15360u);
    EXPECT_EQ(be32(index, mdhd + 24), 15360u * 3);
    const qint64 stts = at("moov/trak/mdia/minf/stbl/stts");
    EXPECT_EQ(be32(index, stts + 16), 3u);
    EXPECT_EQ(be32(index, stts + 20), 15360u);
    const qint64 stsz = at("moov/trak/mdia/minf/stbl/stsz");
    EXPECT_EQ(be32(index, stsz + 16), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(be32(index, stsz + 20 + 4 * i), sizes[i]);
    EXPECT_EQ(be32(index, at("moov/trak/mdia/minf/stbl/stco") + 16), 36u);

    const qint64 stsd = at("moov/trak/mdia/minf/stbl/stsd");
    EXPECT_EQ(index.mid(stsd + 20, 4), "jpeg");
    const QByteArray vendor = index.mid(stsd + 36, 4);
    EXPECT_EQ(vendor, QByteArray(webmovie::kVendor));
    EXPECT_NE(vendor, "FFMP");
    const QByteArray tag = index.mid(at("moov/udta/\xA9swr") + 12, 13);
    EXPECT_EQ(tag, QByteArray(webmovie::kWriterTag));
    EXPECT_FALSE(tag.startsWith("Lavf"));
    EXPECT_TRUE(tag.contains("Lumivo"));
}

// The movie holds the frame files byte for byte (a frame full of line feeds and returns included), is
// 36 + S + 680 + 4F bytes long, and a write that fails leaves the movie that was there before.
TEST(WebMovieContainer, MovieHoldsTheFramesWholeAndAFailedWriteLeavesTheOldOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<QByteArray> frames = {QByteArray("\xFF\xD8\n\r\n\x1A\x00\x0A", 8), QByteArray(3000, '\n'),
                                      QByteArray("\r\n\xFF\xD9")};
    QStringList files;
    for (int i = 0; i < frames.size(); ++i) {
        files << dir.filePath(QString::asprintf("%04d.jpg", i));
        QFile f(files.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(frames[i]);
    }
    const QString movie = dir.filePath("film.mov");
    QString error;
    ASSERT_TRUE(webmovie::WriteMovie(movie, files, &error)) << error.toStdString();
    const QByteArray data = readAll(movie);
    const qint64 s = 8 + 3000 + 4;
    ASSERT_EQ(data.size(), 36 + s + 680 + 4 * 3);
    EXPECT_EQ(data.left(36), webmovie::MovieHeader(quint32(s)));
    EXPECT_EQ(be32(data, 28), quint32(8 + s));
    EXPECT_EQ(data.mid(32, 4), "mdat");
    EXPECT_EQ(data.mid(36, s), frames[0] + frames[1] + frames[2]);
    EXPECT_EQ(data.mid(36 + s, 4 + 4).mid(4), "moov");

    for (const qint64 failAfter : {qint64(10), qint64(500), s + 100}) {
        SCOPED_TRACE(failAfter);
        safefile::SetWriteFailure(failAfter);
        error.clear();
        EXPECT_FALSE(webmovie::WriteMovie(movie, files, &error));
        safefile::SetWriteFailure(-1);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readAll(movie), data);
    }
    // a frame that is missing makes no movie, rather than one whose samples lie
    const QString other = dir.filePath("other.mov");
    EXPECT_FALSE(webmovie::WriteMovie(other, files + QStringList{dir.filePath("9999.jpg")}, &error));
    EXPECT_FALSE(QFile::exists(other));

    const struct {
        const char *chosen, *path;
    } names[] = {{"/a/Film", "/a/Film.mov"},
                 {"/a/Film.MOV", "/a/Film.MOV"},
                 {"/a/Film.mov", "/a/Film.mov"},
                 {"/a/Film.mov.jpg", "/a/Film.mov.jpg.mov"}};
    for (const auto& n : names)
        EXPECT_EQ(webmovie::MoviePath(n.chosen), n.path);
}

// ---------------------------------------------------------------------------------------------------------
// Through the main window

class WebMovieTest : public DocumentTest {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        lumivo::setUrlOpener([this](const QUrl& url) {
            m_opened << url;
            return m_bOpens;
        });
    }
    void TearDown() override {
        safefile::SetWriteFailure(-1);
        lumivo::setUrlOpener({});
        COptions::getInstance()->previewMode = true;
        modelservices::SetPreviewMode(true);
        DocumentTest::TearDown();
        if (m_bSpoke) {
            uitest::startAnew("en_GB"); // the English texts the other tests expect
        }
    }
    /// The program started anew in the user's language.
    void speak(const char* locale) {
        m_pWindow.reset();
        m_bSpoke = true;
        ASSERT_TRUE(uitest::startAnew(locale)) << locale;
    }
    /// The window with a bracket of the test's size loaded and the tone-mapping stage shown, as the user
    /// reaches the post-processing panel.
    void openSeries(int w, int h) {
        openModified(writeBracket("bracket", w, h));
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        m_pWindow->postProcessingAct->trigger();
        ASSERT_FALSE(m_pWindow->IsCreationStage());
    }
    HDRWebAnimationGroupBox* group() const { return m_pWindow->m_pPostProcessingDockWidget->WebAnimGroup(); }
    /// Types the title and the author into the group.
    void typeCaption(const QString& title, const QString& author) {
        for (auto [edit, text] :
             {std::pair{group()->TitleEdit(), title}, std::pair{group()->AuthorEdit(), author}}) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            // letters beyond ASCII come as a keyboard layout or an input method sends them
            for (const QChar ch : text)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    /// Answers the next folder or save dialog with the path; notes what it asked.
    void answerDialogs(const QString& path) {
        HDRFileDialog::SetHook([this, path](SFileDialogRequest& request) {
            m_asked << request;
            return QStringList{path};
        });
    }
    /// The boxes shown since the test began, other than the save question.
    QStringList boxes() const { return uitest::questions().boxes; }

    QList<QUrl> m_opened;
    bool m_bSpoke = false; // whether the test changed the language
    bool m_bOpens = true; // whether the desktop takes what it is handed
    QList<SFileDialogRequest> m_asked;
};

// Three images of 3000 x 2000 at full size: the page's folder holds 8 frames of 1280 x 853, its script
// counts 8, it parses and every frame it names exists; the user's texts reach it escaped, in UTF-8 with
// its charset declared; the desktop is asked to open it, and the usage counter counts it.
TEST_P(WebMovieTest, WebPageOfThreeLargeImages) {
    COptions::getInstance()->previewMode = false;
    modelservices::SetPreviewMode(false);
    ASSERT_NO_FATAL_FAILURE(openSeries(3000, 2000));
    ASSERT_TRUE(m_pWindow->webAnimationAct->isEnabled());
    typeCaption(QString::fromUtf8("Zürich & <Nacht>"), "Anna");
    EXPECT_TRUE(apptest::saveScreenshot(group(), "webmovie_panel_group"));
    const int before = m_pWindow->Statistic()->Value("m_iWebAnimCreated");
    const QString target = m_dir.filePath("web");
    QDir().mkpath(target);
    answerDialogs(target);
    const QDate dayBefore = QDate::currentDate();
    m_pWindow->webAnimationAct->trigger();
    const QDate dayAfter = QDate::currentDate();

    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked[0].kind, SFileDialogRequest::CHOOSE_FOLDER);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();
    const QStringList made = QDir(target).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    const QString prefix = QCoreApplication::translate("Program", "VERSION_NAME") + "_html_";
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(prefix) + "\\d{8}_\\d{6}$")
                    .match(made[0])
                    .hasMatch())
        << made[0].toStdString();
    const QString folder = target + "/" + made[0];
    const QStringList frames = QDir(folder + "/ImageSequence").entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(frames.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(frames[i], QString::asprintf("%04d.jpg", i));
        EXPECT_EQ(imageSize(folder + "/ImageSequence/" + frames[i]), QSize(1280, 853)) << i;
    }

    const QByteArray page = readAll(folder + "/Web.html");
    EXPECT_TRUE(page.contains("AnimationArr[0][1] = 8;"));
    EXPECT_TRUE(page.contains("charset=utf-8"));
    EXPECT_TRUE(page.contains("Z\xC3\xBCrich &amp; &lt;Nacht&gt; - Anna</br>"));
    // Qt's HTML reader takes the page; the pictures it finds are the frames, each there
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page));
    QSet<QString> named;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                named << it.fragment().charFormat().toImageFormat().name();
    EXPECT_EQ(named.size(), 8);
    for (const QString& name : named)
        EXPECT_TRUE(QFileInfo(folder + "/" + name).isFile()) << name.toStdString();
    EXPECT_TRUE(document.toPlainText().contains(QString::fromUtf8("Zürich & <Nacht> - Anna")));
    // the day in the reader's language, as a British reader writes it, not the C library's "Tue Dec 15"
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_TRUE(document.toPlainText().contains(british.toString(dayBefore, QLocale::LongFormat)) ||
                document.toPlainText().contains(british.toString(dayAfter, QLocale::LongFormat)))
        << qPrintable(document.toPlainText());

    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], QUrl::fromLocalFile(folder + "/Web.html"));
    EXPECT_EQ(m_pWindow->Statistic()->Value("m_iWebAnimCreated"), before + 1);
}

// The page tells its day in the reader's language, as the timeline does: French "mercredi 16 décembre
// 2026", German "Mittwoch, 16. Dezember 2026", not the English of the fallback.
TEST_P(WebMovieTest, WebPageTellsItsDayInTheReadersLanguage) {
    for (const char* locale : {"fr_FR", "de_DE"}) {
        ASSERT_NO_FATAL_FAILURE(speak(locale));
        ASSERT_NO_FATAL_FAILURE(openSeries(320, 240));
        const QString target = m_dir.filePath(QString("web_") + locale);
        QDir().mkpath(target);
        answerDialogs(target);
        const QDate dayBefore = QDate::currentDate();
        m_pWindow->webAnimationAct->trigger();
        const QDate dayAfter = QDate::currentDate();
        EXPECT_TRUE(boxes().isEmpty()) << locale << ": " << boxes().join(" | ").toStdString();
        const QStringList made = QDir(target).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(made.size(), 1) << locale;
        QTextDocument document;
        document.setHtml(QString::fromUtf8(readAll(target + "/" + made[0] + "/Web.html")));
        const QString page = document.toPlainText();
        const QLocale reader(locale);
        EXPECT_TRUE(page.contains(reader.toString(dayBefore, QLocale::LongFormat)) ||
                    page.contains(reader.toString(dayAfter, QLocale::LongFormat)))
            << locale << ": " << qPrintable(page);
        for (const QDate& day : {dayBefore, dayAfter}) {
            EXPECT_FALSE(page.contains(QLocale::c().dayName(day.dayOfWeek())))
                << locale << ": " << qPrintable(page);
        }
    }
}

// The movie of a 2:1 series through the panel's button: a name without extension gets ".mov"; the file
// is 36 + S + 680 + 4F bytes with S the sum of its sample sizes, the media runs 8 seconds (8 x 15360
// units at 15360 per second), and each frame is an 800 x 600 picture whose bands above and below the
// series are black.
// Chosen again without extension, the existing movie is asked about; written again over a disk that
// fills up, the failure is reported, the movie before stays and nothing is opened.
TEST_P(WebMovieTest, MovieOfTheSeriesAndAFailedRewrite) {
    ASSERT_NO_FATAL_FAILURE(openSeries(600, 300));
    typeCaption("", "");
    const int before = m_pWindow->Statistic()->Value("m_iVideoCreated");
    answerDialogs(m_dir.filePath("Film"));
    QTest::mouseClick(group()->VideoButton(), Qt::LeftButton);
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked[0].kind, SFileDialogRequest::SAVE_FILE);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();

    const QString path = m_dir.filePath("Film.mov");
    const QByteArray movie = readAll(path);
    ASSERT_GT(movie.size(), 36 + 680);
    const qint64 mdat = be32(movie, 28) - 8;
    const auto found = atoms(movie, 36 + mdat, movie.size());
    ASSERT_EQ(found.count("moov/trak/mdia/minf/stbl/stsz"), 1u);
    const qint64 stsz = found.at("moov/trak/mdia/minf/stbl/stsz").first;
    const int frames = int(be32(movie, stsz + 16));
    ASSERT_EQ(frames, 8);
    qint64 s = 0;
    for (int i = 0; i < frames; ++i) {
        const quint32 size = be32(movie, stsz + 20 + 4 * i);
        const QByteArray jpeg = movie.mid(36 + s, size);
        s += size;
        FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(jpeg.constData())),
                                                DWORD(jpeg.size()));
        FIBITMAP* picture = FreeImage_LoadFromMemory(FIF_JPEG, memory, 0);
        FreeImage_CloseMemory(memory);
        ASSERT_NE(picture, nullptr) << "frame " << i;
        EXPECT_EQ(FreeImage_GetWidth(picture), 800u);
        EXPECT_EQ(FreeImage_GetHeight(picture), 600u);
        // FreeImage rows run bottom-up: row 599 is the top; the series covers rows 100..499
        const auto grey = [picture](int top) {
            const BYTE* p = FreeImage_GetScanLine(picture, 599 - top) + 3 * 400;
            return (p[0] + p[1] + p[2]) / 3;
        };
        EXPECT_LT(grey(50), 8) << "frame " << i;
        EXPECT_GT(grey(300), 8) << "frame " << i;
        FreeImage_Unload(picture);
    }
    EXPECT_EQ(s, mdat);
    EXPECT_EQ(movie.size(), 36 + s + 680 + 4 * frames);
    const qint64 mdhd = found.at("moov/trak/mdia/mdhd").first;
    EXPECT_EQ(be32(movie, mdhd + 20), 15360u);
    EXPECT_EQ(be32(movie, mdhd + 24), 8u * 15360u);
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened[0], QUrl::fromLocalFile(path));
    EXPECT_EQ(m_pWindow->Statistic()->Value("m_iVideoCreated"), before + 1);
    // the frames were written aside and are gone
    EXPECT_TRUE(QDir(lumivo::userFolder()).entryList({"movie-*"}, QDir::Dirs).isEmpty());

    // the name completed to an existing movie is asked about; the question's no leaves it
    m_pWindow->videoAct->trigger();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].contains(path)) << boxes()[0].toStdString();
    EXPECT_EQ(readAll(path), movie);
    uitest::resetQuestions();

    // every frame is smaller than half the movie: the frames are written, the movie is not
    answerDialogs(path);
    safefile::SetWriteFailure(movie.size() / 2);
    m_pWindow->videoAct->trigger();
    safefile::SetWriteFailure(-1);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].startsWith(
        QCoreApplication::translate("HDRMainWindow", "Das Video konnte nicht gespeichert werden:")))
        << boxes()[0].toStdString();
    EXPECT_TRUE(boxes()[0].contains(path)) << boxes()[0].toStdString();
    EXPECT_EQ(readAll(path), movie);
    EXPECT_EQ(m_opened.size(), 1);
}

// Frames that cannot be written stop either export with a message; no page, no movie, nothing opened.
TEST_P(WebMovieTest, FramesThatCannotBeWrittenAreReported) {
    ASSERT_NO_FATAL_FAILURE(openSeries(320, 240));
    const struct {
        QAction* action;
        const char* message;
        QString answer;
    } exports[] = {
        {m_pWindow->webAnimationAct, "Die Web-Animation konnte nicht gespeichert werden:", m_dir.path()},
        {m_pWindow->videoAct, "Das Video konnte nicht gespeichert werden:", m_dir.filePath("Film.mov")},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.message);
        uitest::resetQuestions();
        answerDialogs(e.answer);
        safefile::SetWriteFailure(100);
        e.action->trigger();
        safefile::SetWriteFailure(-1);
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_TRUE(boxes()[0].startsWith(QCoreApplication::translate("HDRMainWindow", e.message)));
        EXPECT_TRUE(boxes()[0].contains(".jpg")) << boxes()[0].toStdString();
    }
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("Film.mov")));
    QDirIterator pages(m_dir.path(), {"Web.html"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(pages.hasNext());
}

// A web animation that fails half-way (a disk that fills up at a frame larger than the ones before it)
// reports the failure and takes away the frames and the folders it wrote; what the chosen folder held
// before stays as it was.
TEST_P(WebMovieTest, AFailedWebAnimationTakesAwayWhatItWrote) {
    ASSERT_NO_FATAL_FAILURE(openSeries(320, 240));
    // the frames' sizes, from an export that succeeds
    const QString probe = m_dir.filePath("probe");
    QDir().mkpath(probe);
    answerDialogs(probe);
    m_pWindow->webAnimationAct->trigger();
    const QStringList made = QDir(probe).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    const QFileInfoList frames =
        QDir(probe + "/" + made[0] + "/ImageSequence").entryInfoList(QDir::Files, QDir::Name);
    ASSERT_EQ(frames.size(), 8);
    // the disk fills up at the first frame larger than every frame before it
    qint64 room = frames[0].size();
    int fails = 1;
    while (fails < frames.size() && frames[fails].size() <= room)
        room = std::max(room, frames[fails++].size());
    ASSERT_LT(fails, frames.size()) << "no frame is larger than the ones before it";

    const QString target = m_dir.filePath("web");
    QDir().mkpath(target + "/older export");
    {
        QFile keep(target + "/notes.txt");
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("meine Notizen\n");
    }
    const QStringList before = QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    uitest::resetQuestions();
    answerDialogs(target);
    safefile::SetWriteFailure(room);
    m_pWindow->webAnimationAct->trigger();
    safefile::SetWriteFailure(-1);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].startsWith(
        QCoreApplication::translate("HDRMainWindow", "Die Web-Animation konnte nicht gespeichert werden:")));
    EXPECT_TRUE(boxes()[0].contains(QString::asprintf("%04d.jpg", fails))) << boxes()[0].toStdString();
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), before);
    QDirIterator left(target, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(left.hasNext());
    EXPECT_EQ(left.next(), target + "/notes.txt");
    EXPECT_FALSE(left.hasNext());
    EXPECT_EQ(m_opened.size(), 1) << "only the probe was opened";
}

// The movie plays in a standard player: ffprobe decodes 8 Motion-JPEG frames of 800 x 600, one a second,
// and reads the stream and the file as 8 seconds long. Skipped where the player's probe is not
// installed.
TEST_P(WebMovieTest, MoviePlaysInAStandardPlayer) {
    const QString probe = QStandardPaths::findExecutable("ffprobe");
    if (probe.isEmpty())
        GTEST_SKIP() << "ffprobe is not installed (package ffmpeg): the movie was not played";
    ASSERT_NO_FATAL_FAILURE(openSeries(320, 240));
    const QString path = m_dir.filePath("Spiel.mov");
    answerDialogs(path);
    typeCaption("Titel", "Autor");
    m_pWindow->videoAct->trigger();
    ASSERT_TRUE(QFile::exists(path));
    QProcess run;
    run.start(probe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                      "stream=codec_name,width,height,avg_frame_rate,nb_read_frames,duration:format=duration",
                      "-of", "default=noprint_wrappers=1", path});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    const QString errors = QString::fromUtf8(run.readAllStandardError());
    EXPECT_EQ(run.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.trimmed().isEmpty()) << errors.toStdString();
    for (const char* line :
         {"codec_name=mjpeg", "width=800", "height=600", "avg_frame_rate=1/1", "nb_read_frames=8"})
        EXPECT_TRUE(out.contains(line)) << line << "\n" << out.toStdString();
    // the stream's duration and the file's: one line each, both 8 seconds
    const QStringList durations = out.split('\n').filter(QRegularExpression("^duration="));
    ASSERT_EQ(durations.size(), 2) << out.toStdString();
    for (const QString& line : durations)
        EXPECT_DOUBLE_EQ(line.section('=', 1).toDouble(), 8.0) << line.toStdString();
}

// Before a series the exports are off; a loaded series turns them on, and a new project off again.
// A desktop without a browser or a movie player keeps both exports: each is written and the user reads
// where it lies, to open it by hand.
TEST_P(WebMovieTest, ExportsNothingOpensAreToldWithTheirPaths) {
    ASSERT_NO_FATAL_FAILURE(openSeries(320, 240));
    m_bOpens = false;
    const QString target = m_dir.filePath("web");
    QDir().mkpath(target);
    answerDialogs(target);
    m_pWindow->webAnimationAct->trigger();
    answerDialogs(m_dir.filePath("Film"));
    m_pWindow->videoAct->trigger();
    ASSERT_EQ(m_opened.size(), 2);
    const QString page = m_opened[0].toLocalFile(), movie = m_dir.filePath("Film.mov");
    EXPECT_TRUE(page.startsWith(target) && page.endsWith("/Web.html") && QFileInfo(page).isFile())
        << page.toStdString();
    EXPECT_EQ(m_opened[1], QUrl::fromLocalFile(movie));
    EXPECT_TRUE(QFileInfo(movie).isFile());
    const QString told = QCoreApplication::translate(
        "UrlOpener", "Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:");
    EXPECT_EQ(boxes(), QStringList({told + "\n\n" + page, told + "\n\n" + movie}));
}

TEST_P(WebMovieTest, ExportsFollowTheSeries) {
    open();
    QAction* actions[] = {m_pWindow->webAnimationAct, m_pWindow->videoAct};
    for (QAction* action : actions) {
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(m_pWindow->m_pFileMenu->actions().contains(action));
        EXPECT_FALSE(action->isEnabled());
    }
    ASSERT_NE(group(), nullptr);
    EXPECT_EQ(group()->JpegQuality(), 80);
    // the panel's buttons without a series ask nothing and write nothing
    answerDialogs(m_dir.path());
    group()->SaveButton()->click();
    group()->VideoButton()->click();
    EXPECT_TRUE(m_asked.isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());

    m_pWindow->loadExposureLatitude(writeBracket("bracket", 320, 240));
    m_pWindow->postProcessingAct->trigger();
    for (QAction* action : actions)
        EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(group()->isVisibleTo(m_pWindow.get()));
    m_pWindow->newProjectAct->trigger();
    for (QAction* action : actions)
        EXPECT_FALSE(action->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Later, WebMovieTest, ::testing::Values(lumivo::BuildForm::Later));

// The first form has neither the actions nor the group.
class WebMovieFirstFormTest : public DocumentTest {};
TEST_P(WebMovieFirstFormTest, HasNeitherExportActionsNorGroup) {
    open();
    EXPECT_EQ(m_pWindow->webAnimationAct, nullptr);
    EXPECT_EQ(m_pWindow->videoAct, nullptr);
    EXPECT_EQ(m_pWindow->m_pPostProcessingDockWidget->WebAnimGroup(), nullptr);
}
INSTANTIATE_TEST_SUITE_P(Vantrel, WebMovieFirstFormTest, ::testing::Values(lumivo::BuildForm::Vantrel));

} // namespace
