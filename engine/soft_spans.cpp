// SPDX-License-Identifier: GPL-3.0-or-later
/** @file soft_spans.cpp Source-over rows in plain C++, SSE2 and AVX2. The vector forms
 *  work on bytes widened to 16 bits: s * a + d * (255 - a) + 128 stays below 65536, so the
 *  rounding is the plain form's, bit for bit. */
#include "engine/soft_spans.h"

#include <cstddef>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Set only for x86-64 builds with a GCC-compatible compiler; the SSE2 and AVX2 kernels, the
// intrinsics and the runtime CPU check below exist only then, and elsewhere only the plain kernels
// can be chosen.
#define KORVANTA_X86 1
#endif

namespace {

// ---- plain C++ ----

void OverPlain(uint32_t* d, const uint32_t* s, int n, uint32_t alpha) {
    // At the draw's full alpha each texel keeps its own alpha, so an opaque texel can be copied
    // and a clear one skipped; any other alpha sends every texel through FadeAlpha and OverPacked
    // with no shortcut.
    if (alpha == 255) {
        for (int i = 0; i < n; ++i) {
            uint32_t a = s[i] >> 24;
            // Opaque and clear texels are common (fonts, sprites) and need no arithmetic.
            d[i] = a == 255 ? s[i] : (a == 0 ? d[i] : OverPacked(s[i], d[i]));
        }
    } else {
        for (int i = 0; i < n; ++i) d[i] = OverPacked(FadeAlpha(s[i], alpha), d[i]);
    }
}

void OverFillPlain(uint32_t* d, uint32_t colour, int n) {
    for (int i = 0; i < n; ++i) d[i] = OverPacked(colour, d[i]);
}

// Rows are dStride and sStride uint32_t elements apart, not bytes, so a sub-rectangle of a wider
// buffer can be walked; a w or h of zero writes nothing.
void OverRectPlain(uint32_t* d, ptrdiff_t dStride, const uint32_t* s, ptrdiff_t sStride, int w,
                   int h, uint32_t alpha) {
    for (int y = 0; y < h; ++y, d += dStride, s += sStride) OverPlain(d, s, w, alpha);
}

// A tinted texel blended as the general rule blends it: each product rounded apart.
inline uint32_t TintedOverPixel(uint32_t s, uint32_t d, uint32_t colour) {
    // The tint multiplies all four channels, alpha included, each rounded by Mul255; the tinted
    // alpha then weighs both the source and the frame.
    uint32_t tinted = 0;
    for (int shift = 0; shift < 32; shift += 8)
        tinted |= Mul255((s >> shift) & 0xff, (colour >> shift) & 0xff) << shift;
    uint32_t a = tinted >> 24, out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Both products are rounded before they are added, as the vector forms' separate
        // Round255x4 calls round them, and the sum is held to one byte before it is shifted into
        // place.
        uint32_t c = Mul255((tinted >> shift) & 0xff, a) + Mul255((d >> shift) & 0xff, 255 - a);
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

void TintedOverPlain(uint32_t* d, const uint32_t* s, int n, uint32_t colour) {
    for (int i = 0; i < n; ++i) d[i] = TintedOverPixel(s[i], d[i], colour);
}

void TintedOverRectPlain(uint32_t* d, ptrdiff_t dStride, const uint32_t* s, ptrdiff_t sStride,
                         int w, int h, uint32_t colour) {
    for (int y = 0; y < h; ++y, d += dStride, s += sStride) TintedOverPlain(d, s, w, colour);
}

// The three tables list their kernels in the same order, which aggregate initialisation matches to
// SoftSpanKernels' members in declaration order.
constexpr SoftSpanKernels plainKernels = {OverPlain, OverFillPlain, OverRectPlain, TintedOverPlain,
                                          TintedOverRectPlain};

#ifdef KORVANTA_X86

// ---- SSE2: four pixels at a time ----

// (t + (t >> 8)) >> 8 on 16-bit lanes.
inline __m128i Round255x4(__m128i t) {
    // Division by 255 with rounding, when t already holds the +128: 255 * 255 + 128 = 65153, 65153
    // >> 8 = 254, 65153 + 254 = 65407, and 65407 >> 8 = 255. The largest sum, 65407, still fits a
    // 16-bit lane.
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha copied into its four 16-bit lanes.
inline __m128i SpreadAlpha4(__m128i wide) {
    // The 0xff pattern picks lane 3 four times in the low half and lane 7 four times in the high
    // half; with pixels as 0xAARRGGBB, byte 3, which is lane 3 or 7 once widened, is alpha.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xff), 0xff);
}

// Two pixels widened to 16 bits: s over d with s's own alpha (faded by alpha16 unless
// it is null).
inline __m128i OverWide4(__m128i s, __m128i d, const __m128i* alpha16) {
    const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    __m128i a = SpreadAlpha4(s);
    if (alpha16) {
        // The texel's alpha times the draw's alpha over 255, rounded: an opaque texel with a fade
        // of 128 gives 255 * 128 + 128 = 32768, which rounds to 128.
        a = Round255x4(_mm_add_epi16(_mm_mullo_epi16(a, *alpha16), c128));
        // the faded alpha takes the place of the source's own (lanes 3 and 7)
        const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        s = _mm_or_si128(_mm_and_si128(alphaLanes, a), _mm_andnot_si128(alphaLanes, s));
    }
    // Per lane s * a + d * (255 - a) is at most 255 * 255 = 65025, so the low 16 bits of each
    // product lose nothing; in the alpha lanes the result is a * a + dA * (255 - a), over 255.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(c255, a)));
    return Round255x4(_mm_add_epi16(t, c128));
}

inline __m128i Over4(__m128i s, __m128i d, const __m128i* alpha16) {
    const __m128i zero = _mm_setzero_si128();
    // Unpacking against zero widens pixels 0 and 1 into lo and pixels 2 and 3 into hi, and the
    // saturating pack puts them back in order; every result already fits a byte.
    __m128i lo = OverWide4(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alpha16);
    __m128i hi = OverWide4(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alpha16);
    return _mm_packus_epi16(lo, hi);
}

// One group of four, as OverGroup8.
inline void OverGroup4(uint32_t* d, __m128i sv, __m128i dv, const __m128i* alpha16) {
    __m128i* at = reinterpret_cast<__m128i*>(d);
    if (!alpha16) {
        // Each pixel's alpha is shifted to its low byte and compared per 32-bit pixel, so every
        // mask pixel is all ones or all zeros and movemask gives 0xffff only when all four pixels
        // match.
        __m128i a = _mm_srli_epi32(sv, 24);
        __m128i opaque = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
        __m128i clear = _mm_cmpeq_epi32(a, _mm_setzero_si128());
        // Only a full-alpha draw takes these shortcuts: an all-clear group is left with no store,
        // and an all opaque-or-clear group selects texel or frame per pixel, as the blend gives at
        // alpha 255 or 0.
        if (_mm_movemask_epi8(clear) == 0xffff) return;
        if (_mm_movemask_epi8(_mm_or_si128(opaque, clear)) == 0xffff) {
            _mm_storeu_si128(at,
                             _mm_or_si128(_mm_and_si128(opaque, sv), _mm_andnot_si128(opaque, dv)));
            return;
        }
    }
    _mm_storeu_si128(at, Over4(sv, dv, alpha16));
}

// As OverRowAvx2: the last group overlaps and is worked out from the frame as it was.
void OverSse2(uint32_t* d, const uint32_t* s, int n, uint32_t alpha) {
    // Fewer than four pixels can't fill one 128-bit load, so they go to the plain form.
    if (n < 4) {
        OverPlain(d, s, n, alpha);
        return;
    }
    const __m128i alpha16 = _mm_set1_epi16(static_cast<short>(alpha));
    // A null fade tells OverGroup4 that the texels keep their own alpha and that its opaque and
    // clear shortcuts may run.
    const __m128i* fade = alpha == 255 ? nullptr : &alpha16;
    // Read before the loop stores anything: with n = 6 the loop writes pixels 0 to 3, and the tail
    // group at d + 2 must blend pixels 2 and 3 from their old frame values, or they would be
    // blended twice; it then stores the same values there again.
    __m128i sLast = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 4));
    __m128i dLast = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + n - 4));
    int i = 0;
    for (; i + 4 <= n; i += 4)
        OverGroup4(d + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)),
                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)), fade);
    // Runs only when n isn't a multiple of four; the group at d + n - 4 overlaps the last whole
    // one.
    if (i < n) OverGroup4(d + n - 4, sLast, dLast, fade);
}

