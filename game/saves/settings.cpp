// SPDX-License-Identifier: GPL-3.0-or-later
/** @file settings.cpp The settings file: `name=value` lines, read leniently, written whole. */
#include "game/saves/settings.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/tools.h"

// The one settings value the game reads and changes; ReadSettings replaces it whole and
// WriteSettings writes it out.
Settings settings;

namespace {

constexpr size_t SETTINGS_MAX_BYTES = 4096; // a file larger than this is not ours

// A whole decimal number within lo..hi, or false.
bool ReadNumber(const std::string& text, int lo, int hi, int* out) {
    // Six characters, sign included, hold "-32767", the widest value any field allows, and keep
    // the sum far inside a long; a lone "-" is refused just below.
    if (text.empty() || text.size() > 6) return false;
    size_t at = 0;
    bool negative = text[0] == '-';
    if (negative) at = 1;
    if (at >= text.size()) return false;
    long value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        value = value * 10 + (text[at] - '0');
    }
    if (negative) value = -value;
    if (value < lo || value > hi) return false;
    *out = int(value);
    return true;
}

// One line of the file: its name, the Settings member it fills through a pointer to member, and
// the inclusive range a value must lie in.
struct Field {
    const char* name;
    int Settings::*member;
    int lo, hi;
};
// Far enough for any arrangement of displays; what no display shows now is refused when the
// window is given its place.
constexpr int MOST_WINDOW_POSITION = 32767;
constexpr int SETTINGS_FIELD_COUNT = 8;
constexpr Field fields[SETTINGS_FIELD_COUNT] = {
    {"music-volume", &Settings::musicVolume, 0, 100},
    {"effects-volume", &Settings::effectsVolume, 0, 100},
    {"muted", &Settings::muted, 0, 1},
    {"window-x", &Settings::windowX, -MOST_WINDOW_POSITION, MOST_WINDOW_POSITION},
    {"window-y", &Settings::windowY, -MOST_WINDOW_POSITION, MOST_WINDOW_POSITION},
    {"window-width", &Settings::windowWidth, 1, SETTINGS_MOST_WINDOW_SIDE},
    {"window-height", &Settings::windowHeight, 1, SETTINGS_MOST_WINDOW_SIDE},
    {"integer-scaling", &Settings::integerScaling, 0, 1},
};
// The window's fields, which stand or fall together.
constexpr int WINDOW_FIELD_FIRST = 3, WINDOW_FIELD_COUNT = 4;
// The window fields are found by position, three to six, so this order and the count must move
// together.
static_assert(sizeof fields / sizeof fields[0] == SETTINGS_FIELD_COUNT);

} // namespace

// True only when both sides are positive, as a width or height read from the file always is.
bool SettingsKeepWindow(const Settings& s) {
    return s.windowWidth > 0 && s.windowHeight > 0;
}

std::string SettingsPath() {
    return std::string(UserDataFolder()) + "/settings";
}

// A line without '=', with an unknown name or with a value out of range is skipped, and a later
// good line for a name overrides an earlier one: "muted=1\r\nmuted=7" leaves muted at 1, since 7
// lies outside 0..1.
Settings SettingsFromText(const std::string& text) {
    Settings s;
    bool read[SETTINGS_FIELD_COUNT] = {};
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
        for (int k = 0; k < SETTINGS_FIELD_COUNT; ++k) {
            const Field& f = fields[k];
            int number = 0;
            if (name == f.name && ReadNumber(value, f.lo, f.hi, &number)) {
                s.*f.member = number;
                read[k] = true;
            }
        }
    }
    // A place without a size, or half a size, is no window to open.
    for (int k = WINDOW_FIELD_FIRST; k < WINDOW_FIELD_FIRST + WINDOW_FIELD_COUNT; ++k)
        if (!read[k]) {
            // One missing or refused window field resets all four: "window-x=10", "window-y=20",
            // "window-width=800" with no height loses the place and the width too.
            const Settings defaults;
            s.windowX = defaults.windowX;
            s.windowY = defaults.windowY;
            s.windowWidth = defaults.windowWidth;
            s.windowHeight = defaults.windowHeight;
            break;
        }
    return s;
}

std::string SettingsText(const Settings& s) {
    std::string text;
    for (int k = 0; k < SETTINGS_FIELD_COUNT; ++k) {
        const bool windowField =
            k >= WINDOW_FIELD_FIRST && k < WINDOW_FIELD_FIRST + WINDOW_FIELD_COUNT;
        // The fields left out here are read back as missing, so a reread keeps the defaults.
        if (windowField && !SettingsKeepWindow(s)) continue; // none kept: none written
        text += std::string(fields[k].name) + "=" + std::to_string(s.*fields[k].member) + "\n";
    }
    return text;
}

void ReadSettings() {
    // Reset first, so a missing or oversized file leaves the defaults in place.
    settings = Settings{};
    if (FILE* file = OpenForReading(SettingsPath().c_str())) {
        std::vector<char> bytes(SETTINGS_MAX_BYTES + 1);
        // One byte past the limit is asked for: a 5000-byte file yields 4097 bytes and is ignored
        // whole, never read in part.
        const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        if (got <= SETTINGS_MAX_BYTES) settings = SettingsFromText(std::string(bytes.data(), got));
    }
}

bool WriteSettings() {
    const std::string text = SettingsText(settings);
    std::string error;
    // The error text is dropped; callers learn only whether the write succeeded.
    return WriteFileAtomically(SettingsPath(), text.data(), text.size(), error);
}
