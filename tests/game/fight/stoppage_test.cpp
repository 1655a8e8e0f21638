// SPDX-License-Identifier: GPL-3.0-or-later
// How a fight ends inside the distance: three knockdowns, the count, the bell, the towel,
// and the serious injury of a boxer stopped while badly hurt.
#include <gtest/gtest.h>

#include "game/fight/fight_state.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

namespace {

// Runs the pacing on a fake clock until the fight screen would leave.
FightStepResult RunUntilLeft(FightState& state, uint32_t& now, uint32_t limitMs = 600000) {
    // Alternates StepFight at `now` with a jump of `now` to NextFightEvent until StepFight returns
    // anything but FIGHT_GOES_ON or `limitMs`, ten minutes by default, is used up; `now` comes
    // back through the reference so tests can check the time taken.
    uint32_t end = now + limitMs;
    FightStepResult step = FIGHT_GOES_ON;
    while (step == FIGHT_GOES_ON && now < end) {
        step = StepFight(state, now);
        if (step == FIGHT_GOES_ON) now = NextFightEvent(state, now);
    }
    return step;
}

// The player's boxer down in the middle of the ring with the count about to begin, the
// opponent in a far corner.
void PlayerDown(FightState& state) {
    ReadyForRound(state);
    // Opponent at (30, 30) and the player at (200, 200), down at frame 3 with the count and its
    // speed just set; the opponent has no punches left to throw.
    PlaceFighters(state, 30, 30, 200, 200);
    state.fighters[PLAYER_SIDE].action = ACTION_DOWN;
    state.fighters[PLAYER_SIDE].frame = 3;
    state.fighters[OPPONENT_SIDE].punchesLeft = 0;
    state.count = COUNT_STARTING;
    state.speed = COUNT_SPEED;
}

} // namespace

TEST(Stoppage, ThreeKnockdownsInARoundEndTheFightAtOnce) {
    for (int loser : {PLAYER_SIDE, OPPONENT_SIDE}) {
        MakeWorld(50, 50);
        FightState state;
        ReadyForRound(state);
        // Round index 3 with three knockdowns for the loser; stepping the opponent's side alone
        // stops the fight whichever side lost, and the stoppage is recorded as round 4, one past
        // the index.
        state.round = 3;
        state.rounds[loser][3].knockdowns = 3;
        AdvanceFighter(state, OPPONENT_SIDE, 0);
        const FightRecord& f = world.fights[FIGHT];
        EXPECT_EQ(f.winner, loser == PLAYER_SIDE ? OPPONENT : PLAYER);
        EXPECT_EQ(f.tkoRound, 4);
        EXPECT_EQ(f.koRound, -1);
        // The count goes straight to COUNT_CLOSING and the loser's vitality to 0.
        EXPECT_EQ(state.count, COUNT_CLOSING);
        EXPECT_EQ(state.fighters[loser].vitality, 0);
        // Nothing moves any more.
        float x = state.fighters[PLAYER_SIDE].x;
        // Fifty steps 36 ms apart must leave the player's x where it was.
        for (int i = 0; i < 50; ++i) AdvanceFighter(state, PLAYER_SIDE, i * 36u);
        EXPECT_EQ(state.fighters[PLAYER_SIDE].x, x);
    }
}

TEST(Stoppage, TwoKnockdownsDoNotStopAFightByThemselves) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    state.rounds[PLAYER_SIDE][0].knockdowns = 2;
    // Two knockdowns leave no stoppage and no count running.
    AdvanceFighter(state, OPPONENT_SIDE, 0);
    EXPECT_EQ(world.fights[FIGHT].tkoRound, -1);
    EXPECT_EQ(state.count, COUNT_NONE);
}

TEST(Stoppage, ABoxerWhoseVitalityMaximumFellToOneIsCountedOut) {
    MakeWorld(50, 50);
    FightState state;
    Srand(3);
    PlayerDown(state);
    // A vitality maximum of 1 and vitality 0 keep the player down for the full count, with seed 3
    // fixed.
    state.fighters[PLAYER_SIDE].vitalityMax = 1;
    state.fighters[PLAYER_SIDE].vitality = 0;
    uint32_t now = 0;
    EXPECT_EQ(RunUntilLeft(state, now), FIGHT_OVER);
    const FightRecord& f = world.fights[FIGHT];
    EXPECT_EQ(f.koRound, 1);
    EXPECT_EQ(f.winner, OPPONENT);
    EXPECT_EQ(state.fighters[PLAYER_SIDE].action, ACTION_DOWN);
    // The screen leaves after the count passes 19, between 17000 and 18700 ms in.
    EXPECT_GT(state.count, 19);
    // The count is real time: twenty counts of 850 ms, whatever the speed factor.
    EXPECT_GE(now, 20u * 850u);
    EXPECT_LT(now, 22u * 850u);
}

