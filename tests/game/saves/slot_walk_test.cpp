// SPDX-License-Identifier: GPL-3.0-or-later
/** @file slot_walk_test.cpp The walk over a save's bytes stops at the image's end and says
 *  so, and notices a block that is not where the layout puts it. */
#include <gtest/gtest.h>

#include "game/saves/slot_layout.h"

TEST(SlotWalk, AReadPastTheEndStopsThereAndTheLayoutNoLongerHolds) {
    const uint8_t bytes[3] = {0x34, 0x12, 0x7f};
    SlotReader reader(bytes, sizeof bytes);
    int16_t first = 0, second = 99;
    reader.I16(first);
    EXPECT_EQ(first, 0x1234);
    EXPECT_TRUE(reader.layoutHolds);
    reader.I16(second); // one byte left: nothing is read from beyond it
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(reader.layoutHolds);
    EXPECT_EQ(reader.position, sizeof bytes);
}

TEST(SlotWalk, AWriteThatWouldOverrunIsLeftOutAndABlockOutOfPlaceIsNoticed) {
    uint8_t bytes[4] = {};
    SlotWriter writer(bytes, sizeof bytes);
    writer.I16(int16_t{7});
    writer.At(2);
    EXPECT_TRUE(writer.layoutHolds);
    writer.I32(int32_t{-1});
    EXPECT_FALSE(writer.layoutHolds);
    EXPECT_EQ(bytes[2], 0);
    SlotWriter misplaced(bytes, sizeof bytes);
    misplaced.At(1);
    EXPECT_FALSE(misplaced.layoutHolds);
}
