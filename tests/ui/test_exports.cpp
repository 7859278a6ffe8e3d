// The later form's exports of the result through the real main window: the synthetic bracket handed to
// the external editor, the depth map of the merge, and printing into a PDF printer. The dialogs are
// answered through the frame's seams, the pictures are read back from the files written.
#include "document_fixture.h"

#include "MP_state.h"
#include "app_fixture.h"
#include "fibitmap.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "progresswatch.h"
#include "ui_input.h"
#include "safefile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMap>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace {

using testimg::Bitmap;

/// A 16-bit RGB picture read back from a file (rows top-down).
struct SPicture {
    int width = 0, height = 0, bpp = 0;
    std::vector<unsigned short> rgb;
    unsigned short at(int x, int y, int c) const {
        return rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)];
    }
};

SPicture readPicture(const QString& path) {
    SPicture p;
    const QByteArray name = QFile::encodeName(path);
    Bitmap b(FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0));
    if (!b)
        return p;
    p.bpp = int(FreeImage_GetBPP(b.get()));
    Bitmap b16(FreeImage_ConvertToRGB16(b.get()));
    if (!b16)
        return p;
    p.width = int(FreeImage_GetWidth(b16.get()));
    p.height = int(FreeImage_GetHeight(b16.get()));
    p.rgb.resize(size_t(p.width) * size_t(p.height) * 3);
    for (int y = 0; y < p.height; ++y) {
        const auto* line =
            reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b16.get(), p.height - 1 - y));
        for (int x = 0; x < p.width; ++x) {
            unsigned short* d = &p.rgb[(size_t(y) * size_t(p.width) + size_t(x)) * 3];
            d[0] = line[x].red;
            d[1] = line[x].green;
            d[2] = line[x].blue;
        }
    }
    return p;
}

double meanGreen(const SPicture& p) {
    double sum = 0;
    for (size_t i = 1; i < p.rgb.size(); i += 3)
        sum += p.rgb[i];
    return p.rgb.empty() ? 0 : sum / double(p.rgb.size() / 3);
}

std::mutex s_Lock;
std::vector<SMessage> s_Messages;
QStringList s_Boxes;

class ExportsTest : public uitest::DocumentTest {
  protected:
    void SetUp() override {
        uitest::DocumentTest::SetUp();
        {
            std::lock_guard<std::mutex> lock(s_Lock);
            s_Messages.clear();
            s_Boxes.clear();
        }
        // what the progress window shows, after its category filter
        HDRProgressWindow::SetShownTap([](const SMessage& m) {
            std::lock_guard<std::mutex> lock(s_Lock);
            s_Messages.push_back(m);
        });
        m_out = m_dir.filePath("out");
        QDir().mkpath(m_out);
        m_record = m_dir.filePath("editor-arguments.bin");
        qputenv("LUMIVO_ARGRECORDER_OUT", m_record.toLocal8Bit());
        HDRFileDialog::SetHook([this](SFileDialogRequest& request) {
            m_requests.push_back(request);
            const QString answer = m_answers.value(request.title);
            return answer.isEmpty() ? QStringList() : QStringList{answer};
        });
    }
    void TearDown() override {
        HDRMainWindow::SetExportMemoryLimit(0);
        HDRPrintDialog::SetHook(nullptr);
        HDRProgressWindow::SetShownTap(nullptr);
        safefile::SetWriteFailure(-1);
        qunsetenv("LUMIVO_ARGRECORDER_OUT");
        uitest::DocumentTest::TearDown();
    }
    static bool hasMessage(const QString& text, unsigned level) {
        std::lock_guard<std::mutex> lock(s_Lock);
        return std::any_of(s_Messages.begin(), s_Messages.end(),
                           [&](const SMessage& m) { return m.text == text && m.level == level; });
    }
    /// The arguments the external editor was started with (empty when it was not started).
    QStringList editorArguments() const {
        (void)QTest::qWaitFor([this] { return QFile::exists(m_record); }, 120000);
        QFile f(m_record);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList args;
        for (const QByteArray& a : f.readAll().split('\0'))
            if (!a.isEmpty())
                args << QString::fromLocal8Bit(a);
        return args;
    }
    /// The stand-in editor under a name the later form's options take (an ".exe").
    QString editorProgram() const {
        const QString link = m_dir.filePath("editor.exe");
        QFile::link(LUMIVO_ARGRECORDER, link);
        return link;
    }
    QAction* action(const char* name) const { return m_pWindow->findChild<QAction*>(name); }

