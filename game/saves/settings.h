// SPDX-License-Identifier: GPL-3.0-or-later
/** @file settings.h The player's own settings beside the preferences: sound volumes and mute,
 *  the windowed window's place and size and the scaling of the picture, kept in a small text
 *  file of their own so the preferences file keeps its layout. */
#pragma once
#include <string>

constexpr int SETTINGS_VOLUME_STEP = 10;

struct Settings {
    int musicVolume = 100;   // 0..100, a share of what the game itself plays the music at
    int effectsVolume = 100; // 0..100, likewise for the effects
    int muted = 0;           // 1: nothing is heard, the volumes kept for later
    // The windowed game window as the player left it; a width or height of 0: none kept, the
    // window opens at the frame's size in the middle of the display.
    int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;
    int integerScaling = 0; // 1: the frame scaled by whole multiples only (sharp pixels)
};

// Sizes past this are no window's, whatever the desktop.
constexpr int SETTINGS_MOST_WINDOW_SIDE = 16384;
// Whether s keeps a window geometry at all.
bool SettingsKeepWindow(const Settings& s);

extern Settings settings;

std::string SettingsPath();
// The file's text and back. Reading takes `name=value` lines it knows; anything else (an
// unknown name, a damaged line, a number out of range) leaves that setting at its default. The
// window's four numbers count only together: with one of them missing or damaged, none is kept.
// A file written before a field existed reads as the default for it.
Settings SettingsFromText(const std::string& text);
std::string SettingsText(const Settings& s);

// Reads the file; missing, too large or damaged, the defaults.
void ReadSettings();
// Writes it crash-safe; false, and the old file kept, when it cannot.
bool WriteSettings();
