/** @file shell_state.h What the screens share beyond the world tables: the shell's state. */
#pragma once
#include <cstdint>

struct ShellState {
    uint8_t managerPanelOpen; // a save stores it
};

extern ShellState shell;
