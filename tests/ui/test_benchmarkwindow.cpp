// The benchmark window through the real main window: the score and needle formulas, the scroll, and a
// run through the five categories to the total on a clock the test advances.
#include "document_fixture.h"

#include "app_fixture.h"
#include "hdrbenchmarkwindow.h"
#include "hdrstatistic.h"
#include "shown_texts.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using uitest::DocumentTest;

namespace {

TEST(BenchmarkFormulas, ScoreNeedleAndScroll) {
    EXPECT_NEAR(HDRBenchmarkWindow::Score(20.0f), 26.21f, 0.005f);
    EXPECT_NEAR(HDRBenchmarkWindow::Score(10.0f), 52.42f, 0.01f);
    EXPECT_NEAR(benchmarkQLabel::TargetAngle(10.0f), 33.8f, 0.05f);
    EXPECT_NEAR(benchmarkQLabel::TargetAngle(1000.0f), -96.9f, 0.1f);
    const struct {
        float scroll, target, ms, after;
    } steps[] = {
        {500, 512, 1000, 512}, // a step of 60 stops at the target
        {500, 512, 10, 501},   // a small step is raised to one column
        {600, 512, 1, 599},    // backwards likewise
        {512, 512, 10, 512},   // at the target nothing moves
        {0, 1024, 100, 512},
    };
    for (const auto& s : steps)
        EXPECT_FLOAT_EQ(HDRBenchmarkWindow::ScrollStep(s.scroll, s.target, s.ms), s.after)
            << s.scroll << " -> " << s.target << " at " << s.ms << " ms";
}

class BenchmarkWindowTest : public DocumentTest {
  protected:
    void TearDown() override {
        HDRBenchmarkWindow::SetDecisionHook(nullptr);
        HDRBenchmarkWindow::SetClock(nullptr);
        DocumentTest::TearDown();
        if (m_bSpoke) {
            uitest::startAnew("en_GB"); // the English texts the other window tests expect
        }
    }
    /// The total after a whole run on a clock the test advances: the last line of the window's text.
    QString totalLine(const QString& shot) {
        double clock = 0.0;
        HDRBenchmarkWindow::SetClock([&clock] { return clock; });
        open();
        QString text;
        HDRBenchmarkWindow::SetDecisionHook([&](HDRBenchmarkWindow* w) {
            w->show();
            for (double t : {5000.0, 15000.0, 25000.0, 35000.0, 45000.0, 55000.0}) {
                clock = t;
                w->calcView();
            }
            text = w->m_pBrowser->toPlainText();
            apptest::saveScreenshot(w, shot);
            return int(QDialog::Accepted);
        });
        m_pWindow->benchmarkAct->trigger();
        return text.trimmed().section('\n', -1).trimmed();
    }
    bool m_bSpoke = false;
};

TEST_P(BenchmarkWindowTest, RunReportsEachCategoryAndATotal) {
    double clock = 0.0;
    HDRBenchmarkWindow::SetClock([&clock] { return clock; });
    open();
    const int opened = m_pWindow->Statistic()->Value("m_iBenchmarkOpened");
    const QString result = QCoreApplication::translate("HDRBenchmarkWindow", "Ihr Ergebnis");
    const QString perSecond = QCoreApplication::translate("Statistic", "Megapixel/Sekunde");
    const auto category = [](const char* name) { return QCoreApplication::translate("Benchmark", name); };
    QStringList pages;
    float angleBefore = 0, angleAfter = 0, target = 0;
    HDRBenchmarkWindow::SetDecisionHook([&](HDRBenchmarkWindow* w) {
        w->show();
        EXPECT_NE(w->m_pTimer, nullptr) << "showing starts the ticks";
        // One tick in each phase, as the timer would fire them while the clock runs on.
        for (double t : {5000.0, 5001.0, 15000.0, 25000.0, 35000.0, 45000.0, 55000.0}) {
            clock = t;
            w->calcView();
            pages << w->m_pBrowser->toPlainText();
            if (t == 5000.0)
                pages.last() += w->m_strHtml; // the rich text of the first category
        }
        // The needle eases towards the last tick's target over several paints.
        angleBefore = w->m_pLabel->m_fAngle;
        w->m_pLabel->grab();
        angleAfter = w->m_pLabel->m_fAngle;
        target = w->m_pLabel->m_fTargetAngle;
        apptest::saveScreenshot(w, "benchmark_window_" + formName());
        QTest::mouseClick(w->m_pExitButton, Qt::LeftButton);
        EXPECT_EQ(w->m_pTimer, nullptr) << "closing stops the ticks";
        return int(QDialog::Accepted);
    });
    m_pWindow->benchmarkAct->trigger();
    EXPECT_EQ(m_pWindow->Statistic()->Value("m_iBenchmarkOpened"), opened + 1);
    ASSERT_EQ(pages.size(), 7);

    // Before 10 seconds: only the running category, highlighted.
    EXPECT_TRUE(pages[0].contains(category("Tonemapping")));
    EXPECT_TRUE(pages[0].contains(perSecond));
    EXPECT_TRUE(pages[0].contains("<font color=\"#7f1f00\">"));
    EXPECT_FALSE(pages[0].contains(category("Geometrie")));
    EXPECT_FALSE(pages[0].contains(result));
    // Each phase adds its category; the total comes only after 50 seconds.
    EXPECT_TRUE(pages[2].contains(category("Geometrie")));
    EXPECT_TRUE(pages[5].contains(category("Skizze")));
    EXPECT_FALSE(pages[5].contains(result));
    const QString& last = pages[6];
    for (const char* name : {"Tonemapping", "Geometrie", "Details extrahieren", "Farbtöne", "Skizze"})
        EXPECT_TRUE(last.contains(category(name))) << name;
    EXPECT_EQ(last.count(perSecond), 5);
    EXPECT_TRUE(last.contains(QRegularExpression("\\n[0-9][0-9,]* HDR Lumivo points$"))) << qPrintable(last);
    EXPECT_TRUE(last.contains(GetParam() == lumivo::BuildForm::Later ? "V2.26.02132" : "V2.25.02033"));
    // Real kernels ran: the scores are finite positive numbers.
    const QRegularExpression score(R"(([0-9]+\.[0-9][0-9]) )" + QRegularExpression::escape(perSecond));
    int scores = 0;
    for (auto it = score.globalMatch(last); it.hasNext(); ++scores)
        EXPECT_GT(it.next().captured(1).toDouble(), 0.0);
    EXPECT_EQ(scores, 5);

    EXPECT_NE(angleAfter, angleBefore);
    EXPECT_LT(std::abs(angleAfter - target), std::abs(angleBefore - target)) << "the needle eases towards it";
    EXPECT_NE(angleAfter, target);
}

// The total is one sentence of the language with the number in its digits, not a word glued to the
// program's name: French groups the thousands with a narrow space and puts "points" after the number.
TEST_P(BenchmarkWindowTest, TheTotalReadsAsASentenceOfTheLanguage) {
    uitest::startAnew("fr_FR");
    m_bSpoke = true;
    const QString total = totalLine("benchmark_window_fr_FR_" + formName());
    static const QRegularExpression sentence(
        R"(^[0-9]{1,3}([ \x{00A0}\x{202F}][0-9]{3})* points HDR Lumivo$)");
    EXPECT_TRUE(total.contains(sentence)) << qPrintable(total);
}

INSTANTIATE_TEST_SUITE_P(BothForms, BenchmarkWindowTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
