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
           s.muted == d.muted && s.windowX == d.windowX && s.windowY == d.windowY &&
           s.windowWidth == d.windowWidth && s.windowHeight == d.windowHeight &&
           s.integerScaling == d.integerScaling;
}

bool KeepsNoWindow(const Settings& s) {
    const Settings d;
    return !SettingsKeepWindow(s) && s.windowX == d.windowX && s.windowY == d.windowY &&
           s.windowWidth == d.windowWidth && s.windowHeight == d.windowHeight;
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

TEST_F(SettingsFile, AFileFromBeforeTheWindowFieldsKeepsItsSoundAndTakesDefaultsForTheRest) {
    const Settings s = SettingsFromText("music-volume=30\neffects-volume=60\nmuted=1\n");
    EXPECT_EQ(s.musicVolume, 30);
    EXPECT_EQ(s.effectsVolume, 60);
    EXPECT_EQ(s.muted, 1);
    EXPECT_TRUE(KeepsNoWindow(s));
    EXPECT_EQ(s.integerScaling, Settings{}.integerScaling);
}

TEST_F(SettingsFile, DamagedWindowFieldsKeepNoWindowAndSpoilNothingElse) {
    const std::string whole = "window-x=120\nwindow-y=-40\nwindow-width=1024\nwindow-height=768\n";
    const Settings good = SettingsFromText(whole);
    ASSERT_TRUE(SettingsKeepWindow(good));
    EXPECT_EQ(good.windowY, -40);
    const std::string damaged[] = {
        "window-x=120\nwindow-y=-40\nwindow-width=1024\n",                     // no height
        "window-x=120\nwindow-y=-40\nwindow-width=0\nwindow-height=768\n",     // no width
        "window-x=120\nwindow-y=-40\nwindow-width=99999\nwindow-height=768\n", // huge
        "window-x=9999999\nwindow-y=-40\nwindow-width=1024\nwindow-height=768\n",
        "window-x=1e3\nwindow-y=-40\nwindow-width=1024\nwindow-height=768\n",
        "window-x=120\nwindow-y=--40\nwindow-width=1024\nwindow-height=-768\n",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        const Settings s = SettingsFromText(text + "integer-scaling=1\nmusic-volume=20\n");
        EXPECT_TRUE(KeepsNoWindow(s));
        EXPECT_EQ(s.integerScaling, 1);
        EXPECT_EQ(s.musicVolume, 20);
    }
    EXPECT_EQ(SettingsFromText("integer-scaling=2\n").integerScaling, 0);
    EXPECT_EQ(SettingsFromText("integer-scaling=yes\n").integerScaling, 0);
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
    s.windowX = -300;
    s.windowY = 25;
    s.windowWidth = 1280;
    s.windowHeight = 960;
    s.integerScaling = 1;
    const Settings back = SettingsFromText(SettingsText(s));
    EXPECT_EQ(back.musicVolume, 0);
    EXPECT_EQ(back.effectsVolume, 100);
    EXPECT_EQ(back.muted, 1);
    EXPECT_EQ(back.windowX, -300);
    EXPECT_EQ(back.windowY, 25);
    EXPECT_EQ(back.windowWidth, 1280);
    EXPECT_EQ(back.windowHeight, 960);
    EXPECT_EQ(back.integerScaling, 1);
    // No window kept, none written: the next start opens the window as on the first.
    s.windowWidth = 0;
    EXPECT_TRUE(KeepsNoWindow(SettingsFromText(SettingsText(s))));
}

} // namespace
