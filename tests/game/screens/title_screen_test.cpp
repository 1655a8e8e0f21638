// SPDX-License-Identifier: GPL-3.0-or-later
/** @file title_screen_test.cpp Screen 1's four buttons, and the quick start's manager. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/clock.h"
#include "engine/input.h"
#include "game/career/new_manager.h"
#include "game/screens/screens.h"
#include "game/shell/screen_table.h"
#include "game/ui/hotspots.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "tests/game/screens/private_user_folder.h"

namespace {
// The player lets go of the button while a click waits for its release.
void LetGo() {
    SetMouseButton(1, false);
}

// The middle of each painted button.
constexpr int BUTTON_X = 640;
constexpr int NEW_CAREER_Y = 275, LOAD_Y = 337, QUICK_START_Y = 399, QUIT_Y = 461;

int AttributeSum() {
    int sum = 0;
    for (int16_t a : world.manager.attributes) sum += a;
    return sum;
}

class TitleScreenTest : public ::testing::Test {
protected:
    PrivateUserFolder userFolder; // the quick start and the month autosave
    void SetUp() override {
        SetMessagePump(&LetGo);
        InitInput();
        Srand(33);
        world.month = 4;
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        shell.quit = 0;
        shell.gameInProgress = 1;
        shell.screen = SCREEN_TITLE;
        EnterTitleScreen();
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        FreeSounds(); // the music stream goes with its device, before the program ends
        InitInput();
    }
    void Click(int x, int y) {
        SetMousePosition(x, y);
        shell.hovered = static_cast<int16_t>(FindHoveredHotspot(x, y));
        SetMouseButton(1, true);
        TitleScreenInput();
        ApplyScreenRequest(); // where the frame's input ends, the shell moves to the screen asked
                              // for
        SetMouseButton(1, false);
    }
};

TEST_F(TitleScreenTest, EnteringReadsItsLayoutAndEndsTheGameInProgress) {
    EXPECT_EQ(shell.gameInProgress, 0);
    EXPECT_EQ(hotspots.count, 5);
    EXPECT_EQ(FindHoveredHotspot(BUTTON_X, NEW_CAREER_Y), 1);
    EXPECT_EQ(FindHoveredHotspot(BUTTON_X, LOAD_Y), 2);
    EXPECT_EQ(FindHoveredHotspot(BUTTON_X, QUICK_START_Y), 3);
    EXPECT_EQ(FindHoveredHotspot(BUTTON_X, QUIT_Y), 4);
    EXPECT_EQ(FindHoveredHotspot(400, 100), 0);
}

TEST_F(TitleScreenTest, QuitNeedsAPressOnItsButton) {
    int clicks = SoundRequests(SOUND_EFFECT_CLICK);
    Click(300, 300);
    SetMousePosition(BUTTON_X, QUIT_Y); // hovering alone is no click
    shell.hovered = 4;
    TitleScreenInput();
    EXPECT_EQ(shell.quit, 0);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks);
    Click(BUTTON_X, QUIT_Y);
    EXPECT_EQ(shell.quit, 1);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks + 1);
}

TEST_F(TitleScreenTest, NewCareerAndLoadLeadToTheirScreens) {
    Click(BUTTON_X, NEW_CAREER_Y);
    EXPECT_EQ(shell.screen,
              RoutinesOfScreen(SCREEN_NEW_MANAGER) != nullptr ? SCREEN_NEW_MANAGER : SCREEN_TITLE);
    shell.screen = SCREEN_TITLE;
    EnterTitleScreen();
    // The options screen returns to the title; its toggle flag stays as it was.
    shell.previousScreen = SCREEN_FINANCES;
    shell.optionsOpen = 0;
    Click(BUTTON_X, LOAD_Y);
    EXPECT_EQ(shell.previousScreen, SCREEN_TITLE);
    EXPECT_EQ(shell.optionsOpen, 0);
    EXPECT_EQ(shell.screen,
              RoutinesOfScreen(SCREEN_OPTIONS) != nullptr ? SCREEN_OPTIONS : SCREEN_TITLE);
}

TEST_F(TitleScreenTest, QuickStartDealsTwentySixPointsAndDrawsTheStable) {
    int pool = newManager.pool;
    Click(BUTTON_X, QUICK_START_Y);
    EXPECT_EQ(AttributeSum(), 26);
    EXPECT_EQ(newManager.pool, pool);
    EXPECT_GT(std::strlen(world.managerName), 2u);
    EXPECT_NE(world.managerName[0], ' ');
    EXPECT_EQ(world.manager.age, 25);
    EXPECT_EQ(world.stableCount, 2);
    EXPECT_GE(world.manager.stable[0], 0);
    EXPECT_GE(world.manager.stable[1], 0);
    EXPECT_EQ(shell.screen,
              RoutinesOfScreen(SCREEN_OVERVIEW) != nullptr ? SCREEN_OVERVIEW : SCREEN_TITLE);
}

TEST_F(TitleScreenTest, QuickStartNamesTheManagerFromTheFilledFirstNames) {
    // With only three first names, most draws of the shared index lie past them.
    const int16_t saved = world.firstNameCount;
    world.firstNameCount = 3;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Srand(seed);
        for (int16_t& a : world.manager.attributes) a = 1;
        QuickStart();
        std::string name = world.managerName;
        size_t blank = name.find(' ');
        ASSERT_NE(blank, std::string::npos) << name;
        std::string first = name.substr(0, blank);
        EXPECT_TRUE(first == world.firstNames[1].name || first == world.firstNames[2].name ||
                    first == world.firstNames[3].name)
            << "seed " << seed << ": " << name;
    }
    world.firstNameCount = saved;
}
} // namespace
