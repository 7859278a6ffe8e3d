// How the program looks and what it ships: the main window with a picture loaded (every tool-bar command
// visible, the stage docks full height beside the preview), the drawn icons, the splash picture and the
// help documents that the help command opens.
#include "app_fixture.h"

#include "MP_state.h"
#include "decisions.h"
#include "hdraboutwindow.h"
#include "hdrdocks.h"
#include "hdrexposuredockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrmainwindow.h"
#include "hdrstatistic.h"
#include "nontextfolder.h"
#include "programfolder.h"
#include "ui_input.h"
#include "urlopener.h"
#include "userfolder.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QSet>
#include <QSplashScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using lumivo::BuildForm;

class MainWindowLookTest : public ::testing::TestWithParam<BuildForm> {
  protected:
    void SetUp() override {
        lumivo::setBuildForm(GetParam());
        for (const char* file : {"window.ini", "stylecode.ini"})
            QFile::remove(lumivo::userFolder() + file);
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QStringList());
    }
    void TearDown() override {
        m_pWindow.reset();
        lumivo::setBuildForm(BuildForm::Vantrel);
    }
    QString formName() const { return GetParam() == BuildForm::Later ? "later" : "vantrel"; }

    /// The window as the document slots leave it after a bracket was loaded: image tool-bar set, preview
    /// and its tool bar shown, the start page gone, the HDR-creation stage.
    void showImageState() {
        HDRMainWindow* w = m_pWindow.get();
        w->setupToolBar(true);
        w->showInfoAct->setEnabled(true);
        w->m_pInfoDockWidgetStart->hide();
        w->m_pImagePreview->show();
        w->m_pToolBarImage->show();
        w->show();
        w->updateDockWidgets(HDRMainWindow::DOCK_OPERATOR);
    }
    /// The tool bar shows each of its items in full inside itself: nothing went to the extension menu
    /// (items a panel hides on purpose, such as the preview's geometry buttons, stay out of the check).
    static void expectAllItemsShown(QToolBar* bar) {
        const auto* extension = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
        EXPECT_TRUE(!extension || !extension->isVisible()) << bar->objectName().toStdString();
        for (QAction* action : bar->actions()) {
            QWidget* item = bar->widgetForAction(action);
            if (action->isSeparator() || !item || !item->isVisible())
                continue;
            EXPECT_TRUE(bar->rect().contains(item->geometry())) << action->objectName().toStdString();
        }
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
};

