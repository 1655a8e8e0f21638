// SPDX-License-Identifier: GPL-3.0-or-later
/** @file audio_clip.cpp KAudioClip: decoding, the copies of an effect and the music stream. */
#include "engine/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/data_path.h"
#include "engine/tools.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Master volumes from 0 to 100 shared by every clip, one for music and one for effects; atomic
// because the stream thread reads the music one while the game may set it.
std::atomic<int> musicMaster{100};
std::atomic<int> effectsMaster{100};

// A file held in memory, read by the decoder through our own callbacks.
struct MemorySource {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;
};

// Works like fread on the held bytes, copying and counting whole items only: with 10 bytes left
// and 4-byte items it copies 8, returns 2 and leaves 2 behind. A zero item size returns 0 before
// the division.
size_t ReadMemory(void* destination, size_t itemSize, size_t items, void* user) {
    auto* source = static_cast<MemorySource*>(user);
    if (itemSize == 0 || source->position >= source->size) return 0;
    size_t available = (source->size - source->position) / itemSize;
    size_t count = std::min(items, available);
    std::memcpy(destination, source->data + source->position, count * itemSize);
    source->position += count * itemSize;
    return count;
}

// A target before the start fails with -1; one past the end is clamped to it, so with 100 bytes a
// SEEK_END of +20 leaves the position at 100.
int SeekMemory(void* user, ogg_int64_t offset, int origin) {
    auto* source = static_cast<MemorySource*>(user);
    ogg_int64_t size = ogg_int64_t(source->size);
    ogg_int64_t target;
    switch (origin) {
        case SEEK_SET: target = offset; break;
        case SEEK_CUR: target = ogg_int64_t(source->position) + offset; break;
        case SEEK_END: target = size + offset; break;
        default: return -1;
    }
    if (target < 0) return -1;
    source->position = size_t(std::min(target, size)); // never beyond the end
    return 0;
}

long TellMemory(void* user) {
    return long(static_cast<MemorySource*>(user)->position);
}

const ov_callbacks memoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

// Reads in 64 KiB blocks; false for a null name, a file that does not open, a read error or an
// empty file.
bool ReadWholeFile(const char* name, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (!name) return false;
    FILE* file = OpenDataFile(name, "rb");
    if (!file) return false;
    uint8_t block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed && !bytes.empty();
}

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadU16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// Finds the first place the four bytes occur at any offset, without walking the chunk structure.
const uint8_t* FindTag(const uint8_t* data, size_t size, const char* tag) {
    for (size_t i = 0; i + 4 <= size; i++)
        if (std::memcmp(data + i, tag, 4) == 0) return data + i;
    return nullptr;
}

bool UsableFormat(long channels, long rate) {
    return channels >= 1 && channels <= 2 && rate >= 1000 && rate <= 192000;
}

} // namespace

// Decodes the whole file to interleaved 16-bit samples; channels and rate are set only when the
// first section's format is usable. On any failure, or when nothing decoded, samples is left empty
// and false is returned.
bool DecodeOggVorbis(const uint8_t* data, size_t size, std::vector<int16_t>& samples, int& channels,
                     int& rate) {
    samples.clear();
    MemorySource source{data, size, 0};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, memoryCallbacks) != 0) {
        // A file cut short has no last page to find, so it does not open for seeking; read
        // straight through it instead, and keep what it holds.
        source.position = 0;
        ov_callbacks straight = memoryCallbacks;
        straight.seek_func = nullptr;
        straight.tell_func = nullptr;
        if (ov_open_callbacks(&source, &file, nullptr, 0, straight) != 0) return false;
    }
    bool ok = true;
    vorbis_info* info = ov_info(&file, -1);
    if (!info || !UsableFormat(info->channels, info->rate)) ok = false;
    if (ok) {
        channels = info->channels;
        rate = int(info->rate);
    }
    std::vector<char> block(65536);
    size_t bytes = 0;
    int section = 0;
    while (ok) {
        // ov_read's 0, 2 and 1 ask for little-endian, 16-bit, signed samples.
        long got = ov_read(&file, block.data(), int(block.size()), 0, 2, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue; // a gap in the data: skip it, as players do
        if (got < 0) {
            ok = false;
            break;
        }
        // A chained file whose later part changes the format cannot be one clip.
        vorbis_info* now = ov_info(&file, section);
        // The same check stops decoding once the running total would pass
        // AUDIO_CLIP_MAX_PCM_BYTES.
        if (!now || now->channels != channels || now->rate != rate ||
            bytes + size_t(got) > AUDIO_CLIP_MAX_PCM_BYTES) {
            ok = false;
            break;
        }
        size_t first = samples.size();
        // An odd byte count loses its last byte: 4097 bytes give 2048 samples copied from 4096
        // bytes.
        samples.resize(first + size_t(got) / 2);
        std::memcpy(samples.data() + first, block.data(), size_t(got) & ~size_t(1));
        bytes += size_t(got);
    }
    ov_clear(&file);
    // Whole frames only.
    if (ok) samples.resize(samples.size() - samples.size() % size_t(channels));
    if (!ok || samples.empty()) {
        samples.clear();
        return false;
    }
    return true;
}

