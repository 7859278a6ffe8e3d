#include "postprocessing.h"

#include "MP_preview.h"
#include "buildform.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

unsigned short* CPostProcessing::_s_pusBuffer = nullptr;
QSize CPostProcessing::_s_Size(-1, -1);
unsigned short* CPostProcessing::_s_pusPreviewBuffer = nullptr;
QSize CPostProcessing::_s_PreviewSize(-1, -1);
int CPostProcessing::_s_iSpace[2] = {colourprofile::SPACE_SOURCE, colourprofile::SPACE_SOURCE};

namespace {

IPostProcessingEnvironment* g_pEnvironment = nullptr;

// Pixels the working buffers can hold (full, preview). They only grow: a save at full size and the return
// to the preview size then reuse one block instead of faulting in a fresh one each time.
size_t g_capacity[2] = {0, 0};

// The exposure image's scaling rule: a box not larger than the source in either direction takes the
// source's aspect ratio; any other box leaves the source size.
QSize fitIntoBox(const QSize& source, const QSize& box) {
    if (box.width() < 1 || box.height() < 1 || box.width() > source.width() || box.height() > source.height())
        return source;
    const double sw = source.width(), sh = source.height(), bw = box.width(), bh = box.height();
    QSize target = box;
    if (bw / bh >= sw / sh)
        target.setWidth(int(sw * bh / sh));
    else
        target.setHeight(int(sh * bw / sw));
    return QSize(target.width() < 1 ? 1 : target.width(), target.height() < 1 ? 1 : target.height());
}

} // namespace

void IPostProcessingEnvironment::OutOfMemory(const QString& title, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    std::exit(-1);
}

CPostProcessing::CPostProcessing() = default;
CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag,
                                       int c0, int c1, int c2, int c3) {
    m_iStructureType = type;
    const float values[5] = {v0, v1, v2, v3, v4};
    std::memcpy(m_fStructureValues, values, sizeof values);
    m_bStructureFlag = flag;
    const int colours[4] = {c0, c1, c2, c3};
    std::memcpy(m_iStructureColors, colours, sizeof colours);
}

void CPostProcessing::SetEmotion(const float* values) {
    // a value from a hand-edited project may be anything: out of range is clamped, not a number is neutral
    for (int i = 0; i < EMOTIONS; ++i)
        m_fEmotion[i] = std::isnan(values[i]) ? 0.5f : std::clamp(values[i], 0.0f, 1.0f);
}

// The category keys and the names of the shipped presets, marked here so that the translation tools
// collect them; the preset files carry the German source texts.
[[maybe_unused]] static const char* const s_pszShippedPresetTexts[][2] = {
    {QT_TRANSLATE_NOOP("PPPresetCategory", "user"), nullptr},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "natural"), nullptr},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "surreal"), nullptr},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "landscape"), nullptr},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "architecture"), nullptr},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "monochrome"), nullptr},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "artistic"), nullptr},
    {QT_TRANSLATE_NOOP("PPPreset", "Ausgewogen"), QT_TRANSLATE_NOOP("PPPreset", "Weich")},
    {QT_TRANSLATE_NOOP("PPPreset", "Klar und frisch"), QT_TRANSLATE_NOOP("PPPreset", "Detailreich")},
    {QT_TRANSLATE_NOOP("PPPreset", "Abendlicht"), QT_TRANSLATE_NOOP("PPPreset", "Klare Linien")},
    {QT_TRANSLATE_NOOP("PPPreset", "Innenraum"), QT_TRANSLATE_NOOP("PPPreset", "Kräftig")},
    {QT_TRANSLATE_NOOP("PPPreset", "Dramatisch"), QT_TRANSLATE_NOOP("PPPreset", "Klassisch")},
    {QT_TRANSLATE_NOOP("PPPreset", "Starker Kontrast"), QT_TRANSLATE_NOOP("PPPreset", "Sepia")},
    {QT_TRANSLATE_NOOP("PPPreset", "Ausgebleicht"), QT_TRANSLATE_NOOP("PPPreset", "Weicher Glanz")},
};

