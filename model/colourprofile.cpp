#include "colourprofile.h"

#include "MP_blockcoder.h"
#include "MP_colorspaces.h"
#include "MP_display.h"
#include "MP_params.h"

#include <QFile>

#include <lcms2.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace colourprofile {

namespace {

struct SSpaceData {
    const char* name;
    cmsCIExyY white;
    cmsCIExyYTRIPLE primaries;
};

// The published primaries and whites; ProPhoto RGB (ROMM RGB) is a D50 space.
const SSpaceData kAdobe = {"Adobe RGB (1998) compatible",
                           {0.3127, 0.3290, 1.0},
                           {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}}};
const SSpaceData kProPhoto = {"ProPhoto RGB",
                              {0.3457, 0.3585, 1.0},
                              {{0.7347, 0.2653, 1.0}, {0.1596, 0.8404, 1.0}, {0.0366, 0.0001, 1.0}}};
const SSpaceData kSRGB = {
    "sRGB IEC61966-2.1", {0.3127, 0.3290, 1.0}, {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}}};

void writeText(cmsHPROFILE profile, cmsTagSignature tag, const char* text) {
    cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
    if (!mlu)
        return;
    cmsMLUsetASCII(mlu, "en", "US", text);
    cmsWriteTag(profile, tag, mlu);
    cmsMLUfree(mlu);
}

// A version 2 display profile as such profiles are usually written: the colorants adapted to D50, the
// media white point the space's own white and no adaptation tag, which older readers do not know.
QByteArray build(const SSpaceData& space, cmsToneCurve* curve, const char* curveName) {
    if (!curve)
        return QByteArray();
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&space.white, &space.primaries, curves);
    cmsFreeToneCurve(curve);
    if (!profile)
        return QByteArray();
    cmsSetProfileVersion(profile, 2.1);
    cmsCIEXYZ white;
    cmsxyY2XYZ(&white, &space.white);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, &white);
    cmsWriteTag(profile, cmsSigChromaticAdaptationTag, nullptr); // removes it
    writeText(profile, cmsSigProfileDescriptionTag, (QByteArray(space.name) + curveName).constData());
    writeText(profile, cmsSigCopyrightTag, "No copyright, use freely");
    QByteArray data;
    cmsUInt32Number size = 0;
    if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
        data.resize(int(size));
        if (!cmsSaveProfileToMem(profile, data.data(), &size))
            data.clear();
    }
    cmsCloseProfile(profile);
    return data;
}

cmsToneCurve* srgbCurve() {
    // IEC 61966-2.1: Y = ((X + 0.055) / 1.055)^2.4 above 0.04045, X / 12.92 below
    const double parameters[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, parameters);
}

// Whether an embedded profile is whole as its header says: at least a header long, no longer than the
// bytes the file gave, with the profile's signature.
bool isWholeProfile(const FIICCPROFILE* icc) {
    if (!icc || !icc->data || icc->size < 132)
        return false;
    const auto* b = static_cast<const unsigned char*>(icc->data);
    const quint64 declared = (quint64(b[0]) << 24) | (quint64(b[1]) << 16) | (quint64(b[2]) << 8) | b[3];
    return declared >= 132 && declared <= quint64(icc->size) && std::memcmp(b + 36, "acsp", 4) == 0;
}

// Whether an embedded profile can describe the RGB pixels it came with: an input, display, output or
// colour space profile of RGB data, whole as its header says.
bool isRGBProfile(const FIICCPROFILE* icc) {
    if (!isWholeProfile(icc))
        return false;
    const auto* b = static_cast<const unsigned char*>(icc->data);
    const auto is = [b](int at, const char* four) { return std::memcmp(b + at, four, 4) == 0; };
    return is(16, "RGB ") && (is(12, "mntr") || is(12, "scnr") || is(12, "spac") || is(12, "prtr"));
}

