// The batch window through the real main window: a folder of synthetic brackets grouped into series, the
// preview passes, the run's output files, cancelling, the series browser on a dropped folder, and the
// rules behind them.
#include "batch_fixture.h"

#include "batchrules.h"
#include "buildform.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "otherfiles.h"
#include "postprocessing.h"
#include "progresswatch.h"
#include "safefile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QMenu>
#include <QDirIterator>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>

namespace {

// --- the rules, without a window ---

TEST(BatchRules, ScanTakesImageEndingsInAnyCase) {
    const struct {
        const char* path;
        bool taken;
    } cases[] = {{"/x/IMG_1.JPG", true}, {"/x/a.Tif32", true}, {"/x/b.NEF", true}, {"/x/c.jpg.txt", false},
                 {"/x/d.xmp", false},    {"/x/noext", false},  {"/x/e.sgi", true}, {"/x/jpg", false}};
    for (lumivo::BuildForm form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
        lumivo::setBuildForm(form);
        for (const auto& c : cases)
            EXPECT_EQ(batchrules::IsBatchImagePath(c.path), c.taken) << c.path;
        // Samsung's RAW files are the later form's only
        EXPECT_EQ(batchrules::IsBatchImagePath("/x/SAM_0001.SRW"), form == lumivo::BuildForm::Later);
    }
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
}

TEST(BatchRules, AutomaticGroupingThresholdsAndChoice) {
    const struct {
        float x, threshold;
    } thresholds[] = {{0.85f, 0.45f}, {0.5f, 0.5f}, {0.1f, 0.4f}, {0.8f, 0.5f}, {0.2f, 0.5f}};
    for (const auto& t : thresholds)
        EXPECT_NEAR(batchrules::AutomaticThreshold(t.x), t.threshold, 1e-6f) << t.x;
    EXPECT_FALSE(batchrules::IsUsableLuminance(0.005f));
    EXPECT_FALSE(batchrules::IsUsableLuminance(0.95f));
    EXPECT_FALSE(batchrules::IsUsableLuminance(std::nanf("")));
    EXPECT_TRUE(batchrules::IsUsableLuminance(0.01f));

    using C = batchrules::SCandidate;
    // newest first: the newest at or above 0.99 wins at once, even against a better older series
    EXPECT_EQ(batchrules::ChooseAutomaticSeries({C{3, 0, 0, 0.99f}, C{3, 0, 0, 0.995f}}, 0.5f), 0);
    // a series of five is never offered another image
    EXPECT_EQ(batchrules::ChooseAutomaticSeries({C{5, 0, 0, 0.999f}, C{2, 0, 0, 0.6f}}, 0.5f), 1);
    // the best above the threshold; on a tie the newer one stays
    EXPECT_EQ(batchrules::ChooseAutomaticSeries({C{1, 0, 0, 0.7f}, C{1, 0, 0, 0.8f}, C{1, 0, 0, 0.8f}}, 0.5f),
              1);
    // 0.46 joins at 0.85 (threshold 0.45) but not at 0.5
    EXPECT_EQ(batchrules::ChooseAutomaticSeries({C{1, 0, 0, 0.46f}}, 0.85f), 0);
    EXPECT_EQ(batchrules::ChooseAutomaticSeries({C{1, 0, 0, 0.46f}}, 0.5f), -1);

    // fixed groups: same size and room, newest first
    EXPECT_EQ(
        batchrules::ChooseFixedSeries({C{3, 600, 500, 0}, C{2, 800, 600, 0}, C{1, 600, 500, 0}}, 3, 600, 500),
        2);
    EXPECT_EQ(batchrules::ChooseFixedSeries({C{3, 600, 500, 0}}, 3, 600, 500), -1);
}

TEST(BatchRules, OutputNamesNeverReplaceAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(batchrules::FreeOutputName(dir.path(), "A", ".jpg"), "A.jpg");
    for (const char* name : {"A.jpg", "A_0.jpg"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(batchrules::FreeOutputName(dir.path(), "A", ".jpg"), "A_1.jpg");
    EXPECT_EQ(batchrules::FreeOutputName(dir.path(), "A", ".png"), "A.png");
}

// Titles made of long source names pass the longest name a file system takes (255 bytes): the output
// name keeps its ending and counter and as much of the title as fits, cut only between whole characters
// (a two-, three- or four-byte letter, a letter and its accent); the file can then be written.
TEST(BatchRules, LongTitlesGiveNamesTheFileSystemTakes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* what;
        QString title;
    } cases[] = {
        {"ASCII", QString(300, 'x')},
        {"two-byte letters after an odd start", "a" + QString(200, QChar(0x00FC))},
        {"three-byte letters", QString(150, QChar(0x65E5))},
        {"four-byte letters", "ab" + QString::fromUtf8("\xF0\x9F\x8C\x85").repeated(90)},
        {"letters with combining accents", "Z" + QString::fromUtf8("e\xCC\x81").repeated(150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString previous;
        for (const QString& tail : QStringList{".jpg", "_0.jpg", "_1.jpg"}) {
            const QString name = batchrules::FreeOutputName(dir.path(), c.title, ".jpg");
            const qsizetype bytes = QFile::encodeName(name).size();
            EXPECT_LE(bytes, 255);
            EXPECT_GT(bytes, 255 - 4) << "no more is cut than one character";
            ASSERT_TRUE(name.endsWith(tail)) << name.toStdString();
            const QString stem = name.chopped(tail.size());
            ASSERT_TRUE(c.title.startsWith(stem));
            const QChar next = c.title.at(stem.size());
            EXPECT_FALSE(next.isLowSurrogate() || next.isMark()) << "cut inside a character";
            EXPECT_NE(name, previous);
            previous = name;
            // written as every result is: beside the target first, then put in its place
            safefile::CReplacingFile file(dir.filePath(name));
            ASSERT_TRUE(file.Open()) << file.errorString().toStdString();
            EXPECT_EQ(file.write("x"), 1);
            EXPECT_TRUE(file.Commit());
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
        ASSERT_TRUE(QDir(dir.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dir.path()));
    }
}

TEST(BatchRules, ResortStaysInsideTheTarget) {
    const struct {
        const char* title;
        bool inside;
    } cases[] = {{"IMG_0001_2_3", true}, {"a\\..\\..\\x", false}, {"..", false}, {"a/b", false}, {"", false},
                 {"a..b", true}};
    for (const auto& c : cases) {
        const QString folder = batchrules::ResortFolder("/target/out", c.title);
        EXPECT_EQ(!folder.isEmpty(), c.inside) << c.title;
        if (c.inside) {
            EXPECT_EQ(folder, QString("/target/out/") + c.title);
        }
    }
}

TEST(BatchRules, RemainingTimeReadsInMinutesAndSeconds) {
    // the German source text, without the English catalogue the test program installs
    QTranslator* english = COptions::getInstance()->GetTranslator();
    QCoreApplication::removeTranslator(english);
    EXPECT_EQ(batchrules::ProgressText(2, 5, 2 * 25000.0 * 3 / 2),
              QString::fromUtf8("2/5 abgeschlossen - geschätze Restzeit: 1 Minute 15 Sekunden"));
    EXPECT_EQ(batchrules::ProgressText(1, 3, 121000.0),
              QString::fromUtf8("1/3 abgeschlossen - geschätze Restzeit: 2 Minuten 1 Sekunde"));
    EXPECT_EQ(batchrules::ProgressText(3, 3, 0.0), QString::fromUtf8("3/3 abgeschlossen"));
    QCoreApplication::installTranslator(english);
}

// --- the window ---

using batchtest::BatchTest;

TEST_P(BatchTest, FolderGroupsIntoSeriesFixedAndAutomatically) {
    const QString folder = writeBrackets(5);
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        EXPECT_EQ(window->m_iWindowMode, 0);
        testing::internal::CaptureStdout();
        choose(window->m_pSourceButton, folder);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("Batchfiles before Extension Filter: 16"), std::string::npos) << log;
        EXPECT_NE(log.find("Batchfiles after Extension Filter: 15"), std::string::npos) << log;
        QStringList automatic = titles();
        automatic.sort();
        EXPECT_EQ(automatic, QStringList({"IMG_0001_2_3_jpg", "IMG_0004_5_6_jpg", "IMG_0007_8_9_jpg",
                                          "IMG_0010_1_2_jpg", "IMG_0013_4_5_jpg"}));
        // the group's title counts every series listed, however the decodes of a wave came in
        EXPECT_EQ(window->m_pSeriesGroupBox->title(),
                  QCoreApplication::translate("HDRBatchWindow", "Belichtungsreihen") + ": 5");
        apptest::saveScreenshot(window, shot("batch_window_automatic"));

        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(3));
        waitIdle();
        EXPECT_EQ(titles(), QStringList({"IMG_0001_2_3", "IMG_0004_5_6", "IMG_0007_8_9", "IMG_0010_1_2",
                                         "IMG_0013_4_5"}));
        EXPECT_EQ(window->m_pSeriesGroupBox->title(),
                  QCoreApplication::translate("HDRBatchWindow", "Belichtungsreihen") + ": 5");
        for (HDRBatchExposureWidget* box : window->m_BatchExposures) {
            EXPECT_EQ(box->Count(), 3);
            EXPECT_FALSE(box->ResultLabel()->pixmap().isNull()) << "every series shows its preview";
        }
        apptest::saveScreenshot(window, shot("batch_window_fixed3"));
    });
    EXPECT_EQ(m_pWindow->ExposureSeries(), nullptr) << "closing without a choice opens nothing";
}

// The first picture of the folder is held on its load thread until the other decodes of its wave have
// ended, as a larger file or a slower disk holds it.
QSemaphore s_OthersEnded;
std::atomic<int> s_iOthersToWaitFor{0};
void holdTheFirstPicture(QString const& path, bool started) {
    if (path.endsWith("/IMG_0001.jpg")) {
        if (started)
            s_OthersEnded.tryAcquire(s_iOthersToWaitFor.load(), 60000);
    } else if (!started) {
        s_OthersEnded.release();
    }
}

TEST_P(BatchTest, AFolderGroupsInTheOrderOfItsFilesHoweverItsDecodesEnd) {
    const int wave = QThread::idealThreadCount();
    if (wave < 2)
        GTEST_SKIP() << "one decode at a time always ends in the order of the files";
    const QString folder = writeBrackets(5);
    s_OthersEnded.acquire(s_OthersEnded.available());
    s_iOthersToWaitFor = std::min(wave, 15) - 1;
    struct SObserving {
        HDRBatchLoadThread::Observer before = HDRBatchLoadThread::SetObserver(&holdTheFirstPicture);
        ~SObserving() { HDRBatchLoadThread::SetObserver(before); }
    } observing;
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, folder);
        EXPECT_EQ(titles().join(' ').toStdString(),
                  "IMG_0001_2_3_jpg IMG_0004_5_6_jpg IMG_0007_8_9_jpg IMG_0010_1_2_jpg IMG_0013_4_5_jpg");
        for (HDRBatchExposureWidget* box : window->m_BatchExposures)
            EXPECT_EQ(box->Count(), 3);
    });
}

