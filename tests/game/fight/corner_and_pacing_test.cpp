// SPDX-License-Identifier: GPL-3.0-or-later
// Between rounds and inside one: the corner's care, the speed factor, and the pacing of
// ticks, clock and count by the caller's clock.
#include <gtest/gtest.h>

#include <vector>

#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "tests/game/fight/fight_state_digest.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

TEST(Corner, TheFirstCornerSetsTheFightValuesFromTheSkills) {
    MakeWorld(50, 50);
    world.boxers[PLAYER].skill[STRENGTH] = 30;
    world.boxers[PLAYER].skill[TECHNIQUE] = 20;
    world.boxers[PLAYER].skill[QUICKNESS] = 10;
    FightState state;
    ReadyForRound(state);
    const Fighter& f = state.fighters[PLAYER_SIDE];
    EXPECT_EQ(f.power, 50);
    EXPECT_EQ(f.powerMax, 50);
    EXPECT_EQ(f.vitality, 100);
    EXPECT_EQ(f.speed, 60);
    EXPECT_EQ(state.fighters[OPPONENT_SIDE].power, 100);
    for (int16_t injury : f.injuries) EXPECT_EQ(injury, 1); // held at 1 and above
    EXPECT_EQ(world.booked[0], 0);
    EXPECT_GE(world.boxers[OPPONENT].fitness, 1);
    EXPECT_LE(world.boxers[OPPONENT].fitness, 2);
}

TEST(Corner, EachCareSettingHelpsInItsOwnWay) {
    for (int care = 0; care < 3; ++care) {
        MakeWorld(50, 50);
        world.boxers[PLAYER].fitness = 9;
        world.boxers[PLAYER].morale = 10;
        FightState state;
        ReadyForRound(state);
        EndRound(state);
        state.settings[SETTING_CARE] = static_cast<int16_t>(care);
        for (int16_t& injury : state.fighters[PLAYER_SIDE].injuries) injury = 50;
        Fighter& f = state.fighters[PLAYER_SIDE];
        f.vitality = 10;
        EnterCorner(state);
        for (int16_t injury : f.injuries) {
            const int lowest[3] = {46, 42, 47}, highest[3] = {48, 47, 49};
            EXPECT_GE(injury, lowest[care]) << care;
            EXPECT_LE(injury, highest[care]) << care;
        }
        EXPECT_EQ(world.boxers[PLAYER].fitness, care == 0 ? 9 : (care == 1 ? 10 : 9));
        EXPECT_EQ(world.boxers[PLAYER].morale, 10); // capped
        if (care == 2)
            EXPECT_EQ(f.vitality, 10);
        else
            EXPECT_GT(f.vitality, 10);
    }
}

TEST(Corner, DamageTakenLowersTheCeilingsFromTheSecondRound) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    state.rounds[OPPONENT_SIDE][0].damage = 240;
    EndRound(state);
    EnterCorner(state);
    const Fighter& player = state.fighters[PLAYER_SIDE];
    // 240 / (15..24): 10..16 off each ceiling of the player's boxer, none off the other's.
    EXPECT_LE(player.vitalityMax, 100 - 10);
    EXPECT_GE(player.vitalityMax, 100 - 16);
    EXPECT_EQ(player.powerMax, player.vitalityMax);
    EXPECT_EQ(state.fighters[OPPONENT_SIDE].vitalityMax, 100);
}

// In guard a fighter bobs from his low guard frame to his high one and back, a frame a tick;
// from any other frame he starts again at the low one. Out of guard the bob leaves him be.
TEST(Guard, AFighterInGuardBobsBetweenHisGuardFramesAFrameATick) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    PlaceFighters(state, 100, 200, 300, 200); // too far apart to punch or be moved by
    Fighter& f = state.fighters[OPPONENT_SIDE];
    f.punchesLeft = 0;
    auto tick = [&] {
        AdvanceFighter(state, OPPONENT_SIDE, 0); // no decision of his falls due at 0
        return static_cast<int>(f.frame);
    };
    ASSERT_EQ(f.frame, 47);
    for (int expected : {48, 47, 46, 47, 48, 47, 46, 47}) EXPECT_EQ(tick(), expected);
    f.frame = 30;
    f.bobDirection = 1;
    EXPECT_EQ(tick(), 46);
    EXPECT_EQ(tick(), 47);
    f.action = ACTION_NEUTRAL_CORNER;
    f.frame = 30;
    EXPECT_EQ(tick(), 30);
    EXPECT_EQ(f.bobDirection, 0);
}

