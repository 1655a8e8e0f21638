// SPDX-License-Identifier: GPL-3.0-or-later
// A blow as it lands: hit or miss, the long-range miss, the tactic, the effects of a hit.
#include <gtest/gtest.h>

#include "game/fight/fight_state.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

namespace {

// Fighter 1 one frame before his blow lands, `distance` apart on the x axis.
void AboutToLand(FightState& state, float distance) {
    // Round 1 is ready, both fighters stand on z 200, the opponent at x 100 and the player
    // `distance` further along x, his punch one frame from landing.
    ReadyForRound(state);
    PlaceFighters(state, 100, 200, 100 + distance, 200);
    Fighter& puncher = state.fighters[PLAYER_SIDE];
    puncher.action = ACTION_PUNCH;
    puncher.frame = 29; // lands on 30
}

struct Tally {
    int hits = 0, misses = 0;
};

// One blow per seed from `distance`, each on a rebuilt world and a reseeded generator, summing the
// player's round-0 hits and misses; bothCounted, when given, counts blows scored as a hit and a
// miss at once.
Tally LandMany(float distance, int seeds, int* bothCounted = nullptr) {
    Tally tally;
    FightState state;
    for (int seed = 0; seed < seeds; ++seed) {
        MakeWorld(50, 50);
        Srand(seed);
        AboutToLand(state, distance);
        // One step at time 0 takes the punch to its landing frame.
        AdvanceFighter(state, PLAYER_SIDE, 0);
        const RoundStatistics& r = state.rounds[PLAYER_SIDE][0];
        tally.hits += r.hits;
        tally.misses += r.misses;
        if (bothCounted && r.hits == 1 && r.misses == 1) ++*bothCounted;
        EXPECT_LE(r.hits, 1);
        // Beyond 89 each blow counts twice, a hit and a miss or two misses, since hits stay at
        // most 1; at 89 or closer it counts exactly once.
        EXPECT_EQ(r.hits + r.misses, distance > 89 ? 2 : 1) << "seed " << seed;
    }
    return tally;
}

} // namespace

TEST(Landing, FromNinetyToNinetyNineAHitAlsoCountsAMiss) {
    int both = 0;
    // Between 90 and 99 every hit must also count a miss, and hits must still come more than 30
    // times in 300.
    Tally far = LandMany(95, 300, &both);
    EXPECT_GT(far.hits, 30);
    EXPECT_EQ(both, far.hits); // every hit from there also counted a miss
    Tally near = LandMany(60, 300);
    EXPECT_GT(near.hits, 30);
}

TEST(Landing, FromAHundredAwayNothingIsCounted) {
    MakeWorld(50, 50);
    FightState state;
    // At 100 apart the blow counts neither a hit nor a miss and leaves the target's vitality at
    // its maximum.
    AboutToLand(state, 100);
    AdvanceFighter(state, PLAYER_SIDE, 0);
    EXPECT_EQ(state.rounds[PLAYER_SIDE][0].hits + state.rounds[PLAYER_SIDE][0].misses, 0);
    EXPECT_EQ(state.fighters[OPPONENT_SIDE].vitality, state.fighters[OPPONENT_SIDE].vitalityMax);
}

TEST(Landing, AHitHurtsTheTargetAndCountsDamageForThePuncher) {
    FightState state;
    bool sawHit = false;
    // Seeds are tried until one lands a hit from 50 apart; a miss goes on to the next seed.
    for (int seed = 0; seed < 100 && !sawHit; ++seed) {
        MakeWorld(50, 50);
        Srand(seed);
        AboutToLand(state, 50);
        float vitalityBefore = state.fighters[OPPONENT_SIDE].vitality;
        AdvanceFighter(state, PLAYER_SIDE, 0);
        if (state.rounds[PLAYER_SIDE][0].hits == 0) continue;
        sawHit = true;
        const Fighter& target = state.fighters[OPPONENT_SIDE];
        EXPECT_LT(target.vitality, vitalityBefore);
        EXPECT_GT(state.rounds[PLAYER_SIDE][0].damage, 0);
        EXPECT_GE(state.commentaryEvent, 4); // the player's boxer landed
        int injuries = 0;
        for (int16_t injury : target.injuries) injuries += injury;
        EXPECT_LE(injuries, 4 + 13 * 2 + 15); // one injury, at most twice its growth and a fall
        int live = 0;
        // One hit leaves exactly one damage number live.
        for (const DamageNumber& n : state.damageNumbers) live += n.life > 0;
        EXPECT_EQ(live, 1);
    }
    EXPECT_TRUE(sawHit);
}

TEST(Landing, TheDefensiveTacticLowersPunchesAndRaisesMisses) {
    FightState state;
    for (int seed = 0; seed < 200; ++seed) {
        for (int tactic : {0, 2}) {
            MakeWorld(50, 50);
            Srand(seed);
            PrepareFight(state, FIGHT, nullptr);
            // The tactic goes in before EnterCorner and StartRound; after them, tactic 0 leaves
            // each fighter 20 or more punches and tactic 2 at most 19.
            state.settings[SETTING_TACTIC] = static_cast<int16_t>(tactic);
            EnterCorner(state);
            StartRound(state, 0);
            for (const Fighter& f : state.fighters) {
                if (tactic == 0)
                    EXPECT_GE(f.punchesLeft, 20);
                else
                    EXPECT_LE(f.punchesLeft, 19);
            }
        }
    }

    // Miss rates of both sides at close range, the opponent's evasion taken out.
    double rate[2][3] = {};
    for (int tactic : {0, 2}) {
        for (int side : {OPPONENT_SIDE, PLAYER_SIDE}) {
            int misses = 0, landings = 0;
            for (int seed = 0; seed < 1500; ++seed) {
                MakeWorld(50, 50);
                Srand(seed);
                PrepareFight(state, FIGHT, nullptr);
                state.settings[SETTING_TACTIC] = static_cast<int16_t>(tactic);
                EnterCorner(state);
                StartRound(state, 0);
                PlaceFighters(state, 100, 200, 150, 200);
                // The side not punching gets speed 1.
                state.fighters[1 - side].speed = 1;
                Fighter& puncher = state.fighters[side];
                puncher.action = ACTION_PUNCH;
                // Each side is one step short of landing, the opponent at frame 22 and the player
                // at 29, so every seed gives exactly one landing.
                puncher.frame = side == OPPONENT_SIDE ? 22 : 29;
                AdvanceFighter(state, side, 0);
                misses += state.rounds[side][0].misses;
                landings += state.rounds[side][0].misses + state.rounds[side][0].hits;
            }
            ASSERT_EQ(landings, 1500);
            // Indexed by tactic, so column 1 stays unused.
            rate[side][tactic] = static_cast<double>(misses) / landings;
        }
    }
    // 5 in 10 against 9 in 14 for both sides at morale 5.
    for (int side : {OPPONENT_SIDE, PLAYER_SIDE}) {
        // Tactic 0 expects 0.5 and tactic 2 about 0.643, each within 0.06.
        EXPECT_NEAR(rate[side][0], 0.5, 0.06) << side;
        EXPECT_NEAR(rate[side][2], 9.0 / 14, 0.06) << side;
    }
}
