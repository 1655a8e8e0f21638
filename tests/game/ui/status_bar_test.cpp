// SPDX-License-Identifier: GPL-3.0-or-later
/** @file status_bar_test.cpp The status bar's hover help: the navigation hints with the
 *  warning of a fight due next month, the manager field, the attribute rows, and the table
 *  of entries itself. */
#include "game/ui/status_bar.h"

#include <gtest/gtest.h>

#include "game/career/coming_fight.h"
#include "game/ui/shell_state.h"
#include "game/world/interface_texts.h"
#include "game/world/world.h"

namespace {

// A stable of boxer 42 alone and no fight booked, in the given month.
void StableOfOne(int month, int year) {
    for (FightRecord& f : world.fights) {
        f = FightRecord{};
        f.boxerA = f.boxerB = -1;
        f.winner = WINNER_NOT_FOUGHT;
    }
    for (int16_t& slot : world.manager.stable) slot = -1;
    world.manager.stable[0] = 42;
    world.boxers[42].owner = OWNER_PLAYER;
    world.stableCount = 1;
    world.month = month;
    world.year = year;
}

FightRecord& Book(int record, int boxerA, int boxerB, int month, int year) {
    FightRecord& f = world.fights[record];
    f.boxerA = static_cast<int16_t>(boxerA);
    f.boxerB = static_cast<int16_t>(boxerB);
    f.month = static_cast<int16_t>(month);
    f.year = static_cast<int16_t>(year);
    return f;
}

TEST(ComingFight, OnlyAnUnfoughtFightBookedByTheStableForNextMonthCounts) {
    StableOfOne(4, 2030);
    Book(7, 42, 900, 6, 2030);  // two months ahead
    Book(8, 900, 901, 5, 2030); // next month, but not the stable's
    Book(9, 42, 900, 5, 2031);  // the right month of another year
    EXPECT_FALSE(StableFightDueNextMonth());
    FightRecord& due = Book(10, 42, 900, 5, 2030);
    EXPECT_TRUE(StableFightDueNextMonth());
    due.winner = 42; // fought already
    EXPECT_FALSE(StableFightDueNextMonth());
    due.winner = WINNER_NOT_FOUGHT;
    due.boxerA = -1; // a freed record is no booking, whatever it still holds
    EXPECT_FALSE(StableFightDueNextMonth());
    // The stable's boxer on the other side: a fight the stable never plays (only the booking
    // side's fights are listed on the next-month screen), so no warning of it either.
    Book(11, 901, 42, 5, 2030);
    EXPECT_FALSE(StableFightDueNextMonth());
}

TEST(ComingFight, DecembersNextMonthIsJanuaryOfTheNextYear) {
    StableOfOne(11, 2030);
    Book(3, 42, 900, 0, 2030); // January of this year is past
    Book(4, 42, 900, 0, 2032); // and January two years on is not next month either
    EXPECT_FALSE(StableFightDueNextMonth());
    Book(5, 42, 900, 0, 2031);
    EXPECT_TRUE(StableFightDueNextMonth());
}

class HoverHelp : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
    }
    void SetUp() override {
        world.managerPanelOpen = 0;
        StableOfOne(4, 2030);
    }
    // The texts and heights of the help shown.
    static std::vector<std::pair<std::string, int>> Help(int screen, int hovered, int x, int y) {
        std::vector<std::pair<std::string, int>> shown;
        for (const HelpLine& line : HoverHelpLines(screen, hovered, x, y))
            shown.emplace_back(line.text, line.y);
        return shown;
    }
    using Lines = std::vector<std::pair<std::string, int>>;
};

TEST_F(HoverHelp, NavigationButtonsSayWhereTheyLeadAndWarnOfADueFight) {
    EXPECT_EQ(Help(SCREEN_OVERVIEW, 2, 140, 50), (Lines{{Text(47), 540}, {Text(48), 560}}));
    for (int button = 3; button <= 6; ++button)
        EXPECT_EQ(Help(SCREEN_FINANCES, button, 0, 0), (Lines{{Text(46 + button), 550}}));
    EXPECT_EQ(Help(SCREEN_RANKINGS, 1, 60, 50), (Lines{{Text(44), 550}}));
    Book(20, 42, 900, 5, 2030);
    EXPECT_EQ(Help(SCREEN_RANKINGS, 1, 60, 50),
              (Lines{{Text(44), 535}, {Text(45), 550}, {Text(46), 565}}));
    // The title has no navigation buttons: its hotspot 2 is its own.
    EXPECT_TRUE(Help(SCREEN_TITLE, 2, 140, 50).empty());
}

