// Entry point of the main-window tests: the program's own application object on the offscreen platform,
// a throw-away home folder, the built-in icon theme and the calculation core initialised as at start-up.
#include <gtest/gtest.h>

#include "MP_state.h"
#include "decisions.h"
#include "hdrapplication.h"
#include "hdrcropwindow.h"
#include "hdrmainwindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "options.h"
#include "startup.h"
#include "termination.h"
#include "widgetresources.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStyleFactory>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", home.path().toLocal8Bit());
    // Temporary files of this process stay in its own folder: test programs run side by side, and the
    // send-to road's export folder is one per user.
    if (home.isValid() && QDir().mkpath(home.path() + "/tmp"))
        qputenv("TMPDIR", QFile::encodeName(home.path() + "/tmp"));
    // An 800 x 600 screen, the size the default window layout is checked on.
    const QString screens = home.path() + "/screens.json";
    QFile config(screens);
    if (config.open(QIODevice::WriteOnly))
        config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 800, "height": 600,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    HDRApplication app(argc, argv, lumivo::instanceKey());
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    lumivo::initWidgetResources();
    // English texts and the shipped key bindings, as the installed program has them.
    COptions::SetTranslationsFolder(LUMIVO_TRANSLATIONS_DIR);
    COptions::SetSystemLocaleName("en_GB");
    COptions::getInstance()->init();
    COptions::getInstance()->InstallTranslators();
    HDRMainWindow::SetInstallationFolder(LUMIVO_BUILD_ROOT);
    MP_UI_Init("", 2);
    // Saving opens the crop window: it is accepted untouched (the whole result, no caption) unless a test
    // decides otherwise.
    CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Accepted); });
    // The RAW development window that opens before a new series is confirmed as it stands.
    HDRRAWDevelopmentWindow::SetDecisionHook([](HDRRAWDevelopmentWindow*) { return int(QDialog::Accepted); });
    // Questions are answered as a test chose, "Nein" unless it chose otherwise.
    HDRMessageBox::SetDecisionHook(&uitest::answerQuestions);
    // A test whose window ends the process at once, where it should have closed as by hand, fails.
    lumivo::CTerminationRequest::SetEndAtOnceCode(3);
    const int result = RUN_ALL_TESTS();
    MP_UI_Release();
    COptions::destroy();
    return result;
}
