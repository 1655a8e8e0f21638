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

namespace {
// The same six file bytes (an int16, a flag, a reserved byte, an int16), held once in file
// order and once with the fields the other way round.
struct InFileOrder {
    int16_t count;
    uint8_t flag;
    int16_t score;
};
struct Reordered {
    int16_t score;
    uint8_t flag;
    int16_t count;
};
template <typename Io, typename Row>
void WalkRow(Io& io, Row& row) {
    io.I16(row.count);
    io.I8(row.flag);
    io.Reserved(1);
    io.I16(row.score);
}
template <typename Row>
void ReadRows(const uint8_t (&bytes)[12], Row (&rows)[2]) {
    SlotReader reader(bytes, sizeof bytes);
    WalkRecords<6>(reader, rows, [](auto& io, Row& row) { WalkRow(io, row); });
    EXPECT_TRUE(reader.layoutHolds);
    EXPECT_EQ(rows[1].count, 0x0403);
    EXPECT_EQ(rows[1].flag, 5);
    EXPECT_EQ(rows[1].score, -2);
}
} // namespace

TEST(SlotWalk, ATableIsCopiedWholeOnlyWhenItsRecordsLieInMemoryAsInTheFile) {
    auto walkRow = [](auto& io, auto& row) { WalkRow(io, row); };
    EXPECT_TRUE((RecordMirrorsFile<6, InFileOrder>(walkRow)));
    EXPECT_FALSE((RecordMirrorsFile<6, Reordered>(walkRow)));
    const uint8_t bytes[12] = {1, 0, 1, 0, 0xFE, 0xFF, 3, 4, 5, 0x99, 0xFE, 0xFF};
    InFileOrder copied[2];
    ReadRows(bytes, copied);
    Reordered walked[2];
    ReadRows(bytes, walked);
    // The save's own tables load with one copy each.
    EXPECT_TRUE((RecordMirrorsFile<SLOT_BOXER_BYTES, BoxerRecord>(
        [](auto& io, BoxerRecord& b) { WalkBoxer(io, b); })));
    EXPECT_TRUE((RecordMirrorsFile<SLOT_FIGHT_BYTES, FightRecord>(
        [](auto& io, FightRecord& f) { WalkFight(io, f); })));
}
