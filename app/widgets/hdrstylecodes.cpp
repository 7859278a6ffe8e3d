/*
 * Turns coded style sheets into plain ones by looking each code up in a table of codes by themes.
 * A theme number from a caller is checked by IsTheme before it indexes a table; an unknown one
 * leaves the sheet unchanged. The disabled text colour is not tabled but worked out by contrast
 * from a theme's other values, once per process. Sheets reach the replacement through
 * ReplaceStyleSheetCodes, which asks the registered main window first and otherwise uses the
 * shared current style code. Widgets keep their coded text as a property, so that
 * RestyleCodedWidgets can replace it again after a theme switch.
 */
#include "hdrstylecodes.h"

#include "MP_state.h"
#include "buildform.h"
#include "mainwindowlink.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <vector>

namespace {

// A further theme needs a value in each row of CODES, a row in CORE_COLOURS and a higher bound in
// IsTheme.
constexpr int THEME_COUNT = 7;

// Colour values carry no '#', since the sheet writes it in front of the code; the radii bring
// their own "px".
struct SCodeRow {
    const char* code;
    const char* values[THEME_COUNT];
};

// One row per code, in replacement order; columns are the themes 0..6 (6 exists in the later form only).
const SCodeRow CODES[HDRStyleCodes::CODE_COUNT] = {
    {"STYLE_BACKGROUND+9", {"bebebe", "9e9e99", "9e9e9e", "fefefe", "9e9eae", "aea7a7", "aea79e"}},
    {"STYLE_BACKGROUND+6", {"8e8e8e", "6e6e69", "6e6e6e", "eeeeee", "6e6e7e", "7e7777", "7e776e"}},
    {"STYLE_BACKGROUND+5", {"7e7e7e", "5e5e59", "5e5e5e", "dedede", "5e5e6e", "6e6767", "6e675e"}},
    {"STYLE_BACKGROUND+4", {"6e6e6e", "4e4e49", "4e4e4e", "cecece", "4e4e5e", "5e5757", "5e574e"}},
    {"STYLE_BACKGROUND+3", {"5e5e5e", "3e3e39", "3e3e3e", "bebebe", "3e3e4e", "4e4747", "4e473e"}},
    {"STYLE_BACKGROUND+2", {"4e4e4e", "2e2e29", "2e2e2e", "aeaeae", "2e2e3e", "3e3737", "3e372e"}},
    {"STYLE_BACKGROUND+1", {"3e3e3e", "1e1e19", "1e1e1e", "9e9e9e", "1e1e2e", "2e2727", "2e271e"}},
    {"STYLE_BACKGROUND", {"2e2e2e", "0e0e09", "0e0e0e", "8e8e8e", "0e0e1e", "1e1717", "1e170e"}},
    {"STYLE_BORDERCOLOR+3", {"3f3f3f", "2f2f29", "2f2f2f", "7f7f7f", "2f2f3f", "3f3737", "3f372e"}},
    {"STYLE_BORDERCOLOR+2", {"2f2f2f", "272721", "272727", "6f6f6f", "272737", "372f2f", "372f27"}},
    {"STYLE_BORDERCOLOR+1", {"1f1f1f", "1f1f19", "1f1f1f", "5f5f5f", "1f1f2f", "2f2727", "2f271e"}},
    {"STYLE_BORDERCOLOR", {"0f0f0f", "171711", "171717", "4f4f4f", "171727", "271f1f", "271f17"}},
    {"STYLE_BOXCOLOR+1", {"5e5e5e", "2e2e29", "2e2e2e", "eeeeee", "2e2e3e", "3e3737", "3e372f"}},
    {"STYLE_BOXCOLOR-1", {"3e3e3e", "1e1e19", "1e1e1e", "dedede", "1e1e2e", "2e2727", "2e271f"}},
    {"STYLE_BOXCOLOR", {"4e4e4e", "272721", "272727", "cecece", "272737", "372f2f", "372f27"}},
    {"STYLE_BORDERRADIUS-3", {"2px", "1px", "2px", "0px", "2px", "0px", "2px"}},
    {"STYLE_BORDERRADIUS-2", {"3px", "2px", "3px", "1px", "3px", "1px", "3px"}},
    {"STYLE_BORDERRADIUS-1", {"4px", "2px", "4px", "1px", "4px", "1px", "4px"}},
    {"STYLE_BORDERRADIUS+1", {"6px", "6px", "6px", "6px", "6px", "6px", "6px"}},
    {"STYLE_BORDERRADIUS", {"5px", "3px", "5px", "2px", "5px", "2px", "5px"}},
    {"STYLE_PROBARTEXTCOL", {"dfdfff", "e1e1d7", "e1e1e1", "212121", "e1e1f1", "f1e7e7", "f1e7df"}},
    {"STYLE_TEXTCOLOR-9", {"414141", "41413b", "414141", "070707", "414151", "514747", "51473f"}},
    {"STYLE_TEXTCOLOR-8", {"515151", "51514b", "515151", "0f0f0f", "515161", "615757", "61574f"}},
    {"STYLE_TEXTCOLOR-4", {"919191", "91918b", "919191", "171717", "9191a1", "a19797", "a1978f"}},
    {"STYLE_TEXTCOLOR-1", {"c1c1c1", "c1c1bb", "c1c1c1", "1f1f1f", "c1c1d1", "d1c7c7", "d1c7bf"}},
    {"STYLE_TEXTCOLOR+1", {"e1e1e1", "e1e1db", "e1e1e1", "2f2f2f", "e1e1f1", "f1e7e7", "f1e7df"}},
    {"STYLE_TEXTCOLOR+2", {"f1f1f1", "f1f1eb", "f1f1f1", "373737", "f1f1ff", "fff7f7", "fff7ef"}},
    {"STYLE_TEXTCOLOR", {"d1d1d1", "d1d1cb", "d1d1d1", "272727", "d1d1e1", "e1d7d7", "e1d7cf"}},
    {"STYLE_SELECTCOLOR", {"8f8f9f", "8f8f7f", "8f8f7f", "3f3f3f", "8f8f9f", "9f9797", "9f978f"}},
    {"STYLE_MAINCOLOR-2", {"6f6f7f", "4f4f3f", "4f4f4f", "bfbfbf", "4f4f5f", "5f5757", "5f574f"}},
    {"STYLE_MAINCOLOR-1", {"7f7f8f", "5f5f4f", "5f5f5f", "c7c7c7", "5f5f6f", "6f6767", "6f675f"}},
    {"STYLE_MAINCOLOR+1", {"9f9faf", "7f7f6f", "7f7f7f", "d7d7d7", "7f7f8f", "8f8787", "8f877f"}},
    {"STYLE_MAINCOLOR+2", {"afafbf", "8f8f7f", "8f8f8f", "dfdfdf", "8f8f9f", "9f9797", "9f978f"}},
    {"STYLE_MAINCOLOR+3", {"bfbfcf", "9f9f8f", "9f9f9f", "efefef", "9f9faf", "afa7a7", "afa79f"}},
    {"STYLE_MAINCOLOR+5", {"dfdfff", "bfbfaf", "bfbfbf", "ffffff", "bfbfcf", "cfc7c7", "cfc7bf"}},
    {"STYLE_MAINCOLOR", {"8f8f9f", "6f6f5f", "6f6f6f", "cfcfcf", "6f6f7f", "7f7777", "7f776f"}},
};

// The two backgrounds differ in themes 4 and 5 only; the line colour is the same in both forms.
struct SCoreColours {
    int background;
    int backgroundLater;
    int line;
};
const SCoreColours CORE_COLOURS[THEME_COUNT] = {
    {0x3e3e3e, 0x3e3e3e, 0xbfbfbf}, {0x1e1e1e, 0x1e1e1e, 0x9f9f8f}, {0x1e1e1e, 0x1e1e1e, 0x9f9f9f},
    {0x9e9e9e, 0x9e9e9e, 0x5f5f5f}, {0x1e1e1e, 0x1e1e2e, 0x9f9faf}, {0x1e1e1e, 0x2e2727, 0xaf9f9f},
    {0x2e2727, 0x2e2727, 0xaf9f9f},
};

// Atomic, so a single read or write needs no lock; the value is not checked here but by IsTheme at
// its use.
std::atomic<int> s_iCurrentStyleCode{2};

// The dimmed text, from which the disabled text is derived where it reads as disabled.
constexpr char kDimmedCode[] = "STYLE_TEXTCOLOR-4";

// The relative luminance of each grey 0..255.
const std::array<double, 256>& greyLuminances() {
    // Filled on first use, because the search in DisabledTextColour goes through all 256 greys for
    // each theme it has to search.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[size_t(v)] = HDRStyleCodes::RelativeLuminance(v / 255.0, v / 255.0, v / 255.0);
        return t;
    }();
    return table;
}

