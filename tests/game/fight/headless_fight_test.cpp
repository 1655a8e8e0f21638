// SPDX-License-Identifier: GPL-3.0-or-later
// Whole fights through the headless driver: every fight ends, the same seed replays the
// same bout, and the record always tells a consistent story.
#include <gtest/gtest.h>

#include "game/fight/headless_fight.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

namespace {

// A fight's record copied right after the driver returns, since the next MakeWorld resets the
// world, together with the driver's result.
struct Played {
    FightRecord record;
    HeadlessFightResult result;
};

// Sets every skill of each boxer, seeds the game's generator, and plays fight FIGHT from a default
// FightState with the standard corner policy.
Played Play(uint32_t seed, float player, float opponent, int rounds = 12, int view = VIEW_RING) {
    MakeWorld(player, opponent, rounds);
    Srand(seed);
    FightState state;
    HeadlessFightOptions options;
    options.corner = StandardCornerPolicy;
    options.view = view;
    Played p;
    p.result = PlayHeadlessFight(state, FIGHT, options);
    p.record = world.fights[FIGHT];
    return p;
}

} // namespace

TEST(HeadlessFight, EveryFightEndsWithAConsistentRecord) {
    int ko = 0, stopped = 0, cards = 0;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        // Player skills cycle from 40 to 59 with seed % 20 against an opponent at 50, covering
        // weaker, even and stronger pairs.
        Played p = Play(seed, 40 + seed % 20, 50);
        const FightRecord& f = p.record;
        ASSERT_TRUE(p.result.played);
        EXPECT_NE(f.winner, WINNER_NOT_FOUGHT) << seed;
        EXPECT_GE(p.result.roundsFought, 1);
        EXPECT_LE(p.result.roundsFought, 12);
        // A knockout ends the bout in its own round: koRound equals the rounds fought, and no draw
        // or stoppage round goes with it.
        if (f.koRound > 0) {
            ++ko;
            EXPECT_EQ(f.tkoRound, -1);
            EXPECT_EQ(f.koRound, p.result.roundsFought);
            EXPECT_NE(f.winner, WINNER_DRAW);
        } else if (f.tkoRound > 0) {
            ++stopped;
            EXPECT_EQ(f.koRound, -1);
            EXPECT_EQ(f.tkoRound, p.result.roundsFought);
        } else {
            ++cards;
            // Only a bout that went all twelve rounds is decided on the cards.
            EXPECT_EQ(p.result.roundsFought, 12);
            if (f.winner == WINNER_DRAW) {
                // A draw reports 30 points a round for each side, and 12 rounds of 30 make 360.
                EXPECT_EQ(f.scoreA, 360);
                EXPECT_EQ(f.scoreB, 360);
            } else {
                // A decision is at least 8 points apart, and scoreA belongs to boxerA, the
                // player's boxer.
                EXPECT_GE(std::abs(f.scoreA - f.scoreB), 8);
                EXPECT_EQ(f.winner == PLAYER, f.scoreA > f.scoreB);
            }
        }
        EXPECT_GT(p.result.hits[0] + p.result.hits[1], 0);
    }
    EXPECT_EQ(ko + stopped + cards, 40);
}

TEST(HeadlessFight, TheSameSeedReplaysTheSameBout) {
    Played a = Play(11, 55, 50);
    Played b = Play(11, 55, 50);
    EXPECT_EQ(a.record.winner, b.record.winner);
    EXPECT_EQ(a.record.koRound, b.record.koRound);
    EXPECT_EQ(a.record.tkoRound, b.record.tkoRound);
    EXPECT_EQ(a.record.scoreA, b.record.scoreA);
    EXPECT_EQ(a.result.hits[0], b.result.hits[0]);
    EXPECT_EQ(a.result.misses[1], b.result.misses[1]);
    EXPECT_EQ(a.result.endTime, b.result.endTime);
    int differ = 0;
    for (uint32_t seed = 12; seed < 17; ++seed) {
        Played c = Play(seed, 55, 50);
        // At least four of five other seeds must differ from seed 11 in hits[0] or misses[1], so a
        // match is not chance.
        differ += c.result.hits[0] != a.result.hits[0] || c.result.misses[1] != a.result.misses[1];
    }
    EXPECT_GE(differ, 4);
}

TEST(HeadlessFight, TheStrongerBoxerWinsMostFights) {
    int strongWins = 0;
    for (uint32_t seed = 0; seed < 30; ++seed)
        strongWins += Play(seed, 75, 35).record.winner == PLAYER;
    // 75 against 35: the player's boxer must win at least 24 of 30, which is 80 percent.
    EXPECT_GE(strongWins, 24);
}

TEST(HeadlessFight, AOneRoundFightIsDecidedAfterItsRound) {
    for (uint32_t seed = 0; seed < 10; ++seed) {
        Played p = Play(seed, 50, 50, 1);
        EXPECT_EQ(p.result.roundsFought, 1);
        EXPECT_NE(p.record.winner, WINNER_NOT_FOUGHT);
    }
}

TEST(HeadlessFight, TheCommentaryViewKeepsThePlayByPlay) {
    Played p = Play(5, 50, 50, 3, VIEW_COMMENTARY);
    ASSERT_TRUE(p.result.played);
    ASSERT_FALSE(p.result.lines.empty());
    // The opening line announces round 1 of 3, kind 2, at time 180, the top of the range every
    // line keeps to.
    EXPECT_EQ(p.result.lines[0].text, "Round 1 of 3 starts!");
    EXPECT_EQ(p.result.lines[0].kind, 2);
    EXPECT_EQ(p.result.lines[0].time, 180);
    int starts = 0, blows = 0;
    for (const PlayedLine& line : p.result.lines) {
        starts += line.text.find("starts!") != std::string::npos;
        blows += line.text.find(" by ") != std::string::npos;
        EXPECT_LE(line.text.size(), 63u);
        EXPECT_GE(line.time, 0);
        EXPECT_LE(line.time, 180);
    }
    // One 'starts!' line per round fought.
    EXPECT_EQ(starts, p.result.roundsFought);
    EXPECT_GT(blows, 0);
}

TEST(HeadlessFight, ARecordWithoutBoxersIsNotPlayed) {
    MakeWorld(50, 50);
    // With boxerB at -1 the fight is not played; indices -3 and FIGHT_COUNT lie outside the fights
    // table and are refused too.
    world.fights[FIGHT].boxerB = -1;
    FightState state;
    EXPECT_FALSE(PlayHeadlessFight(state, FIGHT, {}).played);
    EXPECT_FALSE(PlayHeadlessFight(state, -3, {}).played);
    EXPECT_FALSE(PlayHeadlessFight(state, FIGHT_COUNT, {}).played);
}
