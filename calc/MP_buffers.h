#pragma once
// The grow-only scratch buffer that kernels borrow for one call, and the texture slots.

#include <cstdint>

extern void* MP_buffer;
extern uint64_t MP_buffer_size;

constexpr int MP_MAX_TEXTURE_SLOTS = 512;

/// Returns the scratch block, grown (contents lost) when smaller than the request; null on failure.
void* MP_UpdateBuffer(uint64_t size);
/// Frees the scratch block.
void MP_ClearBuffer();

/// Number of texture slots of the running form (256 or 512).
int MP_UI_GetTextureSlotCount();
void MP_UI_InitTexturesData();
void MP_UI_AllocTextureData(int slot, int width, int height, int bytesPerPixel, int type);
void MP_UI_FreeTexturesData();
unsigned char* MP_UI_GetTexturePointer(int slot);
int MP_UI_GetTextureSizeX(int slot);
int MP_UI_GetTextureSizeY(int slot);
int MP_UI_GetTextureTyp(int slot);
/// A number that changes whenever a slot's picture, size or type may have changed.
unsigned MP_UI_GetTextureGeneration();

/// A picture handed to a texture slot by its provider: a malloc block of width x height x 6 bytes that the
/// slot takes over.
struct MP_TextureFill {
    unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int type = 0;
};
/// Fills an empty slot on request; false when it has no picture for that slot.
using MP_TextureProvider = bool (*)(int slot, MP_TextureFill* fill);
/// Installs the provider that the four slot getters ask, once per slot, when they find a slot empty, so that
/// a picture is made only when a kernel or a thumbnail first reads it. Null switches it off; installing
/// one lets it be asked again about every slot that is still empty.
void MP_UI_SetTextureProvider(MP_TextureProvider provider);
