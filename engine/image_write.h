// SPDX-License-Identifier: GPL-3.0-or-later
/** @file image_write.h Writing a frame to a picture file: TGA by our own writer, BMP,
 *  PNG and JPEG through SDL. */
#pragma once
#include <cstdint>
#include <vector>

enum FrameFileFormat : int {
    FRAME_BMP = 0,
    FRAME_JPEG = 1,
    FRAME_TGA = 2,
    FRAME_PNG = 3,
};

// The bytes of an uncompressed 32-bit TGA (top row first, 8 alpha bits) of 0xAARRGGBB
// pixels.
std::vector<uint8_t> EncodeTga(const uint32_t* pixels, int width, int height);

// Writes pixels (0xAARRGGBB, top row first) to path in the format; false when the
// format is unknown, the size is empty or the file cannot be written.
bool WriteImageFile(const char* path, int format, const uint32_t* pixels, int width, int height);
