// SPDX-License-Identifier: GPL-3.0-or-later
/** @file script_parser_test.cpp Reading scripted-mode files: every command, the steps a
 *  command becomes, and a slip reported with its file and line before anything runs. */
#include <gtest/gtest.h>

#include <string>

#include "engine/input.h"
#include "game/shell/script_player.h"

namespace {

// Parses under the file name "t.script" and records a test failure carrying the parser's own error
// text when the text is refused, but still returns whatever the script holds so the caller's
// assertions can go on.
Script Parse(const std::string& text) {
    Script script;
    std::string error;
    EXPECT_TRUE(ParseScript(text, "t.script", &script, &error)) << error;
    return script;
}

// Expects the text to be refused, showing the text itself if it is accepted, and returns the error
// so a test can match on it.
std::string ErrorOf(const std::string& text) {
    Script script;
    std::string error;
    EXPECT_FALSE(ParseScript(text, "t.script", &script, &error)) << "accepted: " << text;
    return error;
}

// The kinds of the steps, one letter each: W wait, M move, D/U button, K/k key down/up,
// C character, S shot, E expectation, N notice, G message, Q quit, X screen, A mask.
std::string StepShape(const Script& script) {
    // Each step's kind indexes the letter string, so its order must follow the kind values; two
    // kinds share 'E', so expect-screen and expect with a probe both show as E.
    std::string shape;
    for (const ScriptStep& step : ScriptSteps(script)) {
        const char* letters = "WMDUKkCSEENGQXA";
        shape += letters[step.kind];
    }
    return shape;
}

// One command per non-blank line, in file order; the numbers land in a and b, key names are turned
// into key codes, and free text goes to text, or to probe and text for expect.
TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    Script s = Parse("frames 3\nmove 10 -20\ndown\nup\nclick 799 599\nkey F11\nkeydown ESCAPE\n"
                     "keyup A\ntype Hello\nshot title_1\nexpect-screen 12\nexpect money -225\n"
                     "notice 9\nmessage 43\nquit\n");
    ASSERT_EQ(s.commands.size(), 15u);
    EXPECT_EQ(s.commands[0].kind, SCRIPT_FRAMES);
    EXPECT_EQ(s.commands[0].a, 3);
    EXPECT_EQ(s.commands[1].kind, SCRIPT_MOVE);
    EXPECT_EQ(s.commands[1].a, 10);
    EXPECT_EQ(s.commands[1].b, -20);
    EXPECT_EQ(s.commands[4].kind, SCRIPT_CLICK);
    EXPECT_EQ(s.commands[4].b, 599);
    EXPECT_EQ(s.commands[5].a, KEY_F11);
    EXPECT_EQ(s.commands[6].kind, SCRIPT_KEY_DOWN);
    EXPECT_EQ(s.commands[6].a, KEY_ESCAPE);
    EXPECT_EQ(s.commands[7].a, KEY_A);
    EXPECT_EQ(s.commands[8].text, "Hello");
    EXPECT_EQ(s.commands[9].text, "title_1");
    EXPECT_EQ(s.commands[10].a, 12);
    EXPECT_EQ(s.commands[11].probe, "money");
    EXPECT_EQ(s.commands[11].text, "-225");
    EXPECT_EQ(s.commands[12].kind, SCRIPT_NOTICE);
    EXPECT_EQ(s.commands[13].kind, SCRIPT_MESSAGE);
    EXPECT_EQ(s.commands[13].a, 43);
    EXPECT_EQ(s.commands[14].kind, SCRIPT_QUIT);
    // Lines are counted in the file, blank and comment lines included.
    Script t = Parse("# a comment\n\n   \nframes 1\r\n  # indented comment\nquit  # the end\n");
    ASSERT_EQ(t.commands.size(), 2u);
    EXPECT_EQ(t.commands[0].line, 4);
    EXPECT_EQ(t.commands[1].line, 6);
}

// Names are upper case only; letters run on from KEY_A and digits from KEY_0, and function keys go
// from F1 to F12 with no leading zero. Anything else, the empty name included, gives -1.
TEST(ScriptParser, KeyNamesCoverLettersDigitsAndTheFunctionKeys) {
    EXPECT_EQ(ScriptKeyCode("RETURN"), KEY_RETURN);
    EXPECT_EQ(ScriptKeyCode("BACKSPACE"), KEY_BACKSPACE);
    EXPECT_EQ(ScriptKeyCode("SPACE"), KEY_SPACE);
    EXPECT_EQ(ScriptKeyCode("TAB"), KEY_TAB);
    EXPECT_EQ(ScriptKeyCode("LEFT"), KEY_LEFT);
    EXPECT_EQ(ScriptKeyCode("DOWN"), KEY_DOWN);
    EXPECT_EQ(ScriptKeyCode("F1"), KEY_F1);
    EXPECT_EQ(ScriptKeyCode("F4"), KEY_F4);
    EXPECT_EQ(ScriptKeyCode("F12"), KEY_F12);
    EXPECT_EQ(ScriptKeyCode("Z"), KEY_A + 25);
    EXPECT_EQ(ScriptKeyCode("D"), KEY_D);
    EXPECT_EQ(ScriptKeyCode("0"), KEY_0);
    EXPECT_EQ(ScriptKeyCode("9"), KEY_0 + 9);
    EXPECT_EQ(ScriptKeyCode("F"), KEY_A + 5); // the letter, not a function key
    for (const char* unknown : {"F0", "F13", "F01", "a", "esc", "ENTER", "AA", "", "F1x"})
        EXPECT_EQ(ScriptKeyCode(unknown), -1) << unknown;
}

