// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_field.h The one-line text-entry field: typed characters, Backspace, Return
 *  and a blinking cursor. */
#pragma once
#include <cstdint>

class KBitmapFont;

constexpr uint32_t TEXT_CURSOR_BLINK_MS = 950;

// The field's state between frames. One field is edited at a time.
struct TextEntry {
    int16_t cursor = 0;        // where the next character goes
    uint8_t blinkOn = 0;       // the cursor bar shows
    uint32_t lastBlink = 0;    // engine clock at the last flip
    uint8_t backspaceDown = 0; // the key at the last frame, so a held key deletes once
};
extern TextEntry textEntry;

enum TextFieldCursorMode : int {
    TEXT_CURSOR_CENTRED = 0, // x is the middle of the text
    TEXT_CURSOR_LEFT = 1,    // x is the left edge of the text
};

// The cursor after the last character of `text`, for a field about to be edited.
void PlaceTextCursorAtEnd(const char* text);

// Once per frame: takes shell.typedCharacter (and clears it) and edits `text` in place;
// `text` holds maxLength + 1 bytes. Only a space, digits, '@', letters, parentheses and
// the accented letters 222..249 are taken, unless allowAll. The text never grows past
// maxLength characters nor maxWidth - 1 pixels in `font`. Draws the blinking cursor when a
// font and a window are there. True when Return was pressed (the key is waited for).
bool TextField(char* text, KBitmapFont* font, int maxWidth, int maxLength, int x, int y, int mode,
               bool allowAll);

// Whether the field takes the character (Windows-1252).
bool TextFieldAccepts(uint8_t c, bool allowAll);
