// SPDX-License-Identifier: GPL-3.0-or-later
/** @file picture_test.cpp Pictures of both renderers: texture sides and memory, where a
 *  region lands, what draws nothing, tint, blend presets, key colours and captures. */
#include <cmath>
#include <limits>

#include "engine/graphic_soft.h"
#include "tests/engine_gfx/gfx_fixture.h"

namespace {

// Runs each picture test once per renderer, through the parameterised fixture and the
// instantiation near the end. Each test draws into the frame and then reads back single pixels
// with At or whole frames with Frame; Solid, Clear and pixelStore come from RendererTest. Pixel
// buffers a picture is made from are pushed into pixelStore so they outlive the test's picture.
// The plain TEST cases check texture side rounding and the blend preset table with no frame, and
// the last one runs the software renderer with no frame set.
class PictureTest : public RendererTest {};

// A picture whose every pixel tells its own position: red = x, green = y.
std::vector<uint32_t> PositionPixels(int w, int h) {
    // The size_t cast keeps w * h from overflowing int before the vector is sized.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[y * w + x] = 0xff000000u | (x << 16) | (y << 8) | 40;
    return pixels;
}

} // namespace

TEST(TextureSide, IsThePowerOfTwoOfTheLargerSideAndNeverBelowFour) {
    // 300 is the larger side, and the next power of two is 512; a 1 x 1 image still gets the floor
    // of 4, and the argument order does not matter.
    EXPECT_EQ(TextureSideFor(300, 20), 512);
    EXPECT_EQ(TextureSideFor(1, 1), 4);
    EXPECT_EQ(TextureSideFor(256, 256), 256);
    EXPECT_EQ(TextureSideFor(257, 3), 512);
    EXPECT_EQ(TextureSideFor(20, 300), 512);
}

TEST(BlendPresets, AreTheSevenPairsInOrder) {
    // Row i holds preset i's source and destination factors. Preset 4, source alpha over one, is
    // the additive one used further down.
    const int expected[BLEND_PRESET_COUNT][2] = {
        {BLEND_SRC_ALPHA, BLEND_DST_ALPHA},     {BLEND_SRC_ALPHA, BLEND_ONE_MINUS_SRC_ALPHA},
        {BLEND_ONE, BLEND_ONE_MINUS_SRC_ALPHA}, {BLEND_ZERO, BLEND_ONE_MINUS_SRC_ALPHA},
        {BLEND_SRC_ALPHA, BLEND_ONE},           {BLEND_ONE, BLEND_ZERO},
        {BLEND_ONE_MINUS_SRC_ALPHA, BLEND_ONE},
    };
    for (int i = 0; i < BLEND_PRESET_COUNT; ++i) {
        EXPECT_EQ(blendPresets[i].source, expected[i][0]) << i;
        EXPECT_EQ(blendPresets[i].destination, expected[i][1]) << i;
    }
}

TEST_P(PictureTest, TextureSideAndMemoryFollowTheImage) {
    // Memory is measured against this baseline, so textures that are already alive do not matter.
    int64_t before = TextureMemoryBytes();
    {
        auto wide = Solid(300, 20, 0xff808080u);
        EXPECT_EQ(wide->TextureSide(), 512);
        EXPECT_EQ(wide->ImageWidth(), 300.0f);
        EXPECT_EQ(wide->ImageHeight(), 20.0f);
        auto dot = Solid(1, 1, 0xff808080u);
        EXPECT_EQ(dot->TextureSide(), 4);
        // Four bytes per texel on a square texture: 4 * 512 * 512 for the 300 x 20 picture plus 4
        // * 4 * 4 for the dot.
        EXPECT_EQ(TextureMemoryBytes() - before, 4 * 512 * 512 + 4 * 4 * 4);
        dot->ReleaseImage();
        EXPECT_FALSE(dot->Loaded());
        EXPECT_EQ(dot->ImageWidth(), 0.0f);
        // Releasing one image takes back only its own share, and the wide picture's share stays.
        EXPECT_EQ(TextureMemoryBytes() - before, 4 * 512 * 512);
    }
    // Leaving the scope destroys both pictures, so the count returns to the baseline.
    EXPECT_EQ(TextureMemoryBytes(), before);
}

