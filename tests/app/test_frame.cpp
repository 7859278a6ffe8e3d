/*
 * Tests language choice, shortcut lookup and the routing of input to a temporary receiver. The
 * language tests put catalogues in a temporary folder, run init() and compare the locale in use
 * with the one stored in language.ini. The shortcut test writes its own INI file and looks
 * bindings up by name, while the routing test counts what a small receiver sees as simulated
 * events go to a line edit. Options, router and build form are program-wide state, so the order of
 * steps inside a test matters.
 */
#include "app_fixture.h"

#include "ShortcutHelper.h"
#include "globalstate.h"
#include "options.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QTranslator>

using apptest::AppTest;

namespace {

class OptionsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(m_Install.isValid());
        COptions::SetTranslationsFolder(m_Install.path());
    }
    // The folder and the system locale are set through static functions and would outlive the
    // fixture, so they are cleared before the base class tears down. The temporary folder itself
    // goes later, with the fixture.
    void TearDown() override {
        COptions::SetTranslationsFolder(QString());
        COptions::SetSystemLocaleName(QString());
        COptions::destroy();
        AppTest::TearDown();
    }
    // Lays a built catalogue into the pretend installation.
    void Install(const QString& folder, const QString& locale) {
        // For "de_DE" this gives "/hdrlumivo_de_DE.qm". QFile::copy never overwrites, so
        // installing a locale twice in one test fails the assertion, which leaves only this
        // function and not the test.
        const QString name = "/hdrlumivo_" + locale + ".qm";
        ASSERT_TRUE(QFile::copy(folder + name, m_Install.path() + name)) << qPrintable(folder + name);
    }
    static void StoreLocale(const QString& locale) {
        QSettings settings(lumivo::userFolder() + "language.ini", QSettings::IniFormat);
        settings.setValue("locale", locale);
    }
    static QString StoredLocale() {
        return QSettings(lumivo::userFolder() + "language.ini", QSettings::IniFormat)
            .value("locale")
            .toString();
    }
    QTemporaryDir m_Install;
};

TEST_F(OptionsTest, StoredLocaleWithoutCatalogueFallsBackInListOrder) {
    Install(LUMIVO_TEST_CATALOGUES, "fr_FR");
    Install(LUMIVO_TRANSLATIONS_DIR, "de_DE");
    // No Italian catalogue is installed, so init() has to choose another. French was installed
    // first, yet German wins: the order of installation does not count.
    StoreLocale("it_IT");
    COptions* options = COptions::getInstance();
    options->previewMode = false;
    options->realTimeMode = false;
    options->init();
    EXPECT_EQ(options->GetLocale(), "de_DE");
    EXPECT_EQ(StoredLocale(), "de_DE"); // "language.ini" is rewritten with the locale in use
    EXPECT_TRUE(options->previewMode);
    EXPECT_TRUE(options->realTimeMode);
    EXPECT_TRUE(options->IsLocaleAvailable("fr_FR"));
    EXPECT_FALSE(options->IsLocaleAvailable("it_IT"));

    // A stored French choice loads the French catalogue.
    options->SetLocale("fr_FR");
    options->init();
    EXPECT_EQ(options->GetTranslator()->translate("Program", "VERSION_NAME"), "HDR Lumivo (fr)");
}

TEST_F(OptionsTest, SystemLocaleRules) {
    Install(LUMIVO_TRANSLATIONS_DIR, "de_DE");
    Install(LUMIVO_TRANSLATIONS_DIR, "en_GB");
    Install(LUMIVO_TRANSLATIONS_DIR, "en_US");
    // For "de_AT" the Vantrel form settles on "en_GB", while Later matches the language and takes
    // "de_DE". The last row has to leave "de_DE" stored, because the check after the loop relies
    // on it.
    const struct {
        lumivo::BuildForm form;
        const char* system;
        const char* expected;
    } cases[] = {
        {lumivo::BuildForm::Vantrel, "pt_BR", "en_GB"}, {lumivo::BuildForm::Later, "pt_BR", "en_GB"},
        {lumivo::BuildForm::Vantrel, "de_AT", "en_GB"}, {lumivo::BuildForm::Later, "de_AT", "de_DE"},
        {lumivo::BuildForm::Later, "en_NZ", "en_GB"},   {lumivo::BuildForm::Vantrel, "de_DE", "de_DE"},
    };
    for (const auto& c : cases) {
        // init() stored a locale in the round before; left in place, it would count as the user's
        // choice and hide the system locale under test.
        QFile::remove(lumivo::userFolder() + "language.ini");
        lumivo::setBuildForm(c.form);
        COptions::SetSystemLocaleName(c.system);
        COptions::getInstance()->init();
        EXPECT_EQ(COptions::getInstance()->GetLocale(), c.expected) << c.system;
        EXPECT_EQ(StoredLocale(), c.expected) << c.system;
    }
    // Invalid choices change nothing.
    COptions::getInstance()->SetLocale("pt_BR");
    EXPECT_EQ(StoredLocale(), "de_DE");
}

// The translations folder stays empty here. init() still reports "en_GB", but the translator holds
// no texts, and Qt then shows the source strings.
TEST_F(OptionsTest, WithoutAnyCatalogueTheTextsStayGerman) {
    StoreLocale("pt_BR");
    COptions::getInstance()->init();
    EXPECT_EQ(COptions::getInstance()->GetLocale(), "en_GB");
    EXPECT_TRUE(COptions::getInstance()->GetTranslator()->isEmpty());
}

class ShortcutTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(m_Dir.isValid());
        m_File = m_Dir.path() + "/shortcuts.ini";
        QFile file(m_File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The chord is quoted because QSettings would otherwise split an INI value at the comma.
        // The file closes when SetUp returns, so the text is on disk before a test reads it.
        file.write("[Menu]\n"
                   "saveProjectAct=QKeySequence::Save\n"
                   "leftAct=Qt::Key_Left\n"
                   "chordAct=\"Ctrl+K, Ctrl+C\"\n"
                   "unknownAct=Qt::Key_Banana\n"
                   "plusAct=Qt::Key_Plus\n"
                   "openAct=Ctrl+Shift+O\n"
                   "emptyAct=\n"
                   "badStandardAct=QKeySequence::Frobnicate\n");
    }
    QTemporaryDir m_Dir;
    QString m_File;
};

TEST_F(ShortcutTest, BindingsInTheirThreeForms) {
    CShortcutHelper helper(m_File);
    EXPECT_TRUE(helper.GetShortcut("saveProjectAct", 0).isEmpty()); // no category yet
    helper.SetCategory("Menu");
    // The extra modifier is ignored for a standard key but joined to a Qt::Key name, as the next
    // check shows.
    EXPECT_EQ(helper.GetShortcut("saveProjectAct", Qt::SHIFT), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(helper.GetShortcut("leftAct", Qt::SHIFT), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut("chordAct", 0), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(helper.GetShortcut("openAct", 0), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    EXPECT_TRUE(helper.GetShortcut("unknownAct", 0).isEmpty());
    // An unknown name counts as key 0, so with a modifier the result is that modifier alone. A
    // check for isEmpty() does not catch this case.
    EXPECT_EQ(helper.GetShortcut("unknownAct", Qt::CTRL)[0].toCombined(), int(Qt::CTRL));
    EXPECT_TRUE(helper.GetShortcut("plusAct", 0).isEmpty()); // the first program knows no plus key
    EXPECT_TRUE(helper.GetShortcut("emptyAct", 0).isEmpty());
    EXPECT_TRUE(helper.GetShortcut("badStandardAct", 0).isEmpty());
    EXPECT_TRUE(helper.GetShortcut("missingAct", 0).isEmpty());
    // The same helper now finds the plus key, so the form is asked at each lookup and not fixed
    // when the helper is built.
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    EXPECT_EQ(helper.GetShortcut("plusAct", 0), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(helper.TranslateStandardKey("Quit"), QKeySequence::Quit);
    EXPECT_EQ(helper.TranslateStandardKey("HelpContents"), QKeySequence::HelpContents);

    QWidget window;
    EXPECT_EQ(helper.CreateShortcut(&window, "unknownAct", 0), nullptr);
    QShortcut* shortcut = helper.CreateShortcut(&window, "openAct", 0);
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->parent(), &window);
    EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);

    CShortcutHelper missing(m_Dir.path() + "/none.ini");
    missing.SetCategory("Menu");
    EXPECT_TRUE(missing.GetShortcut("saveProjectAct", 0).isEmpty());
}

// A picking tool that takes left presses and ends the mode on anything else.
struct Picker : IGlobalStateReceiver {
    int activated = 0;
    int deactivated = 0;
    int seen = 0;
    QList<QObject*> watched;
    void eventActivate() override { ++activated; }
    void eventDeactivate() override { ++deactivated; }
    // The return value steers the router: false means consumed and the mode goes on, true ends the
    // mode and lets the event travel on to its target. The type is tested first because the cast
    // is valid only for mouse events.
    bool eventFilter(QObject* object, QEvent* event) override {
        ++seen;
        watched << object;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
        return true;
    }
};

TEST_F(AppTest, GlobalRouterGivesInputToThePickerFirst) {
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    Picker picker;
    CGlobalState::Activate(&picker);
    EXPECT_EQ(picker.activated, 1);

    QTest::mouseMove(&edit, QPoint(5, 5)); // not routed
    EXPECT_EQ(picker.seen, 0);
    QTest::mouseClick(&edit, Qt::LeftButton); // consumed: the mode goes on
    EXPECT_EQ(picker.seen, 2);
    EXPECT_EQ(picker.deactivated, 0);

    // The picker sees the key press as its third event and is removed at once, so neither the
    // release of this key nor the second key raises the count.
    QTest::keyClick(&edit, Qt::Key_A); // ends the mode, and the key still reaches the field
    EXPECT_EQ(picker.deactivated, 1);
    EXPECT_EQ(edit.text(), "a");
    QTest::keyClick(&edit, Qt::Key_B);
    EXPECT_EQ(picker.seen, 3); // uninstalled
    EXPECT_EQ(edit.text(), "ab");

    CGlobalState::Deactivate(); // the router object stays: its receiver hears it again
    EXPECT_EQ(picker.deactivated, 2);
    CGlobalState::Activate(&picker);
    CGlobalState::DeleteInstance(); // at exit: no deactivation call
    EXPECT_EQ(picker.deactivated, 2);
    EXPECT_EQ(CGlobalState::Instance(), nullptr);
    CGlobalState::Deactivate(); // nothing without a router
    EXPECT_EQ(picker.deactivated, 2);

    // Input from the window system reaches the window object first, which hands it on to the field: the
    // picker sees each once, as the field.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    Picker fromWindow;
    CGlobalState::Activate(&fromWindow);
    QTest::mouseClick(edit.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(fromWindow.seen, 2);
    EXPECT_EQ(fromWindow.watched, QList<QObject*>({&edit, &edit}));
    EXPECT_EQ(fromWindow.deactivated, 0) << "the click on the field is the picker's";
    QTest::keyClick(edit.windowHandle(), Qt::Key_C); // ends the mode, and the key still reaches the field
    EXPECT_EQ(fromWindow.deactivated, 1);
    EXPECT_EQ(edit.text(), "abc");
    // The router keeps its receiver even after the mode has ended, so it is deleted while
    // fromWindow still exists.
    CGlobalState::DeleteInstance();
}

} // namespace