/// The inverse of a 3 x 3 matrix (row by row); false when it has none.
bool invert(const double m[9], double out[9]) {
    const double c0 = m[4] * m[8] - m[5] * m[7], c1 = m[5] * m[6] - m[3] * m[8],
                 c2 = m[3] * m[7] - m[4] * m[6];
    const double det = m[0] * c0 + m[1] * c1 + m[2] * c2;
    if (!(std::fabs(det) > 1e-12))
        return false;
    const double adjugate[9] = {c0, m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
                                c1, m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
                                c2, m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
    for (int i = 0; i < 9; ++i)
        out[i] = adjugate[i] / det;
    return true;
}

/// A matrix-shaper profile's colorants (adapted to D50) as the columns of its RGB to XYZ matrix.
bool colorants(cmsHPROFILE profile, double m[9]) {
    const cmsTagSignature tags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    for (int c = 0; c < 3; ++c) {
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tags[c]));
        if (!xyz)
            return false;
        m[c] = xyz->X;
        m[3 + c] = xyz->Y;
        m[6 + c] = xyz->Z;
    }
    return true;
}

int roundedEntry(double v, int top) {
    const double r = std::floor(v * top + 0.5);
    return r < 0.0 ? 0 : (r > top ? top : int(r));
}

// The way a colour-managed viewer goes from a file with the space's profile to an sRGB screen, for
// matrix-shaper profiles at relative colorimetric intent: the file's tone curve to linear light, the
// colorants to XYZ (D50), sRGB's colorants back, its tone curve reversed.
std::unique_ptr<MP_DisplayConversion> buildDisplay(int space) {
    const QByteArray from = Profile(space), to = Profile(SPACE_SOURCE);
    cmsHPROFILE in = cmsOpenProfileFromMem(from.constData(), cmsUInt32Number(from.size()));
    cmsHPROFILE out = cmsOpenProfileFromMem(to.constData(), cmsUInt32Number(to.size()));
    std::unique_ptr<MP_DisplayConversion> c;
    const auto* decode = in ? static_cast<const cmsToneCurve*>(cmsReadTag(in, cmsSigRedTRCTag)) : nullptr;
    const auto* screenCurve =
        out ? static_cast<const cmsToneCurve*>(cmsReadTag(out, cmsSigRedTRCTag)) : nullptr;
    cmsToneCurve* encode = screenCurve ? cmsReverseToneCurve(screenCurve) : nullptr;
    double toScreen[9];
    if (decode && encode && LinearToSRGB(space, toScreen)) {
        c = std::make_unique<MP_DisplayConversion>();
        // each step of a table taken at its middle
        for (int i = 0; i < 4096; ++i)
            c->linear[i] =
                uint16_t(roundedEntry(cmsEvalToneCurveFloat(decode, float(16 * i + 8) / 65535.0f), 65535));
        for (int i = 0; i < 16384; ++i)
            c->screen[i] =
                uint8_t(roundedEntry(cmsEvalToneCurveFloat(encode, float(4 * i + 2) / 65535.0f), 255));
        for (int i = 0; i < 9; ++i)
            c->matrix[i] = int32_t(std::lround(toScreen[i] * 16384.0));
        MP_fillDisplayColumns(*c, c->linear, c->columns);
    }
    if (encode)
        cmsFreeToneCurve(encode);
    if (in)
        cmsCloseProfile(in);
    if (out)
        cmsCloseProfile(out);
    return c;
}

/// Whether an open profile is the space's by its colorants (adapted to D50) and its three tone curves,
/// as other programs write the same space: within a few thousandths of our own profile's.
bool describesSpace(cmsHPROFILE profile, int space) {
    const QByteArray own = Profile(space);
    cmsHPROFILE reference = cmsOpenProfileFromMem(own.constData(), cmsUInt32Number(own.size()));
    double m[9], r[9];
    bool same = reference && colorants(profile, m) && colorants(reference, r);
    for (int i = 0; same && i < 9; ++i)
        same = std::fabs(m[i] - r[i]) < 0.002;
    const auto* ownCurve =
        reference ? static_cast<const cmsToneCurve*>(cmsReadTag(reference, cmsSigRedTRCTag)) : nullptr;
    for (cmsTagSignature tag : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) {
        const auto* curve = same ? static_cast<const cmsToneCurve*>(cmsReadTag(profile, tag)) : nullptr;
        same = curve && ownCurve;
        for (int i = 1; same && i < 20; ++i)
            same = std::fabs(cmsEvalToneCurveFloat(curve, float(i) / 20.0f) -
                             cmsEvalToneCurveFloat(ownCurve, float(i) / 20.0f)) < 0.002f;
    }
    if (reference)
        cmsCloseProfile(reference);
    return same;
}

