// SPDX-License-Identifier: GPL-3.0-or-later
/** @file finances_text_layout_test.cpp The finances screen's text lands where its art leaves
 *  room for it, with the widest figures and names the screen can be given: on every page,
 *  every panel and level, every state of a sponsor offer, and under every hint. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/screens/finances_screen.h"
#include "game/screens/screens.h"
#include "game/shell/screen_table.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "tests/game/text_layout.h"

namespace {

void LetGo() {
    SetMouseButton(1, false);
}

class FinancesTextLayout : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
        Srand(5);
        world.month = 0; // January: the previous month is December's row
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "layout"));
        font = GlyphRecorder::MakeFont(smallGlyphs, &recorder);
        shellObjects.smallFont = font.get();
        SetMessagePump(&LetGo);
        InitInput();
        WidestStable();
        shell.screen = SCREEN_FINANCES;
        EnterScreen();
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        InitInput();
        FreePictures();
        shellObjects.smallFont = nullptr;
        font.reset();
        window.reset();
        shell = ShellState{};
        // The widest books are no career's: they do not go on into the next test.
        world = *std::make_unique<World>();
    }

    // Six boxers carrying the widest names of the pools; the books and the bank at their
    // widest figures, in the black and in the red.
    void WidestStable() {
        int first = 1, surname = 1;
        for (int k = 1; k < world.firstNameCount; ++k)
            if (font->TextWidth(world.firstNames[k].name) >
                font->TextWidth(world.firstNames[first].name))
                first = k;
        for (int k = 1; k < SURNAME_POOL_SIZE; ++k)
            if (font->TextWidth(world.surnames[k].name) >
                font->TextWidth(world.surnames[surname].name))
                surname = k;
        for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
            const int boxer = 200 + slot;
            world.manager.stable[slot] = static_cast<int16_t>(boxer);
            world.boxers[boxer].firstName = static_cast<int16_t>(first);
            world.boxers[boxer].lastName = static_cast<int16_t>(surname);
            world.boxers[boxer].owner = OWNER_PLAYER;
        }
        world.stableCount = STABLE_SLOTS;
        world.money = -99999999;
        for (int16_t& price : world.equipmentPrices) price = 32767;
        for (int16_t& price : world.staffPrices) price = 32767;
        for (int month = 0; month < BOOK_MONTHS; ++month) {
            for (int item = 0; item < BOOK_ITEMS; ++item) {
                world.income[month][item] = month % 2 ? -32768 : 32767;
                world.expense[month][item] = month % 2 ? 32767 : -32768;
            }
        }
    }
    void Press(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        HandleInput();
        shell.buttonDown = 0;
        HandleInput();
    }
    void Check(const std::string& state) {
        recorder->Clear();
        DrawFinancesScreen();
        ++states;
        glyphs += recorder->Glyphs().size();
        const std::vector<std::string> found = TextLayoutFaults(recorder->Glyphs(), areas);
        for (size_t k = 0; k < found.size() && k < 3; ++k) faults += state + ": " + found[k] + "\n";
    }
    // Every page with the panel as it stands.
    void CheckPages(const std::string& state) {
        for (int page = 0; page < 3; ++page) {
            Press(353 + 147 * page, 461);
            Check(state + ", page " + std::to_string(page + 1));
        }
    }

    const std::vector<TextArea> areas = TextAreasOf("finances");
    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KBitmapFont> font;
    GlyphRecorder* recorder = nullptr;
    std::string faults;
    int states = 0;
    size_t glyphs = 0;
};

TEST_F(FinancesTextLayout, EveryPagePanelAndOfferKeepsItsTextInItsFields) {
    ASSERT_NE(FindTextArea(areas, "field", "chart"), nullptr);
    ASSERT_NE(FindTextArea(areas, "label", "choose"), nullptr);
    for (int level = 0; level < EQUIPMENT_LEVELS; ++level) {
        CheckPages("equipment level " + std::to_string(level));
        Press(236, 331);
    }
    Press(51, 121); // back to the support staff
    ASSERT_EQ(FinancesPanel(), 2);
    for (int level = 0; level < STAFF_LEVELS; ++level) {
        Check("staff level " + std::to_string(level));
        Press(236, 331);
    }
    Press(51, 121); // back to the sponsors
    ASSERT_EQ(FinancesPanel(), 1);
    world.sponsorAmount[0] = 32767;
    world.sponsorMonths[0] = 12;
    for (int kind = 1; kind <= 6; ++kind) {
        world.sponsorKind[0] = static_cast<int16_t>(kind);
        Check("offer of kind " + std::to_string(kind));
    }
    world.sponsorAccepted[0] = 1;
    Check("a deal running");
    world.sponsorMonths[0] = 0;
    Check("a deal run out");
    world.stableCount = 0;
    Check("an empty stable");

    // Every hint of the screen and of the navigation.
    SetMousePosition(150, 250);
    Check("the panel's hint");
    for (int hovered = 1; hovered <= 9; ++hovered) {
        shell.hovered = static_cast<int16_t>(hovered);
        Check("hint of hotspot " + std::to_string(hovered));
    }
    EXPECT_GT(glyphs, size_t(states) * 60) << "the screen printed its text";
    EXPECT_EQ(faults, "");
}

} // namespace
