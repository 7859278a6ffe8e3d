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
    /// Where the list comes from (the window's painter); an empty function: no corrections. The accessor
    /// is called only on the thread that installs it.
    static void SetSource(Source source);
    /// Copies the corrections as they apply now (none while the stencil-active flag is off) for the
    /// calculations of other threads; the batch run takes it on the window's thread when it starts.
    static void TakeSnapshot();
    /// Applies the corrections to an RGB16 image in place, each patch copied from the unchanged image:
    /// on the accessor's thread the painter's list while the stencil-active flag is on, on any other
    /// thread the last snapshot. True when the image was changed.
    static bool Apply(unsigned short* image, int width, int height);
};
