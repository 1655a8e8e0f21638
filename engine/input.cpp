// SPDX-License-Identifier: GPL-3.0-or-later
/** @file input.cpp The key table and the engine's own key, button and wheel state. */
#include "engine/input.h"

#include <SDL2/SDL.h>

#include "engine/clock.h"

// clang-format off
const KeyTableEntry keyTable[KEY_TABLE_SIZE] = {
    {0, SDLK_LEFT},          // Left
    {1, SDLK_UP},            // Up
    {2, SDLK_DOWN},          // Down
    {3, SDLK_RIGHT},         // Right
    {4, SDLK_SPACE},         // Space
    {5, SDLK_LSHIFT},        // Left Shift
    {6, SDLK_RSHIFT},        // Right Shift
    {7, SDLK_RETURN},        // Return
    {8, SDLK_RCTRL},         // Right Control
    {9, SDLK_LCTRL},         // Left Control
    {10, SDLK_F1},           // F1
    {11, SDLK_F2},           // F2
    {12, SDLK_F3},           // F3
    {13, SDLK_F4},           // F4
    {14, SDLK_F5},           // F5
    {15, SDLK_F6},           // F6
    {16, SDLK_F7},           // F7
    {17, SDLK_F8},           // F8
    {18, SDLK_F9},           // F9
    {19, SDLK_F10},          // F10
    {20, SDLK_F11},          // F11
    {21, SDLK_F12},          // F12
    {22, SDLK_BACKSPACE},    // Backspace
    {23, SDLK_TAB},          // Tab
    {24, SDLK_ESCAPE},       // Escape
    {25, SDLK_a},            // A
    {26, SDLK_b},            // B
    {27, SDLK_c},            // C
    {28, SDLK_d},            // D
    {29, SDLK_e},            // E
    {30, SDLK_f},            // F
    {31, SDLK_g},            // G
    {32, SDLK_h},            // H
    {33, SDLK_i},            // I
    {34, SDLK_j},            // J
    {35, SDLK_k},            // K
    {36, SDLK_l},            // L
    {37, SDLK_m},            // M
    {38, SDLK_n},            // N
    {39, SDLK_o},            // O
    {40, SDLK_p},            // P
    {41, SDLK_q},            // Q
    {42, SDLK_r},            // R
    {43, SDLK_s},            // S
    {44, SDLK_t},            // T
    {45, SDLK_u},            // U
    {46, SDLK_v},            // V
    {47, SDLK_w},            // W
    {48, SDLK_x},            // X
    {49, SDLK_y},            // Y
    {50, SDLK_z},            // Z
    {51, SDLK_0},            // 0
    {52, SDLK_1},            // 1
    {53, SDLK_2},            // 2
    {54, SDLK_3},            // 3
    {55, SDLK_4},            // 4
    {56, SDLK_5},            // 5
    {57, SDLK_6},            // 6
    {58, SDLK_7},            // 7
    {59, SDLK_8},            // 8
    {60, SDLK_9},            // 9
    {61, SDLK_KP_0},         // pad 0
    {62, SDLK_KP_1},         // pad 1
    {63, SDLK_KP_2},         // pad 2
    {64, SDLK_KP_3},         // pad 3
    {65, SDLK_KP_4},         // pad 4
    {66, SDLK_KP_5},         // pad 5
    {67, SDLK_KP_6},         // pad 6
    {68, SDLK_KP_7},         // pad 7
    {69, SDLK_KP_8},         // pad 8
    {70, SDLK_KP_9},         // pad 9
    {71, SDLK_KP_MULTIPLY},  // pad multiply
    {72, SDLK_KP_PLUS},      // pad add
    {73, SDLK_KP_MINUS},     // pad subtract
    {74, SDLK_KP_PERIOD},    // pad decimal point
    {75, SDLK_KP_DIVIDE},    // pad divide
    {76, SDLK_CLEAR},        // Clear
    {77, SDLK_LALT},         // Alt
    {78, SDLK_LGUI},         // left Windows key
    {79, SDLK_RGUI},         // right Windows key
    {80, SDLK_NUMLOCKCLEAR}, // Num Lock
    {81, SDLK_SCROLLLOCK},   // Scroll Lock
    {82, SDLK_SEMICOLON},    // semicolon key
    {83, SDLK_EQUALS},       // plus/equals key
    {84, SDLK_COMMA},        // comma key
    {85, SDLK_MINUS},        // minus key
    {86, SDLK_PERIOD},       // full-stop key
    {87, SDLK_SLASH},        // slash key
    {88, SDLK_BACKQUOTE},    // grave key
    {89, SDLK_LEFTBRACKET},  // left bracket key
    {90, SDLK_BACKSLASH},    // backslash key
    {91, SDLK_RIGHTBRACKET}, // right bracket key
    {92, SDLK_QUOTE},        // quote key
    {93, SDLK_END},          // End
    {94, SDLK_HOME},         // Home
    {95, SDLK_DELETE},       // Delete
    {96, SDLK_INSERT},       // Insert
    {97, SDLK_PRINTSCREEN},  // Print Screen
    {98, SDLK_PAGEUP},       // Page Up
    {99, SDLK_PAGEDOWN},     // Page Down
    {100, NO_PLATFORM_KEY},  // none
};
// clang-format on
static_assert(sizeof(keyTable) / sizeof(keyTable[0]) == KEY_TABLE_SIZE);

