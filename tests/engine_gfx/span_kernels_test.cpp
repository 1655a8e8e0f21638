// SPDX-License-Identifier: GPL-3.0-or-later
/** @file span_kernels_test.cpp Every vector form of the software renderer's row loops
 *  blends exactly as the rule says, pixel for pixel and byte for byte, at every row length,
 *  and touches nothing outside its row. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/soft_spans.h"

namespace {

// The rule written out byte by byte: out = (t + (t >> 8)) >> 8 with
// t = s * a + d * (255 - a) + 128, a the source alpha after the fade.
uint32_t RoundedProduct(uint32_t x, uint32_t y) {
    // Approximates x * y / 255 rounded to nearest. Adding 128 rounds, and adding t >> 8 before the
    // final shift corrects for dividing by 256 rather than 255. Example: x = y = 255 gives t =
    // 65153, t >> 8 = 254, and (65153 + 254) >> 8 = 255. x = 200, y = 200 gives t = 40128, and
    // (40128 + 156) >> 8 = 157, the rounded value of 156.86.
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// The source alpha is first faded by the global alpha, and that faded value weights every byte,
// alpha included. With alpha 255 the source alpha is unchanged, because RoundedProduct(x, 255) is
// x.
uint32_t ExpectedOver(uint32_t s, uint32_t d, uint32_t alpha) {
    uint32_t a = RoundedProduct(s >> 24, alpha);
    // Putting the faded alpha into the source makes its alpha byte blend like a colour byte: a * a
    // plus the destination alpha times 255 - a.
    s = (a << 24) | (s & 0xffffff);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Both weights sum to 255, so t is at most 255 * 255 + 128 = 65153 and the result fits a
        // byte without clamping. This is one rounding of the whole sum, unlike the tinted rule.
        uint32_t t = ((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255 - a) + 128;
        out |= ((t + (t >> 8)) >> 8) << shift;
    }
    return out;
}

// A tinted texel by the general blend: the tint, then each product rounded apart and
// the sum held at 255.
uint32_t ExpectedTintedOver(uint32_t s, uint32_t d, uint32_t colour) {
    // Each of the four bytes, alpha included, is scaled by the matching byte of the colour. A 0x00
    // colour alpha therefore makes the tinted texel fully clear.
    uint32_t tinted = 0;
    for (int shift = 0; shift < 32; shift += 8)
        tinted |= RoundedProduct((s >> shift) & 0xff, (colour >> shift) & 0xff) << shift;
    uint32_t a = tinted >> 24, out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Each of the two products is rounded on its own before adding, so a result may differ by
        // one from the single rounding used in ExpectedOver.
        uint32_t c = RoundedProduct((tinted >> shift) & 0xff, a) +
                     RoundedProduct((d >> shift) & 0xff, 255 - a);
        out |= std::min(c, 255u) << shift;
    }
    return out;
}

// Texels of the kinds the fast paths tell apart: all clear, all opaque, clear and opaque
// mixed (fonts), any alpha.
enum TexelKind { CLEAR, OPAQUE, CLEAR_OR_OPAQUE, ANY_ALPHA, TEXEL_KIND_COUNT };

// rgb and alpha are always drawn first, and CLEAR_OR_OPAQUE draws once more to pick 0 or 255.
uint32_t Texel(std::mt19937& random, TexelKind kind) {
    uint32_t rgb = random() & 0xffffff, alpha = random() & 0xff;
    switch (kind) {
        case CLEAR: alpha = 0; break;
        case OPAQUE: alpha = 255; break;
        case CLEAR_OR_OPAQUE: alpha = (random() & 1) ? 255 : 0; break;
        default: break;
    }
    return (alpha << 24) | rgb;
}

// Only the levels for which SpanKernelsAt returns a table are kept, so each test below runs once
// per form this machine offers.
std::vector<const SoftSpanKernels*> AvailableForms() {
    std::vector<const SoftSpanKernels*> forms;
    for (int level = 0; level < SPAN_LEVEL_COUNT; ++level)
        if (const SoftSpanKernels* k = SpanKernelsAt(static_cast<SpanLevel>(level)))
            forms.push_back(k);
    return forms;
}

// Each row is written GUARD pixels into a larger buffer prefilled with GUARD_PIXEL. A write before
// or after the row then shows as a changed guard pixel.
constexpr int GUARD = 9; // pixels either side of the row that must stay as they were
constexpr uint32_t GUARD_PIXEL = 0x5a5a5a5au;

} // namespace

// The plain form must exist at every level, and the chosen table must fill all five entries, since
// callers use them without checking.
TEST(SpanKernels, ThePlainFormAndTheChosenOneAreAlwaysThere) {
    ASSERT_NE(SpanKernelsAt(SPAN_PLAIN), nullptr);
    const SoftSpanKernels& best = SpanKernels();
    EXPECT_NE(best.over, nullptr);
    EXPECT_NE(best.overFill, nullptr);
    EXPECT_NE(best.overRect, nullptr);
    EXPECT_NE(best.tintedOver, nullptr);
    EXPECT_NE(best.tintedOverRect, nullptr);
#if defined(__x86_64__)
    EXPECT_NE(SpanKernelsAt(SPAN_SSE2), nullptr) << "every x86-64 has SSE2";
#endif
}

// Every form is run over lengths 0 to 37, every texel kind and six global alphas: none (0), full
// (255), the edges 1 and 254, and two middle values. Length 0 checks only that nothing is written.
TEST(SpanKernels, OverBlendsEveryRowLengthAndAlphaByTheRule) {
    std::mt19937 random(5);
    const uint32_t alphas[] = {255, 0, 1, 128, 153, 254};
    for (const SoftSpanKernels* form : AvailableForms()) {
        for (int n = 0; n <= 37; ++n) {
            for (int kind = 0; kind < TEXEL_KIND_COUNT; ++kind) {
                for (uint32_t alpha : alphas) {
                    std::vector<uint32_t> s(n), d(n + 2 * GUARD, GUARD_PIXEL);
                    for (uint32_t& t : s) t = Texel(random, static_cast<TexelKind>(kind));
                    for (int i = 0; i < n; ++i) d[GUARD + i] = random();
                    // The destination is blended in place, so its old pixels are kept to compute
                    // the expected values.
                    std::vector<uint32_t> before = d;
                    form->over(d.data() + GUARD, s.data(), n, alpha);
                    for (int i = 0; i < n; ++i)
                        ASSERT_EQ(d[GUARD + i], ExpectedOver(s[i], before[GUARD + i], alpha))
                            << "form " << form << " length " << n << " pixel " << i << " kind "
                            << kind << " alpha " << alpha;
                    // Both guard bands are checked after every call, at every length.
                    for (int i = 0; i < GUARD; ++i) {
                        ASSERT_EQ(d[i], GUARD_PIXEL) << "wrote before the row, length " << n;
                        ASSERT_EQ(d[GUARD + n + i], GUARD_PIXEL)
                            << "wrote past the row, length " << n;
                    }
                }
            }
        }
    }
}

// A fill blends one colour over the row with no global fade, so it must equal ExpectedOver with
// alpha 255. The colours cover half (0x80), clear (0x00, which leaves the destination as it was),
// opaque (0xff, which replaces it) and the near edges 0x01 and 0xc0.
TEST(SpanKernels, OverFillBlendsOneColourByTheRule) {
    std::mt19937 random(11);
    const uint32_t colours[] = {0x80336699u, 0x00ffffffu, 0xff102030u, 0x01fefefeu, 0xc0000000u};
    for (const SoftSpanKernels* form : AvailableForms()) {
        for (int n = 0; n <= 37; ++n) {
            for (uint32_t colour : colours) {
                std::vector<uint32_t> d(n + 2 * GUARD, GUARD_PIXEL);
                for (int i = 0; i < n; ++i) d[GUARD + i] = random();
                std::vector<uint32_t> before = d;
                form->overFill(d.data() + GUARD, colour, n);
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(d[GUARD + i], ExpectedOver(colour, before[GUARD + i], 255))
                        << "length " << n << " pixel " << i;
                for (int i = 0; i < GUARD; ++i) {
                    ASSERT_EQ(d[i], GUARD_PIXEL);
                    ASSERT_EQ(d[GUARD + n + i], GUARD_PIXEL);
                }
            }
        }
    }
}

// The block is w by 7 pixels at (5, 2) in a 40-wide frame. It reads from (3, 4) in a 32-wide
// texture. The two strides differ, so each row must advance by its own stride. Every pixel of the
// frame is compared, and those outside the block must be unchanged.
TEST(SpanKernels, OverRectBlendsEachRowOfTheBlockAndNothingBeside) {
    std::mt19937 random(17);
    constexpr int FRAME_W = 40, FRAME_H = 12, TEXTURE_SIDE = 32;
    for (const SoftSpanKernels* form : AvailableForms()) {
        for (int w : {1, 3, 4, 7, 9, 16, 23}) {
            std::vector<uint32_t> texture(TEXTURE_SIDE * TEXTURE_SIDE);
            for (uint32_t& t : texture) t = Texel(random, CLEAR_OR_OPAQUE);
            std::vector<uint32_t> frame(FRAME_W * FRAME_H);
            for (uint32_t& p : frame) p = random();
            std::vector<uint32_t> before = frame;
            constexpr int X = 5, Y = 2, H = 7, TX = 3, TY = 4;
            form->overRect(frame.data() + Y * FRAME_W + X, FRAME_W,
                           texture.data() + TY * TEXTURE_SIDE + TX, TEXTURE_SIDE, w, H, 200);
            for (int y = 0; y < FRAME_H; ++y)
                for (int x = 0; x < FRAME_W; ++x) {
                    bool inside = x >= X && x < X + w && y >= Y && y < Y + H;
                    // Frame pixel (X, Y) pairs with texel index TY * 32 + TX = 131, and each step
                    // right or down moves both by one. The widest block, 23, reaches texture
                    // column 25, within the 32-texel row.
                    uint32_t expected =
                        inside ? ExpectedOver(texture[(TY + y - Y) * TEXTURE_SIDE + TX + x - X],
                                              before[y * FRAME_W + x], 200)
                               : before[y * FRAME_W + x];
                    ASSERT_EQ(frame[y * FRAME_W + x], expected)
                        << "width " << w << " at " << x << "," << y;
                }
        }
    }
}

// Colour 0x00ff00ff has zero alpha, so the destination must stay as it was. 0xff000000 keeps only
// the source alpha over black, and 0x80ffffff halves the alpha alone.
TEST(SpanKernels, TintedOverBlendsByTheGeneralRule) {
    std::mt19937 random(23);
    const uint32_t colours[] = {0xffff8040u, 0x80ffffffu, 0xcc336699u, 0x00ff00ffu, 0xff000000u};
    for (const SoftSpanKernels* form : AvailableForms()) {
        for (int n = 0; n <= 37; ++n) {
            for (int kind = 0; kind < TEXEL_KIND_COUNT; ++kind) {
                for (uint32_t colour : colours) {
                    std::vector<uint32_t> s(n), d(n + 2 * GUARD, GUARD_PIXEL);
                    for (uint32_t& t : s) t = Texel(random, static_cast<TexelKind>(kind));
                    for (int i = 0; i < n; ++i) d[GUARD + i] = random();
                    std::vector<uint32_t> before = d;
                    form->tintedOver(d.data() + GUARD, s.data(), n, colour);
                    for (int i = 0; i < n; ++i)
                        ASSERT_EQ(d[GUARD + i], ExpectedTintedOver(s[i], before[GUARD + i], colour))
                            << "length " << n << " pixel " << i << " colour " << std::hex << colour;
                    for (int i = 0; i < GUARD; ++i) {
                        ASSERT_EQ(d[i], GUARD_PIXEL);
                        ASSERT_EQ(d[GUARD + n + i], GUARD_PIXEL);
                    }
                }
            }
        }
    }
}

// Widths around 4 and 8 are added here (5 and 8) beside the ones the plain rectangle test uses.
// This exercises rows that end just past or exactly at a multiple of those counts.
TEST(SpanKernels, TintedOverRectBlendsEachRowOfTheBlockAndNothingBeside) {
    std::mt19937 random(29);
    constexpr int FRAME_W = 40, FRAME_H = 12, TEXTURE_SIDE = 32;
    const uint32_t colours[] = {0xffff8040u, 0xcc336699u, 0x00ff00ffu};
    for (const SoftSpanKernels* form : AvailableForms()) {
        for (int kind = 0; kind < TEXEL_KIND_COUNT; ++kind) {
            for (uint32_t colour : colours) {
                for (int w : {1, 3, 4, 5, 7, 8, 9, 16, 23}) {
                    std::vector<uint32_t> texture(TEXTURE_SIDE * TEXTURE_SIDE);
                    for (uint32_t& t : texture) t = Texel(random, static_cast<TexelKind>(kind));
                    std::vector<uint32_t> frame(FRAME_W * FRAME_H);
                    for (uint32_t& p : frame) p = random();
                    std::vector<uint32_t> before = frame;
                    constexpr int X = 5, Y = 2, H = 7, TX = 3, TY = 4;
                    form->tintedOverRect(frame.data() + Y * FRAME_W + X, FRAME_W,
                                         texture.data() + TY * TEXTURE_SIDE + TX, TEXTURE_SIDE, w,
                                         H, colour);
                    for (int y = 0; y < FRAME_H; ++y)
                        for (int x = 0; x < FRAME_W; ++x) {
                            bool inside = x >= X && x < X + w && y >= Y && y < Y + H;
                            uint32_t expected =
                                inside ? ExpectedTintedOver(
                                             texture[(TY + y - Y) * TEXTURE_SIDE + TX + x - X],
                                             before[y * FRAME_W + x], colour)
                                       : before[y * FRAME_W + x];
                            ASSERT_EQ(frame[y * FRAME_W + x], expected)
                                << "width " << w << " kind " << kind << " at " << x << "," << y;
                        }
                }
            }
        }
    }
}
