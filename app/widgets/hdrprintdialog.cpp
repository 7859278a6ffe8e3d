// The print dialog behind its seam.
#include "hdrdialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
HDRPrintDialog::Hook s_PrintDialogHook;
}

void HDRPrintDialog::SetHook(Hook hook) { s_PrintDialogHook = std::move(hook); }

bool HDRPrintDialog::Ask(QWidget* parent, QPrinter* printer) {
    if (!printer)
        return false;
    // the photographer's answer comes before a termination request, as in every other dialog
    const HDRAnswerScope answering;
    if (s_PrintDialogHook)
        return s_PrintDialogHook(printer);
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
