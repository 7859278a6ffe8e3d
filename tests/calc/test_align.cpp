/*
 * Checks how a displaced 16-bit picture is brought back onto a master, from the four-level
 * threshold bitmaps up to the shift, rotation, zoom and mesh passes. A typical test takes a cached
 * master, turns it into a smoothed reference bitmap, displaces a copy by a known amount and hands
 * master, copy and reference to a pass. The pass edits the copy in place and reports through a
 * result code, the scores before and after, and for shift, rotation and zoom a crop rectangle.
 * Outputs are preloaded with impossible values such as -99 or -7, so a test can tell an untouched
 * output from a written one.
 */
#include "calc_fixture.h"
#include "testimages.h"

#include "MP_align.h"
#include "MP_later.h"
#include "MP_state.h"

#include <cmath>
#include <thread>
#include <vector>

using testimg::CalcTest;
using testimg::FormTest;
using testimg::Image16;

namespace {

using Bitmap = std::vector<unsigned char>;

// Builds the bitmap that the passes take as their reference: four-level conversion first, then
// smoothing with size 2. The three threshold outputs are passed as null because only the levels
// matter here. Tests that call the search functions directly put the moved picture through the
// same two steps, so both sides are compared in the same form.
Bitmap referenceOf(const Image16& master) {
    // The smoothing needs a second buffer as large as the bitmap, one byte per pixel.
    Bitmap ref(size_t(master.width) * master.height), scratch(ref.size());
    MP_convertToMTB(master.data.data(), ref.data(), master.width, master.height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, master.width, master.height, ref.data(), scratch.data());
    return ref;
}

// The master exposure of a textured scene, rendered once per size.
const Image16& master(int w, int h) {
    // The returned reference points into this vector. Asking for a new size can reallocate it and
    // leave earlier references dangling, so a test should finish with one size before it requests
    // another. There is no lock either: fetch the master before starting threads, as the
    // two-thread test does.
    static std::vector<Image16> cache;
    for (const Image16& img : cache)
        if (img.width == w && img.height == h)
            return img;
    // The scene arguments 7 and 20 are repeated in FindsTheShiftAndMovesTheCrop, which renders the
    // same scene at another exposure. Change them in both places, or the two pictures no longer
    // show the same content.
    cache.push_back(testimg::renderExposure(testimg::texturedScene(w, h, 7, 20), 0.0f));
    return cache.back();
}

// No pass is expected to produce -99, so a member still holding it shows that the pass left the
// crop alone.
struct Crop {
    int x0 = -99, y0 = -99, x1 = -99, y1 = -99;
};

// ------------------------------------------------------------------------------------------------------
// Threshold bitmaps and congruence

TEST_F(CalcTest, WhiteImageHasAllThresholdsAtOneAndLevelThree) {
    const Image16 white = testimg::flatField(20, 10, 65535, 65535, 65535);
    // The 200 bytes start at 9, which is not a level, so a pixel that the conversion skipped would
    // fail the loop below.
    Bitmap bm(200, 9);
    float lo = 0, me = 0, hi = 0;
    MP_convertToMTB(white.data.data(), bm.data(), 20, 10, &lo, &me, &hi);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(me, 1.0f);
    EXPECT_EQ(hi, 1.0f);
    for (unsigned char v : bm)
        ASSERT_EQ(v, 3);

    // one flat colour: all three points at its index, a single level
    const Image16 flat = testimg::flatField(20, 10, 16000, 16000, 16000); // index 4000
    MP_convertToMTB(flat.data.data(), bm.data(), 20, 10, &lo, &me, &hi);
    // The factor is 1/16383, which scales the 14-bit index to 0..1. A sample of 16000 has index
    // 16000 / 4 = 4000 and gives about 0.244, while 65535 has index 16383 and gives the 1.0
    // expected for white.
    EXPECT_FLOAT_EQ(lo, 4000 * 6.1038882e-05f);
    EXPECT_EQ(lo, me);
    EXPECT_EQ(me, hi);
    for (unsigned char v : bm)
        ASSERT_EQ(v, bm[0]);
}

// On an even ramp the share of pixels below a value equals that value, so the thresholds at 17, 50
// and 83 percent of the pixels come out near 0.17, 0.50 and 0.83.
TEST_F(CalcTest, ThresholdLevelsFollowTheLuminanceQuantiles) {
    // a ramp: about 17 % of the pixels at level 0, 33 % at 1, 33 % at 2 and 17 % at 3
    const Image16 ramp = testimg::greyRampX(600, 4);
    Bitmap bm(600 * 4);
    float lo = 0, me = 0, hi = 0;
    MP_convertToMTB(ramp.data.data(), bm.data(), 600, 4, &lo, &me, &hi);
    EXPECT_NEAR(lo, 0.17f, 0.01f);
    EXPECT_NEAR(me, 0.50f, 0.01f);
    EXPECT_NEAR(hi, 0.83f, 0.01f);
    // The levels index this array directly, so the conversion must yield values from 0 to 3 only.
    int count[4] = {};
    for (unsigned char v : bm)
        ++count[v];
    // 17 percent of 2400 pixels is 408. The margin of 20 pixels allows for the steps of the ramp
    // and for rounding at the thresholds.
    EXPECT_NEAR(count[0], 0.17 * 2400, 20);
    EXPECT_NEAR(count[3], 0.17 * 2400, 20);
}

TEST_F(CalcTest, CongruenceSampledAndFull) {
    // The sampled score looks at each fourth column and row but divides by width * height / 16.
    // For 10 x 10 that is 3 x 3 = 9 matches over 6.25, so a perfect match can exceed 1 when a side
    // is not a multiple of 4. For 16 x 8 it is 8 over 8, exactly 1.
    Bitmap a(100, 1);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruence(a.data(), a.data(), 10, 10), 1.44f); // 9 / 6.25
    Bitmap b(16 * 8, 2), c = b;
    EXPECT_FLOAT_EQ(MP_calcMTBcongruence(b.data(), c.data(), 16, 8), 1.0f);
    // The width of 16 is even, so even indices are even columns in every row. Half of the 128
    // bytes still match for the full count, but none of the sampled ones do.
    for (size_t i = 0; i < c.size(); i += 2)
        c[i] = 0; // every other byte differs; the sampled columns 0, 4, 8 .. all differ
    EXPECT_FLOAT_EQ(MP_calcMTBcongruenceFull(b.data(), c.data(), 16, 8), 0.5f);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruence(b.data(), c.data(), 16, 8), 0.0f);
    // no division by an empty size, no null reads
    EXPECT_EQ(MP_calcMTBcongruence(a.data(), a.data(), 0, 10), 0.0f);
    // A zero size or a null bitmap scores 0, the same as no match at all, so a caller cannot tell
    // these cases apart by the score.
    EXPECT_EQ(MP_calcMTBcongruence(a.data(), a.data(), 10, 0), 0.0f);
    EXPECT_EQ(MP_calcMTBcongruenceFull(a.data(), a.data(), 0, 0), 0.0f);
    EXPECT_EQ(MP_calcMTBcongruence(nullptr, a.data(), 10, 10), 0.0f);
}

