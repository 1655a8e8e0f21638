// SPDX-License-Identifier: GPL-3.0-or-later
// The three judges' cards of a round and the decision after the last one.
#include <gtest/gtest.h>

#include "game/fight/fight_state.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

namespace {

// Writes damage and knockdowns for both sides into the current round's statistics and ends the
// round, which scores it on the cards and moves state.round on by one, so repeated calls score
// successive rounds.
void ScoreRound(FightState& state, float damage0, float damage1, int down0 = 0, int down1 = 0) {
    int r = state.round;
    state.rounds[OPPONENT_SIDE][r].damage = damage0;
    state.rounds[PLAYER_SIDE][r].damage = damage1;
    state.rounds[OPPONENT_SIDE][r].knockdowns = static_cast<int16_t>(down0);
    state.rounds[PLAYER_SIDE][r].knockdowns = static_cast<int16_t>(down1);
    EndRound(state);
}

} // namespace

TEST(Judges, ARoundWithoutDamageOrKnockdownsIsNineNine) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    ScoreRound(state, 0, 0);
    for (int judge = 0; judge < JUDGE_COUNT; ++judge) {
        EXPECT_EQ(state.cards[judge][0][OPPONENT_SIDE], 9);
        EXPECT_EQ(state.cards[judge][0][PLAYER_SIDE], 9);
    }
    EXPECT_EQ(state.round, 1);
}

TEST(Judges, AnEvenBusyRoundIsTenTen) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    ScoreRound(state, 100, 100);
    // 75..125 each: within 5 of each other only sometimes, so look at the rule directly.
    for (int judge = 0; judge < JUDGE_COUNT; ++judge) {
        // Each judge gives both sides at least 8 and one of them 10, whichever way that judge's
        // view of the damage falls.
        int16_t s0 = state.cards[judge][0][OPPONENT_SIDE], s1 = state.cards[judge][0][PLAYER_SIDE];
        EXPECT_GE(s0, 8);
        EXPECT_GE(s1, 8);
        EXPECT_TRUE(s0 == 10 || s1 == 10);
    }
}

TEST(Judges, ACloseRoundGoesToThePlayersBoxerSevenTimesInEleven) {
    MakeWorld(50, 50);
    FightState state;
    int player = 0, cards = 0;
    // A fresh fight per seed, so round 0 is scored each time; 1500 seeds and three judges give
    // 4500 cards.
    for (int seed = 0; seed < 1500; ++seed) {
        Srand(seed);
        ReadyForRound(state);
        ScoreRound(state, 0, 8); // 6..10 apart: a close round, not an even one
        for (int judge = 0; judge < JUDGE_COUNT; ++judge) {
            int16_t s0 = state.cards[judge][0][OPPONENT_SIDE],
                    s1 = state.cards[judge][0][PLAYER_SIDE];
            // A close round is 10-9 one way or the other, never level.
            ASSERT_TRUE((s0 == 10 && s1 == 9) || (s0 == 9 && s1 == 10));
            player += s1 == 10;
            ++cards;
        }
    }
    // The player's share must be near 7/11, about 0.636, within 0.03.
    EXPECT_NEAR(static_cast<double>(player) / cards, 7.0 / 11, 0.03);
}

TEST(Judges, AClearRoundIsTenEightAndTwoKnockdownsTenSeven) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    ScoreRound(state, 200, 20); // the opponent far ahead
    // Judge 0's card: 200 against 20 is 10-8 to the opponent.
    EXPECT_EQ(state.cards[0][0][OPPONENT_SIDE], 10);
    EXPECT_EQ(state.cards[0][0][PLAYER_SIDE], 8);
    ScoreRound(state, 0, 0, 2, 0); // the opponent down twice: 200 points to the player
    for (int judge = 0; judge < JUDGE_COUNT; ++judge) {
        EXPECT_EQ(state.cards[judge][1][PLAYER_SIDE], 10);
        EXPECT_EQ(state.cards[judge][1][OPPONENT_SIDE], 7);
    }
}

TEST(Judges, TotalsWithinSevenAreADrawWhoeverWonTheRounds) {
    for (int lead : {7, 8, 10, 11}) {
        // Eight rounds: seven filled in by hand, the eighth scored by EndRound, which then decides
        // the fight.
        MakeWorld(50, 50, 8);
        FightState state;
        ReadyForRound(state);
        // Seven even rounds, the player's boxer ahead by `lead` points on the cards.
        for (int r = 0; r < 7; ++r) {
            for (int judge = 0; judge < JUDGE_COUNT; ++judge) {
                state.cards[judge][r][OPPONENT_SIDE] = 9;
                state.cards[judge][r][PLAYER_SIDE] = 9;
            }
        }
        // Point p goes to judge p % 3 in round p % 7; lead 8 gives judges 0, 1 and 2 margins of 3,
        // 3 and 2, and lead 11 gives 4, 4 and 3.
        for (int point = 0; point < lead; ++point)
            ++state.cards[point % JUDGE_COUNT][point % 7][PLAYER_SIDE];
        // Jumps straight to the last round, index 7, leaving the earlier ones unplayed.
        state.round = 7;
        ScoreRound(state, 0, 0); // the last round: 9-9
        const FightRecord& f = world.fights[FIGHT];
        // Within 7 both totals read 240; from 8 the real totals stand, 27 a round for the opponent
        // plus the lead for the player, unanimous only at 11.
        if (lead <= 7) {
            EXPECT_EQ(f.winner, WINNER_DRAW) << lead;
            EXPECT_EQ(f.scoreA, 8 * 30);
            EXPECT_EQ(f.scoreB, 8 * 30);
        } else {
            EXPECT_EQ(f.winner, PLAYER) << lead;
            EXPECT_EQ(f.scoreA, 8 * 27 + lead);
            EXPECT_EQ(f.scoreB, 8 * 27);
            EXPECT_EQ(f.unanimous, lead >= 11 ? 1 : 0) << lead;
        }
    }
}

TEST(Judges, NoDecisionBeforeTheLastRoundOrAfterAStoppage) {
    MakeWorld(50, 50, 10);
    FightState state;
    ReadyForRound(state);
    // Rounds 1 to 9 of 10 end with EndRound returning false.
    for (int r = 0; r < 9; ++r) EXPECT_FALSE(EndRound(state));
    // A stoppage already recorded for round 10 keeps the last round from deciding anything.
    world.fights[FIGHT].tkoRound = 10;
    EXPECT_FALSE(EndRound(state));
    EXPECT_EQ(world.fights[FIGHT].winner, WINNER_NOT_FOUGHT);
}

TEST(Judges, ScheduledRoundsOutsideOneToTwelveStayInsideTheTables) {
    for (int rounds : {-5, 0, 1, 13, 200}) {
        MakeWorld(50, 50, rounds);
        FightState state;
        ReadyForRound(state);
        // Schedules clamp to 1..12: -5 and 0 play one round, while 13 and 200 play twelve.
        int expected = rounds < 1 ? 1 : (rounds > 12 ? 12 : rounds);
        EXPECT_EQ(ScheduledRounds(state), expected);
        int ended = 0;
        while (!EndRound(state) && ended < 20) ++ended;
        EXPECT_EQ(ended + 1, expected) << rounds;
        EXPECT_NE(world.fights[FIGHT].winner, WINNER_NOT_FOUGHT);
        EXPECT_FALSE(EndRound(state)); // past the last round nothing more is scored
    }
}
