// SPDX-License-Identifier: GPL-3.0-or-later
/** @file audio_device.cpp The SDL audio device, the volume and pan tables and our mixer. */
#include "engine/audio_device.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct AudioTables {
    int volume[AUDIO_VOLUME_TABLE_SIZE];
    int pan[AUDIO_PAN_TABLE_SIZE];
    AudioTables() {
        // Each step down in the volume scale is worth the same fraction of loudness, so
        // the table is logarithmic: entry 50 is about 8 dB down.
        volume[0] = AUDIO_SILENCE;
        for (int e = 1; e < AUDIO_VOLUME_TABLE_SIZE; e++) {
            int value = int(-100.0 * std::log(e / 100.0) / std::log(0.92));
            volume[e] = std::max(value, AUDIO_SILENCE);
        }
        pan[0] = AUDIO_SILENCE;
        pan[200] = -AUDIO_SILENCE;
        pan[100] = 0;
        for (int p = -99; p <= -1; p++) {
            int value = int(-100.0 * std::log((100.0 + p) / 100.0) / std::log(0.954999));
            pan[100 + p] = value;
            pan[100 - p] = -value;
        }
    }
};
static_assert(AUDIO_PAN_TABLE_SIZE == 2 * 100 + 1);

const AudioTables& Tables() {
    static const AudioTables tables;
    return tables;
}

// Hundredths of a decibel as a linear gain; the silence value and below are exactly 0.
float GainOf(int hundredthsDb) {
    if (hundredthsDb <= AUDIO_SILENCE) return 0.0f;
    if (hundredthsDb >= 0) return 1.0f;
    return float(std::pow(10.0, hundredthsDb / 2000.0));
}

} // namespace

int VolumeTableEntry(int e) {
    return Tables().volume[std::clamp(e, 0, AUDIO_VOLUME_TABLE_SIZE - 1)];
}

int PanTableEntry(int p) {
    // The table's ends hold the silence value and its negation, not the formula's values
    // (which would be infinite at -100).
    return Tables().pan[std::clamp(p, -100, 100) + 100];
}

void KAudioEvent::Signal() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        signalled = true;
    }
    changed.notify_one();
}

bool KAudioEvent::WaitFor(int milliseconds) {
    std::unique_lock<std::mutex> lock(mutex);
    bool got = changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                [this] { return signalled; });
    signalled = false;
    return got;
}

void KAudioEvent::Reset() {
    std::lock_guard<std::mutex> lock(mutex);
    signalled = false;
}

KAudioBuffer::KAudioBuffer(std::shared_ptr<const std::vector<int16_t>> pcm, int channels_,
                           int rate_)
    : shared(std::move(pcm)), channels(std::clamp(channels_, 1, 2)), rate(std::max(rate_, 1)) {
    samples = shared ? shared->data() : nullptr;
    frames = shared ? uint32_t(shared->size() / size_t(channels)) : 0;
}

KAudioBuffer::KAudioBuffer(int bytes, int channels_, int rate_)
    : channels(std::clamp(channels_, 1, 2)), rate(std::max(rate_, 1)), streaming(true) {
    frames = uint32_t(std::max(bytes, 0) / (2 * channels));
    ring.assign(size_t(frames) * size_t(channels), 0);
    samples = ring.data();
}

void KAudioBuffer::Play(bool loop) {
    if (frames == 0) return;
    looping.store(loop);
    if ((cursor.load() >> 32) == 0) startNotify.store(true);
    playing.store(true);
}

void KAudioBuffer::Stop() {
    playing.store(false);
}

int KAudioBuffer::Position() const {
    return int(cursor.load() >> 32) * channels * 2;
}

void KAudioBuffer::SetPosition(int bytes) {
    uint32_t frame = uint32_t(std::max(bytes, 0) / (2 * channels));
    if (frame >= frames) frame = 0;
    cursor.store(uint64_t(frame) << 32);
}

bool KAudioBuffer::Write(int offset, const int16_t* data, int count) {
    if (!streaming || offset < 0 || count < 0 || offset % 2 != 0) return false;
    size_t first = size_t(offset) / 2;
    if (first + size_t(count) > ring.size()) return false;
    std::copy(data, data + count, ring.begin() + std::ptrdiff_t(first));
    return true;
}

