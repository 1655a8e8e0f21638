// SPDX-License-Identifier: GPL-3.0-or-later
/** @file world_command.h "korvanta-sim world": a new world, as a report or as JSON. */
#pragma once

// argv[first..] are the command's options. Returns the exit status.
int RunWorldCommand(int argc, char** argv, int first);
