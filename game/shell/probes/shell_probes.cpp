// SPDX-License-Identifier: GPL-3.0-or-later
/** @file shell_probes.cpp The shell's probes: the screens and overlays, the manager, the
 *  preferences (in memory and as written), the options' slot and the sounds the player would
 *  have heard. */
#include <cstdio>
#include <cstring>

#include "engine/window.h"
#include "game/career/new_manager.h"
#include "game/saves/prefs.h"
#include "game/saves/settings.h"
#include "game/screens/options_screen.h"
#include "game/shell/screenshot_notice.h"
#include "game/shell/script_probes.h"
#include "game/ui/shell_objects.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/world.h"

namespace {

// The preferences as the file on disk holds them (the defaults when there is none).
Prefs PrefsOnDisk() {
    FILE* file = std::fopen(PrefsPath().c_str(), "rb");
    // With no file, a default-constructed Prefs is returned, so the file probes read the defaults.
    if (file == nullptr) return Prefs{};
    uint8_t image[PREFS_BYTES];
    // A short file gives fewer than PREFS_BYTES, and PrefsFromImage is told the real count. The
    // file is closed before parsing.
    size_t got = std::fread(image, 1, sizeof image, file);
    std::fclose(file);
    return PrefsFromImage(image, got);
}

// The scaling the game window presents with (-1 with no window).
int WindowScaling() {
    // Gives -1 when the shell has no window.
    return shellObjects.window != nullptr ? shellObjects.window->FrameScalingMode() : -1;
}

// The game window's windowed place or size as "A B" ("" with none known).
std::string WindowGeometryText(bool size) {
    WindowGeometry g;
    // Gives empty text when there is no window or WindowedGeometry reports no windowed geometry.
    if (shellObjects.window == nullptr || !shellObjects.window->WindowedGeometry(&g)) return "";
    // The flag picks "width height", such as "800 600", or "x y".
    return size ? std::to_string(g.width) + " " + std::to_string(g.height)
                : std::to_string(g.x) + " " + std::to_string(g.y);
}

int AttributeSum() {
    int sum = 0;
    // Adds every manager attribute, so the total can be compared with the new manager's pool.
    for (int16_t a : world.manager.attributes) sum += a;
    return sum;
}

// The settings file as it stands, its lines joined by spaces ("" when there is none).
std::string SettingsOnDiskText() {
    std::string text;
    if (FILE* file = std::fopen(SettingsPath().c_str(), "rb")) {
        // At most 256 bytes are read, so a longer settings file is cut off at that point.
        char buffer[256];
        const size_t got = std::fread(buffer, 1, sizeof buffer, file);
        std::fclose(file);
        text.assign(buffer, got);
    }
    // Each newline becomes a space, and trailing spaces are then dropped, so "a\nb\n" reads "a b".
    // Carriage returns are left as they are.
    for (char& c : text)
        if (c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The prefs-file probes each open and parse the file again, so they show what is on disk at that
// moment, not the prefs in memory.
constexpr Probe probes[] = {
    {"screen", false, [] { return ProbeNumber(shell.screen); }},
    {"previous-screen", false, [] { return ProbeNumber(shell.previousScreen); }},
    {"hovered", false, [] { return ProbeNumber(shell.hovered); }},
    {"message", false, [] { return ProbeNumber(world.message); }},
    {"notice-page", false, [] { return ProbeNumber(shell.noticePage); }},
    {"options-open", false, [] { return ProbeNumber(shell.optionsOpen); }},
    {"game-in-progress", false, [] { return ProbeNumber(shell.gameInProgress); }},
    {"manager-panel", false, [] { return ProbeNumber(world.managerPanelOpen); }},
    {"manager-name", true,
     [] {
         // strnlen limits the length to the array's size, so a name that fills the array with no
         // terminator still yields at most sizeof world.managerName characters.
         return std::string(world.managerName,
                            strnlen(world.managerName, sizeof world.managerName));
     }},
    {"manager-age", false, [] { return ProbeNumber(world.manager.age); }},
    {"manager-nation", false, [] { return ProbeNumber(world.manager.nation); }},
    {"money", false, [] { return ProbeNumber(world.money); }},
    {"stable-count", false, [] { return ProbeNumber(world.stableCount); }},
    {"attribute-pool", false, [] { return ProbeNumber(newManager.pool); }},
    {"attribute-sum", false, [] { return ProbeNumber(AttributeSum()); }},
    {"settings-muted", false, [] { return ProbeNumber(settings.muted); }},
    {"settings-music-volume", false, [] { return ProbeNumber(settings.musicVolume); }},
    {"settings-effects-volume", false, [] { return ProbeNumber(settings.effectsVolume); }},
    {"settings-integer-scaling", false, [] { return ProbeNumber(settings.integerScaling); }},
    {"window-scaling", false, [] { return ProbeNumber(WindowScaling()); }},
    {"window-place", true, [] { return WindowGeometryText(false); }},
    {"window-size", true, [] { return WindowGeometryText(true); }},
    {"settings-file", true, [] { return SettingsOnDiskText(); }},
    {"prefs-windowed", false, [] { return ProbeNumber(prefs.windowed); }},
    {"prefs-renderer", false, [] { return ProbeNumber(prefs.useSoftwareRenderer); }},
    {"prefs-file-windowed", false, [] { return ProbeNumber(PrefsOnDisk().windowed); }},
    {"prefs-file-renderer", false, [] { return ProbeNumber(PrefsOnDisk().useSoftwareRenderer); }},
    {"selected-save-slot", false, [] { return ProbeNumber(SelectedSaveSlot()); }},
    {"sound-click", false, [] { return ProbeNumber(SoundRequests(SOUND_EFFECT_CLICK)); }},
    {"sound-over", false, [] { return ProbeNumber(SoundRequests(SOUND_EFFECT_OVER)); }},
    {"sound-canc", false, [] { return ProbeNumber(SoundRequests(SOUND_EFFECT_CANCEL)); }},
    {"quit", false, [] { return ProbeNumber(shell.quit); }},
    {"tutorial", false, [] { return ProbeNumber(shell.tutorialOn); }},
    {"model-angle", false, [] { return ProbeNumber(static_cast<long long>(shell.modelAngle)); }},
    {"screenshot-notice", true, [] { return ScreenshotNoticeText(); }},
};

} // namespace

// The span views the static table for as long as the program runs.
const std::span<const Probe> shellProbes = probes;
