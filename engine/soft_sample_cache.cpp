// SPDX-License-Identifier: GPL-3.0-or-later
/** @file soft_sample_cache.cpp The kept samples of smooth upright stretches. */
#include "engine/soft_sample_cache.h"

#include <bit>

SoftSampleKey::SoftSampleKey(const KGraphicBase::Vertex q[4], int clipX1, int clipY1, int clipX2,
                             int clipY2, bool wrap) {
    // Compared bit for bit: two corners that differ in any bit are two draws.
    for (int i = 0; i < 4; ++i) {
        words[4 * i] = std::bit_cast<uint32_t>(q[i].x);
        words[4 * i + 1] = std::bit_cast<uint32_t>(q[i].y);
        words[4 * i + 2] = std::bit_cast<uint32_t>(q[i].u);
        words[4 * i + 3] = std::bit_cast<uint32_t>(q[i].v);
    }
    // A different clip or wrap makes a different key even when the corners are the same.
    words[16] = static_cast<uint32_t>(clipX1);
    words[17] = static_cast<uint32_t>(clipY1);
    words[18] = static_cast<uint32_t>(clipX2);
    words[19] = static_cast<uint32_t>(clipY2);
    words[20] = wrap ? 1 : 0;
}

size_t SoftSampleCache::KeyHash::operator()(const SoftSampleKey& key) const {
    uint64_t h = 14695981039346656037ull;
    // The 64-bit FNV-1a offset basis and prime, applied a whole word at a time; the final fold
    // brings the high half into a 32-bit size_t.
    for (uint32_t w : key.words) h = (h ^ w) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 32));
}

const SoftSampledBlock* SoftSampleCache::Find(const SoftSampleKey& key) const {
    auto found = blocks.find(key);
    return found == blocks.end() ? nullptr : &found->second;
}

SoftSampledBlock& SoftSampleCache::Start(const SoftSampleKey& key) {
    // Clearing before the block is taken keeps the returned reference valid; since the check comes
    // before the new block is counted, the kept pixels can pass the budget by one block until the
    // next Start.
    if (pixelCount > PIXEL_BUDGET) Clear();
    SoftSampledBlock& block = blocks[key];
    block.rows.clear();
    block.pixels.clear();
    return block;
}

void SoftSampleCache::Finish(const SoftSampledBlock& block) {
    pixelCount += block.pixels.size();
}

void SoftSampleCache::Clear() {
    blocks.clear();
    pixelCount = 0;
}
