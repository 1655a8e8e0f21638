// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_layout_test.cpp The text of the new-manager screen, the notice card, the
 *  popup and the launcher lands where the art leaves room for it: inside its fields, off
 *  the painted labels; so does the boxer market's; and a lit check box keeps its tick. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/window.h"
#include "game/career/market.h"
#include "game/career/new_manager.h"
#include "game/saves/prefs.h"
#include "game/screens/market_screen.h"
#include "game/screens/screens.h"
#include "game/shell/screen_table.h"
#include "game/ui/hotspots.h"
#include "game/ui/message_popup.h"
#include "game/ui/notice_page.h"
#include "game/ui/overlays.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "tests/game/text_layout.h"

namespace {

// Installed as the message pump in SetUp, so whenever the pump runs the first mouse button is
// released and a press made by a test does not stay held.
void LetGo() {
    SetMouseButton(1, false);
}

// Caps the report at five faults, each prefixed with its state, then counts the rest: seven faults
// give five lines and "... and 2 more". No faults give an empty string, which keeps each test's
// final EXPECT_EQ(faults, "") passing.
std::string Joined(const std::vector<std::string>& faults, const std::string& state) {
    std::string out;
    for (size_t k = 0; k < faults.size() && k < 5; ++k) out += state + ": " + faults[k] + "\n";
    if (faults.size() > 5) out += "... and " + std::to_string(faults.size() - 5) + " more\n";
    return out;
}

// The world is generated once per suite, so the boxers, stable slots and money a test writes stay
// in place for the tests after it.
class TextLayout : public testing::Test {
protected:
    // The fixed seed 5 makes every run generate the same world, so the widest names and categories
    // found below stay the same from run to run.
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
        Srand(5);
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
    }
    // The offscreen driver is set only if the environment names none, because setenv is called
    // with overwrite 0. The recorder pointer is filled in by MakeFont and must be set before Check
    // reads it.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(false, false));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->OpenGameWindow(800, 600, 32, true, "layout"));
        window->SetFrameRateLimit(-1);
        font = GlyphRecorder::MakeFont(smallGlyphs, &recorder);
        shellObjects.smallFont = font.get();
        SetMessagePump(&LetGo);
        InitInput();
        world.message = 0;
        shell.noticePage = 0;
        shell.hovered = 0;
    }
    // The font pointer is cleared before the font is destroyed, so no draw can reach a freed font.
    // InitInput and the emptied message pump undo what SetUp installed.
    void TearDown() override {
        SetMessagePump(nullptr);
        InitInput();
        FreePictures();
        shellObjects.smallFont = nullptr;
        font.reset();
        window.reset();
        world.message = 0;
        shell.noticePage = 0;
        shell.hovered = 0;
    }
    // Draws one state of a screen and adds whatever of its text is out of place.
    template <typename Draw>
    void Check(const std::vector<TextArea>& areas, const std::string& state, Draw draw) {
        // Clearing first makes the recorded glyphs those of this one draw; states and glyphs add
        // up over the test for its closing check that the screen printed text at all.
        recorder->Clear();
        draw();
        ++states;
        glyphs += recorder->Glyphs().size();
        faults += Joined(TextLayoutFaults(recorder->Glyphs(), areas), state);
    }

    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KBitmapFont> font;
    GlyphRecorder* recorder = nullptr;
    std::string faults;
    int states = 0;
    size_t glyphs = 0;
};

