/*
 * Walks one static table of raw, unowned participant pointers for both saving and loading, while
 * failures reach the running save through atomics that worker threads may set.
 */
#include "project.h"

IProject* IProject::s_ppPtr[IProject::kSlots] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;
std::atomic<bool> IProject::s_bSaveFailed{false};
std::atomic<int> IProject::s_iSaveError{0};

namespace {
// Keeps a flag set for the duration of a scope, also when a participant throws.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};
} // namespace

IProject::IProject() {
    for (IProject*& slot : s_ppPtr)
        if (!slot) {
            slot = this;
            return;
        }
}

IProject::~IProject() {
    // A freed slot goes to the next participant constructed, so slot order can differ from
    // construction order.
    for (IProject*& slot : s_ppPtr)
        if (slot == this)
            slot = nullptr;
}

bool IProject::IsRegistered() const {
    for (const IProject* slot : s_ppPtr)
        if (slot == this)
            return true;
    return false;
}

bool IProject::Save(QSettings& settings, const QString& dataFolder) {
    FlagScope saving(s_bSaving);
    // Cleared before the walk, so an earlier save's failure cannot fail this one.
    s_bSaveFailed = false;
    s_iSaveError = 0;
    for (IProject* participant : s_ppPtr)
        if (participant)
            participant->SaveProject(settings, dataFolder);
    // Counts only marks made by now, so a participant must join its writing threads before
    // SaveProject returns.
    return !s_bSaveFailed;
}

void IProject::MarkSaveFailed(int error) {
    s_bSaveFailed = true;
    int none = 0;
    // The exchange succeeds only while 0 is stored: after errors 28 and then 5, 28 stays.
    if (error)
        s_iSaveError.compare_exchange_strong(none, error);
}

int IProject::SaveError() { return s_iSaveError; }

void IProject::Load(QSettings& settings, const QString& dataFolder) {
    FlagScope loading(s_bLoading);
    for (IProject* participant : s_ppPtr)
        if (participant)
            participant->LoadProject(settings, dataFolder);
}
