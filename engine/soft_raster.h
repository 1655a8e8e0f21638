// SPDX-License-Identifier: GPL-3.0-or-later
/** @file soft_raster.h The software renderer's pixel work: sampling, shading and
 *  blending of one quad or one untextured shape into a frame. */
#pragma once
#include <cstdint>

#include "engine/graphic.h"
#include "engine/graphic_soft.h"

struct SoftTexture {
    const uint32_t* texels = nullptr; // side x side, 0xAARRGGBB
    int side = 0;
    bool wrap = false;
    bool smooth = false;
};

struct SoftPaint {
    bool blend = false;
    int source = BLEND_SRC_ALPHA;
    int destination = BLEND_ONE_MINUS_SRC_ALPHA;
    uint8_t r = 255, g = 255, b = 255, a = 255; // the colour every texel is multiplied by
};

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
