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
    const char* system; // the system's locale, no "language.ini" yet
    const char* chosen; // the locale the program settles on
    bool english;       // English texts, else German
};

// Systems without a catalogue of their own get the first present one of the list: German.
const SLocaleRow LOCALES[] = {
    {"de_DE", "de_DE", false}, {"en_GB", "en_GB", true},  {"en_US", "en_US", true},
    {"fr_FR", "de_DE", false}, {"it_IT", "de_DE", false}, {"es_ES", "de_DE", false},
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

    // The keys of the catalogue, and (for English) the German texts English replaces.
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
        EXPECT_TRUE(start.contains(row.english ? "Load an exposure series or a single image"
                                               : "Laden Sie eine Belichtungsreihe oder ein Einzelbild"))
            << where << ": " << qPrintable(start);
        EXPECT_FALSE(w->m_pInfoDockWidgetStart->Text().contains("CODE_")) << where;
        EXPECT_EQ(w->newProjectAct->text().toStdString(), row.english ? "Start page" : "Startseite") << where;
        EXPECT_EQ(w->updatePageAct->text().toStdString(),
                  row.english ? "HDR Lumivo update page" : "HDR Lumivo Aktualisierungsseite")
            << where;

        for (const QString& text : readableTexts()) {
            const QString plain = cataloguetest::plainText(text);
            EXPECT_FALSE(cataloguetest::looksLikeRawKeyOnScreen(text) || keys.contains(plain))
                << where << ": raw key \"" << qPrintable(plain) << "\"";
            if (row.english) {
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
