// SPDX-License-Identifier: GPL-3.0-or-later
/** @file prefs.h The start-up options kept between runs: the 62-byte preferences file. */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int PREFS_BYTES = 62;

struct Prefs {
    uint8_t windowed = 0;
    uint8_t useSoftwareRenderer = 1; // the launcher's "use DirectX" box
    int16_t language = 0;
    uint8_t searchView = 0; // the boxer-search screen's view switch
    uint8_t firstRunDone = 0;
};

extern Prefs prefs;

std::string PrefsPath();

// Reads the file; a missing, short or unreadable file leaves the defaults above. A value out
// of its range (a flag not 0 or 1, a language past the four) takes its default, and the
// file is written again with it.
void ReadPrefs();
// Puts every value outside its range back to its default; true when one was.
bool NormalizePrefs(Prefs& p);
// Writes the whole file crash-safe; false (and the old file kept) when it cannot, or when
// there is no per-user folder to write it in.
bool WritePrefs();
// The boxer-search screen's view, kept in memory and at once in the file, so the view a
// player left survives a restart. Only its byte changes on disk: what else the file holds
// (the window mode as the launcher wrote it, not as F11 left it) stays. Quiet; false when the
// file cannot be written.
bool StoreSearchView(uint8_t view);

// The file image and back, for tests and the loader.
std::vector<uint8_t> MakePrefsImage(const Prefs& p);
Prefs PrefsFromImage(const uint8_t* image, size_t size);
