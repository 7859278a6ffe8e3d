#include "main_common.h"

#include "MP_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cstdio>

int lumivoMain(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString textures = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../textures/");
    MP_UI_Init(textures.toLocal8Bit().constData(), QThread::idealThreadCount());
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::printf("%s %s: calculation core ready, %d threads, CPU limit %.1f megapixels\n",
                lumivo::buildFormName(lumivo::buildForm()), PROJECT_VERSION_STRING, MP_UI_GetIdealThreadCount(),
                MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_CPU));
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_Release();
    return 0;
}
