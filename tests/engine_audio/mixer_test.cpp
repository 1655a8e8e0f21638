// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mixer_test.cpp The volume and pan tables, and what the mixer makes of its buffers. */
#include "engine/audio_device.h"
#include "tests/engine_audio/audio_test_support.h"

#include <gtest/gtest.h>

#include <memory>

// Maps a volume of 0..100 to hundredths of a decibel: 0 is -10000 and 100 is 0, rising strictly in
// between, with inputs outside the range clamped (-5 gives -10000, 500 gives 0).
TEST(AudioTables, VolumeTableIsLogarithmicInHundredthsOfADecibel) {
    EXPECT_EQ(VolumeTableEntry(0), -10000);
    EXPECT_EQ(VolumeTableEntry(1), -5523);
    EXPECT_EQ(VolumeTableEntry(10), -2761);
    EXPECT_EQ(VolumeTableEntry(50), -831);
    EXPECT_EQ(VolumeTableEntry(90), -126);
    EXPECT_EQ(VolumeTableEntry(99), -12);
    EXPECT_EQ(VolumeTableEntry(100), 0);
    for (int e = 1; e <= 100; e++) EXPECT_GT(VolumeTableEntry(e), VolumeTableEntry(e - 1)) << e;
    EXPECT_EQ(VolumeTableEntry(-5), -10000);
    EXPECT_EQ(VolumeTableEntry(500), 0);
}

// Pan runs from -100 to 100, with the ends at ±10000 and the centre at 0. Each p is the negation
// of -p and every step rises.
TEST(AudioTables, PanTableIsSymmetricWithSilentEnds) {
    EXPECT_EQ(PanTableEntry(-100), -10000);
    EXPECT_EQ(PanTableEntry(100), 10000);
    EXPECT_EQ(PanTableEntry(0), 0);
    EXPECT_EQ(PanTableEntry(-50), -1505);
    EXPECT_EQ(PanTableEntry(-10), -228);
    EXPECT_EQ(PanTableEntry(-1), -21);
    for (int p = 1; p <= 99; p++) {
        EXPECT_EQ(PanTableEntry(p), -PanTableEntry(-p)) << p;
        EXPECT_GT(PanTableEntry(p), PanTableEntry(p - 1)) << p;
    }
}

namespace {

// frames * channels copies of value, shared and read-only, which is the form KAudioBuffer takes.
std::shared_ptr<const std::vector<int16_t>> Constant(int frames, int16_t value, int channels = 1) {
    return std::make_shared<std::vector<int16_t>>(size_t(frames * channels), value);
}

} // namespace

// The output is interleaved stereo: Mix(out, 100) fills 200 samples, left at even indices and
// right at odd ones, with a mono source feeding both.
TEST(AudioMixer, VolumeAndPanScaleEachSide) {
    KAudioMixer mixer;
    KAudioBuffer buffer(Constant(1000, 10000), 1, AUDIO_OUTPUT_RATE);
    mixer.Attach(&buffer);
    std::vector<int16_t> out(200);

    buffer.Play(true);
    mixer.Mix(out.data(), 100);
    EXPECT_EQ(out[0], 10000);
    EXPECT_EQ(out[1], 10000);

    // -600 hundredths is -6 dB, a factor of 10^(-6/20) ≈ 0.501, so 10000 becomes about 5012 on
    // both sides.
    buffer.SetVolume(-600); // 6 dB down is about half
    mixer.Mix(out.data(), 100);
    EXPECT_NEAR(out[10], 5012, 2);
    EXPECT_EQ(out[10], out[11]);

    buffer.SetVolume(0);
    // A pan of 1000 lowers only the left, by 10 dB: 10^(-0.5) ≈ 0.316, so 10000 becomes about 3162
    // while the right stays at 10000.
    buffer.SetPan(1000); // right of centre: the left side 10 dB down
    mixer.Mix(out.data(), 100);
    EXPECT_NEAR(out[20], 3162, 2);
    EXPECT_EQ(out[21], 10000);

    // A full left pan silences the right side entirely and leaves the left at full level.
    buffer.SetPan(-10000);
    mixer.Mix(out.data(), 100);
    EXPECT_EQ(out[20], 10000);
    EXPECT_EQ(out[21], 0);

    buffer.SetPan(0);
    // A volume of -10000 gives zero in every one of the 200 samples.
    buffer.SetVolume(-10000);
    mixer.Mix(out.data(), 100);
    for (int16_t s : out) EXPECT_EQ(s, 0);
    mixer.Detach(&buffer);
}

