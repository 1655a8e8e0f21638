// SPDX-License-Identifier: GPL-3.0-or-later
/** @file display_check.h Whether this run has a display to show its windows on. */
#pragma once

// False when nobody asked for a headless video driver (SDL_VIDEODRIVER unset) and yet only
// one without a screen could be had: a window there would be seen by nobody, and the
// launcher would wait for a click that never comes.
bool DisplayAvailable();

// A message box of its own, without any game window, where a display a player can see was
// named (not the headless drivers the tests run on); nothing elsewhere. For the failures
// that stop the program before its window opens.
void ShowErrorBoxBeforeAnyWindow(const char* caption, const char* text);
