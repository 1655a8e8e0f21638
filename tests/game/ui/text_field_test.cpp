// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_field_test.cpp Typing a name: the characters taken, Backspace, the limits,
 *  Return and the blinking cursor. */
#include "game/ui/text_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"

namespace {
uint64_t fakeNow = 0;
uint64_t FakeClock() {
    return fakeNow;
}

// The player lets go of Return a few milliseconds into the field's wait for the release.
int pumpTurns = 0;
void ReleaseReturnSoon() {
    ++fakeNow;
    if (++pumpTurns >= 5) SetKeyState(KEY_RETURN, false);
}

constexpr int NAME_BYTES = 32;

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakeNow = 1000;
        SetRawClockSource(&FakeClock);
        InitInput();
        shell.typedCharacter = 0;
        textEntry = TextEntry{};
        std::memset(name, 0, sizeof name);
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        SetRawClockSource(nullptr);
        InitInput();
    }
    // One frame in which `c` was typed; the result of the field.
    bool Type(uint8_t c, bool allowAll = false, KBitmapFont* font = nullptr, int maxWidth = 210,
              int maxLength = 31) {
        shell.typedCharacter = c;
        return TextField(name, font, maxWidth, maxLength, 458, 140, TEXT_CURSOR_LEFT, allowAll);
    }
    void TypeText(const char* text) {
        for (const char* p = text; *p; ++p) Type(static_cast<uint8_t>(*p));
    }
    void PressBackspaceKey() {
        SetKeyState(KEY_BACKSPACE, true);
        Type(0);
        SetKeyState(KEY_BACKSPACE, false);
        Type(0);
    }
    char name[NAME_BYTES];
};

TEST_F(TextFieldTest, TakesLettersDigitsAndTheFewSignsOfAName) {
    for (int c : std::initializer_list<int>{'a', 'z', 'A', 'Z', '0', '9', ' ', '@', '(', ')', 222,
                                            233, 249})
        EXPECT_TRUE(TextFieldAccepts(uint8_t(c), false)) << c;
    for (int c : std::initializer_list<int>{'!', '#', '-', '.', '\'', '[', '`', '{', '/', ':', 0x80,
                                            221, 250, 255, 9})
        EXPECT_FALSE(TextFieldAccepts(uint8_t(c), false)) << c;
    EXPECT_TRUE(TextFieldAccepts('!', true));
}

TEST_F(TextFieldTest, TypedCharactersAreAppendedAndOthersIgnored) {
    TypeText("Jo (2)!-");
    Type(0xE9); // an accented letter, already in the code page
    EXPECT_STREQ(name, "Jo (2)\xE9");
    EXPECT_EQ(textEntry.cursor, 7);
    EXPECT_EQ(shell.typedCharacter, 0); // each frame takes the character it was given
    Type('!', true);
    EXPECT_STREQ(name, "Jo (2)\xE9!");
}

TEST_F(TextFieldTest, BackspaceRemovesTheLastLetterOncePerPress) {
    TypeText("Abc");
    Type(8); // a typed Backspace
    EXPECT_STREQ(name, "Ab");
    SetKeyState(KEY_BACKSPACE, true); // the key, held over ten frames
    for (int frame = 0; frame < 10; ++frame) Type(0);
    EXPECT_STREQ(name, "A");
    SetKeyState(KEY_BACKSPACE, false);
    Type(0);
    PressBackspaceKey();
    PressBackspaceKey(); // at position 0
    EXPECT_STREQ(name, "");
    EXPECT_EQ(textEntry.cursor, 0);
    std::strcpy(name, "Kept");
    textEntry.cursor = 0;
    Type(8);
    EXPECT_STREQ(name, "");
}

TEST_F(TextFieldTest, NeverLongerThanItsLength) {
    for (int i = 0; i < 40; ++i) Type('a' + i % 26);
    EXPECT_EQ(std::strlen(name), 31u);
    EXPECT_EQ(textEntry.cursor, 31);
    EXPECT_EQ(name[31], 0);
    Type(8);
    Type('Q');
    EXPECT_EQ(std::strlen(name), 31u);
    EXPECT_EQ(name[30], 'Q');
}

TEST_F(TextFieldTest, ALetterNeverLandsPastTheEndOfTheText) {
    // Left-overs of a longer name lie behind the terminator, and the cursor still stands
    // where the old name ended.
    std::strcpy(name, "Abcdefghijklmnop");
    name[3] = 0;
    textEntry.cursor = 12;
    Type('x');
    EXPECT_STREQ(name, "Abcx");
    EXPECT_EQ(textEntry.cursor, 4);
}

TEST_F(TextFieldTest, ReturnEndsTheEntryOnceWhileHeld) {
    TypeText("Max");
    int clicks = SoundRequests(SOUND_EFFECT_CLICK);
    pumpTurns = 0;
    SetMessagePump(&ReleaseReturnSoon);
    SetKeyState(KEY_RETURN, true);
    shell.typedCharacter = 'y'; // typed in the same frame: taken, not stored
    EXPECT_TRUE(TextField(name, nullptr, 210, 31, 458, 140, TEXT_CURSOR_LEFT, false));
    EXPECT_FALSE(IsKeyDown(KEY_RETURN)); // waited for until released
    EXPECT_GE(pumpTurns, 5);
    EXPECT_EQ(shell.typedCharacter, 0);
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks + 1);
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(Type(0));
    EXPECT_STREQ(name, "Max");
    EXPECT_EQ(SoundRequests(SOUND_EFFECT_CLICK), clicks + 1);
}

TEST_F(TextFieldTest, TheCursorBlinksEvery950Milliseconds) {
    textEntry.lastBlink = Milliseconds();
    const uint64_t start = fakeNow;
    auto blinkAt = [&](int ms) {
        fakeNow = start + ms;
        Type(0);
        return int(textEntry.blinkOn);
    };
    EXPECT_EQ(blinkAt(0), 0);
    EXPECT_EQ(blinkAt(949), 0);
    EXPECT_EQ(blinkAt(950), 1);
    EXPECT_EQ(blinkAt(1899), 1);
    EXPECT_EQ(blinkAt(1900), 0);
}

TEST_F(TextFieldTest, NeverWiderThanItsWidth) {
    SetOpenGLRenderer(false);
    KBitmapFont font("data/gfx/tinyfont.png", smallGlyphs);
    ASSERT_GT(font.TextWidth("W"), 0) << "the small font did not load";
    const int maxWidth = 60;
    for (int i = 0; i < 20; ++i) Type('W', false, &font, maxWidth);
    float width = font.TextWidth(name);
    EXPECT_GT(std::strlen(name), 1u);
    EXPECT_LE(width, maxWidth - 1);
    // One more W would have gone past the edge: it was taken back, not kept.
    std::string wider = std::string(name) + "W";
    EXPECT_GT(font.TextWidth(wider.c_str()), maxWidth - 1);
    EXPECT_EQ(textEntry.cursor, int(std::strlen(name)));
}
} // namespace