TEST(AudioMixer, BuffersAddAndTheSumIsClipped) {
    KAudioMixer mixer;
    KAudioBuffer a(Constant(100, 20000), 1, AUDIO_OUTPUT_RATE);
    KAudioBuffer b(Constant(100, 20000), 1, AUDIO_OUTPUT_RATE);
    KAudioBuffer c(Constant(100, -30000, 2), 2, AUDIO_OUTPUT_RATE);
    mixer.Attach(&a);
    mixer.Attach(&b);
    std::vector<int16_t> out(20);
    a.Play(false);
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out[0], 20000);
    b.Play(false);
    mixer.Mix(out.data(), 10);
    // 20000 + 20000 saturates at 32767 instead of wrapping negative.
    EXPECT_EQ(out[0], 32767);
    mixer.Attach(&c);
    c.Play(false);
    mixer.Mix(out.data(), 10);
    // 20000 + 20000 - 30000 = 10000, so the clip is applied once to the total; clipping after each
    // addition would have given 32767 - 30000 = 2767.
    EXPECT_EQ(out[0], 10000);
    mixer.Detach(&a);
    mixer.Detach(&b);
    mixer.Detach(&c);
    // With nothing attached, Mix writes silence rather than leaving the previous samples.
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out[0], 0);
}

TEST(AudioMixer, PlayOnceStopsAtTheEndAndLoopWrapsWithoutAGap) {
    KAudioMixer mixer;
    auto ramp = std::make_shared<std::vector<int16_t>>(Ramp(300));
    KAudioBuffer once(ramp, 1, AUDIO_OUTPUT_RATE);
    mixer.Attach(&once);
    once.Play(false);
    std::vector<int16_t> out(1000);
    mixer.Mix(out.data(), 500);
    // The left channel follows the 300-sample ramp and then stays at zero, and the buffer stops
    // playing by itself.
    for (int i = 0; i < 300; i++) ASSERT_EQ(out[size_t(2 * i)], (*ramp)[size_t(i)]) << i;
    for (int i = 300; i < 500; i++) ASSERT_EQ(out[size_t(2 * i)], 0) << i;
    EXPECT_FALSE(once.IsPlaying());
    mixer.Detach(&once);

    KAudioBuffer looped(ramp, 1, AUDIO_OUTPUT_RATE);
    mixer.Attach(&looped);
    looped.Play(true);
    for (int slice = 0; slice < 3; slice++) {
        mixer.Mix(out.data(), 500);
        for (int i = 0; i < 500; i++)
            ASSERT_EQ(out[size_t(2 * i)], (*ramp)[size_t((slice * 500 + i) % 300)]) << i;
    }
    EXPECT_TRUE(looped.IsPlaying());
    // Position counts bytes, two per mono frame. The 1500 frames mixed are five whole passes of
    // 300, so the cursor is back at 0.
    EXPECT_EQ(looped.Position(), (1500 % 300) * 2);
    mixer.Detach(&looped);
}

