// SPDX-License-Identifier: GPL-3.0-or-later
/** @file screen_request.h A screen asks for another; the shell carries the change out at one
 *  point of the frame, once the frame's input is done. So no screen names the screen table,
 *  and the screen left never runs its input in the new screen's frame. */
#pragma once
#include <cstdint>

// Enter `screen` at the end of this frame's input. A screen this build does not have is
// refused then, with the refusal sound. The last request of a frame wins.
void RequestScreen(int screen);
// A new world first (the frame shows black while it is made), then `screen`.
void RequestNewWorld(int screen);

struct ScreenRequest {
    int16_t screen; // SCREEN_NONE when nothing was asked for
    bool newWorld;
};
// For the shell: what was asked for, and no request left pending.
ScreenRequest TakeScreenRequest();
