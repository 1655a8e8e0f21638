// SPDX-License-Identifier: GPL-3.0-or-later
/** @file input.h Polled keyboard and mouse state with the engine's own key codes, the
 *  system cursor and the built-in pointer. The window feeds the state from its events;
 *  tests feed it the same way. */
#pragma once
#include <cstdint>

// Engine key codes: indices into the key table. KEY_NONE stands for a key the table
// does not know.
enum KeyCode : int {
    KEY_LEFT = 0,
    KEY_UP = 1,
    KEY_DOWN = 2,
    KEY_RIGHT = 3,
    KEY_SPACE = 4,
    KEY_LSHIFT = 5,
    KEY_RSHIFT = 6,
    KEY_RETURN = 7,
    KEY_RCONTROL = 8,
    KEY_LCONTROL = 9,
    KEY_F1 = 10, // F1..F12 are 10..21
    KEY_F4 = 13,
    KEY_F11 = 20,
    KEY_F12 = 21,
    KEY_BACKSPACE = 22,
    KEY_TAB = 23,
    KEY_ESCAPE = 24,
    KEY_A = 25, // A..Z are 25..50
    KEY_D = 28,
    KEY_P = 40,
    KEY_0 = 51,     // digits 0..9 are 51..60
    KEY_PAD_0 = 61, // numeric pad 0..9 are 61..70
    KEY_PAD_MULTIPLY = 71,
    KEY_PAD_ADD = 72,
    KEY_PAD_SUBTRACT = 73,
    KEY_PAD_DECIMAL = 74,
    KEY_PAD_DIVIDE = 75,
    KEY_CLEAR = 76,
    KEY_ALT = 77,
    KEY_LWINDOWS = 78,
    KEY_RWINDOWS = 79,
    KEY_NUMLOCK = 80,
    KEY_SCROLLLOCK = 81,
    KEY_SEMICOLON = 82,
    KEY_EQUALS = 83,
    KEY_COMMA = 84,
    KEY_MINUS = 85,
    KEY_PERIOD = 86,
    KEY_SLASH = 87,
    KEY_GRAVE = 88,
    KEY_LEFTBRACKET = 89,
    KEY_BACKSLASH = 90,
    KEY_RIGHTBRACKET = 91,
    KEY_QUOTE = 92,
    KEY_END = 93,
    KEY_HOME = 94,
    KEY_DELETE = 95,
    KEY_INSERT = 96,
    KEY_PRINTSCREEN = 97,
    KEY_PAGEUP = 98,
    KEY_PAGEDOWN = 99,
    KEY_NONE = 100,
};

// One row of the key table: the engine key code and the platform key (an SDL key
// symbol) it stands for. The last row is the end marker with platform key NO_PLATFORM_KEY.
struct KeyTableEntry {
    int code;
    int32_t platformKey;
};
constexpr int KEY_TABLE_SIZE = 101;
constexpr int32_t NO_PLATFORM_KEY = 9999;
extern const KeyTableEntry keyTable[KEY_TABLE_SIZE];

// The first entry with that SDL key symbol; KEY_NONE when none.
int KeyCodeForPlatformKey(int32_t platformKey);

// Clears the key, button and wheel state (the window calls it when it opens).
void InitInput();
// A key or button reads as down while it is held and also, after a press and release that
// both arrived as events between two frames (a touchpad tap), until the next pump of the
// window's events, which starts by forgetting those presses. So every tap acts once.
void ForgetPresses();
bool IsKeyDown(int code);
// Returns once the key is up, running the installed message pump meanwhile so the
// release can arrive; sleeps between turns.
void WaitKeyRelease(int code);
int16_t MouseX();
int16_t MouseY();
bool LeftButtonDown();
bool RightButtonDown();
bool MiddleButtonDown();
int MouseWheelDelta();

// The state itself, as tests set it. Codes outside the table are ignored.
void SetKeyState(int code, bool down);
void SetMousePosition(int x, int y);        // frame coordinates
void SetMouseButton(int button, bool down); // 1 left, 2 right, 3 middle
// The same as the window's events bring it: a press is also kept until the next pump.
void KeyEvent(int code, bool down);
void ButtonEvent(int button, bool down);
void SetMouseWheelDelta(int delta);

// The system cursor over the game window.
void ShowSystemCursor();
void HideSystemCursor();
bool SystemCursorShown();