TEST_F(CalcTest, SmoothingFormsAgreeAndNarrowBitmapsAreSafe) {
    testimg::Rng rng(3);
    Bitmap bm(23 * 17);
    // The random values stay within 0..3, the levels that the conversion produces.
    for (auto& v : bm)
        v = static_cast<unsigned char>(rng.range(0, 3));
    Bitmap a = bm, b = bm, scratch(bm.size());
    // Size 2 in the general form means a 4 x 4 window, from one pixel before to two pixels after,
    // so it has to agree with the fixed 4 x 4 form byte for byte.
    MP_smoothMTB4x4(23, 17, a.data(), scratch.data());
    MP_smoothMTBNxN(2, 23, 17, b.data(), scratch.data());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, bm);
    // 4x4 window at (5, 5): columns 4..7, rows 4..7, each pass rounding down
    int rows[4];
    // Rows are averaged first and the four row means afterwards, and each step drops the fraction.
    // This differs from one division by 16: row sums of 3, 3, 3 and 7 give means 0, 0, 0 and 1 and
    // a result of 0, whereas 16 / 16 would give 1.
    for (int k = 0; k < 4; ++k) {
        const unsigned char* r = bm.data() + size_t(4 + k) * 23;
        rows[k] = (r[4] + r[5] + r[6] + r[7]) >> 2;
    }
    EXPECT_EQ(a[5 * 23 + 5], (rows[0] + rows[1] + rows[2] + rows[3]) >> 2);

    // one pixel wide: no window, left as it is (it used to divide by zero)
    Bitmap column = {0, 3, 1, 2, 3};
    const Bitmap before = column;
    MP_smoothMTB(2, 1, 5, column.data(), scratch.data());
    EXPECT_EQ(column, before);
    // two wide: n = 1, the mean of the pair (rounded down) in each direction
    Bitmap pair = {0, 2, 0, 2, 0, 2};
    // The three rows are equal, so the vertical pass changes nothing and the expected values show
    // the horizontal pass alone.
    MP_smoothMTB(2, 2, 3, pair.data(), scratch.data());
    EXPECT_EQ(pair, (Bitmap{1, 2, 1, 2, 1, 2}));          // columns x..x+1, the right one replicated
    MP_smoothMTB(2, 0, 5, column.data(), scratch.data()); // empty: nothing
    MP_smoothMTB(2, 5, 5, nullptr, scratch.data());
}