TEST_F(HoverHelp, TheManagerFieldIsExplainedEverywhereButTheOptions) {
    EXPECT_EQ(Help(SCREEN_NEXT_MONTH, 0, 490, 64), (Lines{{Text(53), 550}}));
    EXPECT_EQ(Help(SCREEN_SEARCH, 0, 760, 85).size(), 1u); // inclusive corners
    EXPECT_TRUE(Help(SCREEN_SEARCH, 0, 761, 85).empty());
    EXPECT_TRUE(Help(SCREEN_SEARCH, 0, 600, 86).empty());
    EXPECT_TRUE(Help(SCREEN_OPTIONS, 0, 600, 70).empty());
}

TEST_F(HoverHelp, AttributeRowsOfTheNewManagerAndOfTheOpenPanel) {
    EXPECT_EQ(Help(SCREEN_NEW_MANAGER, 0, 420, 280),
              (Lines{{Text(54), 535}, {Text(55), 550}, {Text(56), 565}}));
    EXPECT_EQ(Help(SCREEN_NEW_MANAGER, 0, 420, 410), (Lines{{Text(65), 540}, {Text(66), 560}}));
    EXPECT_TRUE(Help(SCREEN_OVERVIEW, 0, 420, 280).empty()) << "no rows on another screen";
    EXPECT_TRUE(Help(SCREEN_OVERVIEW, 0, 300, 250).empty()) << "nor while the panel is shut";
    world.managerPanelOpen = 1;
    EXPECT_EQ(Help(SCREEN_OVERVIEW, 0, 300, 250).at(0).first, Text(57)); // scouting
    EXPECT_EQ(Help(SCREEN_FINANCES, 0, 300, 290).at(0).first, Text(63)); // negotiation
    EXPECT_TRUE(Help(SCREEN_FINANCES, 0, 300, 325).empty()) << "below the last row";
    world.managerPanelOpen = 0;
}

TEST(HoverHelpTable, RowsAreWellFormedAndRectanglesOfAScreenNeverOverlap) {
    for (int i = 0; i < HOVER_HELP_ROW_COUNT; ++i) {
        const HoverHelpRow& row = hoverHelpRows[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(row.screen == HELP_ON_MANAGER_PANEL ||
                    (row.screen >= SCREEN_TITLE && row.screen <= SCREEN_COUNT));
        if (row.firstHotspot > 0) {
            EXPECT_LE(row.firstHotspot, row.lastHotspot);
            EXPECT_LT(row.lastHotspot, 50);
        } else {
            EXPECT_TRUE(0 <= row.x1 && row.x1 < row.x2 && row.x2 <= 800);
            EXPECT_TRUE(0 <= row.y1 && row.y1 < row.y2 && row.y2 <= 600);
        }
        EXPECT_TRUE(row.texts[0] > 0 || row.paragraph != nullptr)
            << "a row shows at least one line or its paragraph";
        if (row.paragraph != nullptr) {
            // Wrapped in the fight panel, or one line of its own at the bottom.
            EXPECT_TRUE(row.placement == HELP_PARAGRAPH || row.placement == HELP_BOTTOM);
        }
        for (int k = 1; k < 3; ++k) {
            EXPECT_TRUE(row.texts[k] == 0 || row.texts[k - 1] != 0) << "no line after the end";
            EXPECT_LT(row.texts[k], INTERFACE_TEXT_COUNT);
        }
        // Where two rows overlapped only the first could ever show.
        for (int j = i + 1; j < HOVER_HELP_ROW_COUNT; ++j) {
            const HoverHelpRow& other = hoverHelpRows[j];
            if (other.screen != row.screen || row.firstHotspot > 0 || other.firstHotspot > 0 ||
                other.shows != row.shows)
                continue;
            EXPECT_TRUE(row.x2 < other.x1 || other.x2 < row.x1 || row.y2 < other.y1 ||
                        other.y2 < row.y1)
                << "rows " << i << " and " << j;
        }
    }
}

} // namespace
