// SPDX-License-Identifier: GPL-3.0-or-later
/** @file frame_match.h Whether two frames of the same scene, one from each renderer, count as
 *  the same picture: the tolerance the engine's test card is held to.
 *
 *  Every pixel within 3 levels per channel, except at most 100 pixels: OpenGL drivers round
 *  blends and tints by their own fixed-point steps, and where a pixel centre falls exactly
 *  on a texel edge or an edge shared by two triangles each driver breaks the tie its own
 *  way; those few pixels may differ by anything. */
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

constexpr int FRAME_MATCH_CHANNEL_LEVELS = 3;
constexpr int FRAME_MATCH_PIXELS_BEYOND = 100;

struct FrameDifference {
    bool sameSize = false;
    int pixelsBeyond = 0; // pixels differing by more than the channel tolerance
    int largest = 0;      // the largest channel difference anywhere
    bool Matches() const { return sameSize && pixelsBeyond <= FRAME_MATCH_PIXELS_BEYOND; }
};

// Compares two frames of 0xAARRGGBB pixels (alpha ignored: frames are opaque pictures).
inline FrameDifference CompareFrames(const std::vector<uint32_t>& a, int aWidth, int aHeight,
                                     const std::vector<uint32_t>& b, int bWidth, int bHeight) {
    FrameDifference result;
    size_t count = static_cast<size_t>(aWidth) * static_cast<size_t>(aHeight);
    result.sameSize = aWidth == bWidth && aHeight == bHeight && a.size() == count &&
                      b.size() == count && aWidth > 0 && aHeight > 0;
    if (!result.sameSize) return result;
    for (size_t i = 0; i < count; ++i) {
        int d = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            int p = static_cast<int>((a[i] >> shift) & 0xff);
            int q = static_cast<int>((b[i] >> shift) & 0xff);
            d = std::max(d, std::abs(p - q));
        }
        if (d > FRAME_MATCH_CHANNEL_LEVELS) ++result.pixelsBeyond;
        result.largest = std::max(result.largest, d);
    }
    return result;
}
