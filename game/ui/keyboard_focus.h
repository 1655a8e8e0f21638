// SPDX-License-Identifier: GPL-3.0-or-later
/** @file keyboard_focus.h Playing with the keyboard alone: Tab, Shift+Tab and the arrows move a
 *  visible focus over the screen's focus order, Return presses it as a click would, and the
 *  number keys 1..6 press a career screen's navigation buttons. */
#pragma once

// Once a frame, before the screen's input: reads Tab, the arrows, Return and 1..6. The focus
// puts the pointer on its stop, so the highlight and the hover help follow it; a press is a
// click there (a tap of the left button), read by the screen through its usual path.
void KeyboardFocusKeys();
// Draws the focus frame round the focused place, over the screen.
void DrawKeyboardFocus();
// True while the keyboard holds the focus (the pointer stands where the focus put it).
bool KeyboardFocusActive();
// True while the keyboard holds the focus on that hotspot of the current screen.
bool KeyboardFocusOn(int hotspot);
// Drops the focus, as a pointer move does.
void ClearKeyboardFocus();