TEST_P(BatchTest, ATypedFolderIsScannedOnceTheTypingRests) {
    const QString folder = writeFourBrackets();
    open();
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        testing::internal::CaptureStdout();
        // "/", "/tmp" ... each name a folder on the way; none of them may be scanned, "/" least of all
        QTest::keyClicks(window->m_pSourcePathEdit, folder);
        waitIdle();
        const std::string log = testing::internal::GetCapturedStdout();
        size_t scans = 0;
        for (size_t at = log.find("Batchfiles before"); at != std::string::npos;
             at = log.find("Batchfiles before", at + 1))
            ++scans;
        EXPECT_EQ(scans, 1u) << log;
        EXPECT_EQ(titles().size(), 4);
    });
}

TEST_P(BatchTest, RunSavesEveryActiveSeriesNewestFirstUnderFreeNames) {
    const QString source = m_dir.filePath("singles"), target = m_dir.filePath("out");
    writeScene(source, 3, {"A.jpg"});
    writeScene(source, 5, {"B.jpg"});
    writeScene(source, 9, {"C.jpg"});
    writeScene(source, 13, {"D.jpg"});
    QDir().mkpath(target);
    for (const char* name : {"A.jpg", "A_0.jpg"}) {
        QFile file(target + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    open();
    MP_UI_SetPanoramaMode(1);
    CExposureSeries* before = g_pExposureSeries;
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        singlesFromTo(window, source, target);
        ASSERT_EQ(titles(), QStringList({"A", "B", "C", "D"}));
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << "the batch holds the engine's panorama mode at 0";
        // the user deactivates D through its menu: it is neither processed nor saved
        HDRBatchExposureWidget* d = window->m_BatchExposures[3];
        d->m_pActionDeactivate->trigger();
        EXPECT_FALSE(d->isChecked());
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !window->IsBusy() && window->m_BatchExposures.isEmpty(); }, 180000));
    });
    // the saves as the progress window listed them
    EXPECT_EQ(savedNames(), QStringList({"C.jpg", "B.jpg", "A_1.jpg"}));
    for (const char* name : {"A_1.jpg", "B.jpg", "C.jpg"}) {
        const QByteArray path = QFile::encodeName(target + "/" + name);
        EXPECT_EQ(FreeImage_GetFileType(path.constData(), 0), FIF_JPEG) << name;
        FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.constData(), 0);
        ASSERT_NE(bitmap, nullptr) << name;
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 600u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), 500u);
        FreeImage_Unload(bitmap);
    }
    EXPECT_FALSE(QFile::exists(target + "/D.jpg"));
    EXPECT_EQ(QFileInfo(target + "/A.jpg").size(), 0) << "an existing file is never replaced";
    EXPECT_EQ(g_pExposureSeries, before) << "the run's series are not the document's";
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1) << "closing the window gives the engine its mode back";
    MP_UI_SetPanoramaMode(0);
}

