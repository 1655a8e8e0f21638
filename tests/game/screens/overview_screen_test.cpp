// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overview_screen_test.cpp Screen 3 driven as the player drives it, drawn by the
 *  software renderer into a headless window: entering it, the tabs' buttons, a stable
 *  button, the held training buttons, the contract's release, the hints, and a damaged
 *  boxer record drawn in every view and tab. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/career/contract_talks.h"
#include "game/screens/overview_screen.h"
#include "game/screens/screens.h"
#include "game/shell/screen_table.h"
#include "game/ui/hotspots.h"
#include "game/ui/hover_help.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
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

// Where the buttons are.
constexpr int VIEW_X = 360, HISTORY_Y = 176, GRAPH_Y = 201, BOXER_Y = 150;
constexpr int TAB_X = 360, TRAINING_Y = 282, DETAILS_Y = 312, CONTRACT_Y = 342, STATS_Y = 252;
constexpr int STABLE_X = 600, SECOND_STABLE_Y = 205;
constexpr int ROADWORK_MINUS_X = 171, ROADWORK_PLUS_X = 220, ROADWORK_Y = 408;
constexpr int RELEASE_X = 190, RELEASE_Y = 482;
constexpr int TALK_USED_SOURCE_X = 426;

bool Enabled(int hotspot) {
    return hotspots.records[hotspot].group >= 0;
}

class OverviewScreenTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Srand(17);
        world.month = 4;
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
    }
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "overview"));
        window->SetFrameRateLimit(-1);
        shellObjects.window = window.get();
        font = std::make_unique<KBitmapFont>("data/gfx/tinyfont.png", smallGlyphs);
        shellObjects.smallFont = font.get();
        portrait.reset(CreateGraphic());
        shellObjects.portrait = portrait.get();
        fakeNow = 50000;
        SetRawClockSource(&FakeClock);
        SetMessagePump(&LetGo);
        InitInput();
        Stable({100, 200, 300});
        world.money = 500;
        world.message = 0;
        world.selectedSlot = world.selectedBoxer = -1;
        shell.gameInProgress = 0;
        shell.screen = SCREEN_OVERVIEW;
        EnterScreen();
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        SetRawClockSource(nullptr);
        InitInput();
        FreePictures();
        shellObjects.portrait = nullptr;
        portrait.reset();
        shellObjects.smallFont = nullptr;
        font.reset();
        shellObjects.window = nullptr;
        window.reset();
    }

    static void Stable(std::initializer_list<int> boxers) {
        for (int16_t& s : world.manager.stable) s = -1;
        for (uint8_t& t : world.talked) t = 0;
        for (uint8_t& b : world.booked) b = 0;
        for (int16_t& p : world.trainingPool) p = 25;
        for (auto& slot : world.trainingAllocation)
            for (int16_t& points : slot) points = 0;
        int slot = 0;
        for (int b : boxers) {
            world.manager.stable[slot++] = static_cast<int16_t>(b);
            world.boxers[b].owner = OWNER_PLAYER;
            world.boxers[b].contractMonths = 12;
        }
        world.stableCount = static_cast<int16_t>(boxers.size());
    }

    // One frame as the shell runs it: draw, the hover search, the input, the screen asked
    // for.
    void Frame(bool draw = true) {
        if (draw) {
            window->SetView(0, 0, 0, 1, true);
            DrawScreen();
        }
        shell.buttonDown = LeftButtonDown() ? 1 : 0;
        shell.hovered = static_cast<int16_t>(FindHoveredHotspot(MouseX(), MouseY()));
        OverviewScreenInput();
        ApplyScreenRequest();
    }
    void Click(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        Frame();
        SetMouseButton(1, false);
        Frame();
        fakeNow += 250;
    }

    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KBitmapFont> font;
    std::unique_ptr<KGraphicBase> portrait;
};

