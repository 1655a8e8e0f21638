// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_night_test.cpp A fight night driven as the player drives it, frame by frame on
 *  a fake clock: the eye icon into the corner, the corner's settings, the rounds in both views
 *  and back to the corner, and the result; F4 on every screen on the way changes nothing; the
 *  speed buttons refuse a change while the referee counts; the fight's sounds reach their
 *  clips. */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/clock.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/fight/fight_state.h"
#include "game/screens/fight_night.h"
#include "game/shell/screen_table.h"
#include "game/ui/fight_sound_sink.h"
#include "game/ui/hotspots.h"
#include "game/ui/picture_slots.h"
#include "game/ui/screen_request.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/random.h"
#include "tests/game/fight/fight_test_world.h"
#include "tests/game/screens/private_user_folder.h"

using namespace fight_test;

namespace {

uint64_t fakeNow = 0;
uint64_t FakeClock() {
    return fakeNow;
}
// A key held for the fight screen is let go while its release is waited for.
void LetGoOfKeys() {
    ++fakeNow;
    SetKeyState(KEY_D, false);
    SetKeyState(KEY_P, false);
}

constexpr int SETTING_Y[3] = {194, 326, 458};
constexpr int SETTING_X = 680;
constexpr int START_RING_X = 320, START_COMMENTARY_X = 480, START_Y = 518;

// Everything a corner's rule or a round's start would change: both fighters, the clock, the
// count, the round, the player's boxer's fitness and morale, and the generator.
struct Snapshot {
    Fighter fighters[FIGHTER_COUNT];
    int16_t round, clock, count, speed, fitness, morale;
    uint32_t random;
    bool operator==(const Snapshot& o) const {
        return std::memcmp(fighters, o.fighters, sizeof fighters) == 0 && round == o.round &&
               clock == o.clock && count == o.count && speed == o.speed && fitness == o.fitness &&
               morale == o.morale && random == o.random;
    }
};
Snapshot Take() {
    Snapshot s;
    std::memcpy(s.fighters, fight.fighters, sizeof s.fighters);
    s.round = fight.round;
    s.clock = fight.clock;
    s.count = fight.count;
    s.speed = fight.speed;
    s.fitness = world.boxers[PLAYER].fitness;
    s.morale = world.boxers[PLAYER].morale;
    s.random = RandomState();
    return s;
}

class FightNight : public testing::Test {
protected:
    PrivateUserFolder userFolder; // the quick start and the month autosave
    void SetUp() override {
        SetOpenGLRenderer(false); // no window here: pictures stay with the software renderer
        Srand(11);
        MakeWorld(50, 45, 3);
        fakeNow = 1000;
        SetRawClockSource(&FakeClock);
        SetMessagePump(&LetGoOfKeys);
        InitInput();
        shell = ShellState{};
        shell.screen = SCREEN_RANKINGS;
        world.message = 0;
        TakeScreenRequest();
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        SetRawClockSource(nullptr);
        SetMouseButton(1, false);
        FreePictures();
        LeaveFightResult(); // a purse still owed would hold back the next test's result
        TakeScreenRequest();
        fight = FightState{};
    }
    // One frame of the running game: the screen drawn (the fight paced), then the input, then
    // the screen asked for entered.
    void Frame() {
        fakeNow += 16;
        DrawScreen();
        HandleInput();
    }
    void PressAt(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        Frame();
        SetMouseButton(1, false);
        Frame();
    }
    void PressKey(int key) {
        SetKeyState(key, true);
        Frame();
    }
    void F4() { EnterScreen(); }
    void WatchTheFight() {
        WatchFight(FIGHT);
        ApplyScreenRequest();
        ASSERT_EQ(shell.screen, SCREEN_CORNER);
    }
    // Frames until the screen changes, at most `limit`; true when it did.
    bool FramesUntilTheScreenChanges(int limit) {
        const int screen = shell.screen;
        for (int i = 0; i < limit && shell.screen == screen; ++i) Frame();
        return shell.screen != screen;
    }
};

} // namespace

TEST_F(FightNight, ASettingComesBackAfterThreeClicksAndItsButtonShowsTheOption) {
    WatchTheFight();
    SetMousePosition(0, 0);
    for (int s = 0; s < CORNER_SETTING_COUNT; ++s) {
        const int first = fight.settings[s];
        for (int click = 1; click <= 3; ++click) {
            PressAt(SETTING_X, SETTING_Y[s]);
            EXPECT_EQ(fight.settings[s], (first + click) % 3);
            EXPECT_EQ(hotspots.records[1 + s].sourceX, 312 + 155 * fight.settings[s]);
            EXPECT_EQ(hotspots.records[1 + s].sourceY, 600 + 99 * s);
        }
        EXPECT_EQ(fight.settings[s], first);
    }
    EXPECT_EQ(shell.screen, SCREEN_CORNER);
}