// The exact transform from a profile into a space's of 16-bit RGB pixels, which several threads may run
// at once (no cache); null when the profile cannot be used. Not optimised: Little CMS would sample a
// 16-bit transform into a grid, which misses steep curves (sRGB's near black) and every colour at the edge
// of the space it is clipped to by several per cent, where the whole calculation holds to a level.
cmsHTRANSFORM transformInto(cmsHPROFILE from, cmsHPROFILE to) {
    return from && to ? cmsCreateTransform(from, TYPE_RGB_16, to, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC,
                                           cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE)
                      : nullptr;
}

// pixels a band of the conversion takes at least
constexpr size_t kPiece = size_t(1) << 16;

cmsHPROFILE openSpace(int space) {
    const QByteArray own = Profile(space == SPACE_SRGB ? SPACE_SOURCE : space);
    return cmsOpenProfileFromMem(own.constData(), cmsUInt32Number(own.size()));
}

cmsHTRANSFORM transformInto(cmsHPROFILE from, int space) {
    cmsHPROFILE to = openSpace(space);
    cmsHTRANSFORM t = transformInto(from, to);
    if (to)
        cmsCloseProfile(to);
    return t;
}

// The exact transform between two matrix-shaper profiles, taken apart into what it computes: each
// channel's tone curve into linear light, one matrix (the source's colorants to XYZ, the target's back),
// the colours the target cannot hold clipped, and the target's curves reversed. The curves become tables:
// every 16-bit value of the source; the target's reversed curve, where it is a table itself, at every
// 16-bit value of linear light, as the transform asks it; where it is a formula (a gamma), over linear
// light at 1024 steps an octave down to 2^-32, between which it is interpolated (its error there is far
// below a level; below that the curve itself is asked). More than ten times faster than the transform it
// stands for, and within a level of it everywhere, near black and at the edge of the space too, but for
// one value in some hundred thousand that falls on the other side of a step of its 16-bit table.
class CShaperConversion {
  public:
    /// The conversion from a profile into a space's; null when either is no matrix-shaper profile of XYZ
    /// colours, or when its result strays from the exact transform's.
    static std::unique_ptr<CShaperConversion> Build(cmsHPROFILE from, cmsHPROFILE to, cmsHTRANSFORM exact) {
        if (!isShaper(from, LCMS_USED_AS_INPUT) || !isShaper(to, LCMS_USED_AS_OUTPUT))
            return nullptr;
        auto c = std::unique_ptr<CShaperConversion>(new CShaperConversion);
        double source[9], target[9], back[9];
        if (!colorants(from, source) || !colorants(to, target) || !invert(target, back))
            return nullptr;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                double e = 0.0;
                for (int j = 0; j < 3; ++j)
                    e += back[3 * r + j] * source[3 * j + k];
                c->m_matrix[size_t(3 * r + k)] = e;
            }
        const cmsTagSignature curves[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
        const cmsToneCurve *decodes[3] = {}, *screens[3] = {};
        for (size_t ch = 0; ch < 3; ++ch) {
            const auto* decode = decodes[ch] = static_cast<const cmsToneCurve*>(cmsReadTag(from, curves[ch]));
            const auto* screen = screens[ch] = static_cast<const cmsToneCurve*>(cmsReadTag(to, curves[ch]));
            c->m_encode[ch] = screen ? cmsReverseToneCurve(screen) : nullptr;
            if (!decode || !c->m_encode[ch])
                return nullptr;
            // the three channels mostly share one curve (one tag linked thrice): its tables are copied
            if (ch > 0 && decode == decodes[0] && screen == screens[0]) {
                c->m_decodeOf[ch] = c->m_decodeOf[0];
                c->m_tableOf[ch] = c->m_tableOf[0];
                c->m_octaves[ch] = c->m_octaves[0];
                continue;
            }
            c->m_decodeOf[ch] = ch;
            c->m_tableOf[ch] = ch;
            c->m_decode[ch].resize(65536);
            for (size_t v = 0; v < 65536; ++v)
                c->m_decode[ch][v] = cmsEvalToneCurveFloat(decode, float(v) / 65535.0f);
            if (cmsGetToneCurveParametricType(c->m_encode[ch]) == 0) {
                // A curve of a table (as every version 2 profile but a plain gamma holds one) is asked at
                // linear light rounded to 16 bits: so many values are enough.
                c->m_table[ch].resize(65536);
                for (uint32_t i = 0; i < 65536; ++i)
                    c->m_table[ch][i] = float(cmsEvalToneCurve16(c->m_encode[ch], cmsUInt16Number(i)));
                continue;
            }
            c->m_table[ch].resize(kEntries + 2);
            for (uint32_t i = 0; i < kEntries + 2; ++i) {
                const uint32_t bits = kFirstBits + (i << kFractionBits);
                float at;
                std::memcpy(&at, &bits, sizeof at);
                c->m_table[ch][i] = 65535.0f * cmsEvalToneCurveFloat(c->m_encode[ch], std::min(at, 1.0f));
            }
            c->m_octaves[ch] = true;
        }
        for (size_t ch = 0; ch < 3; ++ch) {
            c->m_decodes[ch] = c->m_decode[c->m_decodeOf[ch]].data();
            c->m_tables[ch] = c->m_table[c->m_tableOf[ch]].data();
        }
        return c->agreesWith(exact) ? std::move(c) : nullptr;
    }

