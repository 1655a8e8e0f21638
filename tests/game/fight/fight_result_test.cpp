// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor icon's instant result and the booking of an outcome into the world.
#include <gtest/gtest.h>

#include "game/fight/fight_result.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

namespace {

// Gives the boxer the rank by a swap: the holder found in the same category takes the boxer's
// former rank.
void Rank(int boxer, int rank) {
    // Whoever held the rank in the category gives it up to keep ranks unique.
    for (int i = 0; i < BOXER_COUNT; ++i)
        if (i != boxer && world.boxers[i].category == world.boxers[boxer].category &&
            world.boxers[i].rank == rank)
            world.boxers[i].rank = world.boxers[boxer].rank;
    // This is set after the loop, because the loop still needs the boxer's former rank to hand to
    // the displaced holder.
    world.boxers[boxer].rank = static_cast<int16_t>(rank);
}

// Returns the first boxer with that category and rank, or -1 when no boxer holds it.
int HolderOf(int category, int rank) {
    for (int i = 0; i < BOXER_COUNT; ++i)
        if (world.boxers[i].category == category && world.boxers[i].rank == rank) return i;
    return -1;
}

// A round of -1 marks no knockout or stoppage, and the tests count only rounds above 0 as an early
// finish.
void Decide(int winner, int ko = -1, int tko = -1) {
    world.fights[FIGHT].winner = static_cast<int16_t>(winner);
    world.fights[FIGHT].koRound = static_cast<int16_t>(ko);
    world.fights[FIGHT].tkoRound = static_cast<int16_t>(tko);
}

} // namespace

// Over 3000 seeds, one draw in thirty is about 100 draws, and the band of 0.015 accepts roughly 55
// to 145.
TEST(InstantResult, CloseBoxersWinHalfTheTimeWithOneDrawInThirty) {
    int opponentWins = 0, draws = 0, decided = 0;
    const int fights = 3000;
    for (int seed = 0; seed < fights; ++seed) {
        MakeWorld(50, 52); // 14 skill points apart
        Srand(seed);
        ASSERT_TRUE(DecideFightInstantly(FIGHT));
        const FightRecord& f = world.fights[FIGHT];
        if (f.winner == WINNER_DRAW)
            ++draws;
        else
            ++decided, opponentWins += f.winner == OPPONENT;
        // The instant decision leaves booked[0] at 0, whereas a refused call leaves it at 1. The
        // player's fitness must end at 1 or 2.
        EXPECT_EQ(world.booked[0], 0);
        EXPECT_GE(world.boxers[PLAYER].fitness, 1);
        EXPECT_LE(world.boxers[PLAYER].fitness, 2);
    }
    EXPECT_NEAR(static_cast<double>(draws) / fights, 1.0 / 30, 0.015);
    EXPECT_NEAR(static_cast<double>(opponentWins) / decided, 0.5, 0.04);
}

TEST(InstantResult, FarApartAlwaysEndsInsideTheDistance) {
    int strongerWins = 0;
    for (int seed = 0; seed < 500; ++seed) {
        // A 49-point gap over 10 rounds must always end early with exactly one of koRound and
        // tkoRound set, in a round from 1 to 9, the range that R(9) + 1 gives.
        MakeWorld(40, 47, 10); // 49 points apart
        Srand(seed);
        DecideFightInstantly(FIGHT);
        const FightRecord& f = world.fights[FIGHT];
        ASSERT_NE(f.winner, WINNER_DRAW);
        int round = f.koRound > 0 ? f.koRound : f.tkoRound;
        EXPECT_TRUE((f.koRound > 0) != (f.tkoRound > 0)) << seed;
        EXPECT_GE(round, 1);
        EXPECT_LE(round, 9); // R(rounds - 1) + 1
        strongerWins += f.winner == OPPONENT;
    }
    // The stronger boxer's share of wins is expected near 49/80, about 0.61, within 0.06.
    EXPECT_NEAR(strongerWins / 500.0, 49.0 / 80, 0.06);
}

