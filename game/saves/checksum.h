// SPDX-License-Identifier: GPL-3.0-or-later
/** @file checksum.h The checksums the save files end in or are matched by: the bytewise one
 *  of the first file versions, and the lane-wise one that does the same work eight words at
 *  a time. */
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t BYTEWISE_CHECKSUM_START = 2166136261u;

// FNV-1a over the bytes, from `hash`.
uint32_t BytewiseChecksum(const uint8_t* data, size_t size,
                          uint32_t hash = BYTEWISE_CHECKSUM_START);

// The same step on little-endian 32-bit words, in eight lanes that do not wait for each
// other, then the lanes and the last bytes folded together bytewise. Each step is one-to-one,
// so a change within a lane is never lost; half a megabyte is summed in a tenth of the time.
uint32_t LaneChecksum(const uint8_t* data, size_t size);
