// SPDX-License-Identifier: GPL-3.0-or-later
/** @file range_lanes.h A table's value ranges checked sixteen bits at a time, as wide as the
 *  machine compares. What each 16-bit word of a record must hold, once the bytes that belong
 *  to no checked value are masked away, is learned from the range list on the table's first
 *  record; the lanes are repeated over as many records as fill a whole number of vector
 *  widths, so the compare runs down the table without a branch or a remainder; floats go in
 *  32-bit lanes the same way. Ranges that depend on the record's other values are left to a
 *  check of their own, which runs record by record in the same pass. */
#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <type_traits>

template <typename T>
class RangeLanes {
public:
    static constexpr size_t WORDS = sizeof(T) / 2;
    static constexpr size_t RECORDS_PER_PASS = 16 / std::gcd(WORDS, size_t{16});
    static constexpr size_t LANES = WORDS * RECORDS_PER_PASS;
    // Floats in 32-bit lanes the same way, four to a vector.
    static constexpr size_t FLOAT_WORDS = sizeof(T) / 4;
    static constexpr size_t FLOAT_RECORDS_PER_PASS = 4 / std::gcd(FLOAT_WORDS, size_t{4});
    static constexpr size_t FLOAT_LANES = FLOAT_WORDS * FLOAT_RECORDS_PER_PASS;

    // Learns from the record the range list is about to walk.
    explicit RangeLanes(const T& first) : first(reinterpret_cast<uintptr_t>(&first)) {
        for (size_t k = 0; k < LANES; ++k) {
            mask[k / WORD_LANES][k % WORD_LANES] = 0;
            bias[k / WORD_LANES][k % WORD_LANES] = Bias(0);
            span[k / WORD_LANES][k % WORD_LANES] = Span(0, 0);
        }
        for (size_t k = 0; k < FLOAT_LANES; ++k) {
            floatMask[k / FLOAT_VECTOR_LANES][k % FLOAT_VECTOR_LANES] = 0;
            floatLo[k / FLOAT_VECTOR_LANES][k % FLOAT_VECTOR_LANES] = -INFINITY;
            floatHi[k / FLOAT_VECTOR_LANES][k % FLOAT_VECTOR_LANES] = INFINITY;
        }
    }

    // False when a value of the record cannot be put in a lane (two flags in one word, a
    // wide range in 32 bits, a value outside the record): the table is then checked value by
    // value instead.
    bool usable = sizeof(T) % 2 == 0 && std::endian::native == std::endian::little;

    // The range list's hand-over, one value with its range.
    template <typename V>
    void Tally(const V& v, double lo, double hi) {
        const uintptr_t at = reinterpret_cast<uintptr_t>(&v) - first;
        if (at + sizeof(V) > sizeof(T)) {
            usable = false;
        } else if constexpr (std::is_same_v<V, float>) {
            if (at % 4 != 0 || sizeof(T) % 4 != 0 || FloatLane(floatMask, at / 4) != 0) {
                usable = false;
                return;
            }
            hasFloats = true;
            firstFloat = std::min(firstFloat, at / 4);
            lastFloat = std::max(lastFloat, at / 4);
            for (size_t r = 0; r < FLOAT_RECORDS_PER_PASS; ++r) {
                const size_t k = r * FLOAT_WORDS + at / 4;
                floatMask[k / FLOAT_VECTOR_LANES][k % FLOAT_VECTOR_LANES] = -1;
                floatLo[k / FLOAT_VECTOR_LANES][k % FLOAT_VECTOR_LANES] = FloatAtLeast(lo);
                floatHi[k / FLOAT_VECTOR_LANES][k % FLOAT_VECTOR_LANES] = FloatAtMost(hi);
            }
        } else if constexpr (!std::is_integral_v<V>) {
            usable = false;
        } else if constexpr (sizeof(V) == 1) {
            const unsigned shift = (at % 2) * 8;
            if (shift == 8 && hi >= 128) usable = false; // the word's sign bit
            Put(at / 2, static_cast<uint16_t>(0xFF << shift), Whole(lo) << shift,
                Whole(hi, true) << shift);
        } else if constexpr (sizeof(V) == 2) {
            if (at % 2 != 0) usable = false;
            Put(at / 2, 0xFFFF, Whole(lo), Whole(hi, true));
        } else {
            // 32 bits fit a lane while the high half is zero: 0..32767.
            if (at % 2 != 0 || lo < 0 || hi > INT16_MAX) usable = false;
            Put(at / 2, 0xFFFF, Whole(lo), Whole(hi, true));
            Put(at / 2 + 1, 0xFFFF, 0, 0);
        }
    }
    // A range that depends on the record's other values is checked on its own.
    template <typename V>
    void TallyOwn(const V&, int, int) {}

    // True when every record's values lie in their lanes' ranges and its floats in theirs.
    bool Hold(const T* records, size_t count) const {
        return Hold(records, count, [](size_t) { return true; });
    }