void KAudioBuffer::SetNotifications(int offset1, KAudioEvent* event1, int offset2,
                                    KAudioEvent* event2) {
    notificationCount = 0;
    const int offsets[2] = {offset1, offset2};
    KAudioEvent* events[2] = {event1, event2};
    for (int i = 0; i < 2; i++) {
        if (!events[i] || offsets[i] < 0) continue;
        uint32_t frame = uint32_t(offsets[i] / (2 * channels));
        if (frame >= frames) continue;
        notifications[notificationCount++] = {frame, events[i]};
    }
}

void KAudioBuffer::ClearNotifications() {
    notificationCount = 0;
}

void KAudioMixer::Attach(KAudioBuffer* buffer) {
    std::lock_guard<std::mutex> lock(mutex);
    if (std::find(buffers.begin(), buffers.end(), buffer) == buffers.end())
        buffers.push_back(buffer);
}

void KAudioMixer::Detach(KAudioBuffer* buffer) {
    std::lock_guard<std::mutex> lock(mutex);
    buffers.erase(std::remove(buffers.begin(), buffers.end(), buffer), buffers.end());
}

void KAudioMixer::Mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard<std::mutex> lock(mutex);
    accumulator.assign(size_t(frames) * 2, 0);
    for (KAudioBuffer* buffer : buffers) MixOne(*buffer, accumulator.data(), frames);
    for (size_t i = 0; i < accumulator.size(); i++)
        out[i] = int16_t(std::clamp(accumulator[i], -32768, 32767));
}

void KAudioMixer::MixOne(KAudioBuffer& buffer, int32_t* accumulator_, int frames) {
    if (!buffer.playing.load() || buffer.frames == 0) return;
    if (buffer.startNotify.exchange(false)) {
        for (int n = 0; n < buffer.notificationCount; n++) {
            if (buffer.notifications[n].frame != 0) continue;
            buffer.fired.fetch_add(1);
            buffer.notifications[n].event->Signal();
        }
    }
    const float gain = GainOf(buffer.volume.load());
    const int pan = buffer.pan.load();
    // A pan attenuates the far side only: right of centre turns the left channel down.
    const float left = gain * (pan > 0 ? GainOf(-pan) : 1.0f);
    const float right = gain * (pan < 0 ? GainOf(pan) : 1.0f);
    const bool loop = buffer.looping.load();
    const uint64_t step = (uint64_t(buffer.rate) << 32) / AUDIO_OUTPUT_RATE;
    const uint64_t length = uint64_t(buffer.frames) << 32;
    const int16_t* pcm = buffer.samples;
    const int channels = buffer.channels;
    uint64_t position = buffer.cursor.load();
    if (position >= length) position = 0;
    const uint64_t startFrame = position >> 32;
    uint64_t advanced = 0; // whole frames passed, across wraps
    bool ended = false;
    for (int i = 0; i < frames; i++) {
        uint32_t index = uint32_t(position >> 32);
        uint32_t next = index + 1;
        if (next >= buffer.frames) next = loop ? 0 : index;
        int32_t fraction = int32_t((position >> 16) & 0xFFFF);
        for (int c = 0; c < 2; c++) {
            int channel = channels == 2 ? c : 0;
            int32_t a = pcm[size_t(index) * size_t(channels) + size_t(channel)];
            int32_t b = pcm[size_t(next) * size_t(channels) + size_t(channel)];
            int32_t sample = a + (((b - a) * fraction) >> 16);
            accumulator_[2 * i + c] += int32_t(std::lround(sample * (c == 0 ? left : right)));
        }
        uint64_t before = position >> 32;
        position += step;
        advanced += (position >> 32) - before;
        if (position >= length) {
            if (!loop) {
                ended = true;
                position = 0;
                break;
            }
            position -= length;
        }
    }
    // Fire each notification whose frame the cursor passed in this slice.
    const uint64_t endFrame = startFrame + advanced;
    for (int n = 0; n < buffer.notificationCount; n++) {
        uint64_t frame = buffer.notifications[n].frame;
        uint64_t first = frame > startFrame
                             ? frame
                             : frame + ((startFrame - frame) / buffer.frames + 1) * buffer.frames;
        if (first <= endFrame) {
            buffer.fired.fetch_add(1);
            buffer.notifications[n].event->Signal();
        }
    }
    buffer.cursor.store(position);
    if (ended) buffer.playing.store(false);
}

