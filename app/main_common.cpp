#include "main_common.h"

#include "MP_state.h"
#include "openclmanager.h"
#include "startup_calc.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cstdio>

int lumivoMain(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The Vantrel form finds its textures beside the folder of the executable; the later form in the
    // working folder it was started in.
    const QString textures = lumivo::isLaterForm()
                                 ? QDir::currentPath() + "/textures/"
                                 : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../textures/");
    MP_UI_Init(textures.toLocal8Bit().constData(), QThread::idealThreadCount());
    lumivo::selectCalculationMethod(QCoreApplication::applicationDirPath());
    std::printf("%s %s: calculation core ready, %d threads, %s\n", lumivo::buildFormName(lumivo::buildForm()),
                PROJECT_VERSION_STRING, MP_UI_GetIdealThreadCount(),
                MP_UI_GetCalcForceMode() == MP_CALCMODE_CPU ? "CPU only" : "OpenCL with CPU fallback");
    MP_UI_Release();
    OpenCLManager::destroy();
    return 0;
}
