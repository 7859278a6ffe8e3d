// The later form's free colour style: every style-sheet code computed from one base colour and a corner
// kind, the colour and corner kind kept beside the style code in "stylecode.ini", and the style actions
// that switch between the fixed themes and the free style.
#include "hdrmainwindow.h"

#include "MP_later.h"
#include "MP_state.h"
#include "hdrstylecodes.h"
#include "hdrstyleselectwindow.h"
#include "userfolder.h"
#include "regularfile.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

QString styleFile() { return lumivo::userFolder() + "stylecode.ini"; }

// The colour codes of the style sheets with the factor for a bright and for a dark base colour; the text
// colours are computed from the base colour's grey, the others from the colour itself. Every code with a
// suffix comes before the code it extends.
enum ESource { BASE, GREY };
struct SColourCode {
    const char* code;
    ESource source;
    float bright, dark;
};
const SColourCode BACKGROUND_CODES[] = {
    {"STYLE_BACKGROUND+9", BASE, 1.5f, 2.0f},  {"STYLE_BACKGROUND+6", BASE, 1.4f, 1.3f},
    {"STYLE_BACKGROUND+5", BASE, 1.3f, 1.2f},  {"STYLE_BACKGROUND+4", BASE, 1.2f, 1.0f},
    {"STYLE_BACKGROUND+3", BASE, 1.1f, 0.85f}, {"STYLE_BACKGROUND+2", BASE, 1.0f, 0.65f},
    {"STYLE_BACKGROUND+1", BASE, 0.9f, 0.45f}, {"STYLE_BACKGROUND", BASE, 0.8f, 0.2f},
};
const SColourCode BORDER_CODES[] = {
    {"STYLE_BORDERCOLOR+3", BASE, 0.8f, 0.65f},
    {"STYLE_BORDERCOLOR+2", BASE, 0.7f, 0.55f},
    {"STYLE_BORDERCOLOR+1", BASE, 0.6f, 0.45f},
    {"STYLE_BORDERCOLOR", BASE, 0.5f, 0.35f},
};
const SColourCode BOX_CODES[] = {
    {"STYLE_BOXCOLOR+1", BASE, 1.3f, 0.6f},
    {"STYLE_BOXCOLOR-1", BASE, 1.1f, 0.4f},
    {"STYLE_BOXCOLOR", BASE, 1.2f, 0.5f},
};
const SColourCode TEXT_CODES[] = {
    {"STYLE_TEXTCOLOR-9", GREY, 0.1f, 1.5f},  {"STYLE_TEXTCOLOR-8", GREY, 0.15f, 1.7f},
    {"STYLE_TEXTCOLOR-4", GREY, 0.25f, 2.5f}, {"STYLE_TEXTCOLOR-1", GREY, 0.35f, 3.1f},
    {"STYLE_TEXTCOLOR+1", GREY, 0.45f, 3.5f}, {"STYLE_TEXTCOLOR+2", GREY, 0.5f, 3.7f},
    {"STYLE_TEXTCOLOR", GREY, 0.4f, 3.3f},    {"STYLE_SELECTCOLOR", BASE, 1.8f, 1.8f},
    {"STYLE_MAINCOLOR-2", BASE, 1.1f, 1.0f},  {"STYLE_MAINCOLOR-1", BASE, 1.2f, 1.1f},
    {"STYLE_MAINCOLOR+1", BASE, 1.4f, 1.3f},  {"STYLE_MAINCOLOR+2", BASE, 1.5f, 1.4f},
    {"STYLE_MAINCOLOR+3", BASE, 1.6f, 1.5f},  {"STYLE_MAINCOLOR+5", BASE, 1.8f, 1.7f},
    {"STYLE_MAINCOLOR", BASE, 1.3f, 1.2f},
};
// Corner radii: round design, square design.
const char* const RADIUS_CODES[][3] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// The base colour and corner kind each fixed theme stores, so that the free-style window opens near it.
struct SThemeColour {
    int colour;
    bool round;
};
const SThemeColour THEME_COLOURS[] = {{0x635f67, true},  {0x67675f, false}, {0x676767, true},
                                      {0xbfbfbf, false}, {0x5f5f67, true},  {0x6f5f5f, false},
                                      {0x6f675f, true}};
constexpr int FREE_STYLE = 99;

// Text stands on these backgrounds (labels, buttons, group boxes), and these text codes carry it.
const char* const TEXT_BACKGROUNDS[] = {"STYLE_BACKGROUND+3", "STYLE_BACKGROUND+2", "STYLE_BACKGROUND+1",
                                        "STYLE_BACKGROUND",   "STYLE_BOXCOLOR+1",   "STYLE_BOXCOLOR-1",
                                        "STYLE_BOXCOLOR",     "STYLE_TEXTCOLOR-1",  "STYLE_TEXTCOLOR+1",
                                        "STYLE_TEXTCOLOR+2",  "STYLE_TEXTCOLOR"};