TEST_P(PictureTest, ARegionCoversExactlyItsSizeFromTheDestination) {
    auto picture = Solid(32, 32, 0xffffffffu);
    // The source corners are (0, 0) to (32, 32), and the picture lands at 100, 50 to cover
    // 100..131 and 50..81. Each probe below sits just inside or one pixel past an edge.
    picture->DrawRegion(0, 0, 32, 32, 100, 50);
    EXPECT_EQ(At(100, 50).r, 255);
    EXPECT_EQ(At(131, 81).r, 255);
    EXPECT_EQ(At(99, 50).r, 0);
    EXPECT_EQ(At(132, 50).r, 0);
    EXPECT_EQ(At(100, 49).r, 0);
    EXPECT_EQ(At(100, 82).r, 0);
}

TEST_P(PictureTest, EachTexelLandsOnItsPixelPlainOrMirrored) {
    pixelStore.push_back(PositionPixels(64, 64));
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    ASSERT_TRUE(picture->MakeImageFromPixels(pixelStore.back().data(), 64, 64, true));
    // A 32 x 16 region placed at (10, 10) ends at pixel (41, 25), which must show texel (8 + 31, 4
    // + 15) = (39, 19).
    picture->DrawRegion(8, 4, 40, 20, 10, 10);
    EXPECT_EQ(At(10, 10).r, 8);
    EXPECT_EQ(At(10, 10).g, 4);
    EXPECT_EQ(At(41, 25).r, 39);
    EXPECT_EQ(At(41, 25).g, 19);
    // Mirrored across, the first column shows texel x 63 and the last shows x 0, while the rows
    // are unchanged.
    picture->DrawRegion(0, 0, 64, 64, 100, 100, true, false);
    EXPECT_EQ(At(100, 100).r, 63);
    EXPECT_EQ(At(163, 100).r, 0);
    EXPECT_EQ(At(100, 100).g, 0);
    picture->DrawRegion(0, 0, 64, 64, 200, 100, false, true);
    EXPECT_EQ(At(200, 100).g, 63);
    EXPECT_EQ(At(200, 100).r, 0);
    picture->DrawRegion(0, 0, 64, 64, 300, 100, true, true);
    EXPECT_EQ(At(300, 100).r, 63);
    EXPECT_EQ(At(300, 100).g, 63);
    EXPECT_EQ(At(363, 163).r, 0);
    EXPECT_EQ(At(363, 163).g, 0);
}

TEST_P(PictureTest, ZoomZeroAlphaZeroAndNonsenseDrawNothing) {
    auto picture = Solid(32, 32, 0xffffffffu);
    std::vector<uint32_t> empty = Frame();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The arguments after the destination are angle, zoom, alpha and the two flips. These five
    // calls cover zoom zero, alpha zero, negative alpha, NaN zoom and NaN angle.
    picture->DrawRegionBlendedTransformed(0, 0, 32, 32, 10, 10, 0, 0, 1, false, false);
    picture->DrawRegionBlendedTransformed(0, 0, 32, 32, 10, 10, 0, 1, 0, false, false);
    picture->DrawRegionBlendedTransformed(0, 0, 32, 32, 10, 10, 0, 1, -0.5f, false, false);
    picture->DrawRegionBlendedTransformed(0, 0, 32, 32, 10, 10, 0, nan, 1, false, false);
    picture->DrawRegionBlendedTransformed(0, 0, 32, 32, 10, 10, nan, 1, 1, false, false);
    // Zoom zero must also draw nothing on the unblended transformed path.
    picture->DrawRegionTransformed(0, 0, 32, 32, 10, 10, 30, 0, false, false);
    picture->DrawRegion(0, 0, 0, 0, 10, 10);
    picture->DrawRegion(nan, 0, 32, 32, 10, 10);
    picture->DrawRegionStretched(0, 0, 32, 32, 0, 0, inf, 100, 1, 0, false, false, 0, 0);
    picture->FillRectangle(nan, 0, 100, 100, 1, 1, 1, 1);
    // This fill's left and right edges are both 50, so it has no width.
    picture->FillRectangle(50, 50, 50, 90, 1, 1, 1, 1);
    picture->DrawLine(nan, 0, 10, 10, 1, 1, 1, 1);
    picture->DrawPoint(inf, 10, 1, 1, 1, 1);
    // A point left of the frame draws nothing rather than wrapping.
    picture->DrawPoint(-5, 10, 1, 1, 1, 1);
    // Any stray pixel from any of the calls above would change the frame from the one taken before
    // them.
    EXPECT_EQ(Frame(), empty);
}

