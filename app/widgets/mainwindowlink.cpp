/*
 * Keeps the registered link in a pointer that it never deletes.
 */
#include "mainwindowlink.h"

namespace {
IHDRMainWindowLink* s_pLink = nullptr;
}

IHDRMainWindowLink* IHDRMainWindowLink::Get() { return s_pLink; }
void IHDRMainWindowLink::Set(IHDRMainWindowLink* link) { s_pLink = link; }
