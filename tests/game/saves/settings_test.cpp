// SPDX-License-Identifier: GPL-3.0-or-later
/** @file settings_test.cpp The settings file: written and read back, and every damaged form
 *  (empty, binary, truncated, out of range, too large, a folder in its place) read as the
 *  defaults for what it spoils and nothing worse. */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/saves/settings.h"
#include "save_folder.h"

namespace {

// Each test in a per-user folder of its own: the suite runs tests side by side, and other
// tests write the settings too.
using SettingsFile = save_test::SaveFolder;

void WriteRaw(const std::string& bytes) {
    std::filesystem::remove_all(SettingsPath());
    FILE* f = std::fopen(SettingsPath().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

bool IsDefault(const Settings& s) {
    const Settings d;
    return s.musicVolume == d.musicVolume && s.effectsVolume == d.effectsVolume &&
           s.muted == d.muted;
}

TEST_F(SettingsFile, RoundTripsThroughTheFile) {
    std::filesystem::create_directories(std::filesystem::path(SettingsPath()).parent_path());
    settings = Settings{};
    settings.musicVolume = 30;
    settings.effectsVolume = 0;
    settings.muted = 1;
    ASSERT_TRUE(WriteSettings());
    settings = Settings{};
    ReadSettings();
    EXPECT_EQ(settings.musicVolume, 30);
    EXPECT_EQ(settings.effectsVolume, 0);
    EXPECT_EQ(settings.muted, 1);
    std::filesystem::remove(SettingsPath());
}

TEST_F(SettingsFile, DamagedFormsGiveTheDefaults) {
    const std::string damaged[] = {
        "",
        std::string("\0\0\0\xff\xfe", 5),
        "music-volume=",
        "music-volume=4x\neffects-volume=-5\nmuted=2\n",
        "music-volume=101\neffects-volume=99999999999999999999\n",
        "=\n==\nmusic-volume\n\n\r\n",
        "MUSIC-VOLUME=10\nunknown=3\n",
        "music-volume=-\n",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(IsDefault(SettingsFromText(text)));
    }
    // A damaged line spoils only itself; the lines around it still count, line ends of
    // either kind.
    const Settings s = SettingsFromText("muted=yes\r\nmusic-volume=40\r\neffects-volume=7");
    EXPECT_EQ(s.muted, 0);
    EXPECT_EQ(s.musicVolume, 40);
    EXPECT_EQ(s.effectsVolume, 7);
}

TEST_F(SettingsFile, AFileThatIsNotOursIsReadAsTheDefaults) {
    std::filesystem::create_directories(std::filesystem::path(SettingsPath()).parent_path());
    // Far too large: its settings are not read, however they look.
    WriteRaw("muted=1\n" + std::string(10000, 'x'));
    settings.muted = 1;
    ReadSettings();
    EXPECT_TRUE(IsDefault(settings));
    // A folder in the file's place: read as missing, and no write can replace it.
    std::filesystem::remove(SettingsPath());
    std::filesystem::create_directory(SettingsPath());
    ReadSettings();
    EXPECT_TRUE(IsDefault(settings));
    EXPECT_FALSE(WriteSettings());
    std::filesystem::remove_all(SettingsPath());
    // Missing altogether.
    ReadSettings();
    EXPECT_TRUE(IsDefault(settings));
}

TEST_F(SettingsFile, WritesEveryFieldItReads) {
    Settings s;
    s.musicVolume = 0;
    s.effectsVolume = 100;
    s.muted = 1;
    const Settings back = SettingsFromText(SettingsText(s));
    EXPECT_EQ(back.musicVolume, 0);
    EXPECT_EQ(back.effectsVolume, 100);
    EXPECT_EQ(back.muted, 1);
}

} // namespace