// The field spans x 100 to 200, the label 150 to 190 inside it, and the keepout the square from 0
// to 50. Glyphs at 100 and 120 sit in the field left of the label, while the glyph at 148 runs
// into the label and the one at 196 runs past x 200. The glyph at 40,40 lies in the keepout and in
// no field, which gives two faults.
TEST(TextLayoutCheck, FindsTextOutsideItsFieldsAndOnLabels) {
    const std::vector<TextArea> areas = {{"s", "field", "box", {100, 100, 100, 20}},
                                         {"s", "label", "word", {150, 100, 40, 20}},
                                         {"s", "keepout", "picture", {0, 0, 50, 50}}};
    EXPECT_TRUE(TextLayoutFaults({{100, 103, 7, 14}, {120, 103, 7, 14}}, areas).empty());
    EXPECT_EQ(TextLayoutFaults({{148, 103, 7, 14}}, areas).size(), 1u) << "onto the label";
    EXPECT_EQ(TextLayoutFaults({{196, 103, 7, 14}}, areas).size(), 1u) << "past the field";
    EXPECT_EQ(TextLayoutFaults({{40, 40, 7, 14}}, areas).size(), 2u) << "on the keepout, no field";
}

TEST_F(TextLayout, TheNewManagerScreenKeepsItsTextInItsFieldsAndOffItsLabels) {
    const std::vector<TextArea> areas = TextAreasOf("new_manager");
    // Fails at once if the table lacks the cash field, rather than letting the checks below pass
    // against an incomplete set of areas.
    ASSERT_NE(FindTextArea(areas, "field", "cash"), nullptr);
    ASSERT_TRUE(LoadPicture(5, "data/gfx/create.jpg", 0));
    shell.screen = SCREEN_NEW_MANAGER;
    ResetNewManager();
    EnterNewManagerScreen();
    // The widest name the field takes, every nation, the cash of the youngest and the
    // oldest manager and a large figure.
    std::snprintf(world.managerName, sizeof world.managerName, "%s", "WWWWWWWWWWWWWWWWW");
    // Seventeen capitals W must still fit the 210 pixels assumed for the name field, or the name
    // drawn here would not be the widest the field takes.
    ASSERT_LE(font->TextWidth(world.managerName), 210);
    for (int nation = 1; nation <= NATION_COUNT; ++nation) {
        world.manager.nation = static_cast<int16_t>(nation);
        Check(areas, "nation " + std::to_string(nation), [] { DrawNewManagerScreen(); });
    }
    // Covers figures of two to five digits.
    for (int money : {30, 225, 1200, 99999}) {
        world.money = money;
        Check(areas, "cash " + std::to_string(money), [] { DrawNewManagerScreen(); });
    }
    // Every hint: the three buttons, the pointer areas and the attribute rows.
    for (int hovered = 1; hovered <= 3; ++hovered) {
        shell.hovered = static_cast<int16_t>(hovered);
        Check(areas, "hint of button " + std::to_string(hovered), [] { DrawNewManagerScreen(); });
    }
    shell.hovered = 0;
    const int points[][2] = {{500, 140}, {500, 165}, {500, 190}, {300, 465}, {700, 465},
                             {430, 280}, {430, 312}, {430, 344}, {430, 376}, {430, 408}};
    for (const auto& p : points) {
        SetMousePosition(p[0], p[1]);
        Check(areas, "pointer at " + std::to_string(p[0]) + ", " + std::to_string(p[1]),
              [] { DrawNewManagerScreen(); });
    }
    // The open nation list, scrolled from its top to its foot.
    SetMousePosition(733, 193);
    // Pressing at 733,193 with hotspot 3 hovered opens the nation list; the loop then clicks down
    // the list in steps of 25, from y 207 to 432, which is ten positions.
    shell.hovered = 3;
    SetMouseButton(1, true);
    NewManagerScreenInput();
    shell.hovered = 0;
    for (int y = 207; y <= 432; y += 25) {
        SetMousePosition(725, y);
        SetMouseButton(1, true);
        NewManagerScreenInput();
        SetMouseButton(1, false);
        // The pointer moves off the list before each draw, so a hover highlight does not change
        // what is measured.
        SetMousePosition(600, 300);
        Check(areas, "nation list at " + std::to_string(y), [] { DrawNewManagerScreen(); });
    }
    // Each state must record more than 20 glyphs on average; a screen that drew nothing would
    // otherwise pass with no faults.
    EXPECT_GT(glyphs, size_t(states) * 20) << "the screen printed its text";
    EXPECT_EQ(faults, "");
}

