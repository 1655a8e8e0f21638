// SPDX-License-Identifier: GPL-3.0-or-later
/** @file key_table_test.cpp The key table, and desktop events becoming engine events and
 *  engine key, button, mouse and wheel state. */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/window.h"

namespace {

// The scancode is taken from the keycode, so both fields of the event agree as the desktop would
// send them.
SDL_Event KeyEvent(bool down, SDL_Keycode key) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return e;
}

// A clicks value of 2 on a press makes the event a double click.
SDL_Event ButtonEvent(bool down, uint8_t button, int x, int y, int clicks = 1) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = static_cast<uint8_t>(clicks);
    return e;
}

// The frame fills the whole 800 by 600 window, so event positions pass through unscaled.
const FrameRect unscaled{0, 0, 800, 600};

} // namespace

// Row i must hold code i, the platform keys before KEY_NONE must all differ, and the KEY_NONE row
// holds the NO_PLATFORM_KEY marker.
TEST(KeyTable, RowsAreIndexedByTheirCodeAndEndWithTheMarker) {
    std::set<int32_t> keys;
    for (int i = 0; i < KEY_TABLE_SIZE; ++i) {
        EXPECT_EQ(keyTable[i].code, i);
        if (i < KEY_NONE) {
            EXPECT_TRUE(keys.insert(keyTable[i].platformKey).second) << "row " << i;
        }
    }
    EXPECT_EQ(keyTable[KEY_NONE].platformKey, NO_PLATFORM_KEY);
}

TEST(KeyTable, TheKeysTheGameTestsHaveTheirCodes) {
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_ESCAPE), 24);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_F1), 10);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_F4), 13);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_F11), 20);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_SPACE), 4);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_d), 28);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_p), 40);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_LSHIFT), 5);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_F12), 21);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_PRINTSCREEN), 97);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_0), 51);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_KP_9), 70);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_PAGEDOWN), 99);
}

TEST(KeyTable, KeysOutsideTheTableGiveCode100) {
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_F13), KEY_NONE);
    EXPECT_EQ(KeyCodeForPlatformKey(SDLK_MENU), KEY_NONE);
    EXPECT_EQ(KeyCodeForPlatformKey(NO_PLATFORM_KEY), KEY_NONE);
    // A key missing from the table still yields one key-down record, with code 100 and the raw
    // platform key kept.
    KEvent out[4];
    ASSERT_EQ(TranslateEvent(KeyEvent(true, SDLK_F13), unscaled, 800, 600, out, 4), 1);
    EXPECT_EQ(out[0].type, EVENT_KEY_DOWN);
    EXPECT_EQ(out[0].keyCode, 100);
    EXPECT_EQ(out[0].virtualKey, SDLK_F13);
}

TEST(KeyState, KeyEventsSetAndClearTheEngineState) {
    // Key, button and mouse state is read through free functions, so each test starts with
    // InitInput.
    InitInput();
    KEvent out[4];
    TranslateEvent(KeyEvent(true, SDLK_ESCAPE), unscaled, 800, 600, out, 4);
    EXPECT_EQ(out[0].keyCode, KEY_ESCAPE);
    EXPECT_TRUE(IsKeyDown(KEY_ESCAPE));
    EXPECT_FALSE(IsKeyDown(KEY_SPACE));
    TranslateEvent(KeyEvent(false, SDLK_ESCAPE), unscaled, 800, 600, out, 4);
    EXPECT_EQ(out[0].type, EVENT_KEY_UP);
    ForgetPresses(); // the next frame: the press has been seen
    // The key is only expected to read as up once ForgetPresses has run after the release.
    EXPECT_FALSE(IsKeyDown(KEY_ESCAPE));
    EXPECT_FALSE(IsKeyDown(KEY_NONE));
    // KEY_NONE and negative codes read as not held.
    EXPECT_FALSE(IsKeyDown(-1));
}

TEST(KeyState, WaitKeyReleaseReturnsAtOnceOrWhenTheReleaseArrives) {
    InitInput();
    WaitKeyRelease(KEY_ESCAPE); // not held: returns at once
    SetKeyState(KEY_ESCAPE, true);
    // turns is static so that the capture-less lambda can reach it, and it is reset because a
    // static keeps its value between runs.
    static int turns = 0;
    turns = 0;
    SetMessagePump([] {
        if (++turns == 3) SetKeyState(KEY_ESCAPE, false);
    });
    // Only the pump releases the key, on its third turn, so this returns after exactly three
    // turns.
    WaitKeyRelease(KEY_ESCAPE);
    // The pump is cleared so that no later wait calls this lambda.
    SetMessagePump(nullptr);
    EXPECT_EQ(turns, 3);
    EXPECT_FALSE(IsKeyDown(KEY_ESCAPE));
}

