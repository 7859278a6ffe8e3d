#include "app_fixture.h"

#include "MP_state.h"
#include "hdrstylecodes.h"

using apptest::AppTest;

namespace {

TEST_F(AppTest, StyleCodesReplaceTheThemeValues) {
    EXPECT_EQ(HDRStyleCodes::Replace(2, "QWidget { background-color: #STYLE_BACKGROUND; }"),
              "QWidget { background-color: #0e0e0e; }");
    EXPECT_EQ(HDRStyleCodes::Replace(2, "border-radius: STYLE_BORDERRADIUS-1;"), "border-radius: 4px;");
    // A suffix outside the table is not a code of its own: the plain code matches and the rest stays.
    EXPECT_EQ(HDRStyleCodes::Replace(0, "#STYLE_BACKGROUND+7"), "#2e2e2e+7");
    // Codes are case-sensitive.
    EXPECT_EQ(HDRStyleCodes::Replace(0, "#style_background"), "#style_background");
    // The suffixed codes of a family are replaced before their plain prefix.
    EXPECT_EQ(HDRStyleCodes::Replace(3, "STYLE_MAINCOLOR+5 STYLE_MAINCOLOR STYLE_TEXTCOLOR-4"),
              "ffffff cfcfcf 171717");
}

TEST_F(AppTest, StyleCodesSetTheCoreColoursOrNothing) {
    MP_UI_SetBackgroundColor(0x123456);
    MP_UI_SetLineColor(0x654321);
    EXPECT_EQ(HDRStyleCodes::Replace(0, "no codes here"), "no codes here");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x3e3e3e);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0xbfbfbf);

    // A code that selects no theme (the later program's free style read by the first program, or the
    // later program's seventh theme) leaves the text and the colours alone.
    MP_UI_SetBackgroundColor(0x123456);
    EXPECT_EQ(HDRStyleCodes::Replace(99, "#STYLE_BACKGROUND"), "#STYLE_BACKGROUND");
    EXPECT_EQ(HDRStyleCodes::Replace(6, "#STYLE_BACKGROUND"), "#STYLE_BACKGROUND");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x123456);

    lumivo::setBuildForm(lumivo::BuildForm::Later);
    EXPECT_EQ(HDRStyleCodes::Replace(6, "#STYLE_BACKGROUND"), "#1e170e");
    HDRStyleCodes::Replace(5, "");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2e2727);
}

TEST_F(AppTest, ShippedStyleSheetHasNoCodeLeftInAnyTheme) {
    const QString sheet = HDRStyleCodes::ReadStyleSheetResource();
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_EQ(sheet.count('{'), 129);
    for (lumivo::BuildForm form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
        lumivo::setBuildForm(form);
        for (int theme = 0; HDRStyleCodes::IsTheme(theme); ++theme) {
            const QString replaced = HDRStyleCodes::Replace(theme, sheet);
            EXPECT_FALSE(replaced.contains("STYLE_")) << "theme " << theme;
            EXPECT_TRUE(replaced.contains("#" + HDRStyleCodes::Value(theme, 7) + ";")) << "theme " << theme;
        }
    }
}

} // namespace
