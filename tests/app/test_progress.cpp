#include "app_fixture.h"

#include "MP_progress.h"
#include "hdrpixmapcreator.h"
#include "hdrprogresswindow.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using apptest::AppTest;

namespace {

class ProgressTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        HDRProgressThread::SetAutoContinue(true);
    }
    void TearDown() override {
        HDRProgressThread::SetAutoContinue(false);
        AppTest::TearDown();
    }
    static void Pump() { QCoreApplication::processEvents(); }
    static int LogLines(const HDRProgressWindow* window) {
        const QString text = window->Log()->toPlainText();
        return text.isEmpty() ? 0 : int(text.count('\n')) + 1;
    }
};

TEST_F(ProgressTest, ShowDelayIsRespected) {
    {
        HDRProgressThread immediate(1, 0);
        EXPECT_TRUE(immediate.Window()->isVisible()); // before the first report
    }
    // a delay of a minute, which no busy machine stretches short work to
    QElapsedTimer clock;
    {
        auto service = std::make_unique<HDRProgressThread>(1, 60000);
        HDRProgressThread::AddMessage(0, "kurz", PROGRESS_NORMAL);
        QTest::qWait(100);
        EXPECT_FALSE(service->Window()->isVisible());
        clock.start();
        service.reset(); // short work never shows the window, and the end does not wait out the delay
    }
    EXPECT_LT(clock.elapsed(), 30000); // far below the delay, also on a busy machine
    {
        HDRProgressThread slow(1, 50);
        EXPECT_TRUE(QTest::qWaitFor([&] { return slow.Window()->isVisible(); }, 120000));
        slow.Window()->grab().save(apptest::outputFolder() + "/screenshots/progress_window.png");
    }
}

TEST_F(ProgressTest, OverallProgressOfTwoCategories) {
    HDRProgressThread service(2, 1000);
    HDRProgressThread::OpenCategory(3, false);
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::SetTitle("HDR Erzeugung");
    HDRProgressThread::AddMessage(3, 1.f);
    HDRProgressThread::AddMessage(5, 0.5f);
    Pump();
    HDRProgressWindow* window = service.Window();
    EXPECT_EQ(window->ProgressBar()->value(), 75);
    EXPECT_EQ(window->windowTitle(), "Fortschritt: HDR Erzeugung")
        << "the language's pattern of a label and its value";
    HDRProgressThread::AddMessage(5, 0.3f); // a category never goes back
    HDRProgressThread::AddMessage(5, "Zeile ohne Fortschritt", PROGRESS_WARNING);
    HDRProgressThread::AddMessage(0, "allgemein", PROGRESS_NORMAL); // category 0 changes no progress
    Pump();
    EXPECT_EQ(window->ProgressBar()->value(), 75);
    EXPECT_EQ(LogLines(window), 2); // progress-only reports append no line
    EXPECT_EQ(window->HighestLevel(), 1u);
    ASSERT_NE(service.GetCategory(5), nullptr);
    EXPECT_FLOAT_EQ(service.GetCategory(5)->progress, 0.5f);

    // The calculation core reports through its seam into the same service.
    HDRProgressThread::OpenCategory(7, false);
    C_AddMessage(7, 1.f); // more categories than the count: clamped to 100 %
    Pump();
    EXPECT_EQ(window->ProgressBar()->value(), 100);
}

TEST_F(ProgressTest, LockedListDropsOtherCategories) {
    HDRProgressThread service(1, 1000);
    HDRProgressThread::OpenCategory(11, true);
    HDRProgressThread::OpenCategory(3, false); // ignored once locked
    Pump();
    const unsigned int before = service.Window()->ReceivedCount();
    HDRProgressThread::AddMessage(3, "verworfen", PROGRESS_ERROR, 0.9f);
    C_AddMessage(3, 0.9f);
    HDRProgressThread::AddMessage(0, "auch verworfen", PROGRESS_NORMAL);
    Pump();
    EXPECT_EQ(service.Window()->ReceivedCount(), before);
    EXPECT_EQ(service.GetCategory(3), nullptr);
    HDRProgressThread::AddMessage(11, "Serie 1", PROGRESS_NORMAL, 0.5f);
    Pump();
    EXPECT_EQ(service.Window()->ProgressBar()->value(), 50);
}