TEST_P(PictureTest, HugeAndNegativeRectanglesAreCutToTheFrame) {
    auto picture = Solid(32, 32, 0xffffffffu);
    // The fill is cut to the 800 x 600 frame, so both corners turn green.
    picture->FillRectangle(-1e9f, -1e9f, 1e9f, 1e9f, 0, 1, 0, 1);
    EXPECT_EQ(At(0, 0).g, 255);
    EXPECT_EQ(At(799, 599).g, 255);
    picture->DrawRegionStretched(0, 0, 32, 32, -50000, -50000, 50000, 50000, 1, 0, false, false, 0,
                                 0);
    EXPECT_EQ(At(400, 300).r, 255);
    // Crossing row 300 at the centre, the opaque red line replaces the green, so green reads 0.
    picture->DrawLine(-100000, 301, 100000, 300, 1, 0, 0, 1); // the first end is a row up
    EXPECT_EQ(At(400, 300).r, 255);
    EXPECT_EQ(At(400, 300).g, 0);
}

TEST_P(PictureTest, UnturnedUnzoomedTransformedDrawLandsWhereTheBlendedDrawDoes) {
    pixelStore.push_back(PositionPixels(64, 64));
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    ASSERT_TRUE(picture->MakeImageFromPixels(pixelStore.back().data(), 64, 64, true));
    picture->DrawRegionBlended(4, 4, 60, 50, 123, 77);
    std::vector<uint32_t> blended = Frame();
    Clear(0, 0, 0);
    // An angle of 0, zoom 1 and alpha 1 must give a frame identical to the plain blended draw.
    picture->DrawRegionBlendedTransformed(4, 4, 60, 50, 123, 77, 0, 1, 1, false, false);
    EXPECT_EQ(Frame(), blended);
}

TEST_P(PictureTest, RotationIsCounterClockwiseAboutTheCentre) {
    // A bar 40 wide and 4 high, turned a quarter, stands upright at the same centre.
    auto bar = Solid(40, 4, 0xffffffffu);
    // The bar's centre is (380 + 20, 298 + 2) = (400, 300). Turned a quarter, it spans about y
    // 280..320, so (400, 285) and (400, 315) lie inside it and (385, 300) lies outside.
    bar->DrawRegionBlendedTransformed(0, 0, 40, 4, 380, 298, 90, 1, 1, false, false);
    EXPECT_EQ(At(400, 285).r, 255);
    EXPECT_EQ(At(400, 315).r, 255);
    EXPECT_EQ(At(385, 300).r, 0);
    // Zoom doubles it about the centre.
    Clear(0, 0, 0);
    // Zoomed twice about (400, 300), the bar spans x 360..440, so 362 and 437 lie inside it and
    // 445 lies outside.
    bar->DrawRegionBlendedTransformed(0, 0, 40, 4, 380, 298, 0, 2, 1, false, false);
    EXPECT_EQ(At(362, 300).r, 255);
    EXPECT_EQ(At(437, 300).r, 255);
    EXPECT_EQ(At(445, 300).r, 0);
}

TEST_P(PictureTest, TintClampsAndAllOnesSwitchesItOff) {
    auto picture = Solid(8, 8, 0xffffffffu);
    // Each component is clamped to 0..1, so 2 becomes 1 and -1 becomes 0.
    picture->SetTint(2, -1, 0.5f, 1);
    EXPECT_TRUE(picture->TintEnabled());
    float tint[4];
    picture->Tint(tint);
    EXPECT_EQ(tint[0], 1.0f);
    EXPECT_EQ(tint[1], 0.0f);
    EXPECT_EQ(tint[2], 0.5f);
    EXPECT_EQ(tint[3], 1.0f);
    picture->DrawRegionBlended(0, 0, 8, 8, 10, 10);
    Rgb tinted = At(12, 12);
    EXPECT_EQ(tinted.r, 255);
    EXPECT_EQ(tinted.g, 0);
    // Half of 255 is 127.5, which either renderer may round either way.
    EXPECT_NEAR(tinted.b, 128, 1);
    // Once the tint is switched off, white draws white again.
    picture->SetTint(1, 1, 1, 1);
    EXPECT_FALSE(picture->TintEnabled());
    picture->DrawRegionBlended(0, 0, 8, 8, 10, 10);
    EXPECT_EQ(At(12, 12).g, 255);
}