TEST_P(MainWindowLookTest, DefaultLayoutKeepsEveryCommandInViewAndTheStageDocksBesideThePreview) {
    HDRMainWindow* w = m_pWindow.get();
    struct {
        QSize size;
        bool ownRow; // the preview's tool bar on a row of its own
        const char* name;
    } const cases[] = {{QSize(640, 480), true, "default"}, {QSize(1920, 1080), false, "large"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->resize(c.size);
        w->ArrangeToolBarsAndDocks();
        showImageState();
        QApplication::processEvents();
        EXPECT_EQ(w->toolBarBreak(w->m_pToolBarImage), c.ownRow);
        expectAllItemsShown(w->m_pToolBar);
        expectAllItemsShown(w->m_pToolBarImage);

        // Beside the preview, from the tool bars down to the window's bottom edge (less the tab bar where
        // the stage's two docks share the left side as tabs on the small screen, so that the picture
        // keeps most of the width).
        const int tabs = c.ownRow ? 32 : 0;
        const QRect preview = static_cast<QWidget*>(w->m_pImagePreview)->geometry();
        const auto expectBeside = [&](QDockWidget* front, QDockWidget* back, bool leftSide) {
            const QRect dock = front->geometry();
            if (leftSide) {
                EXPECT_EQ(dock.left(), 0);
                EXPECT_LE(dock.right(), preview.left());
            } else {
                EXPECT_EQ(dock.right(), w->width() - 1);
                EXPECT_GE(dock.left(), preview.right());
            }
            EXPECT_GE(dock.top(), w->m_pToolBar->geometry().bottom());
            EXPECT_GE(dock.bottom(), w->height() - 1 - tabs);
            EXPECT_EQ(w->tabifiedDockWidgets(front).contains(back), c.ownRow);
        };
        expectBeside(w->m_pHDROperatorDock, w->m_pExposureSeriesDock, c.ownRow);
        if (!c.ownRow)
            expectBeside(w->m_pExposureSeriesDock, w->m_pHDROperatorDock, true);
        EXPECT_GE(preview.width(), w->width() / 2);
        EXPECT_TRUE(apptest::saveScreenshot(w, QString("mainwindow_image_%1_%2").arg(c.name, formName())));

        w->updateDockWidgets(HDRMainWindow::DOCK_PRESETS);
        QApplication::processEvents();
        expectBeside(w->m_pPresetsDockWidget, w->m_pPostProcessingDockWidget, true);
        EXPECT_TRUE(apptest::saveScreenshot(w, QString("mainwindow_presets_%1_%2").arg(c.name, formName())));
        w->hide();
    }
}

// Every action, menu and theme entry has a picture of its own at both sizes the program shows.
TEST_P(MainWindowLookTest, EveryActionAndMenuHasItsDrawnIcon) {
    HDRMainWindow* w = m_pWindow.get();
    for (QAction* action : w->findChildren<QAction*>()) {
        if (!action->objectName().endsWith("Act"))
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        for (int size : {16, 32}) {
            const QImage picture = action->icon().pixmap(size, size).toImage();
            ASSERT_FALSE(picture.isNull()) << size;
            EXPECT_EQ(picture.width(), size);
            // A drawing, not a blank: both opaque and transparent pixels, and more than one colour.
            QSet<QRgb> colours;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    colours.insert(picture.pixel(x, y));
            EXPECT_GT(colours.size(), 4) << size;
        }
    }
    for (QMenu* menu : {w->m_pProjectMenu, w->m_pStyleMenu})
        EXPECT_FALSE(menu->icon().isNull()) << menu->title().toStdString();
    // The theme icons differ from one another, so the menu shows which theme is on.
    EXPECT_NE(w->styleSheetAct[0]->icon().pixmap(16, 16).toImage(),
              w->styleSheetAct[3]->icon().pixmap(16, 16).toImage());
}

// The help command hands the document of the current language to the desktop's URL handler; both
// languages' documents are installed where it looks.
TEST_P(MainWindowLookTest, HelpOpensTheInstalledDocumentOfTheLanguage) {
    HDRMainWindow* w = m_pWindow.get();
    QList<QUrl> opened;
    lumivo::setUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    const int before = w->Statistic()->Value("m_iHelpOpened");
    w->helpAct->trigger();
    w->homepageAct->trigger();
    lumivo::setUrlOpener({});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(HDRMainWindow::InstallationFolder() + "/help/help0_en_GB.pdf"));
    EXPECT_EQ(w->Statistic()->Value("m_iHelpOpened"), before + 1);
    EXPECT_EQ(opened[1].scheme(), "https");
    for (const char* name : {"help0_en_GB.pdf", "help0_en_US.pdf", "help0_de_DE.pdf"}) {
        SCOPED_TRACE(name);
        QFile document(HDRMainWindow::InstallationFolder() + "/help/" + name);
        ASSERT_TRUE(document.open(QIODevice::ReadOnly));
        const QByteArray content = document.readAll();
        EXPECT_TRUE(content.startsWith("%PDF-"));
        EXPECT_GE(content.count("/Type /Page\n") + content.count("/Type /Page "), 1); // at least one page
        EXPECT_GE(content.count("/Subtype /Image"), 5); // the tool-bar icons beside the steps
    }
}

