// SPDX-License-Identifier: GPL-3.0-or-later
/** @file image_write.cpp The frame writers. */
#include "engine/image_write.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

#include "engine/image_load.h"

// Writes the 18-byte TGA header with each side low byte first, then each pixel as the bytes B, G,
// R, A, which is 0xAARRGGBB taken lowest byte first.
std::vector<uint8_t> EncodeTga(const uint32_t* pixels, int width, int height) {
    std::vector<uint8_t> out(18, 0);
    out[2] = 2; // uncompressed true colour
    out[12] = static_cast<uint8_t>(width & 0xff);
    out[13] = static_cast<uint8_t>(width >> 8);
    out[14] = static_cast<uint8_t>(height & 0xff);
    out[15] = static_cast<uint8_t>(height >> 8);
    out[16] = 32;
    // 0x28 is 0x20, the top-left origin flag, plus 8 alpha bits.
    out[17] = 0x28; // 8 alpha bits, top row first
    out.reserve(out.size() + static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        uint32_t p = pixels[i];
        out.push_back(static_cast<uint8_t>(p));
        out.push_back(static_cast<uint8_t>(p >> 8));
        out.push_back(static_cast<uint8_t>(p >> 16));
        out.push_back(static_cast<uint8_t>(p >> 24));
    }
    return out;
}

bool WriteImageFile(const char* path, int format, const uint32_t* pixels, int width, int height) {
    // A TGA side has two bytes, so 70000 would wrap to 4464; larger sides are refused for every
    // format.
    if (!path || !pixels || width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return false;
    if (format == FRAME_TGA) {
        std::vector<uint8_t> bytes = EncodeTga(pixels, width, height);
        FILE* file = std::fopen(path, "wb");
        if (!file) return false;
        bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // The file is closed even after a short write, and either failure makes the result false.
        return std::fclose(file) == 0 && written;
    }
    if (format != FRAME_BMP && format != FRAME_JPEG && format != FRAME_PNG) return false;
    // The surface borrows the caller's pixels with pitch width * 4, and ARGB8888 reads each 32-bit
    // value as 0xAARRGGBB.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    int result = -1;
    if (format == FRAME_BMP)
        result = SDL_SaveBMP(surface, path);
    else if (format == FRAME_PNG)
        result = IMG_SavePNG(surface, path);
    else
        result = IMG_SaveJPG(surface, path, 90);
    // Freeing a surface made from caller pixels leaves those pixels alone.
    SDL_FreeSurface(surface);
    return result == 0;
}
