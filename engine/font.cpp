// SPDX-License-Identifier: GPL-3.0-or-later
/** @file font.cpp Bitmap-font text. */
#include "engine/font.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Texts are limited to 4095 characters and lines to 511.
constexpr size_t WRAP_BUFFER = 4096;
// Drawn lines longer than 511 characters are cut short.
constexpr size_t LINE_BUFFER = 512;
} // namespace

KBitmapFont::KBitmapFont(const char* pictureFile, const KGlyph* glyphs)
    : batch(CreateQuadBatch(1024)), picture(CreateGraphic()), table(glyphs) {
    // The font owns the picture it loads and deletes it, together with the batch, in the
    // destructor.
    picture->LoadImageFile(pictureFile, true, true);
    // Nearest filtering keeps each glyph's pixels as they are in the picture.
    picture->SetSmoothFiltering(false);
}

KBitmapFont::KBitmapFont(KGraphicBase* ownPicture, const KGlyph* glyphs)
    : batch(CreateQuadBatch(1024)), picture(ownPicture), table(glyphs) {
    // A null picture is accepted; every drawing and width method then returns early.
    if (picture) picture->SetSmoothFiltering(false);
}

KBitmapFont::~KBitmapFont() {
    delete picture;
    delete batch;
}

// The colour is only stored here. ApplyColour sets it as the picture's tint at the start of each
// left or right draw, so it affects later draws only.
void KBitmapFont::SetColor(float r, float g, float b, float a) {
    red = r;
    green = g;
    blue = b;
    alpha = a;
}

void KBitmapFont::ApplyColour() {
    picture->SetTint(red, green, blue, alpha);
}

const KGlyph* KBitmapFont::Glyph(unsigned char c) const {
    // Character 0 is never looked up, because a row with code 0 ends the table. Characters without
    // a row are skipped by every caller and add no width.
    if (!table || c == 0) return nullptr;
    for (const KGlyph* g = table; g->code != 0; ++g)
        if (g->code == c) return g;
    return nullptr;
}

void KBitmapFont::DrawTextLeft(const char* text, int x, int y, float spacing) {
    if (!picture || !table || !text || !*text) return;
    ApplyColour();
    // The pen stays a float so fractional advances add up; only each glyph's position is truncated
    // to an int.
    float pen = static_cast<float>(x);
    for (const char* p = text; *p; ++p) {
        const KGlyph* g = Glyph(static_cast<unsigned char>(*p));
        if (!g) continue;
        // The glyph's x2 and y2 are passed plus one, so they are taken as the last column and row
        // inside the glyph.
        picture->DrawRegionBlended(g->x1, g->y1, g->x2 + 1, g->y2 + 1, static_cast<int>(pen), y);
        // extraSpaceWidth is nonzero only while DrawTextWrapped draws a justified line.
        if (g->code == ' ') pen += extraSpaceWidth;
        pen += spacing + g->advance;
    }
}

void KBitmapFont::DrawTextRight(const char* text, int xRight, int y, float spacing) {
    if (!picture || !table || !text || !*text) return;
    ApplyColour();
    float pen = static_cast<float>(xRight);
    // Walks backwards, stepping the pen left by spacing plus advance before each glyph. This
    // mirrors DrawTextLeft, gap after the last glyph included.
    for (size_t i = std::strlen(text); i-- > 0;) {
        const KGlyph* g = Glyph(static_cast<unsigned char>(text[i]));
        if (!g) continue;
        pen -= spacing + g->advance;
        picture->DrawRegionBlended(g->x1, g->y1, g->x2 + 1, g->y2 + 1, static_cast<int>(pen), y);
    }
}

void KBitmapFont::DrawTextCentered(const char* text, int x1, int x2, int y, float spacing) {
    if (!picture || !table || !text) return;
    // TextWidth gives -1 for empty or unusable input, so the w > 0 test skips those. Example: x1
    // 100, x2 300, w 50 starts the text at 100 + (200 - 50) / 2 = 175.
    float w = TextWidth(text, spacing);
    if (w > 0) DrawTextLeft(text, static_cast<int>(x1 + ((x2 - x1) - w) / 2), y, spacing);
}

void KBitmapFont::DrawNumberLeft(int number, int x, int y, float spacing) {
    // 16 bytes hold any int's decimal form, "-2147483648" being 11 characters plus the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    DrawTextLeft(text, x, y, spacing);
}

void KBitmapFont::DrawNumberRight(int number, int x, int y, float spacing) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    DrawTextRight(text, x, y, spacing);
}

void KBitmapFont::DrawNumberCentered(int number, int x1, int x2, int y, float spacing) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    DrawTextCentered(text, x1, x2, y, spacing);
}

