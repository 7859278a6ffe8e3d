// Test entry point: a Qt application object without a display, a throw-away home folder (the program
// writes its INI files there) and a fixed locale, so no test depends on the machine it runs on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", home.path().toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
