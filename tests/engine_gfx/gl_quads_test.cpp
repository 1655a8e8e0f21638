// SPDX-License-Identifier: GPL-3.0-or-later
/** @file gl_quads_test.cpp The OpenGL renderer gathers quads and draws them together: a run
 *  of draws in one state goes out in one piece, and whatever comes between keeps its place. */
#include <gtest/gtest.h>

#include "engine/gl_quads.h"
#include "tests/engine_gfx/gfx_fixture.h"

namespace {

class GLQuadsTest : public RendererTest {};

TEST_P(GLQuadsTest, ARunOfDrawsInOneStateIsDrawnInOnePiece) {
    auto picture = Solid(8, 8, 0x80ff0000u);
    Frame(); // whatever the set-up left waiting is drawn
    const long before = GLQuadFlushCount();
    for (int i = 0; i < 400; ++i)
        picture->DrawRegionBlended(0, 0, 8, 8, (i % 40) * 10, i / 40 * 10);
    Frame();
    EXPECT_EQ(GLQuadFlushCount() - before, 1);
}

TEST_P(GLQuadsTest, DrawsBetweenKeepTheirOrder) {
    auto red = Solid(20, 20, 0xffff0000u);
    red->DrawRegionBlended(0, 0, 20, 20, 10, 10);
    red->FillRectangle(15, 15, 25, 25, 0, 1, 0, 1); // over the red, untextured
    red->DrawLine(11, 21, 40, 21, 0, 0, 1, 1);      // over both, drawn at once
    red->DrawRegion(0, 0, 20, 20, 30, 30);          // after the line, blending off
    std::vector<uint32_t> frame = Frame();
    auto at = [&](int x, int y) { return frame[static_cast<size_t>(y) * 800 + x] & 0xffffff; };
    EXPECT_EQ(at(12, 12), 0xff0000u);
    EXPECT_EQ(at(18, 17), 0x00ff00u);
    EXPECT_EQ(at(18, 20), 0x0000ffu);
    EXPECT_EQ(at(35, 35), 0xff0000u);
}

TEST_P(GLQuadsTest, APictureReleasedAfterItsDrawStillShows) {
    auto red = Solid(20, 20, 0xffff0000u);
    red->DrawRegion(0, 0, 20, 20, 10, 10);
    red.reset();
    auto blue = Solid(20, 20, 0xff0000ffu); // may be given the same texture name
    blue->DrawRegion(0, 0, 20, 20, 40, 10);
    std::vector<uint32_t> frame = Frame();
    EXPECT_EQ(frame[15 * 800 + 15] & 0xffffff, 0xff0000u);
    EXPECT_EQ(frame[15 * 800 + 45] & 0xffffff, 0x0000ffu);
}

TEST_P(GLQuadsTest, EachRunOfQuadsKeepsItsOwnColour) {
    auto grey = Solid(10, 10, 0xff808080u);
    grey->SetTint(1, 0, 0, 1);
    grey->DrawRegionBlended(0, 0, 10, 10, 10, 10);
    grey->SetTint(1, 1, 1, 1);
    grey->DrawRegionBlended(0, 0, 10, 10, 30, 10);
    // An alpha above one counts as one, as a vertex colour's does.
    grey->DrawRegionBlendedTransformed(0, 0, 10, 10, 50, 10, 0, 1, 1.5f, false, false);
    grey->SetTint(0, 1, 0, 1);
    grey->DrawRegionBlendedTransformed(0, 0, 10, 10, 70, 10, 0, 1, 0.5f, false, false);
    std::vector<uint32_t> frame = Frame();
    auto at = [&](int x) { return ToRgb(frame[15 * 800 + x]); };
    auto near = [](Rgb p, int r, int g, int b) {
        return std::abs(p.r - r) <= 1 && std::abs(p.g - g) <= 1 && std::abs(p.b - b) <= 1;
    };
    EXPECT_TRUE(near(at(15), 128, 0, 0));
    EXPECT_TRUE(near(at(35), 128, 128, 128));
    EXPECT_TRUE(near(at(55), 128, 128, 128));
    EXPECT_TRUE(near(at(75), 0, 64, 0));
}

} // namespace

// Only the OpenGL renderer gathers; its window is skipped where no context can be had.
INSTANTIATE_TEST_SUITE_P(OpenGL, GLQuadsTest, ::testing::Values(true), RendererName);
