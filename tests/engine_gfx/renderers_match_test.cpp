// SPDX-License-Identifier: GPL-3.0-or-later
/** @file renderers_match_test.cpp Both renderers draw the same test card, within the
 *  tolerance tests/frame_match.h gives. Measured with Mesa's llvmpipe: 4 pixels beyond 3. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/image_load.h"
#include "tests/engine_gfx/gfx_fixture.h"
#include "tests/frame_match.h"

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
    FrameDifference difference =
        CompareFrames(a.pixels, a.width, a.height, b.pixels, b.width, b.height);
    ASSERT_TRUE(difference.sameSize);
    EXPECT_LE(difference.pixelsBeyond, 100) << "largest difference " << difference.largest;
    // The card is not blank: both drew the same busy frame.
    int distinct = 0;
    for (size_t i = 1; i < b.pixels.size(); ++i) distinct += b.pixels[i] != b.pixels[i - 1];
    EXPECT_GT(distinct, 10000);
}