namespace {

struct InputState {
    bool keys[KEY_TABLE_SIZE];
    bool buttons[4];
    // A press seen since the last pump: a tap whose release came before the next frame
    // still reads as down for that one frame.
    bool keysPressed[KEY_TABLE_SIZE];
    bool buttonsPressed[4];
    int mouseX, mouseY;
    int wheelDelta;
    bool cursorShown = true;
};
InputState input;

} // namespace

int KeyCodeForPlatformKey(int32_t platformKey) {
    if (platformKey == NO_PLATFORM_KEY) return KEY_NONE;
    for (int i = 0; i < KEY_NONE; ++i)
        if (keyTable[i].platformKey == platformKey) return keyTable[i].code;
    return KEY_NONE;
}

void InitInput() {
    for (bool& key : input.keys) key = false;
    for (bool& button : input.buttons) button = false;
    ForgetPresses();
    input.wheelDelta = 0;
}

void ForgetPresses() {
    for (bool& key : input.keysPressed) key = false;
    for (bool& button : input.buttonsPressed) button = false;
}

bool IsKeyDown(int code) {
    return code >= 0 && code < KEY_NONE && (input.keys[code] || input.keysPressed[code]);
}

void WaitKeyRelease(int code) {
    while (IsKeyDown(code)) WaitMilliseconds(1, true);
}

int16_t MouseX() {
    return static_cast<int16_t>(input.mouseX);
}
int16_t MouseY() {
    return static_cast<int16_t>(input.mouseY);
}
bool LeftButtonDown() {
    return input.buttons[1] || input.buttonsPressed[1];
}
bool RightButtonDown() {
    return input.buttons[2] || input.buttonsPressed[2];
}
bool MiddleButtonDown() {
    return input.buttons[3] || input.buttonsPressed[3];
}
int MouseWheelDelta() {
    return input.wheelDelta;
}

void SetKeyState(int code, bool down) {
    if (code >= 0 && code < KEY_NONE) input.keys[code] = down;
}

void KeyEvent(int code, bool down) {
    SetKeyState(code, down);
    if (down && code >= 0 && code < KEY_NONE) input.keysPressed[code] = true;
}

void SetMousePosition(int x, int y) {
    // Frame coordinates fit the 16-bit readers; a window far larger than the frame
    // must not wrap them round to the other side.
    auto clamp16 = [](int v) { return v < -32768 ? -32768 : (v > 32767 ? 32767 : v); };
    input.mouseX = clamp16(x);
    input.mouseY = clamp16(y);
}

void SetMouseButton(int button, bool down) {
    if (button >= 1 && button <= 3) input.buttons[button] = down;
}

void ButtonEvent(int button, bool down) {
    SetMouseButton(button, down);
    if (down && button >= 1 && button <= 3) input.buttonsPressed[button] = true;
}

void SetMouseWheelDelta(int delta) {
    input.wheelDelta = delta;
}

void ShowSystemCursor() {
    input.cursorShown = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void HideSystemCursor() {
    input.cursorShown = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

bool SystemCursorShown() {
    return input.cursorShown;
}
