// SPDX-License-Identifier: GPL-3.0-or-later
// "korvanta-sim career" as a player runs it: a line a year, the same career for a seed.
#include <gtest/gtest.h>

#include "run_sim.h"

using sim_test::Count;
using sim_test::Result;
using sim_test::Sim;

TEST(CareerCommand, ALineAYearAndTheEnd) {
    Result r = Sim("career --seed 3 --months 36 --policy sensible");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Count(r.out, "  money "), 4); // the start and three new years
    EXPECT_NE(r.out.find("After 36 months: the months asked for are played"), std::string::npos)
        << r.out;
    EXPECT_EQ(Sim("career --seed 3 --months 36 --policy sensible").out, r.out);
}

TEST(CareerCommand, JsonHasEveryMonthAndItsMessages) {
    Result r = Sim("career --seed 5 --months 20 --policy random --json");
    ASSERT_EQ(r.status, 0);
    int months = Count(r.out, "{\"month\":");
    EXPECT_GE(months, 1);
    EXPECT_LE(months, 20);
    EXPECT_NE(r.out.find("\"monthsPlayed\":" + std::to_string(months)), std::string::npos);
    EXPECT_EQ(Count(r.out, "\"messages\":["), months);
}

TEST(CareerCommand, BadArgumentsAreRefused) {
    EXPECT_EQ(Sim("career --policy lucky").status, 2);
    EXPECT_EQ(Sim("career --months 0").status, 2);
    EXPECT_EQ(Sim("career --age 12").status, 2);
    EXPECT_EQ(Sim("career --wat").status, 2);
}