TEST(Pacing, TheClockLosesASecondEvery120TimesTheSpeedFactor) {
    MakeWorld(50, 50);
    for (int button = 1; button <= 3; ++button) {
        FightState state;
        ReadyForRound(state);
        SetFightSpeed(state, button);
        uint32_t step = 120u * (4 - button);
        StepFight(state, step - 1);
        EXPECT_EQ(state.clock, 180);
        StepFight(state, step);
        EXPECT_EQ(state.clock, 179);
        StepFight(state, 2 * step);
        EXPECT_EQ(state.clock, 178);
    }
}

TEST(Pacing, FightersMoveOnlyWhenATickIsDue) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    int16_t heading = state.fighters[PLAYER_SIDE].heading;
    StepFight(state, 35); // S = 3: a tick every 36 ms
    EXPECT_EQ(state.fighters[PLAYER_SIDE].heading, heading);
    StepFight(state, 36);
    EXPECT_NE(state.fighters[PLAYER_SIDE].heading, heading); // turned to face the opponent
}

TEST(Pacing, TheSpeedCannotChangeWhileACountRuns) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    state.count = 3;
    state.speed = COUNT_SPEED;
    SetFightSpeed(state, 3);
    EXPECT_EQ(state.speed, COUNT_SPEED);
    EnterCorner(state);
    EXPECT_EQ(state.speed, NORMAL_SPEED);
    state.count = COUNT_NONE;
    SetFightSpeed(state, 3);
    EXPECT_EQ(state.speed, 1);
    SetFightSpeed(state, 7);
    EXPECT_EQ(state.speed, 1);
}

TEST(Pacing, TheCommentaryViewRunsTheClockToZeroAndWaitsForTheClick) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    state.view = VIEW_COMMENTARY;
    state.fighters[0].punchesLeft = state.fighters[1].punchesLeft = 0;
    EXPECT_EQ(CloseRound(state), FIGHT_GOES_ON); // not while the round runs
    uint32_t now = 0;
    FightStepResult step = FIGHT_GOES_ON;
    while (step == FIGHT_GOES_ON && state.clock > 0 && now < 200000) {
        step = StepFight(state, now);
        now = NextFightEvent(state, now);
    }
    EXPECT_EQ(step, FIGHT_GOES_ON);
    EXPECT_EQ(state.clock, 0);
    EXPECT_EQ(StepFight(state, now + 100000), FIGHT_GOES_ON); // it waits
    EXPECT_EQ(CloseRound(state), FIGHT_ROUND_OVER);
    EXPECT_EQ(state.round, 1);
}

TEST(Pacing, SoundsGoThroughTheFightsSink) {
    MakeWorld(50, 50);
    RecordingFightSound sound;
    FightState state;
    ReadyForRound(state, &sound);
    EXPECT_EQ(sound.Starts(SOUND_BELL), 1);
    state.rounds[PLAYER_SIDE][0].knockdowns = 3;
    AdvanceFighter(state, OPPONENT_SIDE, 0);
    uint32_t now = 0;
    FightStepResult step = FIGHT_GOES_ON;
    while (step == FIGHT_GOES_ON && now < 100000) {
        step = StepFight(state, now);
        now = NextFightEvent(state, now);
    }
    EXPECT_EQ(sound.Starts(SOUND_BELL), 2); // and once more as the fight closes
    EXPECT_EQ(sound.Starts(SOUND_STOPPAGE_1) + sound.Starts(SOUND_STOPPAGE_2), 1);
}

