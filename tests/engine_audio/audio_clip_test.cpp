// SPDX-License-Identifier: GPL-3.0-or-later
/** @file audio_clip_test.cpp KAudioClip effects: loading, copies, volume, pan and playing. */
#include "engine/audio_clip.h"
#include "tests/engine/temp_folder.h"
#include "tests/engine_audio/audio_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// ManualAudioDevice puts the mixer in manual mode, so Pump drives the mix by hand. Its destructor
// sets SDL mode again and sets both master volumes to 100, since the masters are static and would
// otherwise carry into later tests. Wave writes a 16-bit WAV into the temporary folder, mono at
// AUDIO_OUTPUT_RATE unless told otherwise.
class AudioClipTest : public ::testing::Test {
protected:
    ManualAudioDevice device;
    TempFolder folder;
    std::string Wave(const std::string& name, const std::vector<int16_t>& samples, int channels = 1,
                     int rate = AUDIO_OUTPUT_RATE) {
        return folder.Write(name, WaveBytes(samples, channels, rate));
    }
};

// Reads a whole file as raw bytes, so damaged or cut copies of real Vorbis files can be made from
// it.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// The copy count is clamped: 0 becomes 1, 20 becomes 9, and 3 stays 3. Each LoadClip replaces the
// copies of the one before. 500 mono 16-bit samples take 1000 bytes.
TEST_F(AudioClipTest, CopiesAreClampedToOneToNine) {
    std::string file = Wave("a.wav", Ramp(500));
    KAudioClip clip;
    EXPECT_EQ(clip.CopyCount(), 0);
    EXPECT_FALSE(clip.IsPlaying()); // nothing loaded
    EXPECT_FALSE(clip.Play());
    ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, false, 0));
    EXPECT_EQ(clip.CopyCount(), 1);
    ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, false, 20));
    EXPECT_EQ(clip.CopyCount(), 9);
    ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, false, 3));
    EXPECT_EQ(clip.CopyCount(), 3);
    EXPECT_EQ(clip.Copy(0)->SizeBytes(), 1000);
    EXPECT_EQ(clip.Volume(), 80); // the load's volume argument is not used
}

// Volumes come out in hundredths of a decibel, the unit GainOfHundredths converts. The clip volume
// is scaled by the effects master and looked up in a table. 100 gives -12, 0 gives -10000, and 250
// is clamped to 100. With the effects master at 50, volume 100 uses entry 50 (-831), and volume 90
// uses entry 45.
TEST_F(AudioClipTest, VolumeGoesThroughTheMasterAndTheTable) {
    std::string file = Wave("a.wav", Ramp(500));
    KAudioClip clip;
    ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, false, 2));
    clip.SetVolume(100);
    EXPECT_EQ(clip.Copy(0)->Volume(), -12); // full volume is entry 99, not 0
    EXPECT_EQ(clip.Copy(1)->Volume(), -12);
    clip.SetVolume(0);
    EXPECT_EQ(clip.Copy(0)->Volume(), -10000);
    clip.SetVolume(250);
    EXPECT_EQ(clip.Volume(), 100);
    // The first argument is the music master and the second the effects master. -1 leaves a master
    // unchanged, so after the next call the effects master is still 50.
    KAudioClip::SetMasterVolumes(10, 50);
    clip.SetVolume(100);
    EXPECT_EQ(clip.Copy(0)->Volume(), -831); // effects master 50: entry 50
    KAudioClip::SetMasterVolumes(-1, -1);    // both unchanged
    clip.SetVolume(90);
    EXPECT_EQ(clip.Copy(0)->Volume(), VolumeTableEntry(45));
}

// Every copy gets the same pan. -50 maps to -1505, and values outside -100..100 (here -101 and
// 300) map to 10000.
TEST_F(AudioClipTest, PanFollowsThePanTableAndOutOfRangeIsFullRight) {
    std::string file = Wave("a.wav", Ramp(500));
    KAudioClip clip;
    ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, false, 2));
    EXPECT_EQ(clip.Copy(1)->Pan(), 0); // a load centres
    clip.SetPan(-50);
    EXPECT_EQ(clip.Copy(0)->Pan(), -1505);
    EXPECT_EQ(clip.Copy(1)->Pan(), -1505);
    clip.SetPan(-101);
    EXPECT_EQ(clip.Copy(0)->Pan(), 10000);
    clip.SetPan(300);
    EXPECT_EQ(clip.Copy(1)->Pan(), 10000);
}

