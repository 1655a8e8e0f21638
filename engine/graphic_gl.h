// SPDX-License-Identifier: GPL-3.0-or-later
/** @file graphic_gl.h Pictures of the OpenGL renderer: one texture each, no larger along
 *  either side than the picture and a clear edge need, in powers of two. */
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
// Makes every texture made from now on the picture's whole power-of-two square (true), or
// only as large as it needs (false, the default); the tests compare the two.
void ForceGLSquareTextures(bool on);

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
    // The texture's size as GL holds it (for the tests).
    int StoredWidth() const { return texelsWide; }
    int StoredHeight() const { return texelsHigh; }

protected:
    bool UploadTexture(const uint32_t* texels, int side, int width, int height) override;
    void FreeTexture() override;
    void DrawQuad(const Vertex quad[4], DrawMode mode, const float colour[4]) override;

private:
    void Bind();
    // Makes a texture smaller than its square the whole square, clear where the picture is
    // not: repeating and copies into the square count on texels past the picture's edge.
    bool GrowToSquare();
    unsigned textureId = 0;
    int texelsWide = 0, texelsHigh = 0; // the texture as GL holds it
};