TEST_F(OverviewScreenTest, EnteringSelectsSlotZeroAndPutsTheGameInProgress) {
    EXPECT_EQ(shell.gameInProgress, 1);
    EXPECT_EQ(world.selectedSlot, 0);
    EXPECT_EQ(world.selectedBoxer, 100);
    EXPECT_EQ(world.overviewTab, 1);
    EXPECT_EQ(hotspots.count, 33);
    EXPECT_TRUE(Enabled(13) && Enabled(14) && Enabled(15));
    EXPECT_FALSE(Enabled(16)); // three boxers, three buttons
    for (int n = 19; n <= 31; ++n) EXPECT_FALSE(Enabled(n)) << n;
    EXPECT_TRUE(OverviewPortraitLoaded());

    // A boxer who left the stable while the screen was away gives way to slot 0's, and the
    // slot follows a boxer whose place moved.
    world.selectedBoxer = 1234;
    world.selectedSlot = 2;
    EnterScreen();
    EXPECT_EQ(world.selectedSlot, 0);
    EXPECT_EQ(world.selectedBoxer, 100);
    world.selectedBoxer = 300;
    world.selectedSlot = 0;
    EnterScreen();
    EXPECT_EQ(world.selectedSlot, 2);
}

TEST_F(OverviewScreenTest, ViewsAndTabsShowTheirOwnButtons) {
    Click(VIEW_X, HISTORY_Y);
    EXPECT_EQ(OverviewLeftView(), 1);
    Click(VIEW_X, GRAPH_Y);
    EXPECT_EQ(OverviewLeftView(), 2);
    EnterScreen(); // every visit starts on the statistics; the view stays
    EXPECT_EQ(OverviewLeftView(), 2);
    Click(VIEW_X, BOXER_Y);
    EXPECT_EQ(OverviewLeftView(), 0);

    Click(TAB_X, TRAINING_Y);
    EXPECT_EQ(world.overviewTab, 2);
    for (int n = 19; n <= 31; ++n) EXPECT_TRUE(Enabled(n)) << n;
    Click(TAB_X, DETAILS_Y);
    EXPECT_EQ(world.overviewTab, 3);
    for (int n = 19; n <= 31; ++n) EXPECT_FALSE(Enabled(n)) << n;
    world.talked[0] = 1;
    Click(TAB_X, CONTRACT_Y);
    EXPECT_EQ(world.overviewTab, 4);
    EXPECT_TRUE(Enabled(19) && Enabled(20) && Enabled(21));
    for (int n = 22; n <= 31; ++n) EXPECT_FALSE(Enabled(n)) << n;
    EXPECT_EQ(hotspots.records[19].sourceX, TALK_USED_SOURCE_X); // talked this month
    // The second boxer has not been talked to: his talk button is lit, not used.
    Click(STABLE_X, SECOND_STABLE_Y);
    EXPECT_NE(hotspots.records[19].sourceX, TALK_USED_SOURCE_X);
    Click(TAB_X, STATS_Y);
    for (int n = 19; n <= 21; ++n) EXPECT_FALSE(Enabled(n)) << n;
}

TEST_F(OverviewScreenTest, AStableButtonSelectsHisSlotAndBoxerAndDrawsABuild) {
    Srand(5);
    const int build = R(5) + 1;
    Srand(5);
    Click(STABLE_X, SECOND_STABLE_Y);
    EXPECT_EQ(world.selectedSlot, 1);
    EXPECT_EQ(world.selectedBoxer, 200);
    EXPECT_EQ(OverviewModelNumber(), build);
}

TEST_F(OverviewScreenTest, HeldTrainingButtonsRepeatAndEveryRefusalIsHeard) {
    Click(TAB_X, TRAINING_Y);
    SetMousePosition(ROADWORK_PLUS_X, ROADWORK_Y);
    SetMouseButton(1, true);
    const uint64_t start = fakeNow;
    std::vector<int> steps;
    for (int t = 0; t < 1200; ++t) {
        fakeNow = start + t;
        const int before = world.trainingAllocation[0][0];
        Frame(false);
        if (world.trainingAllocation[0][0] != before) steps.push_back(t);
    }
    SetMouseButton(1, false);
    Frame();
    // At once, then 200, 175, 150, 125 and 100 ms apart, up to the limit of 9.
    const std::vector<int> expected = {0, 200, 375, 525, 650, 750, 850, 950, 1050};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(world.trainingPool[0], 16);

    // Lowering roadwork past 0 is refused out loud, like every other refusal.
    fakeNow += 1000;
    for (int k = 0; k < 9; ++k) Click(ROADWORK_MINUS_X, ROADWORK_Y);
    EXPECT_EQ(world.trainingAllocation[0][0], 0);
    const int refusals = SoundRequests(SOUND_EFFECT_CANCEL);
    fakeNow += 1000;
    Click(ROADWORK_MINUS_X, ROADWORK_Y);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 1);
    EXPECT_EQ(world.trainingPool[0], 25);
}

