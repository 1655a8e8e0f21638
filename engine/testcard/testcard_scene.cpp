// SPDX-License-Identifier: GPL-3.0-or-later
/** @file testcard_scene.cpp The test card's pictures and its one frame. */
#include "engine/testcard/testcard_scene.h"

#include <memory>

#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/window.h"

// Both passes stop at the first entry whose code is 0. The first pass sizes the picture to the
// largest x2 + 1 and y2 + 1 over every glyph, table[0] included, and never smaller than 1 x 1.
// Rectangles are inclusive at both ends.
std::vector<uint32_t> MakeFontPixels(const KGlyph* table, int* width, int* height) {
    int w = 1, h = 1;
    for (const KGlyph* g = table; g->code != 0; ++g) {
        if (g->x2 + 1 > w) w = g->x2 + 1;
        if (g->y2 + 1 > h) h = g->y2 + 1;
    }
    // 0 is fully transparent black, so every pixel outside a glyph stays invisible.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0);
    // Filling starts at table + 1, so the first entry's rectangle counts toward the size but stays
    // transparent. A pixel turns white when (dx + 2 * dy + code) % 5 < 2, or when it is in the
    // glyph's left column. For code 65 on the top row, dx 1 gives 66 % 5 = 1 and is set, while dx
    // 2 gives 67 % 5 = 2 and is left clear.
    for (const KGlyph* g = table + 1; g->code != 0; ++g)
        for (int y = g->y1; y <= g->y2; ++y)
            for (int x = g->x1; x <= g->x2; ++x)
                if ((x - g->x1 + 2 * (y - g->y1) + g->code) % 5 < 2 || x == g->x1)
                    pixels[static_cast<size_t>(y) * w + x] = 0xffffffffu;
    *width = w;
    *height = h;
    return pixels;
}

