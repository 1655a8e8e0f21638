// SPDX-License-Identifier: GPL-3.0-or-later
/** @file soft_spans.h The software renderer's row loops: a run of pixels blended source
 *  over destination, in the widest vector form the CPU offers, picked once at start-up
 *  so that one binary runs on any x86-64. */
#pragma once
#include <cstddef>
#include <cstdint>

// Every form computes, per byte of the pixel (alpha too), exactly
//   out = (t + (t >> 8)) >> 8  with  t = s * a + d * (255 - a) + 128,
// a being the source's alpha (after the fade), so all forms draw the same pixels
// (tintedOver excepted, as it says).
struct SoftSpanKernels {
    // d[i] = s[i] over d[i], the source's alpha first multiplied by alpha (0..255).
    void (*over)(uint32_t* d, const uint32_t* s, int n, uint32_t alpha);
    // d[i] = colour over d[i].
    void (*overFill)(uint32_t* d, uint32_t colour, int n);
    // over, row after row of a w x h block (strides in pixels): one call a glyph.
    void (*overRect)(uint32_t* d, ptrdiff_t dStride, const uint32_t* s, ptrdiff_t sStride, int w,
                     int h, uint32_t alpha);
    // d[i] = s[i] times colour (0xAARRGGBB), then over d[i] with each product rounded
    // apart and the sum held at 255, as the general blend works the default factors.
    void (*tintedOver)(uint32_t* d, const uint32_t* s, int n, uint32_t colour);
    // tintedOver, row after row of a w x h block: one call a tinted glyph.
    void (*tintedOverRect)(uint32_t* d, ptrdiff_t dStride, const uint32_t* s, ptrdiff_t sStride,
                           int w, int h, uint32_t colour);
};

// x * y / 255 rounded, exact for bytes.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Source over destination on all four bytes at once, two bytes a 32-bit lane: the rule
// above in plain arithmetic.
inline uint32_t OverPacked(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24, ia = 255 - a;
    uint32_t rb = (s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((s >> 8) & 0x00ff00ffu) * a + ((d >> 8) & 0x00ff00ffu) * ia + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// The source's alpha times the draw's alpha (the colour is white).
inline uint32_t FadeAlpha(uint32_t s, uint32_t alpha) {
    return (Mul255(s >> 24, alpha) << 24) | (s & 0xffffff);
}

enum SpanLevel : int {
    SPAN_PLAIN = 0, // plain C++, any CPU
    SPAN_SSE2,      // every x86-64
    SPAN_AVX2,
    SPAN_LEVEL_COUNT,
};

// The widest form this CPU runs.
const SoftSpanKernels& SpanKernels();
// One form by its level; null when this CPU or build lacks it (for the tests).
const SoftSpanKernels* SpanKernelsAt(SpanLevel level);
