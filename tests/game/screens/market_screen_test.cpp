// SPDX-License-Identifier: GPL-3.0-or-later
/** @file market_screen_test.cpp The boxer market driven as a player drives it: the pointer
 *  and the button through the engine's input state, each frame through the shell, a clock of
 *  the test's own for the held buttons, the preferences in a private folder. */
#include "game/screens/market_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "game/career/market.h"
#include "game/saves/prefs.h"
#include "game/shell/screen_table.h"
#include "game/ui/hotspots.h"
#include "game/ui/hover_help.h"
#include "game/ui/message_popup.h"
#include "game/ui/shell_state.h"
#include "game/ui/skill_labels.h"
#include "game/ui/sound_effects.h"
#include "game/world/generate.h"
#include "game/world/interface_texts.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/world.h"
#include "tests/game/saves/save_folder.h"

namespace {

// Tests for the boxer market screen, driven through the engine's pointer and button state with one
// shell input pass per frame. A fake raw clock replaces the real one, so the repeat timing of held
// buttons comes out the same on every run. Each test starts from a world generated with a fixed
// seed, a starting stable of two and fresh preferences, with the save folder fixture keeping
// written prefs private. PressAt and Hold move the fake clock themselves, and Gaps turns the times
// at which a value changed into the intervals that the repeat tests compare.
uint64_t fakeNow = 0;
// Every reading of the clock goes through here, so time only moves when a test adds to fakeNow.
uint64_t FakeClock() {
    return fakeNow;
}

// Points inside the screen's buttons.
constexpr int STRENGTH_PLUS[2] = {222, 409}, CATEGORY_PLUS[2] = {406, 409};
constexpr int VIEW_FORWARD[2] = {405, 381}, SEARCH[2] = {277, 480}, OFFER[2] = {369, 314};
constexpr int YEARS_PLUS[2] = {130, 307}, SHARE_PLUS[2] = {270, 307}, PAGE_DOWN[2] = {712, 481};

class MarketScreen : public save_test::SaveFolder {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
    }
    void SetUp() override {
        SaveFolder::SetUp();
        // The fake source has to be installed before InitClock, so the clock starts from fake time
        // rather than the real one.
        SetRawClockSource(FakeClock);
        InitClock();
        // A fixed seed keeps the generated world and its search list the same on every run;
        // several tests need more than 20 results.
        Srand(31);
        world.month = 4;
        ASSERT_TRUE(GenerateWorldFromFolder(KORVANTA_SOURCE_DIR "/data"));
        // Two boxers are already in the stable, so a signing lands in slot 2, as the offer test
        // checks.
        DrawStartingStable(2);
        prefs = Prefs{};
        world.message = 0;
        world.managerPanelOpen = 0;
        shell.noticePage = 0;
        SetMouseButton(1, false);
        shell.buttonDown = 0;
        shell.screen = SCREEN_SEARCH;
        EnterScreen();
    }
    void TearDown() override {
        SetMouseButton(1, false);
        SetRawClockSource(nullptr);
        SaveFolder::TearDown();
    }
    // A frame of input, the time moving on by a frame first.
    void Frame() {
        // Time moves before the input pass, so no two frames ever see the same time.
        fakeNow += 16;
        HandleInput();
    }
    // A press at (x, y) and its release, then a quiet moment so a held button starts afresh.
    void PressAt(int x, int y) {
        SetMousePosition(x, y);
        SetMouseButton(1, true);
        Frame();
        SetMouseButton(1, false);
        // The shell's record of a held button is cleared along with the engine's.
        shell.buttonDown = 0;
        Frame();
        // The 500 ms pause is longer than the 200 ms first repeat gap measured below, so the next
        // press counts as new.
        fakeNow += 500;
    }
    void PressAt(const int (&at)[2]) { PressAt(at[0], at[1]); }
    // Holds the button at (x, y) for `ms` in frames of 5 ms; the times a value changed.
    std::vector<uint32_t> Hold(const int (&at)[2], int ms, const int16_t& value) {
        // The value is read through a const reference, so changes the screen makes to the world
        // show up here. A hold of 2200 ms runs 441 frames, at times 0, 5, ... 2200.
        std::vector<uint32_t> steps;
        SetMousePosition(at[0], at[1]);
        SetMouseButton(1, true);
        const uint32_t start = Milliseconds();
        for (int t = 0; t <= ms; t += 5) {
            const int16_t before = value;
            HandleInput();
            if (value != before) steps.push_back(Milliseconds() - start);
            fakeNow += 5;
        }
        // A final frame with the button up, so the screen sees the release before the test goes
        // on.
        SetMouseButton(1, false);
        HandleInput();
        return steps;
    }
    // n change times give n - 1 gaps; none or one change gives an empty list.
    static std::vector<uint32_t> Gaps(const std::vector<uint32_t>& steps) {
        std::vector<uint32_t> gaps;
        for (size_t k = 1; k < steps.size(); ++k) gaps.push_back(steps[k] - steps[k - 1]);
        return gaps;
    }
};

