// SPDX-License-Identifier: GPL-3.0-or-later
/** @file bilinear_blend_test.cpp The software renderer's smooth sampling blends four texels
 *  channel by channel exactly as the hardware's eight-bit weights give it, whatever the texels
 *  and the weights: the channels computed two at a time never spill into one another. */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/soft_raster.h"

namespace {

uint32_t ChannelByChannel(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx,
                          uint32_t wy) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t top = ((p00 >> shift) & 0xff) * (256 - wx) + ((p10 >> shift) & 0xff) * wx;
        uint32_t bottom = ((p01 >> shift) & 0xff) * (256 - wx) + ((p11 >> shift) & 0xff) * wx;
        uint32_t c = (top * (256 - wy) + bottom * wy + 32768) >> 16;
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

} // namespace

TEST(BilinearBlend, MatchesTheChannelByChannelBlendForAnyTexelsAndWeights) {
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state;
    };
    const uint32_t extremes[] = {0x00000000u, 0xffffffffu, 0xff00ff00u, 0x00ff00ffu, 0x80808080u};
    for (uint32_t a : extremes)
        for (uint32_t b : extremes)
            for (uint32_t w : {0u, 1u, 128u, 255u})
                EXPECT_EQ(BilinearBlend(a, b, b, a, w, 255 - w),
                          ChannelByChannel(a, b, b, a, w, 255 - w));
    int mismatches = 0;
    for (int i = 0; i < 200000; ++i) {
        const uint32_t p00 = next(), p10 = next(), p01 = next(), p11 = next();
        const uint32_t wx = next() >> 24, wy = next() >> 24;
        mismatches += BilinearBlend(p00, p10, p01, p11, wx, wy) !=
                      ChannelByChannel(p00, p10, p01, p11, wx, wy);
    }
    EXPECT_EQ(mismatches, 0);
}