    // The same, and own(i) holds for every record i: the check of the ranges that depend on
    // the record's other values, run while its record is at hand.
    template <typename Own>
    bool Hold(const T* records, size_t count, Own own) const {
        if (holdsNothing) return count == 0;
        const auto* bytes = reinterpret_cast<const uint8_t*>(records);
        const bool window = hasFloats && lastFloat - firstFloat < FLOAT_WINDOW &&
                            firstFloat + FLOAT_WINDOW <= FLOAT_WORDS;
        // A window's bounds stay in registers for the whole table.
        FloatVector windowMask[WINDOW_VECTORS], windowLo[WINDOW_VECTORS], windowHi[WINDOW_VECTORS];
        for (size_t v = 0; v < WINDOW_VECTORS; ++v)
            for (size_t k = 0; k < FLOAT_VECTOR_LANES; ++k) {
                const size_t lane = window ? firstFloat + v * FLOAT_VECTOR_LANES + k : 0;
                windowMask[v][k] = std::bit_cast<float>(FloatLane(floatMask, lane));
                windowLo[v][k] = FloatLane(floatLo, lane);
                windowHi[v][k] = FloatLane(floatHi, lane);
            }
        WordVector wordsBad{};
        BitsVector floatsBad{};
        bool ownHold = true;
        const size_t passes = count / RECORDS_PER_PASS;
        for (size_t pass = 0; pass < passes; ++pass) {
            const uint8_t* at = bytes + pass * RECORDS_PER_PASS * sizeof(T);
            for (size_t v = 0; v < LANES / WORD_LANES; ++v) {
                UnsignedWordVector word;
                std::memcpy(&word, at + v * sizeof word, sizeof word);
                // Added unsigned, which wraps, and compared signed.
                wordsBad |= reinterpret_cast<WordVector>((word & mask[v]) + bias[v]) > span[v];
            }
            for (size_t r = 0; r < RECORDS_PER_PASS; ++r) {
                const size_t index = pass * RECORDS_PER_PASS + r;
                if (window)
                    floatsBad |= WindowBad(at + r * sizeof(T) + 4 * firstFloat, windowMask,
                                           windowLo, windowHi);
                ownHold &= own(index);
            }
        }
        // The last records, fewer than a pass, lane by lane.
        int16_t lastBad = 0;
        for (size_t r = passes * RECORDS_PER_PASS; r < count; ++r) {
            const uint8_t* at = bytes + r * sizeof(T);
            for (size_t k = 0; k < WORDS; ++k) {
                uint16_t word;
                std::memcpy(&word, at + 2 * k, 2);
                const size_t v = k / WORD_LANES, lane = k % WORD_LANES;
                const auto x = static_cast<int16_t>((word & mask[v][lane]) + bias[v][lane]);
                lastBad |= static_cast<int16_t>(x > span[v][lane]);
            }
            if (window) floatsBad |= WindowBad(at + 4 * firstFloat, windowMask, windowLo, windowHi);
            ownHold &= own(r);
        }
        if (hasFloats && !window) floatsBad |= ScatteredFloatsBad(bytes, count);
        return ownHold && lastBad == 0 && !Any(wordsBad) && !Any(floatsBad);
    }

private:
    // GCC's and Clang's vectors: SSE2 on x86-64, NEON on ARM, plain code elsewhere.
    using WordVector = int16_t __attribute__((vector_size(16)));
    using UnsignedWordVector = uint16_t __attribute__((vector_size(16)));
    using BitsVector = int32_t __attribute__((vector_size(16)));
    using FloatVector = float __attribute__((vector_size(16)));
    static constexpr size_t WORD_LANES = 8, FLOAT_VECTOR_LANES = 4;
    static_assert(LANES % WORD_LANES == 0 && FLOAT_LANES % FLOAT_VECTOR_LANES == 0);

    uintptr_t first;
    // A word holds when its masked value plus its bias, compared signed, is not above its
    // span: one add and one compare for a range that may lie anywhere in 16 bits. A word
    // no range speaks for is masked to 0, which its span of one value takes.
    UnsignedWordVector mask[LANES / WORD_LANES], bias[LANES / WORD_LANES];
    WordVector span[LANES / WORD_LANES];
    bool holdsNothing = false; // a range no value lies in: any record fails
    // A float lane no range speaks for is masked to 0.0, which its infinite bounds take.
    static constexpr size_t FLOAT_WINDOW = 8;
    static constexpr size_t WINDOW_VECTORS = FLOAT_WINDOW / FLOAT_VECTOR_LANES;
    bool hasFloats = false;
    size_t firstFloat = FLOAT_WORDS, lastFloat = 0;
    BitsVector floatMask[FLOAT_LANES / FLOAT_VECTOR_LANES];
    FloatVector floatLo[FLOAT_LANES / FLOAT_VECTOR_LANES],
        floatHi[FLOAT_LANES / FLOAT_VECTOR_LANES];