    QString m_out, m_record;
    QMap<QString, QString> m_answers; // dialog title -> the user's choice
    std::vector<SFileDialogRequest> m_requests;
};

QString tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// The user picks "Synthetische Belichtungsreihe erzeugen..." from the file menu, keeps the five-exposure
// bracket and names shot.tiff; no editor is set, so the options' editor choice comes up and the user picks
// one. The bracket is written at full size although the window works on a reduced preview, each file
// is the picture through its power curve, and the editor gets the five files in order.
TEST_P(ExportsTest, SyntheticBracketIsWrittenThroughPowerCurvesAndHandedToTheEditor) {
    CExposureSeries* series = openModified(writeBracket("bracket", 600, 400));
    ASSERT_TRUE(series);
    ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.f) << "the window works on a reduced preview";
    QAction* act = action("createExposureSeriesAct");
    ASSERT_TRUE(act);
    EXPECT_TRUE(m_pWindow->m_pFileMenu->actions().contains(act));
    ASSERT_TRUE(act->isEnabled()) << "a loaded series enables the export";

    m_answers[tr("Belichtungsreihe exportieren")] = m_out + "/shot.tiff";
    m_answers[QCoreApplication::translate("HDROptionsWindow", "Programm auswählen")] = editorProgram();
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
        s_Boxes << box->text() + "|" + box->informativeText();
        box->adjustSize();
        apptest::saveScreenshot(box, "synthetic_bracket_question_later");
        return box->NoButton(); // "Fünf (-2 .. 0 EV .. +2)"
    });
    act->trigger();

    ASSERT_FALSE(s_Boxes.isEmpty());
    EXPECT_EQ(s_Boxes[0],
              QCoreApplication::translate("CExposureSeries", "Belichtungsreihe erzeugen") + "|" +
                  QCoreApplication::translate(
                      "CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"));
    ASSERT_FALSE(m_requests.empty());
    EXPECT_EQ(m_requests[0].filter, "TIF 8-bit (*.tif);;TIFF 16-bit (*.tiff)");
    EXPECT_EQ(m_requests[0].selectedFilter, "TIFF 16-bit (*.tiff)");
    EXPECT_TRUE(m_requests[0].start.endsWith("/" + series->GetMergedFilename(100)));

    QStringList expected;
    std::vector<SPicture> pictures;
    for (int k = 1; k <= 5; ++k) {
        const QString name = m_out + QString("/shot_%1.tiff").arg(k, 2, 10, QChar('0'));
        expected << QDir::toNativeSeparators(name);
        pictures.push_back(readPicture(name));
        ASSERT_EQ(pictures.back().width, series->GetWidth()) << name.toStdString();
        ASSERT_EQ(pictures.back().height, series->GetHeight());
        EXPECT_EQ(pictures.back().bpp, 48) << ".tiff is written with 16 bits a channel";
    }
    EXPECT_FALSE(QFile::exists(m_out + "/shot_06.tiff"));
    EXPECT_TRUE(modelservices::PreviewMode()) << "preview mode is on again afterwards";
    EXPECT_EQ(editorArguments(), expected);

    // The middle exposure is the picture itself: every other one is it through the power 4, 2, 0.5, 0.25,
    // within the rounding of the middle one (one value in 16 bits).
    const float powers[5] = {4.f, 2.f, 1.f, 0.5f, 0.25f};
    const SPicture& middle = pictures[2];
    const auto curve = [](int v, float p) {
        return std::pow(float(std::clamp(v, 0, 65535)) / 65535.f, p) * 65535.f;
    };
    for (int k = 0; k < 5; ++k) {
        int off = 0;
        for (size_t i = 0; i < middle.rgb.size(); i += 97) {
            const int v = middle.rgb[i];
            const float lo = curve(v, powers[k]), hi = curve(v + 1, powers[k]);
            const float got = pictures[size_t(k)].rgb[i];
            if (got < std::min(lo, hi) - 1.f || got > std::max(lo, hi) + 1.f)
                ++off;
        }
        EXPECT_EQ(off, 0) << "exposure " << k + 1;
    }
    EXPECT_LT(meanGreen(pictures[0]) * 2, meanGreen(pictures[2]));
    EXPECT_GT(meanGreen(pictures[4]), meanGreen(pictures[2]) * 1.2);
}

