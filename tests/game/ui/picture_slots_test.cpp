// SPDX-License-Identifier: GPL-3.0-or-later
/** @file picture_slots_test.cpp Picture slots: frames of animation strips and empty slots. */
#include "game/ui/picture_slots.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureSlots, FramesRunLeftToRightThenDown) {
    PictureSlot strip;
    strip.width = 500;
    strip.height = 250;
    strip.frameWidth = 125;
    strip.frameHeight = 125;
    int x = -1, y = -1;
    FrameOrigin(strip, 0, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    FrameOrigin(strip, 3, &x, &y);
    EXPECT_EQ(x, 375);
    EXPECT_EQ(y, 0);
    FrameOrigin(strip, 5, &x, &y);
    EXPECT_EQ(x, 125);
    EXPECT_EQ(y, 125);

    // Not a multiple of the frame width: the last partial column is never a frame.
    strip.width = 300;
    FrameOrigin(strip, 2, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 125);
}

TEST(PictureSlots, ANarrowPictureOrAZeroFrameStillShowsItsTopLeft) {
    PictureSlot narrow;
    narrow.width = 100;
    narrow.frameWidth = 160;
    narrow.frameHeight = 260;
    int x = -1, y = -1;
    FrameOrigin(narrow, 4, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    PictureSlot empty;
    FrameOrigin(empty, 7, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(PictureSlots, EmptyOrOutOfRangeSlotsDrawNothingAndLoadNothing) {
    FreePictures();
    // No renderer exists here: a draw that reached one would crash.
    DrawPicture(3, 10, 10, PICTURE_BLENDED);
    DrawSprite(3, 0, 0, 16, 16, 10, 10, PICTURE_TRANSFORMED, 45, -2, 7);
    DrawPicture(-1, 0, 0, PICTURE_OPAQUE);
    DrawPicture(PICTURE_SLOT_COUNT, 0, 0, PICTURE_OPAQUE);
    EXPECT_FALSE(PictureLoaded(3));
    EXPECT_FALSE(LoadPicture(PICTURE_SLOT_COUNT, "data/gfx/STAR.tga", 0));
    EXPECT_FALSE(LoadPicture(-1, "data/gfx/STAR.tga", 0));
}

} // namespace
