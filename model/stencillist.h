#pragma once
// The stencil corrections of the result: the list of soft circular patches the stencil painter keeps,
// and their application to a post-processing result while the stencil-active flag is on. The painter
// lives in the window; the model reads its list through an accessor the window installs, so the model
// and its tests run without widgets.

#include <functional>

/// The painter's stencils as the image routines take them: relative target and source centres and
/// sizes (radius relative to the image's smaller side), slots 0..count-1.
struct SStencilList {
    static constexpr unsigned kSlots = 100;
    unsigned count = 0;
    float targetX[kSlots] = {};
    float targetY[kSlots] = {};
    float sourceX[kSlots] = {};
    float sourceY[kSlots] = {};
    float size[kSlots] = {};
};

class CStencilCorrection {
  public:
    using Source = std::function<SStencilList()>;
    /// Where the list comes from (the window's painter); an empty function: no corrections.
    static void SetSource(Source source);
    /// Applies the list to an RGB16 image in place when the stencil-active flag is on and the list holds
    /// stencils; every patch is copied from the unchanged image. True when the image was changed.
    static bool Apply(unsigned short* image, int width, int height);
};
