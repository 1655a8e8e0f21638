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

float FlipY(float y) {
    return static_cast<float>(ScreenHeight()) - y;
}

} // namespace

void SetGLFrameViewport(int x, int y, int width, int height) {
    glState.viewX = x;
    glState.viewY = y;
    glState.viewW = width;
    glState.viewH = height;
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
    std::vector<uint32_t> raw(static_cast<size_t>(vw) * vh);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(glState.viewX, glState.viewY, vw, vh, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 raw.data());
    pixels->assign(static_cast<size_t>(w) * h, 0);
    // GL rows run bottom-up; the frame's run top-down, nearest sample when scaled.
    for (int y = 0; y < h; ++y) {
        int sy = vh - 1 - static_cast<int>(static_cast<int64_t>(y) * vh / h);
        for (int x = 0; x < w; ++x) {
            int sx = static_cast<int>(static_cast<int64_t>(x) * vw / w);
            (*pixels)[static_cast<size_t>(y) * w + x] = raw[static_cast<size_t>(sy) * vw + sx];
        }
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

bool KGraphicGL::UploadTexture(const uint32_t* texels, int side) {
    if (textureId == 0) glGenTextures(1, &textureId);
    if (textureId == 0) return false;
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 texels);
    return glGetError() == GL_NO_ERROR;
}

void KGraphicGL::FreeTexture() {
    if (textureId != 0) {
        ForgetGLTexture(textureId);
        glDeleteTextures(1, &textureId);
        textureId = 0;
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
    Bind();
    GLint mode = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void KGraphicGL::BindRepeating() {
    SetTextureWrap(true);
}

void KGraphicGL::DrawQuad(const Vertex quad[4], DrawMode mode, const float colour[4]) {
    if (textureId == 0) return;
    GLQuadState state{textureId, mode == BLENDED_DRAW, blendSource, blendDestination};
    float side = static_cast<float>(textureSide);
    GLQuadCorner corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {quad[i].x, FlipY(quad[i].y), quad[i].u / side, quad[i].v / side};
    QueueGLQuad(state, corners, colour);
}

void KGraphicGL::FillRectangle(float x1, float y1, float x2, float y2, float r, float g, float b,
                               float a) {
    for (float v : {x1, y1, x2, y2, r, g, b, a})
        if (!std::isfinite(v)) return;
    bool blend = a != 1.0f;
    GLQuadState state{0, blend, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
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
    std::vector<uint32_t> part(static_cast<size_t>(x2 - x1) * (y2 - y1));
    for (int row = y1; row < y2; ++row)
        std::copy_n(frame.data() + static_cast<size_t>(row) * w + x1, x2 - x1,
                    part.data() + static_cast<size_t>(row - y1) * (x2 - x1));
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x1, y1, x2 - x1, y2 - y1, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, part.data());
}