// The relative luminance of a colour written as six hex digits.
double hexLuminance(const QString& hex) {
    return HDRStyleCodes::RelativeLuminance(QColor(QLatin1Char('#') + hex));
}

// The property under which a widget keeps the coded text of its own style sheet.
constexpr char kCodedSheet[] = "lumivoCodedStyleSheet";

} // namespace

// Guards the table lookups: theme 6 has its columns in either form but can be selected in the
// later one only.
bool HDRStyleCodes::IsTheme(int styleCode) {
    return styleCode >= 0 && styleCode <= (lumivo::isLaterForm() ? 6 : 5);
}

const char* HDRStyleCodes::Code(int step) { return step >= 0 && step < CODE_COUNT ? CODES[step].code : ""; }

QString HDRStyleCodes::Value(int styleCode, int step) {
    if (!IsTheme(styleCode) || step < 0 || step >= CODE_COUNT)
        return QString();
    return QString::fromLatin1(CODES[step].values[styleCode]);
}

QString HDRStyleCodes::DisabledTextValue(int styleCode) {
    if (!IsTheme(styleCode))
        return QString();
    // Worked out once per theme: every sheet a theme switch restyles asks for it.
    static const std::array<QString, THEME_COUNT> values = [] {
        std::array<QString, THEME_COUNT> disabled;
        for (int theme = 0; theme < THEME_COUNT; ++theme) {
            // Looks a code up by its text for one fixed theme, the form in which
            // DisabledTextColour asks for values.
            const auto valueOf = [theme](const char* code) {
                for (const SCodeRow& row : CODES)
                    if (qstrcmp(row.code, code) == 0)
                        return QString::fromLatin1(row.values[theme]);
                return QString();
            };
            disabled[size_t(theme)] = DisabledTextColour(valueOf, valueOf(kDimmedCode));
        }
        return disabled;
    }();
    return values[size_t(styleCode)];
}