void OverFillSse2(uint32_t* d, uint32_t colour, int n) {
    const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128);
    // The colour fills all four 32-bit lanes, and unpacking the low half gives two widened copies,
    // so base and ia serve both widened halves of every group.
    __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    __m128i a = SpreadAlpha4(s);
    __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // colour * alpha + 128 is the same for every pixel, so only the frame's share is multiplied
    // inside the loop.
    __m128i base = _mm_add_epi16(_mm_mullo_epi16(s, a), c128);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(d + i);
        __m128i dv = _mm_loadu_si128(at);
        __m128i lo =
            Round255x4(_mm_add_epi16(base, _mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), ia)));
        __m128i hi =
            Round255x4(_mm_add_epi16(base, _mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), ia)));
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
    // The remaining zero to three pixels; when n - i is zero the plain loop does nothing.
    OverFillPlain(d + i, colour, n - i);
}

void OverRectSse2(uint32_t* d, ptrdiff_t dStride, const uint32_t* s, ptrdiff_t sStride, int w,
                  int h, uint32_t alpha) {
    for (int y = 0; y < h; ++y, d += dStride, s += sStride) OverSse2(d, s, w, alpha);
}

// Two tinted pixels widened to 16 bits.
inline __m128i TintedOverWide4(__m128i s, __m128i d, __m128i tint) {
    const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    // Tinting comes first, with its own rounding, and the tinted alpha is taken after it, in the
    // same order and with the same roundings as TintedOverPixel.
    s = Round255x4(_mm_add_epi16(_mm_mullo_epi16(s, tint), c128));
    __m128i a = SpreadAlpha4(s);
    // The source and frame shares are rounded apart, so their sum can need the clamp; it is at
    // most 510 and fits the 16-bit lane.
    __m128i source = Round255x4(_mm_add_epi16(_mm_mullo_epi16(s, a), c128));
    __m128i destination =
        Round255x4(_mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(c255, a)), c128));
    return _mm_add_epi16(source, destination); // the pack below clamps at 255
}

