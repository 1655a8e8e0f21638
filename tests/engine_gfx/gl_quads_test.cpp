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

} // namespace

// Only the OpenGL renderer gathers; its window is skipped where no context can be had.
INSTANTIATE_TEST_SUITE_P(OpenGL, GLQuadsTest, ::testing::Values(true), RendererName);
