// SPDX-License-Identifier: GPL-3.0-or-later
/** @file finances_screen_test.cpp The finances screen's advertising panel driven as a player
 *  drives it: the sponsor slot on each visit and after the stable shrinks, an empty stable,
 *  and a deal whose months have run out; the tour's step on the panel-forward button; and its
 *  hints. */
#include "game/screens/finances_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/shell/screen_table.h"
#include "game/ui/hotspots.h"
#include "game/ui/hover_help.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/random.h"
#include "game/world/stable.h"
#include "game/world/world.h"

namespace {

constexpr int PANEL_FORWARD_X = 236, PANEL_Y = 121;
constexpr int OPTION_BACK_X = 51, OPTION_FORWARD_X = 236, OPTION_Y = 331;
constexpr int CHOOSE_X = 152, CHOOSE_Y = 455;
constexpr int CHOOSE_HOTSPOT = 14, CHOSEN_HOTSPOT = 15;

// A press is let go as soon as it is waited for.
void LetGo() {
    SetMouseButton(1, false);
}

class FinancesScreen : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
    }
    void SetUp() override {
        // The screen's picture is made for the software renderer's window.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "finances"));
        SetMessagePump(&LetGo);
        Srand(9);
        world.month = 4;
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        for (int slot = 0; slot < 3; ++slot) {
            const int boxer = 100 + 10 * slot;
            world.manager.stable[slot] = static_cast<int16_t>(boxer);
            world.boxers[boxer].owner = OWNER_PLAYER;
        }
        world.stableCount = 3;
        world.message = 0;
        shell.noticePage = 0;
        world.managerPanelOpen = 0;
        SetMouseButton(1, false);
        shell.buttonDown = 0;
        shell.screen = SCREEN_FINANCES;
        EnterScreen();
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        SetMouseButton(1, false);
        FreePictures();
        window.reset();
        shell = ShellState{};
    }
    // One frame with the button pressed at (x, y), then one with it up.
    void PressAt(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        HandleInput();
        shell.buttonDown = 0;
        HandleInput();
    }
    void ToAdvertising() {
        PressAt(PANEL_FORWARD_X, PANEL_Y);
        ASSERT_EQ(FinancesPanel(), 1);
    }
    static bool Shown(int hotspot) { return hotspots.records[hotspot].group >= 0; }

    std::unique_ptr<KDisplayWindow> window;
};

TEST_F(FinancesScreen, TheSponsorSlotStartsAtTheFirstBoxerAndNeverPointsPastTheStable) {
    ToAdvertising();
    PressAt(OPTION_FORWARD_X, OPTION_Y);
    PressAt(OPTION_FORWARD_X, OPTION_Y);
    EXPECT_EQ(FinancesSponsorSlot(), 2);
    PressAt(OPTION_FORWARD_X, OPTION_Y);
    EXPECT_EQ(FinancesSponsorSlot(), 0) << "round the stable of three";
    PressAt(OPTION_BACK_X, OPTION_Y);
    EXPECT_EQ(FinancesSponsorSlot(), 2);

    EnterScreen(); // another visit
    EXPECT_EQ(FinancesPanel(), 0);
    EXPECT_EQ(FinancesSponsorSlot(), 0);

    // The third boxer leaves while his offer is on show.
    ToAdvertising();
    PressAt(OPTION_BACK_X, OPTION_Y);
    ASSERT_EQ(FinancesSponsorSlot(), 2);
    RemoveFromStable(2);
    EXPECT_EQ(FinancesSponsorSlot(), 0);
    PressAt(OPTION_BACK_X, OPTION_Y);
    EXPECT_EQ(FinancesSponsorSlot(), 1) << "round the stable of two";
}

