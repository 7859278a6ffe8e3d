// The histogram, information and EXIF docks in the real main window.
#include "views_fixture.h"

#include "hdrcollapsible.h"
#include "hdrdocks.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdrexposurelabel.h"
#include "hdrpresetsdockwidget.h"
#include "hdrhistogramdockwidget.h"

#include "decodeapart.h"
#include "hdrdialogs.h"
#include "fibitmap.h"
#include "jpegfile.h"
#include "imageloader.h"
#include "modelservices.h"
#include "stoppinghelper.h"
#include "ui_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <thread>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using viewstest::ViewsTest;

namespace {

struct SCurveCount {
    int red = 0, green = 0, blue = 0, white = 0;
};

// Pixels of the pure outline colours the renderer draws each curve in.
SCurveCount curvePixels(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    SCurveCount n;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xffffff;
            n.red += c == 0xff0000;
            n.green += c == 0x00ff00;
            n.blue += c == 0x0000ff;
            n.white += c == 0xffffff;
        }
    return n;
}

class HistogramDockTest : public ViewsTest {};

class ExifDockTest : public ViewsTest {
  protected:
    /// Saves the loaded bracket as a project and opens it again: its exposures hold no metadata, and the
    /// dock reads them from the files.
    void reopenAsProject() {
        HDRFileDialog::SetHook([this](SFileDialogRequest&) { return QStringList{m_dir.filePath("scene")}; });
        ASSERT_TRUE(m_pWindow->saveProjectAs());
        const QString project = m_pWindow->ProjectPath();
        ASSERT_FALSE(project.isEmpty());
        m_pWindow->openProject(project);
        ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    }
    /// The row of the exposure of a file in the exposure dock (-1: none).
    int rowOf(const QString& path) const {
        HDRExposureDockWidget* rows = m_pWindow->m_pExposureSeriesDock;
        for (int i = 0; i < 3; ++i)
            if (rows->Row(i) && rows->Row(i)->Exposure() && rows->Row(i)->Exposure()->GetFilePath() == path)
                return i;
        return -1;
    }
    void clickPicture(int row) { QTest::mouseClick(m_pWindow->m_pExposureSeriesDock->Row(row)->PictureLabel(), Qt::LeftButton); }
    /// A decoder helper that tells its process in a file of pids and hangs (the real one stands in again
    /// when the guard goes), with a time allowance long enough that only a stopped helper ends a read.
    struct SHangingHelper {
        explicit SHangingHelper(const QString& folder) : pids(folder + "/helpers.pid") {
            const QString helper = folder + "/helper";
            QFile script(helper);
            if (script.open(QIODevice::WriteOnly))
                script.write("#!/bin/sh\necho $$ >> \"" + QFile::encodeName(pids) + "\"\nexec sleep 600\n");
            script.close();
            ::chmod(QFile::encodeName(helper).constData(), 0755);
            before = decodeapart::SetHelperForTest(helper);
            seconds = decodeapart::SetBaseSecondsForTest(600.0);
        }
        ~SHangingHelper() {
            Restore();
            for (pid_t pid : Pids())
                ::kill(pid, SIGKILL);
        }
        void Restore() {
            decodeapart::SetHelperForTest(before);
            decodeapart::SetBaseSecondsForTest(seconds);
        }
        std::vector<pid_t> Pids() const {
            QFile file(pids);
            std::vector<pid_t> all;
            if (file.open(QIODevice::ReadOnly))
                for (const QByteArray& line : file.readAll().split('\n'))
                    if (line.trimmed().toInt() > 0)
                        all.push_back(pid_t(line.trimmed().toInt()));
            return all;
        }
        bool Alive() const {
            for (pid_t pid : Pids())
                if (::kill(pid, 0) == 0)
                    return true;
            return false;
        }
        QString pids, before;
        double seconds = 0.0;
    };
};
class InfoDockTest : public ViewsTest {};

} // namespace

TEST_P(HistogramDockTest, CheckBoxesChooseTheCurvesAndEveryToggleAsksForARedraw) {
    HDRHistogramDockWidget* dock = m_pWindow->m_pHistogramDock;
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), "m_pHistogramDock");
    QCheckBox* const boxes[5] = {dock->m_pLuminanceCheckBox, dock->m_pRedCheckBox, dock->m_pGreenCheckBox,
                                 dock->m_pBlueCheckBox, dock->m_pCumulativeCheckBox};
    const char* const texts[5] = {"Luminance", "R", "G", "B", "cumulative"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(boxes[i]->isChecked(), i < 4) << i;
        EXPECT_FALSE(boxes[i]->text().isEmpty()) << texts[i];
    }
    EXPECT_EQ(dock->m_pHistogramLabel->size(), QSize(270, 160));
    QString help = "x";
    dock->GetInfoText(help);
    EXPECT_TRUE(help.isEmpty());

    // A buffer the test makes: a colour ramp, so that every channel has its own distribution.
    const testimg::Image16 ramp = testimg::colourRamp(97, 61);
    QSignalSpy updates(dock, &HDRHistogramDockWidget::updateHistogram);
    QObject::connect(dock, &HDRHistogramDockWidget::updateHistogram, dock,
                     [&] { dock->RenderFrom(ramp.data.data(), ramp.width, ramp.height); });

    for (QCheckBox* b : boxes)
        b->setChecked(false); // every box off: still one redraw request per toggle
    EXPECT_EQ(updates.count(), 4);
    struct SCase {
        int box;
        bool red, green, blue, white;
    };
    const SCase cases[] = {{1, true, false, false, false},
                           {2, false, true, false, false},
                           {3, false, false, true, false},
                           {0, false, false, false, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.box);
        for (QCheckBox* b : boxes)
            b->setChecked(false);
        updates.clear();
        boxes[c.box]->setChecked(true);
        EXPECT_EQ(updates.count(), 1);
        const QPixmap picture = dock->m_pHistogramLabel->pixmap();
        ASSERT_EQ(picture.size(), QSize(270, 160));
        const SCurveCount n = curvePixels(picture);
        EXPECT_EQ(n.red > 0, c.red);
        EXPECT_EQ(n.green > 0, c.green);
        EXPECT_EQ(n.blue > 0, c.blue);
        EXPECT_EQ(n.white > 10, c.white);
    }
    // cumulative curves differ from the plain ones
    const QImage plain = dock->m_pHistogramLabel->pixmap().toImage();
    boxes[4]->setChecked(true);
    EXPECT_NE(dock->m_pHistogramLabel->pixmap().toImage(), plain);

    // A click on the picture asks for the large histogram; the close button unchecks the actions.
    QSignalSpy large(dock, &HDRHistogramDockWidget::showHistogram);
    QTest::mouseClick(dock->m_pHistogramLabel, Qt::LeftButton);
    EXPECT_EQ(large.count(), 1);
    m_pWindow->showHistogramAct->setChecked(true);
    m_pWindow->showHistogramMenuAct->setChecked(true);
    dock->show();
    dock->close();
    EXPECT_FALSE(m_pWindow->showHistogramAct->isChecked());
    EXPECT_FALSE(m_pWindow->showHistogramMenuAct->isChecked());
    // nothing to draw: the picture stays
    EXPECT_FALSE(dock->RenderFrom(nullptr, 10, 10));
    EXPECT_FALSE(dock->m_pHistogramLabel->pixmap().isNull());
}