// Red rises with x (0 to 254), green rises with y, and blue alternates 230 and 40 in 16 x 16
// squares. Alpha falls from 255 at column 0 to 128 at column 127.
std::vector<uint32_t> MakeCardPixels() {
    std::vector<uint32_t> pixels(128 * 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            uint32_t r = x * 2, g = y * 2, b = ((x / 16 + y / 16) % 2) ? 230 : 40;
            uint32_t a = 255 - x; // the right edge is the most translucent
            // An opaque white 8 x 8 corner shows which way a mirrored or rotated draw has turned
            // the picture.
            if (x < 8 && y < 8) r = g = b = 255, a = 255;
            pixels[y * 128 + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    return pixels;
}

// Order matters here. The tint goes back to white after the tinted draw, and preset 1 is set again
// after the additive draw, so that each later draw uses the default state. The one clipped card
// draw sits between SetClipRectangle and ResetView.
void DrawTestCard(KDisplayWindow* window) {
    window->SetBackgroundColor(0.1f, 0.2f, 0.3f, 1.0f);
    window->SetView(0, 0, 0, 1.0f, true);

    std::vector<uint32_t> cardPixels = MakeCardPixels();
    std::unique_ptr<KGraphicBase> card(CreateGraphic());
    card->MakeImageFromPixels(cardPixels.data(), 128, 128, true);

    // Each card draw goes to its own place on the 800 x 600 frame, so that every operation's
    // result can be found and compared on its own.
    card->DrawRegion(0, 0, 128, 128, 10, 10);         // opaque
    card->DrawRegionBlended(0, 0, 128, 128, 150, 10); // blended
    card->SetTint(1.0f, 0.5f, 0.25f, 0.8f);           // tinted
    card->DrawRegionBlended(0, 0, 128, 128, 290, 10);
    card->SetTint(1, 1, 1, 1);
    card->DrawRegionBlendedTransformed(0, 0, 128, 128, 430, 10, 0, 1, 0.6f, false, false);
    card->DrawRegionBlendedTransformed(0, 0, 64, 64, 600, 40, 30, 1.5f, 0.9f, false, false);
    card->DrawRegionTransformed(0, 0, 64, 64, 700, 40, 40, 0.75f, false, false);
    card->DrawRegion(0, 0, 64, 64, 10, 150, true, false); // mirrored in x
    card->DrawRegion(0, 0, 64, 64, 80, 150, false, true); // in y
    card->DrawRegion(0, 0, 64, 64, 150, 150, true, true); // both
    card->DrawRegionBlended(0, 0, 64, 64, 220, 150, true, true);
    card->DrawRegionStretched(0, 0, 64, 64, 300, 150, 460, 210, 0.8f, 0, false, false, 0, 0);
    card->DrawRegionStretched(0, 0, 32, 32, 480, 150, 544, 214, -1, 0, true, false, 0, 0);
    card->DrawQuadMapped(0, 0, 64, 0, 64, 64, 0, 64, 580, 150, 660, 160, 640, 230, 560, 220);
    card->SetBlendPreset(4); // additive
    card->DrawRegionBlended(0, 0, 64, 64, 680, 150);
    card->SetBlendPreset(1);

    card->FillRectangle(10, 230, 110, 280, 0.9f, 0.1f, 0.1f, 1.0f); // opaque fill
    card->FillRectangle(60, 250, 160, 300, 0.1f, 0.9f, 0.1f, 0.5f); // translucent
    card->DrawLine(180, 230, 300, 230, 1, 1, 0, 1);                 // horizontal
    card->DrawLine(180, 240, 180, 300, 0, 1, 1, 1);                 // vertical
    card->DrawLine(190, 240, 250, 300, 1, 0, 1, 0.7f);              // diagonal
    // Twenty points step 3 right and 1 down, from (310, 240) to (367, 259).
    for (int i = 0; i < 20; ++i) card->DrawPoint(float(310 + i * 3), float(240 + i), 1, 1, 1, 1);

    window->SetClipRectangle(400, 240, 480, 300);
    card->DrawRegion(0, 0, 128, 128, 370, 220);
    window->ResetView();

    int fontW, fontH;
    // fontW and fontH are set by MakeFontPixels to the size of the picture it returns.
    std::vector<uint32_t> fontPixels = MakeFontPixels(smallGlyphs, &fontW, &fontH);
    KGraphicBase* fontPicture = CreateGraphic();
    fontPicture->MakeImageFromPixels(fontPixels.data(), fontW, fontH, true);
    KBitmapFont font(fontPicture, smallGlyphs);
    font.SetLineGap(10.0f); // as the game sets it: wrapped lines 12 pixels apart
    font.SetColor(1, 1, 1, 1);
    font.DrawTextLeft("Left aligned: Korvanta 1.0", 10, 320);
    font.SetColor(1, 0.8f, 0.2f, 1);
    font.DrawTextRight("Right aligned $12,500", 790, 320);
    font.DrawTextCentered("Centred between 0 and 800", 0, 800, 340);
    font.SetColor(0.6f, 1, 0.6f, 0.8f);
    font.DrawNumberLeft(-5, 10, 360);
    font.DrawNumberRight(2026, 790, 360);
    const char* paragraph =
        "The count starts once the standing boxer reaches a neutral corner. A boxer who "
        "is down takes the count of eight.\nJudges score every round.";
    font.SetColor(1, 1, 1, 1);
    // The same paragraph goes into four 180-pixel columns, one for each wrap mode, starting at y
    // 380. Its "\n" forces a break in each column.
    font.DrawTextWrapped(paragraph, 10, 190, 380, WRAP_LEFT);
    font.DrawTextWrapped(paragraph, 210, 390, 380, WRAP_RIGHT);
    font.DrawTextWrapped(paragraph, 410, 590, 380, WRAP_CENTERED);
    font.DrawTextWrapped(paragraph, 610, 790, 380, WRAP_JUSTIFIED);

    int digitW, digitH;
    std::vector<uint32_t> digitPixels = MakeFontPixels(digitGlyphs, &digitW, &digitH);
    KGraphicBase* digitPicture = CreateGraphic();
    digitPicture->MakeImageFromPixels(digitPixels.data(), digitW, digitH, true);
    KBitmapFont digits(digitPicture, digitGlyphs);
    // The digit glyph table gets a picture of its own. The number is centred across the full
    // 800-pixel width.
    digits.DrawNumberCentered(1234567890, 0, 800, 560);
}