// Column headings answer only on y 100 to 118, and there is a dead gap at x 558 between the name
// and the figures. Rows are 17 px tall from y 124, so row 1 starts at 141, and y 460 is already
// below the list.
TEST(MarketList, HeadingsAndRowsByPosition) {
    EXPECT_EQ(MarketSortColumnAt(430, 100), 1);
    EXPECT_EQ(MarketSortColumnAt(556, 118), 1);
    EXPECT_EQ(MarketSortColumnAt(558, 110), 0) << "between the name and the figures";
    EXPECT_EQ(MarketSortColumnAt(560, 110), 2);
    EXPECT_EQ(MarketSortColumnAt(587, 110), 2);
    EXPECT_EQ(MarketSortColumnAt(588, 110), 3);
    EXPECT_EQ(MarketSortColumnAt(727, 110), 7);
    EXPECT_EQ(MarketSortColumnAt(755, 110), 8);
    EXPECT_EQ(MarketSortColumnAt(756, 110), 0);
    EXPECT_EQ(MarketSortColumnAt(600, 99), 0);
    EXPECT_EQ(MarketSortColumnAt(600, 119), 0);
    EXPECT_EQ(MarketRowAt(433, 124), 0);
    EXPECT_EQ(MarketRowAt(600, 140), 0);
    EXPECT_EQ(MarketRowAt(600, 141), 1);
    EXPECT_EQ(MarketRowAt(755, 459), 19);
    EXPECT_EQ(MarketRowAt(432, 200), -1);
    EXPECT_EQ(MarketRowAt(600, 460), -1);
}

TEST_F(MarketScreen, AHeadingSortsByItsColumn) {
    PressAt(VIEW_FORWARD);
    ASSERT_EQ(MarketView(), SEARCH_BY_STATISTICS);
    // In the statistics view, column 4 is the losses column.
    PressAt(620, 110); // losses, fewest first
    EXPECT_EQ(MarketSortColumn(), 4);
    ASSERT_GT(world.searchResultCount, 20);
    for (int i = 1; i < world.searchResultCount; ++i)
        ASSERT_LE(world.boxers[world.searchResults[i - 1]].losses,
                  world.boxers[world.searchResults[i]].losses);
    PressAt(SEARCH);
    EXPECT_EQ(MarketSortColumn(), 1) << "a search lists by name";
}

TEST_F(MarketScreen, RowsBelowTheResultsHoldNobody) {
    // An earlier search left more boxers in the list than the last one found.
    ASSERT_GT(world.searchResultCount, 20);
    // The result array still holds the earlier entries; only the count says where the list ends.
    // Row 5 is at y 124 + 85 + 5 = 214, past the three results, so it is refused. Paging is
    // refused too, because three rows fit on one page.
    world.searchResultCount = 3;
    const int refusals = SoundRequests(SOUND_EFFECT_CANCEL);
    PressAt(600, 124 + 17 * 5 + 5);
    EXPECT_EQ(MarketChosenBoxer(), -1);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 1);
    PressAt(600, 124 + 17 * 2 + 5);
    EXPECT_EQ(MarketChosenBoxer(), world.searchResults[2]);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 1);
    PressAt(PAGE_DOWN); // one page only
    EXPECT_EQ(MarketListStart(), 0);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 2);
}

