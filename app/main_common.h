#pragma once
#include "buildform.h"

/// Start-up shared by both executables; the form must already be set.
int lumivoMain(int argc, char** argv);