TEST_F(ProgressTest, BatchModeCancelAndContinue) {
    QString log;
    bool continueShown = false;
    {
        HDRProgressThread service(1, 0);
        HDRProgressThread::OpenCategory(PROGRESS_BATCH, true);
        HDRProgressWindow* window = service.Window();
        QPushButton* cancel = window->EnableCancelButton(true);
        EXPECT_TRUE(cancel->isEnabled());
        EXPECT_FALSE(cancel->isHidden());
        EXPECT_FALSE(window->Log()->isHidden());
        HDRProgressThread::AddMessage(PROGRESS_BATCH, "Serie 3: Fehler beim Speichern", PROGRESS_ERROR);
        QObject::connect(window->ContinueButton(), &QPushButton::clicked, [&, window] {
            log = window->Log()->toPlainText();
            continueShown = !window->ContinueButton()->isHidden();
        });
    }
    // The locked batch list drops the messages of other categories, but the window's own prompt still
    // follows the error: the user is told why the window waits.
    EXPECT_TRUE(continueShown);
    EXPECT_EQ(log.toStdString(),
              "Serie 3: Fehler beim Speichern\nEs ist ein Fehler aufgetreten, Protokoll oder fortfahren");
}

TEST_F(ProgressTest, NewestServiceReceivesAndGuardedPointerIsCleared) {
    auto first = std::make_unique<HDRProgressThread>(1, 1000);
    {
        HDRProgressThread second(1, 1000);
        EXPECT_EQ(HDRProgressThread::Instance(), &second);
        HDRProgressThread::AddMessage(0, "an den zweiten", PROGRESS_NORMAL);
        Pump();
        EXPECT_EQ(second.Window()->ReceivedCount(), 1u);
        EXPECT_EQ(first->Window()->ReceivedCount(), 0u);
    }
    EXPECT_EQ(HDRProgressThread::Instance(), nullptr);
    HDRProgressThread::AddMessage(0, "niemand", PROGRESS_ERROR); // a no-op, not a crash
    C_AddMessage(1, 0.5f);
    Pump();
    EXPECT_EQ(first->Window()->ReceivedCount(), 0u);
}

TEST_F(ProgressTest, ErrorMakesTheEndWaitForContinue) {
    // Without the test hook, the end blocks until the button is pressed: press it after 300 ms.
    HDRProgressThread::SetAutoContinue(false);
    QString log;
    bool continueVisible = false;
    QElapsedTimer clock;
    {
        HDRProgressThread service(1, 1000);
        HDRProgressThread::AddMessage(0, "bild.tif: Datei nicht lesbar", PROGRESS_ERROR);
        HDRProgressWindow* window = service.Window();
        QTimer::singleShot(300, window, [&, window] {
            log = window->Log()->toHtml();
            continueVisible = window->ContinueButton()->isVisible();
            apptest::saveScreenshot(window, "progress_continue");
            window->ContinueButton()->click();
        });
        clock.start();
    }
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_TRUE(continueVisible);
    EXPECT_TRUE(log.contains("bild.tif: Datei nicht lesbar"));
    EXPECT_TRUE(log.contains("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
    EXPECT_TRUE(log.contains("#ff8080"));

    // With the hook, tests never block on the wait, and the window still goes through continue mode.
    HDRProgressThread::SetAutoContinue(true);
    bool pressed = false;
    {
        HDRProgressThread service(1, 1000);
        QObject::connect(service.Window()->ContinueButton(), &QPushButton::clicked, [&] { pressed = true; });
        HDRProgressThread::AddMessage(0, "Fehler", PROGRESS_ERROR);
    }
    EXPECT_TRUE(pressed);
}

TEST_F(ProgressTest, WorkerErrorStillArmsTheContinueWait) {
    bool pressed = false;
    {
        HDRProgressThread service(1, 1000);
        QObject::connect(service.Window()->ContinueButton(), &QPushButton::clicked, [&] { pressed = true; });
        // The report is still queued for the window when the service quits.
        std::thread worker([] { HDRProgressThread::AddMessage(0, "Fehler im Thread", PROGRESS_ERROR); });
        worker.join();
    }
    EXPECT_TRUE(pressed);
}

TEST_F(ProgressTest, ManyThreadsReportConcurrently) {
    constexpr int THREADS = 8;
    constexpr int MESSAGES = 1000;
    HDRProgressThread service(THREADS, 60000);
    std::atomic<int> running{THREADS};
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t)
        workers.emplace_back([t, &running] {
            const unsigned int category = unsigned(t + 1);
            HDRProgressThread::OpenCategory(category, false);
            for (int k = 0; k < MESSAGES; ++k) {
                const float progress = float(k + 1) / float(MESSAGES);
                if (k % 100 == 0)
                    HDRProgressThread::AddMessage(category, QString("Thread %1: %2").arg(t).arg(k), 0,
                                                  progress);
                else
                    HDRProgressThread::AddMessage(category, progress);
            }
            --running;
        });
    while (running.load() > 0)
        HDRProgressThread::AddMessage(0, 0.f); // the GUI thread reports and processes events meanwhile
    for (std::thread& w : workers)
        w.join();
    Pump();
    EXPECT_EQ(service.Window()->ReceivedCount() >= unsigned(THREADS * MESSAGES), true);
    EXPECT_EQ(service.Window()->ProgressBar()->value(), 100);
    EXPECT_EQ(LogLines(service.Window()), THREADS * MESSAGES / 100);
    for (int t = 1; t <= THREADS; ++t)
        EXPECT_FLOAT_EQ(service.GetCategory(unsigned(t))->progress, 1.f);
}

TEST_F(ProgressTest, ServicesComeAndGoWhileWorkersReport) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&stop] {
            while (!stop.load()) {
                HDRProgressThread::OpenCategory(2, false);
                HDRProgressThread::AddMessage(2, "weiter", PROGRESS_NORMAL, 0.5f);
                C_AddMessage(2, 0.7f);
            }
        });
    for (int i = 0; i < 30; ++i) {
        HDRProgressThread service(1, 1000);
        HDRProgressThread::AddMessage(1, float(i) / 30.f);
    }
    stop = true;
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(HDRProgressThread::Instance(), nullptr);
}

