// SPDX-License-Identifier: GPL-3.0-or-later
// The play-by-play list and the ring view's caption.
#include <gtest/gtest.h>

#include <string>

#include "game/fight/commentary.h"
#include "tests/game/fight/fight_test_world.h"

using namespace fight_test;

namespace {

// Copies the stored line text into a std::string so the tests can use == and find on it.
std::string LineText(const FightState& state, int line) {
    return state.commentary.lines[line].text;
}

} // namespace

// ReadyForRound leaves exactly one committed line, the referee's, stamped with the round's
// starting clock of 180, and the slot after it still empty.
TEST(Commentary, EachRoundStartsWithTheRefereesLine) {
    MakeWorld(50, 50, 10);
    FightState state;
    ReadyForRound(state);
    const CommentaryList& list = state.commentary;
    EXPECT_EQ(list.lineCount, 1);
    EXPECT_EQ(LineText(state, 0), "Round 1 of 10 starts!");
    EXPECT_EQ(list.lines[0].kind, KIND_REFEREE);
    EXPECT_EQ(list.lines[0].time, 180);
    EXPECT_EQ(list.lines[1].kind, KIND_EMPTY);
}

// Each write consumes commentaryEvent, setting it back to -1, and commits the line at lineCount.
// The line's kind follows the boxer it is about: event 5 is a blow landed by the player's boxer,
// event 7 a knockdown of the opponent. A write with no event pending commits nothing.
TEST(Commentary, ABlowIsWrittenAndCommittedWithItsCornerAndTime) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    state.clock = 95;
    state.commentaryEvent = 5; // the player's boxer landed
    WriteCommentaryLine(state);
    EXPECT_EQ(state.commentary.lineCount, 2);
    EXPECT_EQ(state.commentaryEvent, -1);
    std::string text = LineText(state, 1);
    EXPECT_NE(text.find(" by Anvil"), std::string::npos) << text;
    EXPECT_EQ(state.commentary.lines[1].kind, KIND_PLAYER_CORNER);
    EXPECT_EQ(state.commentary.lines[1].time, 95);
    state.commentaryEvent = 7;
    WriteCommentaryLine(state);
    EXPECT_EQ(LineText(state, 2), "Brick is knocked down!");
    EXPECT_EQ(state.commentary.lines[2].kind, KIND_OPPONENT_CORNER);
    WriteCommentaryLine(state); // nothing new: nothing committed
    EXPECT_EQ(state.commentary.lineCount, 3);
}

// While crowdFlag is set, the line is written into slot lineCount but lineCount is not raised, so
// the next event's text replaces it in the same slot.
TEST(Commentary, WhileTheCrowdRoarsALineIsShownButNotCommitted) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    state.commentary.crowdFlag = 1;
    state.commentaryEvent = 8;
    WriteCommentaryLine(state);
    EXPECT_EQ(state.commentary.lineCount, 1);
    EXPECT_EQ(LineText(state, 1), "Anvil is knocked down!");
    state.commentaryEvent = 13;
    WriteCommentaryLine(state); // the next event overwrites it
    EXPECT_EQ(state.commentary.lineCount, 1);
    EXPECT_NE(LineText(state, 1).find("Anvil"), std::string::npos);
    EXPECT_EQ(LineText(state, 1).find("knocked"), std::string::npos);
}

TEST(Commentary, TheThirteenthLineScrollsTheViewByOne) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    for (int line = 2; line <= 11; ++line) {
        state.commentaryEvent = 1;
        WriteCommentaryLine(state);
        ASSERT_EQ(state.commentary.lineCount, line);
        EXPECT_EQ(state.commentary.firstVisible, 0);
    }
    state.commentaryEvent = 1;
    WriteCommentaryLine(state);
    EXPECT_EQ(state.commentary.lineCount, 12); // the 13th line is now being written
    EXPECT_EQ(state.commentary.firstVisible, 1);
    ScrollCommentary(state, +1); // already as far down as the committed lines allow
    EXPECT_EQ(state.commentary.firstVisible, 1);
    ScrollCommentary(state, -1);
    ScrollCommentary(state, -1);
    EXPECT_EQ(state.commentary.firstVisible, 0);
}

// Once the list is full, lineCount stays at COMMENTARY_LINE_COUNT, yet every event is still
// consumed.
TEST(Commentary, AFullListStoresNoMoreLines) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    for (int i = 0; i < 150; ++i) {
        state.commentaryEvent = 4;
        WriteCommentaryLine(state);
    }
    EXPECT_EQ(state.commentary.lineCount, COMMENTARY_LINE_COUNT);
    EXPECT_EQ(state.commentaryEvent, -1);
}