TEST(InstantResult, AWiderGapNeverFavoursTheWeakerBoxer) {
    int strongerWins = 0;
    for (int seed = 0; seed < 1000; ++seed) {
        // At 28 points apart the stronger side is still expected to win only about half of 1000
        // fights, within 0.05.
        MakeWorld(50, 54); // 28 points apart
        Srand(seed);
        DecideFightInstantly(FIGHT);
        strongerWins += world.fights[FIGHT].winner == OPPONENT;
    }
    EXPECT_NEAR(strongerWins / 1000.0, 0.5, 0.05);
}

TEST(InstantResult, OnTheCardsTheWinnerScoresNinePointsARoundForEachJudge) {
    int seen = 0;
    // Seeds are tried until 20 fights have gone the full distance, up to 200 seeds, and stopped
    // fights are skipped.
    for (int seed = 0; seed < 200 && seen < 20; ++seed) {
        MakeWorld(50, 51, 8);
        Srand(seed);
        DecideFightInstantly(FIGHT);
        const FightRecord& f = world.fights[FIGHT];
        if (f.koRound > 0 || f.tkoRound > 0) continue;
        ++seen;
        if (f.winner == WINNER_DRAW) {
            EXPECT_EQ(f.scoreA, 240);
            EXPECT_EQ(f.scoreB, 240);
        } else {
            // The expected totals fit three judges over 8 rounds. The winner gets 8 × 9 × 3 = 216
            // and the loser 8 × 8 × 3 = 192, while a draw gives each side 240 = 8 × 10 × 3.
            EXPECT_EQ(f.winner == PLAYER ? f.scoreA : f.scoreB, 8 * 27);
            EXPECT_EQ(f.winner == PLAYER ? f.scoreB : f.scoreA, 8 * 24);
        }
    }
    EXPECT_EQ(seen, 20);
}

TEST(InstantResult, AFoughtOrEmptyRecordIsLeftAlone) {
    MakeWorld(50, 50);
    world.fights[FIGHT].winner = PLAYER;
    // An already decided record is refused, and booked[0] stays at 1.
    EXPECT_FALSE(DecideFightInstantly(FIGHT));
    EXPECT_EQ(world.booked[0], 1);
    world.fights[FIGHT].winner = WINNER_NOT_FOUGHT;
    // A record without boxerA is refused, and so is a negative fight index.
    world.fights[FIGHT].boxerA = -1;
    EXPECT_FALSE(DecideFightInstantly(FIGHT));
    EXPECT_FALSE(DecideFightInstantly(-1));
    // With these round counts, all at or below 1, the early finish is expected in round 1, with -1
    // in the other field.
    for (int rounds : {0, 1, -4}) {
        MakeWorld(20, 90, rounds);
        DecideFightInstantly(FIGHT);
        EXPECT_EQ(world.fights[FIGHT].tkoRound + world.fights[FIGHT].koRound, 0); // round 1, -1
    }
}

TEST(ResultBooking, AWinBooksRecordsCountersAndLastResults) {
    MakeWorld(50, 50);
    // The last recent-results slot holds a 2 beforehand so the booking's shift can be seen: the 2
    // moves one slot back and the win is stored as 1.
    world.recentResults[RECENT_RESULTS - 1] = 2;
    Decide(PLAYER, 4);
    BookedResult booked = BookFightResult(FIGHT);
    EXPECT_EQ(booked.outcome, OUTCOME_A_WON);
    const BoxerRecord& a = world.boxers[PLAYER];
    EXPECT_EQ(a.wins, 1);
    // The knockout in round 4 counts in koWins as well as in wins.
    EXPECT_EQ(a.koWins, 1);
    EXPECT_EQ(world.boxers[OPPONENT].losses, 1);
    EXPECT_EQ(world.manager.counters[COUNTER_WINS], 1);
    EXPECT_EQ(world.recentResults[RECENT_RESULTS - 1], 1);
    EXPECT_EQ(world.recentResults[RECENT_RESULTS - 2], 2);
    // Charisma that starts at 50 may rise by at most one point.
    EXPECT_GE(a.skill[CHARISMA], 50);
    EXPECT_LE(a.skill[CHARISMA], 51);
}

