// SPDX-License-Identifier: GPL-3.0-or-later
/** @file sim_options.cpp What the simulator's commands share in reading their options. */
#include "game/sim/sim_options.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "engine/clock.h"
#include "engine/data_folder.h"
#include "game/world/random.h"

void SeedGenerator(bool seeded, uint32_t seed) {
    Srand(seeded ? seed : static_cast<uint32_t>(std::time(nullptr)) ^ Milliseconds());
}

bool FindSimData() {
    std::string missing;
    if (LocateDataFolder(&missing)) return true;
    std::fprintf(stderr, "korvanta-sim: %s\n", missing.c_str());
    return false;
}