// Output is stereo and interleaved. A mono sample goes to both sides, scaled by the gain of -12
// hundredths (about 0.986). Frame 450 lies past the 400 samples, so it is silent, and the clip has
// stopped by then.
TEST_F(AudioClipTest, PlayingSoundsTheClipAtItsVolume) {
    std::vector<int16_t> ramp = Ramp(400);
    std::string file = Wave("a.wav", ramp);
    KAudioClip clip;
    ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, false, 1));
    clip.SetVolume(100);
    ASSERT_TRUE(clip.Play());
    EXPECT_TRUE(clip.IsPlaying());
    std::vector<int16_t> out = Pump(500);
    float gain = GainOfHundredths(-12);
    for (int i = 0; i < 400; i++) {
        ASSERT_NEAR(out[size_t(2 * i)], ramp[size_t(i)] * gain, 1.0) << i;
        ASSERT_EQ(out[size_t(2 * i)], out[size_t(2 * i + 1)]) << i;
    }
    EXPECT_EQ(out[900], 0);
    EXPECT_FALSE(clip.IsPlaying());
}

TEST_F(AudioClipTest, ReplayingAOneCopyClipRestartsIt) {
    std::vector<int16_t> ramp = Ramp(2000);
    std::string file = Wave("a.wav", ramp);
    KAudioClip clip;
    ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, false, 1));
    clip.SetVolume(100);
    clip.Play();
    Pump(700);
    // Position counts bytes: 700 mono 16-bit frames make 1400.
    EXPECT_EQ(clip.Copy(0)->Position(), 1400);
    clip.Play();
    EXPECT_EQ(clip.Copy(0)->Position(), 0);
    std::vector<int16_t> out = Pump(10);
    EXPECT_NEAR(out[0], ramp[0] * GainOfHundredths(-12), 1.0);
}

// There are three looping copies, and each Play takes the next copy in turn. After two plays the
// output is 2 × 986, that is round(1000 × 0.986). The third play starts the last copy, and the
// fourth restarts the first, so three copies sound together.
TEST_F(AudioClipTest, CopiesOverlapInTurnAndStopSilencesAll) {
    std::string file = Wave("a.wav", std::vector<int16_t>(4000, 1000));
    KAudioClip clip;
    ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, true, 3));
    clip.SetVolume(100);
    clip.Play();
    clip.Play();
    std::vector<int16_t> two = Pump(10);
    clip.Play();
    clip.Play(); // the fourth play wraps round to the copy played first
    std::vector<int16_t> three = Pump(10);
    int single = int(std::lround(1000 * GainOfHundredths(-12)));
    EXPECT_NEAR(two[0], 2 * single, 1);
    EXPECT_NEAR(three[0], 3 * single, 1);
    int playing = 0;
    for (int i = 0; i < clip.CopyCount(); i++) playing += clip.Copy(i)->IsPlaying();
    EXPECT_EQ(playing, 3);
    EXPECT_TRUE(clip.Copy(0)->IsLooping());
    // 20000 frames is well past the 4000 samples, so only looping keeps the copies playing.
    Pump(20000); // looping copies go on past the end
    EXPECT_TRUE(clip.IsPlaying());
    clip.Stop();
    EXPECT_FALSE(clip.IsPlaying());
    EXPECT_EQ(Pump(10)[0], 0);
}

// Interleaved pairs hold 8000 on the left and -4000 on the right. At full right pan the left
// output is 0, and the right keeps its own sample times the gain.
TEST_F(AudioClipTest, StereoWaveKeepsItsSides) {
    std::vector<int16_t> pcm;
    for (int i = 0; i < 100; i++) {
        pcm.push_back(8000);
        pcm.push_back(-4000);
    }
    std::string file = Wave("s.wav", pcm, 2);
    KAudioClip clip;
    ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, false, 1));
    EXPECT_EQ(clip.Copy(0)->Channels(), 2);
    clip.SetVolume(100);
    clip.SetPan(100); // full right: the left side is silent
    clip.Play();
    std::vector<int16_t> out = Pump(10);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[1], -4000 * GainOfHundredths(-12), 1.0);
}

