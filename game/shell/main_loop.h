// SPDX-License-Identifier: GPL-3.0-or-later
/** @file main_loop.h The game window's frame loop: the global keys, the screen, the pointer
 *  and its shadow, the present; and the frame helpers the start-up shares with it. */
#pragma once

class KDisplayWindow;

// Runs one frame after another until the quit flag is set or the window asks to quit.
void RunMainLoop();

// F4 re-enters the screen, F1 switches the tutorial, F11 flips fullscreen, ESC opens or
// closes the options on the career screens, SPACE hurts the player's fighter.
void HandleGlobalKeys();
// ESC on screens 3..7, 11 and 12: the options open over the screen, or close back to it.
void ToggleOptions();
bool EscapeTogglesOptions(int screen);

// The system cursor shows only while the pointer is off the frame (1..width-1 x 1..height-1
// is inside), where the game's own pointer cannot be seen.
void UpdateSystemCursor(int width, int height);

// The three pointer pictures for the current window's renderer; a picture that fails to load
// is simply not drawn.
void LoadPointers();
void FreePointers();
// The shadow at half alpha 2 pixels down and right, then the normal or, over a hotspot, the
// hover pointer.
void DrawPointer();

// Shows the frame drawn so far; in scripted mode the script writes its shot of it first and
// moves on one tick afterwards.
void PresentShellFrame();
// One frame's work before the present, the same in the launcher and the game: clear,
// the screen and its overlays, its input, the pointer.
void DrawShellFrame(KDisplayWindow* window);

// A new world, then a black frame shown while the caller enters the next screen. False (the
// world as it was) when the data cannot make one.
bool GenerateWorldOnScreen();
