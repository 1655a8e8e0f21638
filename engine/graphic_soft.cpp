// SPDX-License-Identifier: GPL-3.0-or-later
/** @file graphic_soft.cpp Pictures of the software renderer. */
#include "engine/graphic_soft.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/soft_raster.h"

namespace {
KSoftFrame* currentFrame = nullptr;
}

// Every software picture draws into the frame set here, and a null frame makes each draw, capture
// and copy return without doing anything.
void SetSoftFrame(KSoftFrame* frame) {
    currentFrame = frame;
}
KSoftFrame* SoftFrame() {
    return currentFrame;
}

// Negative sizes become zero, and every pixel starts as opaque black. The clip is reset because
// the old one could reach past the new size.
void KSoftFrame::Resize(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    pixels.assign(static_cast<size_t>(width) * height, 0xff000000u);
    ResetClip();
}

void KSoftFrame::ResetClip() {
    clipX1 = clipY1 = 0;
    clipX2 = width;
    clipY2 = height;
}

// The corners may come in either order, and each is clamped into the frame. For example, x1 = 900
// and x2 = -5 on an 800-wide frame give columns 0 to 800.
void KSoftFrame::SetClip(int x1, int y1, int x2, int y2) {
    clipX1 = std::clamp(std::min(x1, x2), 0, width);
    clipX2 = std::clamp(std::max(x1, x2), 0, width);
    clipY1 = std::clamp(std::min(y1, y2), 0, height);
    clipY2 = std::clamp(std::max(y1, y2), 0, height);
}

void KSoftFrame::Clear(uint32_t colour) {
    std::fill(pixels.begin(), pixels.end(), colour);
}

namespace {
// A colour drawn with the current blend preset, as lines and points are.
SoftPaint BlendedPaint(int source, int destination, float r, float g, float b, float a) {
    SoftPaint paint;
    paint.blend = true;
    paint.source = source;
    paint.destination = destination;
    paint.r = ColourByte(r);
    paint.g = ColourByte(g);
    paint.b = ColourByte(b);
    paint.a = ColourByte(a);
    return paint;
}
} // namespace

KGraphicSoft::~KGraphicSoft() {
    ReleaseImage();
}

// The whole side-by-side square is copied, since it already holds the picture, so width and height
// go unused. The kept samples came from the old texels, so they are cleared.
bool KGraphicSoft::UploadTexture(const uint32_t* source, int side, int, int) {
    texels.assign(source, source + static_cast<size_t>(side) * side);
    samples.Clear();
    return true;
}

// A vector that is exactly the square gives up its buffer without a copy. Any other size goes
// through the copying upload.
bool KGraphicSoft::TakeTexture(std::vector<uint32_t>& source, int side, int width, int height) {
    if (source.size() != static_cast<size_t>(side) * side)
        return UploadTexture(source.data(), side, width, height);
    texels = std::move(source);
    source.clear();
    return true;
}

// shrink_to_fit hands the memory back rather than only emptying the vector.
void KGraphicSoft::FreeTexture() {
    texels.clear();
    texels.shrink_to_fit();
    samples.Clear();
}

void KGraphicSoft::DrawQuad(const Vertex quad[4], DrawMode mode, const float colour[4]) {
    KSoftFrame* frame = SoftFrame();
    // Empty texels mean no picture is uploaded, so nothing is drawn.
    if (!frame || texels.empty()) return;
    SoftTexture texture{texels.data(), textureSide, wrap, smooth, &samples};
    SoftPaint paint;
    paint.blend = mode == BLENDED_DRAW;
    paint.source = blendSource;
    paint.destination = blendDestination;
    paint.r = ColourByte(colour[0]);
    paint.g = ColourByte(colour[1]);
    paint.b = ColourByte(colour[2]);
    paint.a = ColourByte(colour[3]);
    RasterQuad(*frame, quad, &texture, paint);
}