TEST_P(BatchTest, CancelInTheSecondSeriesFinishesItAndLeavesTheRest) {
    const QString source = m_dir.filePath("five"), target = m_dir.filePath("out");
    for (int k = 0; k < 5; ++k)
        writeScene(source, 20 + uint64_t(k), {QString("S%1.jpg").arg(k)});
    QDir().mkpath(target);
    m_reports.blockAtSave = 2;
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        singlesFromTo(window, source, target);
        ASSERT_EQ(titles().size(), 5);
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        // the worker stops at its second save until the photographer has pressed cancel
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_reports.reached.tryAcquire(); }, 180000));
        ASSERT_NE(window->m_pProgressThread, nullptr);
        QPushButton* cancel = window->m_pProgressThread->Window()->CancelButton();
        ASSERT_NE(cancel, nullptr);
        apptest::saveScreenshot(window->m_pProgressThread->Window(), shot("batch_run_progress"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        m_reports.released.release();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !window->IsBusy() && window->m_BatchExposures.isEmpty(); }, 180000));
    });
    const QStringList files = QDir(target).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList({"S3.jpg", "S4.jpg"}));
    EXPECT_TRUE(shown().contains(QCoreApplication::translate("HDRBatchWindow", "Wird abgebrochen")))
        << "the progress window says the run is being cancelled";
}

TEST_P(BatchTest, DroppedFolderOpensTheBrowserAndTheChosenSeriesBecomesTheDocument) {
    const QString folder = writeFourBrackets();
    open();
    bool ran = false;
    HDRBatchWindow::SetDecisionHook([&](HDRBatchWindow* window) {
        window->show();
        EXPECT_EQ(window->m_iWindowMode, 1);
        EXPECT_EQ(window->m_pSourcePathEdit->text(), folder);
        waitIdle();
        EXPECT_EQ(titles().size(), 4);
        EXPECT_FALSE(window->m_pStartButton->isVisible());
        apptest::saveScreenshot(window, shot("batch_window_browser"));
        HDRBatchExposureWidget* chosen = nullptr;
        for (HDRBatchExposureWidget* box : window->m_BatchExposures)
            if (box->title().startsWith("IMG_0004"))
                chosen = box;
        ran = true;
        if (!chosen) {
            ADD_FAILURE() << "no series IMG_0004_5_6";
            window->close();
            return window->result();
        }
        EXPECT_FALSE(chosen->isCheckable());
        QMenu menu;
        chosen->BuildContextMenu(&menu, QPoint(1, 1));
        EXPECT_FALSE(menu.actions().contains(chosen->m_pActionRemoveSeries)) << "the browser removes nothing";
        chosen->m_pActionOpenAsProject->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 120000));
        return window->result();
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pWindow.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pWindow.get(), &drop);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 120000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWindow->ExposureSeries() != nullptr; }, 60000));
    QStringList names;
    for (CExposure* e : m_pWindow->ExposureSeries()->Exposures())
        if (!e->IsSynthetic())
            names << e->GetFileName();
    names.sort();
    EXPECT_EQ(names, QStringList({"IMG_0004.jpg", "IMG_0005.jpg", "IMG_0006.jpg"}));
}

