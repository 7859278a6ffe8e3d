// The information windows through the real main window: the statistics page and its window, raises
// from a second thread, and the about window's catalogue texts.
#include "document_fixture.h"

#include "app_fixture.h"
#include "hdraboutwindow.h"
#include "hdrstatistic.h"
#include "hdrstatisticwindow.h"
#include "labelledtext.h"

#include <QMenu>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include <limits>
#include <thread>

using uitest::DocumentTest;

namespace {

class InfoWindowsTest : public DocumentTest {
  protected:
    void TearDown() override {
        HDRStatisticWindow::SetDecisionHook(nullptr);
        HDRAboutWindow::SetDecisionHook(nullptr);
        DocumentTest::TearDown();
    }
    static QString statisticFile() { return lumivo::userFolder() + "statistic.ini"; }
    static void seed(std::initializer_list<std::pair<const char*, QVariant>> values) {
        QSettings file(statisticFile(), QSettings::IniFormat);
        for (const auto& v : values)
            file.setValue(v.first, v.second);
    }
    /// The page as the statistics window shows it after the Information menu's action, in plain text.
    QString shownPage(const QString& screenshot = QString()) {
        QString text;
        HDRStatisticWindow::SetDecisionHook([&](HDRStatisticWindow* w) {
            w->show();
            text = w->m_pBrowser->toPlainText();
            if (!screenshot.isEmpty())
                apptest::saveScreenshot(w, screenshot);
            QTest::mouseClick(w->m_pExitButton, Qt::LeftButton);
            EXPECT_FALSE(w->isVisible()) << "the exit button closes the window";
            return int(QDialog::Accepted);
        });
        m_pWindow->statisticAct->trigger();
        return text;
    }
};

TEST_P(InfoWindowsTest, StatisticsPageShowsTheCounters) {
    const bool later = GetParam() == lumivo::BuildForm::Later;
    seed({{"m_iExposureSeriesImagesLoaded", 7},
          {"m_iExposureSeriesLoaded", 2},
          {"m_iSeriesHighestImageAmount", 4},
          {"m_iLargestImageLoaded", 24000000},
          {"m_iHighestPPCalcTime", 999},
          {"m_iUndoSaved", 3},
          {"m_iPresetRenamed", 4}});
    open();
    // Both actions sit in the Information menu, where a user finds them.
    const QList<QAction*> information = m_pWindow->findChild<QMenu*>("m_pInformationMenu")->actions();
    EXPECT_TRUE(information.contains(m_pWindow->statisticAct));
    EXPECT_TRUE(information.contains(m_pWindow->benchmarkAct));

    HDRStatistic* store = m_pWindow->Statistic();
    const QString& html = store->CreateText();
    // Every fraction stands behind its label's colon, right-aligned in six places where it asks for that.
    EXPECT_TRUE(html.contains(QCoreApplication::translate(
                                  "Statistic", "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe") +
                              ":   3.50<br/>"))
        << qPrintable(html);
    EXPECT_TRUE(
        html.contains(QCoreApplication::translate("Statistic", "Größte geladene Bilddatei (in Megapixel)") +
                      ":  24.00<br/>"));
    EXPECT_TRUE(html.contains(
        QCoreApplication::translate("Statistic", "Höchste Anzahl von Bilddateien in einer Belichtungsreihe") +
        ": 4<br/>"));
    EXPECT_TRUE(html.contains(
        QCoreApplication::translate("Statistic", "Aufwendigste Berechnung (in Sekunden)") + ": 1.00<br/>"));
    EXPECT_TRUE(html.contains(
        QCoreApplication::translate("Statistic", "Gesicherte Wiederherstellungspunkte") + ": 3<br/>"));
    EXPECT_TRUE(
        html.contains(QCoreApplication::translate("Statistic", "Voreinstellungen umbenannt") + ": 4<br/>"));
    EXPECT_TRUE(html.startsWith("<center><font size=\"5\">"));
    EXPECT_TRUE(html.contains(later ? "V2.26.02132" : "V2.25.02033"));
    EXPECT_TRUE(html.endsWith("</font></center>"));

    // The window shows the page as it is at each showing; the counter raised in between is new.
    const QString before = shownPage("statistic_window_" + formName());
    const QString started = QCoreApplication::translate("Statistic", "Programmstarts") + ": 1";
    EXPECT_TRUE(before.contains(started)) << qPrintable(before);
    EXPECT_FALSE(before.contains("Programmstarts")) << "the page speaks the catalogue's language";
    store->HandleValue("m_iAboutOpened", 5);
    const QString after = shownPage();
    EXPECT_TRUE(after.contains(QCoreApplication::translate("Statistic", "About Fenster angezeigt") + ": 5"));
    EXPECT_FALSE(
        before.contains(QCoreApplication::translate("Statistic", "About Fenster angezeigt") + ": 5"));
}

// The counts as the statistics file may hold them after years of use, or after an editor or another
// program had it: the largest count the file takes stays there when raised, a count below zero or one that
// is no number counts from 0, and every line shows its number behind its label's ": ".
TEST_P(InfoWindowsTest, CountsNeitherWrapNorGoBelowZero) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    struct SCase {
        const char* key;
        QVariant stored;
        int raise; // after the start, as the program raises it (0: not raised)
        const char* label;
        QString shown; // behind the label's ": "
        int kept;      // the count then held, and written back
    };
    const QString largest = QLocale(QLocale::English).toString(double(kLargest), 'f', 2);
    const SCase cases[] = {
        // raised by the start itself
        {"m_iProgramStarted", kLargest, 0, "Programmstarts", QString::number(kLargest), kLargest},
        {"m_iImagesSaved", kLargest, 1, "Ergebnisbilder gespeichert", QString::number(kLargest), kLargest},
        {"m_iProjectsSaved", -4, 0, "Neue Projekte angelegt", "0", 0},
        {"m_iUndoSaved", std::numeric_limits<int>::min(), 1, "Gesicherte Wiederherstellungspunkte", "1", 1},
        {"m_iHighestPPCalcTime", -1000, 0, "Aufwendigste Berechnung (in Sekunden)", "0.00", 0},
        {"m_iProjectsLoaded", "viele", 0, "Bestehende Projekte eingeladen", "0", 0},
        {"m_iExifViewed", "12abc", 2, "EXIF-Informationen geöffnet", "2", 2},
        {"m_iHelpOpened", "4294967296", 0, "Hilfe geöffnet", "0", 0},
        {"m_iExposureSeriesImagesLoaded", kLargest, 0, "In Belichtungsreihen geladene Bilddateien",
         QString::number(kLargest), kLargest},
        {"m_iExposureSeriesLoaded", 1, 0, "Belichtungsreihen eingeladen", "1", 1},
        {"m_iExposureSeriesLoaded", 1, 0, "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe",
         largest, 1},
    };
    for (const SCase& c : cases)
        seed({{c.key, c.stored}});
    open();
    HDRStatistic* store = m_pWindow->Statistic();
    for (const SCase& c : cases)
        if (c.raise)
            store->HandleValue(c.key, c.raise);
    const QString page = shownPage("statistic_extremes_" + formName());
    const QSettings file(statisticFile(), QSettings::IniFormat);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        const QString line = lumivo::labelled(QCoreApplication::translate("Statistic", c.label), c.shown);
        EXPECT_TRUE(
            page.contains(QRegularExpression("(^|\\n)" + QRegularExpression::escape(line) + "(\\n|$)")))
            << "expected: " << qPrintable(line) << "\n"
            << qPrintable(page);
        EXPECT_EQ(store->Value(c.key), c.kept);
        EXPECT_EQ(file.value(c.key).toInt(), c.kept);
    }
    EXPECT_FALSE(page.contains(QRegularExpression("-\\d"))) << "no count below zero:\n" << qPrintable(page);
    // Below zero is not reached by taking away either.
    store->HandleValue("m_iProjectsSaved", -5);
    EXPECT_EQ(store->Value("m_iProjectsSaved"), 0);
}