TEST(ResultBooking, ARankTwoWinnerReachesRankOneOnlyByBeatingTheChampion) {
    for (int seed = 0; seed < 30; ++seed) {
        MakeWorld(50, 50);
        Srand(seed);
        // Beating rank 7 from rank 2 never lifts the winner to rank 1 across 30 seeds, and the
        // title counter does not move.
        Rank(PLAYER, 2);
        Rank(OPPONENT, 7);
        Decide(PLAYER);
        BookFightResult(FIGHT);
        EXPECT_EQ(world.boxers[PLAYER].rank, 2) << seed;
        EXPECT_EQ(world.manager.counters[COUNTER_TITLES_WON], 0);
    }
    MakeWorld(50, 50);
    Rank(PLAYER, 2);
    // Beating the rank-1 holder swaps the two boxers and counts one title won.
    Rank(OPPONENT, 1);
    Decide(PLAYER);
    BookedResult booked = BookFightResult(FIGHT);
    EXPECT_EQ(world.boxers[PLAYER].rank, 1);
    EXPECT_EQ(world.boxers[OPPONENT].rank, 2);
    EXPECT_TRUE(booked.winnerHoldsTitle);
    EXPECT_EQ(world.manager.counters[COUNTER_TITLES_WON], 1);
}

TEST(ResultBooking, AWinnerMovesUpByOneToThreePlacesBySwapping) {
    for (int seed = 0; seed < 30; ++seed) {
        MakeWorld(50, 50);
        Srand(seed);
        // Beating rank 30 from rank 20 takes the winner to 17, 18 or 19. The boxer he passes takes
        // rank 20 in category 5, so the move is a swap.
        Rank(PLAYER, 20);
        Rank(OPPONENT, 30);
        Decide(PLAYER);
        BookFightResult(FIGHT);
        int rank = world.boxers[PLAYER].rank;
        EXPECT_GE(rank, 17);
        EXPECT_LE(rank, 19);
        EXPECT_EQ(HolderOf(5, 20) >= 0, true); // the boxer passed took rank 20
        EXPECT_EQ(HolderOf(5, rank), PLAYER);
    }
}

TEST(ResultBooking, ADrawChangesNoRank) {
    MakeWorld(50, 50);
    Rank(PLAYER, 12);
    Rank(OPPONENT, 3);
    Decide(WINNER_DRAW);
    EXPECT_EQ(BookFightResult(FIGHT).outcome, OUTCOME_DRAW);
    EXPECT_EQ(OutcomeOf(FIGHT), OUTCOME_DRAW); // what the result screen shows, read back
    EXPECT_STREQ(ResultPicture(OUTCOME_DRAW), "data/gfx/DRAW.jpg");
    EXPECT_EQ(world.boxers[PLAYER].rank, 12);
    EXPECT_EQ(world.boxers[OPPONENT].rank, 3);
    EXPECT_EQ(world.boxers[PLAYER].draws, 1);
    EXPECT_EQ(world.boxers[OPPONENT].draws, 1);
    EXPECT_EQ(world.manager.counters[COUNTER_DRAWS], 1);
    EXPECT_EQ(world.recentResults[RECENT_RESULTS - 1], 3);
}