// The nine-exposure bracket from "Neun": nine 8-bit files from the darkest (power 16) to the brightest
// (power 1/16), for a path given by a caller; the choice of bracket does not depend on the file name.
TEST_P(ExportsTest, NineExposuresRunFromPower16ToOneSixteenth) {
    ASSERT_TRUE(openModified(writeBracket("bracket", 300, 200)));
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) { return box->CancelButton(); }); // "Neun"
    m_pWindow->createExposureSeries(m_out + "/nine.tif");
    std::vector<SPicture> pictures;
    for (int k = 1; k <= 9; ++k) {
        pictures.push_back(readPicture(m_out + QString("/nine_%1.tif").arg(k, 2, 10, QChar('0'))));
        ASSERT_GT(pictures.back().width, 0) << k;
        EXPECT_TRUE(pictures.back().bpp == 24 || pictures.back().bpp == 32) << ".tif: 8 bits a channel";
    }
    for (int k = 1; k < 9; ++k)
        EXPECT_LT(meanGreen(pictures[size_t(k - 1)]), meanGreen(pictures[size_t(k)])) << k;
    // power 16 leaves only the brightest values; 1/16 lifts all but black near white
    EXPECT_LT(meanGreen(pictures[0]), 0.1 * 65535);
    EXPECT_GT(meanGreen(pictures[8]), 0.7 * 65535);
}

// Without the memory for the darkened and brightened pictures the user is told so, and the editor gets
// no bracket of identical copies; nothing is written.
TEST_P(ExportsTest, SyntheticBracketWithoutMemoryIsReportedNotFaked) {
    ASSERT_TRUE(openModified(writeBracket("bracket", 300, 200)));
    HDRMainWindow::SetExportMemoryLimit(1024);
    m_answers[QCoreApplication::translate("HDROptionsWindow", "Programm auswählen")] = editorProgram();
    m_pWindow->createExposureSeries(m_out + "/short.tiff");
    EXPECT_TRUE(hasMessage(tr("Nicht genug RAM zum Speichern verfügbar."), 2));
    EXPECT_TRUE(QDir(m_out).entryList(QDir::Files).isEmpty());
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(m_record)) << "no editor is started for a bracket that was not made";
}

