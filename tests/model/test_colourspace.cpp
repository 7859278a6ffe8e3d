// The colour space of an exposure's pixels: the preparation records the space it converted them into, a
// synthetic exposure and the series take it over, a project keeps it; a conversion into ProPhoto RGB, a
// D50 space, keeps greys grey; the colours of a file look alike in every working space, on screen and in
// floating-point results; and display pictures show a wide space's numbers as a colour-managed viewer
// shows them.
#include "series_fixture.h"

#include "MP_bitmap.h"
#include "MP_display.h"
#include "colourprofile.h"
#include "viewercolour.h"

#include <QSettings>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using G = CRAWDevelopmentOptions;
using testimg::Image16;

class ColourSpaceTest : public modeltest::SeriesTest {
  protected:
    void convertInto(int index) {
        m_raw->setGroupChecked(G::GROUP_COLORSPACE, true);
        m_raw->setColorSpaceIndex(index);
    }
};

TEST_F(ColourSpaceTest, PreparationRecordsTheSpaceItConvertedInto) {
    const struct {
        const char* what;
        bool group;
        int index;
        bool whiteBalance; // the conversion then runs in the combined pass
        int space;
    } cases[] = {
        {"group off", false, 1, false, colourprofile::SPACE_SOURCE},
        {"sRGB", true, 0, false, colourprofile::SPACE_SOURCE},
        {"Adobe RGB", true, 1, false, colourprofile::SPACE_ADOBE_RGB},
        {"ProPhoto RGB", true, 2, false, colourprofile::SPACE_PROPHOTO_RGB},
        {"Adobe RGB with white balance", true, 1, true, colourprofile::SPACE_ADOBE_RGB},
    };
    for (const auto& c : cases) {
        modeltest::allGroupsOff(*m_raw);
        m_raw->setGroupChecked(G::GROUP_COLORSPACE, c.group);
        m_raw->setColorSpaceIndex(c.index);
        m_raw->setGroupChecked(G::GROUP_WHITEBALANCE, c.whiteBalance);
        CExposure e;
        EXPECT_EQ(e.GetColourSpace(), colourprofile::SPACE_UNKNOWN);
        ASSERT_TRUE(modeltest::prepare(e, testimg::colourRamp(48, 32))) << c.what;
        EXPECT_EQ(e.GetColourSpace(), c.space) << c.what;
    }
    // the batch's small exposures are not developed: they stay in the file's space
    CExposureBatch batch;
    testimg::Bitmap bitmap = modeltest::toBitmap(testimg::colourRamp(640, 520), false);
    ASSERT_TRUE(batch.Load("b.tif", bitmap.get()));
    ASSERT_TRUE(batch.Prepare(bitmap.get(), -1.0f));
    EXPECT_EQ(batch.GetColourSpace(), colourprofile::SPACE_SOURCE);
}

