// Entry point of the widget tests: a widget application on the offscreen platform, a throw-away home
// folder (the program writes its INI files there), a fixed style and locale and the built-in icon theme.
#include <gtest/gtest.h>

#include "widgetresources.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", home.path().toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    lumivo::initWidgetResources();
    return RUN_ALL_TESTS();
}