// Both pointers must be valid; they are written only when the theme exists.
bool HDRStyleCodes::CoreColours(int styleCode, int* background, int* line) {
    if (!IsTheme(styleCode))
        return false;
    const SCoreColours& c = CORE_COLOURS[styleCode];
    *background = lumivo::isLaterForm() ? c.backgroundLater : c.background;
    *line = c.line;
    return true;
}

// Works on its own copy of the sheet. The core's colours are set as a side effect on each call,
// even for a sheet that holds no code.
QString HDRStyleCodes::Replace(int styleCode, QString sheet) {
    int background = 0;
    int line = 0;
    if (!CoreColours(styleCode, &background, &line))
        return sheet;
    // The order matters because replacing works on plain text: in theme 2 "#STYLE_BACKGROUND+2"
    // becomes "#2e2e2e", but with the plain code first it would end as "#0e0e0e+2".
    for (int step = 0; step < CODE_COUNT; ++step)
        sheet.replace(QLatin1String(CODES[step].code), QLatin1String(CODES[step].values[styleCode]),
                      Qt::CaseSensitive);
    // No table code is contained in this code's name, so the loop above has left it whole.
    sheet.replace(QLatin1String(DISABLED_TEXT_CODE), DisabledTextValue(styleCode), Qt::CaseSensitive);
    MP_UI_SetBackgroundColor(background);
    MP_UI_SetLineColor(line);
    return sheet;
}

