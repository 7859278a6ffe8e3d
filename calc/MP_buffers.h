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