TEST_P(HistogramDockTest, ContentHasAFixedSizeWhateverTheDockWidth) {
    HDRHistogramDockWidget* dock = m_pWindow->m_pHistogramDock;
    dock->setFloating(true);
    dock->show();
    const int height = dock->height();
    EXPECT_EQ(dock->minimumHeight(), dock->maximumHeight());
    dock->resize(dock->width() + 200, dock->height() + 200);
    EXPECT_EQ(dock->height(), height);
}

TEST_P(HistogramDockTest, EverySwitchAndThePictureShowWholeInTheDockedDock) {
    m_pWindow->loadExposureLatitude(writeBracket("bracket", 120, 80));
    HDRHistogramDockWidget* dock = m_pWindow->m_pHistogramDock;
    m_pWindow->show();
    dock->setFloating(false);
    m_pWindow->showHistogramAct->setChecked(true);
    dock->show();
    QApplication::processEvents();
    EXPECT_EQ(dock->width(), GetParam() == viewstest::BuildForm::Later ? 282 : 312);
    for (QCheckBox* box : {dock->m_pLuminanceCheckBox, dock->m_pRedCheckBox, dock->m_pGreenCheckBox,
                           dock->m_pBlueCheckBox, dock->m_pCumulativeCheckBox}) {
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_EQ(box->visibleRegion().boundingRect(), box->rect());
    }
    EXPECT_EQ(dock->m_pHistogramLabel->visibleRegion().boundingRect(), QRect(0, 0, 270, 160));
    EXPECT_TRUE(apptest::saveScreenshot(dock, "histogram_dock_docked_" + formName()));
}

TEST_P(ExifDockTest, MetadataOfTheMasterShowAsTextInTheirSections) {
    if (!hasExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    CExposureSeries* series = loadBracket();
    ASSERT_NE(series, nullptr);
    HDRExifDockwidget* dock = m_pWindow->m_pExifDock;
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), "m_pExifDock");
    CExposure* master = series->GetMaster(); // the open road shows the master's metadata
    EXPECT_TRUE(dock->windowTitle().endsWith(": " + master->GetFileName()))
        << dock->windowTitle().toStdString();

    // sections: 1 main, 2 advanced, 3 GPS, 6 IPTC present; 4 maker note, 5 interop, 7, 8 absent
    const bool present[8] = {true, true, true, false, false, true, false, false};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(!dock->Section(i)->isHidden(), present[i]) << i;
    const auto plain = [dock](int i) { return dock->Browser(i)->toPlainText(); };
    EXPECT_TRUE(plain(0).contains(viewstest::MAKE)) << plain(0).toStdString();
    EXPECT_TRUE(plain(2).contains(viewstest::GPS_DATUM)) << plain(2).toStdString();
    EXPECT_TRUE(plain(5).contains(viewstest::IPTC_CAPTION)) << plain(5).toStdString();
    // markup of the file never becomes markup of the dock (nor is it escaped twice)
    EXPECT_FALSE(plain(0).contains("&lt;"));
    EXPECT_FALSE(dock->Browser(0)->toHtml().contains("<b>Cam"));

    // The first two sections are open; an open section is 15 px per row plus 65, a closed one 50.
    EXPECT_TRUE(dock->Section(0)->IsOpened());
    EXPECT_TRUE(dock->Section(1)->IsOpened());
    EXPECT_FALSE(dock->Section(2)->IsOpened());
    QMap<unsigned, QString> titles, tables;
    master->GetExif(titles, tables);
    const int mainRows = int(tables[1].count("<tr>", Qt::CaseInsensitive));
    const int advancedRows = int(tables[2].count("<tr>", Qt::CaseInsensitive));
    ASSERT_GT(mainRows, 2);
    EXPECT_EQ(dock->Section(0)->height(), 15 * mainRows + 65);
    EXPECT_EQ(dock->Section(2)->height(), 50);
    EXPECT_EQ(dock->Section(0)->width(), 580);
    dock->Section(0)->Collapse(false); // the section's signal sizes the content again
    EXPECT_EQ(dock->Section(0)->height(), 50);
    EXPECT_EQ(dock->Content()->height(), 0 + 50 + (15 * advancedRows + 65) + 50 + 50 + 50);
    m_pWindow->newProjectAct->trigger(); // dropping the document opens the default sections again
    EXPECT_TRUE(dock->Section(0)->IsOpened());
    EXPECT_EQ(dock->Section(0)->height(), 50); // no relayout from the default categories

    // The dock shows docked at its fixed width; its close button unchecks the action.
    m_pWindow->showExifAct->setChecked(true);
    dock->setFloating(false);
    m_pWindow->show();
    dock->show();
    EXPECT_EQ(dock->width(), lumivo::isLaterForm() ? 282 : 312);
    ASSERT_TRUE(apptest::saveScreenshot(
        dock, QString("exif_dock_%1").arg(viewstest::formName({GetParam(), 0}).c_str())));
    dock->close();
    EXPECT_FALSE(m_pWindow->showExifAct->isChecked());
}