void KGraphicSoft::FillRectangle(float x1, float y1, float x2, float y2, float r, float g, float b,
                                 float a) {
    KSoftFrame* frame = SoftFrame();
    if (!frame) return;
    for (float v : {x1, y1, x2, y2, r, g, b, a})
        if (!std::isfinite(v)) return;
    // Coordinates are clamped to ±1e7 and cut toward zero, as the OpenGL renderer does, so both
    // fill the same pixels. For example, 10.7 becomes 10 and -2.5 becomes -2.
    auto whole = [](float v) { return std::trunc(std::clamp(v, -1e7f, 1e7f)); };
    float ix1 = whole(x1), iy1 = whole(y1), ix2 = whole(x2), iy2 = whole(y2);
    Vertex quad[4] = {{ix1, iy1, 0, 0}, {ix2, iy1, 0, 0}, {ix2, iy2, 0, 0}, {ix1, iy2, 0, 0}};
    SoftPaint paint;
    // An alpha of exactly 1 writes the colour opaque; any other alpha is blended.
    paint.blend = a != 1.0f;
    paint.r = ColourByte(r);
    paint.g = ColourByte(g);
    paint.b = ColourByte(b);
    paint.a = paint.blend ? ColourByte(a) : 255;
    RasterQuad(*frame, quad, nullptr, paint);
}

void KGraphicSoft::DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                            float a) {
    KSoftFrame* frame = SoftFrame();
    if (!frame) return;
    // Lines and points take the picture's current blend preset, while FillRectangle does not.
    SoftPaint paint = BlendedPaint(BlendSource(), BlendDestination(), r, g, b, a);
    // The first end is one pixel up and left of the given point.
    RasterLine(*frame, x1 - 1, y1 - 1, x2, y2, paint);
}

void KGraphicSoft::DrawPoint(float x, float y, float r, float g, float b, float a) {
    KSoftFrame* frame = SoftFrame();
    if (!frame || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e7f ||
        std::fabs(y) > 1e7f)
        return;
    SoftPaint paint = BlendedPaint(BlendSource(), BlendDestination(), r, g, b, a);
    float fx = x, fy = y;
    // Only a point is moved through the view transform here, before it is floored to a pixel. The
    // six products are skipped when the view is the identity.
    if (!frame->viewIdentity) {
        fx = frame->view[0] * x + frame->view[1] * y + frame->view[2];
        fy = frame->view[3] * x + frame->view[4] * y + frame->view[5];
    }
    // Floor rather than a cast toward zero, so -0.5 lands on pixel -1, not 0.
    RasterPixel(*frame, static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)), paint);
}

bool KGraphicSoft::CaptureScreen(CapturePixelCallback callback) {
    KSoftFrame* frame = SoftFrame();
    if (!frame || frame->pixels.empty()) return false;
    // The callback gets a copy, so any change it makes stays out of the frame.
    std::vector<uint32_t> copy = frame->pixels;
    if (callback) callback(copy.data(), frame->width, frame->height);
    // The frame goes row by row into the top left of a power-of-two square, with the rest clear
    // (0). After the upload, the picture's size is set back to the frame's.
    int side = TextureSideFor(frame->width, frame->height);
    std::vector<uint32_t> square(static_cast<size_t>(side) * side, 0);
    for (int y = 0; y < frame->height; ++y)
        std::copy_n(copy.data() + static_cast<size_t>(y) * frame->width, frame->width,
                    square.data() + static_cast<size_t>(y) * side);
    ReleaseImage();
    if (!UploadImage(square.data(), side, side, true, true, nullptr)) return false;
    imageWidth = static_cast<float>(frame->width);
    imageHeight = static_cast<float>(frame->height);
    return true;
}

void KGraphicSoft::CopyScreenRegion(int x, int y, int width, int height) {
    KSoftFrame* frame = SoftFrame();
    if (!frame || texels.empty()) return;
    // The texels are about to change, so the samples kept from them are cleared first.
    samples.Clear();
    int x1 = std::max(x, 0), y1 = std::max(y, 0);
    // The region is clipped to the frame and to the texture's square, and an empty range runs the
    // loops zero times. For example, x = -10 with width 30 gives columns 0 to 20.
    int x2 = std::min({x + width, frame->width, textureSide});
    int y2 = std::min({y + height, frame->height, textureSide});
    for (int row = y1; row < y2; ++row)
        for (int col = x1; col < x2; ++col)
            texels[static_cast<size_t>(row) * textureSide + col] =
                frame->pixels[static_cast<size_t>(row) * frame->width + col];
}
