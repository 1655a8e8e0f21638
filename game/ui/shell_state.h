// SPDX-License-Identifier: GPL-3.0-or-later
/** @file shell_state.h What the screens share beyond the world tables: the shell's state. */
#pragma once
#include <cstdint>

#include "game/ui/screen_numbers.h"

// Every screen is drawn for a frame of this size; the window scales it to fit.
constexpr int GAME_WIDTH = 800, GAME_HEIGHT = 600;

struct ShellState {
    int16_t screen = SCREEN_LAUNCHER;
    int16_t previousScreen = SCREEN_TITLE; // where ESC and the options screen return to
    int16_t hovered = 0;                   // hotspot under the pointer, 0 none
    int16_t previouslyHovered = -1;
    uint8_t buttonDown = 0;  // the left button at the last sample
    int16_t noticePage = 0;  // 1..9 while a notice page shows
    uint8_t optionsOpen = 0; // the options screen was opened as a toggle
    uint8_t quit = 1;        // cleared by the launcher's start button
    uint8_t launcherDone = 0;
    uint8_t gameInProgress = 1; // 0 on the title screen, 1 once the overview was entered
    uint8_t tutorialOn = 0;
    int16_t tutorialStep = 0;
    // The window's event hook: the last pointer position and typed character (0 none,
    // Return stored as 0 too: the text field reads Return from the key state).
    int16_t eventX = 0, eventY = 0;
    uint8_t typedCharacter = 0;
    float modelAngle = 0; // the overview's 3D boxer, turned by dragging
    // The keyboard focus: a stop of the screen's focus order (-1 none) and its place in a
    // list, with the point the pointer was put on; any other pointer position ends it.
    int16_t focusStop = -1;
    int16_t focusPlace = 0;
    int16_t focusScreen = SCREEN_NONE;
    int16_t focusX = 0, focusY = 0;
};

extern ShellState shell;
