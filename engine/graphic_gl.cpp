// SPDX-License-Identifier: GPL-3.0-or-later
/** @file graphic_gl.cpp Pictures of the OpenGL renderer. */
#include "engine/graphic_gl.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/gl_quads.h"
#include "engine/tools.h"

namespace {

struct GLState {
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
};
GLState glState;
bool squareTexturesForced = false;

// The texture's extent along one side of the picture's square: the smallest power of two
// that holds the picture and one clear texel past its edge (clamped and filtered samples
// there meet a clear texel, as in the square). A power of two, so texture coordinates scale
// without rounding and every sample lands on the texels the square gives.
int StoredExtent(int extent, int side) {
    int stored = 1;
    while (stored < extent + 1 && stored < side) stored *= 2;
    return std::min(stored, side);
}

float FlipY(float y) {
    return static_cast<float>(ScreenHeight()) - y;
}

// Whether the driver reads the frame back fastest as bytes R, G, B, A rather than as our
// 0xAARRGGBB words (a frame stored in that order is then copied, not converted).
bool FrameReadsAsRgbaBytes() {
    GLint format = 0, type = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    // Drivers before OpenGL 4.1 may not know the question; the refusal is not left behind
    // for the next upload to find.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    return format == GL_RGBA && type == GL_UNSIGNED_BYTE;
}

// Bytes R, G, B, A read as one little-endian word, made 0xAARRGGBB.
inline uint32_t RgbaBytesToArgb(uint32_t p) {
    return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
}

} // namespace

void SetGLFrameViewport(int x, int y, int width, int height) {
    glState.viewX = x;
    glState.viewY = y;
    glState.viewW = width;
    glState.viewH = height;
}

void ForceGLSquareTextures(bool on) {
    squareTexturesForced = on;
}

void GLFrameViewport(int* x, int* y, int* width, int* height) {
    *x = glState.viewX;
    *y = glState.viewY;
    *width = glState.viewW;
    *height = glState.viewH;
}

bool ReadGLFrame(std::vector<uint32_t>* pixels) {
    int w = ScreenWidth(), h = ScreenHeight();
    int vw = glState.viewW > 0 ? glState.viewW : w, vh = glState.viewH > 0 ? glState.viewH : h;
    if (w <= 0 || h <= 0 || !glGetString(GL_VERSION)) return false;
    FlushGLQuads();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    const size_t rowPixels = static_cast<size_t>(w);
    if (vw == w && vh == h) {
        // The frame as drawn: read straight into the result, then turn the rows over (GL
        // rows run bottom-up, the frame's top-down).
        pixels->resize(rowPixels * h);
        const bool rgba = FrameReadsAsRgbaBytes();
        glReadPixels(glState.viewX, glState.viewY, vw, vh, rgba ? GL_RGBA : GL_BGRA,
                     rgba ? GL_UNSIGNED_BYTE : GL_UNSIGNED_INT_8_8_8_8_REV, pixels->data());
        for (int y = 0; y < (h + 1) / 2; ++y) {
            uint32_t* top = pixels->data() + static_cast<size_t>(y) * rowPixels;
            uint32_t* bottom = pixels->data() + static_cast<size_t>(h - 1 - y) * rowPixels;
            if (!rgba) {
                std::swap_ranges(top, top + w, bottom);
                continue;
            }
            for (int x = 0; x < w; ++x) {
                uint32_t upper = RgbaBytesToArgb(bottom[x]);
                bottom[x] = top == bottom ? upper : RgbaBytesToArgb(top[x]);
                top[x] = upper;
            }
        }
        return true;
    }
    std::vector<uint32_t> raw(static_cast<size_t>(vw) * vh);
    glReadPixels(glState.viewX, glState.viewY, vw, vh, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 raw.data());
    pixels->resize(rowPixels * h);
    // Scaled: the nearest sample, the columns worked out once for every row.
    std::vector<int> sourceColumn(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        sourceColumn[static_cast<size_t>(x)] = static_cast<int>(static_cast<int64_t>(x) * vw / w);
    for (int y = 0; y < h; ++y) {
        int sy = vh - 1 - static_cast<int>(static_cast<int64_t>(y) * vh / h);
        const uint32_t* source = raw.data() + static_cast<size_t>(sy) * vw;
        uint32_t* row = pixels->data() + static_cast<size_t>(y) * rowPixels;
        for (int x = 0; x < w; ++x) row[x] = source[sourceColumn[static_cast<size_t>(x)]];
    }
    return true;
}

KGraphicGL::KGraphicGL() {
    if (!ScreenSizeSet())
        ShowMessage("Screen Dimensions not specified, you will not see anything",
                    "KGraphicGL::SetScreenSize Not Called!");
}

KGraphicGL::~KGraphicGL() {
    ReleaseImage();
}

// Only for work on the texture itself: drawn quads bind theirs when they are drawn.
void KGraphicGL::Bind() {
    FlushGLQuads();
    UseGLTexturing(true);
    BindGLTexture(textureId);
}

bool KGraphicGL::UploadTexture(const uint32_t* texels, int side, int width, int height) {
    if (textureId == 0) glGenTextures(1, &textureId);
    if (textureId == 0) return false;
    int wide = side, high = side;
    if (!wrap && !squareTexturesForced) {
        wide = StoredExtent(width, side);
        high = StoredExtent(height, side);
    }
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, side);
    // Stored in the order the texels come in: a CPU rasteriser then samples them without
    // turning every texel round, and its fast path for rectangles takes them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, wide, high, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 texels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (glGetError() != GL_NO_ERROR) return false;
    texelsWide = wide;
    texelsHigh = high;
    return true;
}