    ~CShaperConversion() {
        for (cmsToneCurve* curve : m_encode)
            if (curve)
                cmsFreeToneCurve(curve);
    }
    CShaperConversion(const CShaperConversion&) = delete;
    CShaperConversion& operator=(const CShaperConversion&) = delete;

    /// Converts count pixels of in into out (which may be in).
    void Run(const unsigned short* in, unsigned short* out, size_t count) const {
        // the matrix in double precision, its results in single, as the transform computes them
        const double* m = m_matrix.data();
        for (size_t i = 0; i < count; ++i, in += 3, out += 3) {
            const double r = m_decodes[0][in[0]], g = m_decodes[1][in[1]], b = m_decodes[2][in[2]];
            out[0] = encode(0, float(m[0] * r + m[1] * g + m[2] * b));
            out[1] = encode(1, float(m[3] * r + m[4] * g + m[5] * b));
            out[2] = encode(2, float(m[6] * r + m[7] * g + m[8] * b));
        }
    }

  private:
    CShaperConversion() = default;

    // the table's first entry: 2^-32; 1024 entries an octave up to 1
    static constexpr uint32_t kFractionBits = 13, kFirstBits = uint32_t(127 - 32) << 23,
                              kEntries = 32u << (23 - kFractionBits);

    static bool isShaper(cmsHPROFILE profile, cmsUInt32Number direction) {
        return profile && cmsGetColorSpace(profile) == cmsSigRgbData && cmsGetPCS(profile) == cmsSigXYZData &&
               cmsIsMatrixShaper(profile) && !cmsIsCLUT(profile, INTENT_RELATIVE_COLORIMETRIC, direction);
    }

    unsigned short encode(size_t ch, float linear) const {
        if (!(linear > 0.0f))
            linear = 0.0f; // NaN too
        linear = std::min(linear, 1.0f);
        if (!m_octaves[ch])
            return (unsigned short)m_tables[ch][size_t(double(linear) * 65535.0 + 0.5)];
        uint32_t bits;
        std::memcpy(&bits, &linear, sizeof bits);
        float v;
        if (bits >= kFirstBits) {
            const uint32_t i = (bits - kFirstBits) >> kFractionBits;
            const float f = float(bits & ((1u << kFractionBits) - 1)) * (1.0f / float(1u << kFractionBits));
            const float* t = m_tables[ch] + i;
            v = t[0] + (t[1] - t[0]) * f;
        } else {
            v = 65535.0f * cmsEvalToneCurveFloat(m_encode[ch], linear);
        }
        return v <= 0.0f ? 0 : v >= 65535.0f ? 65535 : (unsigned short)(v + 0.5f);
    }

