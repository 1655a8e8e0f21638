// SPDX-License-Identifier: GPL-3.0-or-later
/** @file text_field.cpp The one-line text-entry field the new-manager screen names its
 *  manager with. */
#include "game/ui/text_field.h"

#include <cstring>

#include "engine/clock.h"
#include "engine/font.h"
#include "engine/input.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"

TextEntry textEntry;

namespace {
constexpr uint8_t BACKSPACE_CHARACTER = 8;
constexpr int CURSOR_GAP = 3; // pixels between the last letter and the bar
constexpr int CURSOR_WIDTH = 10;
constexpr int CURSOR_HEIGHT = 12;

float WidthOf(const KBitmapFont* font, const char* text) {
    if (font == nullptr) return 0;
    float w = font->TextWidth(text);
    return w > 0 ? w : 0;
}

int Length(const char* text, int maxLength) {
    int n = 0;
    while (n < maxLength && text[n] != 0) ++n;
    return n;
}

void DrawCursor(KBitmapFont* font, const char* text, int x, int y, int mode) {
    if (font == nullptr || font->Picture() == nullptr) return;
    float w = WidthOf(font, text);
    float left = mode == TEXT_CURSOR_CENTRED ? x + w / 2 : x + w;
    left += CURSOR_GAP;
    font->Picture()->FillRectangle(left, float(y), left + CURSOR_WIDTH, float(y + CURSOR_HEIGHT), 1,
                                   1, 1, 1);
}
} // namespace

bool TextFieldAccepts(uint8_t c, bool allowAll) {
    if (c == 0) return false;
    if (allowAll) return true;
    if (c == ' ' || c == '@' || c == '(' || c == ')') return true;
    if (c >= '0' && c <= '9') return true;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return c >= 222 && c <= 249; // the accented letters of the code page
}

void PlaceTextCursorAtEnd(const char* text) {
    textEntry.cursor = static_cast<int16_t>(std::strlen(text));
}

bool TextField(char* text, KBitmapFont* font, int maxWidth, int maxLength, int x, int y, int mode,
               bool allowAll) {
    if (text == nullptr || maxLength < 0) return false;
    uint8_t c = shell.typedCharacter;
    shell.typedCharacter = 0;

    if (IsKeyDown(KEY_RETURN)) {
        // Waiting for the release is what makes a held Return end the entry only once.
        WaitKeyRelease(KEY_RETURN);
        PlaySound(SOUND_EFFECT_CLICK);
        return true;
    }

    uint32_t now = Milliseconds();
    if (now - textEntry.lastBlink >= TEXT_CURSOR_BLINK_MS) {
        textEntry.blinkOn = !textEntry.blinkOn;
        textEntry.lastBlink = now;
    }
    if (textEntry.blinkOn) DrawCursor(font, text, x, y, mode);

    // The cursor never stands past the end of the text, even when the text was replaced
    // under it (a reset), so a letter never lands beyond the terminator.
    int length = Length(text, maxLength);
    text[length] = 0;
    if (textEntry.cursor > length) textEntry.cursor = static_cast<int16_t>(length);
    if (textEntry.cursor < 0) textEntry.cursor = 0;

    bool backspaceKey = IsKeyDown(KEY_BACKSPACE);
    bool backspace = c == BACKSPACE_CHARACTER || (backspaceKey && !textEntry.backspaceDown);
    textEntry.backspaceDown = backspaceKey;
    if (backspace) {
        if (textEntry.cursor > 0) --textEntry.cursor;
        text[textEntry.cursor] = 0;
        if (textEntry.cursor + 1 <= maxLength) text[textEntry.cursor + 1] = 0;
        return false;
    }

    if (!TextFieldAccepts(c, allowAll)) return false;
    if (textEntry.cursor >= maxLength || WidthOf(font, text) >= maxWidth) return false;
    int at = textEntry.cursor;
    text[at] = static_cast<char>(c);
    text[at + 1] = 0;
    ++textEntry.cursor;
    if (WidthOf(font, text) > maxWidth - 1) {
        // The letter that made the text too wide is taken back.
        text[at] = 0;
        textEntry.cursor = static_cast<int16_t>(at);
    }
    return false;
}
