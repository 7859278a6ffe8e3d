#pragma once
// Shared set-up of the widget tests: the build form per test, a clean per-user folder, and screenshots
// of widgets into the build folder.

#include <gtest/gtest.h>

#include "buildform.h"
#include "userfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

namespace apptest {

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override { lumivo::setBuildForm(lumivo::BuildForm::Vantrel); }
    void TearDown() override {
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        QFile::remove(lumivo::userFolder() + "language.ini");
    }
};

/// Where screenshots and other test output go (the test's build folder).
inline QString outputFolder() {
    const QByteArray env = qgetenv("LUMIVO_TEST_OUTPUT");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(env);
}

/// Grabs the widget into "<build folder>/screenshots/<name>.png"; false when nothing could be written.
inline bool saveScreenshot(QWidget* widget, const QString& name) {
    const QString folder = outputFolder() + "/screenshots";
    QDir().mkpath(folder);
    return widget->grab().save(folder + "/" + name + ".png");
}

} // namespace apptest
