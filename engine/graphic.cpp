// SPDX-License-Identifier: GPL-3.0-or-later
/** @file graphic.cpp What both renderers' pictures share: loading into the texture
 *  square, tint and blend state, and turning every textured draw into one quad. */
#include "engine/graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphic_gl.h"
#include "engine/graphic_soft.h"
#include "engine/image_load.h"

// clang-format off
const BlendPreset blendPresets[BLEND_PRESET_COUNT] = {
    {BLEND_SRC_ALPHA, BLEND_DST_ALPHA},                 // 0
    {BLEND_SRC_ALPHA, BLEND_ONE_MINUS_SRC_ALPHA},       // 1, the default
    {BLEND_ONE, BLEND_ONE_MINUS_SRC_ALPHA},             // 2
    {BLEND_ZERO, BLEND_ONE_MINUS_SRC_ALPHA},            // 3
    {BLEND_SRC_ALPHA, BLEND_ONE},                       // 4
    {BLEND_ONE, BLEND_ZERO},                            // 5
    {BLEND_ONE_MINUS_SRC_ALPHA, BLEND_ONE},             // 6
};
// clang-format on
static_assert(sizeof(blendPresets) / sizeof(blendPresets[0]) == BLEND_PRESET_COUNT);

namespace {

// Process-wide state that every picture of both renderers shares. openGL picks the class
// CreateGraphic makes, screenDepth sets the bytes counted per texel, and textureBytes is the
// running total that AdoptTexture adds to and ReleaseImage subtracts from.
struct GraphicState {
    bool openGL = true;
    int screenWidth = 0, screenHeight = 0, screenDepth = 32;
    bool screenSizeSet = false;
    int64_t textureBytes = 0;
};
GraphicState graphicState;

// Returns false as soon as any value is NaN or infinite; every textured draw returns early on such
// input instead of queueing a quad with bad corners.
bool Finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Bytes per texel come from the screen depth, for example 32 gives 4 and 16 gives 2. Both
// AdoptTexture and ReleaseImage work out the texture size with this.
int BytesPerTexel() {
    return graphicState.screenDepth > 0 ? graphicState.screenDepth / 8 : 4;
}

// Places the quad's local corners, scaled then turned counter-clockwise on screen by
// angle degrees, round the centre.
void TransformQuad(KGraphicBase::Vertex quad[4], float cx, float cy, float angle, float sx,
                   float sy) {
    // Each corner is scaled, then turned by the standard rotation with the sine sign flipped,
    // because screen y grows downward. Example: angle 90 with local (1, 0) gives (cx, cy - 1), one
    // pixel up on screen.
    double radians = angle * M_PI / 180.0;
    double c = std::cos(radians), s = std::sin(radians);
    for (int i = 0; i < 4; ++i) {
        double lx = quad[i].x * sx, ly = quad[i].y * sy;
        quad[i].x = static_cast<float>(cx + lx * c + ly * s);
        quad[i].y = static_cast<float>(cy - lx * s + ly * c);
    }
}

} // namespace

// Only pictures made by CreateGraphic after this call follow the new value; pictures that already
// exist keep the renderer they were made for.
void SetOpenGLRenderer(bool useOpenGL) {
    graphicState.openGL = useOpenGL;
}
// Reports the flag the window factory last set; it starts out true.
bool OpenGLRenderer() {
    return graphicState.openGL;
}

void SetScreenSize(int width, int height, int depth) {
    graphicState.screenWidth = width;
    graphicState.screenHeight = height;
    // A depth of zero or below falls back to 32, so BytesPerTexel never divides a non-positive
    // depth.
    graphicState.screenDepth = depth > 0 ? depth : 32;
    graphicState.screenSizeSet = true;
}
int ScreenWidth() {
    return graphicState.screenWidth;
}
int ScreenHeight() {
    return graphicState.screenHeight;
}
bool ScreenSizeSet() {
    return graphicState.screenSizeSet;
}
int64_t TextureMemoryBytes() {
    return graphicState.textureBytes;
}