TEST_F(FightNight, TheSpeedCannotBeChangedWhileTheRefereeCounts) {
    WatchTheFight();
    PressAt(START_RING_X, START_Y);
    ASSERT_EQ(shell.screen, SCREEN_FIGHT);
    const int clicks = SoundRequests(SOUND_EFFECT_CLICK);
    fight.count = 4;
    fight.savedSpeed = fight.speed = COUNT_SPEED;
    PressAt(750, 448); // very fast
    EXPECT_EQ(fight.speed, COUNT_SPEED);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks) << "a refused button says nothing";
    fight.count = COUNT_NONE;
    fight.savedSpeed = fight.speed = NORMAL_SPEED;
    PressAt(750, 448);
    EXPECT_EQ(fight.speed, 1);
    EXPECT_EQ(fight.savedSpeed, 1);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks + 1);
}

TEST_F(FightNight, F4OnEveryScreenOfTheNightChangesNothingOfTheFight) {
    WatchTheFight();
    EXPECT_EQ(fight.round, 0);
    const Snapshot corner = Take();
    F4();
    EXPECT_EQ(Take(), corner) << "the corner's rules ran on the eye icon, not on entering";

    const int bells = SoundRequests(SOUND_EFFECT_BELL);
    PressAt(START_RING_X, START_Y);
    ASSERT_EQ(shell.screen, SCREEN_FIGHT);
    EXPECT_EQ(fight.view, VIEW_RING);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_BELL), bells + 1) << "the bell of round 1";
    PressAt(750, 448); // very fast
    // The opponent goes down while the player's boxer still stands in his corner, so the count
    // starts at once.
    PressKey(KEY_D);
    for (int i = 0; i < 100; ++i) Frame();
    const Snapshot running = Take();
    F4();
    EXPECT_EQ(Take(), running) << "the round goes on where it was";
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_BELL), bells + 1);

    // Once the count runs, F4 neither restarts the round nor the count.
    for (int i = 0; i < 400 && fight.count < 2; ++i) Frame();
    ASSERT_GE(fight.count, 2);
    const Snapshot counting = Take();
    F4();
    EXPECT_EQ(Take(), counting);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_BELL), bells + 1);

    // The round runs out and leads back to the corner, which has done its work once.
    ASSERT_TRUE(FramesUntilTheScreenChanges(20000));
    ASSERT_EQ(shell.screen, SCREEN_CORNER);
    EXPECT_EQ(fight.round, 1);
    EXPECT_EQ(fight.count, COUNT_NONE);
    const Snapshot between = Take();
    F4();
    Frame();
    EXPECT_EQ(Take(), between);

    // Round 2 by commentary: three knockdowns stop it, and the result is booked once.
    PressAt(START_COMMENTARY_X, START_Y);
    ASSERT_EQ(shell.screen, SCREEN_FIGHT);
    EXPECT_EQ(fight.view, VIEW_COMMENTARY);
    EXPECT_EQ(fight.clock, ROUND_SECONDS);
    for (int press = 0; press < 3; ++press) {
        PressKey(KEY_D);
        Frame();
    }
    for (int i = 0; i < 20 && world.fights[FIGHT].tkoRound <= 0; ++i) Frame(); // the next tick
    EXPECT_EQ(world.fights[FIGHT].tkoRound, 2);
    EXPECT_EQ(world.fights[FIGHT].winner, PLAYER);
    const int wins = world.boxers[PLAYER].wins;
    for (int i = 0; i < 3000 && world.boxers[PLAYER].wins == wins; ++i) {
        F4();
        Frame();
    }
    EXPECT_EQ(world.boxers[PLAYER].wins, wins + 1);
    for (int i = 0; i < 50; ++i) {
        F4();
        Frame();
    }
    EXPECT_EQ(world.boxers[PLAYER].wins, wins + 1) << "booked once";
    EXPECT_EQ(world.boxers[OPPONENT].losses, 1);
    EXPECT_EQ(shell.screen, SCREEN_RESULT);
}

TEST_F(FightNight, TheEyeIconRefusesAFightAlreadyFoughtOrNoFightAtAll) {
    world.fights[FIGHT].winner = static_cast<int16_t>(PLAYER);
    for (int index : {FIGHT, -1, FIGHT_COUNT}) {
        const int refusals = SoundRequests(SOUND_EFFECT_CANCEL);
        WatchFight(index);
        EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 1) << index;
        EXPECT_EQ(TakeScreenRequest().screen, SCREEN_NONE) << index;
    }
}

TEST_F(FightNight, ARoundEndedInTheDrawLeavesTheCornersInputForItsOwnFrame) {
    WatchTheFight();
    PressAt(START_RING_X, START_Y);
    ASSERT_EQ(shell.screen, SCREEN_FIGHT);
    // The clock is about to show its last second, and the button is held where the corner's
    // first setting will be.
    fight.clock = 2;
    fight.lastClockStep = Milliseconds() - 2000;
    const int setting = fight.settings[0];
    SetMousePosition(SETTING_X, SETTING_Y[0]);
    SetMouseButton(1, true);
    Frame();
    EXPECT_EQ(shell.screen, SCREEN_CORNER) << "entered once the frame's input was done";
    EXPECT_EQ(fight.settings[0], setting) << "the corner's input did not run in that frame";
    EXPECT_EQ(fight.round, 1);
}