// When nothing on the desktop takes a page or a document, the user reads which one in a message, with its
// address or path to open it by hand: the help (F1), the home page of the menu, a link of the information
// dock and one of the about window; a help document that is not installed is named as missing.
TEST_P(MainWindowLookTest, WhatTheDesktopDoesNotOpenIsToldWithItsAddress) {
    HDRMainWindow* w = m_pWindow.get();
    QList<QUrl> handed;
    lumivo::setUrlOpener([&handed](const QUrl& url) {
        handed << url;
        return false;
    });
    const auto told = [](const char* sentence, const QString& where) {
        return QCoreApplication::translate("UrlOpener", sentence) + "\n\n" + where;
    };
    const char* fileNotOpened =
        "Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:";
    const char* pageNotOpened =
        "Kein Browser hat die Seite geöffnet. Sie können diese Adresse selbst im Browser aufrufen:";
    w->show();
    ASSERT_TRUE(uitest::activate(w));
    uitest::resetQuestions();

    QTest::keyClick(w, Qt::Key_F1);
    const QString help = HDRMainWindow::InstallationFolder() + "/help/help0_en_GB.pdf";
    ASSERT_EQ(handed, QList<QUrl>{QUrl::fromLocalFile(help)}) << "F1 hands the help to the desktop";
    w->homepageAct->trigger();
    ASSERT_EQ(handed.size(), 2);
    HDRInfoDockWidget* info = w->m_pInfoDockWidget;
    info->setFloating(true);
    info->show();
    info->UpdateText("<p><a href=\"https://hilfe.invalid/seite?a=1&b=2\">Hilfe</a></p>");
    ASSERT_TRUE(uitest::clickLink(info->findChild<QTextBrowser*>(), "https://hilfe.invalid/seite?a=1&b=2"));
    info->hide();
    HDRAboutWindow::SetDecisionHook([](HDRAboutWindow* about) {
        about->show();
        for (QTextBrowser* browser : about->findChildren<QTextBrowser*>())
            for (const QString& link : uitest::linksOf(browser))
                if (link.startsWith("http"))
                    return int(uitest::clickLink(browser, link));
        return 0;
    });
    w->aboutAct->trigger();
    HDRAboutWindow::SetDecisionHook(nullptr);
    ASSERT_EQ(handed.size(), 4) << "the about window's home page link";
    EXPECT_EQ(uitest::questions().boxes,
              QStringList({told(fileNotOpened, help), told(pageNotOpened, handed[1].toString()),
                           told(pageNotOpened, "https://hilfe.invalid/seite?a=1&b=2"),
                           told(pageNotOpened, handed[3].toString())}));

    // A help document that is not where the program looks is not handed on: the message names it.
    QTemporaryDir empty;
    const QString installed = HDRMainWindow::InstallationFolder();
    HDRMainWindow::SetInstallationFolder(empty.path());
    uitest::resetQuestions();
    w->helpAct->trigger();
    HDRMainWindow::SetInstallationFolder(installed);
    lumivo::setUrlOpener({});
    EXPECT_EQ(handed.size(), 4);
    EXPECT_EQ(uitest::questions().boxes,
              QStringList{told("Die Datei wurde nicht gefunden:", empty.path() + "/help/help0_en_GB.pdf")});
}

// An installation folder whose name is no valid text is reached through a link of the program's own,
// which is gone once the program ends: a help document that does not open, or is not there, is named in
// the folder itself, each byte that is no text written as \xHH.
TEST_P(MainWindowLookTest, TheHelpOfAFolderWhoseNameIsNoTextIsNamedWhereItLies) {
    HDRMainWindow* w = m_pWindow.get();
    const testimg::CNonTextFolder installation("Fotos\xe9 \xc3\xa9t\xc3");
    ASSERT_TRUE(installation.isValid());
    struct SRestore {
        QString installed = HDRMainWindow::InstallationFolder();
        ~SRestore() {
            HDRMainWindow::SetInstallationFolder(installed);
            lumivo::setUrlOpener({});
        }
    } restore;
    const QString reached = lumivo::openablePath(installation.path());
    ASSERT_TRUE(QDir().mkpath(reached + "/help"));
    QFile document(reached + "/help/help0_en_GB.pdf");
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("%PDF-1.4\n");
    document.close();
    HDRMainWindow::SetInstallationFolder(reached);
    lumivo::setUrlOpener([](const QUrl&) { return false; });
    const QString shown = installation.top().path() + "/Fotos\\xE9 \u00e9t\\xC3/help/help0_en_GB.pdf";
    struct SCase {
        const char* sentence;
        bool present;
    };
    for (const SCase& c :
         {SCase{"Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:", true},
          SCase{"Die Datei wurde nicht gefunden:", false}}) {
        SCOPED_TRACE(c.sentence);
        if (!c.present) {
            ASSERT_TRUE(document.remove());
        }
        uitest::resetQuestions();
        w->helpAct->trigger();
        EXPECT_EQ(uitest::questions().boxes,
                  QStringList{QCoreApplication::translate("UrlOpener", c.sentence) + "\n\n" + shown});
    }
}

