// SPDX-License-Identifier: GPL-3.0-or-later
/** @file options_screen_test.cpp The options screen driven as a player drives it: the
 *  pointer and the button through the engine's input state, each frame's input through the
 *  shell, the saves in a private folder. */
#include "game/screens/options_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/input.h"
#include "engine/tools.h"
#include "game/shell/screen_table.h"
#include "game/ui/hotspots.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/generate.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "tests/game/saves/save_folder.h"

namespace {

constexpr int LOAD_X = 450, LOAD_Y = 375;
constexpr int SAVE_X = 450, SAVE_Y = 408;
constexpr int NEW_GAME_X = 450, NEW_GAME_Y = 441;
constexpr const char* EMPTY_SLOT = "Empty Savegame Slot";

// The y of a point inside slot row `slot` of the list.
int RowY(int slot) {
    return 149 + 20 * slot + 10;
}

class OptionsScreen : public save_test::SaveFolder {
protected:
    void SetUp() override {
        SaveFolder::SetUp();
        Srand(5);
        world.month = 4;
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        std::snprintf(world.managerName, sizeof world.managerName, "Ada Stone");
        world.message = 0;
        shell.noticePage = 0;
        world.managerPanelOpen = 0;
        shell.optionsOpen = 0;
        SetMouseButton(1, false);
        shell.buttonDown = 0;
    }
    void TearDown() override {
        SetMouseButton(1, false);
        // The title screen starts its music; the stream goes before the program's end does.
        FreeSounds();
        SaveFolder::TearDown();
    }

    // Opens the options as the title's load button does, or over a career screen.
    void OpenFrom(int screen, bool gameInProgress) {
        shell.previousScreen = static_cast<int16_t>(screen);
        shell.gameInProgress = gameInProgress ? 1 : 0;
        shell.screen = SCREEN_OPTIONS;
        EnterScreen();
    }
    // One frame of input with the button pressed at (x, y), then the release.
    void PressAt(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        HandleInput();
        SetMouseButton(1, false);
        shell.buttonDown = 0;
        HandleInput(); // a frame with the button up
    }
    void SelectSlot(int slot) { PressAt(300, RowY(slot)); }
    bool SlotFileExists(int slot) {
        return std::filesystem::exists(folder / ("slot" + std::to_string(slot)));
    }
    // Where a successful load or save leads: the overview once this build has it.
    static int ScreenAfterLoadOrSave() {
        return RoutinesOfScreen(SCREEN_OVERVIEW) != nullptr ? SCREEN_OVERVIEW : SCREEN_OPTIONS;
    }
};

TEST_F(OptionsScreen, EveryRowPicksItsSlotAndTheChoiceIsKept) {
    OpenFrom(SCREEN_TITLE, false);
    for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
        SelectSlot(slot);
        EXPECT_EQ(SelectedSaveSlot(), slot);
    }
    // The list's edges are part of it; a press beside or below it picks nothing.
    PressAt(260, 149);
    EXPECT_EQ(SelectedSaveSlot(), 0);
    PressAt(530, 345);
    EXPECT_EQ(SelectedSaveSlot(), 9);
    for (auto [x, y] : {std::pair{259, RowY(4)}, {531, RowY(4)}, {400, 346}, {400, 148}})
        PressAt(x, y);
    EXPECT_EQ(SelectedSaveSlot(), 9);
    SelectSlot(6);
    OpenFrom(SCREEN_TITLE, false);
    EXPECT_EQ(SelectedSaveSlot(), 6) << "kept between visits";
}

TEST_F(OptionsScreen, LoadingAnEmptySlotStaysAndChangesNothing) {
    OpenFrom(SCREEN_TITLE, false);
    SelectSlot(3);
    const int money = world.money;
    const int clicks = SoundRequests(SOUND_EFFECT_CLICK);
    PressAt(LOAD_X, LOAD_Y);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks + 1);
    EXPECT_EQ(shell.screen, SCREEN_OPTIONS);
    EXPECT_EQ(world.money, money);
    EXPECT_STREQ(world.managerName, "Ada Stone");
    EXPECT_TRUE(save_test::messages.empty()) << "an empty slot is no error";
    EXPECT_STREQ(ShownSlotTitle(3), EMPTY_SLOT);
}

TEST_F(OptionsScreen, SavingIsRefusedWithoutAGameInProgress) {
    OpenFrom(SCREEN_TITLE, false);
    SelectSlot(2);
    PressAt(SAVE_X, SAVE_Y);
    EXPECT_EQ(shell.screen, SCREEN_OPTIONS);
    EXPECT_FALSE(SlotFileExists(2));
    OpenFrom(SCREEN_TITLE, false);
    EXPECT_STREQ(ShownSlotTitle(2), EMPTY_SLOT);
}

