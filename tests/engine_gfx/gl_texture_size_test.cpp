// SPDX-License-Identifier: GPL-3.0-or-later
/** @file gl_texture_size_test.cpp Textures no larger than a picture needs draw the same
 *  pixels as its whole power-of-two square. */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/graphic_gl.h"
#include "tests/engine_gfx/gfx_fixture.h"

namespace {

// Neither side is a power of two, so the square texture (64 by 64) and the picture-sized texture
// (64 by 32) differ in size.
constexpr int PICTURE_W = 37, PICTURE_H = 21;

// A plain fixture rather than RendererTest, because only the OpenGL renderer is tested and the
// whole test is skipped when no context opens.
class GLTextureSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument of 0 keeps a video driver that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(true, false));
        ASSERT_TRUE(window);
        if (!window->OpenGameWindow(800, 600, 32, true, "test")) {
            window.reset();
            GTEST_SKIP() << "no OpenGL context can be had here";
        }
        window->SetFrameRateLimit(-1);
        // A busy picture with see-through parts, so edges and filtering show.
        pixels.resize(static_cast<size_t>(PICTURE_W) * PICTURE_H);
        // About a quarter of the pixels, those where (7x + 3y) % 4 is 0, get alpha 0x40 and the
        // rest are opaque; red grows 6 per column, green 12 per row, and blue is (x ^ y) * 8
        // masked to a byte. For example, pixel (1, 0) is opaque with red 6, green 0 and blue 8.
        for (int y = 0; y < PICTURE_H; ++y)
            for (int x = 0; x < PICTURE_W; ++x)
                pixels[static_cast<size_t>(y) * PICTURE_W + x] =
                    (static_cast<uint32_t>((x * 7 + y * 3) % 4 == 0 ? 0x40 : 0xff) << 24) |
                    static_cast<uint32_t>(x * 6) << 16 | static_cast<uint32_t>(y * 12) << 8 |
                    static_cast<uint32_t>((x ^ y) * 8 & 0xff);
    }
    void TearDown() override {
        // The square-texture setting is set through a free function, so it is switched off here
        // even when the test stops early and cannot leak into later tests.
        ForceGLSquareTextures(false);
        window.reset();
    }

    // Every picture is made from the same pixels member, which lives as long as the fixture.
    std::unique_ptr<KGraphicBase> Picture() {
        std::unique_ptr<KGraphicBase> picture(CreateGraphic());
        EXPECT_TRUE(picture->MakeImageFromPixels(pixels.data(), PICTURE_W, PICTURE_H, true));
        return picture;
    }

    // Every way a picture is drawn, reaching past its edges; returns the frame and the size of
    // the plain picture's texture.
    std::vector<uint32_t> DrawScene(int* storedWidth, int* storedHeight) {
        // A non-black background lets the see-through pixels blend visibly.
        ClearFrame(*window, 0.2f, 0.3f, 0.4f);
        auto sharp = Picture();
        // The region reaches 6 pixels past the picture's right and bottom edges, so whatever lies
        // outside the picture inside the texture would show.
        sharp->DrawRegionBlended(0, 0, PICTURE_W + 6, PICTURE_H + 6, 10, 10);
        sharp->DrawRegionTransformed(0, 0, PICTURE_W, PICTURE_H, 100, 20, 33, 2.5f, false, true);
        auto smooth = Picture();
        smooth->SetSmoothFiltering(true);
        smooth->DrawRegionStretched(0, 0, PICTURE_W, PICTURE_H, 200, 10, 420, 150, 1, 0, false,
                                    false, 0, 0);
        smooth->DrawRegionBlendedTransformed(-2, -2, PICTURE_W + 2, PICTURE_H + 2, 500, 200, 17,
                                             3.3f, 0.8f, true, false, 0, 0);
        auto repeated = Picture(); // repeats only once made
        repeated->SetTextureWrap(true);
        repeated->DrawRegionStretched(-20, -10, 90, 70, 10, 300, 230, 460, 1, 0, false, false, 0,
                                      0);
        auto copied = Picture(); // the frame copied past the picture's edge
        // Copies a 64 by 64 block of the frame, larger than the 37 by 21 picture.
        copied->CopyScreenRegion(0, 0, 64, 64);
        copied->DrawRegion(0, 0, 64, 64, 300, 400);
        *storedWidth = dynamic_cast<KGraphicGL&>(*sharp).StoredWidth();
        *storedHeight = dynamic_cast<KGraphicGL&>(*sharp).StoredHeight();
        return ReadWholeFrame(*window);
    }

    std::unique_ptr<KDisplayWindow> window;
    std::vector<uint32_t> pixels;
};

// Draws the same scene once with square textures forced and once with picture-sized ones, then
// requires every pixel of the two frames to match.
TEST_F(GLTextureSizeTest, PictureSizedTexturesDrawWhatSquaresDraw) {
    int squareWidth = 0, ownWidth = 0, squareHeight = 0, ownHeight = 0;
    ForceGLSquareTextures(true);
    std::vector<uint32_t> square = DrawScene(&squareWidth, &squareHeight);
    ForceGLSquareTextures(false);
    std::vector<uint32_t> own = DrawScene(&ownWidth, &ownHeight);
    EXPECT_EQ(squareWidth, 64);
    EXPECT_EQ(squareHeight, 64);
    EXPECT_EQ(ownWidth, 64); // 37 wide and a clear column
    EXPECT_EQ(ownHeight, 32);
    ASSERT_EQ(own.size(), square.size());
    size_t differing = 0;
    for (size_t i = 0; i < own.size(); ++i) differing += own[i] != square[i];
    EXPECT_EQ(differing, 0u);
    // More than 200 distinct colours shows the scene really was drawn, so the match is not between
    // two blank frames.
    EXPECT_GT(std::set<uint32_t>(own.begin(), own.end()).size(), 200u) << "a busy frame";
}

} // namespace