namespace {
QStringList s_StartPageBoxes;
QWidget* s_pStartPageBoxParent = nullptr;
QString s_StartPageShot;
} // namespace

// The web page an installation names as its start page goes to the desktop once the window is shown, on
// the first two starts; when it does not open, the message stands over the window, in its style and in
// the session's language.
TEST_P(MainWindowLookTest, TheInstallationsStartPageIsToldOverTheShownWindow) {
    HDRMainWindow* w = m_pWindow.get();
    QTemporaryDir installation;
    ASSERT_TRUE(installation.isValid());
    ASSERT_TRUE(QDir().mkpath(installation.filePath("settings")));
    const QString page = "https://start.invalid/willkommen?a=1&b=2";
    {
        QSettings link(installation.filePath("settings/link_hdr.ini"), QSettings::IniFormat);
        link.setValue("openbrowserpage", page);
    }
    QFile::remove(lumivo::userFolder() + "oem.ini");
    struct SRestore {
        QString installed = HDRMainWindow::InstallationFolder();
        ~SRestore() {
            HDRMainWindow::SetInstallationFolder(installed);
            lumivo::setUrlOpener({});
            HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        }
    } restore;
    HDRMainWindow::SetInstallationFolder(installation.path());
    QList<bool> shownWhenHanded;
    lumivo::setUrlOpener([&shownWhenHanded, w, page](const QUrl& url) {
        EXPECT_EQ(url.toString(), page);
        shownWhenHanded << w->isVisible();
        return false;
    });
    s_StartPageBoxes.clear();
    s_pStartPageBoxParent = nullptr;
    s_StartPageShot = "startpage_not_opened_" + formName();
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
        box->show();
        apptest::saveScreenshot(box, s_StartPageShot);
        s_StartPageBoxes << box->text();
        s_pStartPageBoxParent = box->parentWidget();
        return box->NoButton();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(shownWhenHanded, QList<bool>()) << "handed on before the window is shown";
    w->show();
    EXPECT_TRUE(QTest::qWaitFor([] { return !s_StartPageBoxes.isEmpty(); }, 60000));
    EXPECT_EQ(shownWhenHanded, QList<bool>{true});
    const char* sentence =
        "Kein Browser hat die Seite geöffnet. Sie können diese Adresse selbst im Browser aufrufen:";
    const QString english = QCoreApplication::translate("UrlOpener", sentence);
    EXPECT_NE(english, QString::fromUtf8(sentence)) << "the session is English";
    EXPECT_EQ(s_StartPageBoxes, QStringList{english + "\n\n" + page});
    EXPECT_EQ(s_pStartPageBoxParent, w) << "the box takes the window's style";
}

namespace {
QStringList s_LauncherBoxes;
QString s_LauncherShot;
// Every wait on a launcher ends when it has ended; this bound only keeps a hung one from holding the test
// for ever.
constexpr int kLauncherGuardMs = 300000;
// The longest a command that starts a launcher may take to give the window back: far more than a busy
// machine stretches the call itself to, far less than the launcher that runs until the test lets it end
// (three minutes at least) keeps a command that waited on it.
constexpr qint64 kAtOnceMs = 60000;
} // namespace