TEST_P(BatchTest, ResortKeepsEveryFileInsideTheTarget) {
    const QString source = m_dir.filePath("escape"), target = m_dir.filePath("out/deep");
    const QString hostile = QString::fromUtf8("a\\..\\..\\x.jpg"); // a legal file name here
    writeScene(source, 31, {hostile});
    writeScene(source, 32, {"good.jpg"});
    QDir().mkpath(target);
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        singlesFromTo(window, source, target);
        ASSERT_EQ(titles().size(), 2);
        window->m_pResortOnlyCheckBox->setChecked(true); // the box is never shown; code reaches the mode
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->IsBusy(); }, 60000));
    });
    // every file went into a folder of its series inside the target, none beside or above it
    EXPECT_TRUE(QFile::exists(target + "/good/good.jpg"));
    EXPECT_EQ(QDir(source).entryList(QDir::Files), QStringList());
    QStringList placed;
    QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(".jpg"))
            placed << QDir(m_dir.path()).relativeFilePath(path);
    }
    placed.sort();
    EXPECT_EQ(placed, QStringList({"out/deep/good/good.jpg", "out/deep/x/" + hostile}));
}

TEST_P(BatchTest, OutputEqualsTheMainWindowsResultWithTheSamePresets) {
    const QStringList paths = writeBracket("eq", 600, 500);
    const QString target = m_dir.filePath("out");
    QDir().mkpath(target);
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(3));
        window->m_pFormatCombo->setCurrentIndex(window->m_pFormatCombo->findData(".png"));
        choose(window->m_pSourceButton, m_dir.filePath("eq"));
        choose(window->m_pTargetButton, target);
        ASSERT_EQ(titles(), QStringList({"IMG_1_2_3"}));
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !window->IsBusy() && window->m_BatchExposures.isEmpty(); }, 180000));
    });
    ASSERT_TRUE(QFile::exists(target + "/IMG_1_2_3.png"));

    // the same bracket in the main window, at full size, finished with the first preset and saved
    m_pWindow->loadExposureLatitude(paths);
    ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
    m_pWindow->previewModeToggled(false);
    HDRPresetGroupBox* tile = m_pWindow->m_pPresetsDockWidget->GetPresetGroupBox(0);
    m_pWindow->postProcessingAct->trigger();
    m_pWindow->updatePostProcessing(tile->m_pPostProcessing, tile);
    const QString own = m_dir.filePath("main.png");
    m_pWindow->saveResultImage(own);
    ASSERT_TRUE(QFile::exists(own));

    const QImage batchResult(target + "/IMG_1_2_3.png"), windowResult(own);
    ASSERT_EQ(batchResult.size(), windowResult.size());
    int worst = 0;
    for (int y = 0; y < batchResult.height(); ++y)
        for (int x = 0; x < batchResult.width(); ++x) {
            const QRgba64 a = batchResult.pixelColor(x, y).rgba64(),
                          b = windowResult.pixelColor(x, y).rgba64();
            worst = std::max({worst, std::abs(int(a.red()) - int(b.red())),
                              std::abs(int(a.green()) - int(b.green())),
                              std::abs(int(a.blue()) - int(b.blue()))});
        }
    EXPECT_LE(worst, 0) << "16-bit units";
    // and the preset did something: the merged image alone would differ
    EXPECT_NE(tile->m_pPostProcessing->m_Operators.size(), 0);
}

TEST_P(BatchTest, EqualTitlesGetFreeNamesAndALargeGroupSaysWhatItLeavesOut) {
    // two shoots in subfolders with the same file names, and one of six frames in a folder of its own
    const QString source = m_dir.filePath("trip"), target = m_dir.filePath("out");
    writeScene(source + "/day1", 41, {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"});
    writeScene(source + "/day2", 42, {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"});
    const QString six = m_dir.filePath("six");
    writeScene(six, 43, {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"});
    writeScene(six, 44, {"IMG_0004.jpg", "IMG_0005.jpg", "IMG_0006.jpg"});
    QDir().mkpath(target);
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(3));
        choose(window->m_pSourceButton, source);
        choose(window->m_pTargetButton, target);
        ASSERT_EQ(titles(), QStringList({"IMG_0001_2_3", "IMG_0001_2_3"}));
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !window->IsBusy() && window->m_BatchExposures.isEmpty(); }, 180000));
    });
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList({"IMG_0001_2_3.jpg", "IMG_0001_2_3_0.jpg"}));

    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(6));
        choose(window->m_pSourceButton, six);
        choose(window->m_pTargetButton, target);
        ASSERT_EQ(titles().size(), 1);
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !window->IsBusy() && window->m_BatchExposures.isEmpty(); }, 180000));
    });
    const QString leftOut =
        QCoreApplication::translate("HDRBatchExposureWidget",
                                    "Eine Belichtungsreihe wird aus höchstens %1 Bildern "
                                    "berechnet; %2 von %3 Bildern bleiben unberücksichtigt.")
            .arg(5)
            .arg(1)
            .arg(6);
    EXPECT_EQ(shown().filter(leftOut).size(), 1)
        << "the saved result of six frames holds five: the log says so";
}

