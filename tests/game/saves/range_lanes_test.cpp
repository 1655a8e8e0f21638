// SPDX-License-Identifier: GPL-3.0-or-later
/** @file range_lanes_test.cpp A table's ranges in lanes: learned from the first record, they
 *  find a value out of range in any record, the last ones past a whole pass too, and a record
 *  whose values cannot share the lanes says so. */
#include <gtest/gtest.h>

#include <cmath>

#include "game/saves/range_lanes.h"

namespace {

struct Row {
    int32_t id;
    int16_t count;
    uint8_t flag;
    float level;
};
static_assert(RangeLanes<Row>::RECORDS_PER_PASS > 1, "the last rows fall past a whole pass");

RangeLanes<Row> Learned(const Row& first) {
    RangeLanes<Row> lanes(first);
    lanes.Tally(first.id, 0, 99);
    lanes.Tally(first.count, -5, 5);
    lanes.Tally(first.flag, 0, 1);
    lanes.Tally(first.level, -0.5, 9.25);
    return lanes;
}

} // namespace

TEST(RangeLanes, AValueOutOfItsRangeIsFoundInAnyRecord) {
    Row rows[13] = {};
    const RangeLanes<Row> lanes = Learned(rows[0]);
    ASSERT_TRUE(lanes.usable);
    EXPECT_TRUE(lanes.Hold(rows, 13));
    const auto outOfRange = [&](int row, auto change) {
        Row bad[13] = {};
        change(bad[row]);
        return !lanes.Hold(bad, 13);
    };
    for (int row : {0, 7, 12}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(outOfRange(row, [](Row& r) { r.id = 100; }));
        EXPECT_TRUE(outOfRange(row, [](Row& r) { r.id = -1; }));
        EXPECT_TRUE(outOfRange(row, [](Row& r) { r.id = 1 << 16; })); // the high half
        EXPECT_TRUE(outOfRange(row, [](Row& r) { r.count = -6; }));
        EXPECT_TRUE(outOfRange(row, [](Row& r) { r.flag = 2; }));
        EXPECT_TRUE(outOfRange(row, [](Row& r) { r.level = std::nextafter(9.25f, 10.0f); }));
        EXPECT_TRUE(outOfRange(row, [](Row& r) { r.level = NAN; }));
        EXPECT_FALSE(outOfRange(row, [](Row& r) { r.level = -0.5f; }));
        EXPECT_FALSE(outOfRange(row, [](Row& r) { r.count = 5; }));
    }
}

TEST(RangeLanes, ValuesThatCannotShareTheLanesLeaveTheTableToTheValueByValueCheck) {
    const Row row{};
    RangeLanes<Row> wide(row);
    wide.Tally(row.id, -1, 99); // a negative 32-bit value needs its high half
    EXPECT_FALSE(wide.usable);
    RangeLanes<Row> twice(row);
    twice.Tally(row.count, 0, 1);
    twice.Tally(row.count, 0, 1);
    EXPECT_FALSE(twice.usable);
    const Row other{};
    RangeLanes<Row> elsewhere(row);
    elsewhere.Tally(other.count, 0, 1);
    EXPECT_FALSE(elsewhere.usable);
}