// The side starts at 2 and is doubled before the first test, so the result is never below 4.
// Examples: 100x60 doubles through 4, 8 and so on up to 128; 128x1 stops at 128; 3x1 or
// non-positive sizes give 4.
int TextureSideFor(int width, int height) {
    int larger = width > height ? width : height;
    int side = 2;
    do side *= 2;
    while (side < larger);
    return side;
}

// The caller owns the returned picture and deletes it through the virtual destructor.
KGraphicBase* CreateGraphic() {
    if (graphicState.openGL) return new KGraphicGL();
    return new KGraphicSoft();
}

KQuadBatch* CreateQuadBatch(int capacity) {
    return new KQuadBatch(capacity);
}

KGraphicBase::~KGraphicBase() {
    // Derived destructors free their textures; only the counter is ours.
}

// The key position is stored before loading. LoadImageFile keeps it across its own ReleaseImage,
// and UploadImage then reads the key colour at that pixel.
bool KGraphicBase::LoadImageKeyed(const char* file, int16_t x, int16_t y) {
    keyX = x;
    keyY = y;
    return LoadImageFile(file, true, true);
}

bool KGraphicBase::LoadImageFromMemoryKeyed(const char* name, const void* data, size_t size,
                                            int16_t x, int16_t y) {
    keyX = x;
    keyY = y;
    return LoadImageFromMemory(name, data, size, true, true);
}

bool KGraphicBase::LoadImageFile(const char* file, bool, bool withAlpha) {
    // ReleaseImage resets keyX and keyY to -1, so they are saved here and put back. Without this a
    // keyed load would lose its sample position before the pixels are decoded.
    int16_t sampleX = keyX, sampleY = keyY;
    ReleaseImage();
    keyX = sampleX;
    keyY = sampleY;
    KImage image;
    // If decoding fails the picture stays released, and Loaded() is false. The hiQuality argument
    // is not used here.
    if (!DecodeImageFile(file, &image)) return false;
    return UploadImage(image.pixels.data(), image.width, image.height, image.hasAlpha, withAlpha,
                       nullptr);
}

bool KGraphicBase::LoadImageFromMemory(const char* name, const void* data, size_t size, bool,
                                       bool withAlpha) {
    int16_t sampleX = keyX, sampleY = keyY;
    ReleaseImage();
    keyX = sampleX;
    keyY = sampleY;
    KImage image;
    if (!DecodeImageMemory(name, data, size, &image)) return false;
    return UploadImage(image.pixels.data(), image.width, image.height, image.hasAlpha, withAlpha,
                       nullptr);
}

// No key position survives here, because ReleaseImage clears it. The mask supplies the alpha
// through the low byte of each of its pixels.
bool KGraphicBase::LoadImageWithMask(const char* file, const char* maskFile, bool) {
    ReleaseImage();
    KImage colour, mask;
    if (!DecodeImageFile(file, &colour) || !DecodeImageFile(maskFile, &mask)) return false;
    // A mask of another size leaves pixels without an alpha; refuse it rather than guess.
    if (mask.width != colour.width || mask.height != colour.height) return false;
    return UploadImage(colour.pixels.data(), colour.width, colour.height, true, true,
                       mask.pixels.data());
}