// Work that would replace the document (a hand-over, a drop) arriving while a modal window or a road
// with a progress service holds it runs once everything has closed: once each, in the order it came,
// and not at all when the object it belongs to is gone by then.
TEST_F(ProgressTest, WorkThatReplacesTheDocumentWaitsForModalWindowsAndServices) {
    QStringList ran;
    const auto record = [&ran](const QString& name) { return [&ran, name] { ran << name; }; };

    auto outer = std::make_unique<QDialog>();
    outer->setModal(true);
    outer->show();
    EXPECT_FALSE(HDRCalculationScope::RunOrDefer(record("first")));
    auto inner = std::make_unique<QDialog>(outer.get());
    inner->setModal(true);
    inner->show();
    EXPECT_FALSE(HDRCalculationScope::RunOrDefer(record("second")));
    auto owner = std::make_unique<QObject>();
    EXPECT_FALSE(HDRCalculationScope::RunOrDefer(owner.get(), record("of a deleted owner")));
    EXPECT_TRUE(HDRCalculationScope::IsDocumentHeld());
    owner.reset();
    inner.reset(); // deleted while shown
    QTest::qWait(50);
    EXPECT_TRUE(ran.isEmpty()) << "the outer window is still open";
    outer->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() >= 2; }, 120000));
    QTest::qWait(50);
    EXPECT_EQ(ran, (QStringList{"first", "second"}));

    // A road with a progress service outside any scope: its event processing lets queued calls in.
    ran.clear();
    {
        HDRProgressThread service(1, 1000);
        QTimer::singleShot(0, [&] { EXPECT_FALSE(HDRCalculationScope::RunOrDefer(record("third"))); });
        HDRProgressThread::AddMessage(0, 0.5f);
        QTest::qWait(20);
        HDRProgressThread::AddMessage(0, 0.9f);
        EXPECT_TRUE(ran.isEmpty());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 120000));
    QTest::qWait(50);
    EXPECT_EQ(ran, QStringList{"third"});
    EXPECT_FALSE(HDRCalculationScope::IsDocumentHeld());
    EXPECT_TRUE(HDRCalculationScope::RunOrDefer(record("now")));
    EXPECT_EQ(ran.last(), "now");
}

TEST_F(ProgressTest, EventProcessingStartsNoSecondCalculation) {
    std::vector<std::string> order;
    bool openedInside = false;
    bool nestedRanInside = false;
    bool nested = false; // outlives the queued call that sets it
    const bool ran = HDRCalculationScope::RunOrDefer([&] {
        HDRProgressThread service(1, 0);
        HDRProgressThread::OpenCategory(1, false);
        order.push_back("calculation begins");
        // Something queued for the GUI thread wants to open a document (or start a kernel call).
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(HDRProgressThread::IsProcessingEvents());
            const bool now = HDRCalculationScope::RunOrDefer([&] {
                openedInside = order.back() != "calculation ends";
                order.push_back("document opened");
            });
            EXPECT_FALSE(now);
            // A report made from inside the event processing processes no events of its own.
            QTimer::singleShot(0, [&] { nested = true; });
            HDRProgressThread::AddMessage(1, 0.6f);
            nestedRanInside = nested;
        });
        HDRProgressThread::AddMessage(1, 0.5f);
        QTest::qWait(0);
        HDRProgressThread::AddMessage(1, 0.9f);
        order.push_back("calculation ends");
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(nestedRanInside);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[2], "document opened"); // deferred until the calculation had ended
    EXPECT_FALSE(openedInside);
    EXPECT_FALSE(HDRCalculationScope::IsBusy());
}

