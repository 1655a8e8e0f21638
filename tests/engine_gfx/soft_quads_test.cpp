// SPDX-License-Identifier: GPL-3.0-or-later
/** @file soft_quads_test.cpp The software renderer's quads: turned and zoomed pictures
 *  land texel for texel, neighbouring quads share their edge without a gap or a pixel
 *  drawn twice, translucent draws blend every pixel by the rule, and texel coordinates
 *  past any sense draw nothing; a stretch drawn again draws what sampling afresh draws. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/graphic.h"
#include "engine/graphic_soft.h"
#include "engine/soft_sample_cache.h"

namespace {

constexpr int W = 320, H = 240;

// A frame of our own for the software pictures, apart from any window.
class SoftQuads : public ::testing::Test {
protected:
    void SetUp() override {
        previousFrame = SoftFrame();
        previousOpenGL = OpenGLRenderer();
        SetOpenGLRenderer(false);
        SetScreenSize(W, H, 32);
        frame.Resize(W, H);
        SetSoftFrame(&frame);
    }
    void TearDown() override {
        SetSoftFrame(previousFrame);
        SetOpenGLRenderer(previousOpenGL);
    }
    // A picture whose texel (x, y) has the colour pixel(x, y); the pixels stay alive.
    template <class Pixel>
    std::unique_ptr<KGraphicBase> Picture(int w, int h, Pixel pixel) {
        store.emplace_back(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) store.back()[static_cast<size_t>(y) * w + x] = pixel(x, y);
        std::unique_ptr<KGraphicBase> picture(CreateGraphic());
        EXPECT_TRUE(picture->MakeImageFromPixels(store.back().data(), w, h, true));
        return picture;
    }
    uint32_t At(int x, int y) const { return frame.pixels[static_cast<size_t>(y) * W + x]; }

    KSoftFrame frame;
    std::vector<std::vector<uint32_t>> store;
    KSoftFrame* previousFrame = nullptr;
    bool previousOpenGL = true;
};

// Every texel of its own colour, opaque.
uint32_t Numbered(int x, int y) {
    return 0xff000000u | (static_cast<uint32_t>(x) << 16) | (static_cast<uint32_t>(y) << 8) | 77;
}

uint32_t Blend(uint32_t s, uint32_t d, uint32_t alpha) {
    auto product = [](uint32_t x, uint32_t y) {
        uint32_t t = x * y + 128;
        return (t + (t >> 8)) >> 8;
    };
    uint32_t a = product(s >> 24, alpha), out = 0;
    s = (a << 24) | (s & 0xffffff);
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t t = ((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255 - a) + 128;
        out |= ((t + (t >> 8)) >> 8) << shift;
    }
    return out;
}

} // namespace

TEST_F(SoftQuads, AQuarterTurnLandsEveryTexelWhereTheTurnTakesIt) {
    auto picture = Picture(16, 12, Numbered);
    frame.Clear(0xff000000u);
    // Turned counter-clockwise about the centre (108, 106): texel (i, j) lands on pixel
    // (102 + j, 113 - i).
    picture->DrawRegionTransformed(0, 0, 16, 12, 100, 100, 90, 1, false, false);
    int drawn = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int i = 113 - y, j = x - 102;
            bool covered = i >= 0 && i < 16 && j >= 0 && j < 12;
            ASSERT_EQ(At(x, y), covered ? Numbered(i, j) : 0xff000000u) << x << "," << y;
            drawn += covered;
        }
    EXPECT_EQ(drawn, 16 * 12);
}

TEST_F(SoftQuads, HalfATurnIsTheUprightDrawReadBackwardsWrappedClampedOrSmooth) {
    // A source region twice the picture: past its edge the texels repeat (wrap) or the
    // edge texel stretches (clamp).
    auto colour = [](int x, int y) {
        return 0xff000000u | static_cast<uint32_t>(x * 31) << 16 |
               static_cast<uint32_t>(y * 29) << 8;
    };
    auto picture = Picture(8, 8, colour);
    for (int mode = 0; mode < 3; ++mode) {
        picture->SetTextureWrap(mode == 0);
        picture->SetSmoothFiltering(mode == 2);
        frame.Clear(0xff000000u);
        picture->DrawRegionTransformed(-4, -3, 12, 13, 40, 40, 0, 1, false, false);
        std::vector<uint32_t> upright = frame.pixels;
        frame.Clear(0xff000000u);
        picture->DrawRegionTransformed(-4, -3, 12, 13, 40, 40, 180, 1, false, false);
        // The 16 x 16 quad turns about (48, 48). Smooth sampling at a texel's centre may
        // lean a hair to its neighbour: a level at most.
        int tolerance = mode == 2 ? 1 : 0;
        for (int y = 30; y < 70; ++y)
            for (int x = 30; x < 70; ++x) {
                uint32_t turned = At(x, y),
                         read = upright[static_cast<size_t>(95 - y) * W + (95 - x)];
                for (int shift = 0; shift < 32; shift += 8)
                    ASSERT_LE(std::abs(static_cast<int>((turned >> shift) & 0xff) -
                                       static_cast<int>((read >> shift) & 0xff)),
                              tolerance)
                        << "mode " << mode << " at " << x << "," << y;
            }
        // The region's first pixel is texel (-4, -3): wrapped (4, 5), clamped (0, 0).
        uint32_t first = upright[static_cast<size_t>(40) * W + 40];
        if (mode == 0) {
            EXPECT_EQ(first, colour(4, 5));
        } else if (mode == 1) {
            EXPECT_EQ(first, colour(0, 0));
        }
    }
}

TEST_F(SoftQuads, ZoomTwoMakesEachTexelATwoByTwoBlock) {
    auto picture = Picture(4, 4, Numbered);
    for (bool turned : {false, true}) {
        frame.Clear(0xff000000u);
        // A turn of a whole circle takes the turned path yet lands where no turn would.
        picture->DrawRegionBlendedTransformed(0, 0, 4, 4, 50, 50, turned ? 360.0f : 0.0f, 2, 1,
                                              false, false);
        for (int y = 46; y < 60; ++y)
            for (int x = 46; x < 60; ++x) {
                bool covered = x >= 48 && x < 56 && y >= 48 && y < 56;
                uint32_t expected = covered ? Numbered((x - 48) / 2, (y - 48) / 2) : 0xff000000u;
                ASSERT_EQ(At(x, y), expected) << (turned ? "turned " : "") << x << "," << y;
            }
    }
}

TEST_F(SoftQuads, SmoothZoomRampsFromOneColumnToTheNext) {
    // Two dark columns then two light ones, filling the whole texture square.
    auto picture = Picture(4, 4, [](int x, int) { return x < 2 ? 0xff000000u : 0xffffffffu; });
    picture->SetSmoothFiltering(true);
    frame.Clear(0xff000000u);
    picture->DrawRegionBlendedTransformed(0, 0, 4, 4, 100, 100, 0, 8, 1, false, false);
    // The quad spans x 86..118; centre row 102.
    int previous = -1;
    for (int x = 86; x < 118; ++x) {
        int level = static_cast<int>(At(x, 102) & 0xff);
        EXPECT_GE(level, previous) << "the ramp goes back at " << x;
        previous = level;
    }
    EXPECT_EQ(At(86, 102) & 0xff, 0u);
    EXPECT_EQ(At(117, 102) & 0xff, 255u);
    int middle = static_cast<int>(At(101, 102) & 0xff) + static_cast<int>(At(102, 102) & 0xff);
    EXPECT_NEAR(middle / 2, 128, 20) << "half way between the columns is half way in colour";
}

TEST_F(SoftQuads, QuadsSharingAnEdgeCoverEachPixelOnce) {
    // Added light: a pixel drawn twice would come out twice as bright. The shared edges run
    // through pixel centres, where only the tie rule decides which quad draws the pixel.
    auto picture = Picture(4, 4, [](int, int) { return 0xff404040u; });
    picture->SetBlendPreset(4); // source alpha, one
    struct Point {
        float x, y;
    };
    struct Case {
        const char* name;
        Point left[4], right[4];
        int expectedCover;
        Point edgeStart; // the shared edge's first pixel and its step from row to row
        int edgeRows, edgeStepX, edgeStepY;
    };
    const Case cases[] = {
        {"upright",
         {{30.5f, 20}, {100.5f, 20}, {100.5f, 200}, {30.5f, 200}},
         {{100.5f, 20}, {171, 20}, {171, 200}, {100.5f, 200}},
         141 * 180,
         {100, 20},
         180,
         0,
         1},
        {"slanted",
         {{10.5f, 20.5f}, {100.5f, 20.5f}, {190.5f, 200.5f}, {100.5f, 200.5f}},
         {{100.5f, 20.5f}, {180.5f, 20.5f}, {270.5f, 200.5f}, {190.5f, 200.5f}},
         170 * 180,
         {100, 20},
         90,
         1,
         2},
    };
    for (const Case& c : cases) {
        frame.Clear(0xff000000u);
        for (const Point* q : {c.left, c.right})
            picture->DrawQuadMapped(0, 0, 4, 0, 4, 4, 0, 4, q[0].x, q[0].y, q[1].x, q[1].y, q[2].x,
                                    q[2].y, q[3].x, q[3].y);
        int covered = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint32_t level = At(x, y) & 0xff;
                ASSERT_TRUE(level == 0 || level == 0x40)
                    << c.name << " pixel " << x << "," << y << " level " << level;
                covered += level == 0x40;
            }
        EXPECT_EQ(covered, c.expectedCover) << c.name;
        for (int k = 0; k < c.edgeRows; ++k) {
            int x = static_cast<int>(c.edgeStart.x) + k * c.edgeStepX,
                y = static_cast<int>(c.edgeStart.y) + k * c.edgeStepY;
            ASSERT_EQ(At(x, y) & 0xff, 0x40u) << c.name << " gap on the edge at " << x << "," << y;
        }
    }
}

TEST_F(SoftQuads, TranslucentDrawsBlendEveryPixelByTheRuleInsideTheClipOnly) {
    std::mt19937 random(3);
    auto picture = Picture(40, 30, [&](int x, int) {
        uint32_t alpha = x % 3 == 0 ? 255 : (x % 3 == 1 ? 0 : random() & 0xff);
        return (alpha << 24) | (random() & 0xffffff);
    });
    const std::vector<uint32_t>& texels = store.back();
    for (float alpha : {1.0f, 0.6f}) {
        for (uint32_t& p : frame.pixels) p = random();
        frame.SetClip(30, 25, 300, 200);
        std::vector<uint32_t> before = frame.pixels;
        // Partly left of the clip and partly above it.
        picture->DrawRegionBlendedTransformed(0, 0, 40, 30, 12, 10, 0, 1, alpha, false, false);
        uint32_t a = alpha == 1.0f ? 255 : 153;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                bool inside = x >= 12 && x < 52 && y >= 10 && y < 40 && x >= 30 && y >= 25;
                size_t at = static_cast<size_t>(y) * W + x;
                uint32_t expected =
                    inside
                        ? Blend(texels[static_cast<size_t>(y - 10) * 40 + (x - 12)], before[at], a)
                        : before[at];
                ASSERT_EQ(frame.pixels[at], expected)
                    << "alpha " << alpha << " at " << x << "," << y;
            }
        frame.ResetClip();
    }
}

TEST_F(SoftQuads, TexelCoordinatesPastAnySenseDrawNothing) {
    auto picture = Picture(8, 8, Numbered);
    picture->SetTextureWrap(true);
    frame.Clear(0xff000000u);
    const std::vector<uint32_t> before = frame.pixels;
    picture->DrawRegion(1e30f, 0, 1e30f + 8, 8, 10, 10, false, false);
    picture->DrawRegionTransformed(0, -3e9f, 8, 3e9f, 10, 10, 30, 1, false, false);
    picture->DrawRegionStretched(-1e20f, 0, 1e20f, 8, 0, 0, 100, 100, 1, 0, false, false, 0, 0);
    picture->DrawQuadMapped(0, 0, 1e38f, 0, 1e38f, 8, 0, 8, 10, 10, 50, 10, 50, 50, 10, 50);
    EXPECT_EQ(frame.pixels, before);
    // Coordinates that still name texels draw as before.
    picture->DrawRegion(0, 0, 8, 8, 10, 10, false, false);
    EXPECT_EQ(At(10, 10), Numbered(0, 0));
}

// A smooth stretch drawn again in the same place is blended from what it sampled the first
// time: it must draw exactly what sampling afresh draws, under any tint or clip, and must see
// new texels at once.
TEST_F(SoftQuads, AStretchDrawnAgainDrawsWhatSamplingAfreshDraws) {
    std::mt19937 random(5);
    std::vector<uint32_t> texels(50 * 40);
    for (uint32_t& p : texels) p = random();
    std::vector<uint32_t> background(frame.pixels.size());
    for (uint32_t& p : background) p = random();
    std::unique_ptr<KGraphicBase> kept(CreateGraphic());
    auto upload = [&](KGraphicBase& picture) {
        ASSERT_TRUE(picture.MakeImageFromPixels(texels.data(), 50, 40, true));
        picture.SetSmoothFiltering(true);
    };
    auto draw = [&](KGraphicBase& picture, float r) {
        frame.pixels = background;
        picture.SetTint(r, 0.4f, 0.9f, 1);
        picture.DrawRegionStretched(3, 2, 47, 38, 20.5f, 11, 163, 130, 0.8f, 0, false, false, 0, 0);
        return frame.pixels;
    };
    // The reference is a picture made anew for every draw, so nothing it draws was kept.
    auto drawAfresh = [&](float r) {
        std::unique_ptr<KGraphicBase> fresh(CreateGraphic());
        upload(*fresh);
        return draw(*fresh, r);
    };
    upload(*kept);
    draw(*kept, 1); // sampled and kept
    EXPECT_EQ(static_cast<KGraphicSoft&>(*kept).KeptStretches(), 1u);
    EXPECT_EQ(draw(*kept, 0.3f), drawAfresh(0.3f)) << "another tint";
    frame.SetClip(40, 30, 120, 90);
    EXPECT_EQ(draw(*kept, 1), drawAfresh(1)) << "inside a clip";
    EXPECT_EQ(draw(*kept, 1), drawAfresh(1)) << "again inside the clip";
    frame.ResetClip();
    // New texels: the old samples are forgotten.
    for (uint32_t& p : texels) p = random();
    upload(*kept);
    EXPECT_EQ(draw(*kept, 1), drawAfresh(1)) << "new texels";
}

// A stretch that moves every frame would keep a block a frame; what is kept stays bounded.
TEST_F(SoftQuads, StretchesThatMoveEveryFrameKeepABoundedAmount) {
    auto picture = Picture(64, 64, Numbered);
    picture->SetSmoothFiltering(true);
    constexpr int SIDE = 200;
    for (int i = 0; i < 100; ++i)
        picture->DrawRegionStretched(0, 0, 64, 64, i * 0.25f, 0, i * 0.25f + SIDE, SIDE, 1, 0,
                                     false, false, 0, 0);
    EXPECT_LE(static_cast<KGraphicSoft&>(*picture).KeptStretches(),
              SoftSampleCache::PIXEL_BUDGET / (SIDE * SIDE) + 2);
}

// A turned smooth draw may pass over clear texels only where blending by the source's alpha
// leaves the frame as it is: added on, their colour still shows.
TEST_F(SoftQuads, ClearTexelsTurnedAndSmoothStillAddTheirColour) {
    auto picture = Picture(8, 8, [](int, int) { return 0x00402010u; });
    picture->SetSmoothFiltering(true);
    for (bool added : {false, true}) {
        frame.Clear(0xff000000u);
        picture->SetBlendFactors(added ? BLEND_ONE : BLEND_SRC_ALPHA,
                                 added ? BLEND_ONE : BLEND_ONE_MINUS_SRC_ALPHA);
        picture->DrawRegionBlendedTransformed(0, 0, 8, 8, 100, 100, 30, 4, 1, false, false);
        EXPECT_EQ(At(106, 103) & 0xffffff, added ? 0x402010u : 0u) << (added ? "added" : "over");
    }
}
