// SPDX-License-Identifier: GPL-3.0-or-later
/** @file window_soft.h The game window of the software renderer: an SDL window showing
 *  the frame our own renderer draws on the CPU. */
#pragma once
#include "engine/graphic_soft.h"
#include "engine/window.h"

struct SDL_Renderer;
struct SDL_Texture;

class KDisplayWindowSoft : public KDisplayWindow {
public:
    explicit KDisplayWindowSoft(bool withDepthBuffer) : KDisplayWindow(false, withDepthBuffer) {}
    ~KDisplayWindowSoft() override;
    bool OpenGameWindow(int width, int height, int depth, bool windowed,
                        const char* title) override;
    void SetView(float offsetX, float offsetY, float angle, float zoom, bool clear) override;
    void SetClipRectangle(int x1, int y1, int x2, int y2) override;
    bool ReadFrame(std::vector<uint32_t>* pixels) override;
    void SetFrameRateLimit(int fps) override;
    KSoftFrame& Frame() { return frame; }

protected:
    void SwapFrame() override;
    void DrawFade(float alpha) override;

private:
    KSoftFrame frame;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};