// F1, the home page and a link of the information dock go to the desktop's launcher "xdg-open", a real
// program first on the search path, whose exit status is read when it ends, however late: one that found
// no program for them (3) or whose program failed (4) gets the message with the path or address, one that
// opened them (0) none. Each gets the path or address as its one argument, the link's "&" and ";"
// included. The window never waits for it: while a launcher runs (its browser may keep it running)
// nothing is told, every key and click is taken at once, no timer or queued call runs inside the command
// that started it, and the same address asked for again starts no second launcher.
TEST_P(MainWindowLookTest, TheDesktopLaunchersAnswerIsRead) {
    HDRMainWindow* w = m_pWindow.get();
    QString homepage;
    lumivo::setUrlOpener([&homepage](const QUrl& url) {
        homepage = url.toString();
        return true;
    });
    w->homepageAct->trigger();
    lumivo::setUrlOpener({});
    ASSERT_TRUE(homepage.startsWith("https://")) << homepage.toStdString();
    const QString help = HDRMainWindow::InstallationFolder() + "/help/help0_en_GB.pdf";
    const QString link = "https://hilfe.invalid/seite?a=1&b=2;c";

    QTemporaryDir launchers;
    ASSERT_TRUE(launchers.isValid());
    const QByteArray folder = QFile::encodeName(launchers.path());
    const QString handed = launchers.filePath("handed");
    const auto install = [&](const QByteArray& rest) {
        QFile script(launchers.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#:$1\" >> '" + folder + "/handed'\n" + rest + "\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    };
    const auto handedSorted = [&handed] {
        QFile record(handed);
        QStringList lines;
        if (record.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    };
    const auto boxesSorted = [] {
        QStringList boxes = s_LauncherBoxes;
        boxes.sort();
        return boxes;
    };
    const auto launchersEnd = [] {
        return QTest::qWaitFor([] { return lumivo::launchersRunning() == 0; }, kLauncherGuardMs);
    };
    // put back however the test ends
    struct SRestore {
        QByteArray path = qgetenv("PATH");
        QString done;
        ~SRestore() {
            // a launcher still waiting ends, and is read, before the next test
            QFile release(done);
            [[maybe_unused]] const bool released = release.open(QIODevice::WriteOnly);
            [[maybe_unused]] const bool ended =
                QTest::qWaitFor([] { return lumivo::launchersRunning() == 0; }, kLauncherGuardMs);
            qputenv("PATH", path);
            HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
        }
    } restore{qgetenv("PATH"), launchers.filePath("done")};
    qputenv("PATH", folder + ":" + restore.path);
    s_LauncherShot = "launcher_found_no_program_" + formName();
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
        if (s_LauncherBoxes.isEmpty()) {
            box->show();
            apptest::saveScreenshot(box, s_LauncherShot);
        }
        s_LauncherBoxes << box->text();
        return box->NoButton();
    });
    w->show();
    ASSERT_TRUE(uitest::activate(w));
    HDRInfoDockWidget* info = w->m_pInfoDockWidget;
    info->setFloating(true);
    info->UpdateText("<p><a href=\"" + link.toHtmlEscaped() + "\">Hilfe</a></p>");
    // Each command gives the window back at once, however long the launcher it started runs: the time
    // of the one call that hands the request on is held to a bound far below the launchers' own.
    const auto atOnce = [](const char* what, const std::function<void()>& command) {
        QElapsedTimer clock;
        clock.start();
        command();
        EXPECT_LT(clock.elapsed(), kAtOnceMs) << what << " held the window";
    };
    const auto pressF1 = [&] { atOnce("F1", [&] { QTest::keyClick(w, Qt::Key_F1); }); };
    const auto openTheHomepage = [&] { atOnce("the home page", [&] { w->homepageAct->trigger(); }); };
    const auto clickTheLink = [&] {
        info->show();
        QTextBrowser* browser = info->findChild<QTextBrowser*>();
        atOnce("the link", [&] { EXPECT_TRUE(uitest::clickLink(browser, link)); });
        info->hide();
    };

    const auto told = [](const char* sentence, const QString& where) {
        return QCoreApplication::translate("UrlOpener", sentence) + "\n\n" + where;
    };
    const char* pageNotOpened =
        "Kein Browser hat die Seite geöffnet. Sie können diese Adresse selbst im Browser aufrufen:";
    const QString helpNotOpened =
        told("Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:", help);
    QStringList notOpened = {helpNotOpened, told(pageNotOpened, homepage), told(pageNotOpened, link)};
    notOpened.sort();
    QStringList allHanded = {"1:" + help, "1:" + homepage, "1:" + link};
    allHanded.sort();
    struct SCase {
        const char* name;
        QByteArray rest;
        bool told;
    };
    for (const SCase& c : {SCase{"finds no program after 50 ms", "sleep 0.05\nexit 3", true},
                           SCase{"its program fails", "exit 4", true},
                           SCase{"finds no program after 3 s", "sleep 3\nexit 3", true},
                           SCase{"opens them", "exit 0", false}}) {
        SCOPED_TRACE(c.name);
        install(c.rest);
        QFile::remove(handed);
        s_LauncherBoxes.clear();
        // the photographer is back in the window once the last message is closed
        ASSERT_TRUE(uitest::activate(w));
        pressF1();
        openTheHomepage();
        clickTheLink();
        ASSERT_TRUE(launchersEnd());
        EXPECT_EQ(handedSorted(), allHanded);
        EXPECT_EQ(boxesSorted(), c.told ? notOpened : QStringList());
    }

    // A launcher that keeps running until the test lets it end (or three minutes have passed, should the
    // window wait for it), then with a failure.
    install("n=0; while [ ! -e '" + folder + "/done' ] && [ -d '" + folder + "' ] && [ $n -lt 3600 ]; do " +
            "sleep 0.05; n=$((n + 1)); done\nexit 3");
    QFile::remove(handed);
    s_LauncherBoxes.clear();
    ASSERT_TRUE(uitest::activate(w));
    bool returned = false;
    bool reentered = false;
    QTimer::singleShot(0, w, [&] { reentered = !returned; });
    pressF1();
    returned = true;
    const int helps = w->Statistic()->Value("m_iHelpOpened");
    pressF1();
    pressF1();
    EXPECT_EQ(w->Statistic()->Value("m_iHelpOpened"), helps + 2) << "each press is taken while it runs";
    clickTheLink();
    EXPECT_EQ(lumivo::launchersRunning(), 2) << "one for the help, pressed three times, one for the link";
    QCoreApplication::processEvents();
    EXPECT_FALSE(reentered) << "a timer ran inside the help command";
    EXPECT_EQ(s_LauncherBoxes, QStringList()) << "told while it runs";
    QFile done(restore.done);
    ASSERT_TRUE(done.open(QIODevice::WriteOnly));
    done.close();
    ASSERT_TRUE(launchersEnd());
    QStringList linkAndHelp = {"1:" + help, "1:" + link};
    linkAndHelp.sort();
    EXPECT_EQ(handedSorted(), linkAndHelp);
    QStringList linkAndHelpTold = {helpNotOpened, told(pageNotOpened, link)};
    linkAndHelpTold.sort();
    EXPECT_EQ(boxesSorted(), linkAndHelpTold);
}

INSTANTIATE_TEST_SUITE_P(BothForms, MainWindowLookTest,
                         ::testing::Values(BuildForm::Vantrel, BuildForm::Later),
                         [](const ::testing::TestParamInfo<BuildForm>& form) {
                             return form.param == BuildForm::Later ? "Later" : "Vantrel";
                         });

} // namespace

