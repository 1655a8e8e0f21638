// SPDX-License-Identifier: GPL-3.0-or-later
/** @file prefs.cpp Reading and writing the preferences file. */
#include "game/saves/prefs.h"

#include <cstdio>

#include "engine/atomic_file.h"
#include "engine/tools.h"

Prefs prefs;

namespace {
constexpr int WINDOWED_AT = 5;
constexpr int RENDERER_AT = 6;
constexpr int LANGUAGE_AT = 8;
constexpr int SEARCH_VIEW_AT = 11;
constexpr int FIRST_RUN_AT = 60;

constexpr int LANGUAGES = 4; // Eng, Ger, Fre, Spa

// A flag stored as a byte: 0 or 1.
bool KeepFlag(uint8_t& flag, uint8_t fallback) {
    if (flag <= 1) return false;
    flag = fallback;
    return true;
}

} // namespace

std::string PrefsPath() {
    const char* folder = UserDataFolder();
    return *folder == '\0' ? std::string() : std::string(folder) + "/prefs";
}

bool NormalizePrefs(Prefs& p) {
    const Prefs defaults;
    bool changed = KeepFlag(p.windowed, defaults.windowed);
    changed |= KeepFlag(p.useSoftwareRenderer, defaults.useSoftwareRenderer);
    changed |= KeepFlag(p.searchView, defaults.searchView);
    changed |= KeepFlag(p.firstRunDone, defaults.firstRunDone);
    if (p.language < 0 || p.language >= LANGUAGES) {
        p.language = defaults.language;
        changed = true;
    }
    return changed;
}

std::vector<uint8_t> MakePrefsImage(const Prefs& p) {
    std::vector<uint8_t> image(PREFS_BYTES, 0);
    image[WINDOWED_AT] = p.windowed;
    image[RENDERER_AT] = p.useSoftwareRenderer;
    image[LANGUAGE_AT] = static_cast<uint8_t>(p.language);
    image[LANGUAGE_AT + 1] = static_cast<uint8_t>(static_cast<uint16_t>(p.language) >> 8);
    image[SEARCH_VIEW_AT] = p.searchView;
    image[FIRST_RUN_AT] = p.firstRunDone;
    return image;
}

Prefs PrefsFromImage(const uint8_t* image, size_t size) {
    Prefs p;
    if (size < PREFS_BYTES) return p; // a short file is no preferences file at all
    p.windowed = image[WINDOWED_AT];
    p.useSoftwareRenderer = image[RENDERER_AT];
    p.language = static_cast<int16_t>(image[LANGUAGE_AT] | image[LANGUAGE_AT + 1] << 8);
    p.searchView = image[SEARCH_VIEW_AT];
    p.firstRunDone = image[FIRST_RUN_AT];
    return p;
}

void ReadPrefs() {
    prefs = Prefs{};
    const std::string path = PrefsPath();
    if (path.empty()) return;
    FILE* file = OpenForReading(path.c_str());
    if (!file) return;
    uint8_t image[PREFS_BYTES];
    size_t got = std::fread(image, 1, sizeof image, file);
    std::fclose(file);
    prefs = PrefsFromImage(image, got);
    // A value this build cannot use takes its default, and the file is made sound again.
    if (NormalizePrefs(prefs)) WritePrefs();
}

bool StoreSearchView(uint8_t view) {
    prefs.searchView = view;
    const std::string path = PrefsPath();
    if (path.empty()) return false; // no folder to keep it in: the player was told once
    std::vector<uint8_t> image = MakePrefsImage(Prefs{});
    if (FILE* file = OpenForReading(path.c_str())) {
        uint8_t onDisk[PREFS_BYTES];
        if (std::fread(onDisk, 1, sizeof onDisk, file) == sizeof onDisk)
            image.assign(onDisk, onDisk + PREFS_BYTES);
        std::fclose(file);
    }
    image[SEARCH_VIEW_AT] = view;
    std::string error;
    return WriteFileAtomically(path, image.data(), image.size(), error);
}

bool WritePrefs() {
    const std::string path = PrefsPath();
    if (path.empty()) return false; // no folder to keep them in: the player was told once
    std::vector<uint8_t> image = MakePrefsImage(prefs);
    std::string error;
    if (WriteFileAtomically(path, image.data(), image.size(), error)) return true;
    ShowMessage("Korvanta", ("The preferences could not be saved: " + error).c_str());
    return false;
}
