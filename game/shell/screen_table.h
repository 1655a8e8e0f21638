// SPDX-License-Identifier: GPL-3.0-or-later
/** @file screen_table.h The enter, draw and input routines of each screen number, and the
 *  shell's three entry points the main loop runs every frame.
 *
 *  A screen is one file in game/screens and one row here. Its enter routine only defines
 *  hotspots, loads pictures and resets what the screen shows: F4 runs it again at any moment,
 *  so a rule that must happen once (the corner's fatigue, the start of a round, booking a
 *  result) runs on the move that leads to the screen, never on entering it. A screen asks for
 *  another with RequestScreen; the shell enters it once the frame's input is done. */
#pragma once

struct KEvent;

struct ScreenRoutines {
    void (*enter)();
    void (*draw)();
    void (*input)();
    // Every window event before it is handled, for a screen that follows the pointer between
    // frames; null for none. False consumes the event.
    bool (*event)(const KEvent& event) = nullptr;
};

// The routines of screen 1..12; null for a screen this build does not have.
const ScreenRoutines* RoutinesOfScreen(int screen);

// Hovered 0, previously hovered -1, every hotspot disabled, then the current screen's
// enter routine. Always true.
bool EnterScreen();
// The current screen's draw routine, then the overlays (notice page, popup, manager
// panel, tutorial).
void DrawScreen();
// Notice, popup and manager panel first, then the hover search, the common navigation of
// the career screens and the current screen's own input; then the screen asked for during
// the frame, if any, is entered.
void HandleInput();
// Carries out a screen's request: a new world when asked for, then the screen asked for.
void ApplyScreenRequest();

// Makes `screen` current and enters it. A screen this build does not have is refused with
// the "canc" sound and nothing changes; false then.
bool GoToScreen(int screen);