TEST_F(MarketScreen, TheStatisticsViewGivesEachValueAWholePairAndKeepsToItselfAcrossARestart) {
    EXPECT_EQ(MarketView(), SEARCH_BY_SKILLS);
    EXPECT_TRUE(SkillLabelsShown(SCREEN_SEARCH));
    for (int h = 7; h <= 20; ++h) EXPECT_GE(hotspots.records[h].group, 1) << h;
    EXPECT_EQ(hotspots.records[10].x, 212);
    EXPECT_EQ(HoverHelpLines(SCREEN_SEARCH, 0, 100, 405).at(0).text, Text(166));

    PressAt(VIEW_FORWARD);
    EXPECT_EQ(MarketView(), SEARCH_BY_STATISTICS);
    // The view is written to the prefs file at once; byte 11 holds it.
    EXPECT_EQ(ReadBytes(folder / "prefs").at(11), SEARCH_BY_STATISTICS);
    EXPECT_FALSE(SkillLabelsShown(SCREEN_SEARCH));
    EXPECT_TRUE(HoverHelpLines(SCREEN_SEARCH, 0, 100, 405).empty());
    EXPECT_EQ(hotspots.records[13].group, HOTSPOT_DISABLED);
    EXPECT_EQ(hotspots.records[16].group, HOTSPOT_DISABLED);
    // In the statistics view, hotspots 13 and 16 are disabled, and the category plus moves from x
    // 212 to 396.
    EXPECT_EQ(hotspots.records[10].x, 396) << "the category's plus at the end of its row";
    PressAt(CATEGORY_PLUS);
    EXPECT_EQ(world.searchFilters[FILTER_CATEGORY], 1);
    PressAt(171, 409); // its minus, back to all categories and round to the lightest
    PressAt(171, 409);
    EXPECT_EQ(world.searchFilters[FILTER_CATEGORY], CATEGORY_COUNT);

    // A restart reads the view back; the screen enters in it.
    prefs = Prefs{};
    ReadPrefs();
    EnterScreen();
    EXPECT_EQ(MarketView(), SEARCH_BY_STATISTICS);
    EXPECT_EQ(hotspots.records[13].group, HOTSPOT_DISABLED);
}

TEST_F(MarketScreen, HeldFilterButtonsRepeatSoonerAndSoonerThenJump) {
    int16_t& strength = world.searchFilters[FILTER_MIN_STRENGTH];
    strength = 1;
    // From a strength of 1, the gaps shrink by 10 ms from 200 down to 100, then drop to 50. The
    // first 13 gaps take 1750 ms, inside the 2200 ms hold.
    std::vector<uint32_t> gaps = Gaps(Hold(STRENGTH_PLUS, 2200, strength));
    const std::vector<uint32_t> skills = {200, 190, 180, 170, 160, 150, 140,
                                          130, 120, 110, 100, 50,  50};
    ASSERT_GE(gaps.size(), skills.size());
    EXPECT_EQ(std::vector<uint32_t>(gaps.begin(), gaps.begin() + 13), skills);

    PressAt(VIEW_FORWARD);
    int16_t& won = world.searchFilters[FILTER_WINS];
    won = 0;
    // In the statistics view, this point steps the wins filter, which repeats at 100 ms and then
    // 75 ms.
    gaps = Gaps(Hold({406, 432}, 2200, won));
    ASSERT_GE(gaps.size(), 13u);
    EXPECT_EQ(gaps[10], 100u);
    EXPECT_EQ(gaps[11], 75u);
    EXPECT_EQ(gaps[12], 75u);
}

