// SPDX-License-Identifier: GPL-3.0-or-later
/** @file audio_stream_test.cpp Streamed music: the ring, its thread, the end, loops, masters. */
#include "engine/audio_clip.h"
#include "engine/tools.h"
#include "tests/engine/temp_folder.h"
#include "tests/engine_audio/audio_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// RecordMessage keeps the last caption and text shown, with null pointers stored as empty strings.
std::string lastCaption, lastText;
void RecordMessage(const char* caption, const char* text) {
    lastCaption = caption ? caption : "";
    lastText = text ? text : "";
}

// A mono Vorbis file at AUDIO_OUTPUT_RATE, so each decoded sample matches one output frame.
const std::string jingle = std::string(KORVANTA_SOURCE_DIR) + "/data/snd/makersound.ogg";

// Decodes the whole jingle in one pass to give the reference samples the streamed output is
// checked against.
std::vector<int16_t> DecodedJingle() {
    std::ifstream in(jingle, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> pcm;
    int channels = 0, rate = 0;
    EXPECT_TRUE(DecodeOggVorbis(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pcm,
                                channels, rate));
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, AUDIO_OUTPUT_RATE);
    return pcm;
}

// Pumps the mix in slices well under a half ring, letting the thread refill between them,
// as a sound card's callback would.
std::vector<int16_t> PumpStream(const KAudioClip& clip, int frames) {
    std::vector<int16_t> all;
    while (frames > 0) {
        // Slices are at most 1024 frames. After each slice the loop waits for the stream thread,
        // so the ring is refilled before the next slice reads from it.
        int slice = std::min(frames, 1024);
        std::vector<int16_t> out = Pump(slice);
        all.insert(all.end(), out.begin(), out.end());
        frames -= slice;
        EXPECT_TRUE(clip.WaitStreamCaughtUp(5000));
    }
    return all;
}

// Each test gets a manual device. The message handler is installed in SetUp and removed in
// TearDown, so error boxes are recorded instead of shown.
class AudioStreamTest : public ::testing::Test {
protected:
    ManualAudioDevice device;
    void SetUp() override { SetMessageBoxHandler(RecordMessage); }
    void TearDown() override { SetMessageBoxHandler(nullptr); }
};

} // namespace

TEST_F(AudioStreamTest, OpeningNeedsAVorbisFile) {
    TempFolder folder;
    KAudioClip clip;
    lastText.clear();
    // A missing file fails without a message. A file that is not Vorbis fails with an "error" box.
    EXPECT_FALSE(clip.OpenStream((folder / "missing.ogg").c_str()));
    EXPECT_EQ(lastText, ""); // a missing file is quiet
    EXPECT_FALSE(clip.OpenStream(folder.Write("noise.ogg", std::string(5000, 'n')).c_str()));
    EXPECT_EQ(lastCaption, "error");
    EXPECT_EQ(lastText, "error could not detect ogg file");
    EXPECT_EQ(clip.CopyCount(), 0);
    // With no stream opened, PlayStream does nothing.
    clip.PlayStream(false); // nothing opened: nothing happens
    EXPECT_FALSE(clip.IsPlaying());

    // A successful open makes a single copy the size of the ring, which does not play until
    // PlayStream.
    ASSERT_TRUE(clip.OpenStream(jingle.c_str()));
    ASSERT_EQ(clip.CopyCount(), 1);
    EXPECT_EQ(clip.Copy(0)->SizeBytes(), AUDIO_STREAM_RING_BYTES);
    EXPECT_FALSE(clip.IsPlaying());
}

// The jingle has more samples than the mono ring holds, so the thread must refill the ring. Extra
// frames, 1.5 times AUDIO_STREAM_HALF_BYTES, are pumped past the end. Those must be silent, the
// stream must report its end, and the position must be back at 0.
TEST_F(AudioStreamTest, WithoutLoopItPlaysToTheEndThenStopsInSilence) {
    std::vector<int16_t> pcm = DecodedJingle();
    ASSERT_GT(pcm.size(), size_t(AUDIO_STREAM_RING_BYTES / 2)); // longer than the mono ring
    KAudioClip clip;
    ASSERT_TRUE(clip.OpenStream(jingle.c_str()));
    clip.SetVolume(100);
    clip.PlayStream(false);
    EXPECT_TRUE(clip.IsPlaying());
    const int frames = int(pcm.size()) + 3 * AUDIO_STREAM_HALF_BYTES / 2;
    std::vector<int16_t> out = PumpStream(clip, frames);
    const float gain = GainOfHundredths(-12);
    for (size_t i = 0; i < pcm.size(); i++)
        ASSERT_NEAR(out[2 * i], pcm[i] * gain, 1.0) << "frame " << i;
    for (size_t i = pcm.size(); i < size_t(frames); i++) ASSERT_EQ(out[2 * i], 0) << i;
    EXPECT_TRUE(clip.StreamEnded());
    EXPECT_FALSE(clip.IsPlaying());
    EXPECT_EQ(clip.Copy(0)->Position(), 0);
    // The stopped ring holds silence: playing it by hand gives nothing.
    const_cast<KAudioBuffer*>(clip.Copy(0))->Play(true);
    for (int16_t s : Pump(AUDIO_STREAM_RING_BYTES / 2)) ASSERT_EQ(s, 0);
    clip.StopStream();
}

