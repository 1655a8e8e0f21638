// SPDX-License-Identifier: GPL-3.0-or-later
/** @file graphic_soft.h The software renderer: pictures drawn by the CPU into a frame
 *  buffer of our own, pixel for pixel as the OpenGL renderer draws them. */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/graphic.h"
#include "engine/soft_sample_cache.h"

// The frame every software picture draws into: 0xAARRGGBB pixels, top row first, with
// the clip rectangle (x2, y2 exclusive) and the view transform of the window.
struct KSoftFrame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    int clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
    // x' = a x + b y + c, y' = d x + e y + f
    float view[6] = {1, 0, 0, 0, 1, 0};
    bool viewIdentity = true;

    void Resize(int w, int h);
    void ResetClip();
    void SetClip(int x1, int y1, int x2, int y2);
    void Clear(uint32_t colour);
};

// The current frame of the software renderer (set by its window; tests set their own).
void SetSoftFrame(KSoftFrame* frame);
KSoftFrame* SoftFrame();

class KGraphicSoft : public KGraphicBase {
public:
    KGraphicSoft() = default;
    ~KGraphicSoft() override;
    void SetSmoothFiltering(bool on) override { smooth = on; }
    void FillRectangle(float x1, float y1, float x2, float y2, float r, float g, float b,
                       float a) override;
    void DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                  float a) override;
    void DrawPoint(float x, float y, float r, float g, float b, float a) override;
    bool CaptureScreen(CapturePixelCallback callback) override;
    void SetTextureWrap(bool repeat) override { wrap = repeat; }
    void CopyScreenRegion(int x, int y, int width, int height) override;
    void BindRepeating() override { wrap = true; }

    const std::vector<uint32_t>& Texels() const { return texels; }
    // How many stretched draws of this picture are kept sampled (for the tests).
    size_t KeptStretches() const { return samples.Size(); }

protected:
    bool UploadTexture(const uint32_t* source, int side, int width, int height) override;
    bool TakeTexture(std::vector<uint32_t>& source, int side, int width, int height) override;
    void FreeTexture() override;
    void DrawQuad(const Vertex quad[4], DrawMode mode, const float colour[4]) override;

private:
    std::vector<uint32_t> texels;
    SoftSampleCache samples; // forgotten whenever the texels change
};