TEST_F(MarketScreen, AButtonHeldAtTheEndOfItsRangeIsRefusedAudibly) {
    int16_t& strength = world.searchFilters[FILTER_MIN_STRENGTH];
    strength = 99;
    const int refusals = SoundRequests(SOUND_EFFECT_CANCEL);
    const int clicks = SoundRequests(SOUND_EFFECT_CLICK);
    // The first step takes 99 to 100 with one click. Later repeats are refused, at most one
    // refusal each 750 ms, so a 1000 ms hold hears two.
    Hold(STRENGTH_PLUS, 1000, strength);
    EXPECT_EQ(strength, 100);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks + 1) << "one click a press";
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CANCEL), refusals + 2) << "a refusal each 750 ms held";
}

TEST_F(MarketScreen, AnOfferIsAnsweredAndASigningStartsAFreshList) {
    // With no boxer chosen yet, the offer is answered as incomplete.
    PressAt(OFFER);
    EXPECT_EQ(MarketLastAnswer(), MESSAGE_OFFER_INCOMPLETE);
    // The pending message is cleared so the next answer is read on its own.
    world.message = 0;
    // A willing boxer: a free agent of a manager everyone listens to.
    world.manager.reputation = 9;
    world.manager.attributes[ATTRIBUTE_NEGOTIATION] = 30;
    // Row 4 of the list is at y 124 + 68 + 5 = 197.
    PressAt(600, 124 + 17 * 4 + 5);
    const int boxer = MarketChosenBoxer();
    ASSERT_GE(boxer, 0);
    for (int k = 0; k < 2; ++k) PressAt(YEARS_PLUS);
    for (int k = 0; k < 15; ++k) PressAt(SHARE_PLUS);
    EXPECT_EQ(MarketOfferYears(), 2);
    EXPECT_EQ(MarketOfferShare(), 15);
    PressAt(PAGE_DOWN);
    EXPECT_EQ(MarketListStart(), 20);

    // A signing resets the choice, the page and the sort, and takes the signed boxer out of the
    // results.
    PressAt(OFFER);
    EXPECT_EQ(MarketLastAnswer(), MESSAGE_CONTRACT_SIGNED);
    EXPECT_EQ(world.manager.stable[2], boxer);
    EXPECT_EQ(MarketChosenBoxer(), -1);
    EXPECT_EQ(MarketListStart(), 0);
    EXPECT_EQ(MarketSortColumn(), 1);
    for (int i = 0; i < world.searchResultCount; ++i) ASSERT_NE(world.searchResults[i], boxer);
    // The popup tells the terms of the boxer just signed.
    const std::vector<PopupLine> lines = PopupLines(MESSAGE_CONTRACT_SIGNED);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].text, FormatInterfaceText(344, 2));
    EXPECT_EQ(lines[3].text, FormatInterfaceText(345, 15));
    // The popup of the signing is cleared so it does not carry on into later frames.
    world.message = 0;
}

TEST_F(MarketScreen, EnteringAgainStartsTheScreenAfreshAndChangesNothingOfTheWorld) {
    PressAt(VIEW_FORWARD);
    PressAt(CATEGORY_PLUS);
    PressAt(SEARCH);
    PressAt(600, 124 + 17 * 3 + 5);
    PressAt(YEARS_PLUS);
    PressAt(PAGE_DOWN);
    ASSERT_GE(MarketChosenBoxer(), 0);
    const std::vector<int16_t> results(world.searchResults,
                                       world.searchResults + world.searchResultCount);
    // Entering again resets the choice, the offer terms and the page. The view kept in prefs, the
    // category filter and the result list stay as they were.
    EnterScreen(); // F4
    EXPECT_EQ(MarketChosenBoxer(), -1);
    EXPECT_EQ(MarketOfferYears(), 0);
    EXPECT_EQ(MarketListStart(), 0);
    EXPECT_EQ(MarketView(), SEARCH_BY_STATISTICS);
    EXPECT_EQ(world.searchFilters[FILTER_CATEGORY], 1);
    EXPECT_EQ(
        std::vector<int16_t>(world.searchResults, world.searchResults + world.searchResultCount),
        results);
    // The screen's hotspot table is built afresh with 34 records, and the statistics view's
    // disabled hotspots stay disabled.
    EXPECT_EQ(hotspots.count, 34);
    EXPECT_EQ(hotspots.records[13].group, HOTSPOT_DISABLED);
}

} // namespace