TEST_P(BatchTest, FullSizeResultKeepsThePreviewModeItFound) {
    const QStringList paths = writeBracket("bracket", 600, 500);
    QVector<SExposure> files;
    for (const QString& p : paths) {
        SExposure e;
        e.path = p;
        files << e;
    }
    CPostProcessing preset;
    SBatchOperator op;
    op.kernel = "MP_calcPixelHDRaverage";
    op.preset = &preset;
    HDRProgressThread service(1, 0);
    for (bool preview : {true, false}) {
        modelservices::SetPreviewMode(preview);
        int w = 0, h = 0;
        QString master;
        EXPECT_NE(HDRBatchExposureWidget::CalculateResult(files, "t", op, &w, &h, &master), nullptr);
        EXPECT_EQ(modelservices::PreviewMode(), preview);
        EXPECT_EQ(w, 600);
        EXPECT_EQ(h, 500);
    }
    modelservices::SetPreviewMode(true);
}

TEST_P(BatchTest, APresetChangedTwiceDuringThePreviewsComputesEachPreviewOnce) {
    const QString source = writeSingles("five", {"A.jpg", "B.jpg", "C.jpg", "D.jpg", "E.jpg"});
    const QString target = m_dir.filePath("out");
    QDir().mkpath(target);
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        singlesFromTo(window, source, target);
        ASSERT_EQ(titles().size(), 5);
        ASSERT_GE(window->m_pPPPresetCombo->count(), 3);
        QVector<int> values;
        m_reports.values = &values;
        const QMetaObject::Connection recording = QObject::connect(
            window->m_pProgressBar, &QProgressBar::valueChanged, [&](int v) { values << v; });
        // A preset, and while the window still has all its previews to compute (its feeder has handed
        // out every series, nothing has been computed yet) a second one; then the start.
        window->m_pPPPresetCombo->setCurrentIndex(1);
        ASSERT_NE(window->m_pPreviewsThread, nullptr);
        const QDeadlineTimer handedOut(120000);
        while (!window->m_pPreviewsThread->isFinished() && !handedOut.hasExpired())
            QThread::msleep(1);
        window->m_pPPPresetCombo->setCurrentIndex(2);
        QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
        EXPECT_FALSE(window->m_pStartButton->isEnabled());
        EXPECT_EQ(window->m_pStartButton->text(), QCoreApplication::translate("HDRBatchWindow", "starte..."));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !window->IsBusy() && window->m_BatchExposures.isEmpty(); }, 180000));
        QObject::disconnect(recording);
        m_reports.values = nullptr;

        // Before the run: one rise of the bar, one step per series, the last at 100. After the run began
        // only the window's reset moves it (to 0).
        const std::string shown = ::testing::PrintToString(std::vector<int>(values.begin(), values.end()));
        ASSERT_GE(m_reports.valuesAtRunStart, 0) << "the run began";
        const QVector<int> before = values.mid(0, m_reports.valuesAtRunStart);
        const QVector<int> after = values.mid(m_reports.valuesAtRunStart);
        ASSERT_EQ(before.size(), 5) << shown;
        EXPECT_TRUE(std::is_sorted(before.begin(), before.end()) &&
                    std::adjacent_find(before.begin(), before.end()) == before.end())
            << shown;
        EXPECT_EQ(before.last(), 100);
        EXPECT_EQ(after, QVector<int>({0})) << shown;
    });
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 5);
}

TEST_P(BatchTest, ARunThatWritesNothingSaysSoAndWaitsForThePhotographer) {
    const QString source = writeSingles("gone", {"A.jpg", "B.jpg"});
    const QString target = m_dir.filePath("out");
    QDir().mkpath(target);
    open();
    // the photographer reads the progress window before pressing "Fortfahren"
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs(shot("batch_run_nothing_written"));
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        singlesFromTo(window, source, target);
        ASSERT_EQ(titles().size(), 2);
        // the card is taken out before the run: no series can be loaded at full size
        ASSERT_TRUE(QDir(source).removeRecursively());
        runToEnd(window);
    });
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList());
    // a log is noted only for a window that waited for "Fortfahren"
    ASSERT_EQ(watch.Logs().size(), 1) << "the run waited for the photographer";
    const QString log = watch.Logs().first();
    EXPECT_TRUE(log.contains(
        QCoreApplication::translate("HDRBatchWindow", "Es wurde keine Ergebnisdatei gespeichert.")))
        << "its log says why: " << log.toStdString();
    EXPECT_TRUE(log.contains(QCoreApplication::translate("HDRBatchExposureWidget",
                                                         "Belichtungsreihe konnte nicht geladen werden.")))
        << log.toStdString();
}