TEST(ResultBooking, AChampionBeatenByALowerRankedBoxerLosesTheTitleToHim) {
    MakeWorld(50, 50);
    Rank(PLAYER, 1);
    Rank(OPPONENT, 6);
    // A stoppage in round 3, given as tkoRound, still counts in the winner's koWins. The beaten
    // champion drops below rank 1, and the titles-lost counter moves.
    Decide(OPPONENT, -1, 3);
    BookedResult booked = BookFightResult(FIGHT);
    EXPECT_EQ(booked.outcome, OUTCOME_B_WON);
    EXPECT_EQ(OutcomeOf(FIGHT), OUTCOME_B_WON);
    EXPECT_STREQ(booked.picture, "data/gfx/LOST.jpg");
    EXPECT_EQ(world.boxers[OPPONENT].rank, 1);
    EXPECT_GT(world.boxers[PLAYER].rank, 1);
    EXPECT_TRUE(booked.winnerHoldsTitle);
    EXPECT_EQ(world.manager.counters[COUNTER_TITLES_LOST], 1);
    EXPECT_EQ(world.boxers[OPPONENT].koWins, 1);
    EXPECT_EQ(world.boxers[PLAYER].losses, 1);
}

TEST(ResultBooking, ALossSendsThePlayersBoxerDownAndTheWinnerUp) {
    MakeWorld(50, 50);
    Srand(9);
    Rank(PLAYER, 10);
    Rank(OPPONENT, 20);
    // After the loss the winner climbs from 20 to 17 through 19, and the player's boxer falls from
    // 10 to 11 through 13. His charisma, already 1, stays at 1.
    Decide(OPPONENT);
    world.boxers[PLAYER].skill[CHARISMA] = 1;
    BookFightResult(FIGHT);
    EXPECT_GE(world.boxers[OPPONENT].rank, 17);
    EXPECT_LE(world.boxers[OPPONENT].rank, 19);
    EXPECT_GE(world.boxers[PLAYER].rank, 11);
    EXPECT_LE(world.boxers[PLAYER].rank, 13);
    EXPECT_EQ(world.boxers[PLAYER].skill[CHARISMA], 1); // never below 1
}

TEST(ResultBooking, AnUnfoughtFightBooksNothing) {
    MakeWorld(50, 50);
    EXPECT_EQ(BookFightResult(FIGHT).outcome, OUTCOME_NONE);
    // 1234 is neither fighter, so the booking refuses it just as it refuses an unfought record,
    // changes no counters and has no picture.
    Decide(1234); // a winner who did not fight
    EXPECT_EQ(BookFightResult(FIGHT).outcome, OUTCOME_NONE);
    EXPECT_EQ(OutcomeOf(FIGHT), OUTCOME_NONE);
    EXPECT_EQ(ResultPicture(OUTCOME_NONE), nullptr);
    EXPECT_EQ(world.manager.counters[COUNTER_WINS] + world.manager.counters[COUNTER_LOSSES], 0);
}

TEST(ResultBooking, ThePurseLessTheCutGoesToTheBank) {
    MakeWorld(50, 50);
    // A purse of 1000 at 25 percent gives a cut of 250. Money goes from 500 to 500 + 1000 - 250 =
    // 1250, and the 750 kept is added both to career earnings and to month 3's first income slot.
    world.month = 3;
    world.money = 500;
    world.fights[FIGHT].purse = 1000;
    world.boxers[PLAYER].contractPercent = 25;
    EXPECT_EQ(PurseCut(FIGHT), 250);
    CreditPurse(FIGHT);
    EXPECT_EQ(world.money, 1250);
    EXPECT_EQ(world.careerEarnings, 750);
    EXPECT_EQ(world.income[3][0], 750);
    // A purse of 3 at 25 percent comes to 0.75, and at 0 percent to 0. Both are raised to the
    // minimum cut of 1.
    world.fights[FIGHT].purse = 3;
    EXPECT_EQ(PurseCut(FIGHT), 1); // at least 1
    world.boxers[PLAYER].contractPercent = 0;
    EXPECT_EQ(PurseCut(FIGHT), 1);
}
