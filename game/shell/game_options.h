// SPDX-License-Identifier: GPL-3.0-or-later
/** @file game_options.h The game's command line. */
#pragma once
#include <cstdio>
#include <string>

#include "game/shell/startup.h"

struct GameOptions {
    StartOptions start;
    std::string script; // --script FILE
    std::string shots;  // --shots DIR
};

// The text of --help.
const char* GameUsage();

// Reads argv into *options. Returns -1 when the game should run, otherwise the exit status
// to end with at once: 0 after --help or --version (printed to out), 2 for a command line
// the game does not understand (told on err).
int ParseGameOptions(int argc, char** argv, GameOptions* options, FILE* out = stdout,
                     FILE* err = stderr);