float KBitmapFont::TextWidth(const char* text, float spacing) const {
    // -1 marks input that cannot be measured, which differs from the 0 of a text without known
    // glyphs. Spacing is counted after every glyph, the last one too.
    if (!picture || !table || !text || !*text) return -1;
    float width = 0;
    for (const char* p = text; *p; ++p)
        if (const KGlyph* g = Glyph(static_cast<unsigned char>(*p))) width += spacing + g->advance;
    return width;
}

float KBitmapFont::TextWidthPrefix(const char* text, int count, float spacing) const {
    if (!picture || !table || !text || !*text || count <= 0) return -1;
    float width = 0;
    // Stops at count characters or at the terminator, whichever comes first.
    for (int i = 0; i < count && text[i]; ++i)
        if (const KGlyph* g = Glyph(static_cast<unsigned char>(text[i])))
            width += spacing + g->advance;
    return width;
}

int KBitmapFont::DrawTextWrapped(const char* text, int x1, int x2, int y, int mode, float spacing) {
    if (!text || !*text || !table) return y;
    // Every line advances by the first table row's height plus the gap from SetLineGap.
    float lineHeight = table[0].height;
    char buffer[WRAP_BUFFER];
    size_t length = std::strlen(text);
    // Text past 4095 characters is dropped. The copy is needed because newlines are overwritten
    // with spaces in place.
    if (length > WRAP_BUFFER - 1) length = WRAP_BUFFER - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = 0;
    float available = static_cast<float>(x2 - x1);
    extraSpaceWidth = 0;

    size_t s = 0;
    while (s < length) {
        size_t remaining = length - s;
        size_t lineLength = remaining;
        bool last = false, newlineEnded = false;
        // With one character left, the prefix search below (which starts at two characters) cannot
        // run.
        if (remaining == 1) {
            // A last lone character is a line of its own rather than lost.
            last = true;
        } else if (buffer[s] == '\n') {
            // A newline at the start of a line leaves that line empty.
            buffer[s] = ' ';
            // The newline becomes a one-character line. After trimming it is drawn empty but still
            // moves y down.
            lineLength = 1;
            newlineEnded = true;
        } else {
            // The line grows one character at a time from two, so every line takes at least one
            // character and the loop always moves on.
            for (size_t n = 2;; ++n) {
                if (n > remaining) {
                    last = true;
                    lineLength = remaining;
                    break;
                }
                if (buffer[s + n - 1] == '\n') {
                    buffer[s + n - 1] = ' ';
                    newlineEnded = true;
                    lineLength = n;
                    break;
                }
                // Example: for "ab cd" at n = 5, the space at index 2 gives lineLength 3. "ab" is
                // drawn, and "cd" starts the next line. With no space, the character that
                // overflowed starts the next line.
                if (TextWidthPrefix(buffer + s, static_cast<int>(n), spacing) >= available) {
                    // The character that went past the edge may itself be the space
                    // that ends the line.
                    size_t space = n;
                    while (space > 0 && buffer[s + space - 1] != ' ') --space;
                    // Back to the last space (which ends the line), or inside a word wider
                    // than the column when the line holds none.
                    lineLength = space > 0 ? space : n - 1;
                    break;
                }
            }
        }
        char line[LINE_BUFFER];
        size_t copy = lineLength < LINE_BUFFER - 1 ? lineLength : LINE_BUFFER - 1;
        std::memcpy(line, buffer + s, copy);
        // The space that ends a line is not part of what is seen: a right-aligned,
        // centred or justified line lines up by its last glyph.
        while (copy > 0 && line[copy - 1] == ' ') --copy;
        line[copy] = 0;
        switch (mode) {
            case WRAP_RIGHT: DrawTextRight(line, x2, y, spacing); break;
            case WRAP_CENTERED: DrawTextCentered(line, x1, x2, y, spacing); break;
            case WRAP_JUSTIFIED: {
                int spaces = 0;
                for (size_t i = 0; i < copy; ++i) spaces += line[i] == ' ';
                float width = TextWidth(line, spacing);
                // The room left is spread over the spaces. Example: an available 200, a width 170
                // and 3 spaces make each space 10 wider. Last lines, lines ended by a newline and
                // lines without spaces stay ragged.
                extraSpaceWidth = (last || newlineEnded || spaces == 0 || width < 0)
                                      ? 0
                                      : (available - width) / static_cast<float>(spaces);
                DrawTextLeft(line, x1, y, spacing);
                // Reset at once so that later draws outside justification are not widened.
                extraSpaceWidth = 0;
                break;
            }
            default: DrawTextLeft(line, x1, y, spacing); break;
        }
        y += static_cast<int>(lineHeight + lineGap);
        s += lineLength;
        while (s < length && buffer[s] == ' ') ++s;
        if (last) break;
    }
    return y;
}
