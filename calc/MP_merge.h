#pragma once
// The HDR merge of a bracket: the merge record, normalisation of the exposures' weight maps, the
// fixed-point fusion into a 16-bit RGB result, the floating-point fusion into an RGBF bitmap for the 32-bit
// formats, the box blurs of signed 16-bit maps and the manual-weight brush.
//
// Normalisation and fusion work on a row range of the record, so the series can run them as parallel jobs
// on disjoint slices; each call allocates its own row scratch and reads the record only.

#include "MP_params.h"

#include <FreeImage.h>

#include <cstdint>
#include <memory>

constexpr int MP_MAX_SERIES_IMAGES = 5;
/// The series runs normalisation and fusion as this many row slices.
constexpr int MP_MERGE_SLICES = 32;

/// The merge record. Slot k holds the k-th active exposure; the active exposures are packed from slot 0.
/// A slot takes part in a fusion when its image, weight map and manual weight map are all set; the
/// normalisation considers every slot whose weight map is set. Builders clear the whole record first.
/// Besides what the merge routines read, the record keeps the layout the series and the result writer
/// fill: the synthetic flags, five spare ints after the average luminances (the four five-entry tables
/// form one table of 20 ints) and the compression value. The merge routines read none of these.
struct MP_SeriesParams {
    int width; // size of every buffer the record points to
    int height;
    unsigned short* images[MP_MAX_SERIES_IMAGES];     // 16-bit RGB exposures
    unsigned short* weightmaps[MP_MAX_SERIES_IMAGES]; // unsigned 16-bit weight per pixel
    short* manualweightmaps[MP_MAX_SERIES_IMAGES];    // signed 16-bit manual weight per pixel, 0 neutral
    int synthetic[MP_MAX_SERIES_IMAGES];              // 1 for a synthetic exposure
    float globalweights[MP_MAX_SERIES_IMAGES];        // each exposure's global HDR weight
    float avgluminances[MP_MAX_SERIES_IMAGES];        // each exposure's average luminance 0..1
    int reserved[MP_MAX_SERIES_IMAGES];               // not filled by any builder
    unsigned short* master;                           // the master exposure's image, or null
    unsigned short* result;                           // receives the fixed-point fusion
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];  // the HDR operator's parameters for the weight kernels
    float previewscalingfactor;                       // 1 at full size
    float sigmoid;                                    // the operator panel's compression value
    FIBITMAP* floatresult;                            // RGBF bitmap of width x height for the 32-bit result
};

/// A manual weight map that is 0 everywhere, for a slot whose map no one has written: the fusions and the
/// de-ghost balance read nothing through it, so an unpainted whole-image map is neither read nor made
/// resident. The slot takes part as with a map of zeros, with the same result.
short* MP_NeutralManualWeights();

/// Clears a merge record to zero, as every builder does before filling it.
void MP_ClearSeriesParams(MP_SeriesParams* sp);

/// Normalises the weight maps in rows first..end-1: proportional in normalisation mode 0, winner takes all
/// otherwise. In the later form baseFirst makes the first weight map the base of winner takes all (else
/// the last); the Vantrel form ignores it. 0 done, -1 without row scratch (rows untouched).
int MP_UI_normalizeWeightmaps(MP_SeriesParams* sp, int first, int end, int baseFirst = 0);
/// Fuses rows first..end-1 of the taking-part exposures into the result; raises the luminance-balance flag
/// when a manual weight in the range is not 0. It records no exposure-value span (EVmin, EVmin2 and EVmax
/// stay as the series set them). 0 done (also for a null result), -1 without row scratch (rows untouched).
int MP_UI_calcHDRfusion(MP_SeriesParams* sp, int first, int end);
/// Fuses rows first..end-1 into the RGBF float result (rows bottom-up), pulling ghosted areas towards the
/// master's brightness, and maps them over their range through the HDR gamma; reports progress to the
/// category. 0 done (also for a null float result), -1 without scratch memory or for a bitmap that is not
/// RGBF of the record's size (bitmap untouched).
int MP_UI_calcHDRfusionf32toFiBitmap(MP_SeriesParams* sp, int first, int end, int category);

/// The same float fusion handed out in strips of rows, for writers that stream a file: no whole-image
/// float copy is needed, and every strip holds exactly the rows MP_UI_calcHDRfusionf32toFiBitmap would
/// give. Begin fuses every row once for the range (the record's planes must stay as they are until the
/// last strip); Rows fuses and maps rows first..first+rows-1 into an RGBF strip of exactly that height.
class MP_FloatFusionStream {
  public:
    MP_FloatFusionStream();
    ~MP_FloatFusionStream();
    MP_FloatFusionStream(const MP_FloatFusionStream&) = delete;
    MP_FloatFusionStream& operator=(const MP_FloatFusionStream&) = delete;
    /// Prepares the ghost map and the range of the whole record; 0 done, -1 without scratch memory or
    /// for an empty record.
    int Begin(const MP_SeriesParams* sp, int category);
    /// Fuses and maps a strip (scan line rows - 1 - i holds image row first + i); 0 done, -1 before Begin,
    /// without scratch or for a strip of another size or type (strip untouched).
    int Rows(int first, int rows, FIBITMAP* strip);

    struct SState;

  private:
    std::unique_ptr<SState> m_state;
};

/// Box blur of a signed 16-bit map with clamped edges, radius p[0][0] / p[1][0] and p[1][0] passes, each
/// pass blurring the previous one's output. The byte sizes are those of the 16-bit samples (2). 0 done
/// (also when the radius or the pass count is below 1, or the map is one column wide: map untouched), -1
/// without scratch memory or for a null buffer or record (destination untouched).
int MP_BlurSignedShortBuffer(int width, int height, const short* src, short* dst, int srcBpp, int dstBpp,
                             const MP_Params* params);
/// The same blur with the map's edges wrapped around, for panoramas.
int MP_BlurSignedShortBufferNoClip(int width, int height, const short* src, short* dst, int srcBpp,
                                   int dstBpp, const MP_Params* params);

/// Adds a dome-shaped dab of the given radius and strength (1: 32767 at the centre) to a manual weight map,
/// saturating at -32767..32767. Only the part of the disc inside the map is painted.
void MP_UI_BrushPaint(int width, int height, short* map, float cx, float cy, float radius, float strength);

/// Rows first..end-1 of merge slice k (0..MP_MERGE_SLICES-1) of an image of the given height.
void MP_mergeSliceRows(int height, int k, int* first, int* end);
/// Runs the normalisation over all merge slices on the task pool (the ideal thread count at once) and
/// waits; 0, or -1 when a slice lacked its scratch.
int MP_normalizeWeightmapsInSlices(MP_SeriesParams* sp, int baseFirst = 0);
/// Runs the fusion over all merge slices on the task pool and waits; 0, or -1 when a slice lacked its
/// scratch.
int MP_calcHDRfusionInSlices(MP_SeriesParams* sp);

/// Test hook: scratch allocations of the merge routines larger than this many bytes fail (0: no limit).
void MP_setMergeScratchLimit(uint64_t bytes);
