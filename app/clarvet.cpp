// The OpenCL probe started by the later program before it touches OpenCL itself: a crash or hang in a
// broken driver then takes down this small process, not the program. Exit code 0 means the program may
// use OpenCL.
#include "MP_state.h"
#include "buildform.h"
#include "openclmanager.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    QCoreApplication app(argc, argv);
    // The measurement's diagnostics belong to the program's own start-up log, not to the probe.
    if (!std::freopen("/dev/null", "w", stdout))
        return 3;
    OpenCLManager* manager = OpenCLManager::getInstance();
    const bool usable = manager->LoadOpenCL_DLL() && manager->probeDevice();
    OpenCLManager::destroy();
    return usable ? 0 : 1;
}
