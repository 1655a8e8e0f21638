// SPDX-License-Identifier: GPL-3.0-or-later
// The layout files and fonts the game cannot do without are checked before it starts: the
// shipped ones pass, and a file that would leave the title's buttons dead or every small
// text blank is named with what is wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/font_glyphs.h"
#include "game/shell/data_check.h"
#include "game/ui/hotspots.h"

namespace {

// Shipped data folder; KORVANTA_SOURCE_DIR joins with the literal at compile time, so every path
// below is built from it.
const std::string DATA = KORVANTA_SOURCE_DIR "/data/";

// Reads the whole file as raw bytes through stream iterators; the binary mode keeps the stored 13
// 10 pairs that the check below strips.
std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Written(const std::vector<uint8_t>& bytes) {
    // The process id in the name keeps test processes running side by side off each other's files;
    // every call in one process writes the same path, truncating what was there.
    std::string path = testing::TempDir() + "layout-" + std::to_string(getpid());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

// Stores value low byte first, two bytes at offset at; for example 700 (0x2BC) becomes 0xBC then
// 0x02, and -1 becomes 0xFF 0xFF.
void Put16(std::vector<uint8_t>& bytes, size_t at, int value) {
    bytes[at] = uint8_t(value);
    bytes[at + 1] = uint8_t(value >> 8);
}

} // namespace

TEST(LayoutCheck, TheShippedLayoutsPassAndDamagedOnesAreNamed) {
    std::string problem;
    EXPECT_TRUE(CheckLayoutFile((DATA + "GUI1").c_str(), 5, problem)) << problem;
    EXPECT_TRUE(CheckLayoutFile((DATA + "GUI2").c_str(), 4, problem)) << problem;

    // The records as the reader sees them: the file stores each byte 10 as 13 10.
    std::vector<uint8_t> good;
    const std::vector<uint8_t> file = Bytes(DATA + "GUI1");
    // A 13 is dropped only when a 10 follows it, so a lone 13 stays part of a record.
    for (size_t i = 0; i < file.size(); ++i)
        if (!(file[i] == 13 && i + 1 < file.size() && file[i + 1] == 10)) good.push_back(file[i]);
    // Byte offsets of the damaged fields inside one record, each a 16-bit value written by Put16.
    constexpr int GROUP = 12, X = 8, WIDTH = 4, SLOT = 16;
    struct Damage {
        int record, field, value;
        const char* words;
    };
    const Damage damages[] = {
        {2, GROUP, -1, "button 2 is switched off"},
        {4, X, 700, "inside the 800 x 600 screen"},
        {1, WIDTH, 0, "inside"},
        {3, SLOT, 100, "picture"},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bytes = good;
        // Offset of the field in the chosen record, counted from the start of the stripped bytes.
        Put16(bytes, size_t(d.record) * HOTSPOT_RECORD_BYTES + size_t(d.field), d.value);
        std::string path = Written(bytes);
        EXPECT_FALSE(CheckLayoutFile(path.c_str(), 5, problem)) << d.words;
        EXPECT_NE(problem.find(d.words), std::string::npos) << problem;
        // Each complaint must also name the file, so the player can tell which layout is damaged.
        EXPECT_NE(problem.find(path), std::string::npos) << problem;
    }
    // The first 100 bytes only: the check counts the whole records and reports the short count.
    std::string path = Written(std::vector<uint8_t>(good.begin(), good.begin() + 100));
    EXPECT_FALSE(CheckLayoutFile(path.c_str(), 5, problem));
    EXPECT_NE(problem.find("holds 4 whole button records"), std::string::npos) << problem;
    std::remove(path.c_str());
    // The same path, now removed, gives the missing-file case.
    EXPECT_FALSE(CheckLayoutFile(path.c_str(), 5, problem));
    EXPECT_NE(problem.find("is missing"), std::string::npos) << problem;
}

TEST(FontCheck, TheShippedFontsPassAndAFontThatCannotHoldItsLettersIsNamed) {
    std::string problem;
    const std::string tiny = DATA + "gfx/tinyfont.png", digits = DATA + "gfx/font2.png";
    EXPECT_TRUE(CheckFontFile(tiny.c_str(), smallGlyphs, problem)) << problem;
    EXPECT_TRUE(CheckFontFile(digits.c_str(), digitGlyphs, problem)) << problem;
    // The digits' picture is far too small for the small font's letters.
    EXPECT_FALSE(CheckFontFile(digits.c_str(), smallGlyphs, problem));
    EXPECT_NE(problem.find("too small"), std::string::npos) << problem;
    std::vector<uint8_t> bytes = Bytes(tiny);
    // Half the picture's bytes, so the image data ends early.
    bytes.resize(bytes.size() / 2);
    std::string path = Written(bytes) + ".png";
    // The second Written call rewrites the same temporary path with the same bytes, which is then
    // renamed to end in ".png".
    std::rename(Written(bytes).c_str(), path.c_str());
    EXPECT_FALSE(CheckFontFile(path.c_str(), smallGlyphs, problem));
    EXPECT_NE(problem.find("cut short"), std::string::npos) << problem;
    std::remove(path.c_str());
}
