// SPDX-License-Identifier: GPL-3.0-or-later
/** @file ogg_loader_fuzz.cpp libFuzzer target: any bytes as an Ogg Vorbis effect and as a
 *  WAV file. A refusal leaves no samples; a success gives whole frames of one or two
 *  channels at a usable rate, within the size an effect may decode to. */
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio_clip.h"

namespace {

void Check(bool decoded, const std::vector<int16_t>& samples, int channels, int rate) {
    if (!decoded) {
        if (!samples.empty()) std::abort();
        return;
    }
    if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000) std::abort();
    if (samples.empty() || samples.size() % size_t(channels) != 0) std::abort();
    if (samples.size() * sizeof(int16_t) > AUDIO_CLIP_MAX_PCM_BYTES) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<int16_t> samples;
    int channels = 0, rate = 0;
    bool decoded = DecodeOggVorbis(data, size, samples, channels, rate);
    Check(decoded, samples, channels, rate);
    channels = rate = 0;
    decoded = ParseWave(data, size, samples, channels, rate);
    Check(decoded, samples, channels, rate);
    return 0;
}
