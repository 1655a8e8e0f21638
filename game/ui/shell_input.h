// SPDX-License-Identifier: GPL-3.0-or-later
/** @file shell_input.h The small input helpers every screen uses. */
#pragma once

class KDisplayWindow;

// x1 <= x <= x2 and y1 <= y <= y2.
inline bool InRect(float x, float y, float x1, float y1, float x2, float y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}
// Pumps the window's messages until the left button is up, so that one press acts once.
void WaitButtonRelease(KDisplayWindow* window);
// The same on the shell's current window.
void WaitButtonRelease();

// Every button of every screen is pressed the same way: while the left button is down over
// one of the hotspots first..last, "click" plays, the release is waited for, and the hotspot
// is returned for the caller to act on, once. 0 when no such press is under way.
int PressedHotspot(int first, int last);
