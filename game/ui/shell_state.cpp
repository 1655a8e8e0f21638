// SPDX-License-Identifier: GPL-3.0-or-later
/** @file shell_state.cpp The one shell state of the running game. */
#include "game/ui/shell_state.h"

ShellState shell;
