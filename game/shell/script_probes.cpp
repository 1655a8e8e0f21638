/** @file script_probes.cpp The named values a script's expectations read: the shell's state,
 *  the manager, the preferences (in memory and as written), the save slots and the sounds
 *  the player would have heard. */
#include <cstdio>
#include <cstring>
#include <string>

#include "game/career/new_manager.h"
#include "game/saves/prefs.h"
#include "game/saves/save_slot.h"
#include "game/screens/options_screen.h"
#include "game/shell/script_player.h"
#include "game/ui/shell_state.h"
#include "game/ui/sound_effects.h"
#include "game/world/world.h"

namespace {

// The preferences as the file on disk holds them (the defaults when there is none).
Prefs PrefsOnDisk() {
    FILE* file = std::fopen(PrefsPath().c_str(), "rb");
    if (file == nullptr) return Prefs{};
    uint8_t image[PREFS_BYTES];
    size_t got = std::fread(image, 1, sizeof image, file);
    std::fclose(file);
    return PrefsFromImage(image, got);
}

int AttributeSum() {
    int sum = 0;
    for (int16_t a : world.manager.attributes) sum += a;
    return sum;
}

struct Probe {
    const char* name;
    bool text;
    std::string (*read)();
};

std::string Number(long long value) {
    return std::to_string(value);
}

constexpr int PROBE_COUNT = 26;
const Probe probes[PROBE_COUNT] = {
    {"screen", false, [] { return Number(shell.screen); }},
    {"previous-screen", false, [] { return Number(shell.previousScreen); }},
    {"hovered", false, [] { return Number(shell.hovered); }},
    {"message", false, [] { return Number(world.message); }},
    {"notice-page", false, [] { return Number(shell.noticePage); }},
    {"options-open", false, [] { return Number(shell.optionsOpen); }},
    {"game-in-progress", false, [] { return Number(shell.gameInProgress); }},
    {"manager-panel", false, [] { return Number(world.managerPanelOpen); }},
    {"manager-name", true,
     [] {
         return std::string(world.managerName,
                            strnlen(world.managerName, sizeof world.managerName));
     }},
    {"manager-age", false, [] { return Number(world.manager.age); }},
    {"manager-nation", false, [] { return Number(world.manager.nation); }},
    {"money", false, [] { return Number(world.money); }},
    {"stable-count", false, [] { return Number(world.stableCount); }},
    {"attribute-pool", false, [] { return Number(newManager.pool); }},
    {"attribute-sum", false, [] { return Number(AttributeSum()); }},
    {"prefs-windowed", false, [] { return Number(prefs.windowed); }},
    {"prefs-renderer", false, [] { return Number(prefs.useSoftwareRenderer); }},
    {"prefs-file-windowed", false, [] { return Number(PrefsOnDisk().windowed); }},
    {"prefs-file-renderer", false, [] { return Number(PrefsOnDisk().useSoftwareRenderer); }},
    {"selected-save-slot", false, [] { return Number(SelectedSaveSlot()); }},
    {"sound-click", false, [] { return Number(SoundRequests(SOUND_EFFECT_CLICK)); }},
    {"sound-over", false, [] { return Number(SoundRequests(SOUND_EFFECT_OVER)); }},
    {"sound-canc", false, [] { return Number(SoundRequests(SOUND_EFFECT_CANCEL)); }},
    {"quit", false, [] { return Number(shell.quit); }},
    {"tutorial", false, [] { return Number(shell.tutorialOn); }},
    {"model-angle", false, [] { return Number(static_cast<long long>(shell.modelAngle)); }},
};
static_assert(sizeof probes / sizeof probes[0] == PROBE_COUNT);

constexpr const char* SLOT_TITLE_PREFIX = "slot-title-";

// "slot-title-N" for N 0..9; -1 for any other name.
int SlotOfProbe(const std::string& name) {
    std::string prefix = SLOT_TITLE_PREFIX;
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    char digit = name.back();
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

const Probe* FindProbe(const std::string& name) {
    for (const Probe& probe : probes)
        if (name == probe.name) return &probe;
    return nullptr;
}

} // namespace

bool KnownProbe(const std::string& name) {
    return FindProbe(name) != nullptr || SlotOfProbe(name) >= 0;
}

bool TextProbe(const std::string& name) {
    if (SlotOfProbe(name) >= 0) return true;
    const Probe* probe = FindProbe(name);
    return probe != nullptr && probe->text;
}

std::string ProbeValue(const std::string& name) {
    int slot = SlotOfProbe(name);
    if (slot >= 0) {
        char title[SAVE_TITLE_BYTES];
        ReadSlotTitle(slot, title);
        return title;
    }
    const Probe* probe = FindProbe(name);
    return probe != nullptr ? probe->read() : std::string();
}