TEST_P(ExifDockTest, SectionTitlesAreTextAndAnImageWithoutMetadataHidesEverySection) {
    HDRExifDockwidget* dock = m_pWindow->m_pExifDock;
    QMap<unsigned, QString> titles, tables;
    titles[4] = QString(viewstest::MAKE) + " Makernote";
    tables[4] = "<table><TR><TD>a</TD></TR><tr><td>b</td></tr></table>";
    dock->ShowTables("a.jpg", titles, tables);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dock->Section(i)->isHidden(), i != 3) << i;
    QLabel* title = nullptr;
    for (QLabel* l : dock->Section(3)->findChildren<QLabel*>())
        if (l->text().contains("Makernote"))
            title = l;
    ASSERT_NE(title, nullptr);
    QTextDocument shown;
    shown.setHtml(title->text());
    EXPECT_EQ(shown.toPlainText(), QString(viewstest::MAKE) + " Makernote");
    dock->Section(3)->Collapse(true);
    EXPECT_EQ(dock->Section(3)->height(), 15 * 2 + 65); // "<TR>" counts like "<tr>"

    // a file without metadata: no section, content of 50 pixels
    const QString path = m_dir.filePath("plain.jpg");
    ASSERT_TRUE(ViewsTest::writeJpeg(path, testimg::greyRampX(32, 16)));
    CExposure plain;
    plain.SetFilePath(path);
    EXPECT_TRUE(dock->NoMetadataLabel()->isHidden());
    dock->UpdateExif(&plain);
    // the file is read off the window thread
    EXPECT_TRUE(QTest::qWaitFor([dock] { return !dock->NoMetadataLabel()->isHidden(); }, 60000));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(dock->Section(i)->isHidden()) << i;
    EXPECT_EQ(dock->Content()->height(), 50);
    // ... and says so instead of showing an empty box
    EXPECT_FALSE(dock->NoMetadataLabel()->isHidden());
    EXPECT_EQ(dock->NoMetadataLabel()->text(), "No metadata in this file");
    EXPECT_GE(dock->Content()->width(), dock->NoMetadataLabel()->sizeHint().width());
    dock->ShowTables("a.jpg", titles, tables);
    EXPECT_TRUE(dock->NoMetadataLabel()->isHidden());
}

// Metadata the load did not keep are read off the window thread. With a decoder helper that hangs, showing
// them returns at once, the table area empty, and the window takes events while the helper hangs; an answer
// that comes after another picture was shown is dropped, and its exposure may be gone by then. With the real
// helper the sections appear once the read ends.
TEST_P(ExifDockTest, ReadsMetadataWithoutWaitingOnTheDecoderHelper) {
    m_pWindow->loadExposureLatitude(writeBracket("bracket", 120, 80));
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    CExposure* master = m_pWindow->m_pExposureSeries->GetMaster();
    ASSERT_NE(master, nullptr);
    HDRExifDockwidget* dock = m_pWindow->m_pExifDock;
    const QString path = m_dir.filePath("tagged.jpg");
    ASSERT_TRUE(writeJpeg(path, testimg::greyRampX(32, 16)));
    const bool tagged = hasExiftool() && addMetadata(path);
    int answers = 0;
    QObject::connect(dock, &HDRExifDockwidget::metadataRead, dock,
                     [&](const QString& file, FIBITMAP*) { answers += file == path; });
    const auto shows = [dock](const QString& file) { return dock->windowTitle().endsWith(": " + file); };
    const auto emptyArea = [dock] {
        for (int i = 0; i < HDRExifDockwidget::kSections; ++i)
            if (!dock->Section(i)->isHidden())
                return false;
        return dock->NoMetadataLabel()->isHidden();
    };

    // a helper that says it has started, then hangs
    const QString started = m_dir.filePath("helper.pid"), helper = m_dir.filePath("helper");
    {
        QFile script(helper);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        const QByteArray pidFile = "\"" + QFile::encodeName(started);
        script.write("#!/bin/sh\necho $$ > " + pidFile + ".part\"; mv " + pidFile + ".part\" " + pidFile +
                     "\"; exec sleep 120\n");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
    struct SHelperInUse {
        QString before;
        ~SHelperInUse() { decodeapart::SetHelperForTest(before); }
    } guard{decodeapart::SetHelperForTest(helper)};
    {
        auto gone = std::make_unique<CExposure>();
        gone->SetFilePath(path);
        dock->UpdateExif(gone.get());
        EXPECT_TRUE(shows("tagged.jpg")) << dock->windowTitle().toStdString();
        EXPECT_TRUE(emptyArea());
        // the event loop runs while the helper hangs
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(started); }, 60000));
    }
    QFile pidFile(started);
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), 0) << "the dock returned while the helper still hangs";
    // another picture is shown, then the hanging read ends: its answer changes nothing
    dock->UpdateExif(master);
    const bool masterSections = dock->Section(0)->isHidden();
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 60000));
    EXPECT_TRUE(shows(master->GetFileName())) << dock->windowTitle().toStdString();
    EXPECT_EQ(dock->Section(0)->isHidden(), masterSections);
    EXPECT_EQ(dock->NoMetadataLabel()->isHidden(), !masterSections);

    // the real helper: the tables come once the read ends
    decodeapart::SetHelperForTest(guard.before);
    CExposure shown;
    shown.SetFilePath(path);
    dock->UpdateExif(&shown);
    EXPECT_TRUE(shows("tagged.jpg"));
    EXPECT_TRUE(emptyArea());
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 60000));
    EXPECT_EQ(dock->Section(0)->isHidden(), !tagged);
    EXPECT_EQ(dock->NoMetadataLabel()->isHidden(), tagged);
    if (tagged) {
        EXPECT_TRUE(dock->Browser(0)->toPlainText().contains("Lumo 7")) << dock->Browser(0)->toPlainText().toStdString();
    }
}

