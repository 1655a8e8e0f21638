// SPDX-License-Identifier: GPL-3.0-or-later
/** @file image_load.cpp Picture decoding through SDL_image's per-format loaders. */
#include "engine/image_load.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cctype>
#include <cstring>
#include <string>

#include "engine/resource_file.h"
#include "engine/tools.h"

namespace {

uint32_t Le16(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}
uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint32_t Be16(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}
uint32_t Be32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

bool JpegDimensions(const uint8_t* data, size_t size, int* width, int* height) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) return false;
        uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        uint32_t length = Be16(data + at + 2);
        if (length < 2) return false;
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > size) return false;
            *height = static_cast<int>(Be16(data + at + 5));
            *width = static_cast<int>(Be16(data + at + 7));
            return true;
        }
        at += 2 + length;
    }
    return false;
}

// SDL_image's TGA reader takes a short file for a whole one and makes up the missing
// pixels; a truncated picture is refused here instead.
bool TgaComplete(const uint8_t* data, size_t size, int width, int height) {
    if (size < 18) return false;
    uint32_t pixelBytes = (data[16] + 7u) / 8u;
    if (pixelBytes == 0 || pixelBytes > 4) return false;
    size_t at = 18 + data[0];
    if (data[1] != 0) at += static_cast<size_t>(Le16(data + 5)) * ((data[7] + 7u) / 8u);
    size_t total = static_cast<size_t>(width) * height;
    uint8_t type = data[2];
    if (type == 1 || type == 2 || type == 3) return at + total * pixelBytes <= size;
    if (type != 9 && type != 10 && type != 11) return false;
    for (size_t pixels = 0; pixels < total;) {
        if (at >= size) return false;
        uint8_t packet = data[at++];
        size_t count = (packet & 0x7fu) + 1u;
        at += (packet & 0x80u) ? pixelBytes : count * pixelBytes;
        if (at > size) return false;
        pixels += count;
    }
    return true;
}

// The position just past the first start-of-scan marker's segment, or 0 when there is none.
size_t JpegScanStart(const uint8_t* data, size_t size) {
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) return 0;
        uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        size_t next = at + 2 + Be16(data + at + 2);
        if (marker == 0xDA) return next <= size ? next : 0;
        at = next;
    }
    return 0;
}

// The decoder fills what a cut-short JPEG lacks with grey and says nothing: a whole one
// ends its scans with the end-of-image marker, which no scan data can hold (a 0xFF there
// is always followed by 0 or a restart marker).
bool JpegComplete(const uint8_t* data, size_t size) {
    size_t scan = JpegScanStart(data, size);
    if (scan == 0) return false;
    for (size_t i = scan; i + 1 < size; ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xD9) return true;
    return false;
}