TEST_P(InfoWindowsTest, AverageLineNeedsALoadedSeries) {
    seed({{"m_iExposureSeriesImagesLoaded", 3}, {"m_iExposureSeriesLoaded", 0}});
    open();
    const QString page = shownPage();
    EXPECT_FALSE(page.contains(QCoreApplication::translate(
        "Statistic", "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe")));
    EXPECT_TRUE(
        page.contains(QCoreApplication::translate("Statistic", "Belichtungsreihen eingeladen") + ": 0"));
    EXPECT_EQ(QSettings(statisticFile(), QSettings::IniFormat).value("VERSION_FAMILY").toString(),
              "HDR lumivo");
}

TEST_P(InfoWindowsTest, RaisesFromASecondThreadAreNeitherLostNorTorn) {
    open();
    HDRStatistic* store = m_pWindow->Statistic();
    const int started = store->Value("m_iImagesSaved");
    constexpr int kRaises = 150;
    // The batch thread raises a maximum while the GUI thread counts; every raise rewrites the file.
    std::thread batch([store] {
        for (int i = 1; i <= kRaises; ++i) {
            store->HandleValue("m_iHighestPPCalcTime", i * 10);
            store->HandleValue("m_iImagesSaved", 1);
        }
    });
    for (int i = 0; i < kRaises; ++i)
        store->HandleValue("m_iImagesSaved", 1);
    batch.join();
    EXPECT_EQ(store->Value("m_iImagesSaved"), started + 2 * kRaises);
    EXPECT_EQ(store->Value("m_iHighestPPCalcTime"), kRaises * 10);
    // The file holds what the store holds: the last rewrite came after the last raise.
    const QSettings file(statisticFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("m_iImagesSaved").toInt(), started + 2 * kRaises);
    EXPECT_EQ(file.value("m_iHighestPPCalcTime").toInt(), kRaises * 10);
}

TEST_P(InfoWindowsTest, AboutWindowShowsTheCatalogueTexts) {
    open();
    const int opened = m_pWindow->Statistic()->Value("m_iAboutOpened");
    QString version, credits, licence;
    HDRAboutWindow::SetDecisionHook([&](HDRAboutWindow* w) {
        w->show();
        version = w->m_pVersionBrowser->toPlainText();
        credits = w->m_pCreditsBrowser->toPlainText();
        licence = w->m_pLicenseBrowser->toPlainText();
        apptest::saveScreenshot(w, "about_window_" + formName());
        QTest::keyClick(w, Qt::Key_Escape); // Escape behaves like "OK"
        EXPECT_FALSE(w->isVisible());
        return int(QDialog::Accepted);
    });
    m_pWindow->aboutAct->trigger();
    EXPECT_EQ(m_pWindow->Statistic()->Value("m_iAboutOpened"), opened + 1);
    // The en_GB catalogue is loaded: English texts, no keys, the address filled in.
    for (const QString& text : {version, credits, licence}) {
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.contains("About ")) << qPrintable(text);
        EXPECT_FALSE(text.contains("CODE_")) << qPrintable(text);
    }
    EXPECT_TRUE(version.startsWith("HDR Lumivo Standard Edition - ")) << qPrintable(version);
    EXPECT_TRUE(version.contains(GetParam() == lumivo::BuildForm::Later ? "V2.26.02132" : "V2.25.02033"));
    EXPECT_TRUE(version.contains("http")) << "the home-page address replaces its code";
}

INSTANTIATE_TEST_SUITE_P(BothForms, InfoWindowsTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

} // namespace
