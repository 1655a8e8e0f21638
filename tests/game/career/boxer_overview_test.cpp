// SPDX-License-Identifier: GPL-3.0-or-later
// The overview's file on a boxer: his fight history, his ranking graph, his potentials as
// the scouting shows them.
#include <gtest/gtest.h>

#include <string>

#include "career_world.h"
#include "game/career/boxer_overview.h"
#include "game/world/labels.h"
#include "game/world/world.h"

using career_test::WorldWithStable;

namespace {

void ClearFights() {
    for (FightRecord& f : world.fights) {
        f = FightRecord{};
        f.boxerA = f.boxerB = -1;
        f.winner = WINNER_NOT_FOUGHT;
    }
}

FightRecord& Fight(int index, int a, int b, int winner) {
    FightRecord& f = world.fights[index];
    f = FightRecord{};
    f.boxerA = static_cast<int16_t>(a);
    f.boxerB = static_cast<int16_t>(b);
    f.month = 4;
    f.year = 2031;
    f.winner = static_cast<int16_t>(winner);
    f.koRound = f.tkoRound = -1;
    return f;
}

} // namespace

TEST(FightHistory, TheNineNewestFoughtRecordsByTablePosition) {
    WorldWithStable(41, {10});
    ClearFights();
    HistoryEntry entries[HISTORY_LINES];
    EXPECT_EQ(FightHistory(10, entries), 0); // "No Stats to Display"

    // Twelve fought records of his among others' fights and a booking still to come.
    for (int k = 0; k < 12; ++k) Fight(100 + 7 * k, 10, 20 + k, 10);
    Fight(300, 11, 12, 11);                // somebody else's
    Fight(400, 10, 30, WINNER_NOT_FOUGHT); // not fought yet
    Fight(150, 40, 10, 40);                // he was the one challenged, and lost
    ASSERT_EQ(FightHistory(10, entries), HISTORY_LINES);
    // 177, 170, 163, 156, 150 (his loss as the challenged side), 149, 142, 135, 128.
    const int expected[HISTORY_LINES] = {177, 170, 163, 156, 150, 149, 142, 135, 128};
    for (int k = 0; k < HISTORY_LINES; ++k) EXPECT_EQ(entries[k].fight, expected[k]) << k;
    EXPECT_EQ(entries[0].opponent, 31);
    EXPECT_EQ(entries[0].outcome, HISTORY_WIN);
    EXPECT_EQ(entries[4].opponent, 40);
    EXPECT_EQ(entries[4].outcome, HISTORY_LOSS);
    EXPECT_FLOAT_EQ(entries[0].green, 0.8f);
    EXPECT_FLOAT_EQ(entries[4].red, 0.8f);

    EXPECT_EQ(FightHistory(-1, entries), 0);
    EXPECT_EQ(FightHistory(BOXER_COUNT, entries), 0);
}

TEST(FightHistory, ResultLinesFromTheBoxersOwnSide) {
    WorldWithStable(42, {10});
    ClearFights();
    Fight(5, 10, 20, 10).koRound = 3;
    Fight(4, 20, 10, 20).tkoRound = 7;
    FightRecord& split = Fight(3, 10, 21, WINNER_DRAW);
    split.scoreA = 342; // 114 each way: three judges summed
    split.scoreB = 343;
    FightRecord& unanimous = Fight(2, 22, 10, 22);
    unanimous.unanimous = 1;
    unanimous.scoreA = 336;
    unanimous.scoreB = 290;
    HistoryEntry entries[HISTORY_LINES];
    ASSERT_EQ(FightHistory(10, entries), 4);
    EXPECT_EQ(HistoryResult(10, entries[0]), "VICTORY by K.O. at 3 round");
    EXPECT_EQ(HistoryResult(10, entries[1]), "LOST by T.K.O. at 7 round");
    EXPECT_EQ(HistoryResult(10, entries[2]), "DRAW by Split Dec. (114-114)");
    EXPECT_EQ(HistoryResult(10, entries[3]), "LOST by Unanim.Dec. (96-112)");
    EXPECT_FLOAT_EQ(entries[2].blue, 0.6f);

    const BoxerRecord& opponent = world.boxers[20];
    std::string initial(FirstNameOf(opponent).substr(0, 1));
    EXPECT_EQ(HistoryHeading(entries[0]),
              "(May/2031) vs. " + initial + ". " + std::string(SurnameOf(opponent)));
    world.boxers[20].lastName = 0; // a boxer without a surname goes by his given name
    EXPECT_EQ(HistoryHeading(entries[0]),
              "(May/2031) vs. " + std::string(FirstNameOf(world.boxers[20])));
    world.fights[5].month = 40; // a damaged month prints no abbreviation, reads nothing
    EXPECT_EQ(HistoryHeading(entries[0]).substr(0, 7), "(/2031)");
}

TEST(RankGraph, BarsColoursAndGaps) {
    WorldWithStable(43, {10});
    BoxerRecord& b = world.boxers[10];
    const int16_t history[GRAPH_MONTHS] = {5, 7, 7, 3, 0, 120, 100, 1, 0, -4, 50, 60};
    for (int k = 0; k < GRAPH_MONTHS; ++k) b.rankHistory[k] = history[k];
    GraphBar bars[GRAPH_MONTHS];
    RankGraph(b, bars);
    EXPECT_TRUE(bars[0].shown);
    EXPECT_EQ(bars[0].x1, 281);
    EXPECT_EQ(bars[0].x2, 297);
    EXPECT_EQ(bars[11].x1, 50);
    EXPECT_FLOAT_EQ(bars[0].top, 5 * 1.5f + 190);
    EXPECT_EQ(bars[0].trend, GRAPH_UP);   // 5 after 7: climbing
    EXPECT_EQ(bars[1].trend, GRAPH_SAME); // 7 after 7
    EXPECT_EQ(bars[2].trend, GRAPH_DOWN); // 7 after 3: falling
    EXPECT_EQ(bars[3].trend, GRAPH_SAME); // after a month with no rank: nothing to compare
    EXPECT_FALSE(bars[4].shown);          // 0: a gap
    EXPECT_FALSE(bars[5].shown);          // beyond 100: a gap
    EXPECT_TRUE(bars[6].shown);           // 100 still has its bar
    EXPECT_EQ(bars[5].trend, GRAPH_DOWN);
    EXPECT_FALSE(bars[9].shown); // a damaged negative rank
    EXPECT_EQ(bars[10].trend, GRAPH_UP);
    EXPECT_EQ(bars[11].trend, GRAPH_SAME); // the oldest month has nothing before it
}

TEST(PotentialScale, FollowsTheScoutingAttribute) {
    EXPECT_FLOAT_EQ(PotentialScale(20), 1.0f);
    EXPECT_FLOAT_EQ(PotentialScale(15), 1.0f);
    EXPECT_FLOAT_EQ(PotentialScale(14), 0.7f);
    EXPECT_FLOAT_EQ(PotentialScale(10), 0.7f);
    EXPECT_FLOAT_EQ(PotentialScale(9), 0.5f);
    EXPECT_FLOAT_EQ(PotentialScale(5), 0.5f);
    EXPECT_FLOAT_EQ(PotentialScale(4), 0.3f);
    EXPECT_FLOAT_EQ(PotentialScale(-3), 0.3f);
}