// Accepts only PCM (format tag 1) at 16 bits. The format chunk needs its 8-byte header and 16
// bytes of body; the data length in its header is cut to the bytes really present, then to whole
// frames.
bool ParseWave(const uint8_t* data, size_t size, std::vector<int16_t>& samples, int& channels,
               int& rate) {
    samples.clear();
    const uint8_t* format = FindTag(data, size, "fmt ");
    const uint8_t* pcm = FindTag(data, size, "data");
    const uint8_t* end = data + size;
    if (!format || !pcm || end - format < 8 + 16 || end - pcm < 8) return false;
    const uint8_t* f = format + 8;
    uint16_t tag = ReadU16(f);
    uint16_t count = ReadU16(f + 2);
    uint32_t frequency = ReadU32(f + 4);
    uint16_t bits = ReadU16(f + 14);
    if (tag != 1 || bits != 16 || !UsableFormat(count, long(frequency))) return false;
    // With stereo and 998 bytes present under a header claiming 1000, bytes is 998, then 996,
    // giving 498 samples.
    size_t bytes = std::min(size_t(ReadU32(pcm + 4)), size_t(end - (pcm + 8)));
    bytes -= bytes % (size_t(count) * 2);
    if (bytes == 0 || bytes > AUDIO_CLIP_MAX_PCM_BYTES) return false;
    channels = count;
    rate = int(frequency);
    samples.resize(bytes / 2);
    for (size_t i = 0; i < samples.size(); i++) samples[i] = int16_t(ReadU16(pcm + 8 + 2 * i));
    return true;
}

KAudioClip::KAudioClip() {
    haveDevice = AcquireAudioDevice();
}

KAudioClip::~KAudioClip() {
    FreeAll();
    ReleaseAudioDevice();
}

// Stops the stream thread before anything it reads is freed, and detaches each copy from the mixer
// before destroying it, so the mixer is left holding no freed buffer.
void KAudioClip::FreeAll() {
    StopStream();
    if (mixer)
        for (auto& copy : copies) mixer->Detach(copy.get());
    copies.clear();
    mixer = nullptr;
    if (decoderOpen) ov_clear(decoder.get());
    decoderOpen = false;
    decoder.reset();
    streamFile.clear();
    streamPosition = 0;
}

const KAudioBuffer* KAudioClip::Copy(int index) const {
    if (index < 0 || index >= int(copies.size())) return nullptr;
    return copies[size_t(index)].get();
}

