// SPDX-License-Identifier: GPL-3.0-or-later
/** @file settings.h The player's own settings beside the preferences: sound volumes and mute,
 *  kept in a small text file of their own so the preferences file keeps its layout. */
#pragma once
#include <string>

constexpr int SETTINGS_VOLUME_STEP = 10;

struct Settings {
    int musicVolume = 100;   // 0..100, a share of what the game itself plays the music at
    int effectsVolume = 100; // 0..100, likewise for the effects
    int muted = 0;           // 1: nothing is heard, the volumes kept for later
};

extern Settings settings;

std::string SettingsPath();
// The file's text and back. Reading takes `name=value` lines it knows; anything else (an
// unknown name, a damaged line, a number out of range) leaves that setting at its default.
Settings SettingsFromText(const std::string& text);
std::string SettingsText(const Settings& s);

// Reads the file; missing, too large or damaged, the defaults.
void ReadSettings();
// Writes it crash-safe; false, and the old file kept, when it cannot.
bool WriteSettings();
