#include "stencillist.h"

#include "MP_later.h"
#include "MP_stencil.h"

#include <QMutex>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {
// The accessor reads the painter's live stencils, which only the window's thread may touch; other
// threads (a batch run) work on the snapshot, which the window's thread replaces under the lock.
struct SState {
    CStencilCorrection::Source source;
    QThread* sourceThread = nullptr;
    QMutex snapshotLock;
    SStencilList snapshot;
};

SState& state() {
    static SState s_state;
    return s_state;
}

bool onSourceThread() { return QThread::currentThread() == state().sourceThread; }

/// The list as it applies on the accessor's thread now: empty while the flag is off.
SStencilList liveList() {
    if (MP_UI_GetStencilActiveMode() == 0 || !state().source)
        return SStencilList();
    return state().source();
}
} // namespace

void CStencilCorrection::SetSource(Source s) {
    state().source = std::move(s);
    state().sourceThread = QThread::currentThread();
}

void CStencilCorrection::TakeSnapshot() {
    const SStencilList list = onSourceThread() ? liveList() : SStencilList();
    const QMutexLocker lock(&state().snapshotLock);
    state().snapshot = list;
}

bool CStencilCorrection::Apply(unsigned short* image, int width, int height) {
    if (!image || width < 1 || height < 1)
        return false;
    SStencilList list;
    if (onSourceThread()) {
        list = liveList();
    } else {
        const QMutexLocker lock(&state().snapshotLock);
        list = state().snapshot;
    }
    const int n = int(std::min(list.count, SStencilList::kSlots));
    if (n == 0)
        return false;
    // Patches are taken from the unchanged picture, so a later patch never copies an earlier one.
    const std::vector<unsigned short> original(image, image + size_t(width) * size_t(height) * 3);
    MP_UI_StencilCopyAll(n, list.targetX, list.targetY, list.size, list.sourceX, list.sourceY, width, height,
                         image, original.data());
    return true;
}