void TintedOverSse2(uint32_t* d, const uint32_t* s, int n, uint32_t colour) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    int i = 0;
    // Whole groups of four with no opaque or clear shortcuts, then at most three pixels in the
    // plain form.
    for (; i + 4 <= n; i += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(d + i);
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dv = _mm_loadu_si128(at);
        __m128i lo =
            TintedOverWide4(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero), tint);
        __m128i hi =
            TintedOverWide4(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero), tint);
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
    TintedOverPlain(d + i, s + i, n - i, colour);
}

// Four tinted texels onto the frame. Clear texels leave the frame as it is; with an opaque
// colour, opaque texels replace it with the tinted texel, and only groups with anything
// between are blended.
inline void TintedOverGroup4(uint32_t* d, __m128i sv, __m128i dv, __m128i tint, bool opaqueTint) {
    const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128);
    // A texel of alpha 0 tints to alpha 0 whatever the colour, and the frame times 255 rounds back
    // unchanged, so an all-clear group needs no store.
    __m128i a = _mm_srli_epi32(sv, 24);
    __m128i clear = _mm_cmpeq_epi32(a, zero);
    if (_mm_movemask_epi8(clear) == 0xffff) return;
    __m128i* at = reinterpret_cast<__m128i*>(d);
    __m128i sl = _mm_unpacklo_epi8(sv, zero), sh = _mm_unpackhi_epi8(sv, zero);
    // Only an opaque colour keeps an opaque texel opaque after tinting, since 255 * 255 rounds
    // back to 255, so only then may a tinted texel simply replace the frame.
    if (opaqueTint) {
        __m128i opaque = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
        if (_mm_movemask_epi8(_mm_or_si128(opaque, clear)) == 0xffff) {
            // The tinted texel on its own, without the source and frame products: at alpha 255 the
            // frame's share is zero and the source's share rounds back to the tinted value.
            __m128i tinted =
                _mm_packus_epi16(Round255x4(_mm_add_epi16(_mm_mullo_epi16(sl, tint), c128)),
                                 Round255x4(_mm_add_epi16(_mm_mullo_epi16(sh, tint), c128)));
            _mm_storeu_si128(
                at, _mm_or_si128(_mm_and_si128(opaque, tinted), _mm_andnot_si128(opaque, dv)));
            return;
        }
    }
    __m128i lo = TintedOverWide4(sl, _mm_unpacklo_epi8(dv, zero), tint);
    __m128i hi = TintedOverWide4(sh, _mm_unpackhi_epi8(dv, zero), tint);
    _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
}