// A picture whose file carries a profile of none of the three spaces is converted by it into the working
// space (sRGB with the colour-space group off) as it is prepared, and records that space, which a project
// keeps; one in sRGB is taken by its numbers as always. One in Adobe RGB or ProPhoto RGB, as another
// program or this one writes it, keeps its numbers and records its space with the group off or that space
// chosen, and is converted by its profile into another chosen space (not taken for sRGB numbers).
TEST_F(ColourSpaceTest, APictureInAProfileOfItsOwnComesIntoTheWorkingSpace) {
    using testimg::viewer::gammaProfile;
    const QByteArray own = gammaProfile({0.70, 0.29, 0.17, 0.78, 0.13, 0.04, 0.3127, 0.3290}, 1.8);
    const QByteArray othersAdobe =
        gammaProfile({0.64, 0.33, 0.21, 0.71, 0.15, 0.06, 0.3127, 0.3290}, 563.0 / 256.0);
    const QByteArray ourProPhoto = colourprofile::Profile(colourprofile::SPACE_PROPHOTO_RGB);
    const struct {
        const char* what;
        QByteArray profile;
        bool group;
        int index, space;
        bool byProfile; // else as the same picture without a profile
    } cases[] = {
        {"own, group off", own, false, 1, colourprofile::SPACE_SRGB, true},
        {"own, sRGB", own, true, 0, colourprofile::SPACE_SRGB, true},
        {"own, Adobe RGB", own, true, 1, colourprofile::SPACE_ADOBE_RGB, true},
        {"own, ProPhoto RGB", own, true, 2, colourprofile::SPACE_PROPHOTO_RGB, true},
        {"another program's Adobe RGB", othersAdobe, false, 1, colourprofile::SPACE_ADOBE_RGB, false},
        {"another program's Adobe RGB, sRGB", othersAdobe, true, 0, colourprofile::SPACE_SRGB, true},
        {"another program's Adobe RGB, Adobe RGB", othersAdobe, true, 1, colourprofile::SPACE_ADOBE_RGB,
         true},
        {"another program's Adobe RGB, ProPhoto RGB", othersAdobe, true, 2, colourprofile::SPACE_PROPHOTO_RGB,
         true},
        {"our ProPhoto RGB", ourProPhoto, false, 0, colourprofile::SPACE_PROPHOTO_RGB, false},
        {"our ProPhoto RGB, sRGB", ourProPhoto, true, 0, colourprofile::SPACE_SRGB, true},
        {"our ProPhoto RGB, Adobe RGB", ourProPhoto, true, 1, colourprofile::SPACE_ADOBE_RGB, true},
        {"our ProPhoto RGB, ProPhoto RGB", ourProPhoto, true, 2, colourprofile::SPACE_PROPHOTO_RGB, true},
        {"sRGB, Adobe RGB", testimg::viewer::save(cmsCreate_sRGBProfile()), true, 1,
         colourprofile::SPACE_ADOBE_RGB, false},
    };
    const Image16 picture = testimg::colourRamp(48, 32);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modeltest::allGroupsOff(*m_raw);
        m_raw->setGroupChecked(G::GROUP_COLORSPACE, c.group);
        m_raw->setColorSpaceIndex(c.index);
        CExposure plain;
        ASSERT_TRUE(modeltest::prepare(plain, picture));
        testimg::Bitmap b = modeltest::toBitmap(picture, true);
        FreeImage_CreateICCProfile(b.get(), const_cast<char*>(c.profile.constData()), long(c.profile.size()));
        CExposure e;
        ASSERT_TRUE(e.Load("own.tif", b.get()));
        ASSERT_TRUE(e.Prepare(b.release(), -1.0f));
        EXPECT_EQ(e.GetColourSpace(), c.space);
        // by the profile: as Little CMS converts the numbers into the space's profile
        Image16 expected = modeltest::fullOf(plain);
        if (c.byProfile) {
            expected = picture;
            const QByteArray to = colourprofile::Profile(c.space);
            cmsHPROFILE in = cmsOpenProfileFromMem(c.profile.constData(), cmsUInt32Number(c.profile.size()));
            cmsHPROFILE out = cmsOpenProfileFromMem(to.constData(), cmsUInt32Number(to.size()));
            cmsHTRANSFORM t = cmsCreateTransform(in, TYPE_RGB_16, out, TYPE_RGB_16,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
            cmsDoTransform(t, picture.data.data(), expected.data.data(),
                           cmsUInt32Number(picture.data.size() / 3));
            cmsDeleteTransform(t);
            cmsCloseProfile(in);
            cmsCloseProfile(out);
        }
        const Image16 got = modeltest::fullOf(e);
        int worst = 0;
        for (size_t i = 0; i < got.data.size(); ++i)
            worst = std::max(worst, std::abs(int(got.data[i]) - int(expected.data[i])));
        EXPECT_LE(worst, 64) << "of 65535";
    }
    // the batch's small exposures, which are not developed, come into sRGB or keep Adobe RGB
    for (const auto& [profile, space] : {std::make_pair(own, int(colourprofile::SPACE_SRGB)),
                                         std::make_pair(othersAdobe, int(colourprofile::SPACE_ADOBE_RGB))}) {
        CExposureBatch batch;
        testimg::Bitmap bitmap = modeltest::toBitmap(testimg::colourRamp(640, 520), false);
        FreeImage_CreateICCProfile(bitmap.get(), const_cast<char*>(profile.constData()),
                                   long(profile.size()));
        ASSERT_TRUE(batch.Load("b.tif", bitmap.get()));
        ASSERT_TRUE(batch.Prepare(bitmap.get(), -1.0f));
        EXPECT_EQ(batch.GetColourSpace(), space);
    }

    // a project keeps it
    modeltest::allGroupsOff(*m_raw);
    for (int i = 0; i < 2; ++i) {
        testimg::Bitmap b = modeltest::toBitmap(testimg::seededNoise(64, 48, uint64_t(3 + i)), true);
        FreeImage_CreateICCProfile(b.get(), const_cast<char*>(own.constData()), long(own.size()));
        auto* e = new CExposure();
        ASSERT_TRUE(e->Load(file(QString("IMG_%1.tif").arg(i)), b.get()));
        ASSERT_TRUE(e->Prepare(b.release(), -1.0f));
        m_series->AddExposure(e);
    }
    m_series->UpdateMaster();
    const QString project = file("own.hdrLumivo"), data = file("own.data");
    QDir().mkpath(data);
    {
        QSettings s(project, QSettings::IniFormat);
        m_series->SaveProject(s, data);
    }
    auto loaded = std::make_unique<CExposureSeries>();
    QSettings s(project, QSettings::IniFormat);
    loaded->LoadProject(s, data);
    ASSERT_EQ(loaded->Exposures().size(), 2u);
    EXPECT_EQ(loaded->GetColourSpace(), colourprofile::SPACE_SRGB);
}