// The volume argument is not used. The decoder is chosen by ".ogg" appearing anywhere in the name;
// anything else is read as a wave file. With no audio device nothing is read and false is
// returned.
bool KAudioClip::LoadClip(const char* file, int /*volume*/, bool loop_, int copyCount) {
    music = false;
    lastCopy = 0;
    FreeAll();
    loop.store(loop_);
    copyCount = std::clamp(copyCount, 1, AUDIO_CLIP_MAX_COPIES);
    KAudioMixer* deviceMixer = haveDevice ? AudioMixer() : nullptr;
    if (!deviceMixer) return false; // no device: silence
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(file, bytes)) {
        ReportSkippedFile(file, "it is missing, empty or cannot be read");
        return false;
    }
    auto pcm = std::make_shared<std::vector<int16_t>>();
    int channels = 0, rate = 0;
    bool decoded = std::strstr(file, ".ogg")
                       ? DecodeOggVorbis(bytes.data(), bytes.size(), *pcm, channels, rate)
                       : ParseWave(bytes.data(), bytes.size(), *pcm, channels, rate);
    if (!decoded) {
        ReportSkippedFile(file, "it is damaged or not a sound the game plays");
        return false;
    }
    // The copies share one decoded block; each has its own cursor, volume and pan.
    std::shared_ptr<const std::vector<int16_t>> shared = pcm;
    mixer = deviceMixer;
    for (int i = 0; i < copyCount; i++) {
        copies.push_back(std::make_unique<KAudioBuffer>(shared, channels, rate));
        mixer->Attach(copies.back().get());
    }
    SetPan(0);
    return true;
}

// Copies are used in turn: with three copies the first Play starts copy 1, then 2, then 0, so a
// new sound restarts the copy started longest ago rather than cutting off the newest.
bool KAudioClip::Play() {
    if (copies.empty()) return false;
    lastCopy = (lastCopy + 1) % int(copies.size());
    KAudioBuffer& copy = *copies[size_t(lastCopy)];
    // Reapplies the volume so a master changed since the last play takes effect.
    SetVolume(volume.load());
    // Under the mixer's lock, so a mix under way cannot put back the cursor it started with.
    std::lock_guard<std::mutex> lock(mixer->Lock());
    copy.Stop();
    copy.SetPosition(0);
    copy.Play(loop.load());
    return true;
}

void KAudioClip::Stop() {
    for (auto& copy : copies) copy->Stop();
}

bool KAudioClip::IsPlaying() const {
    for (const auto& copy : copies)
        if (copy->IsPlaying()) return true;
    return false;
}

void KAudioClip::SetVolume(int v) {
    volume.store(std::clamp(v, 0, 100));
    ApplyVolume();
}

void KAudioClip::ApplyVolume() {
    int master = music ? musicMaster.load() : effectsMaster.load();
    // Full volume is entry 99, a touch under 0 dB.
    int entry = std::clamp(volume.load() * master / 100, 0, 99);
    for (auto& copy : copies) copy->SetVolume(VolumeTableEntry(entry));
}

void KAudioClip::SetPan(int pan) {
    // A pan out of range is set to 100, not clamped: -150 becomes 100.
    if (pan < -100 || pan > 100) pan = 100;
    for (auto& copy : copies) copy->SetPan(PanTableEntry(pan));
}

// A negative value leaves that master as it is; values above 100 become 100. Effect clips pick the
// change up on their next Play or SetVolume; the stream thread applies a changed music master on
// its own.
void KAudioClip::SetMasterVolumes(int musicVolume, int effectsVolume) {
    if (musicVolume >= 0) musicMaster.store(std::min(musicVolume, 100));
    if (effectsVolume >= 0) effectsMaster.store(std::min(effectsVolume, 100));
}