// A whole PNG reaches its end chunk with every chunk before it complete.
bool PngComplete(const uint8_t* data, size_t size) {
    size_t at = 8;
    while (at + 12 <= size) {
        uint32_t length = Be32(data + at);
        if (length > 0x7fffffff || size - at - 12 < length) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

// The size of a GIF's first frame, the one the decoder makes a picture of. The frame
// carries its own size, apart from the logical screen's, and the decoder allocates by it:
// a one-pixel screen may announce a frame of gigabytes.
bool GifFirstFrameDimensions(const uint8_t* data, size_t size, int* width, int* height) {
    if (size < 13) return false;
    size_t at = 13;
    if (data[10] & 0x80) at += 3u << ((data[10] & 7) + 1); // the global colour table
    // Sub-blocks end at a zero length byte; false when the file ends first.
    auto skipSubBlocks = [&](size_t* p) {
        while (*p < size) {
            uint8_t length = data[(*p)++];
            if (length == 0) return true;
            *p += length;
        }
        return false;
    };
    while (at < size) {
        uint8_t block = data[at++];
        if (block == 0x2c) { // image descriptor
            if (at + 9 > size) return false;
            *width = static_cast<int>(Le16(data + at + 4));
            *height = static_cast<int>(Le16(data + at + 6));
            // The frame's data opens with its first code size, 2..8 bits for a colour
            // table of up to 256; the decoder asks for gigabytes on a larger one.
            size_t codeSize = at + 9;
            if (data[at + 8] & 0x80) codeSize += 3u << ((data[at + 8] & 7) + 1);
            return codeSize < size && data[codeSize] >= 2 && data[codeSize] <= 8;
        }
        if (block != 0x21 || at >= size) return false; // a trailer or damage before any frame
        ++at;                                          // the extension's label
        if (!skipSubBlocks(&at)) return false;
    }
    return false;
}

// SDL_image reports a transparent colour key on palette pictures instead of an alpha
// channel; both count as alpha here.
bool SurfaceHasAlpha(SDL_Surface* surface) {
    return SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || SDL_HasColorKey(surface);
}

} // namespace

ImageFormat ImageFormatForName(const char* name) {
    if (!name) return IMAGE_UNKNOWN;
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ImageFormat format = IMAGE_UNKNOWN;
    if (lower.find(".tga") != std::string::npos) format = IMAGE_TGA;
    if (lower.find(".jpg") != std::string::npos) format = IMAGE_JPEG;
    if (lower.find(".bmp") != std::string::npos) format = IMAGE_BMP;
    if (lower.find(".png") != std::string::npos) format = IMAGE_PNG;
    if (lower.find(".gif") != std::string::npos) format = IMAGE_GIF;
    return format;
}

bool ReadImageDimensions(ImageFormat format, const uint8_t* data, size_t size, int* width,
                         int* height) {
    switch (format) {
        case IMAGE_PNG:
            if (size < 24 || std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) != 0 ||
                std::memcmp(data + 12, "IHDR", 4) != 0)
                return false;
            if (Be32(data + 16) > 0x7fffffff || Be32(data + 20) > 0x7fffffff) return false;
            *width = static_cast<int>(Be32(data + 16));
            *height = static_cast<int>(Be32(data + 20));
            return true;
        case IMAGE_JPEG: return JpegDimensions(data, size, width, height);
        case IMAGE_BMP: {
            if (size < 26 || data[0] != 'B' || data[1] != 'M') return false;
            uint32_t headerSize = Le32(data + 14);
            if (headerSize == 12) {
                *width = static_cast<int>(Le16(data + 18));
                *height = static_cast<int>(Le16(data + 20));
                return true;
            }
            int32_t w = static_cast<int32_t>(Le32(data + 18));
            int32_t h = static_cast<int32_t>(Le32(data + 22));
            if (w == INT32_MIN || h == INT32_MIN) return false;
            *width = w < 0 ? -w : w;
            *height = h < 0 ? -h : h; // a negative height is a top-down picture
            return true;
        }
        case IMAGE_TGA:
            if (size < 18) return false;
            *width = static_cast<int>(Le16(data + 12));
            *height = static_cast<int>(Le16(data + 14));
            return true;
        case IMAGE_GIF:
            if (size < 13 ||
                (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6)))
                return false;
            return GifFirstFrameDimensions(data, size, width, height);
        case IMAGE_UNKNOWN: break;
    }
    return false;
}

bool CheckImageData(const char* name, const void* data, size_t size, std::string* problem) {
    auto fail = [problem](const char* why) {
        if (problem) *problem = why;
        return false;
    };
    ImageFormat format = ImageFormatForName(name);
    if (format == IMAGE_UNKNOWN) return fail("its name says no kind of picture the game reads");
    if (!data || size == 0) return fail("it is empty");
    if (size > 0x7fffffff) return fail("it is far too large for a picture");
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    int width = 0, height = 0;
    if (!ReadImageDimensions(format, bytes, size, &width, &height))
        return fail("its header is damaged or of another kind of picture than its name says");
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE)
        return fail("its header gives a size no picture of the game has");
    bool whole = true;
    if (format == IMAGE_TGA) whole = TgaComplete(bytes, size, width, height);
    if (format == IMAGE_JPEG) whole = JpegComplete(bytes, size);
    if (format == IMAGE_PNG) whole = PngComplete(bytes, size);
    if (!whole) return fail("it is cut short or damaged");
    return true;
}

