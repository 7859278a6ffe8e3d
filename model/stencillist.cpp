#include "stencillist.h"

#include "MP_later.h"
#include "MP_stencil.h"

#include <algorithm>
#include <vector>

namespace {
CStencilCorrection::Source& source() {
    static CStencilCorrection::Source s_source;
    return s_source;
}
} // namespace

void CStencilCorrection::SetSource(Source s) { source() = std::move(s); }

bool CStencilCorrection::Apply(unsigned short* image, int width, int height) {
    if (!image || width < 1 || height < 1 || MP_UI_GetStencilActiveMode() == 0 || !source())
        return false;
    const SStencilList list = source()();
    const int n = int(std::min(list.count, SStencilList::kSlots));
    if (n == 0)
        return false;
    // Patches are taken from the unchanged picture, so a later patch never copies an earlier one.
    const std::vector<unsigned short> original(image, image + size_t(width) * size_t(height) * 3);
    MP_UI_StencilCopyAll(n, list.targetX, list.targetY, list.size, list.sourceX, list.sourceY, width, height,
                         image, original.data());
    return true;
}