// A row of four or more, the last group overlapping the one before it as in OverRowAvx2.
inline void TintedOverRowSse2(uint32_t* d, const uint32_t* s, int n, __m128i tint, bool opaqueTint,
                              uint32_t colour) {
    // Below four pixels there is no whole group to overlap, so the plain form takes the row.
    if (n < 4) {
        TintedOverPlain(d, s, n, colour);
        return;
    }
    // Loaded before the loop writes, for the same reason as in OverSse2.
    __m128i sLast = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 4));
    __m128i dLast = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + n - 4));
    int i = 0;
    for (; i + 4 <= n; i += 4)
        TintedOverGroup4(d + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)), tint,
                         opaqueTint);
    if (i < n) TintedOverGroup4(d + n - 4, sLast, dLast, tint, opaqueTint);
}

void TintedOverRectSse2(uint32_t* d, ptrdiff_t dStride, const uint32_t* s, ptrdiff_t sStride, int w,
                        int h, uint32_t colour) {
    const __m128i tint =
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
    // Computed once for the rectangle and passed to every row, together with colour for rows that
    // fall back to the plain form.
    const bool opaqueTint = colour >> 24 == 255;
    for (int y = 0; y < h; ++y, d += dStride, s += sStride)
        TintedOverRowSse2(d, s, w, tint, opaqueTint, colour);
}

constexpr SoftSpanKernels sse2Kernels = {OverSse2, OverFillSse2, OverRectSse2, TintedOverSse2,
                                         TintedOverRectSse2};

// ---- AVX2: eight pixels at a time, the last few through a lane mask ----

#define KORVANTA_AVX2 __attribute__((target("avx2")))

// The AVX2 helpers repeat the SSE2 ones on 256 bits; their shifts and shuffles act within each
// 128-bit half, which is where each pixel's four lanes lie.
KORVANTA_AVX2 inline __m256i Round255x8(__m256i t) {
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

KORVANTA_AVX2 inline __m256i SpreadAlpha8(__m256i wide) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(wide, 0xff), 0xff);
}

KORVANTA_AVX2 inline __m256i OverWide8(__m256i s, __m256i d, const __m256i* alpha16) {
    const __m256i c255 = _mm256_set1_epi16(255), c128 = _mm256_set1_epi16(128);
    __m256i a = SpreadAlpha8(s);
    if (alpha16) {
        a = Round255x8(_mm256_add_epi16(_mm256_mullo_epi16(a, *alpha16), c128));
        // Mask 0x88 picks lanes 3 and 7 of each 128-bit half, the alpha lanes of the four widened
        // pixels.
        s = _mm256_blend_epi16(s, a, 0x88); // the faded alpha in place of the source's
    }
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(s, a),
                                 _mm256_mullo_epi16(d, _mm256_sub_epi16(c255, a)));
    return Round255x8(_mm256_add_epi16(t, c128));
}