// A folder named like the third exposure stands in its way, and later the disk is full: the progress
// window names every file that could not be written, and the editor gets only the files that were (with
// none written it is not started).
TEST_P(ExportsTest, SyntheticBracketFilesThatCannotBeWrittenAreShownAndNotHandedOn) {
    ASSERT_TRUE(openModified(writeBracket("bracket", 300, 200)));
    m_answers[QCoreApplication::translate("HDROptionsWindow", "Programm auswählen")] = editorProgram();
    const auto failed = [](const QString& file) {
        return hasMessage(tr("Dateifehler:") + " " + file + " " + tr("konnte nicht erstellt werden"), 2);
    };
    ASSERT_TRUE(QDir().mkpath(m_out + "/shot_03.tiff"));
    // After an error the window waits with its log open; the photographer reads it and goes on.
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs("synthetic_bracket_file_failed_later");
    m_pWindow->createExposureSeries(m_out + "/shot.tiff"); // the box's default: five exposures
    QStringList written;
    for (int k : {1, 2, 4, 5}) {
        const QString name = m_out + QString("/shot_%1.tiff").arg(k, 2, 10, QChar('0'));
        EXPECT_GT(readPicture(name).width, 0) << name.toStdString();
        EXPECT_FALSE(failed(name)) << name.toStdString();
        written << QDir::toNativeSeparators(name);
    }
    EXPECT_TRUE(failed(m_out + "/shot_03.tiff"));
    ASSERT_EQ(watch.Logs().size(), 1) << "the window waits for the photographer";
    EXPECT_TRUE(watch.Showed(m_out + "/shot_03.tiff")) << watch.Logs().first().toStdString();
    EXPECT_EQ(editorArguments(), written);

    QFile::remove(m_record);
    safefile::SetWriteFailure(100);
    m_pWindow->createExposureSeries(m_out + "/full.tiff");
    safefile::SetWriteFailure(-1);
    for (int k = 1; k <= 5; ++k) {
        const QString name = m_out + QString("/full_%1.tiff").arg(k, 2, 10, QChar('0'));
        EXPECT_TRUE(failed(name)) << name.toStdString();
        EXPECT_FALSE(QFile::exists(name));
    }
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(m_record)) << "no editor is started without a file";
}

// "Tiefenkarte speichern" of the HDR panel: the default name is the merged name with "_depthmap"; without
// smoothing the file is grey (red = green = blue) and tells each pixel which exposure's weight is largest
// there, 0 for the first and 65535 for the last; the panel's inversion turns it round. ".jpg" gives an
// 8-bit JPEG.
TEST_P(ExportsTest, DepthMapIsTheIndexOfTheStrongestExposureAsGrey) {
    CExposureSeries* series = openModified(writeBracket("bracket", 300, 200));
    ASSERT_TRUE(series);
    HDROperatorDockWidget* panel = m_pWindow->m_pHDROperatorDock;
    uitest::userSets(panel->DepthmapSmoothSlider(), 0.f);
    const QString caption = tr("Tiefenkarte speichern");
    m_answers[caption] = m_out + "/depth.png";
    QMetaObject::invokeMethod(panel, "depthmapSaveButtonClicked"); // the panel's button
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_TRUE(m_requests[0].start.endsWith("/" + series->GetMergedFilename(100) + "_depthmap"));
    EXPECT_EQ(m_requests[0].filter,
              "TIF 8-bit (*.tif);;JPEG 8-bit (*.jpg);;TIFF 16-bit (*.tiff);;PNG 16-bit (*.png)");
    EXPECT_EQ(m_requests[0].selectedFilter, "TIFF 16-bit (*.tiff)");
    EXPECT_TRUE(hasMessage(tr("Tiefenkarte wird gespeichert"), 0));

    const SPicture depth = readPicture(m_out + "/depth.png");
    ASSERT_EQ(depth.width, series->GetPreviewWidth());
    ASSERT_EQ(depth.height, series->GetPreviewHeight());
    EXPECT_EQ(depth.bpp, 48);
    // the expectation from the merge's own weight maps
    const std::vector<CExposure*> merged = series->MergeExposures();
    ASSERT_EQ(merged.size(), 3u);
    std::set<int> levels;
    int wrong = 0;
    for (int y = 0; y < depth.height; ++y)
        for (int x = 0; x < depth.width; ++x) {
            const size_t i = size_t(y) * size_t(depth.width) + size_t(x);
            int best = 0;
            for (int k = 1; k < 3; ++k)
                if (merged[size_t(k)]->GetPreviewWeightmap()[i] >
                    merged[size_t(best)]->GetPreviewWeightmap()[i])
                    best = k;
            const int g = depth.at(x, y, 1);
            if (g != best * 65535 / 2 || depth.at(x, y, 0) != g || depth.at(x, y, 2) != g)
                ++wrong;
            levels.insert(g);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(levels.size(), 2u) << "the bands of the scene are sharpest in different exposures";

    // inverted by the panel's switch, as a JPEG
    panel->DepthmapInvertCheckBox()->click();
    m_answers[caption] = m_out + "/depth.jpg";
    QMetaObject::invokeMethod(panel, "depthmapSaveButtonClicked");
    const SPicture jpeg = readPicture(m_out + "/depth.jpg");
    ASSERT_EQ(jpeg.width, depth.width);
    EXPECT_EQ(jpeg.bpp, 24);
    EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(m_out + "/depth.jpg").constData(), 0), FIF_JPEG);
    int far = 0;
    for (int y = 2; y < depth.height - 2; y += 5)
        for (int x = 2; x < depth.width - 2; x += 5)
            if (std::abs(int(jpeg.at(x, y, 1)) - (65535 - int(depth.at(x, y, 1)))) > 40 * 257)
                ++far;
    EXPECT_LT(far, (depth.width / 5) * (depth.height / 5) / 50) << "the inverted map, up to JPEG's blur";

    // without the memory for the grey copy nothing is written and the user is told
    HDRMainWindow::SetExportMemoryLimit(1024);
    m_answers[caption] = m_out + "/none.tiff";
    m_pWindow->SaveDepthMap();
    EXPECT_FALSE(QFile::exists(m_out + "/none.tiff"));
    EXPECT_TRUE(hasMessage(tr("Nicht genug RAM zum Speichern verfügbar."), 2));
}

