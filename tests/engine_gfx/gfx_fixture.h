// SPDX-License-Identifier: GPL-3.0-or-later
/** @file gfx_fixture.h A headless window of either renderer for the picture, font and
 *  window tests, and small helpers to read the frame back. */
#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphic.h"
#include "engine/window.h"

struct Rgb {
    int r, g, b;
};

inline Rgb ToRgb(uint32_t p) {
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff)};
}

// The whole frame cleared to one colour, with the view over all of it.
inline void ClearFrame(KDisplayWindow& window, float r, float g, float b) {
    window.SetBackgroundColor(r, g, b, 1);
    window.SetView(0, 0, 0, 1, true);
}

inline std::vector<uint32_t> ReadWholeFrame(KDisplayWindow& window) {
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(window.ReadFrame(&pixels));
    return pixels;
}

// The window made w x h and told so, as the desktop would tell it.
inline void ResizeWindow(KDisplayWindow& window, int w, int h) {
    SDL_SetWindowSize(window.WindowHandle(), w, h);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    window.HandleEvent(resized);
}

// Runs every test of a suite once with OpenGL and once with the software renderer.
class RendererTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(GetParam(), false));
        ASSERT_TRUE(window);
        if (!window->OpenGameWindow(800, 600, 32, true, "test")) {
            window.reset();
            if (GetParam()) GTEST_SKIP() << "no OpenGL context can be had here";
            FAIL() << "the software window did not open";
        }
        window->SetFrameRateLimit(-1); // tests never wait for the display
        Clear(0, 0, 0);
    }
    void TearDown() override { window.reset(); }

    void Clear(float r, float g, float b) { ClearFrame(*window, r, g, b); }
    std::vector<uint32_t> Frame() { return ReadWholeFrame(*window); }
    Rgb At(int x, int y) { return ToRgb(Frame()[static_cast<size_t>(y) * 800 + x]); }

    // A picture of one colour, made from pixels the test keeps alive.
    std::unique_ptr<KGraphicBase> Solid(int w, int h, uint32_t argb) {
        pixelStore.emplace_back(static_cast<size_t>(w) * h, argb);
        std::unique_ptr<KGraphicBase> picture(CreateGraphic());
        EXPECT_TRUE(picture->MakeImageFromPixels(pixelStore.back().data(), w, h, true));
        return picture;
    }

    std::unique_ptr<KDisplayWindow> window;
    std::vector<std::vector<uint32_t>> pixelStore;
};

inline std::string RendererName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "OpenGL" : "Software";
}

#define INSTANTIATE_FOR_BOTH_RENDERERS(suite)                                                      \
    INSTANTIATE_TEST_SUITE_P(Renderers, suite, ::testing::Values(true, false), RendererName)

// A fresh folder under the build's temporary area, removed with the object.
class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/korvanta_gfx_XXXXXX";
        const char* made = mkdtemp(pattern);
        path = made ? made : "/tmp";
    }
    ~TempFolder() {
        std::string command = "rm -rf '" + path + "'";
        if (path != "/tmp") (void)std::system(command.c_str());
    }
    std::string File(const char* name) const { return path + "/" + name; }
    std::string path;
};