// The text comes back with its codes still in it; it has to go through a replacement before a
// widget can use it.
QString HDRStyleCodes::ReadStyleSheetResource() {
    QFile file(QStringLiteral(":/styles/style.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    return stream.readAll();
}

QString HDRStyleCodes::DisabledTextColour(const std::function<QString(const char* code)>& valueOf,
                                          const QString& own) {
    // A ground disabled text stands on, and the most contrast it may have there.
    struct SGround {
        double luminance;
        double most;
    };
    // Contrast of an enabled text on a ground, from which the upper bound for the disabled text
    // there is taken.
    const auto enabledOn = [&valueOf](const char* text, const char* ground) {
        return ContrastRatio(hexLuminance(valueOf(text)), hexLuminance(valueOf(ground)));
    };
    // The two button faces must stay the first entries: faceLow and faceHigh below read them by
    // index.
    std::vector<SGround> grounds;
    // the disabled button face, from its top to its bottom; the enabled face's text is the measure
    const double enabledButton = std::min(enabledOn("STYLE_TEXTCOLOR+1", "STYLE_BACKGROUND+3"),
                                          enabledOn("STYLE_TEXTCOLOR+1", "STYLE_BACKGROUND+2"));
    for (const char* face : {"STYLE_BACKGROUND+4", "STYLE_BACKGROUND+5"})
        grounds.push_back(
            {hexLuminance(valueOf(face)), std::min(kDisabledMax, kDisabledShare * enabledButton)});
    // labels and check boxes on the plain background and in group boxes and lists
    for (const char* ground : {"STYLE_BACKGROUND", "STYLE_BOXCOLOR", "STYLE_BOXCOLOR-1"})
        grounds.push_back(
            {hexLuminance(valueOf(ground)), kDisabledShare * enabledOn("STYLE_TEXTCOLOR-1", ground)});
    // menu entries and tabs
    for (const char* ground : {"STYLE_BACKGROUND+2", "STYLE_BACKGROUND+3"})
        grounds.push_back(
            {hexLuminance(valueOf(ground)), kDisabledShare * enabledOn("STYLE_TEXTCOLOR+1", ground)});
    // How far a text of that luminance stays inside its bounds on the least favourable ground: 0 or more
    // reads as disabled everywhere.
    const auto margin = [&grounds](double luminance) {
        double least = 1e9;
        for (const SGround& g : grounds) {
            const double ratio = ContrastRatio(luminance, g.luminance);
            least = std::min({least, std::log(ratio / kDisabledMin), std::log(g.most / ratio)});
        }
        return least;
    };
    // In theme 0 the dimmed 919191 reaches only about 1.29 on the face 7e7e7e, below 1.5, so it is
    // refused and the search below ends at a2a2a2.
    if (margin(hexLuminance(own)) >= 0.0)
        return own;
    // Else the grey with the widest margin, on the side of the button face the enabled text is on.
    const double faceLow = std::min(grounds[0].luminance, grounds[1].luminance);
    const double faceHigh = std::max(grounds[0].luminance, grounds[1].luminance);
    // Theme 3 has the dark text 2f2f2f on the faces cecece and dedede, so only greys darker than
    // both are tried; theme 0 has e1e1e1 on 6e6e6e and 7e7e7e and tries only lighter ones.
    const bool darkText = hexLuminance(valueOf("STYLE_TEXTCOLOR+1")) < faceLow;
    int best = -1;
    double widest = 0.0;
    for (int v = 0; v < 256; ++v) {
        const double l = greyLuminances()[size_t(v)];
        if (darkText ? l >= faceLow : l <= faceHigh)
            continue;
        const double m = margin(l);
        // The first candidate is taken whatever its margin, so where no grey meets all bounds the
        // one that misses them least wins. On a tie the darker grey stays.
        if (best < 0 || m > widest) {
            best = v;
            widest = m;
        }
    }
    // Happens when light text is wanted and a face is already white, which leaves no lighter grey.
    if (best < 0)
        return own;
    // The grey goes into all three channels, and the padding keeps six digits: 5 gives "50505",
    // which becomes "050505".
    return QString::number((best << 16) | (best << 8) | best, 16).rightJustified(6, '0');
}

// Each channel is made linear before weighting, with a straight piece near black and a power curve
// above it. The weights add up to 1, so a grey has the luminance of its single channel: 7e7e7e
// gives about 0.209.
double HDRStyleCodes::RelativeLuminance(double red, double green, double blue) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue);
}

double HDRStyleCodes::RelativeLuminance(const QColor& colour) {
    return RelativeLuminance(colour.redF(), colour.greenF(), colour.blueF());
}

// The order of the arguments does not matter. The added 0.05 keeps the divisor above zero for
// black, and white on black gives 1.05 / 0.05 = 21.
double HDRStyleCodes::ContrastRatio(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

double HDRStyleCodes::ContrastRatio(const QColor& a, const QColor& b) {
    return ContrastRatio(RelativeLuminance(a), RelativeLuminance(b));
}

// The link is asked on each call, so a main window registered later takes over without further
// steps.
QString ReplaceStyleSheetCodes(const QString& sheet) {
    if (IHDRMainWindowLink* link = IHDRMainWindowLink::Get())
        return link->ReplaceStyleSheetCodes(sheet);
    return HDRStyleCodes::Replace(CurrentStyleCode(), sheet);
}

namespace {
// Setting a sheet re-polishes the widget and its children even when the sheet is the one it has: only a
// change is set (the preview sets its frame's sheet with every picture).
void setChangedStyleSheet(QWidget* widget, const QString& sheet) {
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}
} // namespace

void SetCodedStyleSheet(QWidget* widget, const QString& sheet) {
    if (!widget)
        return;
    // The coded text is kept because the replaced sheet cannot be turned back into codes. An
    // invalid QVariant removes the property, so later theme switches pass this widget by.
    widget->setProperty(kCodedSheet, sheet.isEmpty() ? QVariant() : QVariant(sheet));
    // An empty sheet skips the replacement and with it the setting of the core's colours.
    setChangedStyleSheet(widget, sheet.isEmpty() ? sheet : ReplaceStyleSheetCodes(sheet));
}

void RestyleCodedWidgets() {
    // Goes through the application's widgets, hidden ones included, so a window shown later
    // already has the new theme.
    for (QWidget* widget : QApplication::allWidgets()) {
        const QVariant sheet = widget->property(kCodedSheet);
        if (sheet.isValid())
            setChangedStyleSheet(widget, ReplaceStyleSheetCodes(sheet.toString()));
    }
}

int CurrentStyleCode() { return s_iCurrentStyleCode.load(); }
// Only stores the number; widgets change when RestyleCodedWidgets runs, and with an unknown theme
// the fallback replacement leaves codes in the sheets.
void SetCurrentStyleCode(int styleCode) { s_iCurrentStyleCode.store(styleCode); }