TEST_F(OptionsScreen, ASaveShowsItsNewTitleWhenTheScreenIsEnteredAgain) {
    world.month = 4;
    world.year = 2031;
    OpenFrom(SCREEN_FINANCES, true);
    SelectSlot(2);
    PressAt(SAVE_X, SAVE_Y);
    EXPECT_TRUE(SlotFileExists(2));
    EXPECT_EQ(shell.screen, ScreenAfterLoadOrSave());
    OpenFrom(SCREEN_FINANCES, true);
    EXPECT_STREQ(ShownSlotTitle(2), "Ada Stone (May 2031)");
    for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
        if (slot != 2) {
            EXPECT_STREQ(ShownSlotTitle(slot), EMPTY_SLOT) << slot;
        }
    }

    // A second save into the same slot replaces the first.
    std::snprintf(world.managerName, sizeof world.managerName, "Bo Lind");
    world.month = 11;
    OpenFrom(SCREEN_FINANCES, true);
    PressAt(SAVE_X, SAVE_Y);
    OpenFrom(SCREEN_FINANCES, true);
    EXPECT_STREQ(ShownSlotTitle(2), "Bo Lind (Dec 2031)");
}

TEST_F(OptionsScreen, ASaveThatCannotBeWrittenSaysSoAndStays) {
    // A folder where the slot's file should be: nothing can be written there.
    std::filesystem::create_directories(folder / "slot4" / "inside");
    OpenFrom(SCREEN_FINANCES, true);
    SelectSlot(4);
    PressAt(SAVE_X, SAVE_Y);
    EXPECT_EQ(shell.screen, SCREEN_OPTIONS);
    ASSERT_EQ(save_test::messages.size(), 1u);
    EXPECT_EQ(save_test::messages[0].rfind("The game could not be saved", 0), 0u)
        << save_test::messages[0];
    EXPECT_TRUE(std::filesystem::is_directory(folder / "slot4" / "inside"));
}

TEST_F(OptionsScreen, LoadBringsBackTheSavedGame) {
    world.money = 4321;
    OpenFrom(SCREEN_RANKINGS, true);
    shell.optionsOpen = 1; // opened by ESC
    SelectSlot(7);
    PressAt(SAVE_X, SAVE_Y);
    ASSERT_TRUE(SlotFileExists(7));
    // Left for the overview, the options are closed: ESC there opens them, not closes them.
    EXPECT_EQ(shell.optionsOpen, 0);

    world.money = 5;
    std::snprintf(world.managerName, sizeof world.managerName, "Somebody Else");
    OpenFrom(SCREEN_RANKINGS, true);
    shell.optionsOpen = 1;
    PressAt(LOAD_X, LOAD_Y);
    EXPECT_EQ(shell.optionsOpen, 0);
    EXPECT_EQ(world.money, 4321);
    EXPECT_STREQ(world.managerName, "Ada Stone");
    EXPECT_EQ(shell.screen, ScreenAfterLoadOrSave());
}

TEST_F(OptionsScreen, ADamagedSaveIsRefusedWithItsMessageAndTheGameKept) {
    OpenFrom(SCREEN_TITLE, false);
    SelectSlot(5);
    WriteBytes(folder / "slot5", std::vector<uint8_t>(1000, 0xAB));
    OpenFrom(SCREEN_TITLE, false);
    world.money = 777;
    PressAt(LOAD_X, LOAD_Y);
    EXPECT_EQ(shell.screen, SCREEN_OPTIONS);
    EXPECT_EQ(world.money, 777);
    ASSERT_EQ(save_test::messages.size(), 1u);
    EXPECT_NE(save_test::messages[0].find("slot5"), std::string::npos) << save_test::messages[0];
}

TEST_F(OptionsScreen, NewGameMakesAFreshWorldAndShowsTheTitle) {
    world.month = 9;
    world.year = 1990;
    world.money = 99999;
    world.manager.counters[COUNTER_WINS] = 40;
    shell.optionsOpen = 1;
    OpenFrom(SCREEN_OVERVIEW, true);
    PressAt(NEW_GAME_X, NEW_GAME_Y);
    EXPECT_EQ(shell.screen, SCREEN_TITLE);
    EXPECT_EQ(shell.gameInProgress, 0) << "the title has no game to save";
    EXPECT_EQ(shell.optionsOpen, 0);
    EXPECT_EQ(world.month, 9) << "the month is the one the world had";
    EXPECT_EQ(world.year, CurrentYear());
    EXPECT_EQ(world.money, 225);
    EXPECT_EQ(world.manager.counters[COUNTER_WINS], 0);
}

TEST_F(OptionsScreen, NavigationButtonsExistOnlyOverACareerScreen) {
    OpenFrom(SCREEN_TITLE, false);
    // Load, save, new game and the sound and picture panel's six buttons.
    EXPECT_EQ(hotspots.count, 16);
    for (int button = 1; button <= 6; ++button)
        EXPECT_EQ(hotspots.records[button].group, HOTSPOT_DISABLED) << button;
    for (int button = 7; button <= 15; ++button) EXPECT_EQ(hotspots.records[button].group, 1);
    OpenFrom(SCREEN_FINANCES, true);
    for (int button = 1; button <= 6; ++button) {
        // Each lies where the menu picture paints it (25 + 75k, 19).
        SetMousePosition(25 + 75 * (button - 1) + 38, 19 + 38);
        HandleInput();
        EXPECT_EQ(shell.hovered, button);
    }
}

} // namespace