TEST_P(PictureTest, BlendedDrawsMixByAlphaAndOpaqueDrawsIgnoreIt) {
    // Blue 255 behind the pictures shows how much of the frame each draw keeps.
    Clear(0, 0, 1);
    auto half = Solid(8, 8, 0x80ff0000u); // red at half alpha
    half->DrawRegionBlended(0, 0, 8, 8, 10, 10);
    Rgb mixed = At(12, 12);
    // Alpha 0x80 gives about 128/255 of the source red and about 127/255 of the blue behind it.
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_NEAR(mixed.b, 127, 1);
    half->DrawRegion(0, 0, 8, 8, 30, 10);
    EXPECT_EQ(At(32, 12).r, 255);
    EXPECT_EQ(At(32, 12).b, 0);
    // Additive: about 128 of red is added to the frame and the blue stays at 255.
    half->SetBlendPreset(4); // additive
    half->DrawRegionBlended(0, 0, 8, 8, 50, 10);
    EXPECT_NEAR(At(52, 12).r, 128, 1);
    EXPECT_EQ(At(52, 12).b, 255);
    half->SetBlendPreset(42); // not a preset: the factors stay
    EXPECT_EQ(half->BlendSource(), BLEND_SRC_ALPHA);
    EXPECT_EQ(half->BlendDestination(), BLEND_ONE);
    // The fill adds a quarter of white through the additive factors still set, so blue stays near
    // 255 rather than falling to about 191.
    half->FillRectangle(100, 10, 110, 20, 1, 1, 1, 0.25f); // fills blend by their own alpha
    EXPECT_NEAR(At(105, 15).r, 64, 1);
    EXPECT_NEAR(At(105, 15).b, 255, 1);
}

TEST_P(PictureTest, TheTransparentColourBecomesClearAtLoad) {
    // Sixteen green pixels with one magenta pixel at (1, 1).
    pixelStore.emplace_back(16, 0xff00ff00u);
    pixelStore.back()[5] = 0xffff00ffu;
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    picture->SetTransparentColor(true, 0, 255, 0);
    // The key must be set before loading, because the key is applied at load.
    ASSERT_TRUE(picture->MakeImageFromPixels(pixelStore.back().data(), 4, 4, true));
    EXPECT_EQ(pixelStore.back()[0], 0u) << "the caller's pixels are cleared too";
    Clear(0, 0, 1);
    picture->DrawRegionBlended(0, 0, 4, 4, 10, 10);
    // The cleared green pixels let the blue background through.
    EXPECT_EQ(At(10, 10).b, 255);
    EXPECT_EQ(At(10, 10).g, 0);
    EXPECT_EQ(At(11, 11).r, 255);
}

// A picture whose texture was made ahead (on a decoding thread) is the picture made from its
// pixels: drawn smoothed, stretched and blended over its clear edge, the frames agree. With a
// colour key set the key still clears its pixels.
TEST_P(PictureTest, TexelsMadeAheadDrawAsThePixelsDo) {
    pixelStore.push_back(PositionPixels(40, 24));
    // Every third pixel gets alpha 0x7f, which puts translucent texels inside the picture and
    // along its edge.
    for (size_t i = 0; i < pixelStore.back().size(); i += 3) pixelStore.back()[i] &= 0x7fffffffu;
    std::vector<uint32_t> texels = PictureTexels(pixelStore.back().data(), 40, 24);
    std::unique_ptr<KGraphicBase> ahead(CreateGraphic());
    ASSERT_TRUE(ahead->MakeImageFromTexels(pixelStore.back().data(), 40, 24, texels));
    ahead->DrawRegionStretched(0, 0, 40, 24, 10, 10, 170, 130, 1, 0, false, false, 0, 0);
    ahead->DrawRegionBlended(0, 0, 40, 24, 300, 10);
    const std::vector<uint32_t> madeAhead = Frame();
    Clear(0, 0, 0);
    std::unique_ptr<KGraphicBase> plain(CreateGraphic());
    ASSERT_TRUE(plain->MakeImageFromPixels(pixelStore.back().data(), 40, 24, true));
    plain->DrawRegionStretched(0, 0, 40, 24, 10, 10, 170, 130, 1, 0, false, false, 0, 0);
    plain->DrawRegionBlended(0, 0, 40, 24, 300, 10);
    // The two pictures were drawn the same way, so their frames must match pixel for pixel.
    EXPECT_EQ(Frame(), madeAhead);

    pixelStore.emplace_back(16, 0xff00ff00u);
    texels = PictureTexels(pixelStore.back().data(), 4, 4);
    std::unique_ptr<KGraphicBase> keyed(CreateGraphic());
    keyed->SetTransparentColor(true, 0, 255, 0);
    ASSERT_TRUE(keyed->MakeImageFromTexels(pixelStore.back().data(), 4, 4, texels));
    EXPECT_EQ(pixelStore.back()[0], 0u) << "the key clears the pixels as MakeImageFromPixels does";
}