// Light fields (input fields, the combo boxes' drop-down buttons) and the light accents of selections and
// checked buttons carry the darkest frame colour as their text, and dark arrows.
const char* const FIELD_CODES[] = {"STYLE_BACKGROUND+9", "STYLE_MAINCOLOR+2", "STYLE_MAINCOLOR+3",
                                   "STYLE_MAINCOLOR+5"};
constexpr const char* kFieldText = "STYLE_BORDERCOLOR";
// Relative luminance bounds of a text-carrying background: white text on the darkest bright one and
// black text on the brightest dark one would still reach 4.5.
constexpr double kDarkBackgroundMax = 0.16;
constexpr double kBrightBackgroundMin = 0.2;

// The relative luminance of a colour written as six hex digits.
double luminance(const QString& hex) {
    const int rgb = hex.toInt(nullptr, 16);
    return HDRStyleCodes::RelativeLuminance(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                                            (rgb & 0xff) / 255.0);
}

double contrast(const QString& a, const QString& b) {
    return HDRStyleCodes::ContrastRatio(luminance(a), luminance(b));
}

// A colour written as six hex digits moved towards white (toward > 0) or black by that share.
QString shifted(const QString& hex, float toward) {
    const int rgb = hex.toInt(nullptr, 16);
    const auto move = [toward](int channel) {
        return toward > 0 ? channel + int(std::ceil(float(255 - channel) * toward))
                          : channel - int(std::ceil(float(channel) * -toward));
    };
    const int value = (move((rgb >> 16) & 0xff) << 16) | (move((rgb >> 8) & 0xff) << 8) | move(rgb & 0xff);
    return QString::number(value, 16).rightJustified(6, '0');
}

} // namespace

QString HDRMainWindow::FormatStyleColorHex(int red, int green, int blue, float factor) {
    const auto scale = [factor](int channel) {
        return std::clamp(static_cast<int>(channel * factor), 0, 255);
    };
    const int value = (scale(red) << 16) | (scale(green) << 8) | scale(blue);
    return QString::number(value, 16).rightJustified(6, '0');
}

QString HDRMainWindow::ReplaceStyleColorCodes(QString text, int red, int green, int blue, bool round) {
    const int grey = (red + green + blue) / 3;
    const bool bright = grey >= 128;
    const auto value = [&](const SColourCode& code) {
        const float factor = bright ? code.bright : code.dark;
        return code.source == GREY ? FormatStyleColorHex(grey, grey, grey, factor)
                                   : FormatStyleColorHex(red, green, blue, factor);
    };
    // The backgrounds that carry text keep clear of the middle grey, and the text codes keep a contrast of
    // at least 4.5 to the least favourable of them; a base colour near the middle would otherwise give
    // grey text on grey.
    double worst = bright ? 1.0 : 0.0;
    const auto legibleBackground = [&](const SColourCode& code) {
        float factor = bright ? code.bright : code.dark;
        QString hex = FormatStyleColorHex(red, green, blue, factor);
        for (int step = 0; step < 200; ++step) {
            const double l = luminance(hex);
            if (bright ? l >= kBrightBackgroundMin : l <= kDarkBackgroundMax)
                break;
            factor *= bright ? 1.03f : 0.97f;
            hex = FormatStyleColorHex(red, green, blue, factor);
        }
        worst = bright ? std::min(worst, luminance(hex)) : std::max(worst, luminance(hex));
        return hex;
    };
    const auto legibleText = [&](const SColourCode& code) {
        const float factor = bright ? code.bright : code.dark;
        int v = std::clamp(static_cast<int>(grey * factor), 0, 255);
        while (HDRStyleCodes::ContrastRatio(luminance(FormatStyleColorHex(v, v, v, 1.f)), worst) < 4.5 &&
               v > 0 && v < 255)
            v += bright ? -1 : 1;
        return FormatStyleColorHex(v, v, v, 1.f);
    };
    const auto carriesText = [](const SColourCode& code) {
        for (const char* name : TEXT_BACKGROUNDS)
            if (qstrcmp(code.code, name) == 0)
                return true;
        return false;
    };
    // Every value first, in table order (the text codes depend on the backgrounds computed before them).
    std::vector<std::pair<const char*, QString>> values;
    const auto add = [&](const SColourCode& code, const QString& hex) {
        values.emplace_back(code.code, hex);
    };
    for (const SColourCode& code : BACKGROUND_CODES)
        add(code, carriesText(code) ? legibleBackground(code) : value(code));
    for (const SColourCode& code : BORDER_CODES)
        add(code, value(code));
    for (const SColourCode& code : BOX_CODES)
        add(code, carriesText(code) ? legibleBackground(code) : value(code));
    for (const SColourCode& code : TEXT_CODES)
        add(code, carriesText(code) ? legibleText(code) : value(code));
    const auto valueOf = [&values](const char* code) -> QString& {
        for (auto& [name, hex] : values)
            if (qstrcmp(name, code) == 0)
                return hex;
        return values.front().second; // every code asked for is in the tables
    };
    // The light fields lighten until the darkest frame colour reads on them; where white is not enough
    // the frame colour darkens.
    QString& fieldText = valueOf(kFieldText);
    for (const char* field : FIELD_CODES) {
        QString& hex = valueOf(field);
        for (int step = 0; step < 100 && contrast(hex, fieldText) < 4.5 && hex != "ffffff"; ++step)
            hex = shifted(hex, 0.04f);
        for (int step = 0; step < 100 && contrast(hex, fieldText) < 4.5 && fieldText != "000000"; ++step)
            fieldText = shifted(fieldText, -0.04f);
    }

    // Disabled controls read as disabled on the faces and grounds worked out above.
    const QString disabled = HDRStyleCodes::DisabledTextColour(
        [&valueOf](const char* code) { return valueOf(code); }, valueOf("STYLE_TEXTCOLOR-4"));

    const auto replace = [&](const SColourCode& code) {
        text.replace(QLatin1String(code.code), valueOf(code.code), Qt::CaseSensitive);
    };
    for (const SColourCode& code : BACKGROUND_CODES)
        replace(code);
    const int base = (red << 16) | (green << 8) | blue;
    MP_UI_SetBackgroundColor(bright ? base : (base >> 1) & 0x7f7f7f);
    MP_UI_SetForegroundColor(0xffffff);
    MP_UI_SetStyleShade(0.09f);
    for (const SColourCode& code : BORDER_CODES)
        replace(code);
    MP_UI_SetLineColor(bright ? 0x5f5f5f : 0xafafaf);
    MP_UI_SetFillColor(bright ? 0x7f7f7f : 0x9f9f9f);
    MP_UI_SetBorderColor(bright ? 0x3f3f3f : 0x2f2f2f);
    for (const SColourCode& code : BOX_CODES)
        replace(code);
    text.replace(QLatin1String("STYLE_PROBARTEXTCOL"),
                 bright ? QLatin1String("212121") : QLatin1String("f1e7df"), Qt::CaseSensitive);
    for (const SColourCode& code : TEXT_CODES)
        replace(code);
    text.replace(QLatin1String(HDRStyleCodes::DISABLED_TEXT_CODE), disabled, Qt::CaseSensitive);
    for (const auto& radius : RADIUS_CODES)
        text.replace(QLatin1String(radius[0]), QLatin1String(round ? radius[1] : radius[2]),
                     Qt::CaseSensitive);
    return text;
}