TEST(Stoppage, AFreshBoxerGetsUpBeforeTen) {
    int gotUp = 0;
    // At least 15 of 20 seeds must see the player rise within 9 s, at a count of 4 to 8, with the
    // speed restored from savedSpeed.
    for (int seed = 0; seed < 20; ++seed) {
        MakeWorld(50, 50);
        FightState state;
        Srand(seed);
        PlayerDown(state);
        uint32_t now = 0;
        // Stops as soon as the player is up or 9 s have passed.
        while (now < 9000 && state.fighters[PLAYER_SIDE].action == ACTION_DOWN) {
            StepFight(state, now);
            now = NextFightEvent(state, now);
        }
        if (state.fighters[PLAYER_SIDE].action != ACTION_DOWN) {
            ++gotUp;
            EXPECT_GE(state.count, 4);
            EXPECT_LE(state.count, 8);
            EXPECT_EQ(state.speed, state.savedSpeed);
        }
    }
    EXPECT_GE(gotUp, 15);
}

TEST(Stoppage, TheBellSavesAFallenBoxerInTheRingView) {
    MakeWorld(50, 50);
    FightState state;
    PlayerDown(state);
    state.view = VIEW_RING;
    // Three on the clock: the round ends with the clock at 1, the count below 9, the round index
    // moved to 1, and no knockout or winner recorded.
    state.clock = 3;
    state.fighters[PLAYER_SIDE].vitalityMax = 1; // he could never beat the count
    uint32_t now = 0;
    EXPECT_EQ(RunUntilLeft(state, now), FIGHT_ROUND_OVER);
    EXPECT_EQ(state.clock, 1);
    EXPECT_LT(state.count, 9);
    EXPECT_EQ(state.round, 1);
    EXPECT_EQ(world.fights[FIGHT].koRound, -1);
    EXPECT_EQ(world.fights[FIGHT].winner, WINNER_NOT_FOUGHT);
}

TEST(Stoppage, OnceTheCountReachesNineTheClockStops) {
    MakeWorld(50, 50);
    FightState state;
    PlayerDown(state);
    state.fighters[PLAYER_SIDE].vitalityMax = 1;
    // Count already at 9 with 3 on the clock: the clock must hold at 3 through to the knockout.
    state.count = 9;
    state.clock = 3;
    uint32_t now = 0;
    EXPECT_EQ(RunUntilLeft(state, now), FIGHT_OVER);
    EXPECT_EQ(state.clock, 3);
    EXPECT_EQ(world.fights[FIGHT].koRound, 1);
}

TEST(Stoppage, TheTowelLosesByStoppageWithoutInjury) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    state.round = 6;
    // Injuries at 99 would make a stoppage serious, yet the towel sets MARKER_TOWEL and leaves
    // strength untouched.
    for (int16_t& injury : state.fighters[PLAYER_SIDE].injuries) injury = 99;
    float strength = world.boxers[PLAYER].skill[STRENGTH];
    ThrowTowel(state);
    const FightRecord& f = world.fights[FIGHT];
    EXPECT_EQ(state.seriousInjury, MARKER_TOWEL);
    EXPECT_EQ(f.winner, OPPONENT);
    // Round index 6 records the stoppage as round 7.
    EXPECT_EQ(f.tkoRound, 7);
    EXPECT_EQ(f.koRound, -1);
    EXPECT_EQ(state.count, COUNT_CLOSING);
    EXPECT_EQ(world.boxers[PLAYER].skill[STRENGTH], strength);
    uint32_t now = 0;
    EXPECT_EQ(RunUntilLeft(state, now), FIGHT_OVER);
    EXPECT_EQ(state.count, 116); // the closing runs through to the result screen

    // A fight already over keeps its result.
    state.seriousInjury = MARKER_NONE;
    world.fights[FIGHT].winner = PLAYER;
    ThrowTowel(state);
    EXPECT_EQ(world.fights[FIGHT].winner, PLAYER);
    EXPECT_EQ(state.seriousInjury, MARKER_NONE);
}

TEST(Stoppage, ABadlyHurtBoxerStoppedLosesSkillsAndTheirCaps) {
    MakeWorld(60, 50);
    FightState state;
    ReadyForRound(state);
    int16_t before[SKILL_COUNT];
    for (int k = 0; k < SKILL_COUNT; ++k) before[k] = world.boxers[PLAYER].potential[k];
    for (int16_t& injury : state.fighters[PLAYER_SIDE].injuries) injury = 99; // 396 > 374
    state.rounds[PLAYER_SIDE][0].knockdowns = 3;
    AdvanceFighter(state, PLAYER_SIDE, 0);
    EXPECT_EQ(state.seriousInjury, MARKER_SERIOUS_INJURY);
    const BoxerRecord& b = world.boxers[PLAYER];
    // Each cap falls to between lo and hi of its old value, one below lo allowed for truncation,
    // and the skill drops to the new cap: an old cap of 61 with lo 0.3 and hi 0.7 may end anywhere
    // from 17 to 42.
    const double lo[SKILL_COUNT] = {0.3, 0.3, 0.4, 0.3, 0.3, 0.6, 0.4};
    const double hi[SKILL_COUNT] = {0.7, 0.7, 0.8, 0.7, 0.7, 0.9, 0.8};
    for (int k = 0; k < SKILL_COUNT; ++k) {
        EXPECT_GE(b.potential[k], static_cast<int>(before[k] * lo[k]) - 1) << k;
        EXPECT_LE(b.potential[k], before[k] * hi[k]) << k;
        EXPECT_EQ(b.skill[k], b.potential[k]) << k;
    }
}