// Setting lineCount back to 1 before each write rewrites slot 1 every time, which gives 3300
// samples. The expected share of left-hand lines is 6/11, about 0.545, when rightHanded is 0, and
// 5/11, about 0.455, when it is 1, each within 0.03.
TEST(Commentary, ALeftHandedBoxerLeadsWithTheLeftSixTimesInEleven) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    for (int handed : {0, 1}) {
        world.boxers[PLAYER].rightHanded = static_cast<uint8_t>(handed);
        int left = 0;
        const int lines = 3300;
        for (int i = 0; i < lines; ++i) {
            state.commentary.lineCount = 1;
            state.commentaryEvent = 4;
            WriteCommentaryLine(state);
            std::string text = LineText(state, 1);
            left += text.find("left ") != std::string::npos;
            ASSERT_TRUE(text.find("left ") != std::string::npos ||
                        text.find("right ") != std::string::npos)
                << text;
        }
        double share = static_cast<double>(left) / lines;
        EXPECT_NEAR(share, handed ? 5.0 / 11 : 6.0 / 11, 0.03) << handed;
    }
}

// WriteCaption only reads commentaryEvent and never clears it, so the same event still drives the
// caption afterwards. With no event, the caption carries two numbers, the two names as a literal
// and the category's name.
TEST(Commentary, TheCaptionFollowsTheLatestEventWithoutConsumingIt) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    Caption idle = WriteCaption(state);
    EXPECT_EQ(idle.lines[0].text, 100);
    ASSERT_EQ(idle.lines[0].arguments.size(), 2u);
    EXPECT_EQ(idle.lines[0].arguments[0].number, 1);
    EXPECT_EQ(idle.lines[0].arguments[1].number, 12);
    EXPECT_EQ(idle.lines[1].literal, "B. Brick and A. Anvil");
    EXPECT_EQ(idle.lines[2].text, 101);
    EXPECT_EQ(idle.lines[2].arguments[0].text, "Middleweight");

    // The boxer who landed the blow fills the first line and the one hit fills the second.
    state.commentaryEvent = 5; // the player's boxer landed: he is named first
    Caption blow = WriteCaption(state);
    EXPECT_EQ(blow.lines[0].text, 105);
    EXPECT_EQ(blow.lines[0].arguments[0].text, "Anvil");
    EXPECT_EQ(blow.lines[1].text, 106);
    EXPECT_EQ(blow.lines[1].arguments[0].text, "Brick");
    EXPECT_EQ(blow.lines[2].text, 107);
    EXPECT_EQ(state.commentaryEvent, 5);

    // A knockdown puts its line at y 530 and hides the middle line.
    state.commentaryEvent = 7;
    Caption down = WriteCaption(state);
    EXPECT_EQ(down.lines[0].text, 111);
    EXPECT_EQ(down.lines[0].y, 530);
    EXPECT_EQ(down.lines[0].arguments[0].text, "Brick");
    EXPECT_FALSE(down.lines[1].shown);
    EXPECT_EQ(down.lines[2].text, 112);

    // With state.round at 4, the argument reads 5, so the caption shows state.round + 1.
    world.fights[FIGHT].winner = PLAYER;
    state.round = 4;
    state.commentaryEvent = 11;
    Caption stopped = WriteCaption(state);
    EXPECT_EQ(stopped.lines[1].arguments[0].text, "Anvil");
    EXPECT_EQ(stopped.lines[2].arguments[0].number, 5);
    EXPECT_EQ(CaptionTextOrNumber(stopped.lines[2]).empty(), false);

    // Events -1, 12 and 15 have no caption, so every line stays hidden.
    for (int event : {-1, 12, 15}) {
        state.commentaryEvent = static_cast<int16_t>(event);
        Caption none = WriteCaption(state);
        for (const CaptionLine& line : none.lines) EXPECT_FALSE(line.shown) << event;
    }
}

// The header shows only while no count runs, no event is pending and the clock is above zero.
// ContinueShown gives round-over at clock 0, fight-over once a winner is set, and nothing while
// the clock still runs, even with a winner set.
TEST(Commentary, TheHeaderShowsOnlyWhileNothingHappens) {
    MakeWorld(50, 50);
    FightState state;
    ReadyForRound(state);
    EXPECT_TRUE(CommentaryHeader(state).lines[0].shown);
    state.count = 5;
    EXPECT_FALSE(CommentaryHeader(state).lines[0].shown);
    state.count = COUNT_NONE;
    state.commentaryEvent = 8;
    EXPECT_FALSE(CommentaryHeader(state).lines[0].shown);
    state.commentaryEvent = 0;
    state.clock = 0;
    EXPECT_FALSE(CommentaryHeader(state).lines[0].shown);
    EXPECT_EQ(ContinueShown(state), CONTINUE_ROUND_OVER);
    world.fights[FIGHT].winner = OPPONENT;
    EXPECT_EQ(ContinueShown(state), CONTINUE_FIGHT_OVER);
    state.clock = 50;
    EXPECT_EQ(ContinueShown(state), CONTINUE_NONE);
}