TEST_F(CalcTest, ImageCongruenceAgainstAConstantSource) {
    const Image16& m = master(96, 64);
    const Bitmap ref = referenceOf(m);
    Bitmap bm(ref.size()), scratch(ref.size());
    // The reference is already smoothed and the picture is passed raw. A score of 1 therefore
    // needs the call to convert and smooth the picture exactly as referenceOf does. Both sides are
    // multiples of 4, so a full match is 1 under the sampled count as well.
    EXPECT_FLOAT_EQ(
        MP_UI_CalcImageCongruenceConstantSrc(ref.data(), scratch.data(), bm.data(), m.data.data(), 96, 64),
        1.0f);
    const Image16 moved = testimg::shiftedCopy(m, 6, 0);
    EXPECT_LT(MP_UI_CalcImageCongruenceConstantSrc(ref.data(), scratch.data(), bm.data(), moved.data.data(),
                                                   96, 64),
              0.9f);
}

// ------------------------------------------------------------------------------------------------------
// Shift pass

class AlignShiftTest : public FormTest {};

// The picture differs from the master in brightness as well as in position. The thresholds follow
// the pixel distribution of each picture, which is what makes the two bitmaps comparable despite
// the exposure.
TEST_P(AlignShiftTest, FindsTheShiftAndMovesTheCrop) {
    const int w = 160, h = 120;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    // a brighter exposure of the same scene, moved: image(x + 3, y - 2) = master(x, y)
    const Image16 bright = testimg::renderExposure(testimg::texturedScene(w, h, 7, 20), 1.0f);
    Image16 img = testimg::shiftedCopy(bright, 3, -2);
    Crop c;
    float before = -1, after = -1;
    EXPECT_EQ(MP_UI_buildAlignmentScroll(m.data.data(), img.data.data(), w, h, &before, &after, 0.5f, 1.0f,
                                         &c.x0, &c.y0, &c.x1, &c.y1, ref.data()),
              0);
    // The crop is the full frame moved by the correction, the opposite of the displacement. A
    // picture displaced by (3, -2) gives (-3, 2) to (157, 122) for 160 x 120. It is not clipped,
    // so it may reach outside the picture.
    EXPECT_EQ(c.x0, -3);
    EXPECT_EQ(c.y0, 2);
    EXPECT_EQ(c.x1, w - 3);
    EXPECT_EQ(c.y1, h + 2);
    EXPECT_GT(after, before + 0.001f);
    // the aligned copy equals the bright exposure away from the edges shifted in
    for (int y = 2; y < h - 2; y += 7)
        for (int x = 0; x < w - 3; x += 5)
            ASSERT_EQ(img.px(x, y)[1], bright.px(x, y)[1]) << x << "," << y;
}