// A series that gives no result because its files are gone is no save failure: the log names the series
// with its own cause, counts it as failed, and neither the log's end nor the window's status line calls
// it a result that could not be saved or promises that another start saves it.
TEST_P(BatchTest, ASeriesWithoutAResultIsNamedWithItsOwnCauseNotAsASaveFailure) {
    const QString source = writeSingles("card", {"Bucht.jpg", "Mole.jpg"});
    const QString target = m_dir.filePath("out");
    QDir().mkpath(target);
    open();
    QString status;
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        singlesFromTo(window, source, target);
        ASSERT_EQ(titles().size(), 2);
        // one of the two files is taken away before the run
        ASSERT_TRUE(QFile::remove(source + "/Mole.jpg"));
        runToEnd(window);
        status = window->m_pStatusLabel->text();
        apptest::saveScreenshot(window, shot("batch_series_without_result"));
    });
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 1);
    const QStringList log = shown();
    const QString notLoaded = QCoreApplication::translate("HDRBatchExposureWidget",
                                                          "Belichtungsreihe konnte nicht geladen werden.");
    EXPECT_EQ(
        log.filter(QRegularExpression("^Mole.*: " + QRegularExpression::escape(notLoaded) + "$")).size(), 1)
        << log.join("\n").toStdString();
    EXPECT_TRUE(log.contains("1/2 " + QCoreApplication::translate("HDRBatchWindow", "abgeschlossen") + ", " +
                             QCoreApplication::translate("HDRBatchWindow", "%n fehlgeschlagen", nullptr, 1)))
        << log.join("\n").toStdString();
    const QString unsaved = QCoreApplication::translate(
        "HDRBatchWindow", "%n Ergebnisdatei(en) konnte(n) nicht gespeichert werden.", nullptr, 1);
    EXPECT_FALSE(log.contains(unsaved)) << log.join("\n").toStdString();
    EXPECT_EQ(status, QCoreApplication::translate(
                          "HDRBatchWindow",
                          "%n Belichtungsreihe(n) ohne Ergebnis; das Protokoll nannte die Ursache(n). Sie "
                          "bleiben in der Liste.",
                          nullptr, 1));
}

// After a run that ended with an error, the log waits to be read; its red stop button, pressed then, has
// nothing left to stop: it closes the log as "Fortfahren" does, and the log never says it is cancelling.
TEST_P(BatchTest, TheStopButtonAfterTheRunClosesTheLog) {
    const QString source = writeSingles("card", {"Bucht.jpg", "Mole.jpg"});
    const QString target = m_dir.filePath("out");
    QDir().mkpath(target);
    open();
    HDRProgressThread::SetAutoContinue(false); // the photographer presses the buttons
    bool stopPressed = false, stillOpen = false;
    QDeadlineTimer pressed;
    QTimer press;
    press.setInterval(50);
    QObject::connect(&press, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* log = qobject_cast<HDRProgressWindow*>(widget);
            if (!log || !log->isVisible() || !log->ContinueButton()->isVisible())
                continue;
            if (!stopPressed) {
                apptest::saveScreenshot(log, shot("batch_log_after_run"));
                QTest::mouseClick(log->CancelButton(), Qt::LeftButton);
                stopPressed = true;
                pressed.setRemainingTime(120000);
            } else if (pressed.hasExpired()) {
                // the guard: the log still waits, so it is released as the green button does
                stillOpen = true;
                QTest::mouseClick(log->ContinueButton(), Qt::LeftButton);
            }
        }
    });
    press.start();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        singlesFromTo(window, source, target);
        ASSERT_EQ(titles().size(), 2);
        ASSERT_TRUE(QFile::remove(source + "/Mole.jpg")); // an error, so that the log waits
        runToEnd(window);
    });
    press.stop();
    HDRProgressThread::SetAutoContinue(true);
    EXPECT_TRUE(stopPressed) << "the log waited to be read";
    EXPECT_FALSE(stillOpen) << "the stop button left the log waiting";
    EXPECT_FALSE(shown().contains(QCoreApplication::translate("HDRBatchWindow", "Wird abgebrochen")))
        << shown().join("\n").toStdString();
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 1);
}

// Files of the source folder that cannot be read vanish from the list of series, and a file the run
// reads with damage becomes a result all the same: the run's log, which the photographer reads before
// pressing "Fortfahren", names each of them with what is wrong with it.
TEST_P(BatchTest, BrokenFilesOfTheSourceAreNamedInTheRunsLog) {
    const QString source = writeSingles("card", {"A.jpg", "B.jpg"});
    const QString target = m_dir.filePath("out");
    QDir().mkpath(target);
    const testimg::Image16 picture =
        testimg::renderBracket(testimg::texturedScene(600, 500, 77), {0.0f}).front();
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        writeBytes(source + "/" + name, bytes);
    };
    ASSERT_TRUE(testimg::writeImage8(QFile::encodeName(m_dir.filePath("whole.png")), picture, FIF_PNG));
    QFile whole(m_dir.filePath("whole.png"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray png = whole.readAll();
    const QByteArray psd = testimg::psdFile(picture, true), tiff = testimg::tiffDirectoryFirst(picture);
    const QByteArray ppm = testimg::pnmFile(picture, '6', true);
    write("C.png", png.left(png.size() * 4 / 5));
    write("D.psd", psd.left(psd.size() * 2 / 5));
    write("E.jpg", "no picture, a note");
    write("F.tif", QByteArray());
    write("G.tif", tiff.left(tiff.size() * 3 / 5));
    write("H.ppm", ppm.left(ppm.size() * 3 / 5)); // its decoder says nothing of the missing rows
    open();
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs(shot("batch_run_broken_files"));
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        singlesFromTo(window, source, target);
        // the damaged TIFF and PPM decode in part and are series of their own; the others vanish
        ASSERT_EQ(titles().size(), 4) << titles().join(", ").toStdString();
        runToEnd(window);
    });
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 4);
    ASSERT_EQ(watch.Logs().size(), 1) << "the run waited for the photographer";
    const QString log = watch.Logs().first();
    const QString notLoaded = QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.");
    const QString damaged = QCoreApplication::translate(
        "CLoadThread", "Die Bilddatei ist beschädigt oder unvollständig und wird nicht als Referenzbild "
                       "verwendet. Das Bild kann in der Belichtungsreihe abgewählt werden.");
    // a note is no picture at all, and an empty file is told as empty, as a bracket tells it
    const QString noPicture =
        QCoreApplication::translate("HDRBatchWindow", "Der Inhalt der Datei ist kein Bild.");
    const QString empty = QCoreApplication::translate("CLoadThread", "Die Datei ist leer.");
    // a Photoshop file cut inside its rows is refused unread, with the cause a bracket names
    const QString cutRows = QCoreApplication::translate(
        "CLoadThread", "Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.");
    // a PNG cut inside its pixels: the library finds no picture in it
    const QString noneFound =
        QCoreApplication::translate("CLoadThread", "Die Bildbibliothek hat in dieser Datei kein Bild gefunden.");
    for (const QString& line : {"C.png: " + noneFound, "D.psd: " + cutRows, "E.jpg: " + noPicture,
                                "F.tif: " + empty, "G.tif: " + damaged, "H.ppm: " + damaged})
        EXPECT_EQ(log.count(line), 1) << line.toStdString() << "\n" << log.toStdString();
    for (const char* sound : {"A.jpg: ", "B.jpg: "})
        EXPECT_FALSE(log.contains(sound)) << log.toStdString();
    // every file is named with its cause, none only as not loaded
    EXPECT_FALSE(log.contains(notLoaded)) << log.toStdString();
}

