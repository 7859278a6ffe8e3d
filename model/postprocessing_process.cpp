// Running a preset: per active operator its kernel with the auxiliary passes its flags ask for, the film
// type before or after the stack, each call through the kernel runner. Every call says whether the image
// must be uploaded first and read back after, so consecutive device kernels keep it on the device.

#include "postprocessing.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_luminance.h"
#include "MP_policy.h"
#include "MP_state.h"
#include "buildform.h"
#include "modelreport.h"
#include "openclmanager.h"
#include "postprocessing_cache.h"
#include "stencillist.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHashFunctions>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kLocalContrast = "MP_calcPixelLocalContrast";
constexpr const char* kBWPoint = "MP_calcPixelbwpoint";
constexpr const char* kGradation = "MP_calcPixelGradationLagrange";
constexpr const char* kSubSharpen = "MP_calcPixelSubSharpen";
constexpr const char* kSubDeNoise = "MP_calcPixelSubDeNoiseAverage";
constexpr unsigned int kToneMappingCategory = 5;
constexpr quint32 kColourRow = 3; // the kind of a row of red, green and blue in values 2..4

constexpr float kFlatMask[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
constexpr float kPrePassMask[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 1};
constexpr float kOperatorGradation[12] = {0, 0, 0.2f, 0.15f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
constexpr float kGrainCurve[12] = {0, 1, 0.2f, 0.8f, 0.4f, 0.65f, 0.6f, 0.52f, 0.8f, 0.41f, 1, 0.31f};

class OpenCLKernelRunner : public IKernelRunner {
  public:
    int Run(const char* kernel, unsigned int width, unsigned int height, unsigned short* buffer,
            MP_Params* params, int category, float progressStart, float progressRange, bool upload,
            bool download) override {
        return OpenCLManager::getInstance()->executeKernel(kernel, width, height, buffer, buffer, 6, 6,
                                                           params, category, progressStart, progressRange,
                                                           upload, download);
    }
    bool CalculatesPictures() const override { return true; }
    // A kernel the manager ran on the host left its result in the buffer; a device kernel did so only when
    // it read its result back.
    bool PictureOnHost(bool download) const override {
        return download || MP_UI_GetCalcMode() == MP_CALCMODE_CPU;
    }
};

IKernelRunner* g_pRunner = nullptr;

OpenCLKernelRunner& managerRunner() {
    static OpenCLKernelRunner manager;
    return manager;
}

IKernelRunner& runner() { return g_pRunner ? *g_pRunner : managerRunner(); }

bool forcesCPU(const char* kernel) { return MP_UI_checkKernelForcesCPU(kernel) != 0; }

void setCurve(float* row, const float (&points)[12]) { std::copy(points, points + 12, row); }

void clearRows(MP_Params& record) { std::memset(record.p, 0, sizeof record.p); }

// A stack built in code may carry more rows than a record has; the record takes the first ones.
void copyRows(const SOperator& op, MP_Params& record) {
    const int rows = std::min(int(op.parameters.size()), MP_MAX_PARAMETER);
    for (int j = 0; j < rows; ++j)
        std::copy(op.parameters[j].pfValues, op.parameters[j].pfValues + MP_MAX_PARAMETERSETS, record.p[j]);
}

// The space of the buffer the chain of this thread works on (a batch runs its own beside the window's).
thread_local int g_runSpace = colourprofile::SPACE_SOURCE;

// The kernels whose constants are colours seen on the screen and which act, in a wide working space, on
// the numbers sRGB gives each pixel (colourprofile::ScreenNumbersInto): a temperature's or a white
// balance's factors are no colour of their own that could be converted, and on the space's numbers they
// gave the picture another colour than in sRGB; a tone or a tint mixed by the pixel's brightness on the
// space's numbers took another brightness (the sepia of a look came out lighter in ProPhoto RGB); the
// glow of "Bildleuchten" carries a temperature too (the soft glow of a look turned pink in ProPhoto RGB),
// and the greyscale conversion weighs hue sectors, which lie elsewhere on the space's numbers. The kernels
// of fixed hues and colours (a hue range, a palette, a sky's blue, a gradient's colour) are run on them as
// a whole by their launchers (MP_kernelScreenNumbers).
bool actsOnScreenNumbers(const char* kernel) {
    if (MP_kernelScreenNumbers(kernel) != MP_SPACE_NUMBERS)
        return true;
    for (const char* k : {"MP_calcPixelColorTemperature", "MP_calcPixelDaytime", "MP_calcPixelWhitebalance",
                          "MP_calcPixelYeartime", "MP_calcPixelSepia", "MP_calcPixelColorMix",
                          "MP_calcPixelImageBloom", "MP_calcPixelGreyscale"})
        if (std::strcmp(kernel, k) == 0)
            return true;
    return false;
}

// A colour row names a colour the user saw on the screen (a look's tint, a picked or chosen colour): the
// kernel works on the numbers of the picture's space, where the same numbers show another colour (the
// sepia of a look turned red in ProPhoto RGB), so it receives the numbers that show that colour there. A
// kernel acting on sRGB's numbers keeps the colour as it is.
void screenColoursInto(const SOperator& op, MP_Params& record, int space) {
    if (actsOnScreenNumbers(op.kernel.toLatin1().constData()))
        return;
    const int rows = std::min(int(op.parameters.size()), MP_MAX_PARAMETER);
    for (int j = 0; j < rows; ++j)
        if (op.parameters[j].eType == kColourRow)
            colourprofile::ScreenColourInto(space, record.p[j] + 2);
}

void log(const char* line) { std::printf("%s\n", line); }

// The kernels a film type runs.
constexpr const char* kFilmKernels[] = {"MP_calcPixelHueExpose",   "MP_calcPixelColorPalette",
                                        kGradation,                "MP_calcPixelBasicTools",
                                        "MP_calcPixelDeNoiseAverage", "MP_calcPixelSharpen",
                                        "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature",
                                        "MP_calcPixelAddGrain"};

/// Appends the bytes of a value to a key.
template <typename T>
void addKey(QByteArray& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), qsizetype(sizeof value));
}

} // namespace