bool DecodeImageMemory(const char* name, const void* data, size_t size, KImage* image) {
    *image = KImage();
    if (!CheckImageData(name, data, size, nullptr)) return false;
    ImageFormat format = ImageFormatForName(name);

    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!stream) return false;
    SDL_Surface* decoded = nullptr;
    switch (format) {
        case IMAGE_PNG: decoded = IMG_LoadPNG_RW(stream); break;
        case IMAGE_JPEG: decoded = IMG_LoadJPG_RW(stream); break;
        case IMAGE_BMP: decoded = IMG_LoadBMP_RW(stream); break;
        case IMAGE_TGA: decoded = IMG_LoadTGA_RW(stream); break;
        case IMAGE_GIF: decoded = IMG_LoadGIF_RW(stream); break;
        case IMAGE_UNKNOWN: break;
    }
    SDL_RWclose(stream);
    if (!decoded) return false;
    // A decoder that reports another size than the header promised (a GIF frame larger
    // than its screen) is held to the same cap.
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > MAX_IMAGE_SIDE ||
        decoded->h > MAX_IMAGE_SIDE) {
        SDL_FreeSurface(decoded);
        return false;
    }
    bool hasAlpha = SurfaceHasAlpha(decoded);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return false;
    image->width = argb->w;
    image->height = argb->h;
    image->hasAlpha = hasAlpha;
    image->pixels.resize(static_cast<size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
        uint32_t* out = image->pixels.data() + static_cast<size_t>(y) * argb->w;
        for (int x = 0; x < argb->w; ++x) out[x] = hasAlpha ? row[x] : (row[x] | 0xff000000u);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

namespace {

// The whole file; false with the reason when it cannot be had.
bool ReadImageFile(const char* path, std::vector<uint8_t>& bytes, std::string& problem) {
    KResourceFile file;
    if (file.Open(path, RESOURCE_MODE_READ) != RESOURCE_OK) {
        problem = "it is missing or cannot be opened";
        return false;
    }
    long length = 0;
    if (file.Seek(2, 0) != RESOURCE_OK || file.Tell(&length) != RESOURCE_OK ||
        file.Seek(0, 0) != RESOURCE_OK) {
        problem = "it cannot be read";
        return false;
    }
    if (length <= 0) {
        problem = "it is empty";
        return false;
    }
    // Even a full-sized uncompressed picture is far below this; a larger file is not one.
    if (length > 4L * MAX_IMAGE_SIDE * MAX_IMAGE_SIDE + 65536) {
        problem = "it is far too large for a picture";
        return false;
    }
    bytes.resize(static_cast<size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != RESOURCE_OK) {
        problem = "it cannot be read to its end";
        return false;
    }
    return true;
}

} // namespace

bool CheckImageFile(const char* path, std::string* problem) {
    std::string why;
    std::vector<uint8_t> bytes;
    bool whole = path && ReadImageFile(path, bytes, why) &&
                 CheckImageData(path, bytes.data(), bytes.size(), &why);
    if (!whole && problem) *problem = why;
    return whole;
}

bool DecodeImageFile(const char* path, KImage* image) {
    *image = KImage();
    if (!path) return false;
    std::string problem;
    std::vector<uint8_t> bytes;
    if (!ReadImageFile(path, bytes, problem)) {
        ReportSkippedFile(path, problem.c_str());
        return false;
    }
    if (!CheckImageData(path, bytes.data(), bytes.size(), &problem)) {
        ReportSkippedFile(path, problem.c_str());
        return false;
    }
    if (!DecodeImageMemory(path, bytes.data(), bytes.size(), image)) {
        ReportSkippedFile(path, "its picture data is damaged");
        return false;
    }
    return true;
}