bool KGraphicBase::UploadImage(const uint32_t* pixels, int width, int height, bool hasAlpha,
                               bool withAlpha, const uint32_t* alphaFrom) {
    // Out-of-range sizes are refused before any state changes.
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE)
        return false;
    // A key position inside the image sets and enables the transparent colour from that pixel. A
    // position outside the image leaves the earlier transparent setting as it was.
    if (keyX >= 0 && keyY >= 0 && keyX < width && keyY < height) {
        uint32_t key = pixels[static_cast<size_t>(keyY) * width + keyX];
        SetTransparentColor(true, (key >> 16) & 0xff, (key >> 8) & 0xff, key & 0xff);
    }
    int side = TextureSideFor(width, height);
    std::vector<uint32_t> staging(static_cast<size_t>(side) * side, 0);
    uint32_t keyRgb = (transparentR << 16) | (transparentG << 8) | transparentB;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            size_t at = static_cast<size_t>(y) * width + x;
            uint32_t p = pixels[at];
            // Alpha choice, traced: without withAlpha and without a mask, every texel gets 255,
            // keyed or not. With withAlpha, key-coloured pixels get 0, and the rest keep their own
            // alpha (or 255 if the image has none). With a mask, key-coloured pixels get 0 and the
            // rest take the mask byte.
            uint32_t alpha = hasAlpha ? (p >> 24) : 255;
            if (alphaFrom) alpha = alphaFrom[at] & 0xff;
            if (transparentEnabled && (p & 0xffffff) == keyRgb)
                alpha = (withAlpha || alphaFrom) ? 0 : 255;
            else if (!withAlpha && !alphaFrom)
                alpha = 255;
            // Rows are written with a stride of side, not width. Texels to the right of and below
            // the picture stay 0, which is fully clear.
            staging[static_cast<size_t>(y) * side + x] = (alpha << 24) | (p & 0xffffff);
        }
    }
    // If the renderer refuses the upload, AdoptTexture is skipped, so no size or memory count is
    // recorded.
    if (!UploadTexture(staging.data(), side, width, height)) return false;
    AdoptTexture(side, width, height);
    return true;
}

// A new texture starts with the renderer's own defaults, so the picture's filtering and wrap
// choices are applied to it again here.
void KGraphicBase::AdoptTexture(int side, int width, int height) {
    textureSide = side;
    imageWidth = static_cast<float>(width);
    imageHeight = static_cast<float>(height);
    graphicState.textureBytes += static_cast<int64_t>(BytesPerTexel()) * side * side;
    SetSmoothFiltering(smooth);
    SetTextureWrap(wrap);
}

// The texture is freed and uncounted only if one exists, so calling this on an empty picture, or
// twice, changes nothing. Tint, blend and the transparent colour are kept.
void KGraphicBase::ReleaseImage() {
    if (textureSide > 0) {
        FreeTexture();
        graphicState.textureBytes -=
            static_cast<int64_t>(BytesPerTexel()) * textureSide * textureSide;
    }
    textureSide = 0;
    keyX = keyY = -1;
    imageWidth = imageHeight = 0;
}

// This builds the same square layout as UploadImage but applies no key and touches no picture or
// GL state. Example: 100x60 gives a 128*128 vector with row y starting at y*128. Bad input gives
// an empty vector.
std::vector<uint32_t> PictureTexels(const uint32_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE)
        return {};
    const int side = TextureSideFor(width, height);
    std::vector<uint32_t> texels(static_cast<size_t>(side) * side, 0);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + static_cast<size_t>(y) * width, width,
                    texels.data() + static_cast<size_t>(y) * side);
    return texels;
}

bool KGraphicBase::MakeImageFromTexels(uint32_t* pixels, int width, int height,
                                       std::vector<uint32_t>& texels) {
    // The size test makes sure the texels match this width and height. A mismatch, bad input or an
    // enabled key falls back to the full pixel path.
    const bool ready = pixels && width > 0 && height > 0 && width <= MAX_IMAGE_SIDE &&
                       height <= MAX_IMAGE_SIDE && !transparentEnabled &&
                       texels.size() == static_cast<size_t>(TextureSideFor(width, height)) *
                                            TextureSideFor(width, height);
    // A colour key changes the pixels before they become texels.
    if (!ready) return MakeImageFromPixels(pixels, width, height, true);
    ReleaseImage();
    callerPixels = pixels;
    callerWidth = width;
    callerHeight = height;
    const int side = TextureSideFor(width, height);
    // TakeTexture may move the texels out instead of copying them.
    if (!TakeTexture(texels, side, width, height)) return false;
    AdoptTexture(side, width, height);
    return true;
}