KORVANTA_AVX2 inline __m256i Over8(__m256i s, __m256i d, const __m256i* alpha16) {
    const __m256i zero = _mm256_setzero_si256();
    // In 256 bits, unpack and pack work within each 128-bit half: lo holds pixels 0, 1, 4 and 5,
    // hi holds 2, 3, 6 and 7, and the pack restores the order 0 to 7.
    __m256i lo = OverWide8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), alpha16);
    __m256i hi = OverWide8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), alpha16);
    return _mm256_packus_epi16(lo, hi);
}

// One group of eight texels: at the draw's full alpha (no alpha16) clear texels leave the
// frame as it is, opaque ones replace it, and only a group with anything between is
// blended.
KORVANTA_AVX2 inline void OverGroup8(uint32_t* d, __m256i sv, __m256i dv, const __m256i* alpha16) {
    __m256i* at = reinterpret_cast<__m256i*>(d);
    if (!alpha16) {
        __m256i a = _mm256_srli_epi32(sv, 24);
        __m256i opaque = _mm256_cmpeq_epi32(a, _mm256_set1_epi32(255));
        __m256i clear = _mm256_cmpeq_epi32(a, _mm256_setzero_si256());
        if (_mm256_movemask_epi8(clear) == -1) return;
        if (_mm256_movemask_epi8(_mm256_or_si256(opaque, clear)) == -1) {
            // blendv takes each byte from sv where opaque is all ones and from dv otherwise.
            _mm256_storeu_si256(at, _mm256_blendv_epi8(dv, sv, opaque));
            return;
        }
    } else if (_mm256_movemask_epi8(
                   _mm256_cmpeq_epi32(_mm256_srli_epi32(sv, 24), _mm256_set1_epi32(255))) == -1) {
        // An opaque picture drawn translucent (the panels): every texel's alpha becomes
        // the draw's own, so the weights are the same for the whole group.
        const __m256i zero = _mm256_setzero_si256(), c128 = _mm256_set1_epi16(128);
        // For an opaque texel the faded alpha is Round255(255 * alpha + 128), which is alpha
        // itself (alpha 128: 32768 rounds to 128), so the draw's alpha is used directly and the
        // result matches the general path.
        __m256i a = *alpha16, ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
        __m256i sl = _mm256_blend_epi16(_mm256_unpacklo_epi8(sv, zero), a, 0x88);
        __m256i sh = _mm256_blend_epi16(_mm256_unpackhi_epi8(sv, zero), a, 0x88);
        __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(sl, a),
                                      _mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), ia));
        __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(sh, a),
                                      _mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), ia));
        _mm256_storeu_si256(at, _mm256_packus_epi16(Round255x8(_mm256_add_epi16(lo, c128)),
                                                    Round255x8(_mm256_add_epi16(hi, c128))));
        return;
    }
    _mm256_storeu_si256(at, Over8(sv, dv, alpha16));
}

// A row of eight or more: the last group overlaps the one before it and is worked out
// from the frame as it was before the row, so the pixels both groups hold come out the
// same either way and no lane mask or pixel-by-pixel tail is needed.
KORVANTA_AVX2 inline void OverRowAvx2(uint32_t* d, const uint32_t* s, int n, uint32_t alpha) {
    // Rows under eight go to the SSE2 form, which in turn sends rows under four to the plain one.
    if (n < 8) {
        OverSse2(d, s, n, alpha);
        return;
    }
    const __m256i alpha16 = _mm256_set1_epi16(static_cast<short>(alpha));
    const __m256i* fade = alpha == 255 ? nullptr : &alpha16;
    __m256i sLast = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + n - 8));
    __m256i dLast = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + n - 8));
    int i = 0;
    for (; i + 8 <= n; i += 8)
        OverGroup8(d + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)),
                   _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i)), fade);
    if (i < n) OverGroup8(d + n - 8, sLast, dLast, fade);
}

