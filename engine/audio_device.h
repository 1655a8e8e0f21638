// SPDX-License-Identifier: GPL-3.0-or-later
/** @file audio_device.h The one audio device and our mixer of static and streaming buffers. */
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Volumes and pans are in hundredths of a decibel; this is silence.
constexpr int AUDIO_SILENCE = -10000;
constexpr int AUDIO_VOLUME_TABLE_SIZE = 101;
constexpr int AUDIO_PAN_TABLE_SIZE = 201; // -100..100
// The mixer's output: 16-bit signed stereo at this rate.
constexpr int AUDIO_OUTPUT_RATE = 44100;
constexpr int AUDIO_OUTPUT_CHANNELS = 2;
// The streaming ring and its two halves, in bytes.
constexpr int AUDIO_STREAM_RING_BYTES = 131072;
constexpr int AUDIO_STREAM_HALF_BYTES = 65536;

// Entry e (0..100) of the volume table; outside the range, the nearest entry.
int VolumeTableEntry(int e);
// Entry p (-100..100) of the pan table; outside the range, the nearest entry.
int PanTableEntry(int p);

// An auto-reset event: Signal wakes one wait (or the next one), the wait clears it.
class KAudioEvent {
public:
    void Signal();
    bool WaitFor(int milliseconds); // true when it was signalled
    void Reset();

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = false;
};

// One mixer voice: PCM of 16-bit signed samples (1 or 2 channels, any rate) with a play
// cursor, volume, pan, play and loop flags and up to two position notifications. Static
// buffers share their PCM between copies; a streaming buffer owns its ring.
class KAudioBuffer {
public:
    KAudioBuffer(std::shared_ptr<const std::vector<int16_t>> pcm, int channels, int rate);
    // A streaming ring of `bytes` bytes of silence.
    KAudioBuffer(int bytes, int channels, int rate);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    int SizeBytes() const { return int(frames) * channels * 2; }
    void Play(bool loop);
    void Stop();
    bool IsPlaying() const { return playing.load(); }
    bool IsLooping() const { return looping.load(); }
    // The play cursor in bytes from the start.
    int Position() const;
    void SetPosition(int bytes);
    void SetVolume(int hundredthsDb) { volume.store(hundredthsDb); }
    int Volume() const { return volume.load(); }
    void SetPan(int hundredthsDb) { pan.store(hundredthsDb); }
    int Pan() const { return pan.load(); }
    // Writes into a streaming ring (bytes from `offset`, whole samples), under the mixer's
    // lock so the mix never reads a half-written block. False for static buffers or a
    // range outside the ring.
    bool Write(int offset, const int16_t* samples, int count);
    // Events signalled when the play cursor reaches these byte offsets; offset 0 is also
    // reached when playing starts from it. At most two; nullptr events are ignored.
    void SetNotifications(int offset1, KAudioEvent* event1, int offset2, KAudioEvent* event2);
    void ClearNotifications();
    // How many notifications have fired since the buffer was made.
    uint32_t NotificationsFired() const { return fired.load(); }

private:
    friend class KAudioMixer;
    std::shared_ptr<const std::vector<int16_t>> shared; // static PCM
    std::vector<int16_t> ring;                          // streaming PCM
    const int16_t* samples = nullptr;
    uint32_t frames = 0;
    int channels = 1;
    int rate = AUDIO_OUTPUT_RATE;
    bool streaming = false;
    std::atomic<bool> playing{false};
    std::atomic<bool> looping{false};
    std::atomic<bool> startNotify{false};
    std::atomic<int> volume{0};
    std::atomic<int> pan{0};
    std::atomic<uint64_t> cursor{0}; // frames in 32.32 fixed point
    struct Notification {
        uint32_t frame = 0;
        KAudioEvent* event = nullptr;
    };
    Notification notifications[2];
    int notificationCount = 0;
    std::atomic<uint32_t> fired{0};
};

// Mixes the attached buffers into 16-bit stereo at AUDIO_OUTPUT_RATE. Attach, Detach,
// Write and notification changes take the mixer's lock, so a buffer is never freed or
// rewritten while it is mixed.
class KAudioMixer {
public:
    void Attach(KAudioBuffer* buffer);
    void Detach(KAudioBuffer* buffer);
    // Mixes `frames` stereo frames into out (2 * frames samples), advancing every playing
    // buffer and firing the notifications it passes.
    void Mix(int16_t* out, int frames);
    std::mutex& Lock() { return mutex; }

private:
    void MixOne(KAudioBuffer& buffer, int32_t* accumulator, int frames);
    std::mutex mutex;
    std::vector<KAudioBuffer*> buffers;
    std::vector<int32_t> accumulator;
};

// Where the device's output goes.
enum KAudioDeviceMode {
    AUDIO_DEVICE_SDL,    // an SDL audio device whose callback mixes
    AUDIO_DEVICE_MANUAL, // no SDL device; the mix is pumped with MixAudioDevice (tests)
    AUDIO_DEVICE_NONE,   // no device at all, as with no sound card
};
// Chooses how the next device is made (the default is AUDIO_DEVICE_SDL). A live device
// is not changed.
void SetAudioDeviceMode(KAudioDeviceMode mode);
// Counts one more user of the device (a live clip) and makes the device when there is
// none yet; false when no device can be had, and the caller goes on silently. The count
// is kept either way, so the next user tries to make the device again.
bool AcquireAudioDevice();
// Drops one user; the last one closes the device.
void ReleaseAudioDevice();
// The live device's mixer, or nullptr.
KAudioMixer* AudioMixer();
// Pumps a manual device: mixes `frames` frames into out. False without a manual device.
bool MixAudioDevice(int16_t* out, int frames);