TEST(MouseEvents, ButtonsMovesAndWheelUpdateTheStateAndTheRecords) {
    InitInput();
    KEvent out[4];
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 123;
    move.motion.y = 456;
    ASSERT_EQ(TranslateEvent(move, unscaled, 800, 600, out, 4), 1);
    EXPECT_EQ(out[0].type, EVENT_MOUSE_MOVE);
    EXPECT_EQ(out[0].mouseX, 123);
    EXPECT_EQ(out[0].mouseY, 456);
    EXPECT_EQ(MouseX(), 123);
    EXPECT_EQ(MouseY(), 456);

    TranslateEvent(ButtonEvent(true, SDL_BUTTON_LEFT, 10, 20), unscaled, 800, 600, out, 4);
    EXPECT_EQ(out[0].type, EVENT_BUTTON_DOWN);
    // The left button is reported as 1 and the right as 2.
    EXPECT_EQ(out[0].button, 1);
    EXPECT_TRUE(LeftButtonDown());
    EXPECT_EQ(MouseX(), 10);
    TranslateEvent(ButtonEvent(false, SDL_BUTTON_LEFT, 10, 20), unscaled, 800, 600, out, 4);
    EXPECT_EQ(out[0].type, EVENT_BUTTON_UP);
    ForgetPresses(); // the next frame: the press has been seen
    EXPECT_FALSE(LeftButtonDown());

    TranslateEvent(ButtonEvent(true, SDL_BUTTON_LEFT, 10, 20, 2), unscaled, 800, 600, out, 4);
    EXPECT_EQ(out[0].type, EVENT_DOUBLE_CLICK);

    TranslateEvent(ButtonEvent(true, SDL_BUTTON_RIGHT, 1, 1), unscaled, 800, 600, out, 4);
    EXPECT_TRUE(RightButtonDown());
    ASSERT_EQ(
        TranslateEvent(ButtonEvent(false, SDL_BUTTON_RIGHT, 1, 1), unscaled, 800, 600, out, 4), 2);
    EXPECT_EQ(out[0].type, EVENT_BUTTON_UP);
    EXPECT_EQ(out[0].button, 2);
    EXPECT_EQ(out[1].type, EVENT_CONTEXT_MENU);
    ForgetPresses();
    EXPECT_FALSE(RightButtonDown());

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    TranslateEvent(wheel, unscaled, 800, 600, out, 4);
    EXPECT_EQ(out[0].type, EVENT_WHEEL);
    // Each wheel step counts 120, so -2 steps give -240.
    EXPECT_EQ(out[0].wheelDelta, -240);
    EXPECT_EQ(MouseWheelDelta(), -240);
}

TEST(MouseEvents, PositionsInALetterboxedWindowMapBackToTheFrame) {
    // The frame is scaled by the smaller of 1600 / 800 and 900 / 600, which is 1.5, giving 1200 by
    // 900, centred at x (1600 - 1200) / 2 = 200. For the 800 by 1000 window the scale is 1, giving
    // 800 by 600 at y 200.
    FrameRect wide = LetterboxRect(1600, 900, 800, 600);
    EXPECT_EQ(wide.x, 200);
    EXPECT_EQ(wide.y, 0);
    EXPECT_EQ(wide.width, 1200);
    EXPECT_EQ(wide.height, 900);
    FrameRect tall = LetterboxRect(800, 1000, 800, 600);
    EXPECT_EQ(tall.x, 0);
    EXPECT_EQ(tall.y, 200);
    EXPECT_EQ(tall.height, 600);

    int fx, fy;
    // (800 - 200) / 1.5 = 400 and 450 / 1.5 = 300.
    WindowToFrame(wide, 800, 600, 200 + 600, 450, &fx, &fy);
    EXPECT_EQ(fx, 400);
    EXPECT_EQ(fy, 300);
    // (100 - 200) / 1.5 is negative, so a point in the left bar maps left of the frame.
    WindowToFrame(wide, 800, 600, 100, 0, &fx, &fy); // in the black bar: left of the frame
    EXPECT_LT(fx, 0);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    // (1399 - 200) / 1.5 is about 799.3 and 899 / 1.5 is about 599.3; both are cut down to the
    // last column and row.
    move.motion.x = 1399;
    move.motion.y = 899;
    KEvent out[2];
    TranslateEvent(move, wide, 800, 600, out, 2);
    EXPECT_EQ(out[0].mouseX, 799);
    EXPECT_EQ(out[0].mouseY, 599);
}

TEST(MouseEvents, PositionsFarOutsideStayOnTheirSide) {
    // Positions are clamped to the signed 16-bit range, 32767 and -32768.
    SetMousePosition(100000, -100000);
    EXPECT_EQ(MouseX(), 32767);
    EXPECT_EQ(MouseY(), -32768);
}

TEST(CharacterEvents, TypedTextArrivesAsOneWindows1252CharacterEach) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Three UTF-8 characters become three character records in Windows-1252: 'a' stays 'a', é
    // becomes 0xE9 and € becomes 0x80. Character records carry key code 100.
    std::snprintf(text.text.text, sizeof text.text.text, "a\xc3\xa9\xe2\x82\xac"); // a é €
    KEvent out[8];
    ASSERT_EQ(TranslateEvent(text, unscaled, 800, 600, out, 8), 3);
    EXPECT_EQ(out[0].type, EVENT_CHARACTER);
    EXPECT_EQ(out[0].character, 'a');
    EXPECT_EQ(out[1].character, 0xE9);
    EXPECT_EQ(out[2].character, 0x80);
    EXPECT_EQ(out[2].keyCode, 100);
}
