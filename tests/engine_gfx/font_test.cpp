// SPDX-License-Identifier: GPL-3.0-or-later
/** @file font_test.cpp The two glyph tables and bitmap-font text: widths, alignment,
 *  numbers and wrapped paragraphs. */
#include <set>
#include <string>

#include "engine/font.h"
#include "engine/testcard/testcard_scene.h"
#include "tests/engine_gfx/gfx_fixture.h"

namespace {

// Counts the rows before the first row whose code is 0, so the terminating row is not counted; a
// table without such a row would be read past its end.
int Count(const KGlyph* table) {
    int n = 0;
    while (table[n].code != 0) ++n;
    return n;
}

// The glyph bands: each next glyph starts a pixel after the one before, the dollar
// exactly at the euro's right edge.
void CheckPacking(const KGlyph* table, int height) {
    // Starts at row 1 because row 0 is the space, whose height of 2 does not match the band height
    // checked here.
    for (int i = 1; table[i].code != 0; ++i) {
        const KGlyph& g = table[i];
        // x2 and y2 are inclusive, so a glyph whose x2 - x1 equals its advance of 8 covers 9
        // columns, and one of height 13 covers 14 rows.
        EXPECT_EQ(g.x2 - g.x1, g.advance) << "glyph " << i;
        EXPECT_EQ(g.y2 - g.y1, height) << "glyph " << i;
        EXPECT_EQ(g.height, height) << "glyph " << i;
        const KGlyph& before = table[i - 1];
        // A glyph opens a new band when its top row differs from the previous glyph's, and the
        // first checked glyph always opens one.
        if (i == 1 || before.y1 != g.y1) {
            EXPECT_EQ(g.x1, 0) << "glyph " << i << " starts its band";
        } else if (g.code == '$') {
            EXPECT_EQ(before.code, 0x80);
            EXPECT_EQ(g.x1, before.x2);
        } else {
            // Every other glyph starts on the column right after the previous glyph's inclusive
            // right edge.
            EXPECT_EQ(g.x1, before.x2 + 1) << "glyph " << i;
        }
    }
}

// A font picture with every glyph's rectangle solid white, so what is drawn shows
// exactly where the glyphs went.
std::vector<uint32_t> SolidGlyphs(const KGlyph* table, int* w, int* h) {
    std::vector<uint32_t> pixels = MakeFontPixels(table, w, h);
    // Skips row 0, the space, and stops at the terminating row; the loops include y2 and x2, so
    // each filled block is (advance + 1) by (height + 1) pixels.
    for (const KGlyph* g = table + 1; g->code != 0; ++g)
        for (int y = g->y1; y <= g->y2; ++y)
            for (int x = g->x1; x <= g->x2; ++x) pixels[y * *w + x] = 0xffffffffu;
    return pixels;
}

// Each TEST_P below runs once per renderer, with the 800 by 600 window that the base fixture
// opens.
class FontTest : public RendererTest {
protected:
    // The pixel vector is pushed into pixelStore, so the buffer handed to MakeImageFromPixels
    // stays alive for the whole test.
    std::unique_ptr<KBitmapFont> MakeFont(const KGlyph* table) {
        int w, h;
        pixelStore.push_back(SolidGlyphs(table, &w, &h));
        KGraphicBase* picture = CreateGraphic();
        EXPECT_TRUE(picture->MakeImageFromPixels(pixelStore.back().data(), w, h, true));
        return std::make_unique<KBitmapFont>(picture, table);
    }
    // The columns of row y that something was drawn on: first and last, -1 when none.
    std::pair<int, int> Extent(int y) {
        // Reads the whole frame back on every call; the indexing assumes the 800-pixel-wide frame
        // the fixture opens.
        std::vector<uint32_t> f = Frame();
        int first = -1, last = -1;
        for (int x = 0; x < 800; ++x)
            if (f[static_cast<size_t>(y) * 800 + x] & 0xffffff) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    bool RowDrawn(int y) { return Extent(y).first >= 0; }
};

} // namespace

TEST(GlyphTables, HoldTheListedGlyphsInOrder) {
    EXPECT_EQ(Count(smallGlyphs), SMALL_GLYPH_COUNT);
    EXPECT_EQ(Count(digitGlyphs), DIGIT_GLYPH_COUNT);
    EXPECT_EQ(smallGlyphs[0].code, ' ');
    EXPECT_EQ(smallGlyphs[0].advance, 4);
    EXPECT_EQ(smallGlyphs[0].height, 2);
    EXPECT_EQ(digitGlyphs[0].advance, 9);
    EXPECT_EQ(digitGlyphs[0].height, 14);
    std::string firstBand;
    for (int i = 1; i <= 27; ++i) firstBand += static_cast<char>(smallGlyphs[i].code);
    EXPECT_EQ(firstBand, "ABCDEFGHIJKLMNOPQRSTUWVXYZa");
    EXPECT_EQ(smallGlyphs[140].code, '_');
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(digitGlyphs[i].code, '0' + i - 1);
    std::set<int> codes;
    for (int i = 0; i < SMALL_GLYPH_COUNT; ++i)
        EXPECT_TRUE(codes.insert(smallGlyphs[i].code).second) << "glyph " << i;
}

TEST(GlyphTables, ArePackedInTheirBands) {
    CheckPacking(smallGlyphs, 13);
    CheckPacking(digitGlyphs, 20);
    std::set<int> bands;
    for (int i = 1; i < SMALL_GLYPH_COUNT; ++i) bands.insert(smallGlyphs[i].y1);
    EXPECT_EQ(bands, (std::set<int>{0, 14, 28, 42, 56}));
    std::set<int> digitBands;
    for (int i = 1; i < DIGIT_GLYPH_COUNT; ++i) digitBands.insert(digitGlyphs[i].y1);
    EXPECT_EQ(digitBands, (std::set<int>{0, 21, 42}));
}

// The small font's A and B each advance 8 and the space advances 4; text with no drawable glyph
// measures 0, while empty or null text measures -1.
TEST_P(FontTest, WidthsCountAdvancesAndSpacing) {
    auto font = MakeFont(smallGlyphs);
    EXPECT_EQ(font->TextWidth("AB", 0), 16.0f);
    // Spacing is added once per glyph, not once per gap: 8 + 1 + 8 + 1 gives 18.
    EXPECT_EQ(font->TextWidth("AB", 1), 18.0f);
    EXPECT_EQ(font->TextWidth("A B", 0), 20.0f);
    EXPECT_EQ(font->TextWidth("\x01\x02\x03", 0), 0.0f);
    EXPECT_EQ(font->TextWidth("", 0), -1.0f);
    EXPECT_EQ(font->TextWidth(nullptr, 0), -1.0f);
    EXPECT_EQ(font->TextWidthPrefix("ABC", 2, 0), 16.0f);
    // A prefix length past the end of the string stops at the terminator, and a length of 0
    // measures like empty text.
    EXPECT_EQ(font->TextWidthPrefix("AB", 10, 0), 16.0f);
    EXPECT_EQ(font->TextWidthPrefix("AB", 0, 0), -1.0f);
    EXPECT_EQ(font->Glyph('\n'), nullptr);
}

TEST_P(FontTest, TextIsPlacedLeftRightAndCentred) {
    auto font = MakeFont(smallGlyphs);
    font->DrawTextLeft("A", 100, 20);
    EXPECT_EQ(Extent(25), (std::pair{100, 108})); // a glyph is advance + 1 wide
    EXPECT_FALSE(RowDrawn(19));
    EXPECT_TRUE(RowDrawn(20));
    EXPECT_TRUE(RowDrawn(33));
    EXPECT_FALSE(RowDrawn(34));
    font->DrawTextRight("AB", 500, 50);
    // Right alignment starts the text at 500 - 16 = 484, and the inclusive last column of the B
    // lands on 500 itself.
    EXPECT_EQ(Extent(55), (std::pair{484, 500}));
    font->DrawTextCentered("AB", 600, 700, 80);
    // Centring between 600 and 700 starts the text at (600 + 700 - 16) / 2 = 642.
    EXPECT_EQ(Extent(85).first, 642);
    std::vector<uint32_t> before = Frame();
    // Only characters without glyphs are given, so the frame must come back unchanged.
    font->DrawTextCentered("\x01\x02", 0, 800, 200);
    EXPECT_EQ(Frame(), before);
}

TEST_P(FontTest, TheFontColourTintsTheGlyphs) {
    auto font = MakeFont(smallGlyphs);
    font->SetColor(1, 0, 0, 1);
    font->DrawTextLeft("I", 10, 10);
    // The glyph pixels are solid white, so a red tint of (1, 0, 0) leaves red at 255 and green at
    // 0 inside the I.
    EXPECT_EQ(At(11, 15).r, 255);
    EXPECT_EQ(At(11, 15).g, 0);
}

TEST_P(FontTest, NumbersKeepTheirMinusWhereTheFontHasOne) {
    auto small = MakeFont(smallGlyphs);
    small->DrawNumberCentered(-5, 0, 100, 10);
    float width = small->TextWidth("-5");
    EXPECT_EQ(width, 12.0f);
    // The small font has a minus, so both characters are measured and centred: (100 - 12) / 2 =
    // 44.
    EXPECT_EQ(Extent(15).first, static_cast<int>((100 - width) / 2));
    auto digits = MakeFont(digitGlyphs);
    digits->DrawNumberLeft(-5, 200, 100);
    EXPECT_EQ(Extent(110), (std::pair{200, 214})); // only the 5
    digits->DrawNumberRight(42, 700, 300);
    EXPECT_EQ(Extent(310).second, 700);
}

TEST_P(FontTest, WrappedLinesAreTwelvePixelsApartAndANewlineAlwaysBreaks) {
    auto font = MakeFont(smallGlyphs);
    font->SetLineGap(10);
    // Returns the y below the last line drawn: "AB CD" fits on one line in a 400-wide column, so
    // 100 + 12 = 112.
    EXPECT_EQ(font->DrawTextWrapped("AB CD", 0, 400, 100, WRAP_LEFT), 112);
    EXPECT_EQ(font->DrawTextWrapped("AB\nCD", 0, 400, 200, WRAP_LEFT), 224);
    // Lines start at 200 and 212, so rows 205 and 217 fall five rows inside each line.
    EXPECT_TRUE(RowDrawn(205));
    EXPECT_TRUE(RowDrawn(217));
    // Empty or null text draws no line and returns the starting y unchanged.
    EXPECT_EQ(font->DrawTextWrapped("", 0, 400, 300, WRAP_LEFT), 300);
    EXPECT_EQ(font->DrawTextWrapped(nullptr, 0, 400, 300, WRAP_LEFT), 300);
    // A blank line between paragraphs stays.
    EXPECT_EQ(font->DrawTextWrapped("AB\n\nCD", 0, 400, 400, WRAP_LEFT), 436);
}

TEST_P(FontTest, AWordWiderThanTheColumnBreaksInsideIt) {
    auto font = MakeFont(smallGlyphs);
    font->SetLineGap(10);
    // The column runs from x 100 to 140, far narrower than the fourteen letters, so the word
    // itself must be split over several lines.
    int end = font->DrawTextWrapped("ABCDEFGHIJKLMN", 100, 140, 100, WRAP_LEFT);
    EXPECT_GE(end, 100 + 3 * 12);
    for (int y = 100; y < end; y += 12) {
        auto [first, last] = Extent(y + 5);
        EXPECT_EQ(first, 100);
        // Each line starts at the left edge and may not pass one column beyond the column's right
        // edge.
        EXPECT_LE(last, 141) << "line at " << y;
    }
}

TEST_P(FontTest, WordsWrapAtSpacesAndJustifiedLinesReachTheRightEdge) {
    auto font = MakeFont(smallGlyphs);
    font->SetLineGap(10);
    const char* text = "AAA BBB CCC DDD EEE FFF\nGG HH";
    int end = font->DrawTextWrapped(text, 100, 200, 100, WRAP_JUSTIFIED);
    ASSERT_GE(end, 100 + 3 * 12);
    auto firstLine = Extent(105);
    EXPECT_EQ(firstLine.first, 100);
    // Justified lines have their gaps widened until the line comes close to the right edge at 200.
    EXPECT_GE(firstLine.second, 190); // stretched toward 200
    // The line ended by the newline is not stretched.
    int lastY = end - 12;
    auto last = Extent(lastY + 5);
    EXPECT_EQ(last.first, 100);
    // An unstretched line ends at its plain width, measured with the default spacing.
    EXPECT_EQ(last.second, 100 + static_cast<int>(font->TextWidth("GG HH")));
    Clear(0, 0, 0);
    font->DrawTextWrapped("AAA BBB CCC DDD", 100, 200, 100, WRAP_RIGHT);
    EXPECT_EQ(Extent(105).second, 200);
    Clear(0, 0, 0);
    font->DrawTextWrapped("AB", 100, 200, 100, WRAP_CENTERED);
    // Centring "AB" between 100 and 200 starts it at (100 + 200 - 16) / 2 = 142.
    EXPECT_EQ(Extent(105).first, 142);
    // A last lone character is drawn, not lost.
    Clear(0, 0, 0);
    EXPECT_EQ(font->DrawTextWrapped("A", 100, 200, 100, WRAP_LEFT), 112);
    EXPECT_TRUE(RowDrawn(105));
}

TEST_P(FontTest, AFontWithoutItsPictureMeasuresButDrawsNothing) {
    // The picture file does not exist, yet measuring still works, because widths come from the
    // glyph table alone.
    KBitmapFont font("data/gfx/no-such-font.png", smallGlyphs);
    EXPECT_EQ(font.TextWidth("AB"), 16.0f);
    std::vector<uint32_t> before = Frame();
    font.DrawTextLeft("AB", 10, 10);
    font.DrawTextWrapped("AB CD EF", 10, 40, 10, WRAP_JUSTIFIED);
    EXPECT_EQ(Frame(), before);
    // The batch is still made, with room for 1024, even though the picture did not load.
    EXPECT_EQ(font.Batch()->Capacity(), 1024);
}

// Runs each FontTest case twice, with OpenGL and with the software renderer.
INSTANTIATE_FOR_BOTH_RENDERERS(FontTest);