TEST_P(PictureTest, LinesStartAPixelUpAndLeftAndPointsLightOnePixel) {
    auto picture = Solid(4, 4, 0xffffffffu);
    picture->DrawLine(100, 100, 120, 100, 1, 1, 1, 1);
    EXPECT_EQ(At(99, 99).r, 255);
    // At x 110 the line's light may fall on row 99, row 100 or be split between them, but the two
    // rows together add up to 255.
    EXPECT_EQ(At(110, 99).r + At(110, 100).r, 255);
    EXPECT_EQ(At(130, 100).r, 0);
    picture->DrawPoint(300, 200, 1, 0, 0, 1);
    EXPECT_EQ(At(300, 200).r, 255);
    EXPECT_EQ(At(301, 200).r, 0);
    EXPECT_EQ(At(300, 201).r, 0);
}

TEST_P(PictureTest, CaptureTakesTheWholeFrameAtScreenSize) {
    auto picture = Solid(4, 4, 0xffffffffu);
    // The left half of the frame is red and the right half stays as cleared.
    picture->FillRectangle(0, 0, 400, 600, 1, 0, 0, 1);
    std::unique_ptr<KGraphicBase> capture(CreateGraphic());
    ASSERT_TRUE(capture->CaptureScreenPlain());
    EXPECT_EQ(capture->ImageWidth(), 800.0f);
    EXPECT_EQ(capture->ImageHeight(), 600.0f);
    Clear(0, 0, 0);
    // The source spans x 390..410 across the red edge at 400, so destination x 5 shows source 395,
    // which is red, and x 15 shows source 405, which is not.
    capture->DrawRegion(390, 0, 410, 10, 0, 0);
    EXPECT_EQ(At(5, 5).r, 255);
    EXPECT_EQ(At(15, 5).r, 0);
}

TEST_P(PictureTest, SmoothFilteringBlendsNeighbouringTexels) {
    pixelStore.push_back({0xff000000u, 0xffffffffu, 0xff000000u, 0xffffffffu});
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    ASSERT_TRUE(picture->MakeImageFromPixels(pixelStore.back().data(), 2, 2, true));
    // Only the top row, black then white, is stretched over 200 pixels, so x 100 falls where the
    // two texels meet.
    picture->DrawRegionStretched(0, 0, 2, 1, 0, 0, 200, 20, 1, 0, false, false, 0, 0);
    EXPECT_EQ(At(100, 10).r == 0 || At(100, 10).r == 255, true) << "nearest keeps texels pure";
    picture->SetSmoothFiltering(true);
    picture->DrawRegionStretched(0, 0, 2, 1, 0, 30, 200, 50, 1, 0, false, false, 0, 0);
    // With smoothing on, the meeting point must be a mix rather than either pure texel.
    int middle = At(100, 40).r;
    EXPECT_GT(middle, 60);
    EXPECT_LT(middle, 200);
}

// Every TEST_P above runs once for each renderer.
INSTANTIATE_FOR_BOTH_RENDERERS(PictureTest);

TEST(SoftFrame, DrawsNothingWithoutAFrame) {
    // The frame is cleared and the software renderer chosen before the picture is created.
    SetSoftFrame(nullptr);
    SetOpenGLRenderer(false);
    std::unique_ptr<KGraphicBase> picture(CreateGraphic());
    std::vector<uint32_t> pixels(4, 0xffffffffu);
    ASSERT_TRUE(picture->MakeImageFromPixels(pixels.data(), 2, 2, true));
    // With no frame, the draws and the fill must return without touching anything.
    picture->DrawRegion(0, 0, 2, 2, 0, 0);
    picture->FillRectangle(0, 0, 10, 10, 1, 1, 1, 1);
    EXPECT_FALSE(picture->CaptureScreenPlain());
    EXPECT_FALSE(picture->MakeImageFromPixels(pixels.data(), 0, 2, true));
    // The failed make with zero width leaves the picture unloaded, even though the make before it
    // succeeded.
    EXPECT_FALSE(picture->Loaded());
}