// Walks through the failure codes of the shift pass: -3 for a picture without usable levels, -4
// for one that already matches, -5 when no shift beats the present position, -2 for a null master
// and -1 for a null reference.
TEST_P(AlignShiftTest, ResultCodes) {
    const int w = 96, h = 64;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    // This crop and the two scores are shared by the calls below and are not reset between them,
    // so the order of the calls matters to the checks.
    Crop c;
    float before = -1, after = -7;

    Image16 black = testimg::flatField(w, h, 0, 0, 0);
    EXPECT_EQ(MP_UI_buildAlignmentScroll(m.data.data(), black.data.data(), w, h, &before, &after, 0.5f, 1.0f,
                                         &c.x0, &c.y0, &c.x1, &c.y1, ref.data()),
              -3);
    Image16 flat = testimg::flatField(w, h, 20000, 20000, 20000);
    EXPECT_EQ(MP_UI_buildAlignmentScroll(m.data.data(), flat.data.data(), w, h, &before, &after, 0.5f, 1.0f,
                                         &c.x0, &c.y0, &c.x1, &c.y1, ref.data()),
              -3);

    Image16 same = m;
    EXPECT_EQ(MP_UI_buildAlignmentScroll(m.data.data(), same.data.data(), w, h, &before, &after, 0.5f, 1.0f,
                                         &c.x0, &c.y0, &c.x1, &c.y1, ref.data()),
              -4);
    EXPECT_FLOAT_EQ(before, 1.0f);
    EXPECT_EQ(after, -7.0f); // written only after a resampling

    Image16 moved = testimg::shiftedCopy(m, 3, -2);
    const Image16 untouched = moved;
    // The picture really is displaced by (3, -2), so -5 comes from the radius of 0, which leaves
    // no other shift to try.
    EXPECT_EQ(MP_UI_buildAlignmentScroll(m.data.data(), moved.data.data(), w, h, &before, &after, 0.5f, 0.0f,
                                         &c.x0, &c.y0, &c.x1, &c.y1, ref.data()),
              -5); // radius 0: only the zero shift
    EXPECT_EQ(moved, untouched);
    // Unlike the rotation pass, which leaves the crop at -99 when it changes nothing, the shift
    // pass has by now stored the unmoved full frame.
    EXPECT_EQ(c.x0, 0);
    EXPECT_EQ(c.x1, w);

    EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, moved.data.data(), w, h, &before, &after, 0.5f, 1.0f, &c.x0,
                                         &c.y0, &c.x1, &c.y1, ref.data()),
              -2);
    EXPECT_EQ(MP_UI_buildAlignmentScroll(m.data.data(), moved.data.data(), w, h, &before, &after, 0.5f, 1.0f,
                                         &c.x0, &c.y0, &c.x1, &c.y1, nullptr),
              -1);
    // absurd arguments end the search at once instead of overflowing
    EXPECT_EQ(MP_UI_buildAlignmentScroll(m.data.data(), moved.data.data(), w, h, &before, &after, NAN, 1e30f,
                                         &c.x0, &c.y0, &c.x1, &c.y1, ref.data()),
              -5);
    EXPECT_EQ(moved, untouched);
}

// The optional last argument supplies working memory of 8 bytes per pixel, 49152 bytes for 96 x
// 64. Leaving it out must change neither the picture nor the crop.
TEST_P(AlignShiftTest, ScratchBlockOfTheLaterFormGivesTheSameResult) {
    const int w = 96, h = 64;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    Image16 a = testimg::shiftedCopy(m, -4, 3), b = a;
    std::vector<unsigned char> block(size_t(w) * h * 8);
    Crop ca, cb;
    float bef = 0, aft = 0;
    EXPECT_EQ(MP_UI_buildAlignmentScroll(m.data.data(), a.data.data(), w, h, &bef, &aft, 0.5f, 1.0f, &ca.x0,
                                         &ca.y0, &ca.x1, &ca.y1, ref.data()),
              0);
    EXPECT_EQ(MP_UI_buildAlignmentScroll(m.data.data(), b.data.data(), w, h, &bef, &aft, 0.5f, 1.0f, &cb.x0,
                                         &cb.y0, &cb.x1, &cb.y1, ref.data(), block.data()),
              0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ca.x0, 4);
    EXPECT_EQ(ca.y0, -3);
}

// GoogleTest runs the bodies of a TEST_P suite only for the parameter values of an instantiation,
// so a new suite needs this line as well.
LUMIVO_BOTH_FORMS(AlignShiftTest);

// ------------------------------------------------------------------------------------------------------
// Rotation and zoom

class AlignRigidTest : public FormTest {};

