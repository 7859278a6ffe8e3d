#pragma once
// Colour themes: the placeholder codes of the program's style sheets ("#STYLE_BACKGROUND+2",
// "STYLE_BORDERRADIUS-1", ...) and their values per theme, plus the two colours a theme hands to the
// calculation core's view renderers.

#include <QString>

#include <functional>

class QColor;
class QWidget;

class HDRStyleCodes {
  public:
    /// Number of placeholder codes, replaced in table order (suffixed codes before their plain prefix).
    static constexpr int CODE_COUNT = 36;

    /// True when the style code selects a theme of the current form (0..5, later form also 6).
    static bool IsTheme(int styleCode);
    /// The sheet with every code of the theme replaced; also sets the calculation core's background
    /// and line colours. A code that selects no theme returns the text unchanged and sets no colour.
    static QString Replace(int styleCode, QString sheet);
    /// The code text of a table step (0-based).
    static const char* Code(int step);
    /// The value of a table step in a theme, or an empty text for a code that selects no theme.
    static QString Value(int styleCode, int step);
    /// The calculation core's background and line colours of a theme (0xRRGGBB); false for no theme.
    static bool CoreColours(int styleCode, int* background, int* line);
    /// The built-in style sheet ":/styles/style.css", or an empty text when it cannot be read.
    static QString ReadStyleSheetResource();

    /// The code of the disabled controls' text. It is no step of the theme table: its value is worked out
    /// from the theme's other codes, so that a disabled control reads as disabled in every theme.
    static constexpr const char* DISABLED_TEXT_CODE = "STYLE_DISABLEDTEXT";
    /// The value of DISABLED_TEXT_CODE in a theme, or an empty text for a code that selects no theme.
    static QString DisabledTextValue(int styleCode);
    /// The disabled text's colour in a theme whose codes have the values (six hex digits) that `valueOf`
    /// gives: `own`, the theme's dimmed text, where that reads as disabled, else the grey that reads so
    /// best. Disabled text reads as disabled where it keeps a contrast of at least kDisabledMin to every
    /// ground the sheets put it on (the disabled button face, the plain, box and menu backgrounds), and
    /// at most kDisabledShare of what the enabled text shows on that ground, on the disabled button face
    /// no more than kDisabledMax.
    static QString DisabledTextColour(const std::function<QString(const char* code)>& valueOf,
                                      const QString& own);
    static constexpr double kDisabledMin = 1.5, kDisabledMax = 4.5, kDisabledShare = 0.75;

    // The WCAG measure the themes' texts are held to (a contrast ratio of at least 4.5).
    /// The relative luminance of a colour given by its channels 0..1, from 0 (black) to 1 (white).
    static double RelativeLuminance(double red, double green, double blue);
    static double RelativeLuminance(const QColor& colour);
    /// The contrast ratio of two relative luminances, 1 (none) to 21 (black on white).
    static double ContrastRatio(double luminanceA, double luminanceB);
    static double ContrastRatio(const QColor& a, const QColor& b);
};

/// The main window's replacement, reached without knowing the main window: ReplaceStyleSheetCodes of the
/// one main window when it exists, otherwise the replacement with the process-wide style code.
QString ReplaceStyleSheetCodes(const QString& sheet);
/// Gives the widget a style sheet written with theme codes: the codes are replaced by the current theme
/// now and again by every later theme (RestyleCodedWidgets), so the widget never keeps an old theme. An
/// empty sheet removes the widget's own sheet.
void SetCodedStyleSheet(QWidget* widget, const QString& sheet);
/// Applies the current theme to every widget whose sheet was given with SetCodedStyleSheet; the main
/// window calls it after each theme switch.
void RestyleCodedWidgets();
/// The style code used while no main window answers (the default theme "StyleSheet 3" at first).
int CurrentStyleCode();
void SetCurrentStyleCode(int styleCode);