void CPostProcessing::SetKernelRunner(IKernelRunner* kernelRunner) { g_pRunner = kernelRunner; }

IKernelRunner* CPostProcessing::DefaultKernelRunner() { return &managerRunner(); }

void CPostProcessing::TrimKeptPictures() {
    if (CChainCache* kept = CChainCache::Of(false))
        kept->Trim();
}

void CPostProcessing::ForgetKeptPictures() {
    for (const bool preview : {false, true})
        if (CChainCache* kept = CChainCache::Of(preview))
            kept->Clear();
}

QByteArray CPostProcessing::OperatorKey(const SOperator& op) {
    QByteArray key;
    const QByteArray kernel = op.kernel.toUtf8();
    addKey(key, int(kernel.size()));
    key.append(kernel);
    addKey(key, forcesCPU(kernel.constData())); // the device it runs on
    for (const bool flag : {op.bActive, op.bReadBWPoint, op.bCalcBW, op.bCalcGradation})
        addKey(key, flag);
    addKey(key, op.iprecalcSmooth);
    addKey(key, int(op.parameters.size()));
    for (const SParameter& row : op.parameters) {
        addKey(key, row.eType);
        addKey(key, row.pfValues);
    }
    return key;
}

QByteArray CPostProcessing::ChainState(QSize size, unsigned int fullWidth, unsigned int fullHeight,
                                       int space) const {
    QByteArray key;
    addKey(key, size.width());
    addKey(key, size.height());
    addKey(key, space); // the numbers the colour rows become
    // the record every call starts from: preview scale, loop step, luminance weights, kernel exponent
    MP_Params record;
    freshRecord(record, size, fullWidth, fullHeight);
    addKey(key, record.previewscalingfactor);
    addKey(key, record.loopstep);
    addKey(key, record.lumr);
    addKey(key, record.lumg);
    addKey(key, record.lumb);
    addKey(key, record.kernel_exponent);
    // what the manager completes every record with, and what it chooses the device by
    addKey(key, MP_UI_GetPanoramaMode());
    addKey(key, MP_UI_GetCalculationQuality());
    addKey(key, MP_UI_GetKernelSampleRate());
    addKey(key, MP_UI_GetAnimCount());
    addKey(key, MP_UI_GetCalcForceMode());
    addKey(key, MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU));
    addKey(key, MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU));
    addKey(key, MP_UI_GetIdealThreadCount());
    for (const char* kernel : {kLocalContrast, kBWPoint, kGradation, kSubSharpen, kSubDeNoise})
        addKey(key, forcesCPU(kernel));
    // the chain's own modes
    addKey(key, MP_UI_GetTonemappingMultipleMode());
    addKey(key, MP_UI_GetTM3dIterations());
    addKey(key, lumivo::isLaterForm());
    // what kernels read beside their record: the random generator and the texture slots
    addKey(key, MP_UI_GetRandomSeed());
    addKey(key, MP_UI_GetTextureGeneration());
    addKey(key, &runner());
    // the later form hands every kernel the depth map
    if (lumivo::isLaterForm() && m_pDepthMap && m_iDepthWidth > 0 && m_iDepthHeight > 0) {
        addKey(key, m_iDepthWidth);
        addKey(key, m_iDepthHeight);
        addKey(key, qHashBits(m_pDepthMap, size_t(m_iDepthWidth) * size_t(m_iDepthHeight) * sizeof(unsigned short)));
    }
    // a film type before the stack changes the picture every operator receives
    const int filmAfter = MP_UI_GetFilmTypeAfterPPMode();
    addKey(key, filmAfter);
    if (filmAfter == 0) {
        addKey(key, m_iFilmType);
        addKey(key, m_fFilmIntensity);
        addKey(key, m_fFilmGraining);
        IPostProcessingEnvironment* env = Environment();
        const QVector<SFilmType> table = env ? env->FilmTypes() : QVector<SFilmType>();
        if (m_iFilmType >= 0 && m_iFilmType < table.size())
            addKey(key, table[m_iFilmType]);
        for (const char* kernel : kFilmKernels)
            addKey(key, forcesCPU(kernel));
    }
    return key;
}

