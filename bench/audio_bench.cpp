// SPDX-License-Identifier: GPL-3.0-or-later
/** @file audio_bench.cpp The mixer's cost per second of output, and decoding an effect. */
#include "engine/audio_clip.h"
#include "engine/audio_device.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

std::string ReadSound(const char* name) {
    std::ifstream in(std::string(KORVANTA_SOURCE_DIR) + "/data/snd/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One second of 44.1 kHz stereo, in the 1024-frame slices a sound card asks for, with eight
// effects (mono, some at half rate, panned and turned down) and a stereo music ring.
void MixOneSecond(benchmark::State& state) {
    KAudioMixer mixer;
    std::vector<std::unique_ptr<KAudioBuffer>> buffers;
    for (int i = 0; i < 8; i++) {
        auto pcm = std::make_shared<std::vector<int16_t>>(44100, int16_t(1000 + i));
        buffers.push_back(std::make_unique<KAudioBuffer>(pcm, 1, i % 2 ? 22050 : 44100));
        buffers.back()->SetVolume(-300 * i);
        buffers.back()->SetPan(i * 500 - 2000);
    }
    buffers.push_back(std::make_unique<KAudioBuffer>(AUDIO_STREAM_RING_BYTES, 2, 44100));
    KAudioEvent first, second;
    buffers.back()->SetNotifications(0, &first, AUDIO_STREAM_HALF_BYTES, &second);
    for (auto& buffer : buffers) {
        mixer.Attach(buffer.get());
        buffer->Play(true);
    }
    std::vector<int16_t> out(2048);
    for (auto _ : state) {
        for (int done = 0; done < AUDIO_OUTPUT_RATE; done += 1024) mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    for (auto& buffer : buffers) mixer.Detach(buffer.get());
}
BENCHMARK(MixOneSecond)->Unit(benchmark::kMillisecond);

void DecodeEffect(benchmark::State& state) {
    std::string bytes = ReadSound("hit3.ogg");
    std::vector<int16_t> pcm;
    int channels = 0, rate = 0;
    for (auto _ : state) {
        bool ok = DecodeOggVorbis(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pcm,
                                  channels, rate);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(DecodeEffect)->Unit(benchmark::kMillisecond);

} // namespace
