// SPDX-License-Identifier: GPL-3.0-or-later
/** @file font.h Bitmap-font text: single lines aligned left, right or centred, numbers,
 *  and word-wrapped paragraphs, drawn from a font picture and its glyph table. */
#pragma once
#include "engine/font_glyphs.h"
#include "engine/graphic.h"

enum WrapMode : int {
    WRAP_LEFT = 0,
    WRAP_RIGHT = 1,
    WRAP_CENTERED = 2,
    WRAP_JUSTIFIED = 3,
};

class KBitmapFont {
public:
    // Loads the picture (with its alpha, nearest filtering); the table is static data.
    KBitmapFont(const char* pictureFile, const KGlyph* table);
    // Takes a picture made elsewhere (owned from here on).
    KBitmapFont(KGraphicBase* picture, const KGlyph* table);
    ~KBitmapFont();
    KBitmapFont(const KBitmapFont&) = delete;
    KBitmapFont& operator=(const KBitmapFont&) = delete;

    void SetColor(float r, float g, float b, float a);
    void SetLineGap(float gap) { lineGap = gap; }
    void DrawTextLeft(const char* text, int x, int y, float spacing = 0);
    void DrawTextRight(const char* text, int xRight, int y, float spacing = 0);
    void DrawTextCentered(const char* text, int x1, int x2, int y, float spacing = 0);
    void DrawNumberLeft(int number, int x, int y, float spacing = 0);
    void DrawNumberRight(int number, int x, int y, float spacing = 0);
    void DrawNumberCentered(int number, int x1, int x2, int y, float spacing = 0);
    float TextWidth(const char* text, float spacing = 0) const;
    float TextWidthPrefix(const char* text, int count, float spacing = 0) const;
    // Returns the y below the last line.
    int DrawTextWrapped(const char* text, int x1, int x2, int y, int mode, float spacing = 0);

    // The record for a character; null when the table has none.
    const KGlyph* Glyph(unsigned char c) const;
    KGraphicBase* Picture() { return picture; }
    const KQuadBatch* Batch() const { return batch; }

private:
    void ApplyColour();
    KQuadBatch* batch = nullptr;
    KGraphicBase* picture = nullptr;
    const KGlyph* table = nullptr;
    float extraSpaceWidth = 0;
    float lineGap = 0;
    float alpha = 1, red = 1, green = 1, blue = 1;
};