// Two days' brackets whose files carry names of 240 characters: each series' title passes the longest name
// the file system takes. Both results are saved, under the title shortened to fit with its ending, the
// second under the counter a file of the same name gets, and the run's log names the files written.
TEST_P(BatchTest, SeriesOfLongSourceNamesAreSavedUnderShortenedNames) {
    const QString source = m_dir.filePath("dunes"), target = m_dir.filePath("out");
    QString body = QString::fromUtf8("Sylt_24_Dämmerung_über_den_Dünen_");
    while (body.size() < 236)
        body += "Belichtungsreihe_vom_Weststrand_";
    body.truncate(236);
    QStringList names;
    for (int k = 1; k <= 3; ++k)
        names << QString("%1_%2.jpg").arg(k).arg(body);
    ASSERT_LE(QFile::encodeName(names[0]).size(), 255) << "a name the file system takes";
    writeScene(source + "/day1", 51, names);
    writeScene(source + "/day2", 52, names);
    QDir().mkpath(target);
    open();
    QString title;
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(3));
        choose(window->m_pSourceButton, source);
        choose(window->m_pTargetButton, target);
        ASSERT_EQ(titles().size(), 2);
        title = titles().first();
        ASSERT_EQ(titles().last(), title);
        ASSERT_GT(QFile::encodeName(title + ".jpg").size(), 255);
        runToEnd(window);
    });
    const QStringList saved = savedNames();
    const QStringList written = QDir(target).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(saved.size(), 2);
    EXPECT_EQ(QSet<QString>(saved.begin(), saved.end()), QSet<QString>(written.begin(), written.end()))
        << "the log names the files written";
    const QString notSaved =
        QCoreApplication::translate("HDRBatchWindow", "Die Datei konnte nicht gespeichert werden");
    EXPECT_TRUE(shown().filter(notSaved).isEmpty()) << shown().join("\n").toStdString();
    ASSERT_EQ(written.size(), 2);
    QStringList tails;
    for (const QString& name : written) {
        const QString tail = name.endsWith("_0.jpg") ? "_0.jpg" : ".jpg";
        tails << tail;
        EXPECT_LE(QFile::encodeName(name).size(), 255);
        EXPECT_TRUE(title.startsWith(name.chopped(tail.size()))) << name.toStdString();
        const QByteArray path = QFile::encodeName(target + "/" + name);
        FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.constData(), 0);
        ASSERT_NE(bitmap, nullptr) << name.toStdString();
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 600u);
        FreeImage_Unload(bitmap);
    }
    tails.sort();
    EXPECT_EQ(tails, QStringList({".jpg", "_0.jpg"})) << "the second never replaces the first";
}