QString CPostProcessing::GetDisplayName() const {
    // The stored name of a shipped preset is its translation key; a user's own name stays as typed. The
    // Vantrel form's shipped names are German, so German needs no translation there.
    if (m_Category == QLatin1String("user"))
        return m_DisplayName;
    if (!lumivo::isLaterForm() && g_pEnvironment && g_pEnvironment->Locale() == QLatin1String("de_DE"))
        return m_DisplayName;
    return QCoreApplication::translate("PPPreset", m_DisplayName.toUtf8().constData());
}

QString CPostProcessing::GetDisplayNameWithCategory() const {
    if (m_Category.isEmpty())
        return GetDisplayName();
    // One title of the language, not two words side by side: "Natürlich – Weich".
    return QCoreApplication::translate("PPPresetCategory", "%1 – %2")
        .arg(QCoreApplication::translate("PPPresetCategory", m_Category.toUtf8().constData()),
             GetDisplayName());
}

void CPostProcessing::InitBuffer(unsigned short* source, const QSize& sourceSize, const QSize& box,
                                 bool preview, int space) {
    if (!source || sourceSize.width() < 1 || sourceSize.height() < 1)
        return;
    _s_iSpace[preview ? 1 : 0] = space;
    const QSize target = fitIntoBox(sourceSize, box);
    unsigned short*& buffer = preview ? _s_pusPreviewBuffer : _s_pusBuffer;
    QSize& size = preview ? _s_PreviewSize : _s_Size;
    size_t& capacity = g_capacity[preview ? 1 : 0];
    const size_t pixels = size_t(target.width()) * size_t(target.height());
    if (!buffer || pixels > capacity) {
        std::free(buffer);
        buffer = nullptr;
        size = QSize(-1, -1);
        capacity = 0;
        buffer = static_cast<unsigned short*>(std::malloc(pixels * 3 * sizeof(unsigned short)));
        if (!buffer) {
            const QString title = QCoreApplication::translate("IExposure", "Kritischer Fehler");
            const QString text = QCoreApplication::translate(
                "IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
            if (g_pEnvironment)
                g_pEnvironment->OutOfMemory(title, text);
            else
                IPostProcessingEnvironment().OutOfMemory(title, text);
            return;
        }
        capacity = pixels;
    }
    // the core's preview resampler: a copy at equal size, bilinear for reductions below 2, else the box
    // average, in row bands on the task pool
    const float sw = float(sourceSize.width()), sh = float(sourceSize.height());
    MP_MT_zoomPreviewPicture(float(target.width()), float(target.height()), float(target.width()), sw, sh, 0.0f,
                             0.0f, sw, sh, source, buffer);
    size = target;
}

void CPostProcessing::AdoptBuffer(unsigned short* block, const QSize& size, int space) {
    if (!block || size.width() < 1 || size.height() < 1)
        return;
    _s_iSpace[0] = space;
    std::free(_s_pusBuffer);
    _s_pusBuffer = block;
    _s_Size = size;
    g_capacity[0] = size_t(size.width()) * size_t(size.height());
}

void CPostProcessing::ReleaseBuffer() {
    std::free(_s_pusBuffer);
    _s_pusBuffer = nullptr;
    _s_Size = QSize(-1, -1);
    g_capacity[0] = 0;
}

void CPostProcessing::DeleteBuffer() {
    ForgetKeptPictures();
    std::free(_s_pusBuffer);
    std::free(_s_pusPreviewBuffer);
    _s_pusBuffer = _s_pusPreviewBuffer = nullptr;
    _s_Size = _s_PreviewSize = QSize(-1, -1);
    g_capacity[0] = g_capacity[1] = 0;
}

void CPostProcessing::SetDepthMap(int width, int height, unsigned short* pixels) {
    m_iDepthWidth = width;
    m_iDepthHeight = height;
    m_pDepthMap = pixels;
}

void CPostProcessing::SetEnvironment(IPostProcessingEnvironment* environment) {
    g_pEnvironment = environment;
}
IPostProcessingEnvironment* CPostProcessing::Environment() { return g_pEnvironment; }
