#include "MP_buffers.h"

#include "MP_later.h"
#include "buildform.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

void* MP_buffer = nullptr;
uint64_t MP_buffer_size = 0;

static unsigned char* MP_texturePointer[MP_MAX_TEXTURE_SLOTS];
static int MP_textureSizeX[MP_MAX_TEXTURE_SLOTS];
static int MP_textureSizeY[MP_MAX_TEXTURE_SLOTS];
static int MP_textureTyp[MP_MAX_TEXTURE_SLOTS];

// Slots filled on first read: the kernels of a preview and of the batch may ask at the same time, so the
// provider runs under a lock and a slot counts as asked only once its picture is in place.
static std::atomic<MP_TextureProvider> MP_textureProvider{nullptr};
static std::atomic<bool> MP_textureAsked[MP_MAX_TEXTURE_SLOTS];
static std::mutex MP_textureProvideMutex;

// Counts the changes of the slots' pictures, so that a result kept from an earlier kernel run can tell
// whether the textures it was made with are still the ones a new run would read.
static std::atomic<unsigned> MP_textureGeneration{0};

static void textureChanged() { MP_textureGeneration.fetch_add(1, std::memory_order_relaxed); }

unsigned MP_UI_GetTextureGeneration() { return MP_textureGeneration.load(std::memory_order_relaxed); }

static void forgetAskedSlots() {
    for (auto& asked : MP_textureAsked)
        asked.store(false, std::memory_order_release);
}

static void provideTexture(int slot) {
    if (MP_textureAsked[slot].load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(MP_textureProvideMutex);
    if (MP_textureAsked[slot].load(std::memory_order_acquire))
        return;
    const MP_TextureProvider provider = MP_textureProvider.load();
    MP_TextureFill fill;
    if (provider && !MP_texturePointer[slot] && provider(slot, &fill)) {
        if (fill.data && fill.width > 0 && fill.height > 0) {
            MP_texturePointer[slot] = fill.data;
            MP_textureSizeX[slot] = fill.width;
            MP_textureSizeY[slot] = fill.height;
            MP_textureTyp[slot] = fill.type;
        } else {
            std::free(fill.data);
        }
    }
    MP_textureAsked[slot].store(true, std::memory_order_release);
}

void MP_UI_SetTextureProvider(MP_TextureProvider provider) {
    std::lock_guard<std::mutex> lock(MP_textureProvideMutex);
    MP_textureProvider.store(provider);
    forgetAskedSlots();
    textureChanged();
}

void* MP_UpdateBuffer(uint64_t size) {
    if (MP_buffer_size >= size)
        return MP_buffer;
    std::free(MP_buffer);
    MP_buffer = nullptr;
    if (size > 0 && size <= SIZE_MAX)
        MP_buffer = std::malloc(size_t(size));
    MP_buffer_size = size;
    return MP_buffer;
}

void MP_ClearBuffer() {
    std::free(MP_buffer);
    MP_buffer = nullptr;
    MP_buffer_size = 0;
}

int MP_UI_GetTextureSlotCount() { return lumivo::isLaterForm() ? 512 : 256; }

static bool validSlot(int slot) { return slot >= 0 && slot < MP_UI_GetTextureSlotCount(); }

void MP_UI_InitTexturesData() {
    for (int i = 0; i < MP_MAX_TEXTURE_SLOTS; ++i) {
        MP_texturePointer[i] = nullptr;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
        if (lumivo::isLaterForm())
            MP_textureTyp[i] = 0;
    }
    forgetAskedSlots();
    textureChanged();
}

void MP_UI_AllocTextureData(int slot, int width, int height, int bytesPerPixel, int type) {
    if (!validSlot(slot))
        return;
    textureChanged(); // the caller draws or reads the slot's picture into the new block next
    if (MP_texturePointer[slot]) {
        std::free(MP_texturePointer[slot]);
        MP_texturePointer[slot] = nullptr;
        MP_textureSizeX[slot] = MP_textureSizeY[slot] = MP_textureTyp[slot] = -1;
    }
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return;
    // zero-filled: a slot nobody has drawn into yet reads black, never stale memory
    auto* block =
        static_cast<unsigned char*>(std::calloc(size_t(width) * size_t(height), size_t(bytesPerPixel)));
    if (!block)
        return;
    MP_texturePointer[slot] = block;
    MP_textureSizeX[slot] = width;
    MP_textureSizeY[slot] = height;
    MP_textureTyp[slot] = type;
}

void MP_UI_FreeTexturesData() {
    for (int i = 0; i < MP_MAX_TEXTURE_SLOTS; ++i) {
        std::free(MP_texturePointer[i]);
        MP_texturePointer[i] = nullptr;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
    }
    forgetAskedSlots();
    textureChanged();
}

static bool readableSlot(int slot) {
    if (!validSlot(slot))
        return false;
    provideTexture(slot);
    return true;
}

unsigned char* MP_UI_GetTexturePointer(int slot) {
    return readableSlot(slot) ? MP_texturePointer[slot] : nullptr;
}
int MP_UI_GetTextureSizeX(int slot) { return readableSlot(slot) ? MP_textureSizeX[slot] : -1; }
int MP_UI_GetTextureSizeY(int slot) { return readableSlot(slot) ? MP_textureSizeY[slot] : -1; }
int MP_UI_GetTextureTyp(int slot) { return readableSlot(slot) ? MP_textureTyp[slot] : -1; }

void MP_UI_SetTextureTyp(int index, int type) {
    if (index >= 0 && index < MP_MAX_TEXTURE_SLOTS) {
        MP_textureTyp[index] = type;
        textureChanged();
    }
}

double MP_UI_GetTextureMemory() {
    double sum = 0.0;
    for (int i = 0; i < MP_MAX_TEXTURE_SLOTS; ++i)
        if (MP_texturePointer[i])
            sum += double(MP_textureSizeX[i]) * double(MP_textureSizeY[i]) * 6.0;
    return sum;
}
