// SPDX-License-Identifier: GPL-3.0-or-later
/** @file script_probes.cpp Finding a probe by name in every table, and the save slots'
 *  titles read from their files. */
#include <string>

#include "game/saves/save_slot.h"
#include "game/shell/script_player.h"
#include "game/shell/script_probes.h"

namespace {

// Every probe table; a new screen's joins here.
const std::span<const Probe> probeTables[] = {
    shellProbes,
    financesProbes,
    overviewProbes,
    rankingsProbes,
    fightProbes,
    marketProbes,
    nextMonthProbes,
    tutorialProbes,
    autosaveProbes,
    archiveProbes,
};

constexpr const char* SLOT_TITLE_PREFIX = "slot-title-";

// "slot-title-N" for N 0..9; -1 for any other name.
int SlotOfProbe(const std::string& name) {
    std::string prefix = SLOT_TITLE_PREFIX;
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    char digit = name.back();
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

const Probe* FindProbe(const std::string& name) {
    for (std::span<const Probe> table : probeTables)
        for (const Probe& probe : table)
            if (name == probe.name) return &probe;
    return nullptr;
}

} // namespace

std::span<const std::span<const Probe>> ProbeTables() {
    return probeTables;
}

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
