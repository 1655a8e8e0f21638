// SPDX-License-Identifier: GPL-3.0-or-later
/** @file graphic.h Pictures: an image in one texture drawn as rectangles cut out of it,
 *  plus untextured fills, lines and points. Game code includes only this header; the
 *  factory picks the renderer of the current window. */
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// GL blend factor values, used by both renderers so the presets mean the same.
enum BlendFactor : int {
    BLEND_ZERO = 0,
    BLEND_ONE = 1,
    BLEND_SRC_ALPHA = 0x0302,
    BLEND_ONE_MINUS_SRC_ALPHA = 0x0303,
    BLEND_DST_ALPHA = 0x0304,
    BLEND_ONE_MINUS_DST_ALPHA = 0x0305,
};
constexpr int BLEND_PRESET_COUNT = 7;
struct BlendPreset {
    int source;
    int destination;
};
extern const BlendPreset blendPresets[BLEND_PRESET_COUNT];

// The renderer flag the window factory sets: true OpenGL, false the software renderer.
void SetOpenGLRenderer(bool useOpenGL);
bool OpenGLRenderer();

// The process-wide screen size every picture draws against (the window sets it).
void SetScreenSize(int width, int height, int depth);
int ScreenWidth();
int ScreenHeight();
bool ScreenSizeSet();

// Bytes of texture memory held by every live picture of both renderers.
int64_t TextureMemoryBytes();

// Smallest power of two at least the larger side, never below 4.
int TextureSideFor(int width, int height);

// The texture MakeImageFromPixels makes of these pixels (0xAARRGGBB, with their own alpha):
// the picture on a square of TextureSideFor's side, the rest clear. Any thread may make it,
// so a picture decoded on a thread of its own is ready to show at once.
std::vector<uint32_t> PictureTexels(const uint32_t* pixels, int width, int height);

using CapturePixelCallback = void (*)(uint32_t* pixels, int width, int height);

class KGraphicBase {
public:
    virtual ~KGraphicBase();
    bool LoadImageKeyed(const char* file, int16_t keyX, int16_t keyY);
    void DrawRegion(float sx1, float sy1, float sx2, float sy2, int dx, int dy) {
        DrawRegion(sx1, sy1, sx2, sy2, dx, dy, false, false);
    }
    void DrawRegionBlended(float sx1, float sy1, float sx2, float sy2, int dx, int dy) {
        DrawRegionBlended(sx1, sy1, sx2, sy2, dx, dy, false, false);
    }
    bool LoadImageFromMemory(const char* name, const void* data, size_t size, bool hiQuality,
                             bool withAlpha);
    bool LoadImageFromMemoryKeyed(const char* name, const void* data, size_t size, int16_t keyX,
                                  int16_t keyY);
    bool LoadImageWithMask(const char* file, const char* maskFile, bool hiQuality);
    bool LoadImageFile(const char* file, bool hiQuality, bool withAlpha);
    void ReleaseImage();
    float ImageWidth() const { return imageWidth; }
    float ImageHeight() const { return imageHeight; }
    virtual void SetSmoothFiltering(bool on) = 0;
    virtual void FillRectangle(float x1, float y1, float x2, float y2, float r, float g, float b,
                               float a) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                          float a) = 0;
    virtual void DrawPoint(float x, float y, float r, float g, float b, float a) = 0;
    void DrawRegion(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool mirrorX,
                    bool mirrorY) {
        DrawRegion(sx1, sy1, sx2, sy2, float(dx), float(dy), mirrorX, mirrorY);
    }
    void DrawRegionTransformed(float sx1, float sy1, float sx2, float sy2, int dx, int dy,
                               float angle, float zoom, bool mirrorX, bool mirrorY) {
        DrawRegionTransformed(sx1, sy1, sx2, sy2, float(dx), float(dy), angle, zoom, mirrorX,
                              mirrorY);
    }
    void DrawRegionBlended(float sx1, float sy1, float sx2, float sy2, int dx, int dy, bool mirrorX,
                           bool mirrorY) {
        DrawRegionBlended(sx1, sy1, sx2, sy2, float(dx), float(dy), mirrorX, mirrorY);
    }
    void DrawRegionBlendedTransformed(float sx1, float sy1, float sx2, float sy2, int dx, int dy,
                                      float angle, float zoom, float alpha, bool mirrorX,
                                      bool mirrorY, float pivotOffsetX = 0,
                                      float pivotOffsetY = 0) {
        DrawRegionBlendedTransformed(sx1, sy1, sx2, sy2, float(dx), float(dy), angle, zoom, alpha,
                                     mirrorX, mirrorY, pivotOffsetX, pivotOffsetY);
    }
    // The float-destination forms; every textured draw ends in one of these.
    virtual void DrawRegion(float sx1, float sy1, float sx2, float sy2, float dx, float dy,
                            bool mirrorX, bool mirrorY);
    virtual void DrawRegionTransformed(float sx1, float sy1, float sx2, float sy2, float dx,
                                       float dy, float angle, float zoom, bool mirrorX,
                                       bool mirrorY);
    virtual void DrawRegionBlended(float sx1, float sy1, float sx2, float sy2, float dx, float dy,
                                   bool mirrorX, bool mirrorY);
    virtual void DrawRegionBlendedTransformed(float sx1, float sy1, float sx2, float sy2, float dx,
                                              float dy, float angle, float zoom, float alpha,
                                              bool mirrorX, bool mirrorY, float pivotOffsetX,
                                              float pivotOffsetY);
    virtual void DrawWholeRotated(int x, int y, int width, int height, float textureExtent,
                                  float angle);
    // Source points (image pixels) then destination points, in order round the quad.
    virtual void DrawQuadMapped(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3,
                                float sx4, float sy4, float dx1, float dy1, float dx2, float dy2,
                                float dx3, float dy3, float dx4, float dy4);
    void SetBlendFactors(int source, int destination);
    void SetBlendPreset(int preset);
    virtual void DrawRegionStretched(float sx1, float sy1, float sx2, float sy2, float dx1,
                                     float dy1, float dx2, float dy2, float alpha, float angle,
                                     bool mirrorX, bool mirrorY, float pivotOffsetX,
                                     float pivotOffsetY);
    // Copies the whole frame into this picture (row 0 the top screen row).
    virtual bool CaptureScreen(CapturePixelCallback callback) = 0;
    bool CaptureScreenPlain() { return CaptureScreen(nullptr); }
    void SetTransparentColor(bool enabled, uint8_t r, uint8_t g, uint8_t b);
    virtual void SetTextureWrap(bool repeat) = 0;
    void SetTint(float r, float g, float b, float a);
    // pixels are 0xAARRGGBB; the picture keeps the pointer (no copy) for RefreshFromPixels.
    bool MakeImageFromPixels(uint32_t* pixels, int width, int height, bool hiQuality);
    // The same picture with its texture made already by PictureTexels from these pixels; the
    // texels are taken (left empty) or, where a colour key is set, made again.
    bool MakeImageFromTexels(uint32_t* pixels, int width, int height,
                             std::vector<uint32_t>& texels);
    bool RefreshFromPixels();
    virtual void WaitForRenderer() {}
    virtual void CopyScreenRegion(int x, int y, int width, int height) = 0;
    void CopyScreenRegion256() { CopyScreenRegion(0, 0, 256, 256); }
    virtual void BindRepeating() = 0;
    void SetScaleFactors(float x, float y) {
        scaleX = x;
        scaleY = y;
    }

    // Inspection for the engine and the tests.
    bool Loaded() const { return textureSide > 0; }
    int TextureSide() const { return textureSide; }
    bool TintEnabled() const { return tintEnabled; }
    void Tint(float* rgba) const;
    int BlendSource() const { return blendSource; }
    int BlendDestination() const { return blendDestination; }

    // One textured quad in engine coordinates: four corners (top-left, top-right,
    // bottom-right, bottom-left) with texture coordinates in texels.
    struct Vertex {
        float x, y, u, v;
    };
    enum DrawMode { OPAQUE_DRAW, BLENDED_DRAW };

