// SPDX-License-Identifier: GPL-3.0-or-later
/** @file help_rows_test.cpp What a hover-help row can say: a line picked by a setting, a
 *  line with a number, the corner's and the fight panel's placements, a wrapped paragraph;
 *  and the navigation bar's table with the tutorial step it moves on. */
#include <gtest/gtest.h>

#include "game/ui/hover_help.h"
#include "game/ui/navigation_bar.h"
#include "game/ui/screen_numbers.h"
#include "game/ui/shell_state.h"
#include "game/world/interface_texts.h"

namespace {

int SecondOption() {
    return 2;
}
int Fee() {
    return 96;
}

class HelpRows : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadTextsFrom(KORVANTA_SOURCE_DIR "/data/languages.ini"));
    }
};

// The corner row lists texts 239 and 240 and its choice returns 2, so the second line becomes
// Text(242), that is 240 plus the choice, while the first keeps 239; the two lines sit at y 555
// and 570.
TEST_F(HelpRows, ASettingPicksItsLineAndAFeeIsFormattedIntoTheLast) {
    HoverHelpRow corner{SCREEN_CORNER, 1, 1, 0, 0, 0, 0, {239, 240}};
    corner.choice = SecondOption;
    corner.placement = HELP_CORNER;
    std::vector<HelpLine> lines = HelpLinesOfRow(corner);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, Text(239));
    EXPECT_EQ(lines[1].text, Text(242));
    EXPECT_EQ(lines[0].y, 555);
    EXPECT_EQ(lines[1].y, 570);
    // With the second text cleared and no choice, a single line is left, and it is placed at y 565
    // rather than 555.
    corner.texts[1] = 0;
    corner.choice = nullptr;
    EXPECT_EQ(HelpLinesOfRow(corner).at(0).y, 565);

    // Fee's 96 is passed through FormatInterfaceText into the row's last text, 209.
    HoverHelpRow release{SCREEN_OVERVIEW, 20, 20, 0, 0, 0, 0, {163, 209}};
    release.number = Fee;
    EXPECT_EQ(HelpLinesOfRow(release).at(1).text, FormatInterfaceText(209, 96));
}

TEST_F(HelpRows, TheFightPanelsLinesAndParagraphsStayInsideThePanel) {
    // Six HELP_FIGHT lines run from y 480 to 580, 20 apart (480 + 5 × 20 = 580), and each takes
    // its x1 and x2 from the row's 500 and 800.
    HoverHelpRow six{SCREEN_FIGHT, 0, 0, 500, 5, 800, 125, {258, 259, 260, 261, 262, 263}};
    six.placement = HELP_FIGHT;
    std::vector<HelpLine> lines = HelpLinesOfRow(six);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front().y, 480);
    EXPECT_EQ(lines.back().y, 580);
    for (const HelpLine& line : lines) {
        EXPECT_EQ(line.x1, 500);
        EXPECT_EQ(line.x2, 800);
    }
    // A two-line fight row puts its second line at y 530.
    HoverHelpRow two{SCREEN_FIGHT, 1, 1, 0, 0, 0, 0, {252, 253}};
    two.placement = HELP_FIGHT;
    EXPECT_EQ(HelpLinesOfRow(two).at(1).y, 530);

    // A paragraph comes back as one wrapped line starting at y 480, with its right edge pulled in
    // from the row's 800 to 795.
    HoverHelpRow paragraph{SCREEN_FIGHT, 0, 0, 505, 350, 800, 380, {}};
    paragraph.placement = HELP_PARAGRAPH;
    paragraph.paragraph = "This value reflects how serious are the injuries of the boxer.";
    lines = HelpLinesOfRow(paragraph);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].wrapped);
    EXPECT_EQ(lines[0].x1, 505);
    EXPECT_EQ(lines[0].x2, 795);
    EXPECT_EQ(lines[0].y, 480);
}

// The table is indexed from 1 to NAVIGATION_BUTTONS, and every pair is compared so that no two
// buttons share a target screen.
TEST(NavigationBar, EachButtonLeadsToItsOwnCareerScreenAndSaysWhere) {
    for (int a = 1; a <= NAVIGATION_BUTTONS; ++a) {
        EXPECT_TRUE(IsCareerScreen(navigationButtons[a].target)) << a;
        EXPECT_GT(navigationButtons[a].hint[0], 0) << a;
        for (int b = a + 1; b <= NAVIGATION_BUTTONS; ++b)
            EXPECT_NE(navigationButtons[a].target, navigationButtons[b].target);
    }
}

// AdvanceTutorialByNavigation moves the step only when the tutorial is on and the button is the
// one the current step waits for; each move goes up by one.
TEST(NavigationBar, TheTutorialMovesOnOnlyFromTheStepThatWaitsForThatMove) {
    shell.tutorialOn = 1;
    shell.tutorialStep = 1;
    AdvanceTutorialByNavigation(4); // rankings waits for step 3
    EXPECT_EQ(shell.tutorialStep, 1);
    AdvanceTutorialByNavigation(3); // finances waits for step 1
    EXPECT_EQ(shell.tutorialStep, 2);
    shell.tutorialStep = 7;
    shell.tutorialOn = 0;
    AdvanceTutorialByNavigation(1);
    EXPECT_EQ(shell.tutorialStep, 7) << "not while the tutorial is off";
    shell.tutorialOn = 1;
    AdvanceTutorialByNavigation(1);
    EXPECT_EQ(shell.tutorialStep, 8);
    // The shell is reset so later tests do not inherit the tutorial flags.
    shell = ShellState{};
}

} // namespace
