/** @file shell_state.cpp The one shell state of the running game. */
#include "game/shell/shell_state.h"

ShellState shell;