KORVANTA_AVX2 void OverAvx2(uint32_t* d, const uint32_t* s, int n, uint32_t alpha) {
    OverRowAvx2(d, s, n, alpha);
}

KORVANTA_AVX2 void OverRectAvx2(uint32_t* d, ptrdiff_t dStride, const uint32_t* s,
                                ptrdiff_t sStride, int w, int h, uint32_t alpha) {
    for (int y = 0; y < h; ++y, d += dStride, s += sStride) OverRowAvx2(d, s, w, alpha);
}

// A fixed colour over eight pixels: base is colour * alpha + 128 and ia 255 - alpha,
// both widened.
KORVANTA_AVX2 inline __m256i FillOver8(__m256i dv, __m256i base, __m256i ia) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), ia);
    __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), ia);
    return _mm256_packus_epi16(Round255x8(_mm256_add_epi16(base, lo)),
                               Round255x8(_mm256_add_epi16(base, hi)));
}

KORVANTA_AVX2 void OverFillAvx2(uint32_t* d, uint32_t colour, int n) {
    const __m256i zero = _mm256_setzero_si256(), c128 = _mm256_set1_epi16(128);
    // set1 followed by unpacklo gives two widened copies of the colour in each 128-bit half, since
    // unpack works per half.
    __m256i s = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
    __m256i a = SpreadAlpha8(s);
    __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    __m256i base = _mm256_add_epi16(_mm256_mullo_epi16(s, a), c128);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* at = reinterpret_cast<__m256i*>(d + i);
        _mm256_storeu_si256(at, FillOver8(_mm256_loadu_si256(at), base, ia));
    }
    // The tail of one to seven pixels goes to OverFillSse2, which takes four at a time and leaves
    // the rest to the plain form: n = 13 is eight here, four there and one in the plain loop.
    if (i < n) OverFillSse2(d + i, colour, n - i);
}

KORVANTA_AVX2 inline __m256i TintedOverWide8(__m256i s, __m256i d, __m256i tint) {
    const __m256i c255 = _mm256_set1_epi16(255), c128 = _mm256_set1_epi16(128);
    s = Round255x8(_mm256_add_epi16(_mm256_mullo_epi16(s, tint), c128));
    __m256i a = SpreadAlpha8(s);
    __m256i source = Round255x8(_mm256_add_epi16(_mm256_mullo_epi16(s, a), c128));
    __m256i destination =
        Round255x8(_mm256_add_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(c255, a)), c128));
    return _mm256_add_epi16(source, destination);
}

KORVANTA_AVX2 void TintedOverAvx2(uint32_t* d, const uint32_t* s, int n, uint32_t colour) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* at = reinterpret_cast<__m256i*>(d + i);
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i dv = _mm256_loadu_si256(at);
        __m256i lo =
            TintedOverWide8(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero), tint);
        __m256i hi =
            TintedOverWide8(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero), tint);
        _mm256_storeu_si256(at, _mm256_packus_epi16(lo, hi));
    }
    // The tail of up to seven pixels goes to TintedOverSse2, as the fill's tail goes to
    // OverFillSse2.
    if (i < n) TintedOverSse2(d + i, s + i, n - i, colour);
}