int HDRMainWindow::StyleColorFromFolderSettings() const {
    int colour = 0x5f5f5f;
    if (lumivo::IsRegularFile(styleFile()))
        colour = QSettings(styleFile(), QSettings::IniFormat).value("stylecolor").toInt();
    std::printf("StyleColorFromFolderSettings: %d\n", colour);
    return colour;
}

bool HDRMainWindow::StyleBorderFromFolderSettings() const {
    bool corner = true;
    if (lumivo::IsRegularFile(styleFile()))
        corner = QSettings(styleFile(), QSettings::IniFormat).value("styleborder").toBool();
    std::printf("StyleBorderFromFolderSettings: %d\n", corner ? 1 : 0);
    return corner;
}

void HDRMainWindow::StyleCodeToFolderSettings(int code, int colour, bool corner) {
    {
        QSettings settings(lumivo::SettingsPath(styleFile()), QSettings::IniFormat);
        settings.setValue("stylecolor", colour);
        settings.setValue("styleborder", corner);
    }
    m_iStyleColor = colour;
    m_bStyleBorder = corner;
    StyleCodeToFolderSettings(code);
}

void HDRMainWindow::ReadStyleColorSettings() {
    m_iStyleColor = StyleColorFromFolderSettings();
    m_bStyleBorder = StyleBorderFromFolderSettings();
}

QString HDRMainWindow::ReplaceFreeStyleCodes(const QString& sheet) const {
    return ReplaceStyleColorCodes(sheet, (m_iStyleColor >> 16) & 0xff, (m_iStyleColor >> 8) & 0xff,
                                  m_iStyleColor & 0xff, m_bStyleBorder);
}

bool HDRMainWindow::chooseLaterFormStyle() {
    const int oldCode = StyleCodeFromFolderSettings();
    const int oldColour = StyleColorFromFolderSettings();
    const bool oldCorner = StyleBorderFromFolderSettings();
    int code = oldCode, colour = oldColour;
    bool corner = true; // any other sender keeps the old code and colour
    for (int i = 0; i < 7; ++i)
        if (sender() == styleSheetAct[i]) {
            code = i;
            colour = THEME_COLOURS[i].colour;
            corner = THEME_COLOURS[i].round;
        }
    if (sender() == styleSheetAct[7]) {
        m_pStyleSelectWindow->SetValues(oldColour, oldCorner);
        m_pStyleSelectWindow->exec();
        colour = m_pStyleSelectWindow->StyleColor();
        corner = m_pStyleSelectWindow->RoundDesign();
        if (colour != oldColour || corner != oldCorner)
            code = FREE_STYLE;
    }
    StyleCodeToFolderSettings(code, colour, corner);
    return code != oldCode || colour != oldColour || corner != oldCorner;
}