// The panel's "Depthmap Glättung" smooths the saved map: the steps between the exposures' depths become
// ramps, wider the further the slider stands, while the map keeps its grey and its overall depth.
TEST_P(ExportsTest, DepthMapIsSmoothedByThePanelsSlider) {
    CExposureSeries* series = openModified(writeBracket("bracket", 300, 200));
    ASSERT_TRUE(series);
    HDROperatorDockWidget* panel = m_pWindow->m_pHDROperatorDock;
    const QString caption = tr("Tiefenkarte speichern");
    std::map<float, SPicture> maps;
    for (float smoothing : {0.f, 0.3f, 0.8f}) {
        uitest::userSets(panel->DepthmapSmoothSlider(), smoothing);
        m_answers[caption] = m_out + QString("/depth_%1.png").arg(int(smoothing * 10));
        QMetaObject::invokeMethod(panel, "depthmapSaveButtonClicked");
        maps[smoothing] = readPicture(m_answers[caption]);
        ASSERT_EQ(maps[smoothing].width, series->GetPreviewWidth()) << smoothing;
    }
    // Between neighbours: how far the depth moves in all, and the largest single step.
    const auto steps = [](const SPicture& p) {
        double total = 0;
        int largest = 0;
        for (int y = 0; y + 1 < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const int d = std::abs(int(p.at(x, y + 1, 1)) - int(p.at(x, y, 1)));
                total += d;
                largest = std::max(largest, d);
            }
        return std::make_pair(total, largest);
    };
    std::set<int> sharpLevels, softLevels;
    for (size_t i = 1; i < maps[0.f].rgb.size(); i += 3) {
        sharpLevels.insert(maps[0.f].rgb[i]);
        softLevels.insert(maps[0.3f].rgb[i]);
    }
    for (int level : sharpLevels)
        EXPECT_TRUE(level == 0 || level == 32767 || level == 65535) << level << ": only the three depths";
    EXPECT_GT(softLevels.size(), 20u) << "ramps between the depths";
    EXPECT_NE(maps[0.3f].rgb, maps[0.8f].rgb);
    const auto sharp = steps(maps[0.f]), soft = steps(maps[0.3f]), softer = steps(maps[0.8f]);
    EXPECT_GE(sharp.second, 32767);
    EXPECT_LT(soft.second, sharp.second / 4);
    EXPECT_LT(softer.second, soft.second);
    EXPECT_LT(softer.first, soft.first);
    for (float smoothing : {0.3f, 0.8f}) {
        const SPicture& p = maps[smoothing];
        EXPECT_NEAR(meanGreen(p), meanGreen(maps[0.f]), 65535 * 0.08) << smoothing;
        int grey = 0;
        for (size_t i = 0; i < p.rgb.size(); i += 3)
            grey += p.rgb[i] == p.rgb[i + 1] && p.rgb[i + 2] == p.rgb[i + 1];
        EXPECT_EQ(grey, p.width * p.height) << smoothing;
    }
}