namespace {

// The start-up picture is installed where start-up looks for it, the dark blue progress message that the
// splash screen writes at its bottom right stands on a light part of the picture, and that part is drawn
// (the start page shows the picture too): no row along the bottom is a flat strip.
TEST(SplashPictureTest, IsInstalledAndCarriesTheMessageReadably) {
    const QPixmap picture(HDRMainWindow::InstallationFolder() + "/images/startupzizizodora.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(600, 340));
    const QImage image = picture.toImage();
    const QColor message(0, 13, 59);
    float darkest = 1.0f;
    for (int y = image.height() - 40; y < image.height(); y += 3)
        for (int x = image.width() - 260; x < image.width(); x += 3)
            darkest = std::min(darkest, QColor(image.pixel(x, y)).lightnessF());
    EXPECT_GT(darkest, message.lightnessF() + 0.6);
    // The upper part and every row of the bottom are the picture itself, not a flat field.
    for (int y : {image.height() / 2, image.height() - 46, image.height() - 20, image.height() - 1}) {
        QSet<QRgb> colours;
        float lightest = 0.0f, darkestInRow = 1.0f;
        for (int x = 0; x < image.width(); x += 5) {
            colours.insert(image.pixel(x, y));
            lightest = std::max(lightest, QColor(image.pixel(x, y)).lightnessF());
            darkestInRow = std::min(darkestInRow, QColor(image.pixel(x, y)).lightnessF());
        }
        EXPECT_GT(colours.size(), 10) << "row " << y;
        EXPECT_GT(lightest - darkestInRow, 0.02f) << "row " << y;
    }

    QSplashScreen splash(picture);
    splash.showMessage("Initialising system  ", Qt::AlignRight | Qt::AlignBottom, message);
    EXPECT_TRUE(apptest::saveScreenshot(&splash, "splash"));
}

} // namespace