    // Every colour of a grid of 17 steps a channel over the whole range, over the darkest thirty-second
    // and over the darkest 16 levels, as the exact transform gives it: within a level, but where the
    // transform rounds linear light to 16 bits before a table of the target's curve (sRGB's), whose
    // steps near black are 13 levels, and the last bit of a sum falls the other way.
    bool agreesWith(cmsHTRANSFORM exact) const {
        if (!exact)
            return false;
        std::vector<unsigned short> grid;
        for (int step : {4096, 128, 1})
            for (int r = 0; r <= 16; ++r)
                for (int g = 0; g <= 16; ++g)
                    for (int b = 0; b <= 16; ++b)
                        for (int v : {r, g, b})
                            grid.push_back((unsigned short)std::min(v * step, 65535));
        std::vector<unsigned short> fast(grid.size()), exactly(grid.size());
        Run(grid.data(), fast.data(), grid.size() / 3);
        cmsDoTransform(exact, grid.data(), exactly.data(), cmsUInt32Number(grid.size() / 3));
        for (size_t i = 0; i < grid.size(); ++i)
            if (std::abs(int(fast[i]) - int(exactly[i])) > 16)
                return false;
        return true;
    }

    // the channels' tables, one for all that share a curve (it stays in the cache)
    std::array<std::vector<float>, 3> m_decode, m_table;
    std::array<size_t, 3> m_decodeOf{}, m_tableOf{};
    std::array<const float*, 3> m_decodes{}, m_tables{};
    std::array<double, 9> m_matrix{};
    // the target's curve is a formula, tabled over octaves (else a table, tabled over 16-bit values)
    std::array<bool, 3> m_octaves{};
    std::array<cmsToneCurve*, 3> m_encode{};
};

struct SKeptConversions {
    struct SKept {
        QByteArray profile;
        int space;
        std::shared_ptr<const CShaperConversion> conversion;
    };
    std::mutex mutex;
    std::vector<SKept> kept;
};

SKeptConversions& keptConversions() {
    static SKeptConversions store;
    return store;
}

// The conversions of the last few profiles, built once: the pictures of a bracket or a whole card mostly
// carry one camera's profile, and a conversion's tables take longer to build than a small picture to
// convert.
std::shared_ptr<const CShaperConversion>
keptConversion(const QByteArray& profile, int space, std::shared_ptr<const CShaperConversion> built = nullptr) {
    SKeptConversions& store = keptConversions();
    const std::lock_guard<std::mutex> lock(store.mutex);
    std::vector<SKeptConversions::SKept>& kept = store.kept;
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->space == space && it->profile == profile) {
            std::rotate(kept.begin(), it, it + 1); // the latest first
            return kept.front().conversion;
        }
    if (built) {
        kept.insert(kept.begin(), {profile, space, built});
        if (kept.size() > 4)
            kept.pop_back();
    }
    return built;
}

// Whether a conversion from the profile into any space is kept: the profile can be used.
bool conversionKept(const QByteArray& profile) {
    SKeptConversions& store = keptConversions();
    const std::lock_guard<std::mutex> lock(store.mutex);
    return std::any_of(store.kept.begin(), store.kept.end(),
                       [&](const SKeptConversions::SKept& k) { return k.profile == profile; });
}

} // namespace

int PreparedSpace(bool converted, int index) {
    return converted && (index == SPACE_ADOBE_RGB || index == SPACE_PROPHOTO_RGB) ? index : SPACE_SOURCE;
}

void ConvertFromSRGB(unsigned short* pixels, int width, int height, int space, float sourceCurve) {
    if (space != SPACE_ADOBE_RGB && space != SPACE_PROPHOTO_RGB)
        return;
    // ProPhoto RGB is a D50 space: the sRGB colours are taken to D50 first, or its matrix turns the D65
    // white of sRGB (and every grey) blue and clips the highlights' blue channel.
    MP_UI_convertColorSpace(pixels, width, height, sourceCurve,
                            space == SPACE_PROPHOTO_RGB ? ColorSpaceSRGBtoXYZD50 : ColorSpacesRGBXYZ[0],
                            ColorSpacesXYZRGB[space], ColorSpacesGamma[space]);
}

