// SPDX-License-Identifier: GPL-3.0-or-later
/** @file new_manager_screen_test.cpp Screen 2 driven as the player drives it: the held
 *  +/- buttons and their repeat, the pool, confirm, reset, the nation list and the name. */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "game/ui/hotspots.h"
#include "game/career/new_manager.h"
#include "game/screens/screens.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/ui/text_field.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"

namespace {
uint64_t fakeNow = 0;
uint64_t FakeClock() {
    return fakeNow;
}
// The player lets go of the button while a click waits for its release.
void LetGo() {
    ++fakeNow;
    SetMouseButton(1, false);
}

// Where the buttons are on the creation picture.
constexpr int AGE_PLUS_X = 527, AGE_PLUS_Y = 170;
constexpr int AGE_MINUS_X = 502, AGE_MINUS_Y = 170;
constexpr int SCOUTING_PLUS_X = 719, SCOUTING_PLUS_Y = 320;
constexpr int SCOUTING_MINUS_X = 690, SCOUTING_MINUS_Y = 320;
constexpr int RESET_X = 290, RESET_Y = 508;
constexpr int CONFIRM_X = 510, CONFIRM_Y = 508;
constexpr int NATIONS_X = 733, NATIONS_Y = 193;
constexpr int LIST_X = 600;

int AttributeSum() {
    int sum = 0;
    for (int16_t a : world.manager.attributes) sum += a;
    return sum;
}

class NewManagerScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Srand(9);
        world.month = 4;
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    }
    void SetUp() override {
        fakeNow = 50000;
        SetRawClockSource(&FakeClock);
        SetMessagePump(&LetGo);
        InitInput();
        shell.typedCharacter = 0;
        for (int16_t& s : world.manager.stable) s = -1;
        ResetNewManager();
        shell.screen = SCREEN_NEW_MANAGER;
        EnterNewManagerScreen();
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        SetRawClockSource(nullptr);
        InitInput();
    }
    // One frame of the main loop as far as this screen is concerned.
    void Frame() {
        shell.hovered = static_cast<int16_t>(FindHoveredHotspot(MouseX(), MouseY()));
        NewManagerScreenInput();
    }
    // Pressed for one frame, then released; the clock moves on past the repeat delay so
    // the next click counts as a new press.
    void Click(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        Frame();
        SetMouseButton(1, false);
        Frame();
        fakeNow += 250;
    }
    // Holds the button at (x, y) for `ms`, a frame every millisecond; the times (from the
    // press) at which `value` changed.
    std::vector<int> Hold(int x, int y, int ms, const int16_t& value) {
        std::vector<int> changes;
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        uint64_t start = fakeNow;
        for (int t = 0; t < ms; ++t) {
            fakeNow = start + t;
            int16_t before = value;
            Frame();
            if (value != before) changes.push_back(t);
        }
        SetMouseButton(1, false);
        Frame();
        return changes;
    }
};

TEST_F(NewManagerScreenTest, HoldingAgePlusSpeedsUpAndStopsAtForty) {
    ASSERT_EQ(world.manager.age, 25);
    std::vector<int> steps = Hold(AGE_PLUS_X, AGE_PLUS_Y, 1700, world.manager.age);
    ASSERT_EQ(steps.size(), 15u); // 25 up to 40
    std::vector<int> gaps;
    for (size_t i = 1; i < steps.size(); ++i) gaps.push_back(steps[i] - steps[i - 1]);
    EXPECT_EQ(steps[0], 0); // the press itself steps at once
    const std::vector<int> expected = {200, 175, 150, 125, 100, 100, 100,
                                       100, 100, 100, 100, 100, 100, 100};
    EXPECT_EQ(gaps, expected);
    EXPECT_EQ(world.manager.age, 40);
    EXPECT_EQ(world.money, (40 - 16) * 5 * (40 / 5));
    EXPECT_EQ(world.stableCount, 4);
}

