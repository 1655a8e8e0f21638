// SPDX-License-Identifier: GPL-3.0-or-later
/** @file hotspots_test.cpp The hotspot table: hit testing, hover order and layout files. */
#include "game/ui/hotspots.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each field is written as two little-endian bytes, so 0x0A0A becomes 10, 10; zeros then pad the
// record out to HOTSPOT_RECORD_BYTES.
void AppendRecord(std::vector<uint8_t>& bytes, std::initializer_list<int16_t> fields) {
    for (int16_t f : fields) {
        bytes.push_back(uint8_t(f & 0xFF));
        bytes.push_back(uint8_t((f >> 8) & 0xFF));
    }
    while (bytes.size() % HOTSPOT_RECORD_BYTES != 0) bytes.push_back(0);
}

// Text-mode line ends: what the game's own file writer does to every byte 10.
std::vector<uint8_t> AsTextMode(const std::vector<uint8_t>& raw) {
    // Every 10 gains a 13 in front of it, so the bytes 10, 10 become 13, 10, 13, 10, and the
    // reader must fold them back.
    std::vector<uint8_t> out;
    for (uint8_t b : raw) {
        if (b == 10) out.push_back(13);
        out.push_back(b);
    }
    return out;
}

// Width 10 and height 5 at (100, 200) cover x 100 to 110 and y 200 to 205, edges included.
TEST(Hotspots, HitTestIsInclusiveOnAllFourSides) {
    DisableAllHotspots();
    DefineHotspot(1, 0, 0, 10, 5, 100, 200, 0, 1, 0);
    EXPECT_TRUE(HitTest(1, 100, 200));
    EXPECT_TRUE(HitTest(1, 110, 205)); // width 10 covers 11 columns
    EXPECT_FALSE(HitTest(1, 110.5f, 205));
    EXPECT_FALSE(HitTest(1, 99.9f, 200));
    EXPECT_FALSE(HitTest(1, 105, 206));
    // A disabled group fails even inside the box, and an index outside 0 to HOTSPOT_COUNT − 1
    // never hits.
    hotspots.records[1].group = HOTSPOT_DISABLED;
    EXPECT_FALSE(HitTest(1, 105, 202));
    EXPECT_FALSE(HitTest(-1, 0, 0));
    EXPECT_FALSE(HitTest(HOTSPOT_COUNT, 0, 0));
}

// Record 0 covers the whole frame, but the search starts at 1, returns the lowest covering record,
// and gives 0 when nothing else covers the point.
TEST(Hotspots, HoverSearchSkipsRecordZeroAndPrefersTheLowerNumber) {
    DisableAllHotspots();
    DefineHotspot(0, 0, 0, 800, 600, 0, 0, 1, 1, 0);
    DefineHotspot(1, 0, 0, 50, 50, 10, 10, 0, 1, 0);
    DefineHotspot(2, 0, 0, 50, 50, 30, 30, 1, 1, 0);
    hotspots.count = 3;
    EXPECT_EQ(FindHoveredHotspot(40, 40), 1); // both cover it
    EXPECT_EQ(FindHoveredHotspot(70, 70), 2);
    EXPECT_EQ(FindHoveredHotspot(500, 500), 0); // only record 0 covers it
    // hotspots.count bounds the search: with a count of 1 or 0, only 0 can come back.
    hotspots.count = 1;
    EXPECT_EQ(FindHoveredHotspot(40, 40), 0);
    hotspots.count = 0;
    EXPECT_EQ(FindHoveredHotspot(40, 40), 0);
}

TEST(Hotspots, LayoutBytesTurnLineEndPairsIntoOneByte) {
    std::vector<uint8_t> raw;
    AppendRecord(raw, {10, 20, 240, 50, 520, 250, 1, 2, 0});
    AppendRecord(raw, {0x0A0A, 3, 4, 5, 6, 7, 1, 1, 10});
    DisableAllHotspots();
    // The second record's first field went out as 13, 10, 13, 10; the reader still counts 2
    // records and recovers 0x0A0A.
    ASSERT_EQ(ReadLayoutBytes(AsTextMode(raw).data(), AsTextMode(raw).size(), 2), 2);
    EXPECT_EQ(hotspots.records[0].sourceX, 10);
    EXPECT_EQ(hotspots.records[0].x, 520);
    EXPECT_EQ(hotspots.records[1].sourceX, 0x0A0A);
    EXPECT_EQ(hotspots.records[1].pictureSlot, 10);

    // A lone 13 is a byte of its own; 26 ends the data and the records after it keep
    // what they held.
    std::vector<uint8_t> withCr;
    // The field 13 writes 13 then 0, and a 13 not followed by 10 is kept as it is.
    AppendRecord(withCr, {13, 1, 1, 1, 1, 1, 1, 1, 1});
    // The byte 26 stops the read after one record, so record 1 stays disabled.
    withCr.push_back(26);
    AppendRecord(withCr, {9, 9, 9, 9, 9, 9, 9, 9, 9});
    DisableAllHotspots();
    EXPECT_EQ(ReadLayoutBytes(withCr.data(), withCr.size(), 2), 1);
    EXPECT_EQ(hotspots.records[0].sourceX, 13);
    EXPECT_EQ(hotspots.records[1].group, HOTSPOT_DISABLED);
}

TEST(Hotspots, ShortOrMissingLayoutsLeaveTheTableAsItWas) {
    DisableAllHotspots();
    // Twelve bytes are less than one record, so nothing is read and record 0 stays disabled.
    uint8_t halfRecord[12] = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0};
    EXPECT_EQ(ReadLayoutBytes(halfRecord, sizeof halfRecord, 5), 0);
    EXPECT_EQ(hotspots.records[0].group, HOTSPOT_DISABLED);
    // Even with the file missing, the count becomes 5 while every record stays disabled.
    LoadLayout(77, 5); // no such file
    EXPECT_EQ(hotspots.count, 5);
    for (const Hotspot& h : hotspots.records) EXPECT_EQ(h.group, HOTSPOT_DISABLED);
}

// Layout 1, read with a count of 5, enables records 1 to 4, each with a positive width.
TEST(Hotspots, TheShippedTitleLayoutHasFourLitButtons) {
    DisableAllHotspots();
    LoadLayout(1, 5);
    ASSERT_EQ(hotspots.count, 5);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_GE(hotspots.records[n].group, 1) << n;
        EXPECT_GT(hotspots.records[n].width, 0) << n;
    }
}

} // namespace