TEST_P(ExifDockTest, FollowsThePictureThePreviewShows) {
    // The darkest exposure carries metadata, the others none, so every switch shows in the sections.
    const QStringList paths = writeBracket("bracket", 120, 80);
    if (hasExiftool()) {
        ASSERT_TRUE(addMetadata(paths[0]));
    }
    m_pWindow->loadExposureLatitude(paths);
    CExposureSeries* series = m_pWindow->m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    HDRExifDockwidget* dock = m_pWindow->m_pExifDock;
    HDRExposureDockWidget* rows = m_pWindow->m_pExposureSeriesDock;
    m_pWindow->updateDockWidgets(HDRMainWindow::DOCK_EXPOSURE);
    m_pWindow->show();
    int dark = -1, other = -1;
    for (int i = 0; i < 3; ++i) {
        CExposure* e = rows->Row(i)->Exposure();
        ASSERT_NE(e, nullptr);
        if (e->GetFileName() == QFileInfo(paths[0]).fileName())
            dark = i;
        else if (!e->IsMaster())
            other = i;
    }
    ASSERT_GE(dark, 0);
    ASSERT_GE(other, 0);
    ASSERT_FALSE(rows->Row(dark)->Exposure()->IsMaster()) << "the master is the middle exposure";
    const QString master = series->GetMaster()->GetFileName();
    const auto shows = [dock](const QString& file) { return dock->windowTitle().endsWith(": " + file); };
    ASSERT_TRUE(shows(master)) << dock->windowTitle().toStdString();

    const struct {
        const char* step;
        std::function<QWidget*()> label;
        QString file;
    } steps[] = {
        {"colour picture", [&] { return rows->Row(dark)->PictureLabel(); }, paths[0]},
        {"same colour picture again", [&] { return rows->Row(dark)->PictureLabel(); }, master},
        {"weight map", [&] { return rows->Row(other)->WeightmapLabel(); },
         rows->Row(other)->Exposure()->GetFileName()},
        {"colour picture after another's weight map", [&] { return rows->Row(dark)->PictureLabel(); },
         paths[0]},
        {"its weight map", [&] { return rows->Row(dark)->WeightmapLabel(); }, paths[0]},
        {"same weight map again", [&] { return rows->Row(dark)->WeightmapLabel(); }, master},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        QTest::mouseClick(step.label(), Qt::LeftButton);
        const QString file = QFileInfo(step.file).fileName();
        EXPECT_TRUE(shows(file)) << dock->windowTitle().toStdString();
        if (hasExiftool()) { // the metadata of the exposure, not only its name
            EXPECT_EQ(dock->Section(0)->isHidden(), file != QFileInfo(paths[0]).fileName());
        }
        EXPECT_EQ(dock->NoMetadataLabel()->isHidden(), !dock->Section(0)->isHidden());
    }
    dock->setFloating(false);
    dock->show();
    QTest::mouseClick(rows->Row(other)->PictureLabel(), Qt::LeftButton);
    EXPECT_TRUE(apptest::saveScreenshot(dock, "exif_dock_no_metadata_" + formName()));
}

namespace {

// CPU seconds of this process and of the helpers it has waited for.
double cpuSeconds() {
    double seconds = 0.0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage = {};
        ::getrusage(who, &usage);
        seconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return seconds;
}

} // namespace

// A bracket of three JPEGs as a Canon camera writes them, whose maker notes hold a list of 29,900 values (the
// library makes a tag of each), opens through the window's road with the metadata dock open about as the same
// bracket does whose maker notes hold no list: no more values made into text than a few hundred rows show, and
// about the same work of the program and its helpers. The dock shows the list's first rows, how many more there
// are, and says that long entries are cut.
TEST_P(ExifDockTest, ABracketWithLongMakerNotesOpensAsTheSameBracketWithout) {
    const QStringList pictures = writeBracket("pictures", 1200, 800);
    QStringList noList, longList;
    for (const char* folder : {"nolist", "longlist"})
        QDir().mkpath(m_dir.filePath(folder));
    for (const QString& picture : pictures) {
        QFile in(picture);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray jpeg = in.readAll();
        for (int count : {0, 29900}) {
            const QString path =
                m_dir.filePath(QString(count ? "longlist/" : "nolist/") + QFileInfo(picture).fileName());
            QFile out(path);
            const QByteArray bytes = testimg::withCanonMakerNote(jpeg, 0x0001, count);
            ASSERT_FALSE(bytes.isEmpty());
            ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
            (count ? longList : noList) << path;
        }
    }
    HDRExifDockwidget* dock = m_pWindow->m_pExifDock;
    m_pWindow->show();
    m_pWindow->loadExposureLatitude(noList); // what a first open of the window costs once
    if (!m_pWindow->showExifAct->isChecked())
        m_pWindow->showExifAct->trigger();
    ASSERT_TRUE(dock->isVisible());
    struct SOpen {
        double cpu = 0.0;
        long long values = 0;
    };
    const auto open = [&](const QStringList& paths) {
        SOpen o;
        const double cpu = cpuSeconds();
        const long long values = CExposure::ValuesFormattedForTest();
        m_pWindow->loadExposureLatitude(paths);
        o.cpu = cpuSeconds() - cpu;
        o.values = CExposure::ValuesFormattedForTest() - values;
        return o;
    };
    const SOpen without = open(noList);
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    EXPECT_TRUE(dock->CutNoteLabel()->isHidden());
    EXPECT_FALSE(dock->Browser(3)->toPlainText().contains("more entries")) << dock->Browser(3)->toPlainText().toStdString();
    const SOpen with = open(longList);
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    std::printf("open without the list: %.2f s CPU, %lld values; with it: %.2f s CPU, %lld values\n", without.cpu,
                without.values, with.cpu, with.values);
    EXPECT_LE(with.values - without.values, 3 * 600);
    EXPECT_LE(with.cpu, 2.0 * without.cpu + 1.5);

    ASSERT_FALSE(dock->Section(3)->isHidden());
    const QString shown = dock->Browser(3)->toPlainText();
    EXPECT_TRUE(shown.contains("29399 more entries not shown")) << shown.right(300).toStdString();
    EXPECT_FALSE(dock->CutNoteLabel()->isHidden());
    EXPECT_EQ(dock->CutNoteLabel()->text(),
              "Long entries are cut: their first values are shown, and how many there are.");
    EXPECT_EQ(dock->CutNoteLabel()->visibleRegion().boundingRect(), dock->CutNoteLabel()->rect());
    EXPECT_TRUE(apptest::saveScreenshot(dock, "exif_dock_cut_" + formName()));
}

