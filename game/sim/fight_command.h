// SPDX-License-Identifier: GPL-3.0-or-later
/** @file fight_command.h "korvanta-sim fight": many bouts between two boxers of a new world,
 *  played through the headless fight driver or decided instantly, and their outcomes. */
#pragma once

// argv[first..] are the command's options. Returns the exit status.
int RunFightCommand(int argc, char** argv, int first);