// Key-coloured pixels are zeroed in the caller's own buffer. This changes that memory, so those
// pixels stay clear on every later refresh.
bool KGraphicBase::MakeImageFromPixels(uint32_t* pixels, int width, int height, bool) {
    ReleaseImage();
    if (!pixels || width <= 0 || height <= 0) return false;
    if (transparentEnabled) {
        uint32_t keyRgb = (transparentR << 16) | (transparentG << 8) | transparentB;
        for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i)
            if ((pixels[i] & 0xffffff) == keyRgb) pixels[i] = 0;
    }
    callerPixels = pixels;
    callerWidth = width;
    callerHeight = height;
    return UploadImage(pixels, width, height, true, true, nullptr);
}

// Uploads again from the pointer kept by the Make calls, so the caller's buffer must still hold
// width*height pixels.
bool KGraphicBase::RefreshFromPixels() {
    if (!callerPixels) return false;
    return UploadImage(callerPixels, callerWidth, callerHeight, true, true, nullptr);
}

// This only records the colour; it takes effect at the next upload.
void KGraphicBase::SetTransparentColor(bool enabled, uint8_t r, uint8_t g, uint8_t b) {
    transparentEnabled = enabled;
    transparentR = r;
    transparentG = g;
    transparentB = b;
}

// A tint of exactly all ones turns tinting off and leaves the stored tint as it was.
void KGraphicBase::SetTint(float r, float g, float b, float a) {
    if (r == 1.0f && g == 1.0f && b == 1.0f && a == 1.0f) {
        tintEnabled = false;
        return;
    }
    // Values are clamped to 0..1, and NaN fails both tests and becomes 0.
    auto clamp = [](float v) { return v > 1.0f ? 1.0f : (v >= 0.0f ? v : 0.0f); };
    tintR = clamp(r);
    tintG = clamp(g);
    tintB = clamp(b);
    tintA = clamp(a);
    tintEnabled = true;
}

// This returns the stored values even while tinting is off.
void KGraphicBase::Tint(float* rgba) const {
    rgba[0] = tintR;
    rgba[1] = tintG;
    rgba[2] = tintB;
    rgba[3] = tintA;
}

void KGraphicBase::SetBlendFactors(int source, int destination) {
    blendSource = source;
    blendDestination = destination;
}

// An index outside 0..6 is ignored and keeps the current factors.
void KGraphicBase::SetBlendPreset(int preset) {
    if (preset < 0 || preset >= BLEND_PRESET_COUNT) return;
    SetBlendFactors(blendPresets[preset].source, blendPresets[preset].destination);
}

// The tint alpha multiplies the draw's alpha. Example: alpha 0.5 with tintA 0.5 gives 0.25.
void KGraphicBase::ColourFor(float alpha, float colour[4]) const {
    if (tintEnabled) {
        colour[0] = tintR;
        colour[1] = tintG;
        colour[2] = tintB;
        colour[3] = alpha * tintA;
    } else {
        colour[0] = colour[1] = colour[2] = 1.0f;
        colour[3] = alpha;
    }
}

// The size is truncated toward zero while the texture coordinates keep their fractions. Example:
// source x from 2.5 to 13.2 gives a quad 10 wide that samples 2.5..13.2. Mirroring swaps texture
// coordinates, not positions.
void KGraphicBase::RegionQuad(float sx1, float sy1, float sx2, float sy2, float dx, float dy,
                              bool mirrorX, bool mirrorY, Vertex quad[4]) const {
    float w = std::trunc(sx2 - sx1), h = std::trunc(sy2 - sy1);
    float u1 = sx1, u2 = sx2, v1 = sy1, v2 = sy2;
    if (mirrorX) std::swap(u1, u2);
    if (mirrorY) std::swap(v1, v2);
    quad[0] = {dx, dy, u1, v1};
    quad[1] = {dx + w, dy, u2, v1};
    quad[2] = {dx + w, dy + h, u2, v2};
    quad[3] = {dx, dy + h, u1, v2};
}