// Pictures the batch leaves out (a side under 500 pixels, nothing readable) are told. A folder of nothing
// else makes no series: the window counts them by reason instead of saying the folder holds no image
// files, and a log the photographer reads names each file. In a mixed folder the window counts them beside
// its series, and the run's log names them, the cut ones too.
TEST_P(BatchTest, PicturesLeftOutAreCountedAndNamedFileByFile) {
    const QString thumbs = m_dir.filePath("thumbs");
    for (int k = 1; k <= 4; ++k)
        writeScene(thumbs, 60 + uint64_t(k), {QString("thumb_%1.jpg").arg(k)}, 320, 213);
    writeBytes(thumbs + "/note.jpg", "no picture, a note");
    const auto tr = [](const char* text, int n = -1) {
        return QCoreApplication::translate("HDRBatchWindow", text, nullptr, n);
    };
    const QString tooSmall = tr("%n Bild(er) zu klein (unter %1 Pixel)", 4).arg(500);
    const auto measures = [&](int w, int h) {
        return tr("Das Bild misst %1 × %2 Pixel; übernommen werden nur Bilder ab %3 Pixel Breite und Höhe.")
            .arg(w)
            .arg(h)
            .arg(500);
    };
    open();
    uitest::ProgressLogWatch watch;
    watch.GrabNextAs(shot("batch_left_out_log"));
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, thumbs);
        EXPECT_TRUE(titles().isEmpty()) << "the rule of 500 pixels stays";
        EXPECT_EQ(window->m_pStatusLabel->text(),
                  tr("Der Quellordner enthält keine verwendbaren Bilder: %1.")
                      .arg(tooSmall + ", " + tr("%n Bild(er) nicht lesbar", 1)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.Logs().isEmpty(); }, 60000));
        apptest::saveScreenshot(window, shot("batch_left_out"));
    });
    ASSERT_EQ(watch.Logs().size(), 1) << "the log waited for the photographer";
    const QString log = watch.Logs().first();
    for (int k = 1; k <= 4; ++k) {
        const QString line = QString("thumb_%1.jpg: ").arg(k) + measures(320, 213);
        EXPECT_EQ(log.count(line), 1) << line.toStdString() << "\n" << log.toStdString();
    }
    EXPECT_TRUE(log.contains("note.jpg: " + tr("Der Inhalt der Datei ist kein Bild."))) << log.toStdString();
    EXPECT_FALSE(log.contains(tr("Der Quellordner enthält keine Bilddateien."))) << log.toStdString();

    // two pictures to keep, a small one and one of 600 × 400 cut short
    const QString mixed = writeSingles("mixed", {"A.jpg", "B.jpg"});
    QDir(thumbs).rename("thumb_1.jpg", mixed + "/C.jpg");
    writeScene(mixed, 70, {"D.jpg"}, 600, 400);
    QFile whole(mixed + "/D.jpg");
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray jpeg = whole.readAll();
    whole.close();
    writeBytes(mixed + "/D.jpg", jpeg.left(jpeg.size() * 3 / 5));
    const QString target = m_dir.filePath("out");
    QDir().mkpath(target);
    watch.Clear();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        singlesFromTo(window, mixed, target);
        ASSERT_EQ(titles(), QStringList({"A", "B"}));
        EXPECT_EQ(window->m_pStatusLabel->text(),
                  tr("Belichtungsreihen anpassen oder Berechnung starten. Nicht übernommen: %1")
                      .arg(tr("%n Bild(er) zu klein (unter %1 Pixel)", 2).arg(500)));
        apptest::saveScreenshot(window, shot("batch_left_out_mixed"));
        runToEnd(window);
    });
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList({"A.jpg", "B.jpg"}));
    ASSERT_EQ(watch.Logs().size(), 1);
    for (const QString& line : {"C.jpg: " + measures(320, 213), "D.jpg: " + measures(600, 400)})
        EXPECT_EQ(watch.Logs().first().count(line), 1) << line.toStdString() << "\n"
                                                       << watch.Logs().first().toStdString();
}

// Before a source folder is chosen the window says nothing of one: choosing a look or an HDR preset
// first leaves its status line as the opened window showed it.
TEST_P(BatchTest, APresetChosenBeforeTheSourceFolderClaimsNothingOfIt) {
    open();
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        const QString before = window->m_pStatusLabel->text();
        const QString noPictures =
            QCoreApplication::translate("HDRBatchWindow", "Der Quellordner enthält keine Bilddateien.");
        EXPECT_NE(before, noPictures);
        for (QComboBox* combo : {window->m_pPPPresetCombo, window->m_pHDRPresetCombo}) {
            ASSERT_GT(combo->count(), 1);
            combo->setCurrentIndex(combo->count() - 1);
            waitIdle();
            EXPECT_EQ(window->m_pStatusLabel->text(), before) << combo->objectName().toStdString();
        }
        EXPECT_TRUE(window->m_pSourcePathEdit->text().isEmpty());
    });
}

// The series browser has no status line and no run: the files it leaves out of its list (a note named
// .jpg, a picture too small, a PICT file the image library cannot decode safely) are named in a log the
// photographer reads once the series show, each with its reason (the PICT file's as a bracket names it),
// as the batch run's log names them. A
// folder it takes whole shows no log.
TEST_P(BatchTest, TheSeriesBrowserNamesTheFilesItLeavesOut) {
    const QString folder = writeBrackets(2);
    const auto tr = [](const char* text, int n = -1) {
        return QCoreApplication::translate("HDRBatchWindow", text, nullptr, n);
    };
    open();
    uitest::ProgressLogWatch watch;
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, folder);
        EXPECT_EQ(titles().size(), 2);
        QCoreApplication::processEvents();
    });
    EXPECT_TRUE(watch.Logs().isEmpty()) << watch.Logs().join("\n---\n").toStdString();

    writeBytes(folder + "/note.jpg", "no picture, a note");
    writeScene(folder, 61, {"thumb.jpg"}, 320, 213);
    // a row that the image library would unpack past its buffer: refused before it is decoded
    writeBytes(folder + "/wide row.pict",
               testimg::pictFile(testimg::colourRamp(64, 48), testimg::PictFault::PastItsLine));
    watch.GrabNextAs(shot("browser_left_out_log"));
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        choose(window->m_pSourceButton, folder);
        EXPECT_EQ(titles().size(), 2) << "the series stay";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.Logs().isEmpty(); }, 60000));
        apptest::saveScreenshot(window, shot("browser_left_out"));
    });
    ASSERT_EQ(watch.Logs().size(), 1) << "the log waited for the photographer, once";
    const QString log = watch.Logs().first();
    const QString overruns = QCoreApplication::translate(
        "CLoadThread", "Die Bilddatei ist beschädigt: Sie beschreibt mehr Bilddaten, als ihr Bild fasst.");
    for (const QString& line :
         {"note.jpg: " + tr("Der Inhalt der Datei ist kein Bild."), "wide row.pict: " + overruns,
          "thumb.jpg: " +
              tr("Das Bild misst %1 × %2 Pixel; übernommen werden nur Bilder ab %3 Pixel Breite und Höhe.")
                  .arg(320)
                  .arg(213)
                  .arg(500),
          tr("Nicht in die Liste übernommen: %1.")
              .arg(tr("%n Bild(er) zu klein (unter %1 Pixel)", 1).arg(500) + ", " +
                   tr("%n Bild(er) nicht lesbar", 2))})
        EXPECT_EQ(log.count(line), 1) << line.toStdString() << "\n" << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothForms, BatchTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
