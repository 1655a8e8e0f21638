// SPDX-License-Identifier: GPL-3.0-or-later
/** @file sound_table_test.cpp Every sound of data/snd loads through KAudioClip and measures as
 *  tools/sound_table.tsv says. */
#include "engine/audio_clip.h"
#include "tests/engine_audio/audio_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// One line of the table: the file name, then the lower and upper bounds on length in seconds, on
// peak level and on RMS level, both in decibels of full scale.
struct SoundRow {
    std::string file;
    double minSeconds, maxSeconds, minPeak, maxPeak, minRms, maxRms;
};

// Blank lines and lines starting with '#' are skipped. A line that does not parse all seven fields
// is dropped without notice, so only the count check catches a malformed line.
std::vector<SoundRow> ReadTable() {
    std::ifstream in(std::string(KORVANTA_SOURCE_DIR) + "/tools/sound_table.tsv");
    std::vector<SoundRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        SoundRow row;
        if (fields >> row.file >> row.minSeconds >> row.maxSeconds >> row.minPeak >> row.maxPeak >>
            row.minRms >> row.maxRms)
            rows.push_back(row);
    }
    return rows;
}

// Decibels relative to full scale. The floor of 1e-9 turns silence into -180 instead of the log of
// zero.
double Db(double value) {
    return 20.0 * std::log10(std::max(value, 1e-9));
}

} // namespace

TEST(SoundTable, EverySoundLoadsAsAClipWithItsLengthAndLevels) {
    ManualAudioDevice device;
    std::vector<SoundRow> rows = ReadTable();
    ASSERT_EQ(rows.size(), 26u); // sixteen effects, the theme, the jingle, eight voices
    for (const SoundRow& row : rows) {
        SCOPED_TRACE(row.file);
        // As the game names it, from the program's folder where data/ is.
        std::string name = "data\\snd\\" + row.file;
        KAudioClip clip;
        ASSERT_TRUE(clip.LoadClip(name.c_str(), 100, false, 1));
        const KAudioBuffer* copy = clip.Copy(0);
        // Length is bytes / (channels × 2 bytes per sample) / rate; for example 176400 bytes of
        // stereo at 44100 Hz is one second.
        double seconds = double(copy->SizeBytes()) / (copy->Channels() * 2) / copy->Rate();
        EXPECT_GE(seconds, row.minSeconds);
        EXPECT_LE(seconds, row.maxSeconds);

        std::ifstream in(std::string(KORVANTA_SOURCE_DIR) + "/data/snd/" + row.file,
                         std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> pcm;
        int channels = 0, rate = 0;
        ASSERT_TRUE(DecodeOggVorbis(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                    pcm, channels, rate));
        // The clip must hold exactly the decoder's samples, two bytes each.
        EXPECT_EQ(int(pcm.size()) * 2, copy->SizeBytes());
        double peak = 0, sum = 0;
        for (int16_t s : pcm) {
            // Scaled so -32768 maps to -1.0. The peak is the largest magnitude on any channel, and
            // the RMS runs over every interleaved sample.
            double x = s / 32768.0;
            peak = std::max(peak, std::fabs(x));
            sum += x * x;
        }
        EXPECT_GE(Db(peak), row.minPeak);
        EXPECT_LE(Db(peak), row.maxPeak);
        double rms = Db(std::sqrt(sum / double(pcm.size())));
        EXPECT_GE(rms, row.minRms);
        EXPECT_LE(rms, row.maxRms);
    }
}