bool CPostProcessing::IsMainKernelNeeded(const SOperator& op) const {
    MP_Params record;
    std::memset(&record, 0, sizeof record);
    copyRows(op, record);
    return MP_UI_isKernelExecutionNeeded(op.kernel.toLatin1().constData(), &record) != 0;
}

bool CPostProcessing::IsNextKernelCPU(unsigned int index) const {
    for (int j = int(index) + 1; j < m_Operators.size(); ++j) {
        const SOperator& op = m_Operators[j];
        if (!op.bActive)
            continue;
        if (op.iprecalcSmooth > 0)
            return forcesCPU(kLocalContrast);
        if (IsMainKernelNeeded(op))
            return forcesCPU(op.kernel.toLatin1().constData());
        if (op.bCalcBW)
            return forcesCPU(kBWPoint);
        if (op.bCalcGradation)
            return forcesCPU(kGradation);
    }
    return true;
}

bool CPostProcessing::IsLastKernelCPU(unsigned int index) const {
    for (int j = std::min(int(index), int(m_Operators.size())) - 1; j >= 0; --j) {
        const SOperator& op = m_Operators[j];
        if (!op.bActive)
            continue;
        if (op.bCalcGradation)
            return forcesCPU(kGradation);
        if (op.bCalcBW)
            return forcesCPU(kBWPoint);
        if (IsMainKernelNeeded(op))
            return forcesCPU(op.kernel.toLatin1().constData());
        if (op.iprecalcSmooth > 0)
            return forcesCPU(kLocalContrast);
    }
    return true;
}

void CPostProcessing::SetProcessData() {
    IPostProcessingEnvironment* env = Environment();
    if (!env || !env->HasPanel())
        return;
    SetFilmTyp(env->FilmTypeIndex());
    m_fFilmIntensity = env->FilmIntensity();
    m_fFilmGraining = env->FilmGraining();
    float mood[EMOTIONS];
    if (env->Emotion(mood))
        SetEmotion(mood);
}

void CPostProcessing::freshRecord(MP_Params& record, QSize size, unsigned int fullWidth,
                                  unsigned int fullHeight) const {
    std::memset(&record, 0, sizeof record);
    MP_initKernelParams(&record);
    const unsigned int full = std::max(fullWidth, fullHeight);
    // Without a full size the buffer is the full image.
    record.previewscalingfactor =
        full > 0 ? float(std::max(size.width(), size.height())) / float(full) : 1.0f;
}