TEST_F(AudioStreamTest, WithLoopItStartsAgainWithoutAGap) {
    std::vector<int16_t> pcm = DecodedJingle();
    KAudioClip clip;
    ASSERT_TRUE(clip.OpenStream(jingle.c_str()));
    clip.SetVolume(100);
    clip.PlayStream(true);
    // Two full passes plus 5000 frames go through the loop point twice. Frame i must match sample
    // i modulo the jingle length, so there is no gap at the wrap.
    const int frames = int(pcm.size()) * 2 + 5000;
    std::vector<int16_t> out = PumpStream(clip, frames);
    const float gain = GainOfHundredths(-12);
    for (size_t i = 0; i < size_t(frames); i++)
        ASSERT_NEAR(out[2 * i], pcm[i % pcm.size()] * gain, 1.0) << "frame " << i;
    EXPECT_TRUE(clip.IsPlaying());
    EXPECT_FALSE(clip.StreamEnded());
    clip.StopStream();
    EXPECT_FALSE(clip.IsPlaying());

    // Playing again starts from the beginning.
    clip.PlayStream(false);
    out = PumpStream(clip, 2000);
    for (size_t i = 0; i < 2000; i++) ASSERT_NEAR(out[2 * i], pcm[i] * gain, 1.0) << i;
}

// Volume 80 with a music master of 50 becomes entry 40. The stream thread, not the caller, applies
// the new master, so the test polls every 2 ms for up to 5 seconds and then requires the change
// within 2.
TEST_F(AudioStreamTest, AMusicMasterChangeReachesThePlayingStream) {
    KAudioClip effect;
    KAudioClip clip;
    ASSERT_TRUE(clip.OpenStream(jingle.c_str()));
    clip.SetVolume(80);
    clip.PlayStream(true);
    EXPECT_EQ(clip.Copy(0)->Volume(), VolumeTableEntry(80));
    KAudioClip::SetMasterVolumes(50, -1);
    auto start = std::chrono::steady_clock::now();
    while (clip.Copy(0)->Volume() != VolumeTableEntry(40) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The thread looks every turn of 100 ms at most; the bound is loose for slow machines.
    EXPECT_EQ(clip.Copy(0)->Volume(), VolumeTableEntry(40));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    clip.StopStream();
}

// The first stream is pumped 20000 frames ahead before the second starts. Each waits on its own
// catch-up, so neither stream's refill stands in for the other's.
TEST_F(AudioStreamTest, TwoStreamsKeepTheirOwnNotifications) {
    std::vector<int16_t> pcm = DecodedJingle();
    KAudioClip first, second;
    ASSERT_TRUE(first.OpenStream(jingle.c_str()));
    ASSERT_TRUE(second.OpenStream(jingle.c_str()));
    first.SetVolume(100);
    second.SetVolume(100);
    first.PlayStream(false);
    Pump(20000);
    EXPECT_TRUE(first.WaitStreamCaughtUp(5000));
    second.PlayStream(false); // starts 20000 frames behind
    std::vector<int16_t> out;
    for (int done = 0; done < 60000; done += 1000) {
        std::vector<int16_t> slice = Pump(1000);
        out.insert(out.end(), slice.begin(), slice.end());
        ASSERT_TRUE(first.WaitStreamCaughtUp(5000));
        ASSERT_TRUE(second.WaitStreamCaughtUp(5000));
    }
    const float gain = GainOfHundredths(-12);
    for (size_t i = 0; i < 60000; i++) {
        // Output frame i mixes sample i + 20000 of the first stream with sample i of the second.
        // The sum is clamped to the 16-bit range, and the tolerance of 2 allows rounding on both
        // parts.
        float expected = (pcm[i + 20000] + pcm[i]) * gain;
        expected = std::clamp(expected, -32768.0f, 32767.0f);
        ASSERT_NEAR(out[2 * i], expected, 2.0) << i;
    }
}

TEST_F(AudioStreamTest, ReloadingAPlayingStreamAsAnEffectStopsTheThread) {
    TempFolder folder;
    std::string wave = folder.Write("a.wav", WaveBytes(Ramp(100), 1, 22050));
    KAudioClip clip;
    ASSERT_TRUE(clip.OpenStream(jingle.c_str()));
    clip.PlayStream(true);
    PumpStream(clip, 5000);
    // Loading an effect into a clip that was streaming stops its thread and replaces the ring with
    // two effect copies. After that, PlayStream no longer starts anything.
    ASSERT_TRUE(clip.LoadClip(wave.c_str(), 100, false, 2));
    EXPECT_EQ(clip.CopyCount(), 2);
    EXPECT_FALSE(clip.IsPlaying());
    clip.PlayStream(true); // not a stream any more: nothing happens
    EXPECT_FALSE(clip.IsPlaying());
}