TEST_F(NewManagerScreenTest, ARefusedHeldButtonSaysSoAtMostEvery750Milliseconds) {
    while (StepManagerAge(+1)) {
    }
    int before = SoundRequests(SOUND_EFFECT_CANCEL);
    SetMousePosition(AGE_PLUS_X, AGE_PLUS_Y);
    SetMouseButton(1, true);
    std::vector<int> refusals;
    uint64_t start = fakeNow;
    for (int t = 0; t < 3000; ++t) {
        fakeNow = start + t;
        int heard = SoundRequests(SOUND_EFFECT_CANCEL);
        Frame();
        if (SoundRequests(SOUND_EFFECT_CANCEL) != heard) refusals.push_back(t);
    }
    EXPECT_EQ(world.manager.age, 40);
    ASSERT_GE(refusals.size(), 3u);
    EXPECT_LE(refusals.size(), 4u);
    EXPECT_EQ(refusals[0], 0);
    for (size_t i = 1; i < refusals.size(); ++i) EXPECT_GE(refusals[i] - refusals[i - 1], 750);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL) - before, int(refusals.size()));
}

TEST_F(NewManagerScreenTest, LettingGoStartsTheRepeatOverAt200) {
    std::vector<int> first = Hold(AGE_MINUS_X, AGE_MINUS_Y, 500, world.manager.age);
    EXPECT_EQ(first, (std::vector<int>{0, 200, 375}));
    EXPECT_EQ(world.manager.age, 22);
    fakeNow += 300;
    std::vector<int> second = Hold(AGE_MINUS_X, AGE_MINUS_Y, 1000, world.manager.age);
    EXPECT_EQ(second, (std::vector<int>{0, 200, 375, 525})); // and no step below 18
    EXPECT_EQ(world.manager.age, 18);
    EXPECT_EQ(world.money, 30);
    EXPECT_EQ(world.stableCount, 1);
}

TEST_F(NewManagerScreenTest, AttributeButtonsSpendThePoolWithAClick) {
    int clicks = SoundRequests(SOUND_EFFECT_CLICK);
    int refusals = SoundRequests(SOUND_EFFECT_CANCEL);
    Click(SCOUTING_MINUS_X, SCOUTING_MINUS_Y); // not below 1
    EXPECT_EQ(world.manager.attributes[ATTRIBUTE_SCOUTING], 1);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 1);
    for (int i = 0; i < ATTRIBUTE_POOL_AT_RESET; ++i) Click(SCOUTING_PLUS_X, SCOUTING_PLUS_Y);
    EXPECT_EQ(world.manager.attributes[ATTRIBUTE_SCOUTING], 21);
    EXPECT_EQ(newManager.pool, 0);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks + ATTRIBUTE_POOL_AT_RESET);
    fakeNow += 1000;
    Click(SCOUTING_PLUS_X, SCOUTING_PLUS_Y); // the pool is spent
    EXPECT_EQ(world.manager.attributes[ATTRIBUTE_SCOUTING], 21);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 2);
    Click(SCOUTING_MINUS_X, SCOUTING_MINUS_Y);
    EXPECT_EQ(world.manager.attributes[ATTRIBUTE_SCOUTING], 20);
    EXPECT_EQ(newManager.pool, 1);
    EXPECT_EQ(AttributeSum() + newManager.pool, 25);
}

TEST_F(NewManagerScreenTest, ConfirmWithPointsLeftDoesNothing) {
    Click(CONFIRM_X, CONFIRM_Y);
    EXPECT_EQ(shell.screen, SCREEN_NEW_MANAGER);
    EXPECT_EQ(world.manager.stable[0], -1); // no starting stable drawn
    for (int i = 0; i < ATTRIBUTE_POOL_AT_RESET; ++i) RaiseManagerAttribute(i % ATTRIBUTE_COUNT);
    Click(CONFIRM_X, CONFIRM_Y);
    EXPECT_GE(world.manager.stable[0], 0);
    EXPECT_GE(world.manager.stable[1], 0);
    EXPECT_EQ(world.manager.stable[2], -1);
}