// The whole file stays in streamFile and is decoded piece by piece as the ring needs it; one
// KAudioBuffer of AUDIO_STREAM_RING_BYTES serves as the ring, used as two halves.
bool KAudioClip::OpenStream(const char* file) {
    music = true;
    lastCopy = 0;
    FreeAll();
    KAudioMixer* deviceMixer = haveDevice ? AudioMixer() : nullptr;
    if (!deviceMixer) return false;
    if (!ReadWholeFile(file, streamFile)) {
        ReportSkippedFile(file, "it is missing, empty or cannot be read");
        return false;
    }
    streamPosition = 0;
    decoder = std::make_unique<OggVorbis_File>();
    // The decoder reads through streamPosition, which only the thread moves once playing.
    static const ov_callbacks streamCallbacks = {
        [](void* destination, size_t itemSize, size_t items, void* user) -> size_t {
            auto* clip = static_cast<KAudioClip*>(user);
            MemorySource source{clip->streamFile.data(), clip->streamFile.size(),
                                clip->streamPosition};
            size_t count = ReadMemory(destination, itemSize, items, &source);
            clip->streamPosition = source.position;
            return count;
        },
        [](void* user, ogg_int64_t offset, int origin) -> int {
            auto* clip = static_cast<KAudioClip*>(user);
            MemorySource source{clip->streamFile.data(), clip->streamFile.size(),
                                clip->streamPosition};
            int result = SeekMemory(&source, offset, origin);
            clip->streamPosition = source.position;
            return result;
        },
        nullptr,
        [](void* user) -> long { return long(static_cast<KAudioClip*>(user)->streamPosition); },
    };
    vorbis_info* info = nullptr;
    if (ov_open_callbacks(this, decoder.get(), nullptr, 0, streamCallbacks) == 0) {
        decoderOpen = true;
        info = ov_info(decoder.get(), -1);
    }
    // A file that fails to open or has an unusable format goes through FreeAll, which also clears
    // a decoder that did open.
    if (!info || !UsableFormat(info->channels, info->rate)) {
        ShowMessage("error", "error could not detect ogg file");
        FreeAll();
        return false;
    }
    mixer = deviceMixer;
    copies.push_back(
        std::make_unique<KAudioBuffer>(AUDIO_STREAM_RING_BYTES, info->channels, int(info->rate)));
    mixer->Attach(copies.back().get());
    RewindDecoder();
    SetPan(0);
    return true;
}

void KAudioClip::RewindDecoder() {
    if (decoderOpen) ov_raw_seek(decoder.get(), 0);
}

// The order matters: old thread stopped and decoder rewound, first half decoded and second
// silenced, notifications set at offset 0 and at the half, then the thread started and waited for
// before the ring plays. The ring itself always loops; loop only decides whether the decoder
// rewinds at the end.
void KAudioClip::PlayStream(bool loop_) {
    StopStream();
    if (!music || copies.empty() || !mixer) return;
    KAudioBuffer& ring = *copies[0];
    RewindDecoder();
    ring.Stop();
    ring.SetPosition(0);
    loop.store(loop_);
    endReached.store(false);
    // -1 means the end of the music has not been met; RefillHalf counts it down from 1.
    tailHalves = -1;
    stopRequest.store(false);
    // The first half is decoded before the ring starts, so the music begins at once
    // instead of after a half of silence; the thread fills the second half as play begins.
    RefillHalf(0);
    {
        // The second half may still hold music from an earlier play.
        std::vector<int16_t> silence(AUDIO_STREAM_HALF_BYTES / 2, 0);
        std::lock_guard<std::mutex> lock(mixer->Lock());
        ring.Write(AUDIO_STREAM_HALF_BYTES, silence.data(), int(silence.size()));
        firstHalfReached.Reset();
        secondHalfReached.Reset();
        ring.SetNotifications(0, &firstHalfReached, AUDIO_STREAM_HALF_BYTES, &secondHalfReached);
        // refillsDone starts equal to the notifications already fired, so WaitStreamCaughtUp
        // counts only the refills owed from here on.
        refillsDone.store(ring.NotificationsFired());
    }
    thread = std::thread(&KAudioClip::StreamThread, this);
    while (!ready.load()) std::this_thread::yield();
    SetVolume(volume.load());
    ring.Play(true);
}