    template <typename Vector>
    static auto FloatLane(const Vector* lanes, size_t k) {
        return lanes[k / FLOAT_VECTOR_LANES][k % FLOAT_VECTOR_LANES];
    }

    static bool Any(WordVector v) {
        uint64_t halves[2];
        std::memcpy(halves, &v, sizeof halves);
        return (halves[0] | halves[1]) != 0;
    }
    static bool Any(BitsVector v) {
        uint64_t halves[2];
        std::memcpy(halves, &v, sizeof halves);
        return (halves[0] | halves[1]) != 0;
    }

    // The bias that moves `low` to the bottom of the signed 16-bit range.
    static uint16_t Bias(int low) { return static_cast<uint16_t>(0x8000 - low); }
    // How far a biased value may lie above the bottom, as a signed bound.
    static int16_t Span(int low, int high) {
        return static_cast<int16_t>(static_cast<uint16_t>((high - low) ^ 0x8000));
    }

    // Float bounds that a float meets exactly when it meets the bounds as given.
    static float FloatAtLeast(double bound) {
        if (bound > FLT_MAX) return INFINITY; // only an infinity meets it
        if (bound < -FLT_MAX) return -INFINITY;
        const float f = static_cast<float>(bound);
        return f < bound ? std::nextafter(f, INFINITY) : f;
    }
    static float FloatAtMost(double bound) {
        if (bound > FLT_MAX) return INFINITY;
        if (bound < -FLT_MAX) return -INFINITY;
        const float f = static_cast<float>(bound);
        return f > bound ? std::nextafter(f, -INFINITY) : f;
    }

    // A bound as a whole number within 16 bits; a range wholly outside them holds nothing.
    static int Whole(double bound, bool upper = false) {
        const double whole = upper ? std::floor(bound) : std::ceil(bound);
        return static_cast<int>(std::clamp(whole, double(INT16_MIN) - 1, double(INT16_MAX) + 1));
    }

    void Put(size_t word, uint16_t bits, int low, int high) {
        if (mask[word / WORD_LANES][word % WORD_LANES] != 0) {
            usable = false; // one compare per word: one value per word
            return;
        }
        if (low > INT16_MAX || high < INT16_MIN || low > high) holdsNothing = true;
        low = std::max(low, int(INT16_MIN));
        high = std::clamp(high, low, int(INT16_MAX));
        for (size_t r = 0; r < RECORDS_PER_PASS; ++r) {
            const size_t k = r * WORDS + word;
            mask[k / WORD_LANES][k % WORD_LANES] = bits;
            bias[k / WORD_LANES][k % WORD_LANES] = Bias(low);
            span[k / WORD_LANES][k % WORD_LANES] = Span(low, high);
        }
    }

    // The window of floats read from `at`; NaN fails both compares.
    static BitsVector WindowBad(const uint8_t* at, const FloatVector (&m)[WINDOW_VECTORS],
                                const FloatVector (&lo)[WINDOW_VECTORS],
                                const FloatVector (&hi)[WINDOW_VECTORS]) {
        BitsVector bad{};
        for (size_t v = 0; v < WINDOW_VECTORS; ++v) {
            BitsVector bits;
            std::memcpy(&bits, at + v * sizeof bits, sizeof bits);
            const auto value =
                reinterpret_cast<FloatVector>(bits & reinterpret_cast<BitsVector>(m[v]));
            bad |= ~((value >= lo[v]) & (value <= hi[v]));
        }
        return bad;
    }

    // Floats that lie apart, in passes of whole vectors.
    BitsVector ScatteredFloatsBad(const uint8_t* bytes, size_t count) const {
        BitsVector bad{};
        const size_t passes = count / FLOAT_RECORDS_PER_PASS;
        for (size_t pass = 0; pass < passes; ++pass)
            for (size_t v = 0; v < FLOAT_LANES / FLOAT_VECTOR_LANES; ++v)
                bad |= VectorBad(bytes + pass * FLOAT_RECORDS_PER_PASS * sizeof(T) + 16 * v, v);
        for (size_t r = passes * FLOAT_RECORDS_PER_PASS; r < count; ++r)
            for (size_t k = 0; k < FLOAT_WORDS; ++k) {
                uint32_t bits;
                std::memcpy(&bits, bytes + r * sizeof(T) + 4 * k, 4);
                const float value =
                    std::bit_cast<float>(bits & static_cast<uint32_t>(FloatLane(floatMask, k)));
                bad[0] |= !((value >= FloatLane(floatLo, k)) & (value <= FloatLane(floatHi, k)));
            }
        return bad;
    }
    BitsVector VectorBad(const uint8_t* at, size_t v) const {
        BitsVector bits;
        std::memcpy(&bits, at, sizeof bits);
        const auto value = reinterpret_cast<FloatVector>(bits & floatMask[v]);
        return ~((value >= floatLo[v]) & (value <= floatHi[v]));
    }
};