// A bracket a camera might write, each picture with a value the image library's text code traps on (a
// fraction of 0x80000000 by 0xFFFFFFFF in its main or its Exif directory) or a tag of no value: it opens as a
// bracket without a note, and the dock shows each picture's tables, the value marked in its row and a line
// above the tables saying what the mark means; the other values, the exposure times among them, are shown as
// they are.
TEST_P(ExifDockTest, ValuesTheLibraryCannotWordLeaveTheBracketAndAreMarkedInTheDock) {
    const QStringList paths = writeBracket("bracket", 240, 160);
    const QByteArray trap = testimg::le32(0x80000000u) + testimg::le32(0xFFFFFFFFu);
    const struct {
        std::vector<testimg::SExifEntry> main, exif;
        int section; // of the marked value: the main directory's (0) or the Exif directory's (1)
        const char* time;
    } frames[] = {
        {{}, {{0x829A, 5, 1, testimg::le32(1) + testimg::le32(500)}, {0x9204, 10, 1, trap}}, 1, "1/500 sec"},
        {{{0x011A, 5, 1, trap}},
         {{0x829A, 5, 1, testimg::le32(1) + testimg::le32(125)}, {0x8827, 3, 0, QByteArray()}},
         0,
         "1/120 sec"},
        {{}, {{0x829A, 5, 1, testimg::le32(1) + testimg::le32(30)}, {0x9201, 10, 1, trap}}, 1, "1/30 sec"},
    };
    for (int i = 0; i < 3; ++i) {
        QFile file(paths[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = testimg::withExif(file.readAll(), frames[i].main, frames[i].exif);
        file.close();
        ASSERT_FALSE(bytes.isEmpty());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(bytes) == bytes.size());
    }
    m_pWindow->loadExposureLatitude(paths);
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    ASSERT_EQ(m_pWindow->m_pExposureSeries->GetNumActive(), 3);
    HDRExifDockwidget* dock = m_pWindow->m_pExifDock;
    m_pWindow->show();
    if (!m_pWindow->showExifAct->isChecked())
        m_pWindow->showExifAct->trigger();
    const QString mark = "(value cannot be shown)";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        const int row = rowOf(paths[i]);
        ASSERT_GE(row, 0);
        clickPicture(row);
        const QString name = QFileInfo(paths[i]).fileName();
        ASSERT_TRUE(uitest::settles([&] { return dock->windowTitle().endsWith(": " + name); }));
        ASSERT_TRUE(uitest::settles([&] { return !dock->Section(frames[i].section)->isHidden(); }));
        const QString marked = dock->Browser(frames[i].section)->toPlainText();
        EXPECT_EQ(marked.count(mark), 1) << marked.toStdString();
        EXPECT_TRUE(dock->Browser(0)->toPlainText().contains("Acme Fotocam 7"));
        EXPECT_TRUE(dock->Browser(1)->toPlainText().contains(frames[i].time))
            << dock->Browser(1)->toPlainText().toStdString();
        EXPECT_FALSE(dock->UnshownNoteLabel()->isHidden());
        EXPECT_EQ(dock->UnshownNoteLabel()->text(),
                  "The image library cannot show some values of this file as "
                  "text; they are marked “(value cannot be shown)”.");
        EXPECT_EQ(dock->UnshownNoteLabel()->visibleRegion().boundingRect(), dock->UnshownNoteLabel()->rect());
    }
    EXPECT_TRUE(apptest::saveScreenshot(dock, "exif_dock_unshown_" + formName()));
}