protected:
    KGraphicBase() = default;
    // The texture just made becomes the picture's: its size, its count in the texture memory,
    // and the filtering and wrap the picture asked for.
    void AdoptTexture(int side, int width, int height);
    // The texture square, side x side texels of 0xAARRGGBB, top row first; the picture fills
    // its top-left width x height and the rest is clear, so a renderer may store less.
    virtual bool UploadTexture(const uint32_t* texels, int side, int width, int height) = 0;
    // The same, from texels the picture may keep as they are.
    virtual bool TakeTexture(std::vector<uint32_t>& texels, int side, int width, int height) {
        return UploadTexture(texels.data(), side, width, height);
    }
    virtual void FreeTexture() = 0;
    virtual void DrawQuad(const Vertex quad[4], DrawMode mode, const float colour[4]) = 0;

    void RegionQuad(float sx1, float sy1, float sx2, float sy2, float dx, float dy, bool mirrorX,
                    bool mirrorY, Vertex quad[4]) const;
    bool UploadImage(const uint32_t* pixels, int width, int height, bool hasAlpha, bool withAlpha,
                     const uint32_t* alphaFrom);
    void ColourFor(float alpha, float colour[4]) const;

    int16_t keyX = -1, keyY = -1;
    float scaleX = 1, scaleY = 1;
    bool tintEnabled = false;
    float tintR = 1, tintG = 1, tintB = 1, tintA = 1;
    int textureSide = 0;
    bool wrap = false;
    bool smooth = false;
    bool transparentEnabled = false;
    uint8_t transparentR = 0, transparentG = 0, transparentB = 0;
    float imageWidth = 0, imageHeight = 0;
    uint32_t* callerPixels = nullptr;
    int callerWidth = 0, callerHeight = 0;
    int blendSource = BLEND_SRC_ALPHA, blendDestination = BLEND_ONE_MINUS_SRC_ALPHA;
};

// A new empty picture for the current renderer.
KGraphicBase* CreateGraphic();

// Quads gathered for one draw; both renderers draw at once, so the batch only keeps its
// room for callers that count on it.
class KQuadBatch {
public:
    explicit KQuadBatch(int capacity) : capacity(capacity) {}
    virtual ~KQuadBatch() = default;
    virtual void Begin() {}
    virtual void End() {}
    int Capacity() const { return capacity; }

private:
    int capacity;
};
KQuadBatch* CreateQuadBatch(int capacity = 1024);