void KGraphicBase::DrawRegion(float sx1, float sy1, float sx2, float sy2, float dx, float dy,
                              bool mirrorX, bool mirrorY) {
    // The tint is ignored here: the quad is drawn opaque in white.
    if (!Loaded() || !Finite({sx1, sy1, sx2, sy2, dx, dy})) return;
    Vertex quad[4];
    RegionQuad(sx1, sy1, sx2, sy2, dx, dy, mirrorX, mirrorY, quad);
    const float white[4] = {1, 1, 1, 1};
    DrawQuad(quad, OPAQUE_DRAW, white);
}

void KGraphicBase::DrawRegionBlended(float sx1, float sy1, float sx2, float sy2, float dx, float dy,
                                     bool mirrorX, bool mirrorY) {
    if (!Loaded() || !Finite({sx1, sy1, sx2, sy2, dx, dy})) return;
    Vertex quad[4];
    RegionQuad(sx1, sy1, sx2, sy2, dx, dy, mirrorX, mirrorY, quad);
    float colour[4];
    // The tint applies, with full alpha before the tint's own.
    ColourFor(1.0f, colour);
    DrawQuad(quad, BLENDED_DRAW, colour);
}

void KGraphicBase::DrawRegionTransformed(float sx1, float sy1, float sx2, float sy2, float dx,
                                         float dy, float angle, float zoom, bool mirrorX,
                                         bool mirrorY) {
    if (!Loaded() || zoom == 0.0f || !Finite({sx1, sy1, sx2, sy2, dx, dy, angle, zoom})) return;
    Vertex quad[4];
    // The quad is built round the origin, then moved to the region's centre. Example: region 0..64
    // at dx 100 spans -32..32 about centre 132; zoom 2 puts it at 68..196.
    float w = std::trunc(sx2 - sx1), h = std::trunc(sy2 - sy1);
    RegionQuad(sx1, sy1, sx2, sy2, -w / 2, -h / 2, mirrorX, mirrorY, quad);
    TransformQuad(quad, dx + w / 2, dy + h / 2, angle, zoom, zoom);
    const float white[4] = {1, 1, 1, 1};
    DrawQuad(quad, OPAQUE_DRAW, white);
}

void KGraphicBase::DrawRegionBlendedTransformed(float sx1, float sy1, float sx2, float sy2,
                                                float dx, float dy, float angle, float zoom,
                                                float alpha, bool mirrorX, bool mirrorY,
                                                float pivotOffsetX, float pivotOffsetY) {
    // Writing !(alpha > 0) also rejects NaN before the Finite check.
    if (!Loaded() || zoom == 0.0f || !(alpha > 0.0f)) return;
    if (!Finite({sx1, sy1, sx2, sy2, dx, dy, angle, zoom, alpha, pivotOffsetX, pivotOffsetY}))
        return;
    // The half sizes are not truncated, and the pivot offsets move the centre of rotation. Because
    // the corners start at -hx, an unturned and unscaled quad still lands at dx.
    float hx = (sx2 - sx1) / 2 + pivotOffsetX, hy = (sy2 - sy1) / 2 + pivotOffsetY;
    float cx = dx + hx, cy = dy + hy;
    Vertex quad[4];
    // Worked cases: zoom 1 with scale (2,1) gives scaled, so sx = 2. Zoom 2 with the same scale
    // gives sx = 4 and sy = 2. Zoom 1, scale 1 and angle 0 take the plain path.
    bool scaled = zoom == 1.0f && (scaleX != 1.0f || scaleY != 1.0f);
    bool transformed = scaled || angle != 0.0f || zoom != 1.0f;
    if (transformed) {
        RegionQuad(sx1, sy1, sx2, sy2, -hx, -hy, mirrorX, mirrorY, quad);
        float sx = scaled ? scaleX : (zoom != 1.0f ? zoom * scaleX : 1.0f);
        float sy = scaled ? scaleY : (zoom != 1.0f ? zoom * scaleY : 1.0f);
        TransformQuad(quad, cx, cy, angle, sx, sy);
    } else {
        RegionQuad(sx1, sy1, sx2, sy2, dx, dy, mirrorX, mirrorY, quad);
    }
    float colour[4];
    ColourFor(alpha, colour);
    DrawQuad(quad, BLENDED_DRAW, colour);
}

