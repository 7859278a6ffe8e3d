// The main window started under each of the six interface locales, as the program starts on a system set
// to that language: it reads a real language everywhere, never a raw translation key.
#include "app_fixture.h"

#include "catalogue_texts.h"
#include "hdrdocks.h"
#include "hdrmainwindow.h"
#include "options.h"
#include "userfolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {

using lumivo::BuildForm;

struct SLocaleRow {
    const char* system;     // the system's locale, no "language.ini" yet
    const char* chosen;     // the locale the program settles on
    const char* start;      // a piece of the start page's text in that locale
    const char* startPage;  // the start page action
    const char* updatePage; // the update page action
};

const char* const GERMAN_START = "Laden Sie eine Belichtungsreihe oder ein Einzelbild";
const char* const ENGLISH_START = "Load an exposure series or a single image";

// Systems without a catalogue of their own get the first present one of the list: German.
const SLocaleRow LOCALES[] = {
    {"de_DE", "de_DE", GERMAN_START, "Startseite", "HDR Lumivo Aktualisierungsseite"},
    {"en_GB", "en_GB", ENGLISH_START, "Start page", "HDR Lumivo update page"},
    {"en_US", "en_US", ENGLISH_START, "Start page", "HDR Lumivo update page"},
    {"fr_FR", "de_DE", GERMAN_START, "Startseite", "HDR Lumivo Aktualisierungsseite"},
    {"it_IT", "it_IT", "Carica una serie di esposizioni o un'immagine singola", "Pagina iniziale",
     "Pagina aggiornamenti di HDR Lumivo"},
    {"es_ES", "de_DE", GERMAN_START, "Startseite", "HDR Lumivo Aktualisierungsseite"},
};

class LanguagesTest : public ::testing::TestWithParam<SLocaleRow> {
  protected:
    void SetUp() override {
        for (const char* file :
             {"window.ini", "stylecode.ini", "statistic.ini", "options.ini", "language.ini"})
            QFile::remove(lumivo::userFolder() + file);
        ASSERT_TRUE(cataloguetest::readCatalogue(
            QString(LUMIVO_SOURCE_DIR) + "/resources/translations/hdrlumivo_en_GB.ts", &m_English));
        startOptions(GetParam().system);
    }
    void TearDown() override {
        m_pWindow.reset();
        QFile::remove(lumivo::userFolder() + "language.ini");
        startOptions("en_GB"); // the English texts the other window tests expect
        lumivo::setBuildForm(BuildForm::Vantrel);
    }
    // As the program's start does: choose the locale, load its catalogue and install the translator.
    static void startOptions(const char* system) {
        COptions::SetSystemLocaleName(system);
        COptions* options = COptions::getInstance();
        QCoreApplication::removeTranslator(options->GetTranslator());
        options->init();
        QCoreApplication::installTranslator(options->GetTranslator());
    }

    /// Every text the window offers to read: title, start page, menus, actions, and the texts, titles, tool
    /// tips and list entries of all its widgets (the docks' too, shown or not).
    QStringList readableTexts() const {
        HDRMainWindow* w = m_pWindow.get();
        QStringList texts = {w->windowTitle(), w->m_pInfoDockWidgetStart->Text()};
        for (QAction* a : w->findChildren<QAction*>())
            texts << a->text() << a->toolTip() << a->statusTip();
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            texts << widget->toolTip() << widget->windowTitle() << widget->statusTip();
            if (auto* menu = qobject_cast<QMenu*>(widget))
                texts << menu->title();
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            if (auto* group = qobject_cast<QGroupBox*>(widget))
                texts << group->title();
            if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    texts << combo->itemText(i) << combo->itemData(i, Qt::ToolTipRole).toString();
        }
        texts.removeAll(QString());
        return texts;
    }

    QList<cataloguetest::SMessage> m_English;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

TEST_P(LanguagesTest, WindowShowsARealLanguageAndNoRawKey) {
    const SLocaleRow& row = GetParam();
    EXPECT_EQ(COptions::getInstance()->GetLocale(), row.chosen);
    EXPECT_EQ(QSettings(lumivo::userFolder() + "language.ini", QSettings::IniFormat).value("locale"),
              row.chosen);

    // The keys of the catalogue, and (for a locale with a catalogue of its own) the German texts it replaces.
    QSet<QString> keys, german;
    for (const cataloguetest::SMessage& m : m_English) {
        if (cataloguetest::looksLikeKey(m.source))
            keys << cataloguetest::plainText(m.source);
        else if (cataloguetest::plainText(m.translation) != cataloguetest::plainText(m.source))
            german << cataloguetest::plainText(m.source);
    }
    ASSERT_FALSE(keys.isEmpty());

    for (BuildForm form : {BuildForm::Vantrel, BuildForm::Later}) {
        lumivo::setBuildForm(form);
        const std::string where =
            std::string(row.system) + (form == BuildForm::Later ? " (later form)" : " (first form)");
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QStringList());
        HDRMainWindow* w = m_pWindow.get();
        apptest::saveScreenshot(
            w, QString("languages_%1_%2").arg(row.system, form == BuildForm::Later ? "later" : "vantrel"));

        EXPECT_TRUE(w->windowTitle().startsWith("HDR Lumivo Zizizodora Edition")) << where;
        const QString start = cataloguetest::plainText(w->m_pInfoDockWidgetStart->Text());
        EXPECT_TRUE(start.contains(QString::fromUtf8(row.start))) << where << ": " << qPrintable(start);
        EXPECT_FALSE(w->m_pInfoDockWidgetStart->Text().contains("CODE_")) << where;
        EXPECT_EQ(w->newProjectAct->text().toStdString(), row.startPage) << where;
        EXPECT_EQ(w->updatePageAct->text().toStdString(), row.updatePage) << where;

        for (const QString& text : readableTexts()) {
            const QString plain = cataloguetest::plainText(text);
            EXPECT_FALSE(cataloguetest::looksLikeRawKeyOnScreen(text) || keys.contains(plain))
                << where << ": raw key \"" << qPrintable(plain) << "\"";
            if (std::string(row.chosen) != "de_DE") {
                EXPECT_FALSE(german.contains(plain))
                    << where << ": German text \"" << qPrintable(plain) << "\"";
            }
        }
        m_pWindow.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(SixLocales, LanguagesTest, ::testing::ValuesIn(LOCALES),
                         [](const ::testing::TestParamInfo<SLocaleRow>& param) {
                             return std::string(param.param.system);
                         });

} // namespace
