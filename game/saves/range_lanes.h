// SPDX-License-Identifier: GPL-3.0-or-later
/** @file range_lanes.h A table's value ranges checked sixteen bits at a time, as wide as the
 *  machine compares. What each 16-bit word of a record must hold, once the bytes that belong
 *  to no checked value are masked away, is learned from the range list on the table's first
 *  record; the lanes are repeated over as many records as fill a whole number of vector
 *  widths, so the compare runs down the table without a branch or a remainder; floats go in
 *  32-bit lanes the same way. Ranges that depend on the record's other values are left to a
 *  check of their own. */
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
    explicit RangeLanes(const T& first) : first(reinterpret_cast<uintptr_t>(&first)) {}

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
            if (at % 4 != 0 || sizeof(T) % 4 != 0 || floatMask[at / 4] != 0) {
                usable = false;
                return;
            }
            hasFloats = true;
            firstFloat = std::min(firstFloat, at / 4);
            lastFloat = std::max(lastFloat, at / 4);
            for (size_t r = 0; r < FLOAT_RECORDS_PER_PASS; ++r) {
                floatMask[r * FLOAT_WORDS + at / 4] = 0xFFFFFFFFu;
                floatLo[r * FLOAT_WORDS + at / 4] = FloatAtLeast(lo);
                floatHi[r * FLOAT_WORDS + at / 4] = FloatAtMost(hi);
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
    void TallyOwn(const V&, double, double) {}

    // True when every record's values lie in their lanes' ranges and its floats in theirs.
    bool Hold(const T* records, size_t count) const {
        const auto* bytes = reinterpret_cast<const uint8_t*>(records);
        uint16_t bad = 0;
        const size_t passes = count / RECORDS_PER_PASS;
        for (size_t pass = 0; pass < passes; ++pass)
            bad |= LanesBad<LANES>(bytes + pass * RECORDS_PER_PASS * sizeof(T));
        for (size_t r = passes * RECORDS_PER_PASS; r < count; ++r)
            bad |= LanesBad<WORDS>(bytes + r * sizeof(T));
        if (!hasFloats) return bad == 0;
        uint32_t floatBad = 0;
        // Floats that lie together are read as a window of two vectors from each record.
        if (lastFloat - firstFloat < FLOAT_WINDOW && firstFloat + FLOAT_WINDOW <= FLOAT_WORDS) {
            for (size_t r = 0; r < count; ++r)
                floatBad |=
                    FloatLanesBad<FLOAT_WINDOW>(bytes + r * sizeof(T) + 4 * firstFloat, firstFloat);
            return bad == 0 && floatBad == 0;
        }
        const size_t floatPasses = count / FLOAT_RECORDS_PER_PASS;
        for (size_t pass = 0; pass < floatPasses; ++pass)
            floatBad |=
                FloatLanesBad<FLOAT_LANES>(bytes + pass * FLOAT_RECORDS_PER_PASS * sizeof(T));
        for (size_t r = floatPasses * FLOAT_RECORDS_PER_PASS; r < count; ++r)
            floatBad |= FloatLanesBad<FLOAT_WORDS>(bytes + r * sizeof(T));
        return bad == 0 && floatBad == 0;
    }

private:
    uintptr_t first;
    // A word no range speaks for is masked to 0 and must be 0.
    std::array<uint16_t, LANES> mask{};
    std::array<int16_t, LANES> lo{}, hi{};
    // A float lane no range speaks for is masked to 0.0, which its infinite bounds take.
    static constexpr size_t FLOAT_WINDOW = 8;
    bool hasFloats = false;
    size_t firstFloat = FLOAT_WORDS, lastFloat = 0;
    std::array<uint32_t, FLOAT_LANES> floatMask{};
    std::array<float, FLOAT_LANES> floatLo = Filled(-INFINITY), floatHi = Filled(INFINITY);

    static std::array<float, FLOAT_LANES> Filled(float value) {
        std::array<float, FLOAT_LANES> lanes;
        lanes.fill(value);
        return lanes;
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
        if (mask[word] != 0) {
            usable = false; // one compare per word: one value per word
            return;
        }
        if (low > INT16_MAX || high < INT16_MIN || low > high) {
            low = INT16_MAX; // nothing holds: any value fails
            high = INT16_MIN;
        }
        for (size_t r = 0; r < RECORDS_PER_PASS; ++r) {
            mask[r * WORDS + word] = bits;
            lo[r * WORDS + word] = static_cast<int16_t>(std::max(low, int(INT16_MIN)));
            hi[r * WORDS + word] = static_cast<int16_t>(std::min(high, int(INT16_MAX)));
        }
    }

    // N float lanes from lane `lane` on, read from `at`.
    template <size_t N>
    uint32_t FloatLanesBad(const uint8_t* at, size_t lane = 0) const {
        const uint32_t* mask = floatMask.data() + lane;
        const float* low = floatLo.data() + lane;
        const float* high = floatHi.data() + lane;
        uint32_t bad = 0;
        for (size_t k = 0; k < N; ++k) {
            uint32_t bits;
            std::memcpy(&bits, at + 4 * k, 4);
            const float v = std::bit_cast<float>(bits & mask[k]);
            bad |= static_cast<uint32_t>(!((v >= low[k]) & (v <= high[k]))); // NaN fails both
        }
        return bad;
    }

    template <size_t N>
    uint16_t LanesBad(const uint8_t* at) const {
        uint16_t bad = 0;
        for (size_t k = 0; k < N; ++k) {
            uint16_t word;
            std::memcpy(&word, at + 2 * k, 2);
            const auto v = static_cast<int16_t>(word & mask[k]);
            bad |= static_cast<uint16_t>((v < lo[k]) | (v > hi[k]));
        }
        return bad;
    }
};
