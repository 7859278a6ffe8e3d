/*
 * Starts the program as the Vantrel form, set before the shared start-up runs.
 */
#include "main_common.h"

int main(int argc, char** argv) {
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    return lumivoMain(argc, argv);
}
