// SPDX-License-Identifier: GPL-3.0-or-later
/** @file audio_clip.h KAudioClip: sound effects decoded whole and streamed music. */
#pragma once
#include "engine/audio_device.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

constexpr int AUDIO_CLIP_MAX_COPIES = 9;
// The most PCM one effect may decode to (about six minutes of 44.1 kHz stereo); a file
// that would decode to more is refused rather than filling memory.
constexpr size_t AUDIO_CLIP_MAX_PCM_BYTES = size_t(64) << 20;

// Decodes a whole Ogg Vorbis file held in memory to 16-bit signed samples. False for data
// that is not Vorbis, more than two channels, a decoding error or no samples at all.
bool DecodeOggVorbis(const uint8_t* data, size_t size, std::vector<int16_t>& samples, int& channels,
                     int& rate);
// Finds the 16-bit PCM of a WAV file in memory by its "fmt " and "data" tags. A data
// size past the end of the file is cut to what the file holds.
bool ParseWave(const uint8_t* data, size_t size, std::vector<int16_t>& samples, int& channels,
               int& rate);

struct OggVorbis_File;

class KAudioClip {
public:
    KAudioClip();
    ~KAudioClip();
    KAudioClip(const KAudioClip&) = delete;
    KAudioClip& operator=(const KAudioClip&) = delete;

    // An effect: ".ogg" in the name decodes Ogg Vorbis, anything else is read as WAV.
    // The volume argument is not used; copies are clamped to 1..9.
    bool LoadClip(const char* file, int volume, bool loop, int copies);
    // Plays the next copy from its start.
    bool Play();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(int volume);
    void SetPan(int pan);
    // Negative leaves that master as it is.
    static void SetMasterVolumes(int music, int effects);
    // The player's own share (0..100) of each master, kept apart from what the game sets.
    static void SetPlayerVolumes(int music, int effects);

    // Streamed music: the whole file is kept in memory and decoded a half ring at a time.
    bool OpenStream(const char* file);
    void PlayStream(bool loop);
    void StopStream();

    // What the clip holds, for the game's checks and the tests.
    int CopyCount() const { return int(copies.size()); }
    const KAudioBuffer* Copy(int index) const;
    int Volume() const { return volume.load(); }
    bool StreamEnded() const { return endReached.load(); }
    // Waits until the streaming thread has refilled every half the play cursor asked for
    // (or the timeout passes); true when it caught up.
    bool WaitStreamCaughtUp(int timeoutMilliseconds) const;

private:
    void FreeAll();
    void ApplyVolume();
    void StreamThread();
    void RefillHalf(int half);
    void RewindDecoder();

    std::atomic<int> volume{80};
    std::atomic<bool> loop{false};
    std::atomic<bool> music{false}; // read by the streaming thread
    int lastCopy = 0;
    KAudioMixer* mixer = nullptr; // the device's mixer while buffers exist
    bool haveDevice = false;
    std::vector<std::unique_ptr<KAudioBuffer>> copies;

    // The stream.
    std::vector<uint8_t> streamFile;
    size_t streamPosition = 0;
    std::unique_ptr<OggVorbis_File> decoder;
    bool decoderOpen = false;
    KAudioEvent firstHalfReached;
    KAudioEvent secondHalfReached;
    std::thread thread;
    std::atomic<bool> ready{false};
    std::atomic<bool> stopRequest{false};
    std::atomic<bool> endReached{false};
    int tailHalves = -1; // halves still to play after the decoder's end; -1 before it
    std::atomic<uint32_t> refillsDone{0};

    friend struct StreamSource;
};