void ScreenColourInto(int space, float rgb[3]) {
    if (space != SPACE_ADOBE_RGB && space != SPACE_PROPHOTO_RGB)
        return;
    unsigned short pixel[3];
    for (int k = 0; k < 3; ++k)
        pixel[k] = static_cast<unsigned short>(std::lround(std::clamp(rgb[k], 0.0f, 1.0f) * 65535.0f));
    ConvertFromSRGB(pixel, 1, 1, space, MP_SRGB_CURVE);
    for (int k = 0; k < 3; ++k)
        rgb[k] = float(pixel[k]) / 65535.0f;
}

QByteArray Profile(int space, bool linear) {
    // built on first use, once for every thread (the batch writes on its own)
    static const QByteArray profiles[3][2] = {
        {build(kSRGB, srgbCurve(), ""), build(kSRGB, cmsBuildGamma(nullptr, 1.0), ", linear")},
        {build(kAdobe, cmsBuildGamma(nullptr, ColorSpacesGamma[SPACE_ADOBE_RGB]), ""),
         build(kAdobe, cmsBuildGamma(nullptr, 1.0), ", linear")},
        {build(kProPhoto, cmsBuildGamma(nullptr, ColorSpacesGamma[SPACE_PROPHOTO_RGB]), ", gamma 2.2"),
         build(kProPhoto, cmsBuildGamma(nullptr, 1.0), ", linear")}};
    if (space == SPACE_SRGB)
        space = SPACE_SOURCE;
    if (space < SPACE_SOURCE || space > SPACE_PROPHOTO_RGB)
        return QByteArray();
    return profiles[space][linear ? 1 : 0];
}

QByteArray ProfileFor(int space, FIBITMAP* master, bool linear) {
    if (space == SPACE_ADOBE_RGB || space == SPACE_PROPHOTO_RGB)
        return Profile(space, linear);
    if ((space != SPACE_SOURCE && space != SPACE_SRGB) || linear)
        return QByteArray();
    if (space == SPACE_SRGB)
        return Profile(SPACE_SRGB);
    const FIICCPROFILE* icc = master ? FreeImage_GetICCProfile(master) : nullptr;
    if (isRGBProfile(icc))
        return QByteArray(static_cast<const char*>(icc->data), int(icc->size));
    return Profile(SPACE_SOURCE);
}

void Attach(FIBITMAP* bitmap, int space, FIBITMAP* master, bool linear) {
    const QByteArray profile = ProfileFor(space, master, linear);
    if (bitmap && !profile.isEmpty())
        FreeImage_CreateICCProfile(bitmap, const_cast<char*>(profile.constData()), long(profile.size()));
}

QByteArray EmbeddedProfile(FIBITMAP* bitmap, int* space) {
    if (space)
        *space = SPACE_UNKNOWN;
    const FIICCPROFILE* icc = bitmap ? FreeImage_GetICCProfile(bitmap) : nullptr;
    if (!isRGBProfile(icc))
        return QByteArray();
    const QByteArray data(static_cast<const char*>(icc->data), int(icc->size));
    cmsHPROFILE profile = cmsOpenProfileFromMem(data.constData(), cmsUInt32Number(data.size()));
    if (!profile)
        return QByteArray();
    int described = SPACE_UNKNOWN;
    for (int s : {SPACE_SOURCE, SPACE_ADOBE_RGB, SPACE_PROPHOTO_RGB})
        if (described == SPACE_UNKNOWN && describesSpace(profile, s))
            described = s;
    // a profile whose conversion is kept was usable before; else a conversion must be had from it
    bool usable = described != SPACE_SOURCE && conversionKept(data);
    if (described != SPACE_SOURCE && !usable) {
        cmsHTRANSFORM t = transformInto(profile, SPACE_SOURCE);
        usable = t != nullptr;
        if (t)
            cmsDeleteTransform(t);
    }
    cmsCloseProfile(profile);
    if (!usable)
        return QByteArray();
    if (space)
        *space = described;
    return data;
}

