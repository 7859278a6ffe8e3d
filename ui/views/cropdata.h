#pragma once

#include <QString>

#include "hlp.h"

/// Crop and caption settings that the crop window hands to the result image writer.
struct SCropData {
    bool bHasSelection = false;
    bool bCaptionAtBottom = true;
    bool bCaptionBackground = false;
    float fAspectRatio = -1.f; ///< width : height of the selection; <= 0 means free (later form only)
    int iCaptionSize = 1;      ///< 0 small, 1 normal, 2 large
    QString strCaption;
    QString strFontFamily;
    _hlp::SRangedRectRel rcSelection; ///< relative crop rectangle, (0, 0, 1, 1) when nothing is chosen

    SCropData() { Reset(); }
    void Reset() {
        bHasSelection = false;
        bCaptionAtBottom = true;
        bCaptionBackground = false;
        fAspectRatio = -1.f;
        iCaptionSize = 1;
        strCaption.clear();
        strFontFamily = QStringLiteral("Arial");
        rcSelection.Set(0.f, 0.f, 1.f, 1.f);
    }
    /// The writer gets crop data only when there is something to apply.
    bool IsEmpty() const { return !bHasSelection && strCaption.isEmpty(); }
};

/// What a finished crop dialog returns to its caller.
struct SCropResult {
    bool bNotAccepted = true;
    SCropData data;

    SCropResult() { Reset(); }
    void Reset() {
        bNotAccepted = true;
        data.Reset();
    }
};
