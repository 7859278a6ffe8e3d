// The batch window's source road on real folders: named pipes among the images, the later form's own
// endings and log line, a search of the whole disk started by typing "/", and a decode that does not
// return. Each step that could block for good runs under a watchdog, so a hang fails instead of stopping
// the test run.
#include "batch_fixture.h"
#include "watchdog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <sys/stat.h>

#include <atomic>

namespace {

class BatchScanTest : public batchtest::BatchTest {};

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_P(BatchScanTest, NamedPipesAmongTheImagesNeitherBlockNorCount) {
    const QString source = writeSingles("pipes", {"A.jpg", "B.jpg"});
    const QString target = m_dir.filePath("out");
    QDir().mkpath(target);
    QDir().mkpath(source + "/sub");
    // a Samsung RAW file (its content a JPEG, which the decoder recognises by itself)
    QFile::copy(source + "/B.jpg", source + "/sub/C.srw");
    const QStringList pipes = {source + "/pipe.jpg", source + "/sub/pipe.jpg"};
    for (const QString& pipe : pipes)
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    open();
    uitest::Watchdog watchdog("a batch over a folder with named pipes", std::chrono::seconds(90), pipes);
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        testing::internal::CaptureStdout();
        singlesFromTo(window, source, target);
        const std::string log = testing::internal::GetCapturedStdout();
        // the pipes are no files to the scan; the RAW ending is the later form's
        EXPECT_EQ(occurrences(log, "Batchfiles before Extension Filter: 3\n"), 1) << log;
        EXPECT_EQ(occurrences(log, later() ? "Batchfiles after Extension Filter: 3\n"
                                           : "Batchfiles after Extension Filter: 2\n"),
                  1)
            << log;
        EXPECT_EQ(occurrences(log, "LoadPath: " + source.toStdString() + "\n"), later() ? 1 : 0) << log;
        QStringList found = titles();
        found.sort();
        EXPECT_EQ(found, later() ? QStringList({"A", "B", "C"}) : QStringList({"A", "B"}));
        runToEnd(window);
    });
    EXPECT_FALSE(watchdog.Expired());
    QStringList written = QDir(target).entryList(QDir::Files);
    EXPECT_EQ(written, later() ? QStringList({"A.jpg", "B.jpg", "C.jpg"}) : QStringList({"A.jpg", "B.jpg"}));
    for (const QString& pipe : pipes) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipes are left as they were";
    }
}

// A decode that does not return (a file that blocks its reader, a stalled network share): the test
// holds it on the load thread until the photographer has cancelled.
QSemaphore s_StuckReached, s_StuckRelease, s_StuckEnded;
std::atomic<bool> s_bHoldB{false};
void holdB(QString const& path, bool started) {
    if (!path.endsWith("/B.jpg") || !s_bHoldB.load())
        return;
    if (!started) {
        s_StuckEnded.release();
        return;
    }
    s_StuckReached.release();
    s_StuckRelease.tryAcquire(1, 120000);
}

TEST_P(BatchScanTest, CancelDoesNotWaitForADecodeThatDoesNotReturn) {
    const QString source = writeSingles("stuck", {"A.jpg", "B.jpg"});
    for (QSemaphore* semaphore : {&s_StuckReached, &s_StuckRelease, &s_StuckEnded})
        semaphore->acquire(semaphore->available());
    s_bHoldB = true;
    struct SObserving {
        HDRBatchLoadThread::Observer before = HDRBatchLoadThread::SetObserver(&holdB);
        ~SObserving() {
            s_StuckRelease.release();
            HDRBatchLoadThread::SetObserver(before);
        }
    } observing;
    open();
    {
        uitest::Watchdog watchdog("cancelling the batch window during a stuck decode",
                                  std::chrono::seconds(60));
        inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
            window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(1));
            m_folderAnswers << source;
            QTest::mouseClick(window->m_pSourceButton, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([] { return s_StuckReached.tryAcquire(); }, 60000));
            QTest::mouseClick(window->m_pCancelButton, Qt::LeftButton);
            EXPECT_FALSE(window->isVisible()) << "the window closed with the decode still under way";
        });
        EXPECT_FALSE(watchdog.Expired());
    }
    // the decode returns at last; the thread left behind cleans up after itself and tells nobody
    s_StuckRelease.release();
    ASSERT_TRUE(QTest::qWaitFor([] { return s_StuckEnded.tryAcquire(); }, 60000));
    s_bHoldB = false;
    QTest::qWait(200);
    EXPECT_TRUE(batch()->m_BatchExposures.isEmpty());
    // and the folder loads as usual next time
    inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
        window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(1));
        choose(window->m_pSourceButton, source);
        EXPECT_EQ(titles(), QStringList({"A", "B"}));
    });
}

TEST_P(BatchScanTest, TypedSlashIsSearchedAwayFromTheWindowAndDroppedForTheNextFolder) {
    const QString source = writeSingles("next", {"A.jpg", "B.jpg"});
    open();
    uitest::Watchdog watchdog("a search of the whole disk", std::chrono::seconds(90));
    inBatchWindow(m_pWindow->exposureSeriesBrowseAct, [&](HDRBatchWindow* window) {
        testing::internal::CaptureStdout();
        ASSERT_TRUE(window->m_pRecursiveCheckBox->isChecked());
        QTest::keyClicks(window->m_pSourcePathEdit, "/");
        // once the typing rests, "/" with every subfolder is searched, and the window says so
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->m_pProgressBar->maximum() == 0; }, 30000));
        EXPECT_EQ(
            window->m_pStatusLabel->text(),
            QCoreApplication::translate("HDRBatchWindow", "Der Quellordner wird nach Dateien durchsucht."));
        // the window answers meanwhile
        bool answered = false;
        QTimer::singleShot(20, window, [&] { answered = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 30000));
        // another folder: the search of "/" is given up, only the new folder's series come
        choose(window->m_pSourceButton, source);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(occurrences(log, "Batchfiles before Extension Filter: "), 1) << log;
        EXPECT_EQ(titles().size(), 2);
        EXPECT_EQ(window->m_pProgressBar->maximum(), 100);
    });
    EXPECT_FALSE(watchdog.Expired());
}

INSTANTIATE_TEST_SUITE_P(BothForms, BatchScanTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