bool HasUnusableProfile(FIBITMAP* bitmap) {
    const FIICCPROFILE* icc = bitmap ? FreeImage_GetICCProfile(bitmap) : nullptr;
    if (!icc || !icc->data || icc->size <= 0)
        return false;
    if (!isWholeProfile(icc))
        return true;
    const auto* b = static_cast<const unsigned char*>(icc->data);
    // a grey profile fits grey pixels, whose numbers are taken as they are
    const FREE_IMAGE_COLOR_TYPE colours = FreeImage_GetColorType(bitmap);
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const bool grey = type == FIT_UINT16 || type == FIT_FLOAT ||
                      (type == FIT_BITMAP && (colours == FIC_MINISBLACK || colours == FIC_MINISWHITE));
    const bool greyProfile = std::memcmp(b + 16, "GRAY", 4) == 0;
    if (!isRGBProfile(icc) && !(grey && greyProfile))
        return true;
    // one whose conversion is kept was used before
    const QByteArray data = QByteArray::fromRawData(static_cast<const char*>(icc->data), int(icc->size));
    if (!greyProfile && conversionKept(data))
        return false;
    cmsHPROFILE profile = cmsOpenProfileFromMem(icc->data, cmsUInt32Number(icc->size));
    if (!profile)
        return true;
    cmsHTRANSFORM usable = greyProfile ? nullptr : transformInto(profile, SPACE_SOURCE);
    const bool unusable = !greyProfile && !usable;
    if (usable)
        cmsDeleteTransform(usable);
    cmsCloseProfile(profile);
    return unusable;
}

QByteArray PngProfile(const QString& path, bool* damaged) {
    if (damaged)
        *damaged = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return QByteArray();
    // the chunks before the pixels: length, kind, data, check sum
    for (;;) {
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return QByteArray();
        const auto* h = reinterpret_cast<const unsigned char*>(head.constData());
        const quint32 length = (quint32(h[0]) << 24) | (quint32(h[1]) << 16) | (quint32(h[2]) << 8) | h[3];
        const QByteArray kind = head.mid(4);
        if (kind == "IDAT" || kind == "IEND")
            return QByteArray();
        if (kind != "iCCP") {
            if (!file.seek(file.pos() + qint64(length) + 4))
                return QByteArray();
            continue;
        }
        // a name of 1 to 79 bytes, its end, the coding (0: zlib), then the profile packed
        const QByteArray data = file.read(std::min<qint64>(length, qint64(1) << 26));
        const qsizetype name = data.indexOf('\0');
        QByteArray profile;
        if (data.size() == qsizetype(length) && name > 0 && name + 2 <= data.size() && data[name + 1] == 0) {
            z_stream z{};
            // a profile is some kilobytes; one that unpacks past 64 MB is no profile
            constexpr qsizetype kMost = qsizetype(1) << 26;
            bool whole = inflateInit(&z) == Z_OK;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData() + name + 2));
            z.avail_in = uInt(data.size() - name - 2);
            int result = Z_OK;
            while (whole && result == Z_OK && profile.size() < kMost) {
                const qsizetype at = profile.size();
                profile.resize(at + 65536);
                z.next_out = reinterpret_cast<Bytef*>(profile.data() + at);
                z.avail_out = 65536;
                result = inflate(&z, Z_NO_FLUSH);
                profile.resize(at + 65536 - qsizetype(z.avail_out));
            }
            if (whole)
                inflateEnd(&z);
            if (whole && result == Z_STREAM_END)
                return profile;
        }
        if (damaged)
            *damaged = true;
        return QByteArray();
    }
}