TEST(AudioMixer, CursorAndSlowerRatesAreFollowed) {
    KAudioMixer mixer;
    // Stereo at half the output rate: each source frame lasts two output frames, and the
    // frame between is interpolated.
    auto pcm = std::make_shared<std::vector<int16_t>>();
    for (int i = 0; i < 100; i++) {
        pcm->push_back(int16_t(i * 100));
        pcm->push_back(int16_t(-i * 100));
    }
    KAudioBuffer buffer(pcm, 2, AUDIO_OUTPUT_RATE / 2);
    mixer.Attach(&buffer);
    // Stereo 16-bit takes four bytes a frame, so byte 40 is frame 10, whose left sample is 1000.
    buffer.SetPosition(40); // 10 frames in
    EXPECT_EQ(buffer.Position(), 40);
    buffer.Play(false);
    std::vector<int16_t> out(40);
    mixer.Mix(out.data(), 20);
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[1], -1000);
    // Output frame 1 falls halfway between source frames 10 and 11, so it is (1000 + 1100) / 2 =
    // 1050 on the left and its negation on the right.
    EXPECT_EQ(out[2], 1050);
    EXPECT_EQ(out[3], -1050);
    EXPECT_EQ(out[4], 1100);
    // Twenty output frames at half the rate use ten source frames, from frame 10 to frame 20,
    // which is byte 80.
    EXPECT_EQ(buffer.Position(), 20 * 4);
    buffer.SetPosition(1 << 20); // past the end: back to the start
    EXPECT_EQ(buffer.Position(), 0);
    mixer.Detach(&buffer);
}

TEST(AudioMixer, RingNotificationsFireAtEachHalf) {
    KAudioMixer mixer;
    // A streaming ring of AUDIO_STREAM_RING_BYTES in stereo, with one event at offset 0 and one at
    // the half mark.
    KAudioBuffer ring(AUDIO_STREAM_RING_BYTES, 2, AUDIO_OUTPUT_RATE);
    KAudioEvent first, second;
    ring.SetNotifications(0, &first, AUDIO_STREAM_HALF_BYTES, &second);
    mixer.Attach(&ring);
    const int halfFrames = AUDIO_STREAM_HALF_BYTES / 4;
    std::vector<int16_t> out(size_t(halfFrames) * 2);

    ring.Play(true);
    // Playback starts at offset 0, so the first mix fires the first event. Events reset when
    // waited on, so WaitFor(0) also consumes it.
    mixer.Mix(out.data(), 100); // starting at offset 0 reaches it
    EXPECT_TRUE(first.WaitFor(0));
    EXPECT_FALSE(second.WaitFor(0));
    // 100 + (halfFrames - 101) frames leave the cursor one frame short of the half mark, and the
    // single frame after that crosses it.
    mixer.Mix(out.data(), halfFrames - 101);
    EXPECT_FALSE(second.WaitFor(0));
    mixer.Mix(out.data(), 1);
    EXPECT_TRUE(second.WaitFor(0));
    EXPECT_FALSE(first.WaitFor(0));
    // Another half wraps the cursor to offset 0 and fires the first event again, three
    // notifications in all.
    mixer.Mix(out.data(), halfFrames); // wraps to 0
    EXPECT_TRUE(first.WaitFor(0));
    EXPECT_FALSE(second.WaitFor(0));
    EXPECT_EQ(ring.NotificationsFired(), 3u);

    // Writing lands at the offset and is what plays next.
    std::vector<int16_t> block(8, 1234);
    // The eight samples land at the play cursor and become the next four stereo frames mixed.
    EXPECT_TRUE(ring.Write(ring.Position(), block.data(), int(block.size())));
    mixer.Mix(out.data(), 4);
    EXPECT_EQ(out[0], 1234);
    EXPECT_EQ(out[7], 1234);
    // A write that would run past the ring's end is refused rather than wrapped, and a buffer
    // built from fixed samples refuses any write.
    EXPECT_FALSE(ring.Write(AUDIO_STREAM_RING_BYTES - 4, block.data(), 8));
    KAudioBuffer fixed(Constant(10, 1), 1, AUDIO_OUTPUT_RATE);
    EXPECT_FALSE(fixed.Write(0, block.data(), 1));
    mixer.Detach(&ring);
}

TEST(AudioEvent, AutoResetAndTimeout) {
    KAudioEvent event;
    // Signals do not add up: two signals satisfy one wait and the next wait times out, and Reset
    // drops a pending signal.
    EXPECT_FALSE(event.WaitFor(1));
    event.Signal();
    event.Signal();
    EXPECT_TRUE(event.WaitFor(1));
    EXPECT_FALSE(event.WaitFor(1));
    event.Signal();
    event.Reset();
    EXPECT_FALSE(event.WaitFor(0));
}