// The conversion from a file's own profile gives, pixel by pixel, what the exact transform of Little CMS
// gives, within a level of 65535 but for a rare value one step of that transform's own table off: over
// the whole range, near black, and for colours the target space cannot hold, into sRGB and into the wide
// spaces, for gamma and parametric curves and for a table of a curve; a profile that is no matrix-shaper
// (a table of colours) too. The picture is large enough to run in bands on the task pool.
TEST_F(ColourSpaceTest, ConversionFromAProfileHoldsToALevelOfTheExactTransform) {
    const std::array<double, 8> wide = {0.70, 0.29, 0.17, 0.78, 0.13, 0.04, 0.3127, 0.3290};
    const std::array<double, 8> p3 = {0.680, 0.320, 0.265, 0.690, 0.150, 0.060, 0.3127, 0.3290};
    const double srgb[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    const auto shaper = [](const std::array<double, 8>& xy, cmsToneCurve* curve) {
        const cmsCIExyY white{xy[6], xy[7], 1.0};
        const cmsCIExyYTRIPLE primaries{{xy[0], xy[1], 1.0}, {xy[2], xy[3], 1.0}, {xy[4], xy[5], 1.0}};
        cmsToneCurve* curves[3] = {curve, curve, curve};
        const QByteArray profile = testimg::viewer::save(cmsCreateRGBProfile(&white, &primaries, curves));
        cmsFreeToneCurve(curve);
        return profile;
    };
    std::vector<cmsUInt16Number> table(1024);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = cmsUInt16Number(std::lround(65535.0 * std::pow(double(i) / 1023.0, 2.6)));
    // sRGB's own profile with a table of colours in front: Little CMS reads that, not the matrix
    QByteArray lut = testimg::viewer::save([] {
        cmsHPROFILE profile = cmsCreate_sRGBProfile();
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        cmsHTRANSFORM t =
            cmsCreateTransform(profile, TYPE_RGB_16, lab, TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC, 0);
        cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
        cmsStage* clut = cmsStageAllocCLut16bit(nullptr, 17, 3, 3, nullptr);
        cmsStageSampleCLut16bit(
            clut,
            [](const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo) -> cmsInt32Number {
                // a slightly warmer sRGB
                const cmsUInt16Number warm[3] = {in[0], cmsUInt16Number(in[1] * 0.97),
                                                 cmsUInt16Number(in[2] * 0.9)};
                cmsDoTransform(static_cast<cmsHTRANSFORM>(cargo), warm, out, 1);
                return 1;
            },
            t, 0);
        // identity curves around the table, as the tag's layout wants them
        cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
        cmsPipelineInsertStage(pipeline, cmsAT_END, clut);
        cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
        cmsSetPCS(profile, cmsSigLabData);
        cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
        cmsPipelineFree(pipeline);
        cmsDeleteTransform(t);
        cmsCloseProfile(lab);
        return profile;
    }());
    const struct {
        const char* what;
        QByteArray profile;
    } profiles[] = {
        {"gamma 1.8, wide", shaper(wide, cmsBuildGamma(nullptr, 1.8))},
        {"Display P3", shaper(p3, cmsBuildParametricToneCurve(nullptr, 4, srgb))},
        {"a table of a curve", shaper(wide, cmsBuildTabulatedToneCurve16(nullptr, 1024, table.data()))},
        {"a table of colours", lut},
    };
    // every colour of a grid of 65 steps a channel, and the darkest 2048 levels in 33 steps
    std::vector<unsigned short> grid;
    for (int step : {1024, 64})
        for (int r = 0; r <= 64; ++r)
            for (int g = 0; g <= 64; ++g)
                for (int b = 0; b <= 64; ++b)
                    for (int v : {r, g, b})
                        grid.push_back(uint16_t(std::min(v * step, 65535)));
    for (const auto& p : profiles) {
        ASSERT_FALSE(p.profile.isEmpty()) << p.what;
        for (int space :
             {colourprofile::SPACE_SRGB, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
            SCOPED_TRACE(std::string(p.what) + ", space " + std::to_string(space));
            std::vector<unsigned short> got = grid, exact(grid.size());
            ASSERT_TRUE(colourprofile::ConvertFromProfile(got.data(), got.size() / 3, p.profile, space));
            const QByteArray to = colourprofile::Profile(space);
            cmsHPROFILE in = cmsOpenProfileFromMem(p.profile.constData(), cmsUInt32Number(p.profile.size()));
            cmsHPROFILE out = cmsOpenProfileFromMem(to.constData(), cmsUInt32Number(to.size()));
            cmsHTRANSFORM t = cmsCreateTransform(in, TYPE_RGB_16, out, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC,
                                                 cmsFLAGS_NOOPTIMIZE);
            ASSERT_NE(t, nullptr);
            cmsDoTransform(t, grid.data(), exact.data(), cmsUInt32Number(grid.size() / 3));
            cmsDeleteTransform(t);
            cmsCloseProfile(in);
            cmsCloseProfile(out);
            // The exact transform rounds linear light to 16 bits before its table of sRGB's curve, whose
            // steps near black are 13 levels: a value whose sum falls on the other side of a step is
            // one step off.
            int worst = 0;
            size_t off = 0;
            for (size_t i = 0; i < grid.size(); ++i) {
                const int d = std::abs(int(got[i]) - int(exact[i]));
                worst = std::max(worst, d);
                off += d > 1 ? 1 : 0;
            }
            EXPECT_LE(worst, 16) << "of 65535";
            EXPECT_LE(off, grid.size() / 10000) << "values more than a level off";
        }
    }
}

TEST_F(ColourSpaceTest, SyntheticExposuresAndTheSeriesTakeTheMastersSpace) {
    convertInto(colourprofile::SPACE_ADOBE_RGB);
    EXPECT_EQ(m_series->GetColourSpace(), colourprofile::SPACE_UNKNOWN) << "no images yet";
    addImage(testimg::colourRamp(64, 48), "IMG_0001.tif");
    m_series->UpdateMaster();
    m_series->AddSynthetic(nullptr, 0.8f, true, false);
    ASSERT_EQ(m_series->Exposures().size(), 2u);
    EXPECT_TRUE(m_series->Exposures()[1]->IsSynthetic());
    EXPECT_EQ(m_series->Exposures()[1]->GetColourSpace(), colourprofile::SPACE_ADOBE_RGB);
    EXPECT_EQ(m_series->GetColourSpace(), colourprofile::SPACE_ADOBE_RGB);
}

// ProPhoto RGB's white is D50; taking sRGB's D65 colours into it without adapting them first turned every
// grey blue (about a third more blue than red in the middle greys) and clipped the blue of the highlights.
// Greys stay grey in both wider spaces (sRGB to XYZ adapted from D65 to D50 with the Bradford transform
// for ProPhoto RGB); where the colours go is held by the test that follows.
TEST_F(ColourSpaceTest, ProPhotoAndAdobeConversionsKeepGreysGrey) {
    for (int index : {colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        convertInto(index);
        for (uint16_t grey : {uint16_t(9000), uint16_t(32768), uint16_t(52000), uint16_t(65535)}) {
            CExposure e;
            ASSERT_TRUE(modeltest::prepare(e, testimg::flatField(32, 24, grey, grey, grey)));
            const uint16_t* p = e.GetBuffer() + (12 * 32 + 16) * 3;
            const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
            EXPECT_LE(hi - lo, 200) << "space " << index << " grey " << grey << ": " << p[0] << " " << p[1]
                                    << " " << p[2];
        }
    }
}

// The colours of a picture without a profile (a camera's JPEG: sRGB numbers) keep their look in every
// working space. Converted into Adobe RGB or ProPhoto RGB in linear light, their numbers are the ones
// Little CMS gives between the two profiles, and the screen conversion shows them as the file's own 8-bit
// values to within a level, as the sRGB working space shows its numbers. (The matrices on the encoded
// numbers showed a dark green (19, 51, 27) as (0, 47, 20).)
TEST_F(ColourSpaceTest, EveryWorkingSpaceShowsTheColoursOfTheFile) {
    const struct {
        const char* what;
        int rgb[3];
    } colours[] = {
        {"dark green", {19, 51, 27}},  {"foliage", {58, 92, 38}},     {"skin", {224, 172, 140}},
        {"dark skin", {121, 82, 63}},  {"sky blue", {110, 160, 215}}, {"saturated red", {200, 30, 25}},
        {"night blue", {14, 22, 70}},  {"black", {0, 0, 0}},          {"grey 3", {3, 3, 3}},
        {"grey 12", {12, 12, 12}},     {"grey 40", {40, 40, 40}},     {"grey 90", {90, 90, 90}},
        {"grey 150", {150, 150, 150}}, {"grey 210", {210, 210, 210}}, {"white", {255, 255, 255}}};
    constexpr int kPatch = 4;
    const int count = int(std::size(colours));
    Image16 picture(count * kPatch, kPatch);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            for (int k = 0; k < 3; ++k)
                picture.px(x, y)[k] = uint16_t(colours[x / kPatch].rgb[k] << 8);
    const QByteArray srgb = testimg::viewer::save(cmsCreate_sRGBProfile());
    for (int space :
         {colourprofile::SPACE_SOURCE, colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        convertInto(space);
        CExposure e;
        testimg::Bitmap b = modeltest::toBitmap(picture, false); // 8 bits, as a camera's JPEG
        ASSERT_TRUE(e.Load("IMG_0001.jpg", b.get()));
        ASSERT_TRUE(e.Prepare(b.release(), -1.0f));
        ASSERT_EQ(e.GetColourSpace(), space);
        std::vector<uint16_t> numbers, expected(size_t(count) * 3);
        for (int i = 0; i < count; ++i) {
            const uint16_t* p = e.GetBuffer() + size_t(i * kPatch + 1) * 3;
            numbers.insert(numbers.end(), p, p + 3);
        }
        std::vector<uint16_t> shown = numbers;
        if (space != colourprofile::SPACE_SOURCE) {
            const MP_DisplayConversion* display = colourprofile::DisplayConversion(space);
            ASSERT_NE(display, nullptr);
            MP_UI_convertRGB16ForScreen(shown.data(), size_t(count), *display);
            const QByteArray to = colourprofile::Profile(space);
            cmsHPROFILE in = cmsOpenProfileFromMem(srgb.constData(), cmsUInt32Number(srgb.size()));
            cmsHPROFILE out = cmsOpenProfileFromMem(to.constData(), cmsUInt32Number(to.size()));
            cmsHTRANSFORM t = cmsCreateTransform(in, TYPE_RGB_16, out, TYPE_RGB_16,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
            for (int i = 0; i < count; ++i)
                cmsDoTransform(t, picture.px(i * kPatch, 0), &expected[size_t(i) * 3], 1);
            cmsDeleteTransform(t);
            cmsCloseProfile(in);
            cmsCloseProfile(out);
        }
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << "space " << space << ", " << colours[i].what);
            for (size_t k = 0; k < 3; ++k) {
                const size_t at = size_t(i) * 3 + k;
                EXPECT_NEAR(shown[at] >> 8, colours[i].rgb[k], 1) << "channel " << k;
                if (space != colourprofile::SPACE_SOURCE) {
                    EXPECT_NEAR(numbers[at], expected[at], 48) << "channel " << k << " of 65535";
                }
            }
        }
    }
}

// The 32-bit road: a result of the working space written as floating-point pixels (its numbers taken to
// linear light by the display gamma, as the writer does) holds the light of the source in that space's
// primaries, as the file's linear profile says. Brought to linear sRGB it is the light of the sRGB road:
// the file's own light for a camera's JPEG, and for a floating-point picture the light the source's space
// keeps of it.
TEST_F(ColourSpaceTest, FloatResultsOfEveryWorkingSpaceHoldTheSameLight) {
    const float linear[][3] = {{0.0f, 0.0f, 0.0f},    {0.0065f, 0.033f, 0.011f}, {0.75f, 0.41f, 0.26f},
                               {0.16f, 0.35f, 0.69f}, {0.58f, 0.012f, 0.010f},   {0.04f, 0.04f, 0.04f},
                               {0.2f, 0.2f, 0.2f},    {1.0f, 1.0f, 1.0f}};
    constexpr int kPatch = 4;
    const int count = int(std::size(linear));
    // the float picture, and the camera's JPEG of the same light
    testimg::Bitmap floats(FreeImage_AllocateT(FIT_RGBF, count * kPatch, kPatch));
    Image16 eight(count * kPatch, kPatch);
    for (int y = 0; y < kPatch; ++y) {
        auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(floats.get(), y));
        for (int x = 0; x < count * kPatch; ++x) {
            const float* c = linear[x / kPatch];
            line[x] = FIRGBF{c[0], c[1], c[2]};
            for (int k = 0; k < 3; ++k) {
                const double v = c[k] <= 0.0031308 ? 12.92 * c[k] : 1.055 * std::pow(c[k], 1 / 2.4) - 0.055;
                eight.px(x, y)[k] = uint16_t(std::lround(v * 255.0)) << 8;
            }
        }
    }
    // the light of a prepared picture's numbers, brought to linear sRGB
    const auto lightOf = [&](FIBITMAP* source, int space) {
        modeltest::allGroupsOff(*m_raw);
        if (space != colourprofile::SPACE_SOURCE)
            convertInto(space);
        CExposure e;
        FIBITMAP* copy = FreeImage_Clone(source);
        EXPECT_TRUE(e.Load("IMG_0001.tif", copy));
        EXPECT_TRUE(e.Prepare(copy, -1.0f));
        EXPECT_EQ(e.GetColourSpace(), space);
        testimg::Bitmap out(FreeImage_AllocateT(FIT_RGBF, e.GetWidth(), e.GetHeight()));
        MP_own_FreeImage_torgbf(e.GetWidth(), e.GetHeight(), out.get(), const_cast<uint16_t*>(e.GetBuffer()));
        double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        if (space != colourprofile::SPACE_SOURCE) {
            EXPECT_TRUE(colourprofile::LinearToSRGB(space, m));
        }
        std::vector<double> light;
        const auto* line = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(out.get(), 1));
        for (int i = 0; i < count; ++i) {
            const float* c = &line[i * kPatch + 1].red;
            for (int k = 0; k < 3; ++k)
                light.push_back(m[3 * k] * c[0] + m[3 * k + 1] * c[1] + m[3 * k + 2] * c[2]);
        }
        return light;
    };
    testimg::Bitmap jpeg = modeltest::toBitmap(eight, false);
    std::vector<double> own;
    for (int i = 0; i < count; ++i)
        own.insert(own.end(), linear[i], linear[i] + 3);
    const std::vector<double> floatSource = lightOf(floats.get(), colourprofile::SPACE_SOURCE);
    for (int space : {colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        const struct {
            const char* what;
            FIBITMAP* source;
            const std::vector<double>& expected;
        } roads[] = {{"camera JPEG", jpeg.get(), own}, {"floating-point picture", floats.get(), floatSource}};
        for (const auto& road : roads) {
            const std::vector<double> got = lightOf(road.source, space);
            ASSERT_EQ(got.size(), road.expected.size());
            for (size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], road.expected[i], 0.004 + 0.02 * road.expected[i])
                    << road.what << ", space " << space << ", colour " << i / 3 << ", channel " << i % 3;
        }
    }
}

// A picture in Adobe RGB or ProPhoto RGB looks on screen as its file (which carries the space's profile)
// looks in a colour-managed viewer, to within the rounding of one 8-bit level; the source's space and
// unknown ones have no conversion and are shown as they are.
TEST(ColourSpaceDisplay, WideSpacesLookOnScreenAsAViewerShowsTheirFiles) {
    EXPECT_EQ(colourprofile::DisplayConversion(colourprofile::SPACE_SOURCE), nullptr);
    EXPECT_EQ(colourprofile::DisplayConversion(colourprofile::SPACE_UNKNOWN), nullptr);
    const uint16_t levels[] = {0, 300, 1800, 6000, 15000, 27000, 38000, 50000, 60000, 65535};
    for (int space : {colourprofile::SPACE_ADOBE_RGB, colourprofile::SPACE_PROPHOTO_RGB}) {
        const MP_DisplayConversion* display = colourprofile::DisplayConversion(space);
        ASSERT_NE(display, nullptr) << space;
        EXPECT_EQ(colourprofile::DisplayConversion(space), display) << "built once and kept";
        std::vector<uint16_t> pixels;
        for (uint16_t r : levels)
            for (uint16_t g : levels)
                for (uint16_t b : levels)
                    pixels.insert(pixels.end(), {r, g, b});
        const std::vector<int> viewer =
            testimg::viewerColours(colourprofile::Profile(space), pixels.data(), pixels.size() / 3);
        ASSERT_EQ(viewer.size(), pixels.size());
        int worst = 0;
        for (size_t i = 0; i < pixels.size(); i += 3) {
            int shown[3];
            MP_displayRGB(*display, display->columns, &pixels[i], shown);
            for (size_t k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(shown[k] - viewer[i + k]));
        }
        EXPECT_LE(worst, 1) << "space " << space;
    }
}

TEST_F(ColourSpaceTest, AProjectKeepsTheSpaceOfItsPixels) {
    convertInto(colourprofile::SPACE_PROPHOTO_RGB);
    addImage(testimg::seededNoise(64, 48, 3), "IMG_0001.tif");
    addImage(testimg::seededNoise(64, 48, 4), "IMG_0002.tif");
    m_series->UpdateMaster();
    const QString project = file("p.hdrLumivo"), data = file("p.data");
    QDir().mkpath(data);
    {
        QSettings s(project, QSettings::IniFormat);
        m_series->SaveProject(s, data);
    }
    const auto reopen = [&] {
        auto loaded = std::make_unique<CExposureSeries>();
        QSettings s(project, QSettings::IniFormat);
        loaded->LoadProject(s, data);
        return loaded;
    };
    {
        // the options of the session that opens it do not matter: its pixels are stored converted
        convertInto(colourprofile::SPACE_SOURCE);
        const std::unique_ptr<CExposureSeries> loaded = reopen();
        ASSERT_EQ(loaded->Exposures().size(), 2u);
        for (const CExposure* e : loaded->Exposures())
            EXPECT_EQ(e->GetColourSpace(), colourprofile::SPACE_PROPHOTO_RGB);
        EXPECT_EQ(loaded->GetColourSpace(), colourprofile::SPACE_PROPHOTO_RGB);
    }
    // a project written before the space was kept, or one naming a space there is not: unknown
    for (const QVariant& value : {QVariant(), QVariant(7), QVariant("x")}) {
        {
            QSettings s(project, QSettings::IniFormat);
            for (const char* group : {"Exposure0000/ColorSpace", "Exposure0001/ColorSpace"})
                value.isValid() ? s.setValue(group, value) : s.remove(group);
        }
        const std::unique_ptr<CExposureSeries> loaded = reopen();
        ASSERT_EQ(loaded->Exposures().size(), 2u);
        EXPECT_EQ(loaded->GetColourSpace(), colourprofile::SPACE_UNKNOWN) << value.toString().toStdString();
    }
}

} // namespace
