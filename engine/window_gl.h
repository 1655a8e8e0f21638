// SPDX-License-Identifier: GPL-3.0-or-later
/** @file window_gl.h The game window of the OpenGL renderer: an SDL window with an
 *  OpenGL compatibility-profile context. */
#pragma once
#include "engine/window.h"

// The frame target's depth buffer attached (on) while 3D is drawn and taken off after: a
// frame without one keeps CPU rasterisers on their fast path for flat rectangles. Nothing
// where the frame has no target of its own or no depth buffer.
void UseGLFrameDepth(bool on);

class KDisplayWindowGL : public KDisplayWindow {
public:
    explicit KDisplayWindowGL(bool withDepthBuffer) : KDisplayWindow(true, withDepthBuffer) {}
    ~KDisplayWindowGL() override;
    bool OpenGameWindow(int width, int height, int depth, bool windowed,
                        const char* title) override;
    void SetView(float offsetX, float offsetY, float angle, float zoom, bool clear) override;
    void SetClipRectangle(int x1, int y1, int x2, int y2) override;
    bool ReadFrame(std::vector<uint32_t>* pixels) override;
    bool IsHardwareAccelerated() override;

protected:
    void PlaceFrame() override;
    void SwapFrame() override;
    void DrawFade(float alpha) override;

private:
    bool CreateContext(int w, int h, bool windowed, const char* title, bool full);
    // The frame is drawn into an offscreen target of exactly width x height and scaled onto
    // the window at the present, so a read-back (a screenshot, a copy of the screen) is the
    // frame as drawn whatever the window's size. False where the driver has no framebuffer
    // objects: the frame is then drawn straight into the scaled window.
    bool MakeFrameTarget();
    void FreeFrameTarget();
    void* context = nullptr;
    FrameRect drawablePlacement{0, 0, 0, 0};
    int drawableHeight = 0;
    bool vsyncOn = false;
    unsigned frameTarget = 0;   // the framebuffer object, 0 when drawing into the window
    unsigned colourTexture = 0; // what it draws into
    unsigned depthBuffer = 0;   // its renderbuffer
};
