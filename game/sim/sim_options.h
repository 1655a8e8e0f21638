// SPDX-License-Identifier: GPL-3.0-or-later
/** @file sim_options.h What the simulator's commands share in reading their options. */
#pragma once
#include <cstdint>

#include "engine/command_line.h"

// The ids of the options several commands take; a command's own start at SIM_OPTION_OWN.
enum SimOptionId : int {
    SIM_OPTION_SEED = 1000,
    SIM_OPTION_JSON,
    SIM_OPTION_OWN,
};

// argv[first - 1] is the command's name, its options follow.
inline int CommandArgc(int argc, int first) {
    return argc - first + 1;
}
inline char** CommandArgv(char** argv, int first) {
    return argv + first - 1;
}

// Finds the data folder the commands make their worlds from; false, told on standard
// error, when there is none (the command then ends with status 1).
bool FindSimData();

// Common seeding: the given seed, or one from the clock as the game does.
void SeedGenerator(bool seeded, uint32_t seed);