// Eight tinted texels onto the frame, as TintedOverGroup4.
KORVANTA_AVX2 inline void TintedOverGroup8(uint32_t* d, __m256i sv, __m256i dv, __m256i tint,
                                           bool opaqueTint) {
    const __m256i zero = _mm256_setzero_si256(), c128 = _mm256_set1_epi16(128);
    __m256i a = _mm256_srli_epi32(sv, 24);
    __m256i clear = _mm256_cmpeq_epi32(a, zero);
    if (_mm256_movemask_epi8(clear) == -1) return;
    __m256i* at = reinterpret_cast<__m256i*>(d);
    __m256i sl = _mm256_unpacklo_epi8(sv, zero), sh = _mm256_unpackhi_epi8(sv, zero);
    if (opaqueTint) {
        __m256i opaque = _mm256_cmpeq_epi32(a, _mm256_set1_epi32(255));
        if (_mm256_movemask_epi8(_mm256_or_si256(opaque, clear)) == -1) {
            __m256i tinted = _mm256_packus_epi16(
                Round255x8(_mm256_add_epi16(_mm256_mullo_epi16(sl, tint), c128)),
                Round255x8(_mm256_add_epi16(_mm256_mullo_epi16(sh, tint), c128)));
            // blendv keeps the frame byte for clear texels and takes the tinted byte for opaque
            // ones.
            _mm256_storeu_si256(at, _mm256_blendv_epi8(dv, tinted, opaque));
            return;
        }
    }
    __m256i lo = TintedOverWide8(sl, _mm256_unpacklo_epi8(dv, zero), tint);
    __m256i hi = TintedOverWide8(sh, _mm256_unpackhi_epi8(dv, zero), tint);
    _mm256_storeu_si256(at, _mm256_packus_epi16(lo, hi));
}

KORVANTA_AVX2 void TintedOverRectAvx2(uint32_t* d, ptrdiff_t dStride, const uint32_t* s,
                                      ptrdiff_t sStride, int w, int h, uint32_t colour) {
    const bool opaqueTint = colour >> 24 == 255;
    // Rows under eight pixels hold no 256-bit group, so every row runs on 128 bits, and
    // TintedOverRowSse2 sends rows under four to the plain form.
    if (w < 8) {
        const __m128i tint4 =
            _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
        for (int y = 0; y < h; ++y, d += dStride, s += sStride)
            TintedOverRowSse2(d, s, w, tint4, opaqueTint, colour);
        return;
    }
    const __m256i tint =
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), _mm256_setzero_si256());
    for (int y = 0; y < h; ++y, d += dStride, s += sStride) {
        // The last group overlaps the one before it, worked out from the frame as it was.
        __m256i sLast = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + w - 8));
        __m256i dLast = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + w - 8));
        int i = 0;
        for (; i + 8 <= w; i += 8)
            TintedOverGroup8(d + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)),
                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i)), tint,
                             opaqueTint);
        // When w is a multiple of eight the loop ends at w and no overlapping group is blended.
        if (i < w) TintedOverGroup8(d + w - 8, sLast, dLast, tint, opaqueTint);
    }
}

constexpr SoftSpanKernels avx2Kernels = {OverAvx2, OverFillAvx2, OverRectAvx2, TintedOverAvx2,
                                         TintedOverRectAvx2};

#endif // KORVANTA_X86

} // namespace

// SSE2 is part of every x86-64 processor, so that level needs no check, while AVX2 is returned
// only when the running CPU reports it; a level with no kernels here gives nullptr, as does
// SPAN_LEVEL_COUNT.
const SoftSpanKernels* SpanKernelsAt(SpanLevel level) {
    switch (level) {
        case SPAN_PLAIN: return &plainKernels;
#ifdef KORVANTA_X86
        case SPAN_SSE2: return &sse2Kernels;
        case SPAN_AVX2: return __builtin_cpu_supports("avx2") ? &avx2Kernels : nullptr;
#else
        case SPAN_SSE2:
        case SPAN_AVX2: return nullptr;
#endif
        case SPAN_LEVEL_COUNT: break;
    }
    return nullptr;
}

const SoftSpanKernels& SpanKernels() {
    // The choice is made on the first call, once per process as a function-local static, and every
    // later call returns the same table.
    static const SoftSpanKernels& best = [&]() -> const SoftSpanKernels& {
        // Levels are tried from SPAN_LEVEL_COUNT - 1 down to just above SPAN_PLAIN, and the first
        // that SpanKernelsAt gives wins; if none does, the plain table is used.
        for (int level = SPAN_LEVEL_COUNT - 1; level > SPAN_PLAIN; --level)
            if (const SoftSpanKernels* k = SpanKernelsAt(static_cast<SpanLevel>(level))) return *k;
        return plainKernels;
    }();
    return best;
}