// A picture of a project whose file was replaced by one every load refuses: the dock names the load's cause,
// not that the file has no metadata, and keeps naming it when the picture is shown again.
TEST_P(ExifDockTest, APictureAProjectHoldsThatIsRefusedNowNamesTheCause) {
    const QString crasher = QStringLiteral(LUMIVO_SOURCE_DIR "/../shared/crashers/jpeg_exif_ifd0_65535_entries.jpg");
    if (!QFileInfo::exists(crasher))
        GTEST_SKIP() << "no crasher file " << crasher.toStdString();
    const QStringList paths = writeBracket("bracket", 120, 80);
    m_pWindow->loadExposureLatitude(paths);
    reopenAsProject();
    ASSERT_TRUE(QFile::remove(paths[0]));
    ASSERT_TRUE(QFile::copy(crasher, paths[0]));
    HDRExifDockwidget* dock = m_pWindow->m_pExifDock;
    m_pWindow->show();
    if (!m_pWindow->showExifAct->isChecked())
        m_pWindow->showExifAct->trigger();
    const int dark = rowOf(paths[0]);
    ASSERT_GE(dark, 0);
    const QString cause = "The image file is damaged: its Exif information runs past its segment.";
    for (const char* step : {"shown first", "shown again"}) {
        SCOPED_TRACE(step);
        if (QString(step) == "shown again") {
            clickPicture(dark); // back to the master
            ASSERT_FALSE(dock->windowTitle().endsWith(QFileInfo(paths[0]).fileName()));
        }
        clickPicture(dark);
        EXPECT_TRUE(dock->windowTitle().endsWith(": " + QFileInfo(paths[0]).fileName()));
        ASSERT_TRUE(uitest::settles([dock] { return !dock->NoMetadataLabel()->isHidden(); }));
        EXPECT_EQ(dock->NoMetadataLabel()->text(), cause);
        EXPECT_EQ(dock->NoMetadataLabel()->visibleRegion().boundingRect(), dock->NoMetadataLabel()->rect());
    }
    EXPECT_TRUE(apptest::saveScreenshot(dock, "exif_dock_refused_" + formName()));
}

// Pictures of a project whose files are empty now, one with the ending of a picture and one with none (a
// JPEG by its content when the bracket was loaded): the dock tells each file as empty, as every load does,
// not as one without metadata or without a picture, and no decoder helper is asked anything of it (every
// start of one is noted).
TEST_P(ExifDockTest, APictureAProjectHoldsWhoseFileIsEmptyNowIsToldAsEmpty) {
    QStringList paths = writeBracket("bracket", 120, 80);
    const QString bare = paths[0].chopped(QString(".jpg").size());
    ASSERT_TRUE(QFile::rename(paths[0], bare));
    paths[0] = bare;
    m_pWindow->loadExposureLatitude(paths);
    reopenAsProject();
    const QStringList emptied = {paths[0], paths[2]}; // the master, the middle one, stays whole
    for (const QString& path : emptied)
        ASSERT_TRUE(QFile::resize(path, 0));
    struct SNoted {
        QString before;
        ~SNoted() { decodeapart::SetHelperForTest(before); }
    } noted{decodeapart::SetHelperForTest(stoppinghelper::Write(m_dir.path()))};
    HDRExifDockwidget* dock = m_pWindow->m_pExifDock;
    m_pWindow->show();
    if (!m_pWindow->showExifAct->isChecked())
        m_pWindow->showExifAct->trigger();
    for (const QString& path : emptied) {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        const int row = rowOf(path);
        ASSERT_GE(row, 0);
        clickPicture(row);
        EXPECT_TRUE(dock->windowTitle().endsWith(": " + QFileInfo(path).fileName()));
        ASSERT_TRUE(uitest::settles([dock] { return !dock->NoMetadataLabel()->isHidden(); }));
        EXPECT_EQ(dock->NoMetadataLabel()->text(), "The file is empty.");
        EXPECT_EQ(dock->NoMetadataLabel()->visibleRegion().boundingRect(), dock->NoMetadataLabel()->rect());
    }
    EXPECT_TRUE(apptest::saveScreenshot(dock, "exif_dock_empty_" + formName()));
    QFile starts(m_dir.filePath("starts.log"));
    const QByteArray started = starts.open(QIODevice::ReadOnly) ? starts.readAll() : QByteArray();
    for (const QString& path : emptied)
        EXPECT_FALSE(started.split('\n').contains(QFile::encodeName(path))) << started.toStdString();
}

// The dock reads a file once however often it is asked while the read is under way; when the dock goes, a
// read waiting on a helper stops at once with its helper (the program's end waits on none), and what a read
// brought that the dock did not take yet is released.
TEST_P(ExifDockTest, ReadsUnderWayAreOneAFileAndEndWithTheDock) {
    const QStringList paths = writeBracket("bracket", 120, 80);
    m_pWindow->loadExposureLatitude(paths);
    reopenAsProject();
    HDRExifDockwidget* dock = m_pWindow->m_pExifDock;
    m_pWindow->show();
    ASSERT_TRUE(uitest::settles([dock] { return dock->ReadsUnderWay() == 0; })); // the master's
    const int dark = rowOf(paths[0]), bright = rowOf(paths[2]);
    ASSERT_GE(dark, 0);
    ASSERT_GE(bright, 0);
    std::vector<QString> answers;
    QObject::connect(dock, &HDRExifDockwidget::metadataRead, dock,
                     [&](const QString& file, FIBITMAP*) { answers.push_back(file); });
    {
        SHangingHelper helper(m_dir.path());
        clickPicture(dark);
        clickPicture(bright); // its read begins
        clickPicture(dark);   // the dark picture, whose read is under way
        EXPECT_EQ(dock->ReadsUnderWay(), 2);
        // the helpers end (those that start in the meantime too)
        ASSERT_TRUE(uitest::settles([&] {
            for (pid_t pid : helper.Pids())
                ::kill(pid, SIGKILL);
            return dock->ReadsUnderWay() == 0;
        }));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(std::count(answers.begin(), answers.end(), paths[0]), 1);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), paths[2]), 1);
    EXPECT_EQ(answers.size(), 2u);

    // a read whose answer the dock has not taken yet, and one waiting on a hanging helper, when the window
    // goes
    const QString other = m_dir.filePath("other.jpg");
    ASSERT_TRUE(writeJpeg(other, testimg::greyRampX(32, 16)));
    CExposure done, waiting;
    done.SetFilePath(paths[1]);
    waiting.SetFilePath(other);
    SHangingHelper helper(m_dir.path());
    dock->UpdateExif(&waiting);
    ASSERT_TRUE(uitest::settles([&] { return helper.Alive(); }));
    helper.Restore(); // the real helper for the next read; the one under way keeps its hanging helper
    dock->UpdateExif(&done);
    // read, and not taken: the event loop does not run
    for (int i = 0; i < 6000 && HDRExifDockwidget::MetadataHeldForTest() == 0; ++i)
        QThread::msleep(10);
    EXPECT_EQ(HDRExifDockwidget::MetadataHeldForTest(), 1);
    EXPECT_EQ(dock->ReadsUnderWay(), 2);
    m_pWindow.reset();
    EXPECT_EQ(HDRExifDockwidget::MetadataHeldForTest(), 0);
    // what the program's end waits for: the reads on the task pool (the helper would hang ten minutes)
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    helper.Restore();
    // decodes go on after the dock went
    QString refusal;
    testimg::Bitmap read(CExposure::ReadMetadata(paths[1], &refusal));
    EXPECT_TRUE(read);
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
}

