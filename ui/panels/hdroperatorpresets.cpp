/*
 * Holds the preset tables and the smoothing values, and picks the ones that fit the current form
 * and operator row. Each form's preset table is the common block followed by its own tail, joined
 * once at program start; HDRPresets() then hands out a pointer into the finished table.
 * HDRSmoothingValues() maps a row to one of four arrays of four values. Position carries meaning
 * throughout: a preset's index is its combo entry and its row number is a place in the operator
 * list, so inserting or reordering rows changes what the panel selects.
 */
#include "hdroperatorpresets.h"

#include "buildform.h"

#include <QtGlobal>

#include <iterator>
#include <vector>

namespace {
// Row i is combo entry i; the rows are sorted by operator row. "Durchschintt" is the key as shipped.
// Rows 0 to 34 are the same in both forms, the focus-stack and detail rows after them differ.
const SHDRPreset PRESETS_COMMON[] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset custom"), -1, {0.f, 0.f, 0.f, 0.f, 0.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"), 0, {0.01f, 0.f, 0.2f, 0.5f, 0.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"),
     1,
     {0.01f, 0.5f, 0.f, 0.5f, 0.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"),
     1,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"),
     1,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"),
     1,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"),
     2,
     {0.01f, 0.5f, 0.f, 0.5f, 0.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"),
     2,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"),
     2,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"),
     2,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"),
     3,
     {0.01f, 0.2f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"),
     3,
     {0.01f, 0.2f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"),
     3,
     {0.01f, 0.2f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"),
     4,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"),
     4,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"),
     4,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"),
     5,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"),
     5,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"),
     5,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"),
     6,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"),
     6,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"),
     6,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"),
     7,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"),
     7,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"),
     7,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"),
     8,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"),
     8,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"),
     8,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"), 9, {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"), 9, {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"),
     9,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"),
     10,
     {0.01f, 0.5f, 0.f, 0.5f, 0.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"),
     10,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"),
     10,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"),
     10,
     {0.01f, 0.5f, 0.1f, 0.5f, 0.75f}},
};

// Follows the 35 common rows, so these are entries 35 to 46: operator rows 11 to 14 with three
// presets each. Their slot 4 values 0.05, 0.1 and 0.15 are the first three of SMOOTH_STACK_FIRST;
// its fourth value, 0.2, has no preset.
const SHDRPreset PRESETS_FIRST_TAIL[] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin scharf"),
     11,
     {0.5f, 0.5f, 0.f, 0.f, 0.05f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin weich"),
     11,
     {0.5f, 0.5f, 0.f, 0.f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin sehr weich"),
     11,
     {0.5f, 0.5f, 0.f, 0.f, 0.15f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum scharf"),
     12,
     {0.5f, 0.5f, 0.f, 0.f, 0.05f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum weich"),
     12,
     {0.5f, 0.5f, 0.f, 0.f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum sehr weich"),
     12,
     {0.5f, 0.5f, 0.f, 0.f, 0.15f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"),
     13,
     {0.5f, 0.5f, 0.f, 0.f, 0.05f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"),
     13,
     {0.5f, 0.5f, 0.f, 0.f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"),
     13,
     {0.5f, 0.5f, 0.f, 0.f, 0.15f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"),
     14,
     {0.5f, 0.5f, 0.f, 0.f, 0.05f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"),
     14,
     {0.5f, 0.5f, 0.f, 0.f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"),
     14,
     {0.5f, 0.5f, 0.f, 0.f, 0.15f}},
};

// Entries 35 to 64: operator rows 11 to 20 with three presets each. Rows 11 and 12 use slider
// values like those of the common block, while rows 13 to 20 share 0.75 in slot 0 and 0 in slots 1
// to 3, so their presets differ only in slot 4. The same key can stand at another row than in the
// first form: FocusStackLin is row 11 there and row 17 here, so entries and operator rows from the
// tails can't be carried from one form to the other.
const SHDRPreset PRESETS_LATER_TAIL[] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"),
     11,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"),
     11,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"),
     11,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"),
     12,
     {0.01f, 0.5f, 0.f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"),
     12,
     {0.01f, 0.5f, 0.f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"),
     12,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE scharf"),
     13,
     {0.75f, 0.f, 0.f, 0.f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE weich"),
     13,
     {0.75f, 0.f, 0.f, 0.f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE sehr weich"),
     13,
     {0.75f, 0.f, 0.f, 0.f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE scharf"),
     14,
     {0.75f, 0.f, 0.f, 0.f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE weich"),
     14,
     {0.75f, 0.f, 0.f, 0.f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE sehr weich"),
     14,
     {0.75f, 0.f, 0.f, 0.f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE scharf"),
     15,
     {0.75f, 0.f, 0.f, 0.f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE weich"),
     15,
     {0.75f, 0.f, 0.f, 0.f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE sehr weich"),
     15,
     {0.75f, 0.f, 0.f, 0.f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE scharf"),
     16,
     {0.75f, 0.f, 0.f, 0.f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE weich"),
     16,
     {0.75f, 0.f, 0.f, 0.f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE sehr weich"),
     16,
     {0.75f, 0.f, 0.f, 0.f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin scharf"),
     17,
     {0.75f, 0.f, 0.f, 0.f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin weich"),
     17,
     {0.75f, 0.f, 0.f, 0.f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin sehr weich"),
     17,
     {0.75f, 0.f, 0.f, 0.f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum scharf"),
     18,
     {0.75f, 0.f, 0.f, 0.f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum weich"),
     18,
     {0.75f, 0.f, 0.f, 0.f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum sehr weich"),
     18,
     {0.75f, 0.f, 0.f, 0.f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"),
     19,
     {0.75f, 0.f, 0.f, 0.f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"),
     19,
     {0.75f, 0.f, 0.f, 0.f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"),
     19,
     {0.75f, 0.f, 0.f, 0.f, 1.f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"),
     20,
     {0.75f, 0.f, 0.f, 0.f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"),
     20,
     {0.75f, 0.f, 0.f, 0.f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"),
     20,
     {0.75f, 0.f, 0.f, 0.f, 1.f}},
};

// Copies the common rows and then the n rows at tail, keeping both orders, so tail row k becomes
// entry 35 + k. The result is sorted by operator only because the common block ends at row 10 and
// both tails start at row 11. The names are copied as pointers to string literals, which live as
// long as the program.
std::vector<SHDRPreset> joined(const SHDRPreset* tail, size_t n) {
    std::vector<SHDRPreset> all(std::begin(PRESETS_COMMON), std::end(PRESETS_COMMON));
    all.insert(all.end(), tail, tail + n);
    return all;
}

// Both tables are built at program start whatever the form, so the choice can be left to each call
// of HDRPresets(). They are filled by running code, unlike the constant arrays they are made from,
// so initialisers of globals in other source files must not rely on them.
const std::vector<SHDRPreset> PRESETS_FIRST = joined(PRESETS_FIRST_TAIL, std::size(PRESETS_FIRST_TAIL));
const std::vector<SHDRPreset> PRESETS_LATER = joined(PRESETS_LATER_TAIL, std::size(PRESETS_LATER_TAIL));

// 35 common rows plus 12. Adding or removing a preset means changing this number too, and a common
// row counts in both checks. The checks catch a wrong count but not a wrong order: a row inserted
// before entry 4 would make ResetPreset() select a different preset.
static_assert(std::size(PRESETS_COMMON) + std::size(PRESETS_FIRST_TAIL) == 47, "first form: 47 HDR presets");
// 35 common rows plus 30.
static_assert(std::size(PRESETS_COMMON) + std::size(PRESETS_LATER_TAIL) == 65, "later form: 65 HDR presets");

// Used for rows 1, 2 and 10. The "sehr weich" presets of rows 1 and 2 set slot 4 to 1, which is
// not among these values, so the smoothing combo shows "individuell" for them; the one of row 10
// sets 0.75 and matches the last value.
const float SMOOTH_NARROW[4] = {0.f, 0.25f, 0.5f, 0.75f};
// Used for rows 3 to 9, and in the later form also for rows 11 and 12. The presets of these rows
// use 0.25, 0.5 and 1, the last three values; 0.1 can be reached only through the smoothing combo
// or the slider.
const float SMOOTH_WIDE[4] = {0.1f, 0.25f, 0.5f, 1.f};
// The closest spacing of the four arrays, 0.05. It is still well above the 0.01 tolerance of
// updateSmoothingComboBox(), so a slider value can't match two entries.
const float SMOOTH_STACK_FIRST[4] = {0.05f, 0.1f, 0.15f, 0.2f};
// Used from row 13 on in the later form, whose presets there take 0.25, 0.5 and 1; 0.35 has no
// preset.
const float SMOOTH_STACK_LATER[4] = {0.25f, 0.35f, 0.5f, 1.f};
} // namespace

// The table belongs to this module and isn't changed after program start, so the pointer stays
// valid and must not be freed. Callers have to check their index against the count, since a combo
// without a selection reports -1. The count may be left out by passing null.
const SHDRPreset* HDRPresets(size_t* count) {
    const std::vector<SHDRPreset>& presets = lumivo::isLaterForm() ? PRESETS_LATER : PRESETS_FIRST;
    if (count)
        *count = presets.size();
    return presets.data();
}

// The tests run in ascending order and each one relies on those before it, so moving one changes
// the result for other rows. There is no upper limit: a row past the last operator gets the same
// array as the last rows, not null.
const float* HDRSmoothingValues(int row) {
    // Also catches -1, the current row of a list without a selection. The panel answers null by
    // disabling the smoothing combo.
    if (row <= 0)
        return nullptr;
    // Row 10 has to be picked out here; further down it would pass the test for 9 and fall into
    // the group of rows 11 and 12.
    if (row <= 2 || row == 10)
        return SMOOTH_NARROW;
    if (row <= 9)
        return SMOOTH_WIDE;
    // Up to row 10 both forms share the same operators, so the form matters only from here on.
    const bool later = lumivo::isLaterForm();
    // Only rows 11 and 12 are left at this point. Row 12 gets 0.1, 0.25, 0.5 and 1 in the later
    // form, but 0.05, 0.1, 0.15 and 0.2 in the first.
    if (row <= 12)
        return later ? SMOOTH_WIDE : SMOOTH_STACK_FIRST;
    // In the first form rows 13 and 14 get the same array as rows 11 and 12; in the later form the
    // values change at row 13, where its focus-stack operators begin.
    return later ? SMOOTH_STACK_LATER : SMOOTH_STACK_FIRST;
}