TEST(Stoppage, ALightlyHurtBoxerStoppedKeepsHisSkills) {
    MakeWorld(60, 50);
    FightState state;
    ReadyForRound(state);
    state.rounds[PLAYER_SIDE][0].knockdowns = 3; // injuries are 1 each after the corner
    AdvanceFighter(state, PLAYER_SIDE, 0);
    // Three knockdowns with light injuries still stop the fight in round 1, but nothing is marked
    // serious and strength stays at the 60 MakeWorld gave.
    EXPECT_EQ(world.fights[FIGHT].tkoRound, 1);
    EXPECT_EQ(state.seriousInjury, MARKER_NONE);
    EXPECT_EQ(world.boxers[PLAYER].skill[STRENGTH], 60);
}

TEST(Stoppage, TheTestKeyKnocksTheOpponentDownAndTheCountFollows) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    KnockOpponentDown(state);
    EXPECT_EQ(state.fighters[OPPONENT_SIDE].action, ACTION_DOWN);
    EXPECT_EQ(state.fighters[PLAYER_SIDE].action, ACTION_NEUTRAL_CORNER);
    EXPECT_EQ(state.rounds[OPPONENT_SIDE][0].knockdowns, 1);
    // The player's boxer walks to a neutral corner, then the referee starts counting.
    uint32_t now = 0;
    // Steps until the count starts or 20 s pass.
    while (now < 20000 && state.count == COUNT_NONE) {
        StepFight(state, now);
        now = NextFightEvent(state, now);
    }
    EXPECT_GE(state.count, COUNT_STARTING);
    EXPECT_EQ(state.speed, COUNT_SPEED);
    EXPECT_EQ(state.fighters[PLAYER_SIDE].action, ACTION_GUARD);
}

TEST(Stoppage, AWalkToTheCornerThatMeetsTheRopesGoesOnAlongThem) {
    // Either boxer standing, the fallen one low in the ring: the walk reaches the far ropes
    // long before the corner.
    for (int standing : {PLAYER_SIDE, OPPONENT_SIDE}) {
        MakeWorld(50, 50);
        FightState state;
        ReadyForRound(state);
        Fighter& walker = state.fighters[standing];
        Fighter& fallen = state.fighters[1 - standing];
        walker.x = 200;
        walker.z = 330;
        fallen.x = 100;
        fallen.z = 100;
        fallen.action = ACTION_DOWN;
        walker.action = ACTION_NEUTRAL_CORNER;
        // Up to 400 ticks 36 ms apart, stopping once the count starts; the walker must end in
        // guard with x past 330.
        for (uint32_t tick = 0; tick < 400 && state.count == COUNT_NONE; ++tick)
            AdvanceFighter(state, standing, tick * 36u);
        EXPECT_EQ(state.count, COUNT_STARTING) << standing;
        EXPECT_EQ(walker.action, ACTION_GUARD) << standing;
        EXPECT_GT(walker.x, 330) << standing;
    }
}

TEST(Stoppage, DamageNumbersFadeAndDrift) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    // Three more numbers than there are slots, each adding 10 to the player's side damage for the
    // round.
    for (int i = 0; i < DAMAGE_NUMBER_COUNT + 3; ++i) SpawnDamageNumber(state, 2, 100, 100, 0, 1);
    // Every blow counts its damage, even when no number is free to show it.
    EXPECT_FLOAT_EQ(state.rounds[PLAYER_SIDE][0].damage, 10.0f * (DAMAGE_NUMBER_COUNT + 3));
    // The first number starts at z 164; a move at time 51 takes its life to 0.98 and its z lower.
    EXPECT_FLOAT_EQ(state.damageNumbers[0].z, 164);
    float z = state.damageNumbers[0].z;
    MoveDamageNumbers(state, 51);
    EXPECT_FLOAT_EQ(state.damageNumbers[0].life, 0.98f);
    EXPECT_LT(state.damageNumbers[0].z, z);
    MoveDamageNumbers(state, 60); // not yet due again
    EXPECT_FLOAT_EQ(state.damageNumbers[0].life, 0.98f);
}
