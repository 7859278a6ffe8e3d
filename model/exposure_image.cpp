// The exposure's buffers and life cycle: allocation, clearing, the two-step creation (Load, Prepare), the
// batch variant, the preview size and the preview scaling.
#include "exposure.h"

#include "MP_largealloc.h"
#include "MP_launch.h"
#include "MP_luminance.h"
#include "MP_merge.h"
#include "MP_preview.h"
#include "MP_state.h"
#include "buildform.h"
#include "colourprofile.h"
#include "labelledtext.h"
#include "modelservices.h"
#include "openclmanager.h"

#include <QCoreApplication>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Counts the live IExposure objects: the destructor frees the shared picture scratch when this
// returns to zero, so a constructor added later has to count too.
unsigned int IExposure::m_uiInstances = 0;
unsigned char* IExposure::sm_pbRGBA = nullptr;
size_t IExposure::sm_uiRGBASize = 0;
unsigned char IExposure::sm_pbBackgroundColor[3] = {0, 0, 0};

namespace {

std::atomic<CExposure::KernelObserver> s_kernelObserver{nullptr};

template <typename T>
T* allocPixels(int width, int height, int channels) {
    if (width < 1 || height < 1)
        return nullptr;
    // Each factor is widened to size_t before multiplying: 50000 x 50000 pixels are 2.5 billion,
    // more than an int can hold.
    return static_cast<T*>(MP_callocLarge(size_t(width) * size_t(height) * size_t(channels), sizeof(T)));
}

template <typename T>
void freeAndClear(T*& p) {
    std::free(p);
    p = nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// IExposure

IExposure::IExposure()
    : m_iWidth(-1), m_iHeight(-1), m_pBuffer(nullptr), m_iPreviewWidth(-1), m_iPreviewHeight(-1),
      m_pPreviewBuffer(nullptr), m_pFresh{}, m_iFresh(0) {
    ++m_uiInstances;
}

// Fills only an empty slot, so a manual weight map kept from an earlier preparation or an adopted
// picture stays as it is. A failure leaves the pointer null for the caller to test.
template <typename T>
void IExposure::Allocate(T*& block, int width, int height, int channels) {
    if (block)
        return;
    block = allocPixels<T>(width, height, channels);
    // ZeroBlock passes over the blocks listed here. CExposure::CreateBuffer registers at most six;
    // a block beyond the eighth would still be usable and merely be cleared once more.
    if (block && m_iFresh < 8)
        m_pFresh[m_iFresh++] = block;
}

// Takes ownership of a block that already holds the picture and is later released with std::free.
// The old m_pBuffer must be freed beforehand, since its pointer is overwritten here.
void IExposure::AdoptFullBuffer(unsigned short* block) {
    // registered first, so the clearing of the coming CreateBuffer passes it by
    m_pBuffer = block;
    m_pFresh[0] = block;
    m_iFresh = 1;
}

// Null is allowed because a batch exposure leaves the maps of the other mode unallocated. Fresh
// blocks are skipped: new ones count as zeroed already, and an adopted one holds pixels that the
// memset would wipe out.
void IExposure::ZeroBlock(void* block, size_t bytes) {
    if (!block)
        return;
    for (int i = 0; i < m_iFresh; ++i)
        if (m_pFresh[i] == block)
            return;
    std::memset(block, 0, bytes);
}

IExposure::~IExposure() {
    --m_uiInstances;
    FreeRGBBuffers();
    if (m_uiInstances == 0) {
        freeAndClear(sm_pbRGBA);
        sm_uiRGBASize = 0;
    }
}

void IExposure::FreeRGBBuffers() {
    freeAndClear(m_pBuffer);
    freeAndClear(m_pPreviewBuffer);
}

// CExposure and CExposureBatch allocate their weight maps first and then come here, while the
// fresh list is still open. When this returns false the user has already been told.
bool IExposure::CreateBuffer() {
    Allocate(m_pBuffer, m_iWidth, m_iHeight, 3);
    Allocate(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight, 3);
    if (!m_pBuffer || !m_pPreviewBuffer) {
        EndFresh();
        SendOutOfMemMessage();
        return false;
    }
    // A first reservation only, 96 MB for 6000 x 4000 pixels. The result is not checked, because
    // each rendering asks EnsurePictureScratch again and returns a null pixmap if memory is short.
    if (!sm_pbRGBA)
        EnsurePictureScratch(size_t(m_iWidth) * size_t(m_iHeight) * 4);
    ClearBuffer();
    EndFresh();
    return true;
}

void IExposure::ClearBuffer() {
    ZeroBlock(m_pBuffer, size_t(m_iWidth) * size_t(m_iHeight) * 6);
    ZeroBlock(m_pPreviewBuffer, size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight) * 6);
}

void IExposure::SendOutOfMemMessage() {
    modelservices::AddMessage(
        0, MESSAGE_ERROR,
        QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."));
}

// Grows the scratch but does not shrink it: with 96 MB held, a request for 8 MB returns at once.
// Pointers taken from sm_pbRGBA before a growing call are dead afterwards, and a failure leaves it
// null with size 0.
bool IExposure::EnsurePictureScratch(size_t bytes) {
    if (sm_pbRGBA && sm_uiRGBASize >= bytes)
        return true;
    // the content need not survive, so the old block goes first and the peak stays one block
    freeAndClear(sm_pbRGBA);
    sm_uiRGBASize = 0;
    // malloc(0) may return null, which would look like a failure, so a request for nothing still
    // takes one byte.
    sm_pbRGBA = static_cast<unsigned char*>(std::malloc(bytes ? bytes : 1));
    if (!sm_pbRGBA)
        return false;
    sm_uiRGBASize = bytes;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// CExposure: creation

CExposure::CExposure()
    : m_bMetadataLoaded(false), m_fAverageLuminance(0.0f), m_fGlobalWeight(0.5f), m_iCaptureTime(-1),
      m_iISOSpeed(-1), m_fExposureTime(0.0f), m_pWeightmap(nullptr), m_pManualWeightmap(nullptr),
      m_pPreviewWeightmap(nullptr), m_pPreviewManualWeightmap(nullptr), m_bManualMapsInitialised(false),
      m_bMaster(false), m_bActive(true), m_bSynthetic(false), m_fExposureValue(0.5f),
      m_bSynthesisedInPreviewMode(false) {}

CExposure::~CExposure() {
    KeepMetadata(nullptr);
    freeAndClear(m_pDecodedPlane);
    freeAndClear(m_pWeightmap);
    freeAndClear(m_pManualWeightmap);
    freeAndClear(m_pPreviewWeightmap);
    freeAndClear(m_pPreviewManualWeightmap);
}

// Until a correction is made, the merge gets the weights of MP_NeutralManualWeights instead of
// this exposure's own zeroed map. Code that writes into the manual map must therefore clear
// m_bManualMapNeutral, or the merge does not see the corrections.
short* CExposure::GetManualWeightmapForMerge() const {
    if (!m_pManualWeightmap)
        return nullptr;
    return m_bManualMapNeutral ? MP_NeutralManualWeights() : m_pManualWeightmap;
}

void CExposure::ReleaseWeightmap() {
    freeAndClear(m_pWeightmap);
    m_bWeightmapMade = false;
}

bool CExposure::EnsureWeightmap() {
    // not through Allocate: the merge writes the map at once, so it is no fresh block a clearing may skip
    if (!m_pWeightmap)
        m_pWeightmap = allocPixels<unsigned short>(m_iWidth, m_iHeight, 1);
    return m_pWeightmap != nullptr;
}

// Only maps that can be computed again go. The manual maps stay, and the Allocate calls of the
// next CreateBuffer leave them alone.
void CExposure::FreeComputedMaps() {
    m_bWeightmapMade = false;
    freeAndClear(m_pWeightmap);
    freeAndClear(m_pPreviewWeightmap);
}

bool CExposure::CreateBuffer() {
    m_bWeightmapMade = false;
    Allocate(m_pWeightmap, m_iWidth, m_iHeight, 1);
    Allocate(m_pManualWeightmap, m_iWidth, m_iHeight, 1);
    Allocate(m_pPreviewWeightmap, m_iPreviewWidth, m_iPreviewHeight, 1);
    Allocate(m_pPreviewManualWeightmap, m_iPreviewWidth, m_iPreviewHeight, 1);
    // Blocks that did succeed are kept, so a second attempt allocates just the missing ones.
    if (!m_pWeightmap || !m_pManualWeightmap || !m_pPreviewWeightmap || !m_pPreviewManualWeightmap) {
        EndFresh();
        SendOutOfMemMessage();
        return false;
    }
    return IExposure::CreateBuffer();
}

void CExposure::ClearBuffer() {
    const size_t full = size_t(m_iWidth) * size_t(m_iHeight) * 2;
    const size_t preview = size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight) * 2;
    ZeroBlock(m_pWeightmap, full);
    m_bWeightmapMade = false;
    ZeroBlock(m_pPreviewWeightmap, preview);
    // the manual corrections survive every later preparation: cleared once, after they were created
    if (!m_bManualMapsInitialised) {
        ZeroBlock(m_pManualWeightmap, full);
        ZeroBlock(m_pPreviewManualWeightmap, preview);
        m_bManualMapsInitialised = true;
        m_bManualMapNeutral = true;
    }
    IExposure::ClearBuffer();
}

// The first of two steps: it notes the path and the sizes, allocates nothing and leaves the bitmap
// to the caller, who hands it to Prepare. A null bitmap is reported and changes no field.
bool CExposure::Load(QString const& path, FIBITMAP* bitmap) {
    if (!bitmap) {
        modelservices::AddMessage(
            1, MESSAGE_ERROR,
            lumivo::labelled(ExtractFileName(path),
                             QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.")));
        return false;
    }
    SetFilePath(path);
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    PreviewSize(m_iWidth, m_iHeight, MP_UI_GetPreviewSize(), &m_iPreviewWidth, &m_iPreviewHeight);
    return true;
}

// Takes ownership; a plane set earlier and not yet used is freed. ConvertToExposure adopts it only
// if the bitmap measures exactly m_iWidth x m_iHeight.
void CExposure::TakeDecodedPlane(unsigned short* plane) {
    freeAndClear(m_pDecodedPlane);
    m_pDecodedPlane = plane;
}

// The bitmap is used up on success and on failure alike: the conversion unloads it but can clear
// only this local pointer, so the caller must not touch its own copy again.
bool CExposure::Prepare(FIBITMAP* bitmap, float previewLuminance) {
    // The conversion frees and creates the buffers itself (and releases the bitmap when it cannot), so a
    // creation here first would only allocate and clear every block twice.
    if (!ConvertToExposure(bitmap, previewLuminance))
        return false;
    m_fAverageLuminance = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
    return true;
}

void CExposure::PostImageMessage(unsigned int category, int level, QString const& text) const {
    modelservices::AddMessage(category, level, lumivo::labelled(m_FileName, text));
}

// Keeps exposure values within 0 to 1.49: 1.7 becomes 1.49 and -0.2 becomes 0.
float CExposure::ClampExposureValue(float value) {
    // Only NaN differs from itself. It would pass both comparisons below unchanged, so it is
    // caught first and becomes the neutral 0.5.
    if (!(value == value))
        return 0.5f;
    return value < 0.0f ? 0.0f : (value > 1.49f ? 1.49f : value);
}

CExposure::KernelObserver CExposure::SetKernelObserver(KernelObserver observer) {
    return s_kernelObserver.exchange(observer);
}

int CExposure::RunKernel(const char* name, int width, int height, void* source, void* destination,
                         MP_Params* params, int category) {
    // Loaded once into a local, since an observer removed between a separate test and call would
    // leave a null pointer to call.
    if (KernelObserver observer = s_kernelObserver.load())
        observer(name);
    return OpenCLManager::getInstance()->executeKernel(name, unsigned(width), unsigned(height), source,
                                                       destination, 6, 6, params, category, 0.0f, 1.0f, true,
                                                       true);
}

// ---------------------------------------------------------------------------------------------------------
// Preview size and scaling: the core's preview rule (which also stores the preview scaling factor) and its
// resampler, banded on the task pool.

void CExposure::PreviewSize(int width, int height, float megapixels, int* previewWidth, int* previewHeight) {
    float w = 0.0f, h = 0.0f;
    // The result is cut to whole pixels and held at one or more: 1224.9 becomes 1224 and 0.6
    // becomes 1, so even a very narrow picture gets a preview that can be allocated.
    MP_UI_calcPreviewResolution(float(width), float(height), megapixels, &w, &h, nullptr);
    *previewWidth = int(w) < 1 ? 1 : int(w);
    *previewHeight = int(h) < 1 ? 1 : int(h);
}

void CExposure::ZoomFullToPreview() {
    if (!m_pBuffer || !m_pPreviewBuffer || m_iPreviewWidth < 1 || m_iPreviewHeight < 1)
        return;
    const float w = float(m_iWidth), h = float(m_iHeight);
    MP_MT_zoomPreviewPicture(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), w, h, 0.0f,
                             0.0f, w, h, m_pBuffer, m_pPreviewBuffer);
}

// Rebuilds the three preview blocks for a changed preview size but renders nothing. The image has
// to be filled again afterwards, for instance by ZoomFullToPreview, and the preview's manual
// corrections restart at zero.
void CExposure::RecalcPreview() {
    PreviewSize(m_iWidth, m_iHeight, MP_UI_GetPreviewSize(), &m_iPreviewWidth, &m_iPreviewHeight);
    freeAndClear(m_pPreviewBuffer);
    freeAndClear(m_pPreviewWeightmap);
    freeAndClear(m_pPreviewManualWeightmap);
    m_pPreviewBuffer = allocPixels<unsigned short>(m_iPreviewWidth, m_iPreviewHeight, 3);
    m_pPreviewWeightmap = allocPixels<unsigned short>(m_iPreviewWidth, m_iPreviewHeight, 1);
    m_pPreviewManualWeightmap = allocPixels<short>(m_iPreviewWidth, m_iPreviewHeight, 1);
    if (!m_pPreviewBuffer || !m_pPreviewWeightmap || !m_pPreviewManualWeightmap) {
        // nothing half-made: without all three the preview is absent and the caller sees null buffers
        freeAndClear(m_pPreviewBuffer);
        freeAndClear(m_pPreviewWeightmap);
        freeAndClear(m_pPreviewManualWeightmap);
        SendOutOfMemMessage();
        return;
    }
    std::memset(m_pPreviewManualWeightmap, 0, size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight) * 2);
}

bool CExposure::CreateProjectBuffers(int width, int height, int previewWidth, int previewHeight) {
    // Only for an exposure without a full buffer. The preview may equal the picture but not exceed
    // it: for 800 x 600 pixels a preview of 800 x 600 passes and one of 801 x 600 does not.
    if (m_pBuffer || width < 1 || height < 1 || previewWidth < 1 || previewHeight < 1 ||
        previewWidth > width || previewHeight > height)
        return false;
    m_iWidth = width;
    m_iHeight = height;
    m_iPreviewWidth = previewWidth;
    m_iPreviewHeight = previewHeight;
    return CreateBuffer();
}

// ---------------------------------------------------------------------------------------------------------
// CExposureBatch

float CExposureBatch::PreviewLimit() { return lumivo::isLaterForm() ? 0.1f : 0.05f; }

bool CExposureBatch::IsLargeEnough(FIBITMAP* bitmap) {
    return bitmap && FreeImage_GetWidth(bitmap) >= kMinimumSide &&
           FreeImage_GetHeight(bitmap) >= kMinimumSide;
}

bool CExposureBatch::Load(QString const& path, FIBITMAP* bitmap) {
    if (!bitmap)
        return CExposure::Load(path, bitmap); // says that the file could not be loaded
    SetFilePath(path);
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    PreviewSize(m_iWidth, m_iHeight, PreviewLimit(), &m_iPreviewWidth, &m_iPreviewHeight);
    return true;
}

bool CExposureBatch::CreateBuffer() {
    bool ok;
    // Holds maps only for the resolution in use: in preview mode a 6000 x 4000 picture is spared
    // two full maps of 48 MB each. ClearBuffer and the conversion ask for the mode again, so it
    // must not change while an exposure is being prepared.
    if (modelservices::PreviewMode()) {
        Allocate(m_pPreviewWeightmap, m_iPreviewWidth, m_iPreviewHeight, 1);
        Allocate(m_pPreviewManualWeightmap, m_iPreviewWidth, m_iPreviewHeight, 1);
        ok = m_pPreviewWeightmap && m_pPreviewManualWeightmap;
    } else {
        Allocate(m_pWeightmap, m_iWidth, m_iHeight, 1);
        Allocate(m_pManualWeightmap, m_iWidth, m_iHeight, 1);
        ok = m_pWeightmap && m_pManualWeightmap;
    }
    if (!ok) {
        EndFresh();
        SendOutOfMemMessage();
        return false;
    }
    // Both image buffers are needed even in preview mode, because the conversion writes the full
    // picture first and scales it down from there.
    return IExposure::CreateBuffer();
}

void CExposureBatch::ClearBuffer() {
    if (modelservices::PreviewMode()) {
        const size_t n = size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight) * 2;
        ZeroBlock(m_pPreviewWeightmap, n);
        ZeroBlock(m_pPreviewManualWeightmap, n);
    } else {
        const size_t n = size_t(m_iWidth) * size_t(m_iHeight) * 2;
        ZeroBlock(m_pWeightmap, n);
        ZeroBlock(m_pManualWeightmap, n);
        m_bManualMapNeutral = true;
    }
    IExposure::ClearBuffer();
}

bool CExposureBatch::ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance) {
    FreeRGBBuffers();
    FreeComputedMaps();
    // CreateBuffer stands last so that an empty or too small picture costs no allocation. The
    // bitmap stays the caller's on every path; unlike CExposure's conversion, this one does not
    // unload it.
    if (!bitmap || !FreeImage_HasPixels(bitmap) || !IsLargeEnough(bitmap) || !CreateBuffer())
        return false;
    own_FreeImage_ConvertToRGB16(bitmap, m_pBuffer, true);
    // no RAW development here: the file's numbers (in Adobe RGB or ProPhoto RGB when its profile is one of
    // those), or sRGB from another profile of the file's own
    const int own = convertFromOwnProfile(bitmap, colourprofile::SPACE_SOURCE);
    m_iColourSpace = own != colourprofile::SPACE_UNKNOWN ? own : colourprofile::SPACE_SOURCE;
    // Needs the full buffer and comes before the scaling, so that the preview takes over the
    // corrected brightness.
    ReExposeRAWPrv(previewLuminance);
    if (modelservices::PreviewMode()) {
        ZoomFullToPreview();
        // m_iWidth and m_iHeight keep their values after this, so later code has to test the
        // pointer, not the size.
        freeAndClear(m_pBuffer);
    }
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float previewLuminance) {
    if (!ConvertToExposure(bitmap, previewLuminance))
        return false;
    m_fAverageLuminance =
        MP_UI_GetAverageLuminance(m_pPreviewBuffer, float(m_iPreviewWidth), float(m_iPreviewHeight));
    return true;
}