TEST_F(TextLayout, EveryNoticeLineFitsItsCard) {
    const std::vector<TextArea> areas = TextAreasOf("notice");
    const TextArea* card = FindTextArea(areas, "field", "card");
    ASSERT_NE(card, nullptr);
    // The art's card is the one the game draws.
    EXPECT_EQ(card->box.x, NOTICE_CARD_LEFT);
    EXPECT_EQ(card->box.y, NOTICE_CARD_TOP);
    EXPECT_EQ(card->box.x + card->box.w, NOTICE_CARD_RIGHT);
    EXPECT_EQ(card->box.y + card->box.h, NOTICE_CARD_BOTTOM);
    // The text keeps clear of the card's rounded rim.
    std::vector<TextArea> inner = areas;
    // Every area, labels too, shrinks by 8 pixels on each side: a box 100 wide and 50 high becomes
    // 84 by 34, starting 8 pixels in.
    for (TextArea& a : inner) a.box = {a.box.x + 8, a.box.y + 8, a.box.w - 16, a.box.h - 16};
    // A four-digit year, combined with each of the twelve months, so every dated line of every
    // page is drawn.
    world.year = 2099;
    for (int page = 1; page <= NOTICE_PAGE_COUNT; ++page) {
        for (int month = 0; month < 12; ++month) {
            shell.noticePage = static_cast<int16_t>(page);
            world.month = static_cast<int16_t>(month);
            Check(inner, "page " + std::to_string(page) + " month " + std::to_string(month),
                  [] { DrawNoticePage(); });
        }
    }
    EXPECT_GT(glyphs, size_t(states) * 40);
    EXPECT_EQ(faults, "");
}

TEST_F(TextLayout, EveryPopupKeepsItsTextInsideItsFrameAndOffItsPicture) {
    const std::vector<TextArea> areas = TextAreasOf("popup");
    const TextArea* frame = FindTextArea(areas, "field", "frame");
    ASSERT_NE(frame, nullptr);
    // The popup's text frame must sit 10 pixels inside each side edge of the popup.
    EXPECT_EQ(frame->box.x, POPUP_LEFT + 10);
    EXPECT_EQ(frame->box.x + frame->box.w, POPUP_RIGHT - 10);
    ASSERT_TRUE(LoadPicture(25, "data/gfx/window1.png", 0));
    // The boxers the messages name carry the widest names of the pools.
    int widestFirst = 1, widestSurname = 1;
    // The scan starts at index 1 and keeps the first of equal widths, because the comparison is
    // strict.
    for (int k = 1; k < world.firstNameCount; ++k)
        if (font->TextWidth(world.firstNames[k].name) >
            font->TextWidth(world.firstNames[widestFirst].name))
            widestFirst = k;
    for (int k = 1; k < SURNAME_POOL_SIZE; ++k)
        if (font->TextWidth(world.surnames[k].name) >
            font->TextWidth(world.surnames[widestSurname].name))
            widestSurname = k;
    // Every stable slot points to boxers 100 and up, each with the widest names, a two-digit rank
    // and age, so any message that names a stable boxer prints its longest form.
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        world.manager.stable[slot] = static_cast<int16_t>(100 + slot);
        world.boxers[100 + slot].firstName = static_cast<int16_t>(widestFirst);
        world.boxers[100 + slot].lastName = static_cast<int16_t>(widestSurname);
        world.boxers[100 + slot].nation = 1;
        world.boxers[100 + slot].rank = 99;
        world.boxers[100 + slot].age = 40;
    }
    // Every boxer a message may name points to boxer 100, so each of those messages prints the
    // widest names.
    world.eventBoxer = world.opponent = world.negotiatingBoxer = 100;
    world.selectedSlot = 0;
    world.eventSlot = 5;
    world.redMonths = 5;
    // The event picture is a keepout only for the messages that show one.
    std::vector<TextArea> plain;
    for (const TextArea& a : areas)
        if (a.kind != "keepout") plain.push_back(a);
    // Messages run from 1 to MESSAGE_COUNT - 1; the keepout areas apply only when PopupPicture
    // returns a picture for the message.
    for (int message = 1; message < MESSAGE_COUNT; ++message) {
        world.message = static_cast<int16_t>(message);
        Check(PopupPicture(message) != nullptr ? areas : plain,
              "message " + std::to_string(message), [] { DrawMessagePopup(); });
    }
    EXPECT_GT(glyphs, size_t(states) * 20);
    EXPECT_EQ(faults, "");
}

