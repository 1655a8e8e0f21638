// SPDX-License-Identifier: GPL-3.0-or-later
/** @file overview_probes.cpp The boxer overview's probes: the selection, the left view and
 *  the tab, this month's talks, the shown boxer's training, morale and contract. */
#include <string>

#include "game/screens/overview_screen.h"
#include "game/shell/script_probes.h"
#include "game/world/world.h"

namespace {

int SelectedSlot() {
    const int slot = world.selectedSlot;
    return slot >= 0 && slot < STABLE_SLOTS ? slot : -1;
}

// A field of the selected boxer; -1 with nobody selected.
template <typename Read>
std::string OfSelectedBoxer(Read read) {
    const int boxer = world.selectedBoxer;
    return ProbeNumber(IsBoxerIndex(boxer) ? read(world.boxers[boxer]) : -1);
}

// "1 0 0 0 0 0": each slot's flag.
std::string TalkedFlags() {
    std::string flags;
    for (int slot = 0; slot < STABLE_SLOTS; ++slot) {
        if (slot > 0) flags += ' ';
        flags += std::to_string(int(world.talked[slot]));
    }
    return flags;
}

// The selected slot's points by training type, "0 0 0 0 0 0"; empty with nobody selected.
std::string Training() {
    const int slot = SelectedSlot();
    if (slot < 0) return {};
    std::string points;
    for (int type = 0; type < TRAINING_TYPES; ++type) {
        if (type > 0) points += ' ';
        points += std::to_string(world.trainingAllocation[slot][type]);
    }
    return points;
}

constexpr Probe probes[] = {
    {"selected-slot", false, [] { return ProbeNumber(world.selectedSlot); }},
    {"selected-boxer", false, [] { return ProbeNumber(world.selectedBoxer); }},
    {"stable-boxer-0", false, [] { return ProbeNumber(world.manager.stable[0]); }},
    {"left-view", false, [] { return ProbeNumber(OverviewLeftView()); }},
    {"overview-tab", false, [] { return ProbeNumber(world.overviewTab); }},
    {"model-build", false, [] { return ProbeNumber(OverviewModelNumber()); }},
    {"portrait-loaded", false, [] { return ProbeNumber(OverviewPortraitLoaded()); }},
    {"talked", true, TalkedFlags},
    {"training", true, Training},
    {"training-pool", false,
     [] {
         const int slot = SelectedSlot();
         return ProbeNumber(slot >= 0 ? world.trainingPool[slot] : -1);
     }},
    {"morale", false,
     [] { return OfSelectedBoxer([](const BoxerRecord& b) { return b.morale; }); }},
    {"contract-months", false,
     [] { return OfSelectedBoxer([](const BoxerRecord& b) { return b.contractMonths; }); }},
    {"contract-share", false,
     [] { return OfSelectedBoxer([](const BoxerRecord& b) { return b.contractPercent; }); }},
};

} // namespace

const std::span<const Probe> overviewProbes = probes;