bool ConvertFromProfile(unsigned short* pixels, size_t count, const QByteArray& profile, int space) {
    if (space == SPACE_SRGB)
        space = SPACE_SOURCE;
    std::shared_ptr<const CShaperConversion> fast = keptConversion(profile, space);
    cmsHTRANSFORM exact = nullptr;
    if (!fast) {
        cmsHPROFILE from = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
        cmsHPROFILE to = from ? openSpace(space) : nullptr;
        exact = transformInto(from, to);
        if (exact && pixels && count > 0)
            fast = keptConversion(profile, space, CShaperConversion::Build(from, to, exact));
        if (to)
            cmsCloseProfile(to);
        if (from)
            cmsCloseProfile(from);
        if (!exact)
            return false;
    }
    if (pixels && count > 0) {
        // in bands of rows on the task pool: a camera's picture is tens of millions of pixels
        struct SJob {
            unsigned short* pixels;
            size_t count;
            cmsHTRANSFORM exact;
            const CShaperConversion* fast;
        } job{pixels, count, exact, fast.get()};
        const auto band = [](int first, int end, void* context) {
            const auto* j = static_cast<const SJob*>(context);
            const size_t start = size_t(first) * kPiece, n = std::min(size_t(end) * kPiece, j->count) - start;
            unsigned short* p = j->pixels + 3 * start;
            if (j->fast)
                j->fast->Run(p, p, n);
            else
                cmsDoTransform(j->exact, p, p, cmsUInt32Number(n));
        };
        mp::forBands(int((count + kPiece - 1) / kPiece), int64_t(count), band, &job);
    }
    if (exact)
        cmsDeleteTransform(exact);
    return true;
}

bool Chromaticities(int space, float xy[8]) {
    const SSpaceData* data = space == SPACE_ADOBE_RGB      ? &kAdobe
                             : space == SPACE_PROPHOTO_RGB ? &kProPhoto
                                                           : nullptr;
    if (!data)
        return false;
    const cmsCIExyY* points[4] = {&data->primaries.Red, &data->primaries.Green, &data->primaries.Blue,
                                  &data->white};
    for (int i = 0; i < 4; ++i) {
        xy[2 * i] = float(points[i]->x);
        xy[2 * i + 1] = float(points[i]->y);
    }
    return true;
}

bool LinearToSRGB(int space, double m[9]) {
    if (space != SPACE_ADOBE_RGB && space != SPACE_PROPHOTO_RGB)
        return false;
    const QByteArray from = Profile(space, true), to = Profile(SPACE_SOURCE, true);
    cmsHPROFILE in = cmsOpenProfileFromMem(from.constData(), cmsUInt32Number(from.size()));
    cmsHPROFILE out = cmsOpenProfileFromMem(to.constData(), cmsUInt32Number(to.size()));
    double source[9], screen[9], toScreen[9];
    const bool found =
        in && out && colorants(in, source) && colorants(out, screen) && invert(screen, toScreen);
    if (found)
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                double e = 0.0;
                for (int j = 0; j < 3; ++j)
                    e += toScreen[3 * r + j] * source[3 * j + k];
                m[3 * r + k] = e;
            }
    if (in)
        cmsCloseProfile(in);
    if (out)
        cmsCloseProfile(out);
    return found;
}

bool ScreenNumbersInto(int space, MP_Params& record) {
    static_assert(MP_SCREEN_ROW == MP_MAX_PARAMETER - 1 && MP_SCREEN_AT == MP_MAX_PARAMETERSETS - 20,
                  "the last values of the last row");
    // the spaces are numbered as the matrices
    return MP_UI_screenNumbers(space == SPACE_ADOBE_RGB || space == SPACE_PROPHOTO_RGB ? space : 0,
                               record.p[MP_SCREEN_ROW] + MP_SCREEN_AT);
}

bool StretchAsSRGB(unsigned short* pixels, int width, int height, int space) {
    double to[9], back[9];
    if (!LinearToSRGB(space, to) || !invert(to, back))
        return false;
    float m1[9], m2[9];
    for (int k = 0; k < 9; ++k) {
        m1[k] = float(to[k]);
        m2[k] = float(back[k]);
    }
    MP_UI_bwpointAsSRGB(pixels, width, height, ColorSpacesGamma[space], m1, m2);
    return true;
}

const MP_DisplayConversion* DisplayConversion(int space) {
    // built on first use, once for every thread (the batch draws its previews on its own)
    if (space == SPACE_ADOBE_RGB) {
        static const std::unique_ptr<MP_DisplayConversion> adobe = buildDisplay(SPACE_ADOBE_RGB);
        return adobe.get();
    }
    if (space == SPACE_PROPHOTO_RGB) {
        static const std::unique_ptr<MP_DisplayConversion> proPhoto = buildDisplay(SPACE_PROPHOTO_RGB);
        return proPhoto.get();
    }
    return nullptr;
}

} // namespace colourprofile
