// SPDX-License-Identifier: GPL-3.0-or-later
// How names, categories and dates read on screen.
#include <gtest/gtest.h>

#include <cstring>

#include "game/world/labels.h"
#include "game/world/world.h"

namespace {

// snprintf cuts the name to the buffer and always ends it, so an over-long name cannot overflow
// the entry.
void SetName(NameEntry& entry, const char* name, int culture) {
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    entry.culture = static_cast<int16_t>(culture);
}

} // namespace

TEST(Labels, BoxerNamesWithAndWithoutSurname) {
    // Name pools are indexed from 1, so counts of 3 and 2 make first names 2 and 3 and surname 2
    // the valid ones used below.
    world.firstNameCount = 3;
    world.surnameCount = 2;
    SetName(world.firstNames[2], "Wei", CULTURE_CHINESE);
    SetName(world.firstNames[3], "Jos\xE9", CULTURE_SPANISH);
    SetName(world.surnames[2],
            "Pe\xF1"
            "a",
            CULTURE_SPANISH);
    // Four bytes hold the three-letter code and its terminator.
    std::snprintf(world.nations[9].shortName, 4, "CHN");
    std::snprintf(world.nations[1].shortName, 4, "ARG");

    BoxerRecord& spanish = world.boxers[5];
    spanish.firstName = 3;
    spanish.lastName = 2;
    spanish.nation = 1;
    // The display name joins first name and surname with one space; the nation form adds the short
    // code in brackets.
    EXPECT_EQ(BoxerDisplayName(5), "Jos\xE9 Pe\xF1"
                                   "a");
    EXPECT_EQ(BoxerNameWithNation(5), "Jos\xE9 Pe\xF1"
                                      "a (ARG)");

    BoxerRecord& chinese = world.boxers[6];
    chinese.firstName = 2;
    chinese.lastName = 0;
    chinese.nation = 9;
    EXPECT_EQ(BoxerDisplayName(6), "Wei");
    EXPECT_EQ(BoxerNameWithNation(6), "Wei (CHN)");

    // Damaged indices read as empty names instead of reading past the pools.
    chinese.firstName = 999;
    chinese.lastName = -4;
    chinese.nation = 77;
    EXPECT_EQ(BoxerDisplayName(6), "");
    EXPECT_EQ(BoxerNameWithNation(6), " ()");
    // Boxer indices outside 0..BOXER_COUNT-1 also give an empty name.
    EXPECT_EQ(BoxerDisplayName(-1), "");
    EXPECT_EQ(BoxerDisplayName(BOXER_COUNT), "");
}

TEST(Labels, CategoryAndDate) {
    WeightCategory& middle = world.categories[5];
    std::snprintf(middle.name, sizeof middle.name, "Middleweight");
    middle.limitLbs = 160;
    // The label gives the limit in kilograms with two decimals first: 160 lbs reads as 72.57 kgs.
    EXPECT_EQ(CategoryLabel(5), "Middleweight - Limit 72.57 kgs (160 lbs)");
    // Only categories 1 to 17 have a label; 0 and 18 give an empty string.
    EXPECT_EQ(CategoryLabel(0), "");
    EXPECT_EQ(CategoryLabel(18), "");

    // Months are counted from 0, so 4 reads May and 11 reads Dec; month 12 has no abbreviation but
    // the year is still printed.
    EXPECT_EQ(DateLabel(4, 2026), "May 2026");
    EXPECT_EQ(DateLabel(11, 1999), "Dec 1999");
    std::memcpy(world.monthAbbreviations[0], "Janu",
                4); // a copy without its end still cuts at three
    EXPECT_EQ(DateLabel(0, 2027), "Jan 2027");
    EXPECT_EQ(DateLabel(12, 2027), " 2027");
    // The abbreviation table is global, so it is restored with its terminator for other tests.
    std::memcpy(world.monthAbbreviations[0], "Jan", 4);
}