// The widest entry of a name pool by the small font.
int WidestName(KBitmapFont& font, const NameEntry* pool, int count) {
    // Index 0 is never chosen; indices 1 to count are compared, and on equal widths the earlier
    // entry is kept.
    int widest = 1;
    for (int k = 1; k <= count; ++k)
        if (font.TextWidth(pool[k].name) > font.TextWidth(pool[widest].name)) widest = k;
    return widest;
}

TEST_F(TextLayout, TheMarketKeepsItsTextInItsFieldsAndOffItsLabels) {
    const std::vector<TextArea> areas = TextAreasOf("market");
    ASSERT_NE(FindTextArea(areas, "field", "rows"), nullptr);
    // Twenty results of the widest names, the category of the longest names, large figures.
    const int first = WidestName(*font, world.firstNames, world.firstNameCount);
    const int surname = WidestName(*font, world.surnames, world.surnameCount);
    int longestCategory = 1;
    for (int c = 1; c <= CATEGORY_COUNT; ++c)
        if (font->TextWidth(world.categories[c].name) >
            font->TextWidth(world.categories[longestCategory].name))
            longestCategory = c;
    // Boxers 1000 to 1039 fill two pages of twenty. Every third one, from i = 2, has surname 0,
    // and from i = 1 every third has nation 9. The first twenty take the category with the widest
    // name; the rest take 1 + i % CATEGORY_COUNT.
    for (int i = 0; i < 40; ++i) {
        BoxerRecord& b = world.boxers[1000 + i];
        b.owner = OWNER_FREE;
        b.firstName = static_cast<int16_t>(first);
        b.lastName = static_cast<int16_t>(i % 3 == 2 ? 0 : surname);
        b.nation = static_cast<int16_t>(i % 3 == 1 ? 9 : 1);
        b.category = static_cast<int16_t>(i < 20 ? longestCategory : 1 + i % CATEGORY_COUNT);
        b.age = 40;
        b.wins = b.draws = b.losses = b.koWins = 99;
        for (float& skill : b.skill) skill = 99.9f;
        world.searchResults[i] = static_cast<int16_t>(1000 + i);
    }
    // The count far exceeds the forty results filled in, so the page figures and next arrow show
    // as on a long list.
    world.searchResultCount = 2480; // many pages
    // A negative five-figure balance, which prints the minus sign as well as the digits.
    world.money = -99999;
    world.manager.reputation = 9;
    world.manager.attributes[ATTRIBUTE_SCOUTING] = 30;
    prefs.searchView = SEARCH_BY_SKILLS;
    shell.screen = SCREEN_SEARCH;
    EnterScreen();
    for (int view : {SEARCH_BY_SKILLS, SEARCH_BY_STATISTICS}) {
        prefs.searchView = static_cast<uint8_t>(view);
        EnterScreen();
        const std::string name = view == SEARCH_BY_SKILLS ? "skills" : "statistics";
        // The chosen boxer of the list's first row (the widest name and category).
        SetMousePosition(500, 130);
        SetMouseButton(1, true);
        shell.hovered = 0;
        MarketScreenInput();
        ASSERT_EQ(MarketChosenBoxer(), 1000) << name;
        for (int category = 0; category <= CATEGORY_COUNT; ++category) {
            world.searchFilters[FILTER_CATEGORY] = static_cast<int16_t>(category);
            // Every filter but the category is set to 100, a three-figure value in each filter
            // field.
            for (int16_t& f : world.searchFilters)
                if (&f != &world.searchFilters[FILTER_CATEGORY]) f = 100;
            Check(areas, name + " category " + std::to_string(category),
                  [] { DrawMarketScreen(); });
        }
        // Every hint: the hotspots and the pointer areas, the skill rows among them.
        for (int hovered = 1; hovered < 34; ++hovered) {
            shell.hovered = static_cast<int16_t>(hovered);
            Check(areas, name + " hint of hotspot " + std::to_string(hovered),
                  [] { DrawMarketScreen(); });
        }
        shell.hovered = 0;
        const int points[][2] = {{600, 110}, {600, 300}, {200, 110}, {100, 350}, {300, 350},
                                 {200, 200}, {100, 405}, {300, 405}, {100, 430}, {300, 430},
                                 {100, 450}, {300, 450}, {100, 470}, {600, 70}};
        for (const auto& p : points) {
            SetMousePosition(p[0], p[1]);
            Check(areas, name + " pointer at " + std::to_string(p[0]) + ", " + std::to_string(p[1]),
                  [] { DrawMarketScreen(); });
        }
        // The second page: the other categories, the boxers without surnames.
        SetMousePosition(712, 481);
        shell.hovered = 24;
        SetMouseButton(1, true);
        MarketScreenInput();
        shell.hovered = 0;
        ASSERT_EQ(MarketListStart(), 20);
        Check(areas, name + " second page", [] { DrawMarketScreen(); });
    }
    // prefs is global, so the view is put back for whatever runs next.
    prefs.searchView = SEARCH_BY_SKILLS;
    EXPECT_GT(glyphs, size_t(states) * 200) << "the screen printed its text";
    EXPECT_EQ(faults, "");
}