// Only the single blank after the command word is dropped, so "type  two" keeps one leading blank,
// and '#' in free text is kept rather than read as a comment; a text probe takes everything after
// its name.
TEST(ScriptParser, TextKeepsTheRestOfTheLineAsItStands) {
    Script s = Parse("type  two  blanks # not a comment\nexpect manager-name Ann Lee #1\n"
                     "expect slot-title-3 Empty Savegame Slot\nexpect manager-name\n");
    EXPECT_EQ(s.commands[0].text, " two  blanks # not a comment");
    EXPECT_EQ(s.commands[1].text, "Ann Lee #1");
    EXPECT_EQ(s.commands[2].probe, "slot-title-3");
    EXPECT_EQ(s.commands[2].text, "Empty Savegame Slot");
    EXPECT_EQ(s.commands[3].text, ""); // an empty name can be expected too
    // A number probe takes one number and may carry a comment.
    EXPECT_EQ(Parse("expect screen 3 # the overview\n").commands[0].text, "3");
}

TEST(ScriptParser, CommandsBecomeTicksAndActionsInOrder) {
    // A click moves, presses, waits a tick, releases and waits again; a key press does the same
    // without the move. frames N gives N waits, so frames 0 adds none, and the one-sided commands
    // add no wait at all.
    EXPECT_EQ(StepShape(Parse("click 5 6\n")), "MDWUW");
    EXPECT_EQ(StepShape(Parse("key F4\n")), "KWkW");
    EXPECT_EQ(StepShape(Parse("frames 3\nframes 0\n")), "WWW");
    EXPECT_EQ(StepShape(Parse("keydown A\nkeyup A\ndown\nup\nmove 1 2\n")), "KkDUM");
    EXPECT_EQ(StepShape(Parse("shot a\nexpect-screen 1\nexpect hovered 0\nnotice 1\n"
                              "message 2\nquit\n")),
              "SEENGQ");
    // One character a tick, a character being a whole UTF-8 sequence ("é" is two bytes,
    // "€" three).
    Script typed = Parse("type aé€\n");
    // Each character becomes a C step followed by a W, so a, é and € give six steps, with the
    // characters at indexes 0, 2 and 4.
    std::vector<ScriptStep> steps = ScriptSteps(typed);
    ASSERT_EQ(StepShape(typed), "CWCWCW");
    EXPECT_EQ(steps[0].text, "a");
    EXPECT_EQ(steps[2].text, "\xc3\xa9");
    EXPECT_EQ(steps[4].text, "\xe2\x82\xac");
    // A sequence cut short at the end of the line stays one (bad) character, not a read past
    // the end.
    Script cut = Parse(std::string("type x\xe2\x82\n"));
    ASSERT_EQ(StepShape(cut), "CWCW");
    EXPECT_EQ(ScriptSteps(cut)[2].text, "\xe2\x82");
}

TEST(ScriptParser, AMaskIsARectangleForTheNextShot) {
    // The four corners go to a, b, c and d in the order written, and the mask makes one A step of
    // its own ahead of the shot.
    Script s = Parse("mask 44 109 302 367\nshot boxer\n");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].kind, SCRIPT_MASK);
    EXPECT_EQ(s.commands[0].a, 44);
    EXPECT_EQ(s.commands[0].b, 109);
    EXPECT_EQ(s.commands[0].c, 302);
    EXPECT_EQ(s.commands[0].d, 367);
    EXPECT_EQ(StepShape(s), "AS");
    // Three numbers are refused with the usage, X1 greater than X2 (5 against 4) is refused, and a
    // negative corner is quoted back as it was written.
    EXPECT_NE(ErrorOf("mask 1 2 3\n").find("X1 Y1 X2 Y2"), std::string::npos);
    EXPECT_NE(ErrorOf("mask 5 5 4 9\n").find("X1 <= X2"), std::string::npos);
    EXPECT_NE(ErrorOf("mask -1 0 3 3\n").find("'-1'"), std::string::npos);
}