// A load on a thread of its own waits on its decoder helper (held until the test lets it go) while the dock
// waits on one that hangs; then the window goes, and the dock with it. The dock's read ends with its
// helper, the load's helper works on, and once let go the load gives its picture without a word: the dock
// stops its own reads and no other.
TEST_P(ExifDockTest, TheDockStopsOnlyItsOwnReadsWhenItGoes) {
    const QString folder = m_dir.filePath("reads");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString held = folder + "/held.jpg", hangs = folder + "/hangs.jpg";
    ASSERT_TRUE(writeJpeg(held, testimg::greyRampX(48, 16)));
    ASSERT_TRUE(writeJpeg(hangs, testimg::greyRampX(32, 16)));
    // the load, let go and waited for however the test ends
    struct SLoad {
        QString folder, helper;
        double seconds = 0.0;
        std::thread thread;
        unsigned width = 0;
        QStringList lines{"not loaded"};
        ~SLoad() {
            stoppinghelper::Release(folder);
            if (thread.joinable())
                thread.join();
            decodeapart::SetHelperForTest(helper);
            decodeapart::SetBaseSecondsForTest(seconds);
        }
    } load{folder,
           decodeapart::SetHelperForTest(stoppinghelper::Write(folder)),
           decodeapart::SetBaseSecondsForTest(300.0, folder),
           {}};
    load.thread = std::thread([&load, held] {
        const modelservices::CErrorLines errors;
        CImageLoader loader;
        loader.Enqueue(held, true);
        loader.Load();
        testimg::Bitmap bitmap(loader.GetBitmap(0));
        load.width = bitmap ? FreeImage_GetWidth(bitmap.get()) : 0u;
        load.lines = errors.Lines();
    });
    const pid_t loading = stoppinghelper::Started(folder, "held");
    ASSERT_GT(loading, 0);
    CExposure shown;
    shown.SetFilePath(hangs);
    m_pWindow->m_pExifDock->UpdateExif(&shown);
    const pid_t reading = stoppinghelper::Started(folder, "hangs");
    ASSERT_GT(reading, 0);

    m_pWindow.reset();
    EXPECT_NE(::kill(reading, 0), 0) << "the dock's read ended with its helper";
    EXPECT_EQ(::kill(loading, 0), 0) << "the load's helper works on";
    EXPECT_FALSE(decodeapart::Ending());
    stoppinghelper::Release(folder);
    load.thread.join();
    EXPECT_EQ(load.width, 48u);
    EXPECT_TRUE(load.lines.isEmpty()) << load.lines.join("\n").toStdString();
}

// A termination request that comes while the dock ends its reads (here: the moment its end has stopped the
// helper of its read) holds after the dock is gone: the dock's end does not take the program's end back.
TEST_P(ExifDockTest, ATerminationRequestWhileTheDockGoesHolds) {
    const QString folder = m_dir.filePath("reads");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString hangs = folder + "/hangs.jpg";
    ASSERT_TRUE(writeJpeg(hangs, testimg::greyRampX(32, 16)));
    struct SRestore {
        QString helper;
        double seconds = 0.0;
        std::thread system;
        ~SRestore() {
            if (system.joinable())
                system.join();
            decodeapart::Resume(); // the request declined, as its end does
            decodeapart::SetHelperForTest(helper);
            decodeapart::SetBaseSecondsForTest(seconds);
        }
    } restore{decodeapart::SetHelperForTest(stoppinghelper::Write(folder)),
              decodeapart::SetBaseSecondsForTest(300.0, folder),
              {}};
    CExposure shown;
    shown.SetFilePath(hangs);
    m_pWindow->m_pExifDock->UpdateExif(&shown);
    const pid_t reading = stoppinghelper::Started(folder, "hangs");
    ASSERT_GT(reading, 0);
    // the request as its signal handler takes it, the moment the helper has ended (its descriptor is
    // taken now: the process may be gone by the time the other thread looks)
    const int ended = int(::syscall(SYS_pidfd_open, reading, 0));
    ASSERT_GE(ended, 0);
    restore.system = std::thread([ended] {
        pollfd wait = {ended, POLLIN, 0};
        ::poll(&wait, 1, 120000);
        ::close(ended);
        decodeapart::EndAll();
    });
    m_pWindow.reset();
    restore.system.join();
    EXPECT_TRUE(decodeapart::Ending()) << "the termination request was taken back";
}

