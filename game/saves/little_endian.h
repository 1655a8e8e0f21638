// SPDX-License-Identifier: GPL-3.0-or-later
/** @file little_endian.h A 32-bit value at a place in a file image, little-endian, as every
 *  save file keeps its headers, keys and checksums. */
#pragma once
#include <cstdint>

inline void Put32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint32_t Get32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