// Lines the window tells while its log is still hidden behind the lines of the work (a command asked for
// five times during a load): once the log shows, each told line is in view as it comes. Before, the log
// kept the place its hidden self had scrolled to, and the told lines lay below its edge.
TEST_F(ProgressTest, EveryLineTheWindowTellsIsInView) {
    HDRProgressThread service(1, 0);
    HDRProgressWindow* window = service.Window();
    for (int i = 1; i <= 40; ++i)
        HDRProgressThread::AddMessage(PROGRESS_LOAD, QString("IMG_%1.jpg: Bild wird geladen").arg(i),
                                      PROGRESS_NORMAL);
    Pump();
    QTextEdit* log = window->Log();
    ASSERT_TRUE(log->isHidden());
    const auto inView = [log](const QString& line) {
        for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next())
            if (block.text() == line)
                return log->viewport()->rect().contains(log->cursorRect(QTextCursor(block)));
        return false;
    };
    for (int i = 1; i <= 5; ++i) {
        const QString line = QString("Projekt öffnen: wartet, bis das Laden beendet ist (%1)").arg(i);
        window->Tell(line);
        Pump();
        EXPECT_TRUE(inView(line)) << i;
    }
    apptest::saveScreenshot(window, "progress_told_lines");
}

// Work that came to nothing (the one file of an open refused) after its categories had reached a share:
// the window waits to be read with an empty bar, and reports still on their way do not fill it again.
TEST_F(ProgressTest, WorkThatCameToNothingLeavesTheBarEmpty) {
    QString shownValue = "unread";
    int value = 0;
    {
        HDRProgressThread service(3, 1000);
        HDRProgressThread::OpenCategory(PROGRESS_LOAD, false);
        HDRProgressThread::OpenCategory(PROGRESS_PREPARE, false);
        HDRProgressThread::AddMessage(PROGRESS_LOAD, "bild.psd: Die Bilddatei ist beschädigt", PROGRESS_ERROR,
                                      1.f);
        HDRProgressThread::AddMessage(PROGRESS_PREPARE, 1.f);
        Pump();
        HDRProgressWindow* window = service.Window();
        EXPECT_EQ(window->ProgressBar()->value(), 66);
        HDRProgressThread::NothingDone();
        std::thread late([] { HDRProgressThread::AddMessage(PROGRESS_HDR, 0.5f); });
        late.join();
        QObject::connect(window->ContinueButton(), &QPushButton::clicked, [&, window] {
            value = window->ProgressBar()->value();
            shownValue = window->ProgressBar()->text();
            apptest::saveScreenshot(window, "progress_nothing_done");
        });
    }
    EXPECT_LT(value, 0) << "the bar is empty";
    EXPECT_EQ(shownValue, QString()) << "and tells no share";
}

QImage filled(QColor colour) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST_F(ProgressTest, PixmapsForWorkerThreads) {
    QImage red = filled(Qt::red);
    HDRPixmapCreator direct(&red); // on the GUI thread at once
    EXPECT_EQ(direct.m_Pixmap.toImage().pixel(0, 0), qRgb(255, 0, 0));
    HDRPixmapCreator none(nullptr);
    EXPECT_TRUE(none.m_Pixmap.isNull());

    QImage green = filled(Qt::green);
    QImage blue = filled(Qt::blue);
    HDRPixmapCreator a;
    HDRPixmapCreator b;
    std::atomic<int> done{0};
    std::thread first([&] {
        for (int i = 0; i < 20; ++i)
            a.Create(&green);
        ++done;
    });
    std::thread second([&] {
        for (int i = 0; i < 20; ++i)
            b.Create(&blue);
        ++done;
    });
    while (done.load() < 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    first.join();
    second.join();
    EXPECT_EQ(a.m_Pixmap.toImage().pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(b.m_Pixmap.toImage().pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(a.m_Pixmap.size(), QSize(8, 6));
}

} // namespace