TEST_P(InfoDockTest, ShowsHelpTextsAndKeepsItsSizeRulesWhereItIsDocked) {
    HDRInfoDockWidget* info = m_pWindow->m_pInfoDockWidget;
    const bool later = GetParam() == viewstest::BuildForm::Later;
    m_pWindow->show();
    // a highlighted dock pushes its help text, which the dock keeps as its text
    m_pWindow->updateDockWidgets(HDRMainWindow::DOCK_PRESETS);
    EXPECT_TRUE(
        info->Text().contains(m_pWindow->m_pPresetsDockWidget->windowTitle().remove(">> ").remove(" <<")));
    info->UpdateText("<p>Hilfe <b>fett</b></p>");
    EXPECT_EQ(info->Text(), "<p>Hilfe <b>fett</b></p>");
    EXPECT_TRUE(info->findChild<QTextBrowser*>()->toPlainText().contains("Hilfe fett"));
    EXPECT_EQ(info->sizeHint(), QSize(1, 1));
    EXPECT_TRUE(info->m_strSavedText.isEmpty());

    // hidden: the rules wait until the dock is shown
    info->hide();
    m_pWindow->addDockWidget(Qt::BottomDockWidgetArea, info);
    info->EnableFixedSize(true);
    EXPECT_NE(info->minimumHeight(), info->maximumHeight());
    info->show();
    EXPECT_EQ(info->minimumHeight(), later ? 188 : 120);
    EXPECT_EQ(info->maximumHeight(), later ? 188 : 120);
    // across, it keeps the room of its title and its widest word, so no word breaks beside another dock
    EXPECT_EQ(info->minimumWidth(), info->WordsWidth());
    EXPECT_GT(info->minimumWidth(), info->fontMetrics().horizontalAdvance(info->windowTitle()));
    m_pWindow->addDockWidget(Qt::RightDockWidgetArea, info);
    info->EnableFixedSize(true);
    EXPECT_EQ(info->minimumWidth(), later ? 282 : 312);
    EXPECT_EQ(info->maximumWidth(), later ? 282 : 312);
    EXPECT_EQ(info->minimumHeight(), 200);
    info->setFloating(true);
    info->EnableFixedSize(true);
    EXPECT_EQ(info->minimumSize(), QSize(later ? 282 : 312, 200));
    EXPECT_EQ(info->maximumWidth(), QWIDGETSIZE_MAX);
    info->EnableFixedSize(false);
    EXPECT_EQ(info->minimumSize(), QSize(1, 1));
    EXPECT_EQ(info->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_P(HistogramDockTest, EveryRecalculationRedrawsTheHistogramExactlyOnce) {
    m_pWindow->loadExposureLatitude(writeBracket("bracket", 120, 80));
    CExposureSeries* series = m_pWindow->m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    ASSERT_GE(series->Exposures().size(), 3u);
    CExposure* dark = series->Exposures()[0];
    // What the preview shows before the recalculation, and the recalculation itself.
    const struct {
        const char* name;
        std::function<void(HDRMainWindow*)> show;
        std::function<void(HDRMainWindow*)> recalculate;
    } rows[] = {
        {"operator, merged image", [](HDRMainWindow* w) { w->showResultImage(); },
         [](HDRMainWindow* w) { w->operatorUpdatedForced(); }},
        {"exposure value, merged image", [](HDRMainWindow* w) { w->showResultImage(); },
         [dark](HDRMainWindow* w) { w->synExposureValueChanged(dark, dark->GetExposureValue() + 0.5f); }},
        {"exposure value, colour picture", [dark](HDRMainWindow* w) { w->displayExposureColour(dark); },
         [dark](HDRMainWindow* w) { w->synExposureValueChanged(dark, dark->GetExposureValue() - 0.5f); }},
        {"exposure value, weight map", [dark](HDRMainWindow* w) { w->displayExposureWeightmap(dark); },
         [dark](HDRMainWindow* w) { w->synExposureValueChanged(dark, dark->GetExposureValue() + 0.25f); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.show(m_pWindow.get());
        QSignalSpy spy(m_pWindow.get(), &HDRMainWindow::histogramPictureReady);
        row.recalculate(m_pWindow.get());
        ASSERT_EQ(spy.count(), 1);
        EXPECT_FALSE(spy.at(0).at(0).value<QPixmap>().isNull());
    }
}

TEST_P(HistogramDockTest, ScreenshotsOfTheDocksWithALoadedBracket) {
    if (!hasExiftool())
        GTEST_SKIP() << "exiftool is not installed";
    CExposureSeries* series = loadBracket(240, 160);
    ASSERT_NE(series, nullptr);
    const QString form = viewstest::formName({GetParam(), 0}).c_str();
    m_pWindow->show();
    HDRHistogramDockWidget* histogram = m_pWindow->m_pHistogramDock;
    histogram->show();
    histogram->m_pCumulativeCheckBox->setChecked(true); // the window draws the picture at the dock's size
    histogram->m_pCumulativeCheckBox->setChecked(false);
    EXPECT_EQ(histogram->m_pHistogramLabel->pixmap().size(), QSize(270, 160));
    EXPECT_TRUE(apptest::saveScreenshot(histogram, "histogram_dock_" + form));
    m_pWindow->m_pExifDock->setFloating(true);
    m_pWindow->m_pExifDock->show();
    m_pWindow->m_pExifDock->resize(620, 700);
    EXPECT_TRUE(apptest::saveScreenshot(m_pWindow->m_pExifDock, "exif_dock_floating_" + form));
    m_pWindow->m_pInfoDockWidget->show();
    m_pWindow->updateDockWidgets(HDRMainWindow::DOCK_EXPERT);
    EXPECT_TRUE(apptest::saveScreenshot(m_pWindow->m_pInfoDockWidget, "info_dock_" + form));
}

INSTANTIATE_TEST_SUITE_P(BothForms, HistogramDockTest,
                         ::testing::Values(viewstest::BuildForm::Vantrel, viewstest::BuildForm::Later),
                         viewstest::formName);
INSTANTIATE_TEST_SUITE_P(BothForms, ExifDockTest,
                         ::testing::Values(viewstest::BuildForm::Vantrel, viewstest::BuildForm::Later),
                         viewstest::formName);
INSTANTIATE_TEST_SUITE_P(BothForms, InfoDockTest,
                         ::testing::Values(viewstest::BuildForm::Vantrel, viewstest::BuildForm::Later),
                         viewstest::formName);