/// What a PDF page shows of the picture printed on it: the page box and the picture's rectangle, in
/// points from the top-left corner, and the picture's pixel size.
struct SPrintedPage {
    QRectF page, picture;
    QSize pixels;
    int pages = 0;
};

QByteArray inflate(const QByteArray& data) {
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(64 << 20), sized.data());
    return qUncompress(sized + data);
}

/// Reads the one drawn image of a PDF written by Qt: the page's media box, the image's size, and where the
/// content stream's transformations put the image's unit square.
SPrintedPage readPrintedPage(const QString& path) {
    SPrintedPage out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray pdf = f.readAll();
    out.pages = int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
    const QRegularExpression box(R"(/MediaBox \[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    if (!m.hasMatch())
        return out;
    out.page = QRectF(0, 0, m.captured(3).toDouble() - m.captured(1).toDouble(),
                      m.captured(4).toDouble() - m.captured(2).toDouble());
    // every stream with its dictionary
    int at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        const int dictStart = pdf.lastIndexOf("<<", at);
        const QByteArray dict = pdf.mid(dictStart, at - dictStart);
        int start = at + 6;
        if (pdf[start] == '\r')
            ++start;
        if (pdf[start] == '\n')
            ++start;
        const int end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        QByteArray data = pdf.mid(start, end - start);
        at = end + 9;
        if (dict.contains("/Subtype /Image") || dict.contains("/Subtype/Image")) {
            const QRegularExpression w(R"(/Width (\d+))"), h(R"(/Height (\d+))");
            if (!dict.contains("/SMask") || out.pixels.isEmpty())
                out.pixels = QSize(w.match(QString::fromLatin1(dict)).captured(1).toInt(),
                                   h.match(QString::fromLatin1(dict)).captured(1).toInt());
            continue;
        }
        if (dict.contains("/FlateDecode"))
            data = inflate(data);
        if (!data.contains(" Do"))
            continue;
        // a small interpreter of q, Q, cm and Do
        QTransform ctm;
        std::vector<QTransform> stack;
        std::vector<double> numbers;
        for (const QByteArray& token : data.simplified().split(' ')) {
            bool number = false;
            const double v = token.toDouble(&number);
            if (number) {
                numbers.push_back(v);
                continue;
            }
            if (token == "q")
                stack.push_back(ctm);
            else if (token == "Q" && !stack.empty()) {
                ctm = stack.back();
                stack.pop_back();
            } else if (token == "cm" && numbers.size() >= 6) {
                const double* n = &numbers[numbers.size() - 6];
                ctm = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) * ctm;
            } else if (token == "Do") {
                const QRectF unit = ctm.mapRect(QRectF(0, 0, 1, 1));
                // PDF counts from the bottom
                out.picture =
                    QRectF(unit.left(), out.page.height() - unit.bottom(), unit.width(), unit.height());
            }
            numbers.clear();
        }
    }
    return out;
}