TEST_F(OverviewScreenTest, ReleasingChargesItsHintsFeeAndTheOnlyBoxerStays) {
    Click(STABLE_X, SECOND_STABLE_Y);
    Click(TAB_X, CONTRACT_Y);
    world.boxers[200].category = 5;
    world.boxers[200].contractMonths = 9;
    const int fee = 9 * (18 - 5) / 2;
    // The hint over the button names the fee the release takes.
    std::vector<HelpLine> hint = HoverHelpLines(SCREEN_OVERVIEW, 20, RELEASE_X, RELEASE_Y);
    ASSERT_EQ(hint.size(), 2u);
    EXPECT_EQ(hint[1].text, FormatInterfaceText(209, fee));
    Click(RELEASE_X, RELEASE_Y);
    EXPECT_EQ(world.money, 500 - fee);
    EXPECT_EQ(world.manager.stable[1], 300);
    EXPECT_EQ(world.boxers[200].owner, OWNER_FREE);
    // The screen started afresh: slot 0's boxer on the statistics.
    EXPECT_EQ(world.selectedSlot, 0);
    EXPECT_EQ(world.overviewTab, 1);
    EXPECT_FALSE(Enabled(15));

    Stable({100});
    EnterScreen();
    Click(TAB_X, CONTRACT_Y);
    Click(RELEASE_X, RELEASE_Y);
    EXPECT_EQ(world.message, 11);
    EXPECT_EQ(world.manager.stable[0], 100);
}

TEST_F(OverviewScreenTest, HintsFollowTheTabShown) {
    // Hotspot 20 is the release on the contract tab and a training button on tab 2.
    Click(TAB_X, TRAINING_Y);
    std::vector<HelpLine> lines = HoverHelpLines(SCREEN_OVERVIEW, 20, 171, 431);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, Text(431));
    // The sixth stable button has its hint too.
    lines = HoverHelpLines(SCREEN_OVERVIEW, 18, 600, 470);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, Text(158));
    // Over the first row: roadwork's tip on the training tab, strength's on the statistics.
    lines = HoverHelpLines(SCREEN_OVERVIEW, 0, 100, 405);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, Text(430));
    Click(TAB_X, STATS_Y);
    lines = HoverHelpLines(SCREEN_OVERVIEW, 0, 100, 405);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, Text(166));
}

TEST_F(OverviewScreenTest, ADamagedRecordIsDrawnWithoutReadingPastAnyTable) {
    BoxerRecord& b = world.boxers[100];
    b.trait = 99;
    b.category = -4;
    b.nation = 700;
    b.portrait = 500;
    b.heightCm = 30000;
    b.firstName = 9999;
    b.lastName = -7;
    b.fitness = 30000;
    b.morale = -5;
    b.skill[STRENGTH] = std::numeric_limits<float>::quiet_NaN();
    b.skill[AGILITY] = 1e30f;
    b.potential[ENDURANCE] = 30000;
    const int16_t history[RANK_HISTORY_MONTHS] = {-3, 30000, 0, 101, 100, 1, -32768, 5, 5, 0, 0, 7};
    for (int k = 0; k < RANK_HISTORY_MONTHS; ++k) b.rankHistory[k] = history[k];
    FightRecord& f = world.fights[FIGHT_COUNT - 1];
    f = FightRecord{};
    f.boxerA = 100;
    f.boxerB = 30000; // no such boxer
    f.winner = 100;
    f.month = 77;
    EnterScreen();
    EXPECT_FALSE(OverviewPortraitLoaded()); // no picture 500: the view stays empty
    for (int view : {BOXER_Y, HISTORY_Y, GRAPH_Y}) {
        Click(VIEW_X, view);
        for (int tab : {STATS_Y, TRAINING_Y, DETAILS_Y, CONTRACT_Y}) {
            Click(TAB_X, tab);
            Frame();
        }
    }
    // The screen still works: the next boxer's button selects him.
    Click(STABLE_X, SECOND_STABLE_Y);
    EXPECT_EQ(world.selectedBoxer, 200);
}

} // namespace
