/** @file screen_table.h The enter, draw and input routines of each screen number, and the
 *  shell's three entry points the main loop runs every frame. */
#pragma once

struct ScreenRoutines {
    void (*enter)();
    void (*draw)();
    void (*input)();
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
// the career screens and the current screen's own input.
void HandleInput();

// Makes `screen` current and enters it. A screen this build does not have is refused with
// the "canc" sound and nothing changes; false then.
bool GoToScreen(int screen);

// The career screens that carry the common navigation buttons 1..6 (3, 5, 6, 7, 11, 12).
bool ScreenHasNavigation(int screen);
