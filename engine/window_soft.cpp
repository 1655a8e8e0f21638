// SPDX-License-Identifier: GPL-3.0-or-later
/** @file window_soft.cpp The software renderer's game window. */
#include "engine/window_soft.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/graphic.h"
#include "engine/soft_raster.h"

// FreeOwnPointer runs before anything else is torn down. The texture goes before the renderer that
// made it, and the renderer before the SDL window it draws into.
KDisplayWindowSoft::~KDisplayWindowSoft() {
    FreeOwnPointer();
    // The rasteriser's target is cleared only when it is this window's frame, so a later draw
    // cannot reach the destroyed frame and another frame set elsewhere stays in place.
    if (SoftFrame() == &frame) SetSoftFrame(nullptr);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
    DestroySdlWindow();
}

bool KDisplayWindowSoft::OpenGameWindow(int w, int h, int bits, bool windowed, const char* title) {
    // Refused while a window is already open, and for a size outside 1..16384 on either side.
    if (window || w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    depth = bits;
    SetScreenSize(w, h, bits);
    if (!CreateSdlWindow(w, h, windowed, title, 0)) return false;
    // Tries the first renderer SDL offers, then falls back to SDL's software renderer.
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer)
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    w, h);
    // On any failure, whatever was made is destroyed again, so no half-opened window is left and
    // the `window` test above lets a later call try again.
    if (!renderer || !texture) {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        texture = nullptr;
        renderer = nullptr;
        DestroySdlWindow();
        return false;
    }
    KeepGraphicsDriverLoaded();
    SDL_RendererInfo info;
    // Vsync is set only when the renderer answered the info query.
    swapControl = SDL_GetRendererInfo(renderer, &info) == 0;
    if (swapControl) SDL_RenderSetVSync(renderer, vsyncOff ? 0 : 1);
    hardwareAccelerated = false;
    frame.Resize(w, h);
    // Read-backs return the frame as drawn, because the frame is its own buffer of exactly w x h.
    frameOffscreen = true;
    SetSoftFrame(&frame);
    PlaceFrame();
    SwapFrame();
    ResetView();
    return true;
}

void KDisplayWindowSoft::SetView(float offsetX, float offsetY, float angle, float zoom,
                                 bool clear) {
    // Before the window opens the frame has no pixels, so there is nothing to set.
    if (frame.pixels.empty()) return;
    // Each view reselects this frame as the draw target and starts again from the full frame with
    // no clip.
    SetSoftFrame(&frame);
    frame.ResetClip();
    if (clear) {
        // Packed as ARGB to match the texture format: background[3] (alpha) in the top byte, then
        // [0], [1] and [2].
        uint32_t colour = (uint32_t(ColourByte(background[3])) << 24) |
                          (uint32_t(ColourByte(background[0])) << 16) |
                          (uint32_t(ColourByte(background[1])) << 8) | ColourByte(background[2]);
        frame.Clear(colour);
    }
    // The plain view needs no matrix, and the old one is left unused.
    if (angle == 0 && zoom == 1 && offsetX == 0 && offsetY == 0) {
        frame.viewIdentity = true;
        return;
    }
    // About the frame centre: turned counter-clockwise on screen, zoomed, then moved by
    // the offsets (in frame pixels at that zoom).
    double radians = angle * M_PI / 180.0, c = std::cos(radians), s = std::sin(radians);
    double cx = width / 2.0, cy = height / 2.0;
    // Dividing by zoom makes the offsets frame pixels after zooming: offsetX 20 at zoom 2 gives tx
    // 10, and with angle 0 on a 640-wide frame the centre x 320 maps to 320 + 2 * (320 + 10 - 320)
    // = 340. A zoom of 0 gets no offset rather than a division by zero.
    double tx = zoom != 0 ? offsetX / zoom : 0, ty = zoom != 0 ? offsetY / zoom : 0;
    double a = zoom * c, b = zoom * s, d = -zoom * s, e = zoom * c;
    // The matrix is centre + rotate-and-zoom(point + t - centre), written as an affine row pair.
    double px = tx - cx, py = ty - cy;
    frame.view[0] = static_cast<float>(a);
    frame.view[1] = static_cast<float>(b);
    frame.view[2] = static_cast<float>(cx + a * px + b * py);
    frame.view[3] = static_cast<float>(d);
    frame.view[4] = static_cast<float>(e);
    frame.view[5] = static_cast<float>(cy + d * px + e * py);
    frame.viewIdentity = false;
}

void KDisplayWindowSoft::SetClipRectangle(int x1, int y1, int x2, int y2) {
    frame.SetClip(x1, y1, x2, y2);
}

void KDisplayWindowSoft::DrawFade(float alpha) {
    KGraphicBase::Vertex quad[4] = {{0, 0, 0, 0},
                                    {float(width), 0, 0, 0},
                                    {float(width), float(height), 0, 0},
                                    {0, float(height), 0, 0}};
    // An untextured black quad over the whole frame, blended with the fade's alpha, darkens
    // everything already drawn.
    SoftPaint paint;
    paint.blend = true;
    paint.r = paint.g = paint.b = 0;
    paint.a = ColourByte(alpha);
    RasterQuad(frame, quad, nullptr, paint);
}

void KDisplayWindowSoft::SwapFrame() {
    if (!renderer || !texture) return;
    // Pitch is width * 4 because ARGB8888 uses four bytes per pixel.
    SDL_UpdateTexture(texture, nullptr, frame.pixels.data(), width * 4);
    int ow = width, oh = height;
    // The output can differ from the window size, so the placement is worked out again at every
    // present.
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    FrameRect r = ScaledFrameRect(ow, oh, width, height, frameScaling);
    SDL_SetTextureScaleMode(texture,
                            PresentIsSharp(r) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_Rect target{r.x, r.y, r.width, r.height};
    // Clearing to black first fills whatever the scaled frame leaves uncovered.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

bool KDisplayWindowSoft::ReadFrame(std::vector<uint32_t>* pixels) {
    if (frame.pixels.empty()) return false;
    *pixels = frame.pixels;
    return true;
}

void KDisplayWindowSoft::SetFrameRateLimit(int fps) {
    KDisplayWindow::SetFrameRateLimit(fps);
    // A negative limit also turns vsync off. Other limits leave vsync as it was set when the
    // window opened.
    if (renderer && fps < 0) SDL_RenderSetVSync(renderer, 0);
}