int CPostProcessing::run(const char* kernel, unsigned short* buffer, QSize size, MP_Params& record,
                         int category, float start, float range, bool upload, bool download) const {
    IKernelRunner& kernels = runner();
    if (actsOnScreenNumbers(kernel))
        colourprofile::ScreenNumbersInto(g_runSpace, record);
    const bool uploadNow = upload || m_bUploadNext;
    m_bUploadNext = false;
    const int result = kernels.Run(kernel, unsigned(size.width()), unsigned(size.height()), buffer, &record,
                                   category, start, range, uploadNow, download);
    m_bOnHost = kernels.PictureOnHost(download);
    return result;
}

void CPostProcessing::Process(unsigned int fullWidth, unsigned int fullHeight, bool preview) {
    unsigned short* buffer = preview ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = preview ? _s_PreviewSize : _s_Size;
    const int space = GetBufferSpace(preview);
    if (!buffer || size.width() < 1 || size.height() < 1)
        return; // no working buffer yet: nothing to calculate on
    g_runSpace = space;
    IPostProcessingEnvironment* env = Environment();
    const bool animation = MP_UI_GetAnimMode() != 0;
    const bool logs = !animation && !preview;
    if (!preview) {
        if (!animation)
            log("BEGIN");
        MP_UI_SetIsCalculatingMode(1);
        if (env)
            env->ProjectModified();
    }
    SetProcessData();
    const int panorama = MP_UI_GetPanoramaMode();
    if (size.width() < 500 || size.height() < 500)
        MP_UI_SetPanoramaMode(0);
    QElapsedTimer timer;
    timer.start();

    // A slider of a later row changes nothing in front of it: the run begins from the picture kept at the
    // input of the first operator that changed, when everything in front of it is as it was.
    CChainCache* kept = CChainCache::Of(preview);
    // A picture too large to keep leaves the pictures kept of the preview alone: the return from a
    // full-size save to the preview finds them.
    const bool keeping = kept && runner().CalculatesPictures() &&
                         (long long)size.width() * size.height() <= CChainCache::MaxPixels();
    m_bUploadNext = false;
    m_bOnHost = true;
    int resume = 0;
    if (keeping) {
        std::vector<QByteArray> keys;
        keys.reserve(size_t(m_Operators.size()));
        for (const SOperator& op : m_Operators)
            keys.push_back(OperatorKey(op));
        int seed = 0;
        resume = kept->Begin(ChainState(size, fullWidth, fullHeight, space), keys, buffer, size, &seed);
        if (resume > 0) {
            MP_UI_SetRandomSeed(seed); // as the operators in front left it
            m_bUploadNext = true;      // the kept picture is in the host buffer only
        }
    }
    const auto keep = [&](int index) {
        if (keeping && m_bOnHost && kept->Keeps(index))
            kept->Keep(index, buffer, MP_UI_GetRandomSeed());
    };

    if (MP_UI_GetFilmTypeAfterPPMode() == 0) {
        if (logs)
            log("Prcoess Filmtype (Pre) --------------------------------------------");
        if (resume == 0)
            ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
    }
    if (logs)
        log("Post-Processing ---------------------------------------------------");

    const float n =
        float(std::max<qsizetype>(1, std::count_if(m_Operators.begin(), m_Operators.end(),
                                                   [](const SOperator& o) { return o.bActive; })));
    const int category = preview ? -1 : int(kToneMappingCategory);
    // Progress positions count only without the preview flag.
    auto at = [&](float value) { return preview ? 0.0f : value; };
    const bool later = lumivo::isLaterForm();
    static unsigned short blackPixel[3] = {0, 0, 0};
    float k = 0.0f;
    for (int i = 0; i < m_Operators.size(); ++i) {
        if (i > resume)
            keep(i);
        const SOperator& op = m_Operators[i];
        if (!op.bActive)
            continue;
        if (i < resume) {
            // its output is in the kept picture: only the progress moves on
            if (!preview)
                lumivo::Report(kToneMappingCategory, op.name, lumivo::REPORT_NORMAL, k / n);
            k += 1.0f;
            if (!preview)
                lumivo::ReportProgress(kToneMappingCategory, k / n);
            continue;
        }
        const QByteArray nameBytes = op.kernel.toLatin1();
        const char* name = nameBytes.constData();
        const int g = MP_UI_getKernelGeometryIndex(name);
        MP_Params record;
        freshRecord(record, size, fullWidth, fullHeight);
        if (op.bReadBWPoint)
            MP_UI_GetMinMaxLuminance(buffer, float(size.width()), float(size.height()), &record.lummin,
                                     &record.lummax);
        const bool prePass = op.iprecalcSmooth > 0;
        const bool mainNeeded = IsMainKernelNeeded(op);
        float pre = 0.0f;
        if (prePass) {
            clearRows(record);
            record.p[0][0] = 0.4f;
            record.p[1][0] = 0.0f;
            setCurve(record.p[2], kPrePassMask);
            record.p[3][0] = 0.0f;
            // The operator's blend row sits just before its geometry row.
            record.p[3][1] =
                (g > 0 && g - 1 < op.parameters.size()) ? op.parameters[g - 1].pfValues[1] : 100.0f;
            const bool download = mainNeeded          ? forcesCPU(name)
                                  : op.bCalcBW        ? forcesCPU(kBWPoint)
                                  : op.bCalcGradation ? forcesCPU(kGradation)
                                                      : IsNextKernelCPU(unsigned(i));
            run(kLocalContrast, buffer, size, record, category, at(k / n), at(0.5f / n),
                IsLastKernelCPU(unsigned(i)), download);
            pre = 0.5f;
        }
        copyRows(op, record);
        screenColoursInto(op, record, space);
        if (!preview)
            lumivo::Report(kToneMappingCategory, op.name, lumivo::REPORT_NORMAL, (k + pre) / n);
        const bool mainUpload = prePass ? forcesCPU(kLocalContrast) : IsLastKernelCPU(unsigned(i));
        const bool mainDownload = op.bCalcBW          ? forcesCPU(kBWPoint)
                                  : op.bCalcGradation ? forcesCPU(kGradation)
                                                      : IsNextKernelCPU(unsigned(i));
        if (later) {
            const bool own = m_pDepthMap && m_iDepthWidth > 0 && m_iDepthHeight > 0;
            record.depthmapwidth = own ? m_iDepthWidth : 1;
            record.depthmapheight = own ? m_iDepthHeight : 1;
            record.depthmap = own ? m_pDepthMap : blackPixel;
        }
        const int T = MP_UI_GetTM3dIterations();
        const float start = (k + pre) / n;
        if (!MP_UI_checkKernelIsTonemapping(name)) {
            run(name, buffer, size, record, category, at(start), at((1.0f - pre) / n), mainUpload,
                mainDownload);
        } else {
            const int M = MP_UI_GetTonemappingMultipleMode();
            const int S = 2 * T + 21;
            const float step = (1.0f - pre) / n / float(S);
            const float detail = std::max(record.p[3][0], record.p[4][0]);
            if (M > 0) {
                const float b = record.p[1][0];
                record.p[1][0] = b * (1.0f - b) + b * std::pow(b, 2.71f);
            }
            run(name, buffer, size, record, category, at(start), at(float(20 - M) * step), mainUpload,
                T == 0 && M == 0 ? mainDownload : false);
            for (int j = 0; j < M; ++j) {
                record.p[0][0] = 0.0f;
                record.p[1][0] = 0.5f * record.p[1][0] + 0.25f;
                record.p[3][0] = 0.0f;
                record.p[4][0] = 0.0f;
                run(name, buffer, size, record, category, at(start + float(20 - M + j) * step), at(step),
                    false, j == M - 1 && T == 0 ? mainDownload : false);
            }
            if (T > 0) {
                for (int j = 1; j <= T; ++j) {
                    record.p[0][0] = detail;
                    record.p[1][0] = float(j) / (float(T) * (float(T - 2) / -18.0f + 1.7f));
                    run(kSubSharpen, buffer, size, record, category, at(start + float(18 + 2 * j) * step),
                        at(step), false, false);
                    run(kSubDeNoise, buffer, size, record, category, at(start + float(19 + 2 * j) * step),
                        at(step), false, false);
                }
                run(kSubSharpen, buffer, size, record, category, at(start + float(S) * step), at(step), false,
                    mainDownload);
            }
        }
        if (op.bCalcBW) {
            const bool upload = mainNeeded ? forcesCPU(name)
                                : prePass  ? forcesCPU(kLocalContrast)
                                           : IsLastKernelCPU(unsigned(i));
            const bool download = op.bCalcGradation ? forcesCPU(kGradation) : IsNextKernelCPU(unsigned(i));
            clearRows(record);
            MP_UI_GetMinMaxLuminance(buffer, float(size.width()), float(size.height()), &record.lummin,
                                     &record.lummax);
            run(kBWPoint, buffer, size, record, -1, 0.0f, 0.0f, upload, download);
        }
        if (op.bCalcGradation) {
            const bool upload = op.bCalcBW   ? forcesCPU(kBWPoint)
                                : mainNeeded ? forcesCPU(name)
                                : prePass    ? forcesCPU(kLocalContrast)
                                             : IsLastKernelCPU(unsigned(i));
            clearRows(record);
            setCurve(record.p[0], kOperatorGradation);
            record.p[1][0] = 0.0f;
            record.p[1][1] = 100.0f;
            run(kGradation, buffer, size, record, -1, 0.0f, 0.0f, upload, IsNextKernelCPU(unsigned(i)));
        }
        k += 1.0f;
        if (!preview)
            lumivo::ReportProgress(kToneMappingCategory, k / n);
    }
    if (m_Operators.size() > resume)
        keep(int(m_Operators.size()));
    m_bUploadNext = false;
    if (!preview)
        lumivo::ReportProgress(kToneMappingCategory, 1.0f);

    if (MP_UI_GetFilmTypeAfterPPMode() == 1) {
        if (logs)
            log("Prcoess Filmtype (Post) -------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
    }
    // The mood colours the finished picture, film included, as the photographer sees it.
    ProcessEmotion(fullWidth, fullHeight, buffer, size);
    // The stencil painter's repairs come last, on the finished picture the painter was shown.
    if (later)
        CStencilCorrection::Apply(buffer, size.width(), size.height());
    if (!preview)
        m_bChanged = false;
    MP_UI_SetPanoramaMode(panorama);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (logs)
        log("END");
    std::printf("%11.4f ms Process()\n", ms);
    if (env)
        env->RaiseHighestCalcTime(int(ms));
    if (!preview)
        MP_UI_SetIsCalculatingMode(0);
}

void CPostProcessing::ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool preview,
                                      unsigned short* buffer, QSize size) {
    const float f = m_fFilmIntensity;
    IPostProcessingEnvironment* env = Environment();
    const QVector<SFilmType> table = env ? env->FilmTypes() : QVector<SFilmType>();
    // An index past the panel's table would read beyond it: such a film type runs nothing, as none does.
    if (m_iFilmType < 1 || m_iFilmType >= table.size() || !buffer || size.width() < 1 || size.height() < 1)
        return;
    runFilmPasses(table[m_iFilmType], f, m_fFilmGraining, fullWidth, fullHeight, buffer, size);
}