TEST_F(FinancesScreen, AnEmptyStableSaysSoAndHasNothingToBrowseOrAccept) {
    for (int k = 0; k < 3; ++k) RemoveFromStable(0);
    ASSERT_EQ(world.stableCount, 0);
    world.sponsorAmount[0] = 40; // left behind in the arrays
    world.sponsorMonths[0] = 4;
    ToAdvertising();
    ASSERT_STRNE(Text(496), "");
    EXPECT_EQ(FinancesPanelLine(0), Text(496));
    EXPECT_EQ(FinancesPanelLine(1), Text(497));
    EXPECT_FALSE(Shown(CHOOSE_HOTSPOT));
    EXPECT_FALSE(Shown(CHOSEN_HOTSPOT));
    const int refusals = SoundRequests(SOUND_EFFECT_CANCEL);
    PressAt(OPTION_FORWARD_X, OPTION_Y);
    PressAt(OPTION_BACK_X, OPTION_Y);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 2);
    EXPECT_EQ(FinancesSponsorSlot(), 0);
    const int money = world.money;
    PressAt(CHOOSE_X, CHOOSE_Y);
    EXPECT_EQ(world.money, money);
}

TEST_F(FinancesScreen, ADealWhoseMonthsRanOutShowsAsNoOffer) {
    world.sponsorAmount[0] = 30;
    world.sponsorKind[0] = 3;
    world.sponsorMonths[0] = 0;
    world.sponsorAccepted[0] = 1;
    ToAdvertising();
    EXPECT_EQ(FinancesPanelLine(0), Text(469));
    EXPECT_FALSE(Shown(CHOOSE_HOTSPOT));
    EXPECT_FALSE(Shown(CHOSEN_HOTSPOT));

    // Still running: the marker, no button.
    world.sponsorMonths[0] = 2;
    HandleInput();
    EXPECT_EQ(FinancesPanelLine(0), Text(467));
    EXPECT_FALSE(Shown(CHOOSE_HOTSPOT));
    EXPECT_TRUE(Shown(CHOSEN_HOTSPOT));

    // On offer: accepting pays once.
    world.sponsorAccepted[0] = 0;
    HandleInput();
    EXPECT_EQ(FinancesPanelLine(0), Text(473));
    ASSERT_TRUE(Shown(CHOOSE_HOTSPOT));
    const int money = world.money, income = world.income[world.month][INCOME_SPONSORS];
    PressAt(CHOOSE_X, CHOOSE_Y);
    PressAt(CHOOSE_X, CHOOSE_Y);
    EXPECT_EQ(world.money, money + 30);
    EXPECT_EQ(world.income[world.month][INCOME_SPONSORS], income + 30);
    EXPECT_TRUE(Shown(CHOSEN_HOTSPOT));
}

TEST_F(FinancesScreen, TheTourWaitingForThePanelsMovesOnWithThePanelForwardButtonOnly) {
    shell.tutorialOn = 1;
    shell.tutorialStep = 2;
    PressAt(OPTION_FORWARD_X, OPTION_Y);
    PressAt(OPTION_BACK_X, PANEL_Y); // panel back
    EXPECT_EQ(shell.tutorialStep, 2);
    PressAt(PANEL_FORWARD_X, PANEL_Y);
    EXPECT_EQ(shell.tutorialStep, 3);
    PressAt(PANEL_FORWARD_X, PANEL_Y);
    EXPECT_EQ(shell.tutorialStep, 3) << "a step further on is not this screen's to move";

    shell.tutorialOn = 0;
    shell.tutorialStep = 2;
    PressAt(PANEL_FORWARD_X, PANEL_Y);
    EXPECT_EQ(shell.tutorialStep, 2) << "with the tour off";
}

TEST_F(FinancesScreen, EachPageButtonAndThePanelHaveTheirHints) {
    for (int button = 7; button <= 9; ++button) {
        const std::vector<HelpLine> lines = HoverHelpLines(SCREEN_FINANCES, button, 400, 460);
        ASSERT_EQ(lines.size(), 1u) << button;
        EXPECT_EQ(lines[0].text, Text(191 + button));
    }
    // Anywhere on the panel, its arrows and button too, the three lines of the panel.
    for (auto [hovered, x, y] :
         {std::tuple{0, 45, 109}, {10, 50, 120}, {14, 150, 450}, {0, 243, 490}}) {
        const std::vector<HelpLine> lines = HoverHelpLines(SCREEN_FINANCES, hovered, x, y);
        ASSERT_EQ(lines.size(), 3u) << x << ", " << y;
        EXPECT_EQ(lines[2].text, Text(203));
    }
    EXPECT_TRUE(HoverHelpLines(SCREEN_FINANCES, 0, 244, 300).empty()) << "beside the panel";
}

} // namespace
