// SPDX-License-Identifier: GPL-3.0-or-later
/** @file image_load.h Decoding pictures (PNG, JPEG, TGA, BMP, GIF) into 32-bit pixels,
 *  the decoder chosen by the file name and the size checked before a full decode. */
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum ImageFormat : int {
    IMAGE_UNKNOWN = 0,
    IMAGE_TGA,
    IMAGE_JPEG,
    IMAGE_BMP,
    IMAGE_PNG,
    IMAGE_GIF,
};

// Pictures larger than this on either side are refused before decoding, so a damaged
// or hostile header cannot make the decoder allocate gigabytes.
constexpr int MAX_IMAGE_SIDE = 8192;

// Decoded pixels, top row first, each 0xAARRGGBB. hasAlpha says whether the file had an
// alpha channel (or a transparent palette entry); without it every alpha is 255.
struct KImage {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<uint32_t> pixels;
};

// The decoder for a name: the lower-cased name is searched for ".tga", ".jpg", ".bmp",
// ".png", ".gif" in that order, a later find overriding an earlier one. Nothing else is
// recognised (a ".jpeg" name finds no decoder).
ImageFormat ImageFormatForName(const char* name);

// The picture's size from its header alone (for a GIF, its first frame's, which is what
// is decoded); false when the header is damaged or not of that format.
bool ReadImageDimensions(ImageFormat format, const uint8_t* data, size_t size, int* width,
                         int* height);

// Whether the bytes hold a whole picture of the kind the name gives, judged from its
// structure without decoding it: a header of that kind within MAX_IMAGE_SIDE, and the data
// not cut short (a JPEG's scans closed by the end marker, a PNG reaching its end chunk, a
// TGA holding every pixel). False with what is wrong when a problem is asked for.
bool CheckImageData(const char* name, const void* data, size_t size, std::string* problem);
// The same for a file (case-insensitive fallback), "missing" included.
bool CheckImageFile(const char* path, std::string* problem);

// Decodes with the decoder the name picks (the name only chooses; the bytes are given).
bool DecodeImageMemory(const char* name, const void* data, size_t size, KImage* image);
// Reads the file by its real name (case-insensitive fallback) and decodes it. A file that
// fails is named once on standard error, with the reason.
bool DecodeImageFile(const char* path, KImage* image);