// Printing from the file menu into a PDF printer: a landscape picture turns the page to landscape; the
// page holds the whole picture with its proportions, 15 units in from the top-left corner and at least
// that far from the other edges, as large as the page allows. A printer driver that sets 2 dots per inch
// still gets the picture on the page, not a negative area.
TEST_P(ExportsTest, PrintingPutsThePictureInsideTheMarginsOfOnePage) {
    CExposureSeries* series = openModified(writeBracket("bracket", 600, 400));
    ASSERT_TRUE(series);
    QAction* print = action("printResultImageAct");
    ASSERT_TRUE(print);
    EXPECT_TRUE(m_pWindow->m_pFileMenu->actions().contains(print));
    ASSERT_TRUE(print->isEnabled());
    int w = 0, h = 0;
    m_pWindow->GetActualResultBuffer(&w, &h);
    ASSERT_GT(w, h);

    for (const int dpi : {0, 2}) {
        SCOPED_TRACE(dpi);
        const QString pdf = m_out + QString("/print%1.pdf").arg(dpi);
        bool landscape = false;
        int resolution = 0;
        QRectF printable; // the page less the printer's own margins, in points
        HDRPrintDialog::SetHook([&](QPrinter* printer) {
            landscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            if (dpi)
                printer->setResolution(dpi);
            resolution = printer->resolution();
            printable = printer->pageLayout().paintRect(QPageLayout::Point);
            return true;
        });
        print->trigger();
        EXPECT_TRUE(landscape) << "a picture wider than high turns the page before the dialog";
        QDir().mkpath(apptest::outputFolder() + "/screenshots");
        const QString kept = apptest::outputFolder() + QString("/screenshots/print_%1dpi_later.pdf").arg(dpi);
        QFile::remove(kept);
        QFile::copy(pdf, kept);
        const SPrintedPage page = readPrintedPage(pdf);
        ASSERT_EQ(page.pages, 1);
        EXPECT_EQ(page.pixels, QSize(w, h)) << "the result at the working size";
        EXPECT_GT(page.page.width(), page.page.height());
        ASSERT_FALSE(page.picture.isEmpty());
        // 15 device units at the resolution the page is drawn at (no less than 72 dpi), in points
        const double unit = 72.0 / std::max(resolution, 72);
        const QRectF& r = page.picture;
        EXPECT_NEAR(r.left() - printable.left(), 15 * unit, unit + 0.01);
        EXPECT_NEAR(r.top() - printable.top(), 15 * unit, unit + 0.01);
        EXPECT_GE(printable.right() - r.right(), 15 * unit - 0.01);
        EXPECT_GE(printable.bottom() - r.bottom(), 15 * unit - 0.01);
        EXPECT_NEAR(r.width() / r.height(), double(w) / double(h), 0.01);
        EXPECT_GT(std::max(r.width() / printable.width(), r.height() / printable.height()), 0.85)
            << "as large as the page allows";
    }
}

// Without a picture the print dialog does not come up: the user is told first. A cancelled dialog prints
// nothing.
TEST_P(ExportsTest, PrintingWithoutAPictureWarnsBeforeAnyDialog) {
    open();
    int dialogs = 0;
    HDRPrintDialog::SetHook([&](QPrinter*) {
        ++dialogs;
        return false;
    });
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
        s_Boxes << box->text();
        return box->NoButton();
    });
    m_pWindow->printResultImage();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(s_Boxes, QStringList{tr("Es ist kein Ergebnisbild zum Drucken vorhanden.")});
    EXPECT_FALSE(action("printResultImageAct")->isEnabled());

    ASSERT_TRUE(openModified(writeBracket("bracket", 300, 200)));
    s_Boxes.clear();
    m_pWindow->printResultImage();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(s_Boxes.isEmpty()) << "a cancelled dialog shows nothing";
}

INSTANTIATE_TEST_SUITE_P(Later, ExportsTest, ::testing::Values(lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>&) {
                             return std::string("later");
                         });

} // namespace