TEST_P(AlignRigidTest, RecoversARotationAboutTheCentre) {
    const int w = 256, h = 192;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    Image16 img = testimg::rotatedCopy(m, 1.8f);
    Bitmap bm = referenceOf(img);
    // The search works on bitmaps alone and leaves the picture as it is. Its value is in radians:
    // 1.8 degrees is about 0.0314.
    const mp_align::RigidResult r = mp_align::searchRotate(ref.data(), bm.data(), w, h);
    EXPECT_NEAR(r.value * 180.0f / 3.14159265f, 1.8f, 0.2f);

    Crop c;
    float before = 0, after = 0;
    EXPECT_EQ(MP_UI_buildAlignmentRotate(m.data.data(), img.data.data(), w, h, &before, &after, 0, 0, 0,
                                         &c.x0, &c.y0, &c.x1, &c.y1, ref.data(), nullptr, 1),
              0);
    EXPECT_GT(after, before + 0.05f);
    // the crop is the inside of the rotated corners: a little in from every side
    EXPECT_GT(c.x0, 0);
    EXPECT_GT(c.y0, 0);
    EXPECT_LT(c.x1, w);
    EXPECT_LT(c.y1, h);
    // Guards against a crop that is inside the picture but far too small. Turning by 1.8 degrees
    // about the centre moves the side edges by about 96 * 0.0314 = 3 pixels, so the crop should
    // stay well above the limit of 204 columns.
    EXPECT_GT(c.x1 - c.x0, w * 8 / 10);

    // nothing better than angle 0: -5, image and crop unchanged
    Image16 same = testimg::shiftedCopy(m, 0, 0);
    const Image16 keep = same;
    Crop unchanged;
    // Both codes are accepted because either one means that nothing was resampled. What counts is
    // that the picture and the crop stay untouched.
    const int rc =
        MP_UI_buildAlignmentRotate(m.data.data(), same.data.data(), w, h, &before, &after, 0, 0, 0,
                                   &unchanged.x0, &unchanged.y0, &unchanged.x1, &unchanged.y1, ref.data());
    EXPECT_TRUE(rc == -4 || rc == -5) << rc;
    EXPECT_EQ(same, keep);
    EXPECT_EQ(unchanged.x0, -99);
}

TEST_P(AlignRigidTest, RecoversAZoomAndSetsTheCropOnlyWhenMagnified) {
    const int w = 256, h = 192;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);

    // Undoing a magnification of 1.03 shrinks the picture to about 256 / 1.03 = 248 columns. A
    // border without content appears on each side, and the crop has to cut it off.
    Image16 in = testimg::zoomedCopy(m, 1.03f);
    Bitmap bm = referenceOf(in);
    const mp_align::RigidResult r = mp_align::searchZoom(ref.data(), bm.data(), w, h);
    EXPECT_NEAR(r.value, 1.03f, 0.005f);
    Crop c;
    float before = 0, after = 0;
    EXPECT_EQ(MP_UI_buildAlignmentZoom(m.data.data(), in.data.data(), w, h, &before, &after, 0, 0, 0, &c.x0,
                                       &c.y0, &c.x1, &c.y1, ref.data()),
              0);
    EXPECT_GT(after, before);
    EXPECT_GT(c.x0, 0);
    EXPECT_LT(c.x1, w);
    EXPECT_GT(c.y0, 0);
    EXPECT_LT(c.y1, h);

    // The opposite case: undoing 0.97 enlarges the picture beyond the frame, so there is no empty
    // border and no crop to report.
    Image16 out = testimg::zoomedCopy(m, 0.97f);
    bm = referenceOf(out);
    EXPECT_NEAR(mp_align::searchZoom(ref.data(), bm.data(), w, h).value, 0.97f, 0.005f);
    Crop kept;
    EXPECT_EQ(MP_UI_buildAlignmentZoom(m.data.data(), out.data.data(), w, h, &before, &after, 0, 0, 0,
                                       &kept.x0, &kept.y0, &kept.x1, &kept.y1, ref.data(), nullptr, 2),
              0);
    EXPECT_EQ(kept.x0, -99); // shrunk: every pixel resampled, the crop left alone
    EXPECT_EQ(kept.y1, -99);
}