TEST(ScriptParser, SlipsAreNamedWithTheirLine) {
    EXPECT_EQ(ErrorOf("frames 1\n\njump 3\n"), "t.script:3: unknown command 'jump'");
    EXPECT_EQ(ErrorOf("key ENTER\n"), "t.script:1: unknown key 'ENTER'");
    EXPECT_EQ(ErrorOf("expect colour 3\n"), "t.script:1: unknown probe 'colour'");
    EXPECT_NE(ErrorOf("frames\n").find("t.script:1:"), std::string::npos);
    EXPECT_NE(ErrorOf("frames -1\n").find("from 0 to"), std::string::npos);
    EXPECT_NE(ErrorOf("frames 2x\n").find("'2x'"), std::string::npos);
    EXPECT_NE(ErrorOf("move 10\n").find("X Y"), std::string::npos);
    EXPECT_NE(ErrorOf("click 10 twenty\n").find("X Y"), std::string::npos);
    // 99999 parses as a number but falls outside the allowed coordinates, so it gets the same X Y
    // usage as a missing or wordy coordinate.
    EXPECT_NE(ErrorOf("move 99999 0\n").find("X Y"), std::string::npos);
    EXPECT_NE(ErrorOf("down now\n").find("takes nothing"), std::string::npos);
    EXPECT_NE(ErrorOf("type\n").find("text"), std::string::npos);
    // Range errors give the bounds: screen 0 to 13, notice 0 to 9 and message 0 to 44, the failing
    // value being one past the top each time.
    EXPECT_NE(ErrorOf("expect-screen 14\n").find("from 0 to 13"), std::string::npos);
    EXPECT_NE(ErrorOf("expect money lots\n").find("whole number"), std::string::npos);
    EXPECT_NE(ErrorOf("expect money 1 2\n").find("whole number"), std::string::npos);
    EXPECT_NE(ErrorOf("expect\n").find("probe"), std::string::npos);
    EXPECT_NE(ErrorOf("notice 10\n").find("from 0 to 9"), std::string::npos);
    EXPECT_NE(ErrorOf("message 45\n").find("from 0 to 44"), std::string::npos);
    // A number too big for its type is reported as out of range rather than as unreadable.
    EXPECT_NE(ErrorOf("frames 99999999999\n").find("from 0 to"), std::string::npos);
}

TEST(ScriptParser, ShotNamesCannotLeaveTheShotFolder) {
    // A shot name must be given and be a single word; a path separator of either kind, a leading
    // dot and non-ASCII bytes are all refused.
    for (const char* bad : {"shot ../escape", "shot a/b", "shot .hidden", "shot", "shot a b",
                            "shot caf\xc3\xa9", "shot a\\b"})
        EXPECT_NE(ErrorOf(std::string(bad) + "\n").find("shot"), std::string::npos) << bad;
    // Letters, digits, '-', '.' and '_' are accepted, a dot being allowed inside the name.
    EXPECT_EQ(Parse("shot Title-2.v1_x\n").commands[0].text, "Title-2.v1_x");
    // A 65-character name is refused as too long.
    EXPECT_NE(ErrorOf("shot " + std::string(65, 'a') + "\n").find("shot"), std::string::npos);
}

TEST(ScriptParser, ProbesKnowWhichAreText) {
    for (const char* probe : {"screen",
                              "previous-screen",
                              "hovered",
                              "message",
                              "notice-page",
                              "options-open",
                              "game-in-progress",
                              "manager-panel",
                              "manager-age",
                              "manager-nation",
                              "money",
                              "stable-count",
                              "attribute-pool",
                              "attribute-sum",
                              "prefs-windowed",
                              "prefs-renderer",
                              "selected-save-slot",
                              "sound-click",
                              "sound-over",
                              "sound-canc",
                              "quit"}) {
        // Each of these probes is known and takes a number.
        EXPECT_TRUE(KnownProbe(probe)) << probe;
        EXPECT_FALSE(TextProbe(probe)) << probe;
    }
    EXPECT_TRUE(TextProbe("manager-name"));
    // The slot titles are text probes for slots 0 to 9; slot 10, a missing or non-digit slot,
    // wrong case and the empty name are all unknown.
    for (int slot = 0; slot <= 9; ++slot) {
        std::string name = "slot-title-" + std::to_string(slot);
        EXPECT_TRUE(KnownProbe(name));
        EXPECT_TRUE(TextProbe(name));
    }
    for (const char* unknown : {"slot-title-10", "slot-title-", "slot-title-x", "Screen", ""})
        EXPECT_FALSE(KnownProbe(unknown)) << unknown;
}

TEST(ScriptParser, AMissingFileIsAnErrorNamingIt) {
    Script script;
    std::string error;
    // A file that cannot be opened fails the read, and the error names its path.
    EXPECT_FALSE(ReadScriptFile("/nonexistent/none.script", &script, &error));
    EXPECT_NE(error.find("/nonexistent/none.script"), std::string::npos);
}

} // namespace