void KGraphicBase::DrawRegionStretched(float sx1, float sy1, float sx2, float sy2, float dx1,
                                       float dy1, float dx2, float dy2, float alpha, float angle,
                                       bool mirrorX, bool mirrorY, float pivotOffsetX,
                                       float pivotOffsetY) {
    if (!Loaded() ||
        !Finite({sx1, sy1, sx2, sy2, dx1, dy1, dx2, dy2, alpha, angle, pivotOffsetX, pivotOffsetY}))
        return;
    // A negative alpha means fully opaque; an alpha of zero draws nothing.
    if (alpha < 0) alpha = 1;
    if (alpha == 0) return;
    float u1 = sx1, u2 = sx2, v1 = sy1, v2 = sy2;
    if (mirrorX) std::swap(u1, u2);
    if (mirrorY) std::swap(v1, v2);
    Vertex quad[4] = {
        {dx1, dy1, u1, v1}, {dx2, dy1, u2, v1}, {dx2, dy2, u2, v2}, {dx1, dy2, u1, v2}};
    // The corners are moved so that the destination midpoint, plus the pivot offset, is the
    // origin. They are turned there and put back, with no scaling.
    if (angle != 0.0f) {
        float cx = (dx1 + dx2) / 2 + pivotOffsetX, cy = (dy1 + dy2) / 2 + pivotOffsetY;
        for (Vertex& v : quad) {
            v.x -= cx;
            v.y -= cy;
        }
        TransformQuad(quad, cx, cy, angle, 1, 1);
    }
    float colour[4];
    ColourFor(alpha, colour);
    DrawQuad(quad, BLENDED_DRAW, colour);
}

void KGraphicBase::DrawWholeRotated(int x, int y, int width, int height, float textureExtent,
                                    float angle) {
    if (!Loaded() || !Finite({textureExtent, angle})) return;
    // The texture extent is a fraction of the texture side. Example: side 256 with extent 0.5
    // samples 0..128.
    float extent = textureExtent * static_cast<float>(textureSide);
    float hw = width / 2.0f, hh = height / 2.0f;
    // The region is turned by half a turn: its top-left texel lands bottom-right.
    Vertex quad[4] = {
        {-hw, -hh, extent, extent}, {hw, -hh, 0, extent}, {hw, hh, 0, 0}, {-hw, hh, extent, 0}};
    TransformQuad(quad, x + hw, y + hh, angle, 1, 1);
    const float white[4] = {1, 1, 1, 1};
    DrawQuad(quad, OPAQUE_DRAW, white);
}

void KGraphicBase::DrawQuadMapped(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3,
                                  float sx4, float sy4, float dx1, float dy1, float dx2, float dy2,
                                  float dx3, float dy3, float dx4, float dy4) {
    if (!Loaded() ||
        !Finite({sx1, sy1, sx2, sy2, sx3, sy3, sx4, sy4, dx1, dy1, dx2, dy2, dx3, dy3, dx4, dy4}))
        return;
    // Each source point is paired with the destination point of the same number, with no
    // truncation or mirroring; the tint applies with an alpha of 1.
    Vertex quad[4] = {
        {dx1, dy1, sx1, sy1}, {dx2, dy2, sx2, sy2}, {dx3, dy3, sx3, sy3}, {dx4, dy4, sx4, sy4}};
    float colour[4];
    ColourFor(1.0f, colour);
    DrawQuad(quad, BLENDED_DRAW, colour);
}