// Scores the reference against itself, so any loss comes from the tried transform and not from a
// difference in content. The centre is passed in explicitly as half of each side.
TEST_P(AlignRigidTest, ScoresPeakAtTheTrueTransform) {
    const int w = 128, h = 96;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    // the corner mapping in single precision lands a few samples one pixel off even at angle 0
    const float r0 = MP_buildAlignmentRotateSingle(ref.data(), ref.data(), w, h, 0, w / 2.0f, h / 2.0f);
    const float z0 = MP_buildAlignmentZoomSingle(ref.data(), ref.data(), w, h, 1, w / 2.0f, h / 2.0f);
    EXPECT_GT(r0, 0.85f);
    EXPECT_NEAR(z0, 1.0f, 0.02f);
    // The angle is in radians, so 0.1 is about 5.7 degrees. Requiring a drop of 0.2 makes sure
    // that the score separates a wrong transform clearly from the right one.
    EXPECT_LT(MP_buildAlignmentRotateSingle(ref.data(), ref.data(), w, h, 0.1f, w / 2.0f, h / 2.0f),
              r0 - 0.2f);
    EXPECT_LT(MP_buildAlignmentZoomSingle(ref.data(), ref.data(), w, h, 1.1f, w / 2.0f, h / 2.0f), z0 - 0.2f);
    EXPECT_EQ(MP_buildAlignmentZoomSingle(ref.data(), nullptr, w, h, 1, 0, 0), 0.0f);
}

LUMIVO_BOTH_FORMS(AlignRigidTest);

// ------------------------------------------------------------------------------------------------------
// Mesh

class AlignMeshTest : public FormTest {};

TEST_P(AlignMeshTest, MeshSizes) {
    // A smaller last argument gives a finer mesh: 64 leads to 25 nodes and 10 to 101. Small and
    // empty pictures still get 2 nodes, so the mesh has at least its corners.
    EXPECT_EQ(mp_align::meshSize(2000, 1333, 64), 25);
    EXPECT_EQ(mp_align::meshSize(2000, 1333, 10), 101);
    EXPECT_EQ(mp_align::meshSize(100, 80, 64), 2);
    EXPECT_EQ(mp_align::meshSize(0, 80, 64), 2);
}

TEST_P(AlignMeshTest, LocallyShiftedPatchIsPulledBack) {
    const int w = 192, h = 144;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    // The warp is centred in the picture, at (96, 72). The pixel (5, 5) checked at the end is
    // about 113 pixels away from there, outside the warped area.
    Image16 img = testimg::locallyWarpedCopy(m, 96, 72, 64, 4.0f, -3.0f);
    float before = 0, after = 0;
    EXPECT_EQ(MP_UI_buildAlignmentDetail(m.data.data(), img.data.data(), w, h, 24, &before, 0.2f, 1.0f, 0.9f,
                                         &after, ref.data(), nullptr, 1),
              0);
    EXPECT_GT(after, before + 0.001f);
    // far from the warped disc the image is as it was
    EXPECT_EQ(img.px(5, 5)[0], m.px(5, 5)[0]);
}

TEST_P(AlignMeshTest, TwoNodeMeshCannotMove) {
    const int w = 100, h = 80;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    // The displacement of (2, 1) is real, so there is something to correct. For 100 x 80 and a
    // step of 64 the mesh has only 2 nodes a side, all of them corners, and the pass has to give
    // up with -5 without touching the picture or the score after.
    Image16 img = testimg::shiftedCopy(m, 2, 1);
    const Image16 keep = img;
    float before = 0, after = -7;
    EXPECT_EQ(MP_UI_buildAlignmentDetail(m.data.data(), img.data.data(), w, h, 64, &before, 0.5f, 1.0f, 0.9f,
                                         &after, ref.data()),
              -5);
    EXPECT_EQ(img, keep);
    EXPECT_EQ(after, -7.0f);
}

// This pass has no arguments for mesh step or search range, so the warp is kept to 2 pixels in
// each direction.
TEST_P(AlignMeshTest, MicroMeshTakesSmallMovesOnly) {
    const int w = 160, h = 120;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    Image16 img = testimg::locallyWarpedCopy(m, 80, 60, 60, 2.0f, 2.0f);
    float before = 0, after = 0;
    const int rc =
        MP_UI_buildAlignmentMicroDetail(m.data.data(), img.data.data(), w, h, &before, &after, ref.data());
    EXPECT_EQ(rc, 0);
    EXPECT_GT(after, before);
}

LUMIVO_BOTH_FORMS(AlignMeshTest);

// ------------------------------------------------------------------------------------------------------
// Every pass ends on images without usable content, and passes run side by side

class AlignBoundsTest : public FormTest {};

