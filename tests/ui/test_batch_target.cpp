// A batch whose results cannot all be written, as the photographer meets it in English and in German: a
// disk that fills during the run and a target folder on a read-only file system. Only a result on the
// disk counts as completed, the run's count line says how many were lost, the lost series stay in the
// list for another start, and a folder that takes no file is told before anything is computed.
#include "batch_fixture.h"

#include "progresswatch.h"
#include "safefile.h"
#include "shown_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextBlock>
#include <QTextEdit>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace {

// The texts as each language's reader sees them, written out here rather than looked up.
struct SWords {
    const char* locale;
    const char* oneOfTwo;    // the count line after the first series was saved
    const char* lostSecond;  // ... and after the second was lost
    const char* lostOne;     // the run's last line
    const char* keptInList;  // the window's status line afterwards
    const char* noneOfOne;   // a run of one series whose result was lost
    const char* cannotWrite; // a target that takes no file
};
const SWords kLanguages[] = {
    {"en_GB", "1/2 completed", "1/2 completed, 1 failed", "1 result file could not be saved.",
     "1 exposure series not saved; it stays in the list for another start.", "0/1 completed, 1 failed",
     "The target folder cannot be written to"},
    {"de_DE", "1/2 abgeschlossen", "1/2 abgeschlossen, 1 fehlgeschlagen",
     "1 Ergebnisdatei konnte nicht gespeichert werden.",
     "1 Belichtungsreihe nicht gespeichert; sie bleibt in der Liste für einen neuen Start.",
     "0/1 abgeschlossen, 1 fehlgeschlagen", "In den Zielordner kann nicht geschrieben werden"},
};

QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

class BatchTargetTest : public batchtest::SwitchingBatchTest {
  protected:
    /// A main window of its own in the language, with nothing shown or asked yet.
    void inLanguage(const SWords& words) {
        m_pWindow.reset();
        speak(words.locale);
        open();
        uitest::resetQuestions();
        std::lock_guard<std::mutex> guard(m_reports.lock);
        m_reports.shown.clear();
        m_reports.saves = 0;
    }
    /// The count lines ("n/m …") the run's log showed, oldest first, without the time still to go.
    QStringList countLines() {
        QStringList lines = shown().filter(QRegularExpression("^\\d+/\\d+ "));
        for (QString& line : lines)
            line = line.section(" - ", 0, 0);
        return lines;
    }
};

// Two series; the disk fills while the second is written. The first is on the disk and counted, the
// second is neither counted nor left out of the line, stays in the list and is saved by the next start.
TEST_P(BatchTargetTest, AResultLostToAFullDiskIsCountedAsFailedAndItsSeriesStays) {
    for (const SWords& words : kLanguages) {
        SCOPED_TRACE(words.locale);
        inLanguage(words);
        const QString source = writeSingles(QString("coast_%1").arg(words.locale), {"Bucht.jpg", "Mole.jpg"});
        const QString target = m_dir.filePath(QString("out_%1").arg(words.locale));
        ASSERT_TRUE(QDir().mkpath(target));
        m_reports.blockAtSave = 2;
        uitest::ProgressLogWatch watch;
        watch.GrabNextAs(shot(QString("batch_full_disk_count_%1").arg(words.locale)));
        inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
            singlesFromTo(window, source, target);
            ASSERT_EQ(titles().size(), 2);
            QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
            // the worker waits at its second save: the disk is full from here on
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_reports.reached.tryAcquire(); }, 180000));
            safefile::SetWriteFailure(100);
            m_reports.released.release();
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !window->IsBusy() && !window->m_bStartRequested; }, 180000));
            safefile::SetWriteFailure(-1);
            EXPECT_EQ(window->m_pStatusLabel->text(), QString::fromUtf8(words.keptInList));
            ASSERT_EQ(titles().size(), 1) << "the lost series stays, the saved one goes";
            apptest::saveScreenshot(window, shot(QString("batch_full_disk_kept_%1").arg(words.locale)));
            // room again: the same start saves what was lost, without reading the folder again
            m_reports.blockAtSave = 0;
            runToEnd(window);
            EXPECT_TRUE(titles().isEmpty());
        });
        EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 2);
        const QStringList counts = countLines();
        ASSERT_GE(counts.size(), 3) << counts.join("\n").toStdString();
        EXPECT_EQ(counts[0], QString::fromUtf8(words.oneOfTwo));
        EXPECT_EQ(counts[1], QString::fromUtf8(words.lostSecond));
        ASSERT_GE(watch.Logs().size(), 1) << "the run waited for the photographer";
        const QString log = watch.Logs().first();
        EXPECT_TRUE(log.contains(systemWords(ENOSPC))) << log.toStdString();
        EXPECT_TRUE(log.contains(QString::fromUtf8(words.lostOne))) << log.toStdString();
    }
}