TEST_F(AudioClipTest, DamagedAndMissingFilesFailCleanly) {
    KAudioClip clip;
    std::vector<int16_t> pcm = Ramp(100);
    EXPECT_FALSE(clip.LoadClip((folder / "none.wav").c_str(), 100, false, 1));
    EXPECT_FALSE(clip.LoadClip(folder.Write("empty.wav", "").c_str(), 100, false, 1));
    EXPECT_FALSE(clip.LoadClip(folder.Write("junk.wav", "RIFF junk WAVE").c_str(), 100, false, 1));
    // The header says 8 bits per sample, and that is refused.
    EXPECT_FALSE(
        clip.LoadClip(folder.Write("b8.wav", WaveBytes(pcm, 1, 22050, 8)).c_str(), 100, false, 1));
    // A format chunk cut short by the end of the file.
    std::string cut = WaveBytes(pcm, 1, 22050).substr(0, 20);
    // The first 20 bytes hold RIFF, its size, WAVE, "fmt " and the chunk size, but none of the 16
    // format bytes that follow.
    EXPECT_FALSE(clip.LoadClip(folder.Write("cut.wav", cut).c_str(), 100, false, 1));
    EXPECT_FALSE(
        clip.LoadClip(folder.Write("zero.wav", WaveBytes({}, 1, 22050)).c_str(), 100, false, 1));
    // After a failed load the clip has no copies left, so Play returns false.
    EXPECT_EQ(clip.CopyCount(), 0);
    EXPECT_FALSE(clip.Play());
    // A data size far past the end plays what the file holds.
    ASSERT_TRUE(clip.LoadClip(
        folder.Write("long.wav", WaveBytes(pcm, 1, 22050, 16, 0x7FFFFFF0)).c_str(), 100, false, 1));
    EXPECT_EQ(clip.Copy(0)->SizeBytes(), 200);

    // Not Vorbis, and Vorbis cut short or with its pages damaged.
    std::string real = ReadBytes(std::string(KORVANTA_SOURCE_DIR) + "/data/snd/click.ogg");
    // The real file must be longer than 2000 bytes, so the damage starting at byte 200 reaches
    // well into its pages.
    ASSERT_GT(real.size(), 2000u);
    EXPECT_FALSE(
        clip.LoadClip(folder.Write("text.ogg", std::string(3000, 'x')).c_str(), 100, false, 1));
    EXPECT_FALSE(
        clip.LoadClip(folder.Write("head.ogg", real.substr(0, 60)).c_str(), 100, false, 1));
    std::string damaged = real;
    // Every 37th byte from offset 200 onward is XORed. Whether the load succeeds is not checked;
    // loading and playing must only return.
    for (size_t i = 200; i < damaged.size(); i += 37) damaged[i] = char(damaged[i] ^ 0x5A);
    KAudioClip other;
    other.LoadClip(folder.Write("damaged.ogg", damaged).c_str(), 100, false, 1); // no crash
    other.Play();
    Pump(1000);
    // A file cut short plays what it holds.
    std::string longer = ReadBytes(std::string(KORVANTA_SOURCE_DIR) + "/data/snd/KO.ogg");
    // Half of a longer Vorbis file still loads, and it decodes to fewer bytes than the whole file.
    std::string half = longer.substr(0, longer.size() / 2);
    ASSERT_TRUE(other.LoadClip(folder.Write("half.ogg", half).c_str(), 100, false, 1));
    KAudioClip whole;
    ASSERT_TRUE(whole.LoadClip((folder.Write("whole.ogg", longer)).c_str(), 100, false, 1));
    EXPECT_GT(other.Copy(0)->SizeBytes(), 0);
    EXPECT_LT(other.Copy(0)->SizeBytes(), whole.Copy(0)->SizeBytes());
}

// In AUDIO_DEVICE_NONE mode every load and stream open fails, Play returns false, the other calls
// do nothing, and no mixer exists. Once manual mode is allowed, a newly made clip opens the
// device. When the scope ends and the last clip is destroyed, the mixer is closed. SDL mode is set
// again for the tests that follow.
TEST(AudioClipDevice, NoDeviceMeansSilenceNotFailure) {
    TempFolder folder;
    std::string file = folder.Write("a.wav", WaveBytes(Ramp(100), 1, 22050));
    SetAudioDeviceMode(AUDIO_DEVICE_NONE);
    {
        KAudioClip clip;
        EXPECT_FALSE(clip.LoadClip(file.c_str(), 100, false, 1));
        EXPECT_FALSE(
            clip.OpenStream((std::string(KORVANTA_SOURCE_DIR) + "/data/snd/click.ogg").c_str()));
        EXPECT_FALSE(clip.Play());
        clip.Stop();
        clip.PlayStream(true);
        clip.StopStream();
        EXPECT_FALSE(clip.IsPlaying());
        EXPECT_EQ(AudioMixer(), nullptr);
        // A clip made once a device can be had tries again and gets it.
        SetAudioDeviceMode(AUDIO_DEVICE_MANUAL);
        KAudioClip later;
        EXPECT_TRUE(later.LoadClip(file.c_str(), 100, false, 1));
        EXPECT_NE(AudioMixer(), nullptr);
    }
    EXPECT_EQ(AudioMixer(), nullptr); // the last clip closed it
    SetAudioDeviceMode(AUDIO_DEVICE_SDL);
}

// SDL's dummy driver opens and plays without hanging. An unknown driver name makes the load fail
// instead. The dummy driver is set again at the end, so tests that follow use it.
TEST(AudioClipDevice, SdlDummyAndMissingDriversNeverHang) {
    TempFolder folder;
    std::string file = folder.Write("a.wav", WaveBytes(Ramp(4000), 1, 22050));
    SetAudioDeviceMode(AUDIO_DEVICE_SDL);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        KAudioClip clip;
        ASSERT_TRUE(clip.LoadClip(file.c_str(), 100, true, 2));
        clip.Play();
        EXPECT_TRUE(clip.IsPlaying());
        clip.Stop();
    }
    EXPECT_EQ(AudioMixer(), nullptr);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        KAudioClip clip;
        EXPECT_FALSE(clip.LoadClip(file.c_str(), 100, false, 1));
        EXPECT_FALSE(clip.Play());
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
