/** @file renderers_match_test.cpp Both renderers draw the same test card.
 *
 *  The tolerance: every pixel within 3 per channel, except at most 100 of the 480000.
 *  OpenGL drivers round blends and tints by their own fixed-point steps (one or two
 *  levels here), and where a pixel centre falls exactly on a texel edge, an edge shared
 *  by two triangles or a line's end, drivers break the tie by their own rule; those few
 *  pixels can differ by anything. Measured with Mesa's llvmpipe: 4 pixels beyond 3. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/image_load.h"
#include "tests/engine_gfx/gfx_fixture.h"

namespace {

bool DrawCard(const char* renderer, const std::string& out) {
    std::string command = std::string("SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} '") +
                          KORVANTA_BIN_DIR + "/engine-testcard' --renderer " + renderer +
                          " --out '" + out + "'";
    return std::system(command.c_str()) == 0;
}

} // namespace

TEST(RenderersMatch, TheTestCardIsTheSameFromBothRenderers) {
    TempFolder folder;
    std::string gl = folder.File("gl.png"), soft = folder.File("soft.png");
    ASSERT_TRUE(DrawCard("soft", soft));
    if (!DrawCard("gl", gl)) GTEST_SKIP() << "no OpenGL context can be had here";
    KImage a, b;
    ASSERT_TRUE(DecodeImageFile(gl.c_str(), &a));
    ASSERT_TRUE(DecodeImageFile(soft.c_str(), &b));
    ASSERT_EQ(a.width, 800);
    ASSERT_EQ(a.height, 600);
    ASSERT_EQ(b.width, a.width);
    ASSERT_EQ(b.height, a.height);
    int beyond = 0, largest = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        Rgb p = ToRgb(a.pixels[i]), q = ToRgb(b.pixels[i]);
        int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        if (d > 3) ++beyond;
        largest = std::max(largest, d);
    }
    EXPECT_LE(beyond, 100) << "largest difference " << largest;
    // The card is not blank: both drew the same busy frame.
    int distinct = 0;
    for (size_t i = 1; i < b.pixels.size(); ++i) distinct += b.pixels[i] != b.pixels[i - 1];
    EXPECT_GT(distinct, 10000);
}
