#pragma once
// The few members of the main window that the toolkit's bases reach: the style-sheet replacement, the
// info-window action and the info dock. The main window registers itself; without it the bases fall
// back to plain behaviour, so the toolkit and its tests run without a main window.

#include <QRect>
#include <QString>

class IHDRMainWindowLink {
  public:
    virtual ~IHDRMainWindowLink() = default;
    /// The sheet with the current theme's codes replaced (sets the calculation core's colours too).
    virtual QString ReplaceStyleSheetCodes(const QString& sheet) = 0;
    /// Check state of the info-window action "showInfoAct".
    virtual bool IsShowInfoActChecked() const = 0;
    /// Sets the info-window action without signals and shows or hides the info dock accordingly.
    virtual void SetShowInfoActChecked(bool checked) = 0;
    /// The info dock's current document as HTML.
    virtual QString InfoDockHtml() const = 0;
    /// Hides the info dock.
    virtual void HideInfoDock() = 0;
    /// Shows a help text in the info dock.
    virtual void UpdateInfoText(const QString& html) = 0;
    /// The main window's geometry (dialogs centre on it).
    virtual QRect MainGeometry() const = 0;
    /// Whether a picture is open; its pixels' colour space into `space`, numbered as the RAW development's
    /// colour-space list (-1 when not known).
    virtual bool OpenPictureSpace(int* space) const {
        (void)space;
        return false;
    }

    /// The registered main window, or null.
    static IHDRMainWindowLink* Get();
    /// Registers (or, with null, removes) the main window; GUI thread only.
    static void Set(IHDRMainWindowLink* link);
};