// Safe to call with no stream open, as FreeAll does. ready is cleared so the next PlayStream waits
// for its own thread rather than seeing this one's flag.
void KAudioClip::StopStream() {
    stopRequest.store(true);
    ready.store(false);
    if (music && !copies.empty() && mixer) {
        std::lock_guard<std::mutex> lock(mixer->Lock());
        copies[0]->Stop();
        copies[0]->SetPosition(0);
    }
    if (thread.joinable()) {
        // The thread waits in short slices and sees the request within one of them.
        firstHalfReached.Signal();
        secondHalfReached.Signal();
        thread.join();
    }
    if (music && !copies.empty() && mixer) {
        std::lock_guard<std::mutex> lock(mixer->Lock());
        copies[0]->ClearNotifications();
    }
}

// Alternates two waits of up to 50 ms: the first half starting refills the second, the second
// starting refills the first. Each pass also reapplies the volume when the music master has
// changed since the last pass.
void KAudioClip::StreamThread() {
    ready.store(true);
    int lastMaster = musicMaster.load();
    while (!stopRequest.load()) {
        int master = musicMaster.load();
        if (master != lastMaster) {
            lastMaster = master;
            ApplyVolume();
        }
        // Reaching offset 0 means the first half is playing: the second is free to refill.
        if (firstHalfReached.WaitFor(50) && !stopRequest.load()) {
            RefillHalf(1);
            refillsDone.fetch_add(1);
        }
        std::this_thread::yield();
        if (stopRequest.load()) break;
        if (secondHalfReached.WaitFor(50) && !stopRequest.load()) {
            RefillHalf(0);
            refillsDone.fetch_add(1);
        }
        std::this_thread::yield();
    }
}

// When a stream that does not loop runs dry, that half keeps the music it got with silence after
// it and tailHalves becomes 1. The next refill writes a silent half and sets it to 0; the one
// after, which comes once the last music has played, stops the ring, silences it and rewinds.
void KAudioClip::RefillHalf(int half) {
    KAudioBuffer& ring = *copies[0];
    if (tailHalves == 0) {
        // The last decoded half has played out: stop at the end, leaving silence.
        std::vector<int16_t> silence(AUDIO_STREAM_RING_BYTES / 2, 0);
        {
            std::lock_guard<std::mutex> lock(mixer->Lock());
            ring.Stop();
            ring.Write(0, silence.data(), int(silence.size()));
            ring.SetPosition(0);
        }
        RewindDecoder();
        tailHalves = -1;
        endReached.store(true);
        return;
    }
    std::vector<int16_t> block(AUDIO_STREAM_HALF_BYTES / 2, 0);
    if (tailHalves > 0) {
        tailHalves--; // silence after the end while the last music plays
    } else if (!endReached.load()) {
        char* bytes = reinterpret_cast<char*>(block.data());
        int filled = 0;
        bool rewoundEmpty = false; // a rewind that gave nothing: a stream with no audio
        int section = 0;
        // The loop also ends on a stop request, so StopStream is not held up by a long decode.
        while (filled < AUDIO_STREAM_HALF_BYTES && !stopRequest.load()) {
            long got = ov_read(decoder.get(), bytes + filled, AUDIO_STREAM_HALF_BYTES - filled, 0,
                               2, 1, &section);
            if (got == OV_HOLE) continue;
            if (got < 0) {
                std::fill(block.begin(), block.end(), int16_t(0)); // a bad half plays silent
                break;
            }
            if (got == 0) {
                // rewoundEmpty stops an endless rewind when the rewound stream gives nothing at
                // once.
                if (loop.load() && !rewoundEmpty) {
                    RewindDecoder();
                    rewoundEmpty = true;
                    continue;
                }
                tailHalves = 1;
                break;
            }
            rewoundEmpty = false;
            filled += int(got);
        }
    }
    std::lock_guard<std::mutex> lock(mixer->Lock());
    ring.Write(half * AUDIO_STREAM_HALF_BYTES, block.data(), int(block.size()));
}

// True once the thread has done one refill for each ring notification since PlayStream, checked
// every millisecond; false for a clip that is not streaming, or when timeoutMilliseconds passes
// first.
bool KAudioClip::WaitStreamCaughtUp(int timeoutMilliseconds) const {
    if (!music || copies.empty()) return false;
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (refillsDone.load() < copies[0]->NotificationsFired()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
