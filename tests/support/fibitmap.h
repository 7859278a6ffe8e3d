#pragma once
// FreeImage helpers of the tests.

#include <FreeImage.h>

#include <memory>

namespace testimg {

struct BitmapDeleter {
    void operator()(FIBITMAP* b) const {
        if (b)
            FreeImage_Unload(b);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

/// A bitmap that carries a header but no pixels, as a header-only load returns it.
inline Bitmap headerOnlyBitmap(int w, int h) {
    Bitmap full(FreeImage_Allocate(w, h, 24));
    FIMEMORY* mem = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(FIF_PNG, full.get(), mem);
    FreeImage_SeekMemory(mem, 0, SEEK_SET);
    Bitmap header(FreeImage_LoadFromMemory(FIF_PNG, mem, FIF_LOAD_NOPIXELS));
    FreeImage_CloseMemory(mem);
    return header;
}

} // namespace testimg
