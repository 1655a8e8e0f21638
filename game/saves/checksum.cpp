// SPDX-License-Identifier: GPL-3.0-or-later
/** @file checksum.cpp The save files' checksums. */
#include "game/saves/checksum.h"

namespace {

constexpr uint32_t PRIME = 16777619u;
constexpr size_t LANES = 8;

[[gnu::always_inline]] inline uint32_t SumLanes(const uint8_t* data, size_t size) {
    uint32_t lanes[LANES];
    for (size_t j = 0; j < LANES; ++j)
        lanes[j] = BYTEWISE_CHECKSUM_START + static_cast<uint32_t>(j);
    size_t i = 0;
    for (; i + 4 * LANES <= size; i += 4 * LANES) {
        for (size_t j = 0; j < LANES; ++j) {
            const uint8_t* at = data + i + 4 * j;
            const uint32_t word = at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24;
            lanes[j] = (lanes[j] ^ word) * PRIME;
        }
    }
    uint8_t folded[4 * LANES];
    for (size_t j = 0; j < LANES; ++j)
        for (size_t b = 0; b < 4; ++b)
            folded[4 * j + b] = static_cast<uint8_t>(lanes[j] >> (8 * b));
    return BytewiseChecksum(data + i, size - i, BytewiseChecksum(folded, sizeof folded));
}

// The lanes' multiplies hold the loop up, one after the other in each lane; a machine that
// multiplies eight lanes in one instruction runs a copy built for it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVANTA_WIDE_LANES 1
__attribute__((target("avx2"))) uint32_t SumLanesWide(const uint8_t* data, size_t size) {
    return SumLanes(data, size);
}
#endif

} // namespace

uint32_t BytewiseChecksum(const uint8_t* data, size_t size, uint32_t hash) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * PRIME;
    return hash;
}

uint32_t LaneChecksum(const uint8_t* data, size_t size) {
#ifdef KORVANTA_WIDE_LANES
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) return SumLanesWide(data, size);
#endif
    return SumLanes(data, size);
}
