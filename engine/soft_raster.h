// SPDX-License-Identifier: GPL-3.0-or-later
/** @file soft_raster.h The software renderer's pixel work: sampling, shading and
 *  blending of one quad or one untextured shape into a frame. */
#pragma once
#include <cstdint>

#include "engine/graphic.h"
#include "engine/graphic_soft.h"
#include "engine/soft_sample_cache.h"

struct SoftTexture {
    const uint32_t* texels = nullptr; // side x side, 0xAARRGGBB
    int side = 0;
    bool wrap = false;
    bool smooth = false;
    SoftSampleCache* samples = nullptr; // the picture's kept stretches; none: sampled every time
};

struct SoftPaint {
    bool blend = false;
    int source = BLEND_SRC_ALPHA;
    int destination = BLEND_ONE_MINUS_SRC_ALPHA;
    uint8_t r = 255, g = 255, b = 255, a = 255; // the colour every texel is multiplied by
};

// The blend of four texels (top left, top right, bottom left, bottom right) with eight-bit
// weights 0..256 across and down, each channel rounded as the hardware keeps it:
// ((c00 (256 - wx) + c10 wx) (256 - wy) + (c01 (256 - wx) + c11 wx) wy + 2^15) >> 16.
inline uint32_t BilinearBlend(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx,
                              uint32_t wy) {
    // Two channels a 64-bit word, each in a lane of 32 bits: a row's blend stays under 2^16
    // and the column's under 2^24 + 2^15, so no lane ever carries into the next.
    auto even = [](uint32_t p) { return (p & 0xffu) | (uint64_t(p & 0xff0000u) << 16); };
    auto odd = [](uint32_t p) { return ((p >> 8) & 0xffu) | (uint64_t(p >> 24) << 32); };
    const uint64_t ax = 256 - wx, ay = 256 - wy, round = (uint64_t(32768) << 32) | 32768;
    const uint64_t e =
        (even(p00) * ax + even(p10) * wx) * ay + (even(p01) * ax + even(p11) * wx) * wy + round;
    const uint64_t o =
        (odd(p00) * ax + odd(p10) * wx) * ay + (odd(p01) * ax + odd(p11) * wx) * wy + round;
    return static_cast<uint32_t>(((e >> 16) & 0xff) | (((o >> 16) & 0xff) << 8) |
                                 (((e >> 48) & 0xff) << 16) | (((o >> 48) & 0xff) << 24));
}

// The colour byte a float colour component becomes.
uint8_t ColourByte(float c);

// A quad (corners in order, texture coordinates in texels) into the frame, through its
// view transform and clip. A null texture draws the plain colour.
void RasterQuad(KSoftFrame& frame, const KGraphicBase::Vertex quad[4], const SoftTexture* texture,
                const SoftPaint& paint);

// One pixel in frame coordinates (after the view transform), clipped.
void RasterPixel(KSoftFrame& frame, int x, int y, const SoftPaint& paint);

// A one-pixel line between two pixel centres; the last pixel is left out as OpenGL
// leaves it out.
void RasterLine(KSoftFrame& frame, float x1, float y1, float x2, float y2, const SoftPaint& paint);