bool KGraphicGL::GrowToSquare() {
    const int side = textureSide;
    if (textureId == 0 || side <= 0 || (texelsWide == side && texelsHigh == side)) return true;
    std::vector<uint32_t> square(static_cast<size_t>(side) * side, 0);
    Bind();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, side);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, square.data());
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 square.data());
    if (glGetError() != GL_NO_ERROR) return false;
    texelsWide = texelsHigh = side;
    return true;
}

void KGraphicGL::FreeTexture() {
    if (textureId != 0) {
        ForgetGLTexture(textureId);
        glDeleteTextures(1, &textureId);
        textureId = 0;
        texelsWide = texelsHigh = 0;
    }
}

void KGraphicGL::SetSmoothFiltering(bool on) {
    smooth = on;
    if (textureId == 0) return;
    Bind();
    GLint filter = on ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void KGraphicGL::SetTextureWrap(bool repeat) {
    wrap = repeat;
    if (textureId == 0) return;
    if (repeat) GrowToSquare();
    Bind();
    GLint mode = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void KGraphicGL::BindRepeating() {
    SetTextureWrap(true);
}

void KGraphicGL::DrawQuad(const Vertex quad[4], DrawMode mode, const float colour[4]) {
    if (textureId == 0 || texelsWide <= 0 || texelsHigh <= 0) return;
    GLQuadState state{textureId,
                      {colour[0], colour[1], colour[2], colour[3]},
                      mode == BLENDED_DRAW,
                      blendSource,
                      blendDestination};
    const float wide = static_cast<float>(texelsWide), high = static_cast<float>(texelsHigh);
    GLQuadCorner corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {quad[i].x, FlipY(quad[i].y), quad[i].u / wide, quad[i].v / high};
    QueueGLQuad(state, corners, colour);
}

void KGraphicGL::FillRectangle(float x1, float y1, float x2, float y2, float r, float g, float b,
                               float a) {
    for (float v : {x1, y1, x2, y2, r, g, b, a})
        if (!std::isfinite(v)) return;
    bool blend = a != 1.0f;
    GLQuadState state{0, {1, 1, 1, 1}, blend, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    const float colour[4] = {r, g, b, blend ? a : 1.0f};
    auto whole = [](float v) { return std::trunc(std::clamp(v, -1e7f, 1e7f)); };
    float ix1 = whole(x1), iy1 = whole(y1), ix2 = whole(x2), iy2 = whole(y2);
    const GLQuadCorner corners[4] = {{ix1, FlipY(iy1), 0, 0},
                                     {ix2, FlipY(iy1), 0, 0},
                                     {ix2, FlipY(iy2), 0, 0},
                                     {ix1, FlipY(iy2), 0, 0}};
    QueueGLQuad(state, corners, colour);
}

void KGraphicGL::DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                          float a) {
    for (float v : {x1, y1, x2, y2})
        if (!std::isfinite(v) || std::fabs(v) > 1e7f) return;
    FlushGLQuads();
    UseGLTexturing(false);
    UseGLBlend(true, blendSource, blendDestination);
    glColor4f(r, g, b, a);
    // Both ends at pixel centres, so the pixels lit do not hang on rounding.
    glBegin(GL_LINES);
    glVertex2f(x1 - 1 + 0.5f, FlipY(y1 - 1 + 0.5f));
    glVertex2f(x2 + 0.5f, FlipY(y2 + 0.5f));
    glEnd();
}

void KGraphicGL::DrawPoint(float x, float y, float r, float g, float b, float a) {
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e7f || std::fabs(y) > 1e7f)
        return;
    FlushGLQuads();
    UseGLTexturing(false);
    UseGLBlend(true, blendSource, blendDestination);
    glColor4f(r, g, b, a);
    glBegin(GL_POINTS);
    glVertex2f(std::floor(x) + 0.5f, FlipY(std::floor(y) + 0.5f));
    glEnd();
}

bool KGraphicGL::CaptureScreen(CapturePixelCallback callback) {
    std::vector<uint32_t> frame;
    if (!ReadGLFrame(&frame)) return false;
    int w = ScreenWidth(), h = ScreenHeight();
    if (callback) callback(frame.data(), w, h);
    int side = TextureSideFor(w, h);
    std::vector<uint32_t> square(static_cast<size_t>(side) * side, 0);
    for (int y = 0; y < h; ++y)
        std::copy_n(frame.data() + static_cast<size_t>(y) * w, w,
                    square.data() + static_cast<size_t>(y) * side);
    ReleaseImage();
    if (!UploadImage(square.data(), side, side, true, true, nullptr)) return false;
    imageWidth = static_cast<float>(w);
    imageHeight = static_cast<float>(h);
    return true;
}

void KGraphicGL::WaitForRenderer() {
    FlushGLQuads();
    glFinish();
}

void KGraphicGL::CopyScreenRegion(int x, int y, int width, int height) {
    if (textureId == 0) return;
    std::vector<uint32_t> frame;
    if (!ReadGLFrame(&frame)) return;
    int w = ScreenWidth(), h = ScreenHeight();
    int x1 = std::max(x, 0), y1 = std::max(y, 0);
    int x2 = std::min({x + width, w, textureSide}), y2 = std::min({y + height, h, textureSide});
    if (x2 <= x1 || y2 <= y1) return;
    if ((x2 > texelsWide || y2 > texelsHigh) && !GrowToSquare()) return;
    std::vector<uint32_t> part(static_cast<size_t>(x2 - x1) * (y2 - y1));
    for (int row = y1; row < y2; ++row)
        std::copy_n(frame.data() + static_cast<size_t>(row) * w + x1, x2 - x1,
                    part.data() + static_cast<size_t>(row - y1) * (x2 - x1));
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x1, y1, x2 - x1, y2 - y1, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, part.data());
}