namespace {

struct AudioDevice {
    std::mutex mutex;
    int users = 0;
    KAudioDeviceMode mode = AUDIO_DEVICE_SDL;
    std::unique_ptr<KAudioMixer> mixer;
    SDL_AudioDeviceID id = 0;
    bool manual = false;
};

// Never destroyed: a clip may be destroyed among the statics at the program's end, after
// anything made later than it, and must still find the device (and its mixer, which the SDL
// audio thread may be mixing from) whole. The last clip to go closes the device as always;
// clips still alive at the end leave it open for the system to close.
AudioDevice& Device() {
    static AudioDevice* device = new AudioDevice;
    return *device;
}

// Standard error sent to /dev/null for as long as this lives (or until Restore).
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() { Restore(); }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    void Restore() {
        if (saved < 0) return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }

private:
    int saved = -1;
};

// No sound device: the game plays on silent and says so once a run.
void TellSilent(const char* reason) {
    static bool told = false;
    if (told) return;
    told = true;
    std::fprintf(stderr, "No sound device (%s): the game runs silent.\n",
                 reason && *reason ? reason : "none found");
}

void SdlMixCallback(void* user, Uint8* stream, int length) {
    static_cast<KAudioMixer*>(user)->Mix(reinterpret_cast<int16_t*>(stream),
                                         length / (2 * AUDIO_OUTPUT_CHANNELS));
}

// Makes the device in the chosen mode; the caller holds the device's mutex.
void OpenDevice(AudioDevice& device) {
    if (device.mixer || device.mode == AUDIO_DEVICE_NONE) return;
    auto mixer = std::make_unique<KAudioMixer>();
    if (device.mode == AUDIO_DEVICE_MANUAL) {
        device.mixer = std::move(mixer);
        device.manual = true;
        return;
    }
    // The sound drivers SDL tries in turn (ALSA above all) print their own complaints on
    // standard error when there is no card; the player is told once, plainly, below.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        quiet.Restore();
        TellSilent(SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AUDIO_OUTPUT_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = AUDIO_OUTPUT_CHANNELS;
    want.samples = 1024;
    want.callback = SdlMixCallback;
    want.userdata = mixer.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our fixed format to whatever the card wants.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        quiet.Restore();
        TellSilent(reason.c_str());
        return;
    }
    device.id = id;
    device.mixer = std::move(mixer);
    device.manual = false;
    SDL_PauseAudioDevice(id, 0);
}

void CloseDevice(AudioDevice& device) {
    if (device.id != 0) {
        SDL_CloseAudioDevice(device.id); // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device.id = 0;
    }
    device.mixer.reset();
    device.manual = false;
}

} // namespace

void SetAudioDeviceMode(KAudioDeviceMode mode) {
    AudioDevice& device = Device();
    std::lock_guard<std::mutex> lock(device.mutex);
    device.mode = mode;
}

bool AcquireAudioDevice() {
    AudioDevice& device = Device();
    std::lock_guard<std::mutex> lock(device.mutex);
    device.users++;
    OpenDevice(device);
    return device.mixer != nullptr;
}

void ReleaseAudioDevice() {
    AudioDevice& device = Device();
    std::lock_guard<std::mutex> lock(device.mutex);
    if (device.users > 0) device.users--;
    if (device.users == 0) CloseDevice(device);
}

KAudioMixer* AudioMixer() {
    AudioDevice& device = Device();
    std::lock_guard<std::mutex> lock(device.mutex);
    return device.mixer.get();
}

bool MixAudioDevice(int16_t* out, int frames) {
    AudioDevice& device = Device();
    std::lock_guard<std::mutex> lock(device.mutex);
    if (!device.mixer || !device.manual) return false;
    device.mixer->Mix(out, frames);
    return true;
}
