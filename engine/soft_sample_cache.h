// SPDX-License-Identifier: GPL-3.0-or-later
/** @file soft_sample_cache.h What a smooth upright stretch of a picture samples, kept from one
 *  frame to the next: a window panel or a portrait drawn in the same place every frame is then
 *  sampled once and only blended afterwards, pixel for pixel as sampling it again would. */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/graphic.h"

// Everything the sampled pixels of a draw depend on besides the picture's texels: the corners
// (frame position and texel coordinates, after the view transform), the clip and the wrap.
struct SoftSampleKey {
    std::array<uint32_t, 21> words{};

    SoftSampleKey(const KGraphicBase::Vertex q[4], int clipX1, int clipY1, int clipX2, int clipY2,
                  bool wrap);
    bool operator==(const SoftSampleKey& other) const { return words == other.words; }
};

// The rows a draw covered, each a run of sampled pixels ready to be blended.
struct SoftSampledBlock {
    struct Row {
        int y, lo, hi;
        size_t first; // index of the row's first pixel in `pixels`
    };
    std::vector<Row> rows;
    std::vector<uint32_t> pixels;
};

// One picture's kept draws. Forgets them all when its texels change, and when the pixels it
// keeps pass a budget (a draw that moves every frame would otherwise fill it without end).
class SoftSampleCache {
public:
    static constexpr size_t PIXEL_BUDGET = 1 << 19; // two megabytes, more than a whole frame

    const SoftSampledBlock* Find(const SoftSampleKey& key) const;
    // An empty block for the draw of `key`, to be filled as it is sampled.
    SoftSampledBlock& Start(const SoftSampleKey& key);
    // The block filled: its pixels count against the budget from now on.
    void Finish(const SoftSampledBlock& block);
    void Clear();
    size_t Size() const { return blocks.size(); }

private:
    struct KeyHash {
        size_t operator()(const SoftSampleKey& key) const;
    };
    std::unordered_map<SoftSampleKey, SoftSampledBlock, KeyHash> blocks;
    size_t pixelCount = 0;
};
