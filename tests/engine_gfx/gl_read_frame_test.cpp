// SPDX-License-Identifier: GPL-3.0-or-later
/** @file gl_read_frame_test.cpp The OpenGL frame read back: the frame as drawn, top row
 *  first, and where the window shows it at another size, the nearest pixel of what it shows. */
#include <gtest/gtest.h>

#include "engine/graphic_gl.h"
#include "tests/engine_gfx/gfx_fixture.h"

namespace {

class GLReadFrameTest : public RendererTest {
protected:
    // Four quarters of their own colour, split at (splitX, splitY).
    void DrawQuarters(int splitX, int splitY) {
        auto painter = Solid(4, 4, 0xffffffffu);
        painter->FillRectangle(0, 0, splitX, splitY, 1, 0, 0, 1);
        painter->FillRectangle(splitX, 0, 800, splitY, 0, 1, 0, 1);
        painter->FillRectangle(0, splitY, splitX, 600, 0, 0, 1, 1);
        painter->FillRectangle(splitX, splitY, 800, 600, 1, 1, 0, 1);
    }
    static uint32_t Colour(const std::vector<uint32_t>& frame, int x, int y) {
        return frame[static_cast<size_t>(y) * 800 + x] & 0xffffff;
    }
};

TEST_P(GLReadFrameTest, TheFrameComesBackTopRowFirst) {
    DrawQuarters(300, 200);
    std::vector<uint32_t> frame = Frame();
    ASSERT_EQ(frame.size(), 800u * 600u);
    EXPECT_EQ(Colour(frame, 299, 199), 0xff0000u);
    EXPECT_EQ(Colour(frame, 300, 199), 0x00ff00u);
    EXPECT_EQ(Colour(frame, 299, 200), 0x0000ffu);
    EXPECT_EQ(Colour(frame, 799, 599), 0xffff00u);
}

TEST_P(GLReadFrameTest, AFrameShownAtHalfSizeIsReadBackAtFullSize) {
    DrawQuarters(200, 450);
    Frame(); // drawn before the viewport is moved
    // As if the window showed the frame at half size in its bottom-left corner: what shows
    // there is the frame's bottom-left quarter, x 0..399 and y 300..599.
    SetGLFrameViewport(0, 0, 400, 300);
    std::vector<uint32_t> frame = Frame();
    SetGLFrameViewport(0, 0, 800, 600);
    ASSERT_EQ(frame.size(), 800u * 600u);
    EXPECT_EQ(Colour(frame, 399, 299), 0xff0000u); // shown (199, 449)
    EXPECT_EQ(Colour(frame, 400, 299), 0x00ff00u); // shown (200, 449)
    EXPECT_EQ(Colour(frame, 399, 300), 0x0000ffu); // shown (199, 450)
    EXPECT_EQ(Colour(frame, 799, 599), 0xffff00u);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(OpenGL, GLReadFrameTest, ::testing::Values(true), RendererName);