TEST_P(AlignBoundsTest, EveryPassEndsOnFlatBlackAndNoiseImages) {
    const int w = 96, h = 72;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    const Image16 inputs[] = {testimg::flatField(w, h, 0, 0, 0),
                              testimg::flatField(w, h, 30000, 30000, 30000), testimg::seededNoise(w, h, 11)};
    for (int k = 0; k < 3; ++k) {
        Crop c;
        float b = 0, a = 0;
        // One copy goes through all five passes in turn. That is sound only because each pass is
        // expected to fail and so to leave the picture as it was for the next.
        Image16 img = inputs[k];
        // The elements of a braced list are evaluated from left to right, so the passes run in the
        // written order and the index p below names the pass.
        const int codes[] = {
            MP_UI_buildAlignmentScroll(m.data.data(), img.data.data(), w, h, &b, &a, 1.0f, 3.0f, &c.x0, &c.y0,
                                       &c.x1, &c.y1, ref.data()),
            MP_UI_buildAlignmentRotate(m.data.data(), img.data.data(), w, h, &b, &a, 0, 0, 0, &c.x0, &c.y0,
                                       &c.x1, &c.y1, ref.data()),
            MP_UI_buildAlignmentZoom(m.data.data(), img.data.data(), w, h, &b, &a, 0, 0, 0, &c.x0, &c.y0,
                                     &c.x1, &c.y1, ref.data()),
            MP_UI_buildAlignmentDetail(m.data.data(), img.data.data(), w, h, 16, &b, 1.0f, 3.0f, 0.9f, &a,
                                       ref.data()),
            MP_UI_buildAlignmentMicroDetail(m.data.data(), img.data.data(), w, h, &b, &a, ref.data())};
        // black: too little information for every pass; flat: only the shift pass tests for one level, the
        // others find nothing better; noise: nothing reaches the least result of 0.5
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(codes[p], k == 0 || (k == 1 && p == 0) ? -3 : -5) << "input " << k << " pass " << p;
    }
}

TEST_P(AlignBoundsTest, PassesOnTwoThreadsGiveTheSequentialResults) {
    const int w = 128, h = 96;
    const Image16& m = master(w, h);
    const Bitmap ref = referenceOf(m);
    const Image16 a0 = testimg::shiftedCopy(m, 3, 1), b0 = testimg::rotatedCopy(m, -1.5f);
    // The two jobs share only the master and the reference, which they read. Each has its own
    // picture, crop, scores and result, so a difference between the runs would point to state
    // shared inside the passes.
    auto run = [&](Image16& a, Image16& b, bool parallel) {
        int ra = 0, rb = 0;
        auto jobA = [&] {
            Crop c;
            float x = 0, y = 0;
            ra = MP_UI_buildAlignmentScroll(m.data.data(), a.data.data(), w, h, &x, &y, 0.5f, 1.0f, &c.x0,
                                            &c.y0, &c.x1, &c.y1, ref.data());
            // Both codes are packed into one number: a shift code of 0 and a mesh code of -5 give
            // -50. The mesh pass works on the picture that the shift pass has just aligned, so the
            // two calls cannot be swapped.
            ra += 10 * MP_UI_buildAlignmentDetail(m.data.data(), a.data.data(), w, h, 24, &x, 0.5f, 1.0f,
                                                  0.9f, &y, ref.data());
        };
        auto jobB = [&] {
            Crop c;
            float x = 0, y = 0;
            rb = MP_UI_buildAlignmentRotate(m.data.data(), b.data.data(), w, h, &x, &y, 0, 0, 0, &c.x0, &c.y0,
                                            &c.x1, &c.y1, ref.data(), nullptr, 1);
            rb += 10 * MP_UI_buildAlignmentZoom(m.data.data(), b.data.data(), w, h, &x, &y, 0, 0, 0, &c.x0,
                                                &c.y0, &c.x1, &c.y1, ref.data());
        };
        if (parallel) {
            std::thread ta(jobA), tb(jobB);
            // Both threads must be joined before ra and rb are read, since the jobs write them
            // through references.
            ta.join();
            tb.join();
        } else {
            jobA();
            jobB();
        }
        return std::make_pair(ra, rb);
    };
    // The passes edit in place, so each run needs fresh copies of the same starting pictures.
    Image16 sa = a0, sb = b0, pa = a0, pb = b0;
    const auto seq = run(sa, sb, false);
    const auto par = run(pa, pb, true);
    EXPECT_EQ(seq, par);
    EXPECT_EQ(sa, pa);
    EXPECT_EQ(sb, pb);
    EXPECT_FALSE(sa == a0); // the jobs did change their images
}

LUMIVO_BOTH_FORMS(AlignBoundsTest);

} // namespace