void CPostProcessing::runFilmPasses(const SFilmType& film, float f, float q, unsigned int fullWidth,
                                    unsigned int fullHeight, unsigned short* buffer, QSize size) {
    const float h = 0.5f * (1.0f - f);
    float c[8];
    bool palette = false;
    for (int i = 0; i < 8; ++i) {
        const float d = f * film.palette[i] + h - 0.5f;
        c[i] = (d < 0.0f ? -1.0f : 1.0f) * std::pow(std::fabs(d), 0.75f) + 0.5f;
        palette |= std::fabs(c[i] - 0.5f) >= 0.001f;
    }
    MP_Params record;
    freshRecord(record, size, fullWidth, fullHeight);
    auto pass = [&](const char* kernel) { run(kernel, buffer, size, record, -1, 0.0f, 0.0f, true, true); };

    const float ir = f * film.infrared;
    if (ir > 0.005f) {
        const float g = 0.5f * (1.0f - ir);
        clearRows(record);
        const float rows[6] = {g, 0.4f * ir + g, ir + g, g + 0.1f * ir, g, g};
        for (int r = 0; r < 6; ++r)
            record.p[r][0] = rows[r];
        pass("MP_calcPixelHueExpose");
    }
    if (palette) {
        clearRows(record);
        for (int r = 0; r < 8; ++r)
            record.p[r][0] = c[r];
        pass("MP_calcPixelColorPalette");
    }
    const float e = f * film.gradation;
    if (std::fabs(e) >= 0.001f) {
        clearRows(record);
        const float curve[12] = {0,    0,        0.2f, 0.2f - e, 0.4f, 0.4f - 0.5f * e, 0.6f, 0.6f + 0.5f * e,
                                 0.8f, 0.8f + e, 1,    1};
        std::copy(curve, curve + 12, record.p[0]);
        pass(kGradation);
    }
    const float b = f * film.brightness + h, m = f * film.contrast + h;
    if (std::fabs(b - 0.5f) >= 0.001f || std::fabs(m - 0.5f) >= 0.001f) {
        clearRows(record);
        record.p[0][0] = b;
        record.p[1][0] = m;
        record.p[2][0] = 0.5f;
        setCurve(record.p[3], kFlatMask);
        pass("MP_calcPixelBasicTools");
    }
    const float s = f * film.denoisesharp;
    if (std::fabs(s) >= 0.001f) {
        clearRows(record);
        setCurve(record.p[1], kFlatMask);
        record.p[0][0] = std::fabs(s);
        pass(s < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }
    const float t = f * film.saturation + h;
    if (std::fabs(t - 0.5f) >= 0.001f) {
        clearRows(record);
        record.p[0][0] = t;
        setCurve(record.p[1], kFlatMask);
        pass("MP_calcPixelColorIntensity");
    }
    const float u = f * film.temperature + 0.36f * (1.0f - f);
    if (std::fabs(u - 0.36f) >= 0.001f) {
        clearRows(record);
        record.p[0][0] = u;
        setCurve(record.p[1], kFlatMask);
        pass("MP_calcPixelColorTemperature");
    }
    if (std::fabs(q) >= 0.001f) {
        clearRows(record);
        record.p[0][0] = q;
        record.p[1][0] = film.grainsize;
        setCurve(record.p[2], kGrainCurve);
        pass("MP_calcPixelAddGrain");
    }
}

SFilmType CPostProcessing::EmotionFilm(const float* mood, float* graining) {
    float d[EMOTIONS];
    for (int i = 0; i < EMOTIONS; ++i)
        d[i] = mood[i] - 0.5f; // -0.5 the left mood, +0.5 the right one
    const float old = std::max(0.0f, -d[6]);
    SFilmType film;
    // the neutral film: no curve, mid brightness, contrast and saturation, the neutral temperature
    film.brightness = 0.5f + 0.12f * d[3];
    film.contrast = 0.5f + 0.3f * d[1] + 0.1f * d[6];
    film.saturation = 0.5f + 0.2f * d[0] + 0.3f * d[2] + 0.3f * d[3] + 0.3f * d[6];
    film.temperature = 0.36f + 0.16f * d[0] + 0.06f * d[2] + 0.08f * old; // summer, agitated and old warm
    film.gradation = -0.2f * d[4];              // mysterious deepens the shadows, gentle flattens
    film.denoisesharp = 0.6f * d[5] + 0.4f * std::min(0.0f, d[1]); // focused sharpens, dreamy softens
    for (float& c : film.palette)
        c = 0.5f;
    film.grainsize = 0.5f;
    if (graining)
        *graining = 0.5f * old; // old film grain
    return film;
}

void CPostProcessing::ProcessEmotion(unsigned int fullWidth, unsigned int fullHeight, unsigned short* buffer,
                                     QSize size) {
    if (!buffer || size.width() < 1 || size.height() < 1)
        return;
    float graining = 0.0f;
    const SFilmType film = EmotionFilm(m_fEmotion, &graining);
    runFilmPasses(film, 1.0f, graining, fullWidth, fullHeight, buffer, size);
}