namespace {

struct PlayedRound {
    FightState state;
    FightRecord record;
    uint32_t now = 0;
    uint32_t generator = 0;
    FightStepResult step = FIGHT_GOES_ON;
};

// One whole fight in the ring view, round by round, either through the driver's run of
// frames or frame by frame as the fight screen steps it. `hurtLate`: from the sixth round on,
// thirty seconds in, the player's boxer starts each round with his injuries on the referee's
// limit, so the blows of a run of ticks carry him past it.
std::vector<PlayedRound> PlayFight(uint32_t seed, bool frameByFrame, bool hurtLate = false) {
    Srand(seed);
    FightState state;
    PrepareFight(state, FIGHT, nullptr);
    std::vector<PlayedRound> rounds;
    uint32_t now = 0;
    FightStepResult step = FIGHT_GOES_ON;
    while (step != FIGHT_OVER && rounds.size() < MAX_ROUNDS + 1) {
        EnterCorner(state);
        StartRound(state, now);
        if (hurtLate && state.round >= 5) {
            int16_t* injuries = state.fighters[PLAYER_SIDE].injuries;
            injuries[1] = injuries[2] = 99;
            injuries[3] = 52;
            state.clock = 149;
        }
        if (frameByFrame) {
            step = FIGHT_GOES_ON;
            for (long frames = 0; step == FIGHT_GOES_ON && frames < 2000000; ++frames) {
                step = StepFight(state, now);
                if (step == FIGHT_GOES_ON) now = NextFightEvent(state, now);
            }
        } else {
            step = PlayRoundFrames(state, now, 2000000);
        }
        rounds.push_back({state, world.fights[FIGHT], now, RandomState(), step});
        now += 30000;
    }
    return rounds;
}

} // namespace

// The driver runs the frames that hold only the fighters' tick in one go; the outcome must be
// the fight screen's, frame by frame, through knockdowns, counts and stoppages.
TEST(Pacing, TheDriversRunOfFramesPlaysAsFrameByFrame) {
    int knockdowns = 0, stopped = 0;
    for (float opponentSkill : {50.0f, 30.0f, 15.0f}) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            MakeWorld(50, opponentSkill);
            std::vector<PlayedRound> run = PlayFight(seed, false);
            MakeWorld(50, opponentSkill);
            std::vector<PlayedRound> stepped = PlayFight(seed, true);
            ASSERT_EQ(run.size(), stepped.size());
            for (size_t r = 0; r < run.size(); ++r) {
                SCOPED_TRACE(r);
                // Everything the round leaves behind, and no heading left to work out.
                EXPECT_EQ(RoundEndDigest(run[r].state), RoundEndDigest(stepped[r].state));
                for (int side = 0; side < FIGHTER_COUNT; ++side) {
                    EXPECT_EQ(run[r].state.fighters[side].turn.pending, 0);
                    EXPECT_EQ(stepped[r].state.fighters[side].turn.pending, 0);
                }
                EXPECT_EQ(run[r].now, stepped[r].now);
                EXPECT_EQ(run[r].generator, stepped[r].generator);
                EXPECT_EQ(run[r].step, stepped[r].step);
                EXPECT_EQ(run[r].record.winner, stepped[r].record.winner);
                EXPECT_EQ(run[r].record.koRound, stepped[r].record.koRound);
                EXPECT_EQ(run[r].record.tkoRound, stepped[r].record.tkoRound);
            }
            for (const auto& side : run.back().state.rounds)
                for (const RoundStatistics& s : side) knockdowns += s.knockdowns;
            stopped += run.back().record.koRound > 0 || run.back().record.tkoRound > 0;
        }
    }
    // The set reaches the counts and the stoppages the run of frames hands back.
    EXPECT_GT(knockdowns, 10);
    EXPECT_GT(stopped, 3);
}

// Late in a fight the referee stops a boxer whose injuries have passed his limit; within a
// run of frames he must see them pass it at the blow that does it, as frame by frame.
TEST(Pacing, TheRefereeSeesInjuriesPassTheLimitWithinARunOfFrames) {
    int stoppedLate = 0, fights = 0;
    for (float opponentSkill : {50.0f, 80.0f}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(seed);
            MakeWorld(50, opponentSkill);
            std::vector<PlayedRound> run = PlayFight(seed, false, true);
            MakeWorld(50, opponentSkill);
            std::vector<PlayedRound> stepped = PlayFight(seed, true, true);
            ASSERT_EQ(run.size(), stepped.size());
            EXPECT_EQ(RoundEndDigest(run.back().state), RoundEndDigest(stepped.back().state));
            EXPECT_EQ(run.back().now, stepped.back().now);
            EXPECT_EQ(run.back().generator, stepped.back().generator);
            EXPECT_EQ(run.back().record.tkoRound, stepped.back().record.tkoRound);
            stoppedLate += stepped.back().record.tkoRound > 5;
            ++fights;
        }
    }
    EXPECT_GT(stoppedLate, fights * 3 / 4);
}