TEST_F(TextLayout, TheLauncherKeepsItsTextOffItsBoxesAndButton) {
    const std::vector<TextArea> areas = TextAreasOf("launcher");
    shell.screen = SCREEN_LAUNCHER;
    EnterLauncherScreen();
    for (int hovered : {0, 1, 3, 5}) {
        shell.hovered = static_cast<int16_t>(hovered);
        Check(areas, "hint of hotspot " + std::to_string(hovered), [] { DrawLauncherScreen(); });
    }
    EXPECT_GT(glyphs, size_t(states) * 40);
    EXPECT_EQ(faults, "");
}

// How many pixels of the tick's green there are around the renderer box.
int TickPixels(KDisplayWindow& window) {
    std::vector<uint32_t> frame;
    EXPECT_TRUE(window.ReadFrame(&frame));
    int count = 0;
    for (int y = 184; y < 212; ++y) {
        for (int x = 26; x < 52; ++x) {
            // The row stride of 400 matches the 400 by 300 window opened in the test below.
            uint32_t p = frame[size_t(y) * 400 + size_t(x)];
            int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            count += g > 150 && g > r + 60 && g > b + 40;
        }
    }
    return count;
}

TEST(LauncherTick, TheHoverHighlightKeepsATickVisible) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<KDisplayWindow> window(CreateDisplayWindow(false, false));
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->OpenGameWindow(400, 300, 32, true, "launcher"));
    window->SetFrameRateLimit(-1);
    shell.screen = SCREEN_LAUNCHER;
    EnterLauncherScreen();
    prefs.useSoftwareRenderer = 1;
    int seen[2];
    // The same frame is drawn first with nothing hovered, then with hotspot 1 lit, and seen is
    // indexed by that value.
    for (int hovered : {0, 1}) {
        shell.hovered = static_cast<int16_t>(hovered);
        window->SetBackgroundColor(0, 0, 0, 1);
        window->SetView(0, 0, 0, 1, true);
        DrawLauncherScreen();
        seen[hovered] = TickPixels(*window);
    }
    shell.hovered = 0;
    FreePictures();
    EXPECT_GT(seen[0], 15) << "the tick shows";
    // The lit box must show at least as many tick pixels as the plain one, so the highlight never
    // covers part of the tick.
    EXPECT_GE(seen[1], seen[0]) << "and still shows, whole, while its box is lit";
}

} // namespace