TEST_F(NewManagerScreenTest, ResetPutsTheDefaultsBackAndTheCursorAtTheEnd) {
    std::strcpy(world.managerName, "Zed");
    PlaceTextCursorAtEnd(world.managerName);
    Hold(AGE_PLUS_X, AGE_PLUS_Y, 300, world.manager.age);
    for (int i = 0; i < 7; ++i) RaiseManagerAttribute(ATTRIBUTE_TRAINING);
    Click(RESET_X, RESET_Y);
    EXPECT_STREQ(world.managerName, "New Manager");
    EXPECT_EQ(world.manager.age, 25);
    EXPECT_EQ(world.money, 225);
    EXPECT_EQ(world.stableCount, 2);
    EXPECT_EQ(newManager.pool, ATTRIBUTE_POOL_AT_RESET);
    EXPECT_EQ(AttributeSum(), ATTRIBUTE_COUNT);
    EXPECT_TRUE(IsNation(world.manager.nation));
    shell.typedCharacter = 'x';
    Frame();
    EXPECT_STREQ(world.managerName, "New Managerx");
}

TEST_F(NewManagerScreenTest, TheNationListOpensNearTheNationScrollsAndPicksARow) {
    world.manager.nation = 30;
    Click(NATIONS_X, NATIONS_Y); // opens at scroll 25
    Click(LIST_X, 207 + 21 * 1 + 5);
    EXPECT_EQ(world.manager.nation, 26);
    Click(LIST_X, 207 + 21 * 3 + 5); // closed again: the same place picks nothing
    EXPECT_EQ(world.manager.nation, 26);

    world.manager.nation = 58; // the scroll is held at 50
    Click(NATIONS_X, NATIONS_Y);
    Click(LIST_X, 207 + 21 * 10 + 5);
    EXPECT_EQ(world.manager.nation, 60);

    Click(NATIONS_X, NATIONS_Y);
    // The attribute + buttons lie under the open list's track: they scroll, not step.
    Hold(SCOUTING_PLUS_X, SCOUTING_PLUS_Y, 400, world.manager.attributes[ATTRIBUTE_SCOUTING]);
    EXPECT_EQ(world.manager.attributes[ATTRIBUTE_SCOUTING], 1);
    EXPECT_EQ(newManager.pool, ATTRIBUTE_POOL_AT_RESET);
    Click(LIST_X, 207 + 5); // y 320 on the track is scroll 1 + 113 * 49 / 225 = 25
    EXPECT_EQ(world.manager.nation, 25);

    Click(NATIONS_X, NATIONS_Y);
    Click(727, 207); // the top of the track
    Click(LIST_X, 207 + 5);
    EXPECT_EQ(world.manager.nation, 1);

    Click(NATIONS_X, NATIONS_Y); // the button closes the list as it opened it
    Click(NATIONS_X, NATIONS_Y);
    Click(SCOUTING_PLUS_X, SCOUTING_PLUS_Y);
    EXPECT_EQ(world.manager.attributes[ATTRIBUTE_SCOUTING], 2);
}

TEST_F(NewManagerScreenTest, ANewCareerInTheSameRunStartsWithTwentyPoints) {
    // The last career spent its pool; the new world set every attribute back to 1.
    newManager.pool = 0;
    for (int16_t& a : world.manager.attributes) a = 1;
    EnterNewManagerScreen();
    EXPECT_EQ(newManager.pool, ATTRIBUTE_POOL_AT_RESET);
    // Entering again (F4) keeps what was spent.
    RaiseManagerAttribute(ATTRIBUTE_FIFTH);
    RaiseManagerAttribute(ATTRIBUTE_FIFTH);
    EnterNewManagerScreen();
    EXPECT_EQ(newManager.pool, ATTRIBUTE_POOL_AT_RESET - 2);
    EXPECT_EQ(world.manager.attributes[ATTRIBUTE_FIFTH], 3);
}

} // namespace