// A run of one series onto a full disk: "0/1", never "1/1 completed".
TEST_P(BatchTargetTest, TheOnlyResultLostIsNotCompleted) {
    for (const SWords& words : kLanguages) {
        SCOPED_TRACE(words.locale);
        inLanguage(words);
        const QString source = writeSingles(QString("one_%1").arg(words.locale), {"Leuchtturm.jpg"});
        const QString target = m_dir.filePath(QString("full_%1").arg(words.locale));
        ASSERT_TRUE(QDir().mkpath(target));
        inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
            singlesFromTo(window, source, target);
            ASSERT_EQ(titles().size(), 1);
            safefile::SetWriteFailure(100);
            runToEnd(window);
            safefile::SetWriteFailure(-1);
            EXPECT_EQ(titles().size(), 1) << "the series stays for another start";
        });
        EXPECT_EQ(countLines(), QStringList{QString::fromUtf8(words.noneOfOne)});
        EXPECT_TRUE(QDir(target).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A target folder on a read-only file system: the start says so at once, naming the folder and the
// system's reason, and computes nothing; the series stay.
TEST_P(BatchTargetTest, AReadOnlyTargetIsToldBeforeTheRunStarts) {
    const QString target = m_dir.filePath("card");
    ASSERT_TRUE(QDir().mkpath(target));
    if (::mount("tmpfs", QFile::encodeName(target).constData(), "tmpfs", MS_RDONLY, "size=1m") != 0)
        GTEST_SKIP() << "no read-only file system can be mounted here";
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(target)};
    for (const SWords& words : kLanguages) {
        SCOPED_TRACE(words.locale);
        inLanguage(words);
        const QString source = writeSingles(QString("ro_%1").arg(words.locale), {"Hafen.jpg", "Deich.jpg"});
        inBatchWindow(m_pWindow->batchProcessingAct, [&](HDRBatchWindow* window) {
            singlesFromTo(window, source, target);
            ASSERT_EQ(titles().size(), 2);
            QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window->IsBusy(); }, 60000));
            EXPECT_TRUE(shown().isEmpty()) << "nothing was computed: " << shown().join("\n").toStdString();
            const QString why =
                QString("%1: %2: %3").arg(QString::fromUtf8(words.cannotWrite), target, systemWords(EROFS));
            EXPECT_EQ(window->m_pStatusLabel->text(), why);
            EXPECT_EQ(uitest::questions().boxes, QStringList{why}) << "a box says it at the start";
            EXPECT_EQ(titles().size(), 2) << "the series stay";
            apptest::saveScreenshot(window, shot(QString("batch_read_only_%1").arg(words.locale)));
            // another target that takes files: the refusal is no longer shown while the run saves both
            ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QString("disk_%1").arg(words.locale))));
            choose(window->m_pTargetButton, m_dir.filePath(QString("disk_%1").arg(words.locale)));
            m_reports.blockAtSave = 1;
            QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_reports.reached.tryAcquire(); }, 180000));
            EXPECT_EQ(window->m_pStatusLabel->text(),
                      QCoreApplication::translate("HDRBatchWindow",
                                                  "Belichtungsreihen anpassen oder Berechnung starten"));
            m_reports.released.release();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window->IsBusy() && titles().isEmpty(); }, 180000));
        });
        EXPECT_EQ(QDir(m_dir.filePath(QString("disk_%1").arg(words.locale))).entryList(QDir::Files).size(),
                  2);
    }
}

// A run's log names a file whose name carries stacks of combining accents above and below its letters,
// between two lines that draw nothing: every row of those two lines stays as bare as the log's
// background, which changes from row to row only.
TEST(BatchLog, AStackOfAccentsStaysInsideItsOwnLine) {
    QString stacked = "Speichere K";
    for (int k = 0; k < 40; ++k)
        stacked += QChar(k % 2 ? 0x0301 : 0x0316); // acute above, grave below
    stacked += QString::fromUtf8("ä.jpg");
    HDRProgressWindow window;
    for (const QString& line : {QString("   "), stacked, QString("   ")})
        window.receiveMessage(SMessage{PROGRESS_BATCH, line, PROGRESS_NORMAL, -1.f}, 0.f);
    window.Log()->show();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* viewport = window.Log()->viewport();
    const QImage image = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QTextDocument* document = window.Log()->document();
    const auto rows = [&](int block) {
        return document->documentLayout()->blockBoundingRect(document->findBlockByNumber(block)).toRect();
    };
    const auto inkedRows = [&](const QRect& band) {
        int inked = 0;
        for (int y = qMax(band.top(), 0); y <= qMin(band.bottom(), image.height() - 1); ++y)
            for (int x = 1; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, y)) {
                    ++inked;
                    break;
                }
        return inked;
    };
    apptest::saveScreenshot(window.Log(), "batch_log_accent_stack");
    ASSERT_GT(inkedRows(rows(1)), 0) << "the name itself is drawn";
    EXPECT_EQ(inkedRows(rows(0)), 0) << "nothing of the stack above the line";
    EXPECT_EQ(inkedRows(rows(2)), 0) << "nothing of the stack below the line";
    window.hide();
}

INSTANTIATE_TEST_SUITE_P(BothForms, BatchTargetTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         viewstest::formName);

} // namespace
