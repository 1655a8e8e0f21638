// SPDX-License-Identifier: GPL-3.0-or-later
/** @file audio_test_support.h WAV files made for the sound tests, and pumping the mix. */
#pragma once
#include "engine/audio_clip.h"
#include "engine/audio_device.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// A 16-bit PCM WAV file's bytes.
inline std::string WaveBytes(const std::vector<int16_t>& samples, int channels, int rate,
                             int bits = 16, uint32_t dataSizeOverride = 0) {
    std::string out;
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; i++) out.push_back(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](uint16_t v) {
        out.push_back(char(v & 0xFF));
        out.push_back(char(v >> 8));
    };
    uint32_t dataSize = uint32_t(samples.size() * 2);
    out += "RIFF";
    u32(36 + dataSize);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(uint16_t(bits));
    out += "data";
    u32(dataSizeOverride ? dataSizeOverride : dataSize);
    for (int16_t s : samples) u16(uint16_t(s));
    return out;
}

// A ramp that never repeats a value within `count` samples, so an offset shows at once.
inline std::vector<int16_t> Ramp(int count, int start = 100) {
    std::vector<int16_t> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; i++) samples[size_t(i)] = int16_t(start + (i % 30000));
    return samples;
}

inline float GainOfHundredths(int hundredths) {
    return float(std::pow(10.0, hundredths / 2000.0));
}

// Every test owns the device: manual, so the mix is pumped by hand, and closed when its
// last clip goes.
struct ManualAudioDevice {
    ManualAudioDevice() { SetAudioDeviceMode(AUDIO_DEVICE_MANUAL); }
    ~ManualAudioDevice() {
        SetAudioDeviceMode(AUDIO_DEVICE_SDL);
        KAudioClip::SetMasterVolumes(100, 100);
    }
};

// Mixes `frames` frames of the manual device.
inline std::vector<int16_t> Pump(int frames) {
    std::vector<int16_t> out(size_t(frames) * 2, 0);
    MixAudioDevice(out.data(), frames);
    return out;
}
