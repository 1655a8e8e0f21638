// SPDX-License-Identifier: GPL-3.0-or-later
/** @file graphic_gl.h Pictures of the OpenGL renderer: one power-of-two square texture
 *  each, drawn in immediate mode. */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/graphic.h"

// Where the 800x600 frame lies in the window's drawable (letterboxing), in GL window
// coordinates; the window sets it whenever its size changes.
void SetGLFrameViewport(int x, int y, int width, int height);
void GLFrameViewport(int* x, int* y, int* width, int* height);
// The frame as 0xAARRGGBB pixels, top row first, at the screen size (resampled when the
// window shows it at another size). False without a current context.
bool ReadGLFrame(std::vector<uint32_t>* pixels);

class KGraphicGL : public KGraphicBase {
public:
    KGraphicGL();
    ~KGraphicGL() override;
    void SetSmoothFiltering(bool on) override;
    void FillRectangle(float x1, float y1, float x2, float y2, float r, float g, float b,
                       float a) override;
    void DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                  float a) override;
    void DrawPoint(float x, float y, float r, float g, float b, float a) override;
    bool CaptureScreen(CapturePixelCallback callback) override;
    void SetTextureWrap(bool repeat) override;
    void WaitForRenderer() override;
    void CopyScreenRegion(int x, int y, int width, int height) override;
    void BindRepeating() override;

protected:
    bool UploadTexture(const uint32_t* texels, int side) override;
    void FreeTexture() override;
    void DrawQuad(const Vertex quad[4], DrawMode mode, const float colour[4]) override;

private:
    void Bind();
    unsigned textureId = 0;
};
